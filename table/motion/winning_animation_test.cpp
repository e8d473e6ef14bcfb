// own
#include "table/motion/winning_animation.h"
#include "core/settings/preferences.h"
#include "core/settings/shared_tables.h"
#include "engine/game/main_game.h"
#include "tests/support/fake_neighbours.h"
#include "tests/support/fake_services.h"
#include "tests/support/painting_fixture.h"
#include "tests/support/scoped_data_folder.h"

// std
#include <gtest/gtest.h>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// A random source that answers the lowest or the highest value of every range and keeps the
// ranges it was asked for.
class EdgeRandom final : public IRandomSource {
public:
    explicit EdgeRandom(bool highest) : highest_(highest) { Services::SetRng(this); }
    ~EdgeRandom() override { Services::SetRng(nullptr); }
    int Random(int range) override
    {
        ranges.push_back(range);
        return highest_ && range > 0 ? range - 1 : 0;
    }
    void Seed(std::uint64_t) override {}
    std::vector<int> ranges;

private:
    bool highest_;
};

struct Stamp {
    int code;
    int x;
    int y;
    bool onWindow;
};

// A 400 x 300 table with size B cards (71 x 96) at speed 10; the stamps are recorded, the waits
// move the fake clock, and a test may act at each processing of waiting events.
class WinningStyleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedTables();
        stage.windowWidth = stage.clientWidth = 400;
        stage.windowHeight = stage.clientHeight = stage.bottom = 300;
        stage.cardWidth = 71;
        stage.cardHeight = 96;
        stage.speed = 10;
        stage.draw = [this](int code, int x, int y, bool onWindow) { stamps.push_back({code, x, y, onWindow}); };
        stage.processMessages = [this] {
            ++messages;
            if (onMessages)
                onMessages();
        };
        stage.wait = [this](int ms) { services.clock.SleepMs(ms); };
    }
    void TearDown() override { ResetSharedTables(); }

    // The style from now for that many milliseconds, the running flag set as the animation sets it.
    void Run(const std::string& style, int ms)
    {
        start = services.clock.now;
        SetSharedFlag(SharedFlags::WinAnimationRunning, 1);
        RunWinningStyle(style, stage, start + ms);
    }
    // The stamps on the window, each of which must be followed by the same one into the buffer.
    std::vector<Stamp> WindowStamps() const
    {
        std::vector<Stamp> onWindow;
        for (std::size_t i = 0; i < stamps.size(); ++i) {
            if (stamps[i].onWindow)
                onWindow.push_back(stamps[i]);
        }
        return onWindow;
    }

    ScopedFakeServices services;
    WinningStage stage;
    std::vector<Stamp> stamps;
    int messages = 0;
    std::function<void()> onMessages;
    std::int64_t start = 0;
};

struct StyleCase {
    std::string style;
    int lateMs;  // how long after its time the style may end: its time is tested between pieces
};

const StyleCase kStyleCases[] = {
    {"Festoons", 2500},      // after each card's fall and bounce
    {"Circles", 400},        // after each circle
    {"Lines", 2000},         // after each line
    {"Open order", 10},      // before every card
    {"Left to right", 800},  // before every card, the row pause included
    {"Up to down", 800},
};

TEST_F(WinningStyleTest, EveryStyleStampsOnTheWindowAndIntoTheBufferUntilItsTimeIsUp)
{
    for (const StyleCase& c : kStyleCases) {
        SCOPED_TRACE(c.style);
        stamps.clear();
        Run(c.style, 5000);
        EXPECT_GE(services.clock.now, start + 5000);
        EXPECT_LE(services.clock.now, start + 5000 + c.lateMs);
        EXPECT_EQ(GetSharedFlag(SharedFlags::WinAnimationRunning), 0) << "the time's end clears the flag";
        ASSERT_GT(stamps.size(), 10u);
        ASSERT_EQ(stamps.size() % 2, 0u);
        for (std::size_t i = 0; i < stamps.size(); i += 2) {
            EXPECT_TRUE(stamps[i].onWindow && !stamps[i + 1].onWindow) << i;
            EXPECT_EQ(stamps[i].code, stamps[i + 1].code);
            EXPECT_EQ(stamps[i].x, stamps[i + 1].x);
            EXPECT_EQ(stamps[i].y, stamps[i + 1].y);
        }
        EXPECT_GT(messages, 0) << "waiting events are let through";
    }
}

TEST_F(WinningStyleTest, AStyleThatIsNoneOfTheSixDrawsNothing)
{
    Run("Sparkles", 5000);
    EXPECT_TRUE(stamps.empty());
    EXPECT_EQ(services.clock.now, start);
}

