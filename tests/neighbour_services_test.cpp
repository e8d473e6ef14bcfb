// The engine's neighbours (main window, records, special families) as the engine sees them: the
// built-in defaults that let the engine run without any window, the installers, and the recording
// fakes whose shared log keeps the order of calls.

// own
#include "core/services/main_window_services.h"
#include "core/services/records_services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/services/special_families_services.h"
#include "tests/support/fake_neighbours.h"
#include "tests/support/fake_services.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(NeighbourServiceDefaults, MainWindowActsAsClosed)
{
    IMainWindowServices& window = Services::MainWindow();
    window.IncMoveCounter();
    window.SetTimeLabel("0:00:05");
    window.SetMenuItemChecked(MainMenuItem::AutoPlay, true);
    window.SetMenuItemEnabled(MainMenuItem::AutoPlay, true);
    // Nothing is kept: automatic play stays off and no time can be read back.
    EXPECT_FALSE(window.IsMenuItemChecked(MainMenuItem::AutoPlay));
    EXPECT_FALSE(window.IsMenuItemEnabled(MainMenuItem::AutoPlay));
    EXPECT_EQ(window.TimeLabel(), "");
    EXPECT_EQ(window.MainCanvas(), nullptr);
    EXPECT_EQ(window.ClientHeight(), 0);
    EXPECT_EQ(window.GetPlayAreaTop(), 0);
    EXPECT_FALSE(window.IsCardCounterVisible());
    EXPECT_FALSE(window.IsDemoWindowVisible());
    EXPECT_FALSE(window.IsWonLostChecked());
    EXPECT_FALSE(window.GetTableScrollBar().visible);
    EXPECT_EQ(window.CurrentAppMessageFilter(), AppMessageFilter::Saved);
}

TEST(NeighbourServiceDefaults, RecordsActAsSwitchedOff)
{
    IRecordsServices& records = Services::Records();
    const LocalDateTime now{2026, 12, 14, 10, 30, 0, 0};
    records.AppendGameLog(true, 42, now, now);
    EXPECT_FALSE(records.SaveGame(GameFileModeHeld)) << "a game that was not written must not count as held";
    EXPECT_EQ(records.GetRunningSeriesNumber(), -1) << "no series runs";
    EXPECT_EQ(records.GetSeriesName(1), "");
    EXPECT_EQ(records.AddHiScore(HiScoreListGame, 18, "Anna", "01", 300, 42, now, now, 0, 0), 0);
    EXPECT_EQ(records.AskSeriesEnd("Series in progress: x"), SeriesEndChoice::Cancel);
}

TEST(NeighbourServiceDefaults, NoSpecialFamilyAcceptsOrScores)
{
    ISpecialFamilies& families = Services::SpecialFamilies();
    int between = 7;
    EXPECT_FALSE(families.GridNeighbourPair(3, 5, between));
    EXPECT_EQ(between, -1) << "no place between";
    between = 7;
    EXPECT_FALSE(families.TriangleNeighbour(3, 5, between));
    EXPECT_EQ(between, -1);
    int score = 99;
    EXPECT_FALSE(families.CheckRowSums(score));
    EXPECT_EQ(score, 0);
    bool complete = true;
    EXPECT_FALSE(families.CheckPathSelection(complete));
    EXPECT_FALSE(complete);
    std::string dealsLeft = "x";
    families.GetCribbageDealsLeft(dealsLeft);
    EXPECT_EQ(dealsLeft, "");
    EXPECT_EQ(families.SerpentinePosition(5), 0);
    EXPECT_FALSE(families.GridAdjacent(0, 1, 3));
    EXPECT_EQ(families.GameNumberTargetDigits(), "");
    families.ScorePokerSquares(nullptr, -1);
}

// A group of steps counts as one move: the engine takes back what automatic fills counted. The
// count is the engine's state and must move with or without a window.
TEST(NeighbourServiceDefaults, MovesAreCountedWithoutAWindowToo)
{
    ResetSharedTables();
    Services::MainWindow().IncMoveCounter();
    Services::MainWindow().IncMoveCounter();
    Services::MainWindow().IncMoveCounter();
    Services::MainWindow().DecMoveCounter(2);
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 1);
    ResetSharedTables();
}

