// own
#include "engine/game/new_game.h"
#include "core/text/record_name.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/end_game.h"
#include "engine/game/game_clock.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "platform/busy_guard.h"
#include "tests/support/life_cycle_fixture.h"

// Qt
#include <QTimer>

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using NewGameTest = LifeCycleFixture;

std::string CurrentGameNumber() { return GetSetting(SettingsRecord::GameNumber); }

}  // namespace

TEST_F(NewGameTest, ARestartAndANewDealOfTheSameNumberReproduceTheDeal)
{
    StartNewGame(true, true, NewGameNumberMode, false);
    const std::string first = CurrentGameNumber();
    const std::vector<std::string> dealt = Table();
    ASSERT_EQ(fakes.log.Count("PrepareGame"), 1) << "the first deal prepares the game";
    ASSERT_EQ(first.size(), 13u);

    // Play on: cards leave the table, a per-pile rule changes.
    TableauPiles[6].clear();
    StockPiles[0].resize(3);
    GameParams.Set(Param::TableauFirstCard.Number(0), 13);
    fakes.log.Clear();

    StartNewGame(true, true, 1, false);  // Restart
    EXPECT_EQ(CurrentGameNumber(), first);
    EXPECT_EQ(Table(), dealt);
    EXPECT_EQ(GameParams.TableauFirstCard(0), 0) << "the rule the deal changed is put back";
    EXPECT_EQ(fakes.log.Count("NewGameNumber"), 0);
    EXPECT_EQ(fakes.log.Count("PrepareGame"), 0) << "a new deal of the same game is not prepared again";

    StartNewGame(true, true, NewGameNumberMode, false);  // another number, another deal
    ASSERT_NE(CurrentGameNumber(), first);
    EXPECT_NE(Table(), dealt);

    SetSetting(SettingsRecord::GameNumber, first);  // the number typed in again
    StartNewGame(true, true, 1, false);
    EXPECT_EQ(Table(), dealt);
}

TEST_F(NewGameTest, ANewDealStartsFromZero)
{
    StartPlaying();
    SetSetting(SettingsRecord::Score, "85");
    SetSharedInt(SharedInts::MoveCount, 12);
    SetSharedInt(SharedInts::UndoCount, 3);
    MainGame->StockPass() = 3;
    MainGame->GameCounted() = 1;
    MainGame->TutorMode() = 1;
    services.clock.SleepMs(95'000);

    StartNewGame(true, true, NewGameNumberMode, false);
    EXPECT_EQ(GetSetting(SettingsRecord::Score), "0");
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 0);
    EXPECT_EQ(GetSharedInt(SharedInts::UndoCount), 0);
    EXPECT_EQ(MainGame->StockPass(), 1);
    EXPECT_EQ(MainGame->GameCounted(), -1);
    EXPECT_EQ(MainGame->TutorMode(), 0);
    EXPECT_EQ(MainGame->FreshDealNumber(), 1);
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1);
    EXPECT_EQ(GetSharedFlag(SharedFlags::ClockRunning), 1);
    EXPECT_EQ(ElapsedSeconds(), 0);
    EXPECT_EQ(fakes.mainWindow.timeLabel, "0:00:00");
    EXPECT_EQ(fakes.mainWindow.menuEnabled[MainMenuItem::Pause], true);
    EXPECT_EQ(fakes.mainWindow.menuEnabled[MainMenuItem::QuitGame], true);
    EXPECT_EQ(fakes.mainWindow.menuEnabled[MainMenuItem::SnapshotPosition], true);
    EXPECT_EQ(fakes.log.Only({"AddRecentGameNumber", "AddLastPlayedGame"}),
              (std::vector<std::string>{CallLine("AddRecentGameNumber").Arg("number", CurrentGameNumber()),
                                        CallLine("AddLastPlayedGame").Arg("code", 18)}));
}

TEST_F(NewGameTest, TheAnimatedDealDropsInputAndNothingWaitsForTheTable)
{
    StartNewGame(true, true, NewGameNumberMode, false);
    EXPECT_EQ(fakes.log.Only(
                  {"HideTableScrollBar", "PresentBackBuffer", "SetAppMessageFilter", "DrawTableWithDeal", "DrawTable"}),
              (std::vector<std::string>{"HideTableScrollBar()", "PresentBackBuffer()",
                                        CallLine("SetAppMessageFilter").Arg("filter", AppMessageFilter::BlockInput),
                                        "DrawTableWithDeal()",
                                        CallLine("SetAppMessageFilter").Arg("filter", AppMessageFilter::Saved)}));
    EXPECT_EQ(MainGame->TableReady(), 1);
    EXPECT_EQ(fakes.mainWindow.pointer, PointerDefault) << "the pointer is back";

    // Without the animation: drawn into the back buffer, then shown.
    SetSetting(SettingsRecord::Deal_Animation, "N");
    fakes.log.Clear();
    StartNewGame(true, true, NewGameNumberMode, false);
    EXPECT_EQ(fakes.log.Only({"PresentBackBuffer", "DrawTableWithDeal", "DrawTable", "SetAppMessageFilter"}),
              (std::vector<std::string>{"DrawTable()", "PresentBackBuffer()"}));
}

