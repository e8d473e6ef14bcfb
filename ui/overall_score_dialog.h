#pragma once
// The overall-score windows: TfrmStatisOverall ranks the players by their overall scores,
// TfrmStatisOverallDetails shows one player's best of every game, and TfrmStatisOverallChangeData
// tells of a stored total that differs from the sum of the bests in a file of an older version.

// own
#include "core/advanced_form.h"

// std
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class TSortGrid;

class TfrmStatisOverall : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmStatisOverall(QWidget* owner = nullptr);

    QLabel* lblChampionship = nullptr;
    TSortGrid* slScores = nullptr;
    QPushButton* btnDetails = nullptr;
    QPushButton* btnOK = nullptr;
    QMenu* PopupMenu1 = nullptr;
    std::vector<std::string> players;

    void FillGrid();
    void UpdateButtons();
    void btnDetailsClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

class TfrmStatisOverallDetails : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmStatisOverallDetails(const std::string& player, QWidget* owner = nullptr);

    std::string player;
    TSortGrid* slDetails = nullptr;
    QRadioButton* rbAllGames = nullptr;
    QRadioButton* rbNoMax = nullptr;
    QLabel* lblScore = nullptr;
    QLabel* lblTime = nullptr;
    QPushButton* btnOK = nullptr;

    void FillGrid();
};

class TfrmStatisOverallChangeData : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmStatisOverallChangeData(const std::string& player, std::int64_t stored, std::int64_t sum,
                                QWidget* owner = nullptr);

    QLabel* lblOverallScore = nullptr;
    QLabel* lblSum = nullptr;
    QLabel* lblSum2 = nullptr;
    QRadioButton* rbYes = nullptr;
    QRadioButton* rbNo = nullptr;
    QPushButton* btnOK = nullptr;
};

// Statistics > Overall Score: the ranking, modal, for one use.
void ShowOverallScoreDialog(QWidget* owner);
// The change notice, installed at start-up for the overall score's reading.
void ShowOverallChangeNotice(const std::string& player, std::int64_t stored, std::int64_t sum);
