// The first start as a player meets it: the open-a-game dialog opens over the table, which shows
// its background everywhere, also where the window grew when the desktop maximised it after it
// showed, and stays so when the player cancels the dialog; at every window size the table reaches
// down to the status bar, which ends at the window's bottom edge (tests/support/program_fixture.h).

// own
#include "core/settings/shared_tables.h"
#include "table/drawing/table_surfaces.h"
#include "tests/support/fake_open_game.h"
#include "tests/support/program_fixture.h"
#include "ui/game_choice/open_game_dialog.h"
#include "ui/main_window/table_widget.h"
#include "ui/startup/program.h"

// Qt
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScreen>

// std
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr QRgb kUnpaintedWhite = 0xFFFFFFFFu;

class FirstStartProgramTest : public ProgramFixture {
protected:
    // What the table shows against the clean table under it: the number of pixels that differ and
    // of those left white (a bitmap made and never painted).
    struct TableLook {
        QSize shown;
        int differing = 0;
        int white = 0;
    };
    static TableLook LookAtTheTable(TableWidget& table)
    {
        TableLook look;
        // The window's picture: every paint of the table copies it out.
        const QImage& window = table.Surface().GetBitmap().Image();
        look.shown = window.size();
        for (int y = 0; y < window.height(); ++y) {
            for (int x = 0; x < window.width(); ++x) {
                const QRgb pixel = window.pixel(x, y) | 0xFF000000u;
                look.white += pixel == kUnpaintedWhite ? 1 : 0;
                look.differing += pixel != (TableBackground.GetCanvas().Pixel(x, y) | 0xFF000000u) ? 1 : 0;
            }
        }
        return look;
    }
};

TEST_F(FirstStartProgramTest, TheTableShowsItsBackgroundEverywhereBehindTheOpenAGameDialog)
{
    // The program closed and its data folder emptied: the next start is a first start again.
    form_->close();
    form_.reset();
    FinishProgram();
    // A new process starts without the table's bitmaps.
    TableBuffer.SetSize(0, 0);
    TableBackground.SetSize(0, 0);
    ASSERT_TRUE(QDir(QString::fromStdString(home_.Data())).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(home_.Data())));

    TableLook behindTheDialog;
    SetOpenGameDialogRunner([&behindTheDialog](TfrmOpenGame& dialog) {
        if (MainForm() != nullptr)
            behindTheDialog = LookAtTheTable(*MainForm()->imgSfondo);
        dialog.btnCancelClick();
    });
    form_ = StartProgram(false);
    ASSERT_NE(form_, nullptr);
    // The desktop maximises the window only after it showed: the window grows under the table
    // before the first activation opens the dialog.
    const QRect screen = form_->screen()->availableGeometry();
    form_->setWindowState(Qt::WindowNoState);
    form_->setGeometry(screen.x(), screen.y(), screen.width() * 2 / 3, screen.height() * 2 / 3);
    ASSERT_EQ(GetSharedFlag(SharedFlags::FirstActivation), 1) << "the dialog has not opened yet";
    form_->setGeometry(screen);
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(GetSharedFlag(SharedFlags::FirstActivation), 0) << "the first activation ran";
    ASSERT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 0) << "the player cancelled the dialog";

    ASSERT_EQ(behindTheDialog.shown, form_->imgSfondo->size()) << "the dialog opened over the grown table";
    EXPECT_EQ(behindTheDialog.white, 0) << "no part of the table is left unpainted";
    EXPECT_EQ(behindTheDialog.differing, 0) << "the whole table shows its background";

    const TableLook afterCancel = LookAtTheTable(*form_->imgSfondo);
    EXPECT_EQ(afterCancel.white, 0) << "nor after the player cancelled";
    EXPECT_EQ(afterCancel.differing, 0);
    EXPECT_GE(TableBuffer.Width(), form_->imgSfondo->width()) << "the bitmaps cover the table";
    EXPECT_LE(TableBuffer.Width(), form_->imgSfondo->width() + 30) << "and no more than its margin";
}

TEST_F(FirstStartProgramTest, TheStatusBarLiesOnTheWindowsBottomEdgeAndTheTableReachesItAtEverySize)
{
    // No strip of the window shows under the status bar or between it and the table.
    form_->setWindowState(Qt::WindowNoState);
    for (const QSize size : {QSize(800, 600), QSize(1024, 700), QSize(1130, 874), QSize(1277, 1001)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        form_->resize(size);
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_EQ(form_->size(), size);
        const QRect bar(form_->coolBarStatusBar->mapTo(form_.get(), QPoint(0, 0)), form_->coolBarStatusBar->size());
        const QRect table(form_->imgSfondo->mapTo(form_.get(), QPoint(0, 0)), form_->imgSfondo->size());
        EXPECT_EQ(bar.bottom(), form_->height() - 1) << "the status bar ends at the window's bottom edge";
        EXPECT_EQ(bar.left(), 0);
        EXPECT_EQ(bar.width(), form_->width());
        EXPECT_EQ(table.bottom() + 1, bar.top()) << "the table reaches down to the status bar";
        // The table's picture covers the table, and its bottom rows show the clean table (no card
        // of Klondike's deal lies that low).
        const QImage& shown = form_->imgSfondo->Surface().GetBitmap().Image();
        ASSERT_EQ(shown.size(), form_->imgSfondo->size());
        int differing = 0;
        for (int y = shown.height() - 3; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += (shown.pixel(x, y) | 0xFF000000u) != (TableBackground.GetCanvas().Pixel(x, y) | 0xFF000000u);
        EXPECT_EQ(differing, 0) << "the bottom rows of the table show its background";
    }
}

}  // namespace
