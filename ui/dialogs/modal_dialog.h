#pragma once
// How the program's one-use modal dialogs are run: exec() by default; the test program installs a
// runner that acts on the dialog without waiting for a person (the dialog is shown first, so that
// it fills itself as on the screen).

// std
#include <functional>

class QDialog;
class QWidget;

using ModalDialogRunner = std::function<void(QDialog& dialog)>;
// nullptr puts exec() back.
void SetModalDialogRunner(ModalDialogRunner runner);
// Runs the dialog modally and gives its result (QDialog::Accepted or Rejected). Once shown the
// dialog is raised above the main window and takes the focus (RaiseModalDialog).
int ExecModalDialog(QDialog& dialog);
// A shown dialog raised above the other windows and made the active window.
void RaiseModalDialog(QDialog& dialog);
// The main window (frmMain) while it exists, else nullptr.
QWidget* MainProgramWindow();
