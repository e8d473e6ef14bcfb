// own
#include "core/pictures/bitmap_animated.h"
#include "tests/support/fake_services.h"

// std
#include <gtest/gtest.h>
#include <vector>

namespace {

// A strip of four 10 x 8 frames, frame i filled with grey level 10 * (i + 1).
QImage FourFrameStrip()
{
    QImage strip(40, 8, QImage::Format_RGB32);
    for (int i = 0; i < 4; ++i) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 10; ++x)
                strip.setPixel(i * 10 + x, y, qRgb(10 * (i + 1), 10 * (i + 1), 10 * (i + 1)));
        }
    }
    return strip;
}

class BitmapAnimatedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        strip.resize(10, 30);
        strip.SetBitMap(FourFrameStrip());
        strip.SetFrameCount(4);
        strip.SetInterval(100);
        strip.OnChangeFrame = [this](C_TBitmapAnimated& s) { shown.push_back(s.Frame()); };
    }
    // The clock moves on by the frames' interval and the timer fires, as often as asked.
    void Run(int ticks)
    {
        for (int i = 0; i < ticks; ++i) {
            services.clock.SleepMs(100);
            strip.TimerTick();
        }
    }

    ScopedFakeServices services;
    C_TBitmapAnimated strip;
    std::vector<int> shown;
};

TEST_F(BitmapAnimatedTest, WithoutLoopTheFramesRunOnceAndStop)
{
    strip.Loop = false;
    strip.SetPlay(true);
    EXPECT_TRUE(strip.TimerRunning());
    Run(6);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(strip.Play());
    EXPECT_FALSE(strip.TimerRunning());

    shown.clear();
    strip.Reverse = true;
    strip.SetPlay(true);
    Run(6);
    EXPECT_EQ(shown, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(strip.Frame(), 0);
}

TEST_F(BitmapAnimatedTest, WithLoopTheFramesWrapAndTheClockSetsThePace)
{
    strip.SetPlay(true);
    Run(5);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 0, 1}));
    shown.clear();
    strip.TimerTick();
    EXPECT_TRUE(shown.empty()) << "no time has passed";
    services.clock.SleepMs(250);
    strip.TimerTick();
    EXPECT_EQ(shown, (std::vector<int>{2, 3})) << "a late timer catches up";
    strip.SetPlay(false);
    EXPECT_FALSE(strip.TimerRunning());
    strip.SetInterval(0);
    strip.SetPlay(true);
    EXPECT_FALSE(strip.TimerRunning()) << "no timer without an interval";
}

TEST_F(BitmapAnimatedTest, FrameWritesAndPictures)
{
    strip.SetFrame(-1);
    EXPECT_EQ(strip.Frame(), 3);
    strip.SetFrame(9);
    EXPECT_EQ(strip.Frame(), 1);
    EXPECT_EQ(shown, (std::vector<int>{3, 1}));
    strip.SetFrame(5);
    EXPECT_EQ(shown.size(), 2u) << "the frame shown already: no event";
    EXPECT_EQ(strip.height(), 8);
    EXPECT_EQ(strip.Picture().pixel(4, 4), qRgb(20, 20, 20));

    strip.SetTransparentColor(0x141414);  // grey 20 as a stored colour value
    EXPECT_EQ(strip.Picture().pixel(4, 4), strip.palette().color(QPalette::Window).rgb());

    strip.SetBitMap(QImage());
    EXPECT_EQ(strip.height(), 30);
    EXPECT_EQ(strip.Picture().pixel(4, 4), qRgb(255, 255, 255));
}

}  // namespace
