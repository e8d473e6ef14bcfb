#pragma once
// The hi-score dialogs: TfrmHiScore, the list of a game chosen from the list of every game, and
// TfrmSeriesHiScore (ui/record_dialogs/series_hi_score_dialog.h), the list of a series. Both are shown for
// viewing and after a result entered a list, with the congratulation as their caption and the new
// entry selected; they share their layout, context menu and the texts of a row
// (THiScoreListForm).

// own
#include "core/widgets/advanced_form.h"

// std
#include <string>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class TSortGrid;

// The texts a grid row shows of an entry; score, time and date stay empty when one of the three
// cannot be read.
struct HiScoreRowTexts {
    std::string player, score, time, result, date;
};
HiScoreRowTexts MakeHiScoreRowTexts(const std::string& entry);

class THiScoreListForm : public C_TAdvancedForm {
    Q_OBJECT
public:
    // listCaption: the label of the list ("&Game:"); alignment: the grid's column alignment.
    THiScoreListForm(const char* listCaption, const char* alignment, QWidget* owner);

    TSortGrid* slScores = nullptr;
    QListWidget* lsbList = nullptr;
    QLabel* lblList = nullptr;
    QPushButton* btnOK = nullptr;
    // Under the list: the cup of a list shown for viewing, or the starred cup after a new entry.
    QWidget* Panel1 = nullptr;
    QLabel* imgScore = nullptr;
    QLabel* imgNewScore = nullptr;
    // The context menu: "Don't show" (only after a new entry) and "Clear values...".
    QMenu* PopupMenu1 = nullptr;
    QAction* mnuDontShow = nullptr;
    QAction* mnuSepDontShow = nullptr;
    QAction* mnuClearScores = nullptr;

    // The caption shown instead of the usual one until the grid is next filled.
    std::string pendingCaption;
    // Fills the grid with the list of the entry selected in the list.
    virtual void FillGrid() = 0;
    // Shows the dialog modally: view true for plain viewing (sound "Hi-Scor"), false after a new
    // entry (sound "Scores", "Don't show" offered); row the 0-based rank to select.
    void ShowModal(bool view, int row);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The pending caption once; else the usual one with the first row selected.
    void TakeCaption(const std::string& usual);
    // The header row and the rank column; the other cells of rows 1 to 20 emptied.
    void StartGrid(const char* const (&headers)[7]);
};

class TfrmHiScore : public THiScoreListForm {
    Q_OBJECT
public:
    // code -1: the current game.
    explicit TfrmHiScore(int code = -1, QWidget* owner = nullptr);

    QListWidget* lsbGames = nullptr;
    QLabel* lblGames = nullptr;

    void FillGrid() override;
    int GameCode() const { return code_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    int code_ = -1;
};

// Opens the dialog modally: view true for plain viewing, false after a new entry; row the 0-based
// rank to select; caption the congratulation (empty for none); code -1 for the current game.
void ShowHiScores(bool view, int row, const std::string& caption, int code);
