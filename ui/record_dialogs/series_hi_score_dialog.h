#pragma once
// TfrmSeriesHiScore: the hi-score list of a series, chosen from the list of every series (the
// player's own and the built-in ones, sorted by name). Shown for viewing (Series > Series
// Hi-Scores..., the series manager's Hi-Scores button) and after a finished series entered its
// list, with the congratulation as its caption and the new entry selected.

// own
#include "ui/record_dialogs/hi_score_dialog.h"

// std
#include <string>
#include <vector>

class TfrmSeriesHiScore : public THiScoreListForm {
    Q_OBJECT
public:
    // number -1: the running series (the first of the list when none runs).
    explicit TfrmSeriesHiScore(int number = -1, QWidget* owner = nullptr);

    QListWidget* lsbSeries = nullptr;

    void FillGrid() override;
    int SeriesNumber() const { return number_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    int number_ = -1;
    std::vector<int> numbers_;  // parallel to lsbSeries
};

// Opens the dialog modally: view true for plain viewing, false after a new entry; row the 0-based
// rank to select; caption the congratulation (empty for none); number -1 for the running series.
void ShowSeriesHiScores(bool view, int row, const std::string& caption, int number);
