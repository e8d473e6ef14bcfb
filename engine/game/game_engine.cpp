// own
#include "engine/game/game_engine.h"
#include "engine/hints/hints.h"
#include "engine/play/selection_play.h"
#include "core/files/data_folder.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "engine/model/completed_runs.h"
#include "engine/play/engine_play_steps.h"
#include "engine/play/fill_piles.h"
#include "engine/game/game_clock.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/play/play_steps.h"
#include "engine/play/redeal.h"
#include "engine/rules/scoring.h"
#include "engine/play/stock_actions.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"

// std
#include <chrono>
#include <cstdint>

void InstallPileFollowUps()
{
    // Only these fields: the other follow-ups and stock-action steps belong to their own parts and
    // stay as installed.
    MoveFollowUps& followUps = CurrentMoveFollowUps();
    followUps.sortFoundation = &SortFoundation;
    followUps.moveCompletedSequence = &MoveCompletedSequence;
    followUps.triggerFillTableaus = &TriggerFillTableaus;
    CurrentStockActionSteps().redeal = &Redeal;
}

void ResetTableAndInstallPlay()
{
    ResetTableModel();
    ClearHistory(PileHistory);
    ClearHistory(RedoHistory);
    PlaySteps::Set(&EnginePlaySteps());
    InstallMoveExecution();
    InstallStockActions();
    InstallPileFollowUps();
    InstallHints(true);
    InstallSelectionPlay();
}

bool InitGameEngine()
{
    // New game numbers, deal variant 10, the irregular pile offsets and the random look draw from
    // it; the card order of a given game number does not.
    const auto wallClock = std::chrono::system_clock::now().time_since_epoch();
    Services::Rng().Seed(
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(wallClock).count()) ^
        static_cast<std::uint64_t>(Services::Clock().TickUs()));
    CreateMainGame();
    const bool dataFolderReady = SetUpDataFolder();
    ResetTableAndInstallPlay();
    InstallWinTestAndScoring();
    InitSettings();
    SetGameClockSeconds(0);
    return dataFolderReady;
}

void DoneGameEngine()
{
    PlaySteps::Set(nullptr);
    InstallHints(false);
    ClearHistory(PileHistory);
    ClearHistory(RedoHistory);
    FreeMainGame();
    DoneSettings();
}
