#pragma once
// The question when the program is closed during an unfinished game: hold it for the next start,
// exit and count it as lost, or stay. The main window's close asks it through AskHoldAndExit, which
// runs it with ExecModalDialog (tests press its buttons through a modal-dialog runner).

// Qt
#include <QDialog>

class QKeyEvent;
class QPushButton;

enum class HoldAndExitChoice { Hold, ExitWithLoss, Cancel };

class TfrmHoldAndExit : public QDialog {
public:
    explicit TfrmHoldAndExit(QWidget* parent = nullptr);

    QPushButton* btnSave;    // " &Hold the game and exit" (the default)
    QPushButton* btnOK;      // "&Exit and post a loss"
    QPushButton* btnCancel;  // "Cancel"

    // Set by Cancel only: the close box counts as "Exit and post a loss".
    bool HoldCancelled = false;
    // Set by " &Hold the game and exit".
    bool HoldChosen = false;

protected:
    // Escape is the Cancel button: backing out must not cost the player a game.
    void keyPressEvent(QKeyEvent* event) override;
};

// Shows the dialog modally over the parent and tells what the player chose.
HoldAndExitChoice AskHoldAndExit(QWidget* parent);
