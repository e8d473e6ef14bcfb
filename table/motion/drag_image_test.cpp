// own
#include "table/motion/drag_image.h"
#include "tests/support/drag_table_fixture.h"

// std
#include <gtest/gtest.h>

namespace {

// Checks the strip arithmetic on plain rectangles first, then moves a picture over a test table
// and compares the window with the back buffer. The moving tests share the globals that
// MoveDragImage works on, such as DragRect and the point of the last move, so each move starts
// from where the one before it ended. Differences are allowed only under the picture and in its
// shadow strips; a stamped picture must leave none.
class DragImageTest : public DragTableFixture {};

// One move relative to the place reached so far; the offsets add up and are not measured from a
// common start.
struct DragStep {
    const char* what;
    int dx;
    int dy;
};

// Every direction of the strip table, moves smaller and larger than the picture, and straight moves
// along each axis.
const DragStep kDragSteps[] = {
    {"right and down", 13, 7},
    {"left and down", -13, 7},
    {"left and up", -13, -7},
    {"right and up", 13, -7},
    {"far right and down", 200, 150},
    {"far left and up", -180, -140},
    {"far left and down", -90, 160},
    {"far right and up", 120, -170},
    {"right only", 5, 0},
    {"down only", 0, 6},
    {"left only", -4, 0},
    {"up only", 0, -9},
};

}  // namespace

TEST(DragStripsTest, TheUncoveredStripsFollowTheDirectionOfTheMove)
{
    // A picture 71 wide and 96 high, the same size that is passed to UncoveredStrips below, so the
    // right edge is 171 and the bottom edge 196.
    const PixelRect from{100, 100, 171, 196};
    struct Case {
        const char* what;
        int x, y;
        PixelRect first, second;
    };
    const Case cases[] = {
        {"right and down: top, left", 110, 105, {100, 100, 172, 105}, {100, 100, 110, 196}},
        {"left and down: top, right", 90, 105, {100, 100, 172, 105}, {161, 100, 173, 196}},
        {"left and up: bottom, right", 90, 95, {100, 191, 172, 196}, {161, 100, 173, 196}},
        {"right and up: bottom, left", 110, 95, {100, 191, 172, 196}, {100, 100, 110, 196}},
        {"straight up counts as left and up", 100, 95, {100, 191, 172, 196}, {171, 100, 173, 196}},
        // A step that leaves the old place altogether uncovers that place whole, with the strips'
        // widest margins, never the table between the two places.
        {"far right, a little down: the old place", 300, 105, {100, 100, 173, 196}, {}},
        {"far right and far down: the old place", 300, 400, {100, 100, 173, 196}, {}},
        {"far down, a little left: the old place", 90, 400, {100, 100, 173, 196}, {}},
        {"far left and far up: the old place", -200, -300, {100, 100, 173, 196}, {}},
        {"just past the right edge: the old place", 171, 100, {100, 100, 173, 196}, {}},
        {"just past the bottom edge: the old place", 100, 196, {100, 100, 173, 196}, {}},
        {"one pixel still over it: strips", 170, 195, {100, 100, 172, 195}, {100, 100, 170, 196}},
    };
    for (const Case& c : cases) {
        // For the first case, a move to (110,105), the top strip is rows 100 to 105 with one extra
        // column on the right, and the left strip is columns 100 to 110 over the full height.
        const DragStrips strips = UncoveredStrips(from, c.x, c.y, 71, 96);
        EXPECT_EQ(strips.first, c.first) << c.what;
        EXPECT_EQ(strips.second, c.second) << c.what;
    }
    const DragStrips shadow = ShadowStrips(from, 9);
    // 100 + 9 - 1 gives the left edge 108, and 196 + 9 the bottom edge 205.
    EXPECT_EQ(shadow.first, (PixelRect{108, 196, 180, 205}));
    // The top edge is 100 + 9 - 2 = 107, two pixels higher than the full offset would put it.
    EXPECT_EQ(shadow.second, (PixelRect{171, 107, 180, 205}));
}

