#pragma once
// TfrmGameWon: what follows a won game outside a series. It shows the current player's totals of
// the game just won (won, lost, total, the percentages and a pie) and offers the next step in one
// click: a new deal, another game, the same deal again, a random game, a game number, or the
// statistics. One instance is made at the first won game that shows it and lives until the
// program ends; every later won game shows it again. "Don't show this dialog box again" turns it
// off ([Preference] Show_Game_Won_Dialog_Box=N); the customize dialog turns it back on.

// own
#include "core/widgets/advanced_form.h"

// std
#include <string>

class C_TPieChart;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolBar;
class QToolButton;

class TfrmGameWon : public C_TAdvancedForm {
    Q_OBJECT
public:
    // What the player chose; carried out by ShowGameWonDialog after the dialog has closed.
    enum class Choice { Close, New, Open, Restart, Random, Select, Stats };

    explicit TfrmGameWon(QWidget* owner = nullptr);

    QToolBar* toolBarLarge = nullptr;
    QToolButton* tbNew_Large = nullptr;
    QToolButton* tbOpen_Large = nullptr;
    QToolButton* tbRestart_Large = nullptr;
    QToolButton* tbRandom_Large = nullptr;
    QToolButton* tbSelect_Large = nullptr;
    QToolButton* tbStats_Large = nullptr;
    QPushButton* tbCancel = nullptr;
    QGroupBox* grbGame = nullptr;
    C_TPieChart* pieGameWonLost = nullptr;
    QLabel* imgGraphTot = nullptr;
    QLabel* lblTotVin = nullptr;
    QLabel* lblTotPer = nullptr;
    QLabel* lblTotNumPar = nullptr;
    QLabel* lblGraphTotWon = nullptr;
    QLabel* lblGraphTotLost = nullptr;
    QLabel* lblGraphTotTotal = nullptr;
    QLabel* lblGraphTotPercWon = nullptr;
    QLabel* lblGraphTotPercLost = nullptr;
    // The "(100%)" beside the total: shown only while there is a total to be the whole of.
    QLabel* lblGraphTotPercTotal = nullptr;
    QCheckBox* chkDontShow = nullptr;

    // The totals of the current player in the current game.
    void ShowTotals();
    // The totals of a player in a game (by name).
    void FillTotals(const std::string& gameName, const std::string& player);

    Choice choice() const { return choice_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Choose(Choice choice);
    Choice choice_ = Choice::Close;
};

// The one instance; nullptr before the first won game that showed it.
TfrmGameWon* frmGameWon();
// Shows the dialog modally (made on first need) and carries out the player's choice: Open and
// Select bring the dialog back when no game was started, Stats always does. Closed without a new
// game, the won table gives way to the background.
void ShowGameWonDialog();
// Frees the instance (the end of the run).
void FreeGameWonDialog();

// The labels of the totals ("Won", "Lost", "Total", "Perc.") by tag 1905 to 1908 in the
// settings' language.
std::string TotalsLabelText(int tag);
// A percentage as the statistics show it: "(" + one decimal at most + "%)".
std::string PercentText(double percent);
