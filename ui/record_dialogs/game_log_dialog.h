#pragma once
// TfrmStatisLog: the finished games of the game log, newest first, filtered by player and game,
// from which the deal of a listed game can be played again with its game number. Long logs open
// in a fast mode that reads only the newest lines.

// own
#include "core/widgets/advanced_form.h"

// std
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class TSortGrid;

inline constexpr const char* AllPlayersChoice = "[All players]";
inline constexpr const char* AllGamesChoice = "[All games]";

class TfrmStatisLog : public C_TAdvancedForm {
    Q_OBJECT
public:
    // The player and game names of the boxes (without the "all" choices), the ones to select at
    // show (empty: all), and the form that opened the log (hidden while a game is started).
    TfrmStatisLog(const std::vector<std::string>& players, const std::vector<std::string>& games,
                  const std::string& presetPlayer, const std::string& presetGame, QWidget* owner = nullptr);

    TSortGrid* stgLog = nullptr;
    QComboBox* cboPlayers = nullptr;
    QComboBox* cboGames = nullptr;
    QComboBox* cboBrowse = nullptr;
    QLabel* lblBrowse = nullptr;
    QLabel* lblRecCount = nullptr;
    QLabel* lblRecCount2 = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnClose = nullptr;
    QMenu* PopupMenu1 = nullptr;

    void LoadLog();
    void btnPlayClick();
    // A game was started from the log.
    bool GameStarted() const { return started_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EnablePlay();
    std::string presetPlayer_;
    std::string presetGame_;
    bool started_ = false;
    bool shownOnce_ = false;
};

// The log dialog, modal; true when a game was started from it.
bool ShowGameLogDialog(QWidget* owner, const std::vector<std::string>& players, const std::vector<std::string>& games,
                       const std::string& presetGame, const std::string& presetPlayer);
// The log with every player and game of the program (the log command, the game-number dialog).
bool ShowLogStatistics(QWidget* owner);

// Deals a game (by name) again with a game number for the current player, when the running game
// may be left: the number is stored only once the running game has ended, so the game that ends
// is recorded with its own number. True when the deal was started (or a won game's own dialogs
// took over).
bool PlayLoggedDeal(const std::string& gameName, const std::string& number);
