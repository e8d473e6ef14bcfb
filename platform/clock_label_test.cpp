// own
#include "platform/clock_label.h"
#include "platform/x11_presenter.h"
#include "tests/support/x11_window_pixels.h"

// Qt
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <qguiapplication_platform.h>

// X
#include <xcb/xcb.h>

// std
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The widget and the label it stands for, side by side: the same size, font and colours.
QImage Picture(QWidget& widget, const QFont& font, const QSize& size)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(221, 216, 208));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    widget.setPalette(palette);
    widget.setFont(font);
    widget.setFixedSize(size);
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ClockLabel, DrawsItsTextAsARightAlignedLabelDoes)
{
    QFont bold;
    bold.setBold(true);
    QFont large;
    large.setPointSize(large.pointSize() + 4);
    const struct {
        const char* what;
        const char* text;
        QFont font;
        QSize size;
    } cases[] = {
        {"the clock at the start", "0:00:00", QFont(), QSize(46, 16)},
        {"past a day", "25:00:20", QFont(), QSize(46, 16)},
        {"wider than its text", "1:02:03", QFont(), QSize(90, 20)},
        {"in a bold font", "0:01:01", bold, QSize(46, 16)},
        {"in a larger font", "0:01:01", large, QSize(60, 24)},
    };
    for (const auto& c : cases) {
        QLabel label(QString::fromLatin1(c.text));
        label.setAlignment(Qt::AlignRight | Qt::AlignTop);
        label.setAutoFillBackground(true);
        ClockLabel clock(QStringLiteral("9:99:99"));
        clock.SetText(QString::fromLatin1(c.text));
        const QImage expected = Picture(label, c.font, c.size);
        EXPECT_EQ(Picture(clock, c.font, c.size), expected) << c.what;
        EXPECT_EQ(clock.Text(), QString::fromLatin1(c.text)) << c.what;
    }
}

// A new text is laid out again: what shows is the text given last, never an older one's glyphs.
TEST(ClockLabel, ShowsTheTextGivenLast)
{
    ClockLabel clock(QStringLiteral("0:00:00"));
    clock.setFixedSize(60, 16);
    const QImage first = clock.grab().toImage();
    clock.SetText(QStringLiteral("0:00:01"));
    const QImage second = clock.grab().toImage();
    EXPECT_NE(first, second);
    clock.SetText(QStringLiteral("0:00:00"));
    EXPECT_EQ(clock.grab().toImage(), first);
}

}  // namespace

// On X11 a new text goes straight into the clock's own window: what the server shows is the new
// text at once, with no paint event in between, and it stays so when the window is uncovered and
// Qt shows what its backing store holds there. These need an X server: the "x11_present" test
// runs them under xvfb-run; elsewhere they are skipped.
class X11ClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!X11Presenter::Wanted())
            GTEST_SKIP() << "needs an X server (run by the x11_present test)";
        clock = new ClockLabel(QStringLiteral("0:00:00"), &panel);
        clock->setGeometry(10, 4, 60, 16);
        panel.resize(90, 24);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        QCoreApplication::processEvents();
    }
    // What Qt would paint for the clock's text now.
    QImage Painted() { return clock->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QWidget panel;
    ClockLabel* clock = nullptr;
};

TEST_F(X11ClockTest, ANewTextShowsAtOnceAndStaysWhenUncovered)
{
    const char* const texts[] = {"0:00:01", "0:00:02", "1:23:45"};
    for (const char* text : texts) {
        clock->SetText(QString::fromLatin1(text));
        EXPECT_EQ(X11WindowPixels(*clock), Painted()) << text << " before any event is handled";
    }
    // Covered by a window of another colour and uncovered: the server has lost the clock's
    // pixels and asks for them, and Qt shows its backing store, which last painted "0:00:00".
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const QPoint at = clock->mapToGlobal(QPoint(0, 0));
    const xcb_window_t cover = xcb_generate_id(connection);
    const std::uint32_t values[] = {0xff0000u, 1};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, cover, screen->root, static_cast<std::int16_t>(at.x()),
                      static_cast<std::int16_t>(at.y()), 60, 16, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection, cover);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_destroy_window(connection, cover);
    xcb_flush(connection);
    // Each look at the window is a round trip, after which the server's expose event is here.
    for (int i = 0; i < 50 && X11WindowPixels(*clock) != Painted(); ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(X11WindowPixels(*clock), Painted()) << "after the window was uncovered";
}