TEST_F(WinningStyleTest, EveryCardOfTheDeckCanBeStampedAndNoRangeIsEmpty)
{
    for (const bool highest : {false, true}) {
        for (const StyleCase& c : kStyleCases) {
            SCOPED_TRACE(c.style + (highest ? " highest" : " lowest"));
            EdgeRandom rng(highest);
            stamps.clear();
            Run(c.style, 2000);
            ASSERT_FALSE(stamps.empty());
            std::set<int> codes;
            for (const Stamp& stamp : stamps)
                codes.insert(stamp.code);
            EXPECT_EQ(codes, std::set<int>{highest ? 52 : 1}) << "the card is Random(52) + 1";
            for (int range : rng.ranges)
                EXPECT_GT(range, 0);
        }
    }
}

TEST_F(WinningStyleTest, APressHandledBetweenCardsStopsTheStyleBeforeTheNextCard)
{
    for (const StyleCase& c : kStyleCases) {
        SCOPED_TRACE(c.style);
        stamps.clear();
        messages = 0;
        std::size_t stampsAtPress = 0;
        // The third processing of events finds a click: its handler clears the flag.
        onMessages = [&] {
            if (messages == 3) {
                stampsAtPress = stamps.size();
                SetSharedFlag(SharedFlags::WinAnimationRunning, 0);
            }
        };
        Run(c.style, 30'000);
        onMessages = nullptr;
        EXPECT_EQ(stamps.size(), stampsAtPress) << "no card after the press";
        EXPECT_GT(stampsAtPress, 0u);
        EXPECT_LT(services.clock.now, start + 30'000);
    }
}

TEST_F(WinningStyleTest, APressDuringTheRowPauseEndsTheAnimationAtOnce)
{
    // Cards wider than the table: every sixth card ends a row and the 700 ms pause follows.
    stage.windowWidth = stage.clientWidth = 50;
    for (const std::string style : {"Left to right", "Up to down"}) {
        SCOPED_TRACE(style);
        stamps.clear();
        messages = 0;
        std::int64_t pressedAt = 0;
        std::size_t stampsAtPress = 0;
        // The row's pause begins with the second processing of events in Left to right (six
        // cards to a row), the fourth in Up to down (seventeen cards to a column of 300 pixels).
        const int pauseMessage = style == "Left to right" ? 2 : 4;
        onMessages = [&] {
            if (messages == pauseMessage) {
                pressedAt = services.clock.now;
                stampsAtPress = stamps.size();
                SetSharedFlag(SharedFlags::WinAnimationRunning, 0);
            }
        };
        Run(style, 30'000);
        onMessages = nullptr;
        ASSERT_GT(pressedAt, 0);
        EXPECT_EQ(services.clock.now, pressedAt) << "the pause ended with the press";
        EXPECT_EQ(stamps.size(), stampsAtPress);
    }
}

TEST_F(WinningStyleTest, TheFirstLineRunsRightAndDownFromTheTop)
{
    EdgeRandom rng(false);  // x 0, every line 4 pixels a step
    Run("Lines", 200);
    const std::vector<Stamp> placed = WindowStamps();
    ASSERT_GE(placed.size(), 3u);
    EXPECT_EQ(placed[0].x, 0);
    EXPECT_EQ(placed[0].y, 0);
    EXPECT_EQ(placed[1].x, 4);
    EXPECT_EQ(placed[1].y, 4);
    EXPECT_EQ(placed[2].x, 8);
    EXPECT_EQ(placed[2].y, 8);
}

TEST_F(WinningStyleTest, CardsStayInTheirStylesPlaces)
{
    {
        SCOPED_TRACE("a festoon card drawn at the right edge starts a card's width inside");
        EdgeRandom rng(true);
        Run("Festoons", 100);
        ASSERT_FALSE(stamps.empty());
        EXPECT_EQ(stamps[0].x, 400 - 71);
        EXPECT_EQ(stamps[0].y, 39 - 50);
    }
    {
        SCOPED_TRACE("open order: up to half a card beyond the left and top edges");
        stamps.clear();
        for (const bool highest : {false, true}) {
            EdgeRandom rng(highest);
            Run("Open order", 100);
        }
        int left = 1000, top = 1000, right = -1000, bottom = -1000;
        for (const Stamp& stamp : stamps) {
            left = std::min(left, stamp.x), top = std::min(top, stamp.y);
            right = std::max(right, stamp.x), bottom = std::max(bottom, stamp.y);
        }
        EXPECT_EQ(left, -35);
        EXPECT_EQ(top, -48);
        EXPECT_EQ(right, 399);
        EXPECT_EQ(bottom, 299);
    }
    {
        SCOPED_TRACE("left to right: rows 35 pixels apart, each card a sixth of a card on");
        stamps.clear();
        Run("Left to right", 3000);
        const std::vector<Stamp> placed = WindowStamps();
        ASSERT_GT(placed.size(), 40u);
        EXPECT_EQ(placed[0].x, -20);
        EXPECT_EQ(placed[1].x, -20 + 12);
        EXPECT_EQ(placed[0].y, 0);
        std::size_t secondRow = 0;
        while (placed[secondRow].y == 0)
            ++secondRow;
        EXPECT_EQ(placed[secondRow].y, 35);
        EXPECT_EQ(placed[secondRow].x, -(71 / 3)) << "odd rows start a third of a card out";
        EXPECT_GE(placed[secondRow - 1].x + 12, 400);
    }
}

TEST_F(WinningStyleTest, AClockThatOnlyMovesWhenSleptOnStillEndsAnAnimationAtSpeedZero)
{
    stage.speed = 0;
    for (const std::string style : {"Open order", "Festoons", "Circles"}) {
        SCOPED_TRACE(style);
        Run(style, 50);
        EXPECT_GE(services.clock.now, start + 50);
    }
}

TEST(CircleOutlinePoints, EveryFourthRowOfTheOutlineDownTheRightAndUpTheLeft)
{
    std::vector<int> xs, ys;
    CircleOutlinePoints(150, 299, xs, ys);
    ASSERT_EQ(xs.size(), 300u);
    for (std::size_t i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        if (i >= 150) {
            EXPECT_EQ(xs[i], NoCirclePoint);
            EXPECT_EQ(ys[i], NoCirclePoint);
            continue;
        }
        const int row = i < 75 ? static_cast<int>(4 * i) : static_cast<int>(299 - 4 * (i - 75));
        EXPECT_EQ(ys[i], row);
        EXPECT_EQ(xs[i] >= 150, i < 75) << "right half first";
        const double distance = std::hypot(xs[i] + 0.5 - 150, ys[i] + 0.5 - 150);
        EXPECT_NEAR(distance, 150, 1.5);
    }
}

// The animation as the program runs it: the table's area, the cards' pictures on the window and
// in the back buffer, the preferences.
class WinningAnimationTest : public PaintingFixture {
protected:
    ScopedDataFolder data;
};

TEST_F(WinningAnimationTest, ThePreferredStyleStampsCardPicturesOnTheWindowAndIntoTheBuffer)
{
    WritePreference("Preference", "Winning_Animations", "Open order");
    WritePreference("Preference", "Winning_Animations_Time", "2");
    SetSetting(SettingsRecord::Speed_Move_Card, "10");
    MainGame->TableBottom() = 10;
    const std::int64_t start = services.clock.now;
    // The lowest draws: every card is the ace of hearts half a card above and left of the table.
    PlayWinningAnimation();
    EXPECT_GE(services.clock.now, start + 2000);
    EXPECT_LT(services.clock.now, start + 2100);
    EXPECT_EQ(GetSharedFlag(SharedFlags::WinAnimationRunning), 0);
    EXPECT_EQ(WindowPixel(20, 20), FaceColour(1));
    EXPECT_EQ(BufferPixel(20, 20), FaceColour(1));
    EXPECT_EQ(BufferPixel(200, 200), PatternAt(200, 200)) << "nothing else drawn";
    EXPECT_EQ(MainGame->TableBottom(), 10) << "the stamps do not make the table taller";
    EXPECT_EQ(neighbours.log.Count("FocusMainWindow"), 1);
}

TEST_F(WinningAnimationTest, AWindowWithoutAreaSkipsTheAnimationWithoutDrawingAtRandom)
{
    EdgeRandom rng(false);
    metrics.clientWidth = 0;
    metrics.clientHeight = 0;
    for (const std::string style : {"", "(Random)", "Festoons", "Circles", "Lines"}) {
        SCOPED_TRACE(style);
        PlayWinningAnimation(style, 30);
        EXPECT_EQ(GetSharedFlag(SharedFlags::WinAnimationRunning), 0);
    }
    EXPECT_TRUE(rng.ranges.empty());
    EXPECT_EQ(BufferPixel(20, 20), PatternAt(20, 20));
}

TEST_F(WinningAnimationTest, RandomPicksOneOfTheSixStyles)
{
    // The highest of Random(6) is "Up to down": its first card at (-10, 0).
    EdgeRandom rng(true);
    PlayWinningAnimation("(Random)", 1);
    ASSERT_FALSE(rng.ranges.empty());
    EXPECT_EQ(rng.ranges[0], 6);
    EXPECT_EQ(WindowPixel(0, 5), FaceColour(52));
    EXPECT_EQ(BufferPixel(0, 5), FaceColour(52));
}

}  // namespace