TEST_F(NewGameTest, ALoadedGameKeepsItsPilesAndItsRunningClock)
{
    StartPlaying();
    TableauPiles[0] = "001002";
    TableauPiles[1].clear();
    const std::vector<std::string> loaded = Table();
    SetSetting(SettingsRecord::Score, "40");
    SetSharedInt(SharedInts::MoveCount, 7);
    RunGameClockFrom(600);  // the reader has started the clock
    fakes.log.Clear();

    StartNewGame(false, false, 1, true);
    EXPECT_EQ(Table(), loaded);
    EXPECT_EQ(GetSetting(SettingsRecord::Score), "40");
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 7);
    EXPECT_EQ(ElapsedSeconds(), 600);
    EXPECT_EQ(fakes.log.Count("PrepareGame") + fakes.log.Count("NewGameNumber"), 0);
    EXPECT_EQ(fakes.log.Count("DrawTable") + fakes.log.Count("DrawTableWithDeal"), 0) << "quiet draws nothing";
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1);
}

TEST_F(NewGameTest, AutomaticPlayAfterTheDealRunsUntilNothingMoves)
{
    fakes.mainWindow.menuChecked[MainMenuItem::AutoPlay] = true;
    fakes.mainWindow.menuEnabled[MainMenuItem::AutoPlay] = true;
    steps.autoplayMoves = 2;
    const auto before = services.clock.now;
    StartNewGame(true, true, NewGameNumberMode, false);
    EXPECT_EQ(services.clock.now - before, 800) << "the player sees the deal first";
    EXPECT_EQ(
        fakes.log.Only({"AutoplayToFoundations", "AutoFillTableaus"}),
        (std::vector<std::string>{"AutoplayToFoundations(ask=0)", "AutoFillTableaus()", "AutoplayToFoundations(ask=0)",
                                  "AutoFillTableaus()", "AutoplayToFoundations(ask=0)"}));

    // In the mode that starts every deal without it, the Autoplay command is clicked off first.
    MainGame->AutoPlayAllGames() = 3;
    fakes.log.Clear();
    StartNewGame(true, true, NewGameNumberMode, false);
    const auto names = fakes.log.Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "mnuAutoPlayClick"), names.end());
}

TEST_F(NewGameTest, ThePauseBeforeAutomaticPlayKeepsTheWindowLiveWithTheInputHeld)
{
    fakes.mainWindow.menuChecked[MainMenuItem::AutoPlay] = true;
    fakes.mainWindow.menuEnabled[MainMenuItem::AutoPlay] = true;
    steps.autoplayMoves = 1;
    // A waiting event (a paint, the clock's tick) is handled during the pause, not after it.
    struct Seen {
        bool fired = false;
        bool busy = false;
        std::vector<std::string> filters;
        bool autoplayStarted = false;
        std::int64_t at = 0;
    } seen;
    QTimer::singleShot(0, [&] {
        seen.fired = true;
        seen.busy = IsTableBusy();
        seen.filters = fakes.log.Only({"SetAppMessageFilter"});
        seen.autoplayStarted = fakes.log.Count("AutoplayToFoundations") > 0;
        seen.at = services.clock.now;
    });
    const auto before = services.clock.now;
    StartNewGame(true, true, NewGameNumberMode, false);
    ASSERT_TRUE(seen.fired) << "the pause lets events through";
    EXPECT_TRUE(seen.busy) << "the table starts nothing meanwhile";
    ASSERT_FALSE(seen.filters.empty());
    EXPECT_EQ(seen.filters.back(), "SetAppMessageFilter(filter=HoldInput)") << "the player's input is kept for later";
    EXPECT_FALSE(seen.autoplayStarted);
    EXPECT_LT(seen.at - before, 800);
    EXPECT_EQ(services.clock.now - before, 800);
    EXPECT_FALSE(IsTableBusy());
    EXPECT_EQ(fakes.log.Only({"SetAppMessageFilter"}).back(), "SetAppMessageFilter(filter=Saved)");
}

namespace {

struct MultiPlayerCase {
    const char* what;
    const char* player3;
    const char* sameNumber;
    // Per deal: the player, and whether the number is new.
    std::vector<std::pair<std::string, bool>> deals;
};

}  // namespace

