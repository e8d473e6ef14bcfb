// own
#include "engine/game/end_game.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/game_clock.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/game/new_game.h"
#include "records/statistics/game_records.h"
#include "records/files/record_names.h"
#include "tests/support/life_cycle_fixture.h"

// Qt
#include <QFile>

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using EndGameTest = LifeCycleFixture;

const std::initializer_list<std::string_view> kRecordCalls = {
    "EnsureStatisticsFiles",    "AppendGameLog", "AppendProgressRecord", "UpdateGameStatistics",
    "UpdateInternetGameValues", "AddHiScore",    "AddMultiPlayerResult"};

}  // namespace

TEST_F(EndGameTest, TheResultGoesToTheRecordsInOrder)
{
    StartPlaying();
    SetSetting(SettingsRecord::Score, "35");
    services.clock.SleepMs(42'500);

    EXPECT_FALSE(EndGame());
    EXPECT_EQ(fakes.log.Only(kRecordCalls),
              (std::vector<std::string>{
                  "EnsureStatisticsFiles()", "AppendGameLog(won=0,seconds=42,date=2026-12-14,time=10:30:00)",
                  "AppendProgressRecord(won=0,date=2026-12-14)", "UpdateGameStatistics(won=0)",
                  "UpdateInternetGameValues(code=18,player=\"Bob\",scoringMode=\"01\",won=0,reset=0)",
                  "AddHiScore(listKind=1,code=18,player=\"Bob\",scoringMode=\"01\",score=35,seconds=42,"
                  "date=2026-12-14,time=10:30:00,seriesFlag1=0,seriesFlag2=0)"}));
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 0);
    EXPECT_EQ(GetSharedFlag(SharedFlags::ClockRunning), 0);
    EXPECT_EQ(GetSharedFlag(SharedFlags::StopAutoplay), 1);
    EXPECT_EQ(fakes.mainWindow.timeLabel, "0:00:42");
    EXPECT_FALSE(fakes.mainWindow.menuEnabled[MainMenuItem::QuitGame]);
    EXPECT_EQ(fakes.log.Count("ShowGameWonDialog") + fakes.log.Count("PlayWinningAnimation"), 0);
}

TEST_F(EndGameTest, NoGameInProgressRecordsNothing)
{
    EXPECT_FALSE(EndGame());
    StartPlaying();
    EndGame();
    fakes.log.Clear();
    EXPECT_FALSE(EndGame()) << "a second end";
    for (std::string_view call : kRecordCalls)
        EXPECT_EQ(fakes.log.Count(call), 0) << call;
}

TEST_F(EndGameTest, AHintBeforeTheFirstMoveKeepsTheGameOutOfTheStatistics)
{
    Services::SetRecords(&GameRecordsServices());
    const QString log = QString::fromStdString(dataFolder.Data() + GameLogFileName);
    auto logLines = [&] {
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return static_cast<int>(file.readAll().count('\n'));
    };

    StartPlaying();
    MainGame->GameCounted() = 0;  // a hint came before the first move
    EndGame();
    const int afterHint = logLines();
    EXPECT_EQ(afterHint, 0) << "the hinted game is not logged";

    StartPlaying();
    MainGame->GameCounted() = 1;
    EndGame();
    EXPECT_EQ(logLines(), afterHint + 1) << "a played game is logged";
    Services::SetRecords(&fakes.records);
}