TEST_F(DragImageTest, TheWindowShowsTheBackBufferEverywhereButThePictureAndItsShadow)
{
    struct Setup {
        const char* what;
        bool shadows;
        int height;
        int scroll;
    };
    // The run's extra 60 pixels make DragRect higher than a card, which selects the checkered
    // shadow; the scrolled setup separates window rows from buffer rows.
    const Setup setups[] = {
        {"one card, shadow", true, CardHeight, 0},
        {"one card, no shadow", false, CardHeight, 0},
        {"a run, checkered shadow", true, CardHeight + 60, 0},
        {"one card, scrolled table", true, CardHeight, 57},
    };
    for (const Setup& s : setups) {
        UseShadows(s.shadows);
        UsePicture(s.height);
        SetScroll(s.scroll);
        int x = 250, y = 200;
        ASSERT_TRUE(MoveDragImage(x, y, false, true)) << s.what;
        for (const DragStep& step : kDragSteps) {
            x += step.dx;
            y += step.dy;
            // An even dx fixes the corners and an odd one does not, so both ways of drawing are
            // mixed along one path: 13 leaves them alone, 200 and 0 take them from the table.
            ASSERT_TRUE(MoveDragImage(x, y, false, step.dx % 2 == 0)) << s.what << ": " << step.what;
            const PixelRect picture = RectAt(x, y, CardWidth, s.height);
            EXPECT_EQ(DragRect, picture);
            // Taken from the new place, so a remnant of the old shadow outside these strips counts
            // as a difference.
            const DragStrips shadow = ShadowStrips(picture, ShadowOffset);
            EXPECT_EQ(FirstDifference(picture, shadow.first, shadow.second), "") << s.what << ": " << step.what;
            // Five pixels in from both edges is clear of the rounded corners, which may show the
            // table instead.
            EXPECT_EQ(window.GetCanvas().Pixel(x + 5, y + 5), kPictureColour) << s.what << ": " << step.what;
        }
        // Set down, the picture is part of the back buffer and nothing else differs.
        ASSERT_TRUE(MoveDragImage(x + 3, y + 3, true, true)) << s.what;
        EXPECT_EQ(FirstDifference(), "") << s.what;
        // The picture was set down at (x + 3, y + 3), so this reads seven pixels inside it. After
        // all steps x is 301 and y is 197; with a scroll of 57 the buffer pixel is (311, 264).
        EXPECT_EQ(TableBuffer.GetCanvas().Pixel(x + 10, y + 10 + s.scroll), kPictureColour) << s.what;
    }
}

TEST_F(DragImageTest, AFarStepShowsTheOldPlaceAndTheNewOneAndLeavesTheTableBetween)
{
    for (const bool shadows : {false, true}) {
        UseShadows(shadows);
        UsePicture(CardHeight);
        ASSERT_TRUE(MoveDragImage(40, 50, false, true));
        // A pixel of the window between the two places that the back buffer does not hold: a step
        // that repainted the way between would show the buffer there.
        Canvas& shown = window.GetCanvas();
        // Sixty pixels past the old bottom right corner is beyond the old shadow strips as well,
        // so neither repair may touch this point.
        const int betweenX = 40 + CardWidth + 60, betweenY = 50 + CardHeight + 60;
        // Kept so that the marker can be taken out again; otherwise the final comparison would
        // report it.
        const QRgb tableThere = shown.Pixel(betweenX, betweenY);
        shown.SetPixel(betweenX, betweenY, ColourBlue);
        ASSERT_TRUE(MoveDragImage(400, 420, false, true));
        EXPECT_EQ(shown.Pixel(betweenX, betweenY), ColourBlue) << shadows;
        // Everywhere else the window shows the buffer: the old place and its shadow are gone.
        shown.SetPixel(betweenX, betweenY, tableThere);
        // DragRect already holds the new place here, so only the shadow at (400, 420) is excused.
        const DragStrips shadow = ShadowStrips(DragRect, ShadowOffset);
        EXPECT_EQ(FirstDifference(DragRect, shadow.first, shadow.second), "") << shadows;
    }
}

TEST_F(DragImageTest, AMoveToThePointOfTheLastMoveDrawsNothing)
{
    ASSERT_TRUE(MoveDragImage(40, 50, false, false));
    // The marker lies inside the picture, so any redrawing at this place would paint over it.
    window.GetCanvas().SetPixel(45, 55, ColourBlue);
    // Stamp and corners are both asked for, which shows that the unchanged point is tested before
    // either is looked at.
    EXPECT_FALSE(MoveDragImage(40, 50, true, true));
    EXPECT_EQ(window.GetCanvas().Pixel(45, 55), ColourBlue);
    EXPECT_NE(TableBuffer.GetCanvas().Pixel(45, 55), kPictureColour);
}

