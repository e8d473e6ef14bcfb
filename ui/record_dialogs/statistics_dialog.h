#pragma once
// TfrmStatistics: a player's results in three pages. Game: one game's won and lost games with a
// pie, the chance of winning against the game's reference and the progression line; Total: the
// same summed over the games of the game list; List: one row per built-in game, filtered by the
// Show choice, from which a game can be played. Its buttons open the session and streak figures,
// the shares of games won and over the reference, the players compared, the game log, the
// hi-score list and the progression zoom.

// own
#include "core/widgets/advanced_form.h"
#include "records/statistics/statistics_summary.h"

// std
#include <functional>
#include <string>
#include <vector>

class C_TPieChart;
class ProgressChartView;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class StatBarChart;
class TSortGrid;

// What the dialog reaches in windows built elsewhere; a command whose routine is not installed is
// disabled.
struct StatisticsDialogHooks {
    // The clear-values dialog; true when values were cleared.
    std::function<bool(QWidget* owner)> showClearValues;
};
void SetStatisticsDialogHooks(StatisticsDialogHooks hooks);
const StatisticsDialogHooks& StatisticsHooks();

// The won and lost figures of one page: numbers, percentages and the pie, or the no-values picture.
struct StatWonLostControls {
    QLabel* won = nullptr;
    QLabel* lost = nullptr;
    QLabel* total = nullptr;
    QLabel* percentWon = nullptr;
    QLabel* percentLost = nullptr;
    C_TPieChart* pie = nullptr;
    QLabel* noValues = nullptr;
};
void ShowStatWonLost(const StatWonLostControls& controls, long long won, long long lost);
// Empties them, neither pie nor picture: what could not be read is not shown as nothing played.
void ClearStatWonLost(const StatWonLostControls& controls);

class TfrmStatistics : public C_TAdvancedForm {
    Q_OBJECT
public:
    // presetCode and presetPlayer: the game and player shown first (-1 and empty: the current ones).
    explicit TfrmStatistics(QWidget* owner = nullptr, int presetCode = -1, const std::string& presetPlayer = {});

    QTabWidget* TabbedNotebook1 = nullptr;
    // Game page
    QComboBox* cboPlayers = nullptr;
    QComboBox* cboGames = nullptr;
    StatWonLostControls gameWonLost;
    StatBarChart* GraphSer = nullptr;
    QLabel* lblAverageGame = nullptr;
    QLabel* lblAverageGameYours = nullptr;
    QLabel* lblWonChanceOfWinning = nullptr;
    QLabel* lblGameChanceOfWinning = nullptr;
    ProgressChartView* GraphProgressionGame = nullptr;
    QPushButton* btnProgWonZoom = nullptr;
    QPushButton* btnSequences = nullptr;
    QPushButton* btnSession = nullptr;
    QPushButton* btnListPlayed = nullptr;
    QCheckBox* chkProgression = nullptr;
    // Total page
    StatWonLostControls totalWonLost;
    StatBarChart* Chart1 = nullptr;
    QLabel* lblAverageTotalAverage = nullptr;
    QLabel* lblAverageTotalYours = nullptr;
    ProgressChartView* GraphProgressionTotal = nullptr;
    QPushButton* btnProgTotalZoom = nullptr;
    QPushButton* btnLog = nullptr;
    // List page
    TSortGrid* stgGames = nullptr;
    QLabel* lblTotGames = nullptr;
    QButtonGroup* rgbType = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnTotWon = nullptr;
    QPushButton* btnTotAverage = nullptr;
    // Always
    QPushButton* btnOK = nullptr;
    QPushButton* btnHiScore = nullptr;
    QPushButton* btnPlayers = nullptr;
    QMenu* PopupMenu1 = nullptr;

    void ShowGameTab();
    void ShowTotalTab();
    void ShowListTab();
    void TabbedNotebook1Change(int page);
    void cboPlayersChange();
    void chkProgressionClick();
    void btnPlayClick();
    void mnuClearstatisticsClick();
    // The game log with this dialog's lists; true when a game was started from it.
    bool fnShowLogStatistics(const std::string& gameName, QWidget* ownerForm, const std::string& player);

    std::string SelectedPlayer() const;
    std::string SelectedGame() const;
    int GameCode() const { return gameCode_; }
    // The reference percentage of every game of the game list, in its order (filled on first need).
    const std::vector<StatReference>& ReferenceChances();
    std::vector<std::string> PlayerNames() const;
    std::vector<std::string> GameNames() const;
    // A game was started from this dialog or the log it opened.
    bool GameStarted() const { return gameStarted_; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QWidget* BuildGamePage();
    QWidget* BuildTotalPage();
    QWidget* BuildListPage();
    void ShowZoom(bool allGames);

    int gameCode_ = -1;
    std::vector<StatReference> referenceChances_;
    bool totalFilled_ = false;
    bool listFilled_ = false;
    bool shownOnce_ = false;
    bool gameStarted_ = false;
};

// The statistics dialog, modal, for one use: the game-statistics command (F4), the open-a-game
// dialog's Statistics button (with its game and player) and the game-won dialog's Stats button.
void ShowStatisticsDialog(QWidget* owner, int code = -1, const std::string& player = {});
