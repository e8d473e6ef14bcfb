// own
#include "ui/record_dialogs/multi_player_dialogs.h"
#include "core/services/message_box.h"
#include "core/text/number_format.h"
#include "core/settings/preferences.h"
#include "core/widgets/sort_grid.h"
#include "core/text/text_helpers.h"
#include "engine/game/main_game.h"
#include "records/series/multi_player.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/record_dialogs/players_dialog.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// std
#include <algorithm>
#include <string>
#include <vector>

namespace {

QString MultiPlayerText(const std::string& text) { return QString::fromLatin1(text.c_str()); }

std::string MultiPlayerChoice(const QComboBox* combo)
{
    return TrimRightSpaces(combo->currentText().toLatin1().toStdString());
}

// The players list with an empty first item, the stored player selected (the empty item when the
// list no longer holds that player).
void FillMultiPlayerCombo(QComboBox* combo, const std::string& stored)
{
    combo->addItem(QString());
    FillPlayersCombo(combo);
    combo->setCurrentIndex(std::max(0, combo->findText(MultiPlayerText(stored))));
}

void SetMultiPlayerMenus(TfrmMain* mainWindow, bool on)
{
    if (mainWindow == nullptr)
        return;
    mainWindow->Action("mnuMultiPlayersStart")->setChecked(on);
    mainWindow->Action("mnuMultiPlayersQuit")->setEnabled(on);
    mainWindow->Action("mnuMultiPlayersStatistics")->setEnabled(on);
}

}  // namespace

// --- The set-up dialog

