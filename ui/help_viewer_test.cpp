// own
#include "ui/help_viewer.h"

// Qt
#include <QApplication>
#include <QDialog>
#include <QPointer>

// std
#include <gtest/gtest.h>

namespace {

// The help window is asked for by the main window, then from a modal dialog (as the open-a-game
// dialog's Rules button does), then by the main window again.
TEST(HelpViewerTest, HelpAskedForFromAModalDialogIsAWindowTheDialogDoesNotBlock)
{
    QWidget mainWindow;
    mainWindow.show();
    ShowHelpContents(&mainWindow);
    QPointer<QWidget> help = HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->parentWidget(), &mainWindow);

    {
        QDialog dialog(&mainWindow);
        dialog.setModal(true);
        dialog.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
        // The dialog asks on behalf of the main window, which the modal dialog blocks.
        ShowHelpContext(&mainWindow, 3001);
        ASSERT_EQ(HelpWindow(), help) << "one help window";
        EXPECT_TRUE(help->isWindow() && help->isVisible());
        // A modal dialog leaves its own windows open to input.
        EXPECT_EQ(help->parentWidget(), &dialog);
        dialog.hide();
        EXPECT_TRUE(help->isVisible()) << "the help stays when the dialog closes";
        ShowHelpContents(&mainWindow);
        EXPECT_EQ(help->parentWidget(), &mainWindow) << "back with the main window before the dialog goes";
    }
    ASSERT_NE(help, nullptr);
    help->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(HelpWindow(), nullptr);
}

}  // namespace
