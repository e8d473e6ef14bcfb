// own
#include "platform/clock_label.h"

// Qt
#include <QImage>
#include <QLabel>

// std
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
