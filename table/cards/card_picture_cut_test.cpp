// The card picture editor's arithmetic: the zoom the player types, the border kept around a face
// per size, and the card cut out under the pointer frame.

// own
#include "table/cards/card_picture_cut.h"

// Qt
#include <QPainter>

// std
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

TEST(CardPictureCut, TypedZoomIsReadUpToFourHundredPercent)
{
    struct Case {
        const char* typed;
        std::optional<int> zoom;
        const char* shown;
        const char* why;
    };
    const Case cases[] = {
        {"100%", 100, "100%", "an item of the list"},
        {"25%", 25, "25%", "the smallest item"},
        {"150", 150, "150", "a number without %"},
        {" 75 %", 75, " 75 %", "blanks around the number"},
        {"400%", 400, "400%", "the largest zoom"},
        {"401%", 400, "400%", "above 400 becomes 400"},
        {"5000", 400, "400%", "far above 400 without %"},
        {"abc", std::nullopt, "abc", "no number: the zoom stays"},
        {"0%", std::nullopt, "0%", "zero changes nothing"},
        {"", std::nullopt, "", "an empty box"},
        {"-50%", std::nullopt, "-50%", "a negative number"},
        {"99999999999999%", std::nullopt, "99999999999999%", "a number too long to read"},
    };
    for (const Case& c : cases) {
        std::string shown;
        EXPECT_EQ(ParseZoom(c.typed, shown), c.zoom) << c.why;
        EXPECT_EQ(shown, c.shown) << c.why;
    }
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    EXPECT_EQ(ZoomPicture(picture, 150).size(), QSize(60, 45));
    EXPECT_EQ(ZoomPicture(picture, 25).size(), QSize(10, 7));
}

TEST(CardPictureCut, TheBorderOfAFaceKeepsItsCornerIndicesVisible)
{
    struct Case {
        char size;
        int face;
        QSize border;
        const char* why;
    };
    const Case cases[] = {
        {'X', 0, {19, 12}, "extra-large ace"},    {'X', 12, {19, 17}, "extra-large king"},
        {'S', 9, {16, 10}, "large ten"},           {'S', 10, {16, 14}, "large jack"},
        {'B', 4, {14, 8}, "normal five of hearts"}, {'B', 17, {13, 7}, "normal five of diamonds"},
        {'B', 23, {13, 12}, "normal queen of diamonds"}, {'B', 43, {14, 8}, "normal five of spades"},
        {'M', 0, {11, 7}, "medium ace"},           {'M', 51, {8, 7}, "medium king of spades"},
        {'N', 1, {8, 4}, "small two"},            {'N', 24, {6, 4}, "small queen"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaceBorderDefault(c.size, c.face), c.border) << c.why;
    EXPECT_EQ(FaceBorderMaximum({71, 96}), QSize(36, 49));
    EXPECT_EQ(CardPictureSizeItem('B'), 0);
    EXPECT_EQ(CardPictureSizeItem('X'), 4);
    EXPECT_EQ(CardPictureSizeItem('?'), 0);
}

class CardCutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = QImage(71, 96, QImage::Format_RGB32);
        base.fill(qRgb(10, 20, 30));
        // Every pixel of the loaded picture tells where it came from.
        loaded = QImage(200, 150, QImage::Format_RGB32);
        for (int y = 0; y < loaded.height(); ++y)
            for (int x = 0; x < loaded.width(); ++x)
                loaded.setPixel(x, y, qRgb(x, y, 99));
    }
    static constexpr QRgb kForm = 0xFFD4D0C8u;
    QImage base;
    QImage loaded;
};

TEST_F(CardCutTest, WithoutABorderTheWholeCardIsThePictureUnderThePointer)
{
    const QImage card = CutCardPicture(base, loaded, {30, 20}, {0, 0}, kForm);
    ASSERT_EQ(card.size(), QSize(71, 96));
    EXPECT_EQ(card.pixel(1, 1), qRgb(31, 21, 99));
    EXPECT_EQ(card.pixel(35, 50), qRgb(65, 70, 99));
    EXPECT_EQ(card.pixel(68, 93), qRgb(98, 113, 99));
    // The rounded corners take the form's colour: three pixels each from 50 pixels of width.
    for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(70, 95), QPoint(69, 95), QPoint(70, 94)})
        EXPECT_EQ(card.pixel(corner), kForm) << corner.x() << "," << corner.y();
}

TEST_F(CardCutTest, ABorderKeepsTheCardsOwnPictureAroundTheNewOne)
{
    const QImage card = CutCardPicture(base, loaded, {30, 20}, {4, 3}, kForm);
    EXPECT_EQ(card.pixel(3, 50), qRgb(10, 20, 30));
    EXPECT_EQ(card.pixel(35, 2), qRgb(10, 20, 30));
    EXPECT_EQ(card.pixel(4, 3), qRgb(34, 23, 99));
    EXPECT_EQ(card.pixel(66, 92), qRgb(96, 112, 99));
    // The emptied inset is one pixel wider and taller than the picture laid in it.
    EXPECT_EQ(card.pixel(67, 50), qRgb(255, 255, 255));
    EXPECT_EQ(card.pixel(68, 50), qRgb(10, 20, 30));

    // Past the edge of a small picture the inside stays white.
    QImage small(20, 10, QImage::Format_RGB32);
    small.fill(Qt::red);
    const QImage partly = CutCardPicture(base, small, {0, 0}, {4, 3}, kForm);
    EXPECT_EQ(partly.pixel(10, 8), qRgb(255, 0, 0));
    EXPECT_EQ(partly.pixel(40, 8), qRgb(255, 255, 255));
    EXPECT_EQ(partly.pixel(10, 60), qRgb(255, 255, 255));
}

TEST_F(CardCutTest, TilingRepeatsThePictureOverTheArea)
{
    QImage tile(3, 2, QImage::Format_RGB32);
    tile.fill(Qt::green);
    tile.setPixel(0, 0, qRgb(1, 2, 3));
    const QImage tiled = TilePicture(tile, {10, 7});
    ASSERT_EQ(tiled.size(), QSize(10, 7));
    EXPECT_EQ(tiled.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(tiled.pixel(9, 6), qRgb(1, 2, 3));
    EXPECT_EQ(tiled.pixel(4, 3), QColor(Qt::green).rgb());
}

}  // namespace
