// own
#include "ui/dialogs/modal_dialog.h"

// Qt
#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

ModalDialogRunner& ModalDialogRunnerSlot()
{
    static ModalDialogRunner runner;
    return runner;
}

}  // namespace

QWidget* MainProgramWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("frmMain"))
            return widget;
    return nullptr;
}

void SetModalDialogRunner(ModalDialogRunner runner) { ModalDialogRunnerSlot() = std::move(runner); }

void RaiseModalDialog(QDialog& dialog)
{
    dialog.raise();
    dialog.activateWindow();
}

int ExecModalDialog(QDialog& dialog)
{
    if (!ModalDialogRunnerSlot()) {
        // Raised and given the focus once shown: a dialog that the end of a game opens must not
        // stay behind the main window (the window's own activation may follow the dialog's).
        QTimer::singleShot(0, &dialog, [&dialog] { RaiseModalDialog(dialog); });
        return dialog.exec();
    }
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    RaiseModalDialog(dialog);
    ModalDialogRunnerSlot()(dialog);
    dialog.hide();
    return dialog.result();
}
