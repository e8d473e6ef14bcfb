// own
#include "ui/dialogs/modal_dialog.h"

// Qt
#include <QDialog>

namespace {

ModalDialogRunner& ModalDialogRunnerSlot()
{
    static ModalDialogRunner runner;
    return runner;
}

}  // namespace

void SetModalDialogRunner(ModalDialogRunner runner) { ModalDialogRunnerSlot() = std::move(runner); }

int ExecModalDialog(QDialog& dialog)
{
    if (!ModalDialogRunnerSlot())
        return dialog.exec();
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    ModalDialogRunnerSlot()(dialog);
    dialog.hide();
    return dialog.result();
}