TEST_F(NewGameTest, MultiPlayerTurnsRotateAndReplayTheSameNumber)
{
    const MultiPlayerCase cases[] = {
        {"two players, same number", "", "Y", {{"Ann", true}, {"Ben", false}, {"Ann", true}, {"Ben", false}}},
        {"three players, same number",
         "Cid",
         "Y",
         {{"Ann", true}, {"Ben", false}, {"Cid", false}, {"Ann", true}, {"Ben", false}}},
        {"two players, own numbers", "", "N", {{"Ann", true}, {"Ben", true}, {"Ann", true}}},
    };
    for (const MultiPlayerCase& c : cases) {
        SCOPED_TRACE(c.what);
        WritePreference("Multi_Player_Mode", "Player_1", "Ann");
        WritePreference("Multi_Player_Mode", "Player_2", "Ben");
        WritePreference("Multi_Player_Mode", "Player_3", c.player3);
        WritePreference("Multi_Player_Mode", "Same_Game_Num", c.sameNumber);
        MainGame->MultiPlayerTurn() = 1;
        services.messages.shown.clear();
        std::string number = CurrentGameNumber();
        std::vector<std::string> table;
        for (const auto& [player, newNumber] : c.deals) {
            StartNewGame(true, true, NewGameNumberMode, false);
            EXPECT_EQ(GetSetting(SettingsRecord::UserDefault), player);
            EXPECT_EQ(CurrentGameNumber() != number, newNumber) << player;
            if (!newNumber) {
                EXPECT_EQ(Table(), table) << player << " replays the deal";
            }
            number = CurrentGameNumber();
            table = Table();
            ASSERT_FALSE(services.messages.shown.empty());
            EXPECT_EQ(services.messages.shown.back().text, "Now play: " + player);
        }
    }
}

TEST_F(NewGameTest, AMultiPlayerNameThatNoRecordCanHoldNeverBecomesThePlayer)
{
    WritePreference("Multi_Player_Mode", "Player_1", "a/b");
    WritePreference("Multi_Player_Mode", "Player_2", "Ben");
    WritePreference("Multi_Player_Mode", "Player_3", "");
    SetSetting(SettingsRecord::UserDefault, "Ann");
    MainGame->MultiPlayerTurn() = 1;
    services.messages.shown.clear();
    StartNewGame(true, true, NewGameNumberMode, false);
    EXPECT_EQ(GetSetting(SettingsRecord::UserDefault), "Ann");
    ASSERT_FALSE(services.messages.shown.empty());
    EXPECT_EQ(services.messages.shown.back().text, "Player 1 of the Multi-Player Mode (\"a/b\") cannot play. " +
                                                   std::string(PlayerNameCharactersMessage));
    EXPECT_EQ(MainGame->MultiPlayerTurn(), 2) << "the turns go on";
    StartNewGame(true, true, NewGameNumberMode, false);
    EXPECT_EQ(GetSetting(SettingsRecord::UserDefault), "Ben");
}

TEST_F(NewGameTest, ADealThatIsAlreadySolvedEndsWhenTheStartIsOver)
{
    for (int family : {44, 98}) {
        SCOPED_TRACE(family);
        StartPlaying();
        GameParams.Set(Param::SpecialFamily, family);
        steps.gameWon = true;
        StartNewGame(true, true, 1, false);
        EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 0);
        EXPECT_EQ(fakes.log.Count("AppendGameLog"), 1);
        steps.gameWon = false;
    }
}

TEST_F(NewGameTest, AGameLostInTheScoreUpdateEndsOnlyWhenTheStartHasReturned)
{
    StartPlaying();
    bool inProgressAfterRequest = false;
    steps.duringScoreUpdate = [&] {
        RequestGameEnd();  // a lost test inside the score update
        inProgressAfterRequest = GetSharedFlag(SharedFlags::GameInProgress) == 1;
    };
    StartNewGame(true, true, 1, false);
    steps.duringScoreUpdate = nullptr;

    EXPECT_TRUE(inProgressAfterRequest) << "no end in the middle of the score update";
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 0) << "the end came when the start returned";
    const auto names = fakes.log.Names();
    const auto drawn = std::find(names.begin(), names.end(), "DrawTableWithDeal");
    const auto ended = std::find(names.begin(), names.end(), "AppendGameLog");
    ASSERT_NE(ended, names.end());
    EXPECT_LT(drawn, ended) << "the table was drawn before the end's records and boxes";
    EXPECT_FALSE(IsGameEndPending());
}

TEST(GameAction, TheOutermostActionCarriesOutTheRequestedEndOnce)
{
    ScopedFakeNeighbours fakes;
    ResetGameActions();
    int ends = 0;
    {
        ScopedGameAction outer;
        {
            ScopedGameAction inner;
            RequestGameEnd();
            RequestGameEnd();
        }
        EXPECT_TRUE(IsGameEndPending()) << "an inner action does not end the game";
        ends = fakes.log.Count("IsDemoWindowVisible");
        EXPECT_EQ(ends, 0);
    }
    EXPECT_FALSE(IsGameEndPending());
    EXPECT_EQ(fakes.log.Count("IsDemoWindowVisible"), 1) << "EndGame ran once";

    // Idle: at once.
    RequestGameEnd();
    EXPECT_EQ(fakes.log.Count("IsDemoWindowVisible"), 2);
    ResetGameActions();
}
