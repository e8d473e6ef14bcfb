#pragma once
// The multi-player mode's dialogs: the set-up (TfrmMultiPlayersMode), which names two or three
// players and starts the mode with a new deal for the first, and the totals
// (TfrmMultiPlayersStatistics), one row per player.

// own
#include "core/widgets/advanced_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TSortGrid;
class TfrmMain;

class TfrmMultiPlayersMode : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmMultiPlayersMode(TfrmMain* mainWindow);

    QRadioButton* rbTwoPlayers = nullptr;  // rgNumPlayers' two items
    QRadioButton* rbThreePlayers = nullptr;
    QComboBox* cboPlayer1 = nullptr;
    QComboBox* cboPlayer2 = nullptr;
    QComboBox* cboPlayer3 = nullptr;
    QLabel* lblPlayer3 = nullptr;
    QCheckBox* chkSameGameNumber = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // "Play": the choice checked, stored, and the mode started with player 1's deal.
    void btnOKClick();

private:
    void rgNumPlayersClick();
    TfrmMain* mainWindow_;
};

class TfrmMultiPlayersStatistics : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmMultiPlayersStatistics(QWidget* owner);

    TSortGrid* slScores = nullptr;
    QPushButton* btnOK = nullptr;
};

// Game > Multi-Player Mode: the three commands of the main window.
void StartMultiPlayerMode(TfrmMain* mainWindow);
void ShowMultiPlayerStatistics(QWidget* owner);
void EndMultiPlayerMode(TfrmMain* mainWindow);
