// own
#include "table/motion/card_flight.h"
#include "core/services/services.h"
#include "platform/waits.h"
#include "table/places/pile_origins.h"
#include "tests/support/drag_table_fixture.h"

// std
#include <functional>
#include <gtest/gtest.h>

namespace {

// A clock that moves only when slept on and reports every sleep: a flight sleeps between its steps,
// so the test sees the window as it is between two steps.
class FlightWatchClock final : public IClock {
public:
    std::int64_t now = 5'000'000;
    std::int64_t slept = 0;
    std::function<void()> onSleep;
    std::int64_t TickMs() override { return now; }
    LocalDateTime Now() override { return {}; }
    void SleepMs(int ms) override
    {
        now += ms;
        slept += ms;
        if (onSleep)
            onSleep();
    }
};

class CardFlightTest : public DragTableFixture {
protected:
    void SetUp() override
    {
        DragTableFixture::SetUp();
        Services::SetClock(&clock);
    }
    void TearDown() override
    {
        Services::SetClock(&services.clock);
        DragTableFixture::TearDown();
    }
    FlightWatchClock clock;
};

}  // namespace

TEST(FlightStepTest, TheStepGrowsWithTheDistance)
{
    struct Case {
        int distance;
        bool fast;
        bool demonstration;
        int step;
    };
    const Case cases[] = {
        {100, false, false, 19}, {100, true, false, 17},   {100, true, true, 8},     {100, false, true, 9},
        {10, false, false, 2},   {1, false, false, 1},     {1, true, true, 1},       {0, false, false, 0},
        {3, false, false, 1},    {1000, false, false, 60}, {5000, false, false, 74},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlightStep(c.distance, c.fast, c.demonstration), c.step)
            << c.distance << (c.fast ? " fast" : "") << (c.demonstration ? " demonstration" : "");
}

TEST(FlightStepTest, ThePathStepsAlongTheMajorAxisAndInterpolatesTheOther)
{
    using Points = std::vector<std::pair<int, int>>;
    EXPECT_EQ(FlightPath(0, 0, 100, 0, 19), (Points{{19, 0}, {38, 0}, {57, 0}, {76, 0}, {95, 0}}));
    EXPECT_EQ(FlightPath(0, 0, 10, 0, 2), (Points{{2, 0}, {4, 0}, {6, 0}, {8, 0}}));
    EXPECT_EQ(FlightPath(0, 0, 1, 0, 1), Points{});
    EXPECT_EQ(FlightPath(5, 5, 5, 5, 0), Points{});
    // Up and left: y is the major axis (ties go to x), x follows by whole percents.
    EXPECT_EQ(FlightPath(100, 100, 70, 0, 40), (Points{{88, 60}, {76, 20}}));
    EXPECT_EQ(FlightPath(0, 0, 100, 50, 19), (Points{{19, 9}, {38, 19}, {57, 28}, {76, 38}, {95, 47}}));
}

TEST_F(CardFlightTest, AFlightWaitsBeforeEveryStepAndStampsThePictureAtTheEnd)
{
    struct Case {
        const char* what;
        int speed;
        bool fast;
        std::int64_t waited;
    };
    const Case cases[] = {
        {"5 steps drawn, 6 waits", 10, false, 60},
        {"fast: a quarter of the delay", 10, true, 12},
        {"speed 0: no wait", 0, false, 0},
        {"speed 0 and fast: no wait", 0, true, 0},
    };
    for (const Case& c : cases) {
        SetSetting(SettingsRecord::Speed_Move_Card, std::to_string(c.speed));
        clock.slept = 0;
        AnimateCardMove(-1, 100, 100, 200, 100, true, c.fast, false, true);
        EXPECT_EQ(clock.slept, c.waited) << c.what;
        EXPECT_EQ(DragRect, RectAt(200, 100, CardWidth, CardHeight)) << c.what;
        EXPECT_EQ(FirstDifference(), "") << c.what;
        EXPECT_EQ(TableBuffer.GetCanvas().Pixel(210, 110), DragImage.GetCanvas().Pixel(10, 10)) << c.what;
        ShowWholeBuffer();
    }
}

TEST_F(CardFlightTest, AFlightToAPileOffTheTableEndsUpAndLeftOfIt)
{
    AnimateCardMove(-1, 100, 100, NoPosition, NoPosition - 1, true, false, false, true);
    EXPECT_EQ(DragRect.left, -3 * CardWidth);
    EXPECT_EQ(DragRect.top, -3 * CardHeight);
    EXPECT_EQ(FirstDifference(), "");
}

