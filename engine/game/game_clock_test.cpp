// own
#include "engine/game/game_clock.h"
#include "core/settings/shared_tables.h"
#include "tests/support/fake_neighbours.h"
#include "tests/support/fake_services.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

class GameClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedTables();
        ResetGameClock();
        fakes.log.Clear();
    }
    void TearDown() override
    {
        ResetGameClock();
        ResetSharedTables();
    }

    ScopedFakeServices services;
    ScopedFakeNeighbours fakes;
};

TEST_F(GameClockTest, CountsOnTheMonotonicClockAndStopsWhereItReached)
{
    StartGameClock();
    EXPECT_EQ(GetSharedFlag(SharedFlags::ClockRunning), 1);
    services.clock.SleepMs(61'999);
    EXPECT_EQ(GameClockSeconds(), 61);
    StopGameClock();
    EXPECT_EQ(GetSharedFlag(SharedFlags::ClockRunning), 0);
    services.clock.SleepMs(10'000);
    EXPECT_EQ(GameClockSeconds(), 61) << "a stopped clock stands";
    EXPECT_EQ(ElapsedSeconds(), 61);
}

TEST_F(GameClockTest, TheLabelIsOnlyWrittenNeverReadBack)
{
    StartGameClock();
    services.clock.SleepMs(125'000);
    fakes.mainWindow.timeLabel = "Paused";  // whatever the label holds does not count
    EXPECT_EQ(ElapsedSeconds(), 125);
    RefreshTimeLabel();
    EXPECT_EQ(fakes.mainWindow.timeLabel, "0:02:05");
    EXPECT_EQ(fakes.log.Count("TimeLabel"), 0);
    EXPECT_EQ(fakes.log.Count("Timer1Timer"), 0) << "the refresh runs no other timer duty";
}

TEST_F(GameClockTest, PastMidnightAndBeyondADayNothingWraps)
{
    services.clock.date = {2026, 12, 14, 23, 59, 30, 0};
    StartGameClock();
    services.clock.SleepMs(90'000);  // the time of day is now past midnight
    EXPECT_EQ(GameClockSeconds(), 90);
    services.clock.SleepMs(2 * 86'400'000);
    EXPECT_EQ(GameClockSeconds(), 2 * 86'400 + 90);
    RefreshTimeLabel();
    EXPECT_EQ(fakes.mainWindow.timeLabel, "48:01:30");
}

TEST_F(GameClockTest, ARestoredClockRunsOnFromItsSeconds)
{
    services.clock.date = {2026, 12, 14, 10, 30, 0, 0};
    RunGameClockFrom(3'725);
    EXPECT_EQ(GameClockSeconds(), 3'725);
    // The time of day of the start: 10:30:00 - 1:02:05 = 9:27:55.
    EXPECT_NEAR(GetSharedDouble(SharedDoubles::ClockStart) * 86'400.0, 9 * 3600 + 27 * 60 + 55, 0.01);
    services.clock.SleepMs(5'000);
    EXPECT_EQ(GameClockSeconds(), 3'730);

    // A pause: the clock stands, then runs on from where it stood.
    StopGameClock();
    services.clock.SleepMs(600'000);
    RunGameClockFrom(GameClockSeconds());
    services.clock.SleepMs(1'000);
    EXPECT_EQ(GameClockSeconds(), 3'731);
}

TEST_F(GameClockTest, AResetShowsZero)
{
    StartGameClock();
    services.clock.SleepMs(7'000);
    ResetGameClock();
    EXPECT_EQ(GetSharedFlag(SharedFlags::ClockRunning), 0);
    EXPECT_EQ(GameClockSeconds(), 0);
    EXPECT_EQ(fakes.mainWindow.timeLabel, "0:00:00");
}

TEST(GameClock, ClockTexts)
{
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "0:00:00"},       {59, "0:00:59"},      {3'601, "1:00:01"},
                 {86'399, "23:59:59"}, {90'000, "25:00:00"}, {-5, "0:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;
}

TEST(GameClock, WithoutAWindowTheClockStillCounts)
{
    ScopedFakeServices services;
    ResetSharedTables();
    StartGameClock();
    services.clock.SleepMs(3'000);
    RefreshTimeLabel();  // the closed-window default takes the text and does nothing
    EXPECT_EQ(ElapsedSeconds(), 3);
    ResetGameClock();
    ResetSharedTables();
}

namespace {

struct ClockTextCase {
    const char* what;
    const char* text;
    int seconds;
};

const ClockTextCase kClockTextCases[] = {
    {"a fresh game", "0:00:00", 0},
    {"minutes and seconds", "0:02:05", 125},
    {"hours", "1:00:01", 3601},
    {"two-digit hours", "23:59:59", 86399},
    {"hours and minutes only", "2:30", 9000},
    {"blanks around", "  0:00:42 ", 42},
    {"empty", "", 0},
    {"blank", "   ", 0},
    {"not a time", "Paused", 0},
    {"past the end of a day", "24:00:00", 0},
    {"minutes out of range", "0:60:00", 0},
    {"seconds out of range", "0:00:60", 0},
    {"hours alone", "5", 0},
    {"trailing colon", "0:01:", 0},
    {"a fourth field", "0:01:02:03", 0},
    {"three-digit field", "0:001:02", 0},
    {"negative", "-1:00:00", 0},
};

}  // namespace

TEST(GameClock, SecondsOfTimeTexts)
{
    for (const auto& c : kClockTextCases)
        EXPECT_EQ(SecondsOfTimeText(c.text), c.seconds) << c.what << ": \"" << c.text << "\"";
}
