#pragma once
// How the program's one-use modal dialogs are run: exec() by default; the test program installs a
// runner that acts on the dialog without waiting for a person (the dialog is shown first, so that
// it fills itself as on the screen).

// std
#include <functional>

class QDialog;

using ModalDialogRunner = std::function<void(QDialog& dialog)>;
// nullptr puts exec() back.
void SetModalDialogRunner(ModalDialogRunner runner);
// Runs the dialog modally and gives its result (QDialog::Accepted or Rejected).
int ExecModalDialog(QDialog& dialog);