// A new deal needs a new number, window or not: 13 digits, zero-padded, the product of two draws.
TEST(NeighbourServiceDefaults, NewGameNumberIsDrawnWithoutAWindowToo)
{
    InitSettings();
    ScopedFakeServices services;
    services.rng.script = {9999998, 999998, 12, 34, 0, 5};
    Services::MainWindow().NewGameNumber();
    EXPECT_EQ(GetSetting(SettingsRecord::GameNumber), "9999978000004") << "the largest product keeps 13 digits";
    Services::MainWindow().NewGameNumber();
    EXPECT_EQ(GetSetting(SettingsRecord::GameNumber), "0000000000408");
    {
        ScopedFakeNeighbours fakes;
        Services::MainWindow().NewGameNumber();
        EXPECT_EQ(GetSetting(SettingsRecord::GameNumber), "0000000000005") << "a draw of 0 counts as 1: never 0";
        EXPECT_EQ(fakes.log.Lines(), Lines{"NewGameNumber()"});
    }
    InitSettings();
}

TEST(NeighbourServiceInstall, GuardInstallsTheFakesAndPutsTheDefaultsBack)
{
    {
        ScopedFakeNeighbours fakes;
        EXPECT_EQ(&Services::MainWindow(), &fakes.mainWindow);
        EXPECT_EQ(&Services::Records(), &fakes.records);
        EXPECT_EQ(&Services::SpecialFamilies(), &fakes.families);
    }
    // The fakes are gone; the accessors must not hand them out any more.
    EXPECT_FALSE(Services::Records().SaveGame(GameFileModeHeld));
    EXPECT_EQ(Services::Records().GetRunningSeriesNumber(), -1);
    EXPECT_EQ(Services::MainWindow().TimeLabel(), "");
}

TEST(NeighbourServiceInstall, NullptrPutsTheDefaultBack)
{
    CallLog log;
    FakeRecords records(log);
    records.results.Always("SaveGame", 1);
    Services::SetRecords(&records);
    EXPECT_TRUE(Services::Records().SaveGame(GameFileModeHeld));
    Services::SetRecords(nullptr);
    EXPECT_FALSE(Services::Records().SaveGame(GameFileModeHeld));
    EXPECT_EQ(log.Lines(), Lines{"SaveGame(mode=3)"});
}

// The tests below check the test harness itself (tests/support/fake_neighbours.h), not the
// program: the recording fakes that the engine's tests rely on must log, script and keep state as
// those tests assume.

TEST(TestHarnessNeighbourFakes, AFakeWindowCountsMovesAsTheEngineDoes)
{
    ResetSharedTables();
    {
        ScopedFakeNeighbours fakes;
        Services::MainWindow().IncMoveCounter();
        EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 1);
        EXPECT_EQ(fakes.log.Lines(), Lines{"IncMoveCounter()"});
    }
    ResetSharedTables();
}

// The end of a won game as the engine hands it on: the records in their fixed order, then the
// window. The one log keeps the order across the three services.
TEST(TestHarnessNeighbourFakes, OneLogKeepsTheOrderAcrossServices)
{
    ScopedFakeNeighbours fakes;
    const LocalDateTime now{2026, 12, 14, 9, 5, 7, 0};

    Services::MainWindow().SetMenuItemEnabled(MainMenuItem::Pause, false);
    Services::SpecialFamilies().ShowMemoryGameEnd(true);
    Services::Records().AppendGameLog(true, 42, now, now);
    Services::Records().AppendProgressRecord(true, now);
    Services::Records().UpdateGameStatistics(true);
    Services::Records().UpdateInternetGameValues(18, "Anna", "01", true, false);
    Services::Records().AddHiScore(HiScoreListGame, 18, "Anna", "01", 300, 42, now, now, 0, 0);
    Services::MainWindow().RemoveFastSearchGame(18);

    EXPECT_EQ(fakes.log.Lines(),
              (Lines{
                  "SetMenuItemEnabled(item=Pause,enabled=0)",
                  "ShowMemoryGameEnd(won=1)",
                  "AppendGameLog(won=1,seconds=42,date=2026-12-14,time=09:05:07)",
                  "AppendProgressRecord(won=1,date=2026-12-14)",
                  "UpdateGameStatistics(won=1)",
                  "UpdateInternetGameValues(code=18,player=\"Anna\",scoringMode=\"01\",won=1,reset=0)",
                  "AddHiScore(listKind=1,code=18,player=\"Anna\",scoringMode=\"01\",score=300,seconds=42,"
                  "date=2026-12-14,time=09:05:07,seriesFlag1=0,seriesFlag2=0)",
                  "RemoveFastSearchGame(code=18)",
              }))
        << fakes.log.Text();
    EXPECT_EQ(fakes.log.Only({"UpdateGameStatistics", "RemoveFastSearchGame"}),
              (Lines{"UpdateGameStatistics(won=1)", "RemoveFastSearchGame(code=18)"}));
    EXPECT_EQ(fakes.log.Count("AppendGameLog"), 1);
}

