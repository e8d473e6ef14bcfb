// own
#include "table/motion/pause_screen.h"
#include "core/files/system_info.h"
#include "engine/game/game_clock.h"
#include "tests/support/painting_fixture.h"

// std
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr QRgb kSlidingColour = 0xFFC02020u;
constexpr QRgb kLowerColour = 0xFF2020C0u;

// The pause on the painting fixture's 1024 x 700 table: a sliding picture of 100 x 20 with a
// green (transparent) frame of one pixel, a lower one of 120 x 10, 20 pixels wider (m = 12).
class PauseScreenTest : public PaintingFixture {
protected:
    void SetUp() override
    {
        PaintingFixture::SetUp();
        art.mainLibrary["BMP_PAUSE_1"] = Picture(100, 20, kSlidingColour);
        art.mainLibrary["BMP_PAUSE_2"] = Picture(120, 10, kLowerColour);
        OverrideScreenColourCount(1LL << 24);
    }
    void TearDown() override
    {
        if (PauseScreenShown())
            SetPause(false);
        OverrideScreenColourCount(0);
        PaintingFixture::TearDown();
    }
    static QImage Picture(int width, int height, QRgb colour)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(ColourGreen);
        for (int y = 1; y < height - 1; ++y)
            for (int x = 1; x < width - 1; ++x)
                image.setPixel(x, y, colour);
        return image;
    }
    // The fade with both pictures drawn at their places, as the buffer must hold it.
    static QImage ExpectedBuffer(int slidingX)
    {
        QImage expected = TableBackground.Image().copy();
        for (int y = 1; y < 19; ++y)
            for (int x = 1; x < 99; ++x)
                expected.setPixel(slidingX + x, 312 + y, kSlidingColour);
        for (int y = 1; y < 9; ++y)
            for (int x = 1; x < 119; ++x)
                expected.setPixel(452 + x, 347 + y, kLowerColour);
        return expected;
    }
    void Step()
    {
        services.clock.now += 80;
        PauseScreenTick();
    }
};

TEST_F(PauseScreenTest, ThePauseHidesTheTableBehindTheFadeAndThePictures)
{
    StartGameClock();
    SetPause(true);
    EXPECT_TRUE(PauseScreenShown());
    EXPECT_TRUE(neighbours.mainWindow.menuChecked[MainMenuItem::Pause]);
    EXPECT_EQ(neighbours.mainWindow.messageFilter, AppMessageFilter::EndPause);
    EXPECT_EQ(GetSharedFlag(SharedFlags::ClockRunning), 0);

    // Green at the top to black at the bottom of the window, green below it; nothing of the table.
    EXPECT_EQ(TableBackground.GetCanvas().Pixel(0, 0), ColourGreen);
    EXPECT_EQ(qGreen(TableBackground.GetCanvas().Pixel(0, 699)), 0);
    EXPECT_EQ(TableBackground.GetCanvas().Pixel(1000, 760), ColourGreen);
    EXPECT_EQ(ImageDifference(TableBuffer.Image(), ExpectedBuffer(462)), "");
    // The window shows it: x1 = (1024 - 100) / 2, y = (700 - 20 - 10 - 45) / 2, x2 = (1024 - 120) / 2.
    EXPECT_EQ(WindowPixel(463, 313), kSlidingColour);
    EXPECT_EQ(WindowPixel(453, 348), kLowerColour);
    EXPECT_EQ(WindowPixel(462, 312), TableBackground.GetCanvas().Pixel(462, 312)) << "green is transparent";
    EXPECT_EQ(WindowPixel(10, 600), TableBackground.GetCanvas().Pixel(10, 600));
}

TEST_F(PauseScreenTest, OnTwoHundredAndFiftySixColoursThePauseIsPlainGreen)
{
    OverrideScreenColourCount(256);
    SetPause(true);
    EXPECT_EQ(TableBackground.GetCanvas().Pixel(0, 699), ColourGreen);
    EXPECT_EQ(TableBuffer.GetCanvas().Pixel(10, 600), ColourGreen);
}

TEST_F(PauseScreenTest, ThePictureSlidesThreePixelsEvery80MsAndRestsOneStepAtEachEnd)
{
    SetPause(true);
    services.clock.now += 79;
    PauseScreenTick();
    EXPECT_EQ(PauseScreenPictures().sliding.left, 462) << "not before 80 ms";
    // Between x2 - 2 = 450 and 2 x1 - x2 + 2 = 474.
    const std::vector<int> expected = {465, 468, 471, 474, 474, 471, 468, 465, 462, 459, 456,
                                       453, 450, 450, 453, 456, 459, 462, 465, 468, 471, 474};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        Step();
        ASSERT_EQ(PauseScreenPictures().sliding.left, expected[i]);
        // The picture's rectangle moved in place and the strip it left came from the clean fade:
        // nothing of its old place stays behind, nothing is smeared.
        ASSERT_EQ(ImageDifference(TableBuffer.Image(), ExpectedBuffer(expected[i])), "");
    }
    const PixelRect area = PauseScreenPictures().repaintArea;
    EXPECT_EQ(area.left, 450);
    EXPECT_EQ(area.right, 474 + 100);
    EXPECT_EQ(WindowPixel(475, 313), kSlidingColour);
    EXPECT_EQ(WindowPixel(474, 313), TableBackground.GetCanvas().Pixel(474, 313));
}

TEST_F(PauseScreenTest, LeavingRedrawsTheTableAndTheClockRunsOnWithoutThePausedTime)
{
    StartGameClock();
    services.clock.now += 10'000;
    SetPause(true);
    services.clock.now += 100'000;
    SetPause(false);
    services.clock.now += 5'000;
    EXPECT_EQ(GameClockSeconds(), 15);
    EXPECT_FALSE(PauseScreenShown());
    EXPECT_FALSE(neighbours.mainWindow.menuChecked[MainMenuItem::Pause]);
    EXPECT_EQ(neighbours.mainWindow.messageFilter, AppMessageFilter::Saved);
    EXPECT_NE(TableBuffer.GetCanvas().Pixel(463, 313), kSlidingColour) << "the table is drawn again";
    EXPECT_NE(WindowPixel(463, 313), kSlidingColour);
    Step();
    EXPECT_EQ(PauseScreenPictures().sliding.left, 462) << "no step outside the pause";
}

TEST_F(PauseScreenTest, APauseEndedWithoutTheScreenStopsTheSlide)
{
    SetPause(true);
    neighbours.mainWindow.menuChecked[MainMenuItem::Pause] = false;
    Step();
    EXPECT_FALSE(PauseScreenShown());
    EXPECT_EQ(PauseScreenPictures().sliding.left, 462);
}

}  // namespace