TEST_F(DragImageTest, ARunGetsTheCheckeredShadowAndOneCardTheShadowPictures)
{
    UseShadows(true);
    // Any height above CardHeight selects the checkered shadow.
    UsePicture(CardHeight + 30);
    ASSERT_TRUE(MoveDragImage(100, 100, false, false));
    const int R = 100 + CardWidth, B = 100 + CardHeight + 30;
    Canvas& shown = window.GetCanvas();
    // Checkered: the first column from row T + 7 in every second row, the last from T + 9.
    EXPECT_EQ(shown.Pixel(R, 107), ColourBlack);
    // The first column has dots at rows 107, 109 and so on, so row 108 stays free; the second
    // column starts there instead.
    EXPECT_NE(shown.Pixel(R, 108), ColourBlack);
    EXPECT_EQ(shown.Pixel(R + 1, 108), ColourBlack);
    EXPECT_EQ(shown.Pixel(R + 6, 109), ColourBlack);
    // The shadow is seven columns wide, R to R + 6, so R + 7 is already outside.
    EXPECT_NE(shown.Pixel(R + 7, 109), ColourBlack);
    EXPECT_EQ(shown.Pixel(108, B), ColourBlack);
    EXPECT_EQ(shown.Pixel(R + 5, B + 4), ColourBlack);
    // The last row ends at R + 4, which leaves this outer corner empty.
    EXPECT_NE(shown.Pixel(R + 6, B + 6), ColourBlack);
    EXPECT_EQ(shown.Pixel(110, B + 6), ColourBlack);

    UsePicture(CardHeight);
    ASSERT_TRUE(MoveDragImage(300, 100, false, false));
    // The solid test pictures cover their whole place.
    EXPECT_EQ(shown.Pixel(300 + CardWidth + 8, 100 + 7), ColourBlack);
    // First column and last row of the lower shadow at offset 9: it starts at left + 8 and is nine
    // rows high.
    EXPECT_EQ(shown.Pixel(300 + 8, 100 + CardHeight + 8), ColourBlack);
    // One of the two dots DrawDragShadow sets inside the picture's own bottom right corner, drawn
    // because the card is at least 50 wide.
    EXPECT_EQ(shown.Pixel(300 + CardWidth - 1, 100 + CardHeight - 2), ColourBlack);
}

TEST_F(DragImageTest, LiftingThePictureByItsShadowKeepsItUnderTheSameMousePoint)
{
    UseShadows(true);
    ASSERT_TRUE(MoveDragImage(100, 120, false, true));
    // Set after the first move, so that the lift changes known values.
    GrabOffsetX = 10;
    GrabOffsetY = 12;
    ShiftDragImageByShadow();
    // The lift is ShadowOffset - 2, here 7 pixels: 100 becomes 93 and 120 becomes 113.
    EXPECT_EQ(DragRect.left, 93);
    EXPECT_EQ(DragRect.top, 113);
    EXPECT_EQ(DragRect.left + GrabOffsetX, 100 + 10);
    EXPECT_EQ(DragRect.top + GrabOffsetY, 120 + 12);
}

TEST_F(DragImageTest, FixedCornersShowTheTableUnderTheNewPlace)
{
    ASSERT_TRUE(MoveDragImage(100, 120, false, true));
    const int scroll = TableScrollPosition();
    Canvas& shown = window.GetCanvas();
    Canvas& buffer = TableBuffer.GetCanvas();
    // Three pixels of the top left corner and the outermost one at the bottom right, each compared
    // with the buffer at the scrolled row.
    for (auto [x, y] : {std::pair{100, 120}, {101, 120}, {100, 121}, {100 + CardWidth - 1, 120 + CardHeight - 1}})
        EXPECT_EQ(shown.Pixel(x, y), buffer.Pixel(x, y + scroll)) << x << "," << y;
    // Two pixels in along both axes the corner has ended and the picture itself must show.
    EXPECT_EQ(shown.Pixel(102, 122), kPictureColour);
}
