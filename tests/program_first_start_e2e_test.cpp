// The first start as a player meets it: the open-a-game dialog opens over the table, which shows
// its background everywhere, also where the window grew when the desktop maximised it after it
// showed, and stays so when the player cancels the dialog (tests/support/program_fixture.h).

// own
#include "core/shared_tables.h"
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

}  // namespace
