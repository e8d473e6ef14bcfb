// own
#include "platform/gradient_fill.h"

// Qt
#include <QImage>
#include <QPainter>

// std
#include <gtest/gtest.h>

namespace {

QImage FilledImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    return image;
}

TEST(GradientFill, VerticalBandsCoverTheRectangleFromTheBottomUp)
{
    for (int height : {7, 256, 300}) {
        QImage image = FilledImage(4, height + 2);
        {
            QPainter painter(&image);
            GradientFillVertical(painter, QRect(0, 1, 4, height), QColor(255, 255, 255), QColor(0, 0, 0));
        }
        EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 255)) << "nothing above the rectangle";
        EXPECT_EQ(image.pixelColor(0, height + 1), QColor(255, 0, 255)) << "nothing below it";
        // In a short rectangle the first band to cover a row is band 18: MulDiv(19, 7, 256) rounds to 1.
        const int bottomBand = height == 7 ? 18 : 0;
        EXPECT_EQ(image.pixelColor(2, height), QColor(bottomBand, bottomBand, bottomBand)) << height;
        int previous = -1;
        for (int y = height; y >= 1; --y) {
            const QColor c = image.pixelColor(3, y);
            ASSERT_NE(c, QColor(255, 0, 255)) << "a gap at row " << y << " of " << height;
            EXPECT_GE(c.red(), previous) << "lighter upward";
            previous = c.red();
        }
    }
    // The top band of a rectangle 256 high is band 255: start + MulDiv(255, 255, 256) = 254.
    QImage image = FilledImage(1, 256);
    QPainter painter(&image);
    GradientFillVertical(painter, image.rect(), QColor(255, 255, 255), QColor(0, 0, 0));
    painter.end();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(254, 254, 254));
    EXPECT_EQ(image.pixelColor(0, 128), QColor(127, 127, 127));
}

TEST(GradientFill, HorizontalBandsRunFromTheRightEdge)
{
    QImage image = FilledImage(256, 2);
    QPainter painter(&image);
    GradientFillHorizontal(painter, image.rect(), QColor(0, 0, 200), QColor(100, 0, 0));
    painter.end();
    EXPECT_EQ(image.pixelColor(255, 1), QColor(100, 0, 0));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 199)) << "100 + MulDiv(255, -100, 256) rounds to 0";
}

}  // namespace
