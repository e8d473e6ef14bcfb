// own
#include "tests/support/life_cycle_fixture.h"
#include "core/text/code_logs.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/end_game.h"
#include "engine/game/game_clock.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/game/new_game.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"

void LifeCycleDrawing::PrepareGame()
{
    log_.Add(CallLine("PrepareGame"));
    GameParams.Clear();
    GameParams.Set(Param::CardCount, 52);
    GameParams.Set(Param::StockFaceDown, 1);
    GameParams.Set(Param::StockDealCount, 24);
    GameParams.Set(Param::TableauCount, 7);
    for (int i = 0; i < 7; ++i) {
        GameParams.Set(Param::TableauDealCount.Number(i), i + 1);
        GameParams.Set(Param::TableauDealFaces.Number(i), 1);
    }
    SaveRestorePileRules(false);
}

void LifeCycleDrawing::PlayWinningAnimation()
{
    log_.Add(CallLine("PlayWinningAnimation"));
    if (duringWinningAnimation)
        duringWinningAnimation();
}

void LifeCycleSteps::UpdateScore()
{
    log_.Add(CallLine("UpdateScore"));
    if (duringScoreUpdate)
        duringScoreUpdate();
}

bool LifeCycleSteps::AutoplayToFoundations(bool ask)
{
    log_.Add(CallLine("AutoplayToFoundations").Arg("ask", ask));
    if (autoplayMoves <= 0)
        return false;
    --autoplayMoves;
    return true;
}

int SteppingRandom::Random(int range)
{
    if (range <= 0)
        return 0;
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(range));
}

void LifeCycleFixture::SetUp()
{
    Services::SetRng(&rng);
    ResetSettings(true);
    ResetSharedTables();
    ResetGameActions();
    ResetGameClock();
    CreateMainGame();
    GameParams.Clear();
    ResetTableModel();
    TableServices::Set(&drawing);
    PlaySteps::Set(&steps);
    SetSetting(SettingsRecord::Game, "0018");
    SetSetting(SettingsRecord::Game_name, "Klondike");
    SetSetting(SettingsRecord::UserDefault, "Bob");
    SetSetting(SettingsRecord::ScoringMode, "01");
    fakes.log.Clear();
}

void LifeCycleFixture::TearDown()
{
    PlaySteps::Set(nullptr);
    TableServices::Set(nullptr);
    FreeMainGame();
    GameParams.Clear();
    ResetTableModel();
    ResetGameActions();
    ResetGameClock();
    ResetSharedTables();
    ResetSettings(true);
    Services::SetRng(&services.rng);
}

std::vector<std::string> LifeCycleFixture::Table()
{
    std::vector<std::string> lines;
    WritePositionLines(lines);
    return lines;
}

void LifeCycleFixture::StartTheProgramAgain()
{
    ResetTableModel();
    ClearHistory(PileHistory);
    ClearCodeList(CodeLog::Undo);
    ResetSharedTables();
    ResetGameClock();
    services.clock.SleepMs(3'600'000);
    fakes.log.Clear();
}

void LifeCycleFixture::StartPlaying()
{
    StartNewGame(true, true, NewGameNumberMode, false);
    fakes.log.Clear();
}
