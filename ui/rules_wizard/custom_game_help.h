#pragma once
// The rules box of a customized game TfrmCustomHelp ("Help [name]"): what the game changed against
// the game it comes from (cards dealt per stock click, redeals, what fills an empty tableau pile),
// "-" in both columns where the game cannot change that group, and a button to the origin game's
// own rules page.

// Qt
#include <QDialog>

// std
#include <string>

class QLabel;
class QPushButton;

class TfrmCustomHelp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCustomHelp(QWidget* parent = nullptr);

    QLabel* lblGameFrom = nullptr;
    QLabel* lblName1 = nullptr;
    QLabel* lblName2 = nullptr;
    QLabel* lblGameFrom2 = nullptr;
    QLabel* pnlCardShuffeled1 = nullptr;
    QLabel* pnlCardShuffeled2 = nullptr;
    QLabel* pnlRedeals1 = nullptr;
    QLabel* pnlRedeals2 = nullptr;
    QLabel* pnlTableauFirstCard1 = nullptr;
    QLabel* pnlTableauFirstCard2 = nullptr;
    QPushButton* btnHelpStandard = nullptr;
    QPushButton* btnOK = nullptr;

    // Fills the box for a customized game; false when the game is unknown.
    bool Fill(int code, const std::string& name);
    int OriginCode = -1;
};

// The rules of a customized game (name empty: the current game's name): the box, shown modally;
// its "&Rules" opens the origin game's rules page.
void ShowCustomGameRules(QWidget* parent, int code, const std::string& name);
