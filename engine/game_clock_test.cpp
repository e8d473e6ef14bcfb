// own
#include "engine/game_clock.h"
#include "tests/support/fake_neighbours.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks how the time label is turned back into seconds, with fakes standing in for the main
// window. One table pairs label texts with expected seconds and is run through ElapsedSeconds. The
// other tests cover the state with no window and the order of the window calls.
struct ClockLabelCase {
    const char* what;
    const char* label;
    int seconds;
};

const ClockLabelCase kClockLabelCases[] = {
    {"a fresh game", "0:00:00", 0},
    {"minutes and seconds", "0:02:05", 125},
    {"hours", "1:00:01", 3601},
    {"two-digit hours", "23:59:59", 86399},
    {"hours and minutes only", "2:30", 9000},
    {"blanks around", "  0:00:42 ", 42},
    {"empty label (no window)", "", 0},
    {"blank label", "   ", 0},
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

TEST(GameClock, ElapsedSecondsReadsTheTimeLabelBack)
{
    ScopedFakeNeighbours fakes;
    for (const auto& c : kClockLabelCases) {
        fakes.mainWindow.timeLabel = c.label;
        // The streamed text names the row, as all rows share this one expectation.
        EXPECT_EQ(ElapsedSeconds(), c.seconds) << c.what << ": \"" << c.label << "\"";
    }
}

TEST(GameClock, WithoutAWindowNoTimeHasPassed)
{
    // No fakes installed: the closed-window default has no label to read.
    EXPECT_EQ(ElapsedSeconds(), 0);
    RefreshTimeLabel();  // must not fail either
}

TEST(GameClock, RefreshRunsOneTimerStepBeforeTheLabelIsRead)
{
    ScopedFakeNeighbours fakes;
    RefreshTimeLabel();
    fakes.mainWindow.timeLabel = "0:00:07";
    EXPECT_EQ(ElapsedSeconds(), 7);
    // The exact list also proves that ElapsedSeconds reads the label once and runs no timer step
    // of its own.
    EXPECT_EQ(fakes.log.Lines(), (std::vector<std::string>{"Timer1Timer()", "TimeLabel()"}));
}