TfrmMultiPlayersMode::TfrmMultiPlayersMode(TfrmMain* mainWindow) : C_TAdvancedForm(mainWindow), mainWindow_(mainWindow)
{
    setObjectName("frmMultiPlayersMode");
    setWindowTitle("Multi-Players Mode");
    auto* rgNumPlayers = new QGroupBox("Number of Players ", this);
    rgNumPlayers->setObjectName("rgNumPlayers");
    rbTwoPlayers = new QRadioButton("Two Players", rgNumPlayers);
    rbThreePlayers = new QRadioButton("Three Players", rgNumPlayers);
    auto* numbers = new QVBoxLayout(rgNumPlayers);
    numbers->addWidget(rbTwoPlayers);
    numbers->addWidget(rbThreePlayers);
    auto* group = new QButtonGroup(this);
    group->addButton(rbTwoPlayers);
    group->addButton(rbThreePlayers);

    cboPlayer1 = new QComboBox(this);
    cboPlayer1->setObjectName("cboPlayer1");
    cboPlayer2 = new QComboBox(this);
    cboPlayer2->setObjectName("cboPlayer2");
    cboPlayer3 = new QComboBox(this);
    cboPlayer3->setObjectName("cboPlayer3");
    lblPlayer3 = new QLabel("Player 3:", this);
    lblPlayer3->setObjectName("lblPlayer3");
    auto* players = new QGridLayout;
    players->addWidget(new QLabel("Player 1:", this), 0, 0);
    players->addWidget(cboPlayer1, 0, 1);
    players->addWidget(new QLabel("Player 2:", this), 1, 0);
    players->addWidget(cboPlayer2, 1, 1);
    players->addWidget(lblPlayer3, 2, 0);
    players->addWidget(cboPlayer3, 2, 1);
    players->setColumnStretch(1, 1);
    for (QComboBox* combo : {cboPlayer1, cboPlayer2, cboPlayer3})
        combo->setMinimumWidth(200);

    chkSameGameNumber = new QCheckBox("Play the same Game Number", this);
    chkSameGameNumber->setObjectName("chkSameGameNumber");
    auto* buttons = DialogButtonRow(this, btnOK, "Play", btnCancel, "Close");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgNumPlayers);
    layout->addLayout(players);
    layout->addWidget(chkSameGameNumber);
    layout->addLayout(buttons);

    const bool three = ReadPreference(MultiPlayerSection, "Num_Players", "2") == "3";
    (three ? rbThreePlayers : rbTwoPlayers)->setChecked(true);
    chkSameGameNumber->setChecked(ReadPreference(MultiPlayerSection, "Same_Game_Num", "N") == "Y");
    FillMultiPlayerCombo(cboPlayer1, ReadPreference(MultiPlayerSection, "Player_1", ""));
    FillMultiPlayerCombo(cboPlayer2, ReadPreference(MultiPlayerSection, "Player_2", ""));
    FillMultiPlayerCombo(cboPlayer3, ReadPreference(MultiPlayerSection, "Player_3", ""));
    rgNumPlayersClick();

    connect(rbTwoPlayers, &QRadioButton::toggled, this, [this] { rgNumPlayersClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmMultiPlayersMode::rgNumPlayersClick()
{
    const bool three = rbThreePlayers->isChecked();
    lblPlayer3->setEnabled(three);
    cboPlayer3->setEnabled(three);
}

void TfrmMultiPlayersMode::btnOKClick()
{
    const bool three = rbThreePlayers->isChecked();
    const std::string player1 = MultiPlayerChoice(cboPlayer1);
    const std::string player2 = MultiPlayerChoice(cboPlayer2);
    const std::string player3 = three ? MultiPlayerChoice(cboPlayer3) : std::string();
    if (!three && (player1.empty() || player2.empty())) {
        ShowInfo("Select two Players.");
        return;
    }
    if (three && (player1.empty() || player2.empty() || player3.empty())) {
        ShowInfo("Select three Players.");
        return;
    }
    if (player1 == player2 || (three && (player1 == player3 || player2 == player3))) {
        ShowInfo("All the selected Players must be different.");
        return;
    }
    hide();
    WritePreference(MultiPlayerSection, "Player_1", player1);
    WritePreference(MultiPlayerSection, "Player_2", player2);
    WritePreference(MultiPlayerSection, "Player_3", player3);
    WritePreference(MultiPlayerSection, "Same_Game_Num", chkSameGameNumber->isChecked() ? "Y" : "N");
    WritePreference(MultiPlayerSection, "Num_Players", three ? "3" : "2");
    if (MainGame != nullptr)
        MainGame->MultiPlayerTurn() = 1;
    // The game on the table ends (for the player who played it) and player 1's deal begins.
    if (mainWindow_ != nullptr)
        mainWindow_->mnuNewClick();
    SetMultiPlayerMenus(mainWindow_, true);
    ResetMultiPlayerTotals();
    accept();
}

// --- The totals dialog

TfrmMultiPlayersStatistics::TfrmMultiPlayersStatistics(QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName("frmMultiPlayersStatistics");
    setWindowTitle("Multi-Player Statistics");
    std::vector<std::string> players = {ReadPreference(MultiPlayerSection, "Player_1", ""),
                                        ReadPreference(MultiPlayerSection, "Player_2", "")};
    const std::string third = ReadPreference(MultiPlayerSection, "Player_3", "");
    if (!third.empty())
        players.push_back(third);

    slScores = new TSortGrid(this);
    slScores->setObjectName("slScores");
    slScores->SetColCount(5);
    slScores->SetRowCount(static_cast<int>(players.size()) + 1);
    slScores->m_CellsAlignment = "LRRRL";
    const char* const headers[] = {"Player", "Played", "Won", "Score", "Time"};
    for (int c = 0; c < 5; ++c)
        slScores->SetCells(c, 0, headers[c]);
    for (std::size_t i = 0; i < players.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const MultiPlayerTotals totals = ReadMultiPlayerTotals(players[i]);
        slScores->SetCells(0, row, players[i]);
        slScores->SetCells(1, row, std::to_string(totals.played));
        slScores->SetCells(2, row, std::to_string(totals.won));
        slScores->SetCells(3, row, std::to_string(totals.score));
        slScores->SetCells(4, row, SecondsToHMS(totals.seconds, 2));
    }
    // Wide enough for a name of 30 characters, as high as its rows.
    const int widths[] = {170, 70, 70, 80, 80};
    int width = 0;
    for (int c = 0; c < 5; ++c) {
        slScores->SetColWidths(c, widths[c]);
        width += widths[c];
    }
    slScores->setFixedSize(width + 6, slScores->RowCount() * slScores->DefaultRowHeight() + 6);

    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(slScores, 1);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

// --- The commands

void StartMultiPlayerMode(TfrmMain* mainWindow)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmMultiPlayersMode dialog(mainWindow);
    QApplication::restoreOverrideCursor();
    ExecModalDialog(dialog);
}

void ShowMultiPlayerStatistics(QWidget* owner)
{
    TfrmMultiPlayersStatistics dialog(owner);
    ExecModalDialog(dialog);
}

void EndMultiPlayerMode(TfrmMain* mainWindow)
{
    if (QuitMultiPlayerMode())
        SetMultiPlayerMenus(mainWindow, false);
}
