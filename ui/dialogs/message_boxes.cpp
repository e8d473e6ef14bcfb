// own
#include "ui/dialogs/message_boxes.h"
#include "core/widgets/advanced_form.h"
#include "core/services/advice_boxes.h"
#include "ui/dialogs/modal_dialog.h"

// Qt
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

MessageResult QtMessageBoxes::Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                                   MessageIcon icon)
{
    // Owned by the active window, else by the main window: a box the end of a game shows while no
    // window is active must not open behind the main window.
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(owner != nullptr ? owner : MainProgramWindow());
    box.setWindowTitle(QString::fromLatin1(caption.c_str()));
    box.setText(AdviceTextToQt(text));
    switch (icon) {
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MessageIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    switch (buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    // The box is at least as wide as its title (after the buttons and the icon, which lay the box
    // out anew).
    FitWidthToTitle(box);
    QTimer::singleShot(0, &box, [&box] { RaiseModalDialog(box); });
    switch (box.exec()) {
        case QMessageBox::Ok:
            return MessageResult::Ok;
        case QMessageBox::Yes:
            return MessageResult::Yes;
        case QMessageBox::No:
            return MessageResult::No;
        default:
            return MessageResult::Cancel;
    }
}

void QtMessageBoxes::Beep() { QApplication::beep(); }
