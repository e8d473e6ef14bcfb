#pragma once
// The game information dialog (Statistics > Game information, F5, and the table's popup item):
// the current player's results and best hi-score entry in the current game, the results of every
// player together with the list's first entry, the game's chance of winning and the moves and
// undos of the deal. Everything is read once, when the dialog is made.

// own
#include "core/widgets/advanced_form.h"

// std
#include <string>

class QLabel;
class QPushButton;

// What the dialog shows, as the label texts.
struct GameInformation {
    struct Results {
        std::string won, wonPercent, lost, lostPercent, total;  // percentages as "(67%)"
    };
    struct Best {
        std::string score, time, date, player;
    };
    std::string caption;  // the game's name
    std::string player;   // the current player and one blank
    Results current, global;
    Best currentBest, globalBest;  // currentBest.player stays empty
    std::string chance;            // WinChanceText of the game, "Customized game", or empty
    std::string totalMovesUndo, moves, undos;
};

// The won and lost percentages of a result as the dialog shows them ("67", "33"); both empty
// when nothing was played.
std::pair<std::string, std::string> WonLostPercentTexts(long long won, long long lost);

// Reads the current game's information from the records (settings Game, UserDefault, ScoringMode,
// the shared move and undo counts).
GameInformation ReadGameInformation();

class TfrmAboutGame : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmAboutGame(QWidget* owner = nullptr);

    QLabel *lblCurrentPlayer, *lblCUGamesWon, *lblCUGamesWonPercWon, *lblCUGamesLosses, *lblCUGamesLossesPercLost,
        *lblCUTotalPlayed, *lblCUPoints, *lblCUTime, *lblCUDate;
    QLabel *lblGloGamesWon, *lblGloGamesWonPercWon, *lblGloGamesLosses, *lclGloGamesLossesPercLost, *lblGloTotalPlayed,
        *lblPoints, *lblTime, *lblDate, *lblPlayerHiScores, *lblChanceWin;
    QLabel *lblTotalMovesUndo, *lblTotalMoves, *lblTotalUndo;
    QPushButton* btnCancel;  // "Close"
};

// Shows the dialog modally over the owner.
void ShowGameInformation(QWidget* owner);