TEST(TestHarnessNeighbourFakes, ScriptedAnswersComeOnceInOrderThenStandingThenDefault)
{
    ScopedFakeNeighbours fakes;
    ISpecialFamilies& families = Services::SpecialFamilies();
    fakes.families.results.Push("IsTopSumNinetyOne", 1);
    fakes.families.results.Push("IsTopSumNinetyOne", 0);
    fakes.families.results.Always("IsTopSumNinetyOne", 1);
    EXPECT_TRUE(families.IsTopSumNinetyOne());
    EXPECT_FALSE(families.IsTopSumNinetyOne());
    EXPECT_TRUE(families.IsTopSumNinetyOne());
    EXPECT_TRUE(families.IsTopSumNinetyOne());

    // Out-parameters are scripted under "Name.parameter".
    fakes.families.results.Push("CheckRowSums", 1);
    fakes.families.results.Push("CheckRowSums.score", 48);
    int score = 0;
    EXPECT_TRUE(families.CheckRowSums(score));
    EXPECT_EQ(score, 48);
    fakes.families.results.PushText("GetCribbageDealsLeft.dealsLeft", "5");
    std::string dealsLeft;
    families.GetCribbageDealsLeft(dealsLeft);
    EXPECT_EQ(dealsLeft, "5");
    int between = 0;
    families.GridNeighbourPair(1, 3, between);
    EXPECT_EQ(between, -1) << "unscripted: as the default";

    // Unscripted questions answer as the built-in defaults do.
    EXPECT_EQ(Services::Records().GetRunningSeriesNumber(), -1);
    EXPECT_FALSE(Services::Records().SaveGame(GameFileModeHeld));
    fakes.records.results.Push("AskSeriesEnd", static_cast<int>(SeriesEndChoice::QuitSeries));
    EXPECT_EQ(Services::Records().AskSeriesEnd("Series in progress: Classic"), SeriesEndChoice::QuitSeries);
    EXPECT_EQ(fakes.log.Lines().back(), "AskSeriesEnd(caption=\"Series in progress: Classic\")");
}

TEST(TestHarnessNeighbourFakes, WindowStateReadsBackWhatTheEngineSet)
{
    ScopedFakeNeighbours fakes;
    IMainWindowServices& window = Services::MainWindow();

    // The engine's pattern around a long action: remember the filter, block input, put it back.
    const AppMessageFilter before = window.CurrentAppMessageFilter();
    window.SetAppMessageFilter(AppMessageFilter::BlockInput);
    EXPECT_EQ(window.CurrentAppMessageFilter(), AppMessageFilter::BlockInput);
    window.SetAppMessageFilter(before);
    EXPECT_EQ(fakes.mainWindow.messageFilter, AppMessageFilter::Saved);

    // Automatic play is on only while the item is both ticked and enabled.
    window.SetMenuItemChecked(MainMenuItem::AutoPlay, true);
    EXPECT_TRUE(window.IsMenuItemChecked(MainMenuItem::AutoPlay));
    EXPECT_FALSE(window.IsMenuItemEnabled(MainMenuItem::AutoPlay));

    ScrollBarState bar = window.GetTableScrollBar();
    bar.visible = true;
    bar.position = 90;
    window.SetTableScrollBar(bar);
    EXPECT_EQ(window.GetTableScrollBar().position, 90);
    EXPECT_EQ(fakes.log.Only({"SetTableScrollBar"}),
              Lines{"SetTableScrollBar(state={position=90,max=100,largeChange=90,visible=1,left=0,top=0,width=0,"
                    "height=0})"});
}

}  // namespace
