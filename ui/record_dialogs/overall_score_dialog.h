#pragma once
// The overall-score windows: TfrmStatisOverall ranks the players by their overall scores,
// TfrmStatisOverallDetails shows one player's best of every game, and TfrmStatisOverallChangeData
// tells of a stored total that differs from the sum of the bests in a file of an older version.

// own
#include "core/widgets/advanced_form.h"

// std
#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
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
    QPushButton* btnInternet = nullptr;
    QPushButton* btnOK = nullptr;
    QMenu* PopupMenu1 = nullptr;
    std::vector<std::string> players;
    std::vector<std::string> publish;

    void FillGrid();
    void UpdateButtons();
    void btnDetailsClick();
    void btnInternetClick();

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
    QPushButton* btnPlay = nullptr;
    QPushButton* btnOK = nullptr;

    void FillGrid();
    // Deals the selected row's game for this player; the details close when it was dealt.
    void btnPlayClick();
    bool GameStarted() const { return gameStarted_; }

private:
    bool gameStarted_ = false;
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

// A published code shown for copying: read-only, selected, with a Copy button. There is no page
// to publish to, so no address is shown.
class TfrmPublishedCode : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmPublishedCode(const std::string& caption, const std::string& what, const std::string& code,
                      QWidget* owner = nullptr);

    QLineEdit* memScore = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnCancel = nullptr;
};

// The single-game champions' counts of a player: the games and their won counts, and the code of
// the selected game.
class TfrmStatInternetSingleGame : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmStatInternetSingleGame(QWidget* owner = nullptr);

    QComboBox* cboPlayers = nullptr;
    TSortGrid* stgGames = nullptr;
    QRadioButton* rbAllGames = nullptr;
    QRadioButton* rbPublishable = nullptr;
    QLabel* lblGameName = nullptr;
    QLineEdit* memScores = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnCancel = nullptr;

    void FillGrid();
    void SelectRow(int row);
    // Deals the selected game for the current player, or only closes when it is the game on the table.
    void btnPlayClick();
};

// Statistics > Overall Score: the ranking, modal, for one use.
void ShowOverallScoreDialog(QWidget* owner);
// Statistics > Single Game Champions.
void ShowSingleGameChampions(QWidget* owner);
// The change notice, installed at start-up for the overall score's reading.
void ShowOverallChangeNotice(const std::string& player, std::int64_t stored, std::int64_t sum);