TEST_F(EndGameTest, ATargetScoreDecidesTheResult)
{
    const struct {
        const char* score;
        bool winTest;
        bool won;
    } cases[] = {{"100", false, true}, {"99", true, false}, {"250", false, true}, {"-5", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        StartPlaying();
        GameParams.Set(Param::TargetScore, 100);
        SetSetting(SettingsRecord::Score, c.score);
        SetSharedFlag(SharedFlags::GameWon, c.winTest ? 1 : 0);
        EXPECT_EQ(EndGame(), c.won);
        EXPECT_EQ(fakes.log.Only({"UpdateGameStatistics"}).at(0),
                  c.won ? "UpdateGameStatistics(won=1)" : "UpdateGameStatistics(won=0)");
    }
}

TEST_F(EndGameTest, MoveLimitedFamiliesWinOnlyWithinTheirMoves)
{
    const struct {
        int family;
        int moves;
        bool won;
    } cases[] = {{98, 8, true}, {98, 9, false}, {99, 18, true}, {99, 19, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family * 100 + c.moves);
        StartPlaying();
        GameParams.Set(Param::SpecialFamily, c.family);
        SetSharedInt(SharedInts::MoveCount, c.moves);
        SetSharedFlag(SharedFlags::GameWon, 1);
        services.messages.shown.clear();
        EXPECT_EQ(EndGame(), c.won);
        ASSERT_FALSE(services.messages.shown.empty());
        const std::string& box = services.messages.shown.front().text;
        EXPECT_NE(box.find("Total Moves:  " + std::to_string(c.moves)), std::string::npos) << box;
        EXPECT_NE(box.find(c.won ? "Game:  Won" : "Game:  Lost"), std::string::npos) << box;
        GameParams.Set(Param::SpecialFamily, 0);
    }
    EXPECT_EQ(services.messages.shown.front().text,
              "Score for each card removed:  20\rScore for each move made:  -5\r\rThe game is won when finished "
              "within 18 moves.\r\rTotal Moves:  19\rTotal Score:  0\r\rGame:  Lost");
}

TEST_F(EndGameTest, AWonGameCelebratesThenOffersTheNextStep)
{
    SetSetting(SettingsRecord::Sounds_GameWon, "Y");
    StartPlaying();
    SetSharedFlag(SharedFlags::GameWon, 1);
    EXPECT_TRUE(EndGame());
    EXPECT_EQ(fakes.log.Only({"RemoveFastSearchGame", "WaitWithMessages", "SetAppMessageFilter", "PlayNamedSound",
                              "PlayWinningAnimation", "ShowGameWonDialog", "mnuOpenClick"}),
              (std::vector<std::string>{"RemoveFastSearchGame(code=18)", "WaitWithMessages(ms=200)",
                                        CallLine("SetAppMessageFilter").Arg("filter", AppMessageFilter::StopOnInput),
                                        "PlayNamedSound(name=\"Won\")", "PlayWinningAnimation()",
                                        CallLine("SetAppMessageFilter").Arg("filter", AppMessageFilter::Saved),
                                        "ShowGameWonDialog()",
                                        CallLine("SetAppMessageFilter").Arg("filter", AppMessageFilter::Saved)}));

    // The dialog turned off, or statistics off: the open-a-game dialog instead.
    WritePreference("Preference", "Show_Game_Won_Dialog_Box", "N");
    StartPlaying();
    SetSharedFlag(SharedFlags::GameWon, 1);
    EndGame();
    EXPECT_EQ(fakes.log.Count("ShowGameWonDialog"), 0);
    EXPECT_EQ(fakes.log.Count("mnuOpenClick"), 1);
}

TEST_F(EndGameTest, InASeriesTheResultIsRecordedThereAndAWinGoesOn)
{
    for (bool won : {false, true}) {
        StartPlaying();
        MainGame->SeriesPosition() = 2;
        SetSharedFlag(SharedFlags::GameWon, won ? 1 : 0);
        services.clock.SleepMs(30'000);
        EndGame();
        std::vector<std::string> expected{
            CallLine("RecordSeriesResult").Arg("code", 18).Arg("won", won).Arg("seconds", 30)};
        if (won)
            expected.push_back("PlayNextSeriesGame(skip=0)");
        EXPECT_EQ(fakes.log.Only({"RecordSeriesResult", "PlayNextSeriesGame", "ShowGameWonDialog", "mnuOpenClick"}),
                  expected);
    }
}

TEST_F(EndGameTest, AfterTheAnimationAClosedWindowOrANewGameTakesOver)
{
    StartPlaying();
    SetSharedFlag(SharedFlags::GameWon, 1);
    drawing.duringWinningAnimation = [] { MainGame->CloseAfterGame() = 1; };
    EXPECT_TRUE(EndGame());
    EXPECT_EQ(fakes.log.Count("CloseMainWindow"), 1);
    EXPECT_EQ(fakes.log.Count("ShowGameWonDialog"), 0);

    StartPlaying();
    SetSharedFlag(SharedFlags::GameWon, 1);
    drawing.duringWinningAnimation = [] { StartNewGame(true, true, NewGameNumberMode, false); };
    EXPECT_TRUE(EndGame());
    EXPECT_EQ(fakes.log.Count("ShowGameWonDialog"), 0) << "the new game is not interrupted";
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1);
    drawing.duringWinningAnimation = nullptr;
}

TEST_F(EndGameTest, MultiPlayerTotalsAndTheBookmarkOfTheDeal)
{
    StartPlaying();
    MainGame->MultiPlayerTurn() = 2;
    const std::string bookmark = dataFolder.Root() + "bookmark.tmp";
    {
        QFile file(QString::fromStdString(bookmark));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    SetSetting(SettingsRecord::BookmarkFile, bookmark);
    SetSetting(SettingsRecord::Score, "12");
    services.clock.SleepMs(5'000);
    EndGame();
    EXPECT_EQ(fakes.log.Only({"AddMultiPlayerResult"}),
              (std::vector<std::string>{"AddMultiPlayerResult(player=\"Bob\",won=0,score=12,seconds=5)"}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(bookmark)));
    EXPECT_EQ(GetSetting(SettingsRecord::BookmarkFile), "");
}
