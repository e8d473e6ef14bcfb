// own
#include "table/drawing/table_boxes.h"
#include "platform/bitmap.h"

// std
#include <gtest/gtest.h>

namespace {

// Differs from the colours expected of the drawings, so a pixel of this colour was left untouched.
constexpr QRgb kBoxesGround = 0xFF008000u;

class TableBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        picture.SetSize(200, 160);
        Canvas& canvas = picture.GetCanvas();
        canvas.brush = {kBoxesGround, BrushStyle::Solid};
        canvas.FillRect({0, 0, 200, 160});
        // Set after the ground is filled, to values the drawings replace, so that
        // ExpectPenAndBrushKept() notices a missing restore. The blue is also the edge colour the
        // white box test looks for.
        canvas.pen = {ColourBlue, PenStyle::Solid, 1};
        canvas.brush = {ColourSilver, BrushStyle::Clear};
    }
    QRgb At(int x, int y) { return picture.GetCanvas().Pixel(x, y); }
    static QRgb Grey(int level) { return qRgb(level, level, level); }
    // The canvas's pen and brush are as the test set them.
    void ExpectPenAndBrushKept()
    {
        const Canvas& canvas = picture.GetCanvas();
        EXPECT_EQ(canvas.pen.colour, ColourBlue);
        EXPECT_EQ(canvas.pen.width, 1);
        EXPECT_EQ(canvas.pen.style, PenStyle::Solid);
        EXPECT_EQ(canvas.brush.colour, ColourSilver);
        EXPECT_EQ(canvas.brush.style, BrushStyle::Clear);
    }
    // GoogleTest builds a new fixture for each test, so no drawing carries over to the next.
    Bitmap picture;
};

}  // namespace

TEST_F(TableBoxesTest, TheHintArrowHasItsShaftItsHeadAtTheTargetAndAShadowBelowRight)
{
    DrawHintArrow(picture.GetCanvas(), 20, 60, 150, 60);
    EXPECT_EQ(At(80, 60), HintArrowColour) << "the shaft";
    EXPECT_EQ(At(80, 64), HintShadowColour) << "the shadow, 4 pixels lower";
    EXPECT_EQ(At(80, 50), kBoxesGround);
    // The head's strokes run back from (150, 60) at 15 degrees either side: 35 pixels long, they
    // end near (116, 51) and (116, 69).
    EXPECT_EQ(At(133, 56), HintArrowColour);
    // Halfway along the strokes: 17 of 34 pixels back from the target they are 4.5 rows off the
    // shaft, which the 4 pixel pen covers at 56 and 65.
    EXPECT_EQ(At(133, 65), HintArrowColour);
    EXPECT_EQ(At(170, 60), kBoxesGround) << "nothing beyond the head";
    ExpectPenAndBrushKept();
}

TEST_F(TableBoxesTest, AnUpwardArrowPointsAtTheCardAbove)
{
    // The vertical case, without a slope to compute: the tail is below, so the angle is 90 and the
    // strokes end at (109, 64) and (91, 64). At row 47 they are about 4.5 columns either side of
    // the shaft.
    DrawHintArrow(picture.GetCanvas(), 100, 150, 100, 30);
    EXPECT_EQ(At(100, 90), HintArrowColour);
    // The head at the top: its strokes go down either side.
    EXPECT_EQ(At(96, 47), HintArrowColour);
    EXPECT_EQ(At(104, 47), HintArrowColour);
    EXPECT_EQ(At(100, 20), kBoxesGround);
}

TEST_F(TableBoxesTest, TheWhiteBoxHasADarkLowerAndRightEdgeInThePenColour)
{
    DrawWhiteBox(picture.GetCanvas(), 10, 10, 60, 40);
    EXPECT_EQ(At(20, 20), ColourWhite);
    EXPECT_EQ(At(30, 39), ColourBlue) << "the lower edge";
    EXPECT_EQ(At(59, 20), ColourBlue) << "the right edge";
    EXPECT_EQ(At(10, 10), ColourWhite) << "no edge at the top left";
    // Column 60 is the box's right coordinate, which is exclusive.
    EXPECT_EQ(At(60, 20), kBoxesGround);
    ExpectPenAndBrushKept();
}

TEST_F(TableBoxesTest, TheInfoBoxCastsAShadowOfThreeDottedGreys)
{
    DrawInfoBox(picture.GetCanvas(), 20, 20, 100, 60);
    EXPECT_EQ(At(50, 40), InfoBoxColour);
    EXPECT_EQ(At(20, 30), ColourBlack) << "the frame";
    struct Dot {
        int x, y;
        QRgb colour;
    };
    // Each bare dot breaks one rule only: (27, 60) and (28, 61) have the wrong parity, while (26,
    // 60), (100, 24) and (101, 27) have the right one but lie before the line's start.
    const Dot dots[] = {
        {28, 60, Grey(142)},     // bottom row, from left + 7, even x only
        {27, 60, kBoxesGround},  //
        {26, 60, kBoxesGround},  // left of left + 7
        {100, 26, Grey(142)},    // right column, from top + 6, even y
        {100, 24, kBoxesGround},
        {29, 61, Grey(171)},     // second row, odd x
        {28, 61, kBoxesGround},
        {101, 29, Grey(171)},    // second column from top + 8, odd y
        {101, 27, kBoxesGround},
        {102, 62, Grey(212)},    // third row reaches right + 2
        {102, 26, Grey(212)},
    };
    for (const Dot& dot : dots)
        EXPECT_EQ(At(dot.x, dot.y), dot.colour) << dot.x << "," << dot.y;
    ExpectPenAndBrushKept();
}

TEST_F(TableBoxesTest, TheWhiteArrowPointsRightWithAThreePixelPen)
{
    DrawArrow(picture.GetCanvas(), 20, 50, 100);
    EXPECT_EQ(At(60, 49), ColourWhite);
    EXPECT_EQ(At(60, 51), ColourWhite) << "3 pixels wide";
    EXPECT_EQ(At(60, 53), kBoxesGround);
    // Halfway along the upper stroke from (98, 49) to (88, 44); the lower one runs from (98, 50)
    // to (88, 55).
    EXPECT_EQ(At(93, 46), ColourWhite) << "the upper stroke of the head";
    EXPECT_EQ(At(93, 53), ColourWhite) << "the lower stroke";
    ExpectPenAndBrushKept();
}

TEST(TableBoxes, TheCaptionLineIsSixteenPixelsOnlyAtNinetySixPixelsPerInch)
{
    EXPECT_EQ(TextLineHeight(96), 16);
    EXPECT_EQ(TextLineHeight(120), 17);
    // A resolution below 96 gets 17 too: the rule is equality, not a threshold.
    EXPECT_EQ(TextLineHeight(72), 17);
}
