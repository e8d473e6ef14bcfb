// The program started on an X server, its table's frames put straight into the table's own window:
// what the server shows there, read back, is the table a full redraw draws, after the animated
// deal and after play. The "x11_present" test runs these under xvfb-run; elsewhere they are
// skipped.

// own
#include "platform/bitmap.h"
#include "platform/waits.h"
#include "platform/x11_presenter.h"
#include "tests/support/program_fixture.h"
#include "tests/support/screen_check.h"
#include "tests/support/x11_window_pixels.h"
#include "ui/main_window/table_widget.h"

// Qt
#include <QApplication>
#include <QTest>

// std
#include <gtest/gtest.h>
#include <string>

namespace {

class ProgramOnX11Test : public ProgramFixture {
protected:
    void SetUp() override
    {
        if (!X11Presenter::Wanted())
            GTEST_SKIP() << "needs an X server (run by the x11_present test)";
        ProgramFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }
    void TearDown() override
    {
        if (form_ != nullptr)
            ProgramFixture::TearDown();
    }
    // Lets the frames due go out and the server take them.
    void Settle()
    {
        services_.clock.SleepMs(100);
        FlushPaints();
        QApplication::processEvents();
    }
    void ExpectTheWindowShowsTheTable(const std::string& when)
    {
        Settle();
        Bitmap shown;
        shown.AssignImage(X11WindowPixels(*form_->imgSfondo));
        ASSERT_TRUE(shown.HasImage()) << when << ": the server gave no picture of the table's window";
        const ScreenCheckResult check = CheckScreenAgainstFullRedraw(&shown);
        EXPECT_TRUE(check.checked) << when << ": " << check.skipped;
        EXPECT_TRUE(check.same) << when << ": " << check.Describe();
    }
};

TEST_F(ProgramOnX11Test, TheServerShowsTheTableAfterTheDealAndPlay)
{
    ExpectTheWindowShowsTheTable("the animated first deal");
    ClickAt(StockPoint());
    ExpectTheWindowShowsTheTable("a card turned from the stock");
    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    ExpectTheWindowShowsTheTable("the turn undone");
    Menu("mnuNew");
    ExpectTheWindowShowsTheTable("a new deal");
}

}  // namespace