TEST_F(CardFlightTest, ShadowAdjustedFlightsSettleDownAndRightOntoTheTarget)
{
    UseShadows(true);
    MainGame->AutoMoveActive() = 1;
    AnimateCardMove(-1, 10, 10, 300, 200, true, false, true, true);
    EXPECT_EQ(DragRect, RectAt(300, 200, CardWidth, CardHeight));
    EXPECT_EQ(FirstDifference(), "");
}

TEST_F(CardFlightTest, ThePlayersOwnFlightHasNoShadowAndAutomaticMovesKeepIt)
{
    struct Case {
        const char* what;
        int tutorMode;
        int autoMove;
        bool shadowInFlight;
    };
    const Case cases[] = {
        {"the player's move", 0, 0, false},
        {"automatic play", 0, 1, true},
        {"the demonstration", 3, 0, true},
        {"a hint shown", 1, 0, false},
    };
    UseShadows(true);
    // The window is looked at whenever the flight sleeps; waits shorter than a display refresh are
    // slept together, so steps of 10 ms let it be seen every other step.
    SetSetting(SettingsRecord::Speed_Move_Card, "10");
    for (const Case& c : cases) {
        MainGame->TutorMode() = static_cast<std::int16_t>(c.tutorMode);
        MainGame->AutoMoveActive() = static_cast<std::int16_t>(c.autoMove);
        int stepsSeen = 0, shadowsSeen = 0;
        bool strayPixel = false;
        clock.onSleep = [&] {
            ++stepsSeen;
            const DragStrips shadow = ShadowStrips(DragRect, ShadowOffset);
            if (!FirstDifference(DragRect).empty())
                ++shadowsSeen;
            strayPixel = strayPixel || !FirstDifference(DragRect, shadow.first, shadow.second).empty();
        };
        AnimateCardMove(-1, 20, 30, 400, 260, true, false, false, true);
        clock.onSleep = nullptr;
        EXPECT_GT(stepsSeen, 3) << c.what;
        EXPECT_EQ(shadowsSeen > 0, c.shadowInFlight) << c.what;
        EXPECT_FALSE(strayPixel) << c.what;
        EXPECT_EQ(GetSetting(SettingsRecord::Cards_Shadowed), "Y") << c.what;
        EXPECT_EQ(FirstDifference(), "") << c.what;
        ShowWholeBuffer();
    }
}

TEST_F(CardFlightTest, StepsNoFrameShowsAreSkippedAndTheWindowStillShowsTheTableAfterTheFlight)
{
    // A flight draws only the steps a frame would show: on a slow or busy machine most of them are
    // left out, and each step drawn then jumps over the places of those skipped. Frames come here
    // at a scripted rhythm (every step, every third step, none but the last), in every direction,
    // with the demonstration's shadow and without.
    struct Case {
        const char* what;
        int drawnEvery;  // a frame is due at every n-th question; 0: never
        bool shadow;
        int fromX, fromY, toX, toY;
    };
    const Case cases[] = {
        {"every step, right and down", 1, true, 20, 30, 400, 260},
        {"every third step, right and down", 3, true, 20, 30, 400, 260},
        {"every third step, left and up", 3, true, 400, 260, 20, 30},
        {"every second step, left and down", 2, true, 500, 20, 30, 300},
        {"every fourth step, right and up, no shadow", 4, false, 30, 300, 500, 20},
        {"only the last step, a short way down", 0, true, 200, 100, 210, 160},
    };
    SetSetting(SettingsRecord::Speed_Move_Card, "10");
    for (const Case& c : cases) {
        UseShadows(c.shadow);
        MainGame->TutorMode() = 3;
        int asked = 0;
        SetFrameDueQuery([&asked, &c](int) { return c.drawnEvery > 0 && ++asked % c.drawnEvery == 0; });
        AnimateCardMove(-1, c.fromX, c.fromY, c.toX, c.toY, true, false, false, true);
        SetFrameDueQuery(nullptr);
        EXPECT_EQ(DragRect, RectAt(c.toX, c.toY, CardWidth, CardHeight)) << c.what;
        // No step drawn, nor its shadow, is left anywhere: the window shows the back buffer.
        EXPECT_EQ(FirstDifference(), "") << c.what;
        ShowWholeBuffer();
    }
    MainGame->TutorMode() = 0;
}
