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

namespace {

// Once a dialog is closed the keys go back to the window it was opened over. A window manager
// usually does this by itself; without one (or on a platform that leaves no window active when
// the active one hides) the shortcuts of the main window, Ctrl+Z among them, would be lost until
// the player clicked it.
void ReturnActivation(QDialog& dialog)
{
    QWidget* owner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : MainProgramWindow();
    if (owner != nullptr && owner->isVisible())
        owner->activateWindow();
}

}  // namespace

int ExecModalDialog(QDialog& dialog)
{
    if (!ModalDialogRunnerSlot()) {
        // Raised and given the focus once shown: a dialog that the end of a game opens must not
        // stay behind the main window (the window's own activation may follow the dialog's).
        QTimer::singleShot(0, &dialog, [&dialog] { RaiseModalDialog(dialog); });
        const int result = dialog.exec();
        ReturnActivation(dialog);
        return result;
    }
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    RaiseModalDialog(dialog);
    ModalDialogRunnerSlot()(dialog);
    dialog.hide();
    ReturnActivation(dialog);
    return dialog.result();
}
