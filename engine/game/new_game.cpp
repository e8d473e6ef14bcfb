// own
#include "engine/game/new_game.h"
#include "engine/params/family_codes.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/settings/preferences.h"
#include "core/text/record_name.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/services/special_families_services.h"
#include "engine/deal/deal.h"
#include "engine/play/mouse_play.h"
#include "engine/game/end_game.h"
#include "engine/game/game_clock.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_changes.h"
#include "engine/model/table_services.h"
#include "engine/model/table_model.h"
#include "platform/busy_guard.h"
#include "platform/waits.h"

// std
#include <string>

namespace {


// A message filter for the length of a step of the deal; the saved handler comes back also when
// the step is left by an exception.
class DealInputFilter {
public:
    explicit DealInputFilter(AppMessageFilter filter) { Services::MainWindow().SetAppMessageFilter(filter); }
    ~DealInputFilter() { Services::MainWindow().SetAppMessageFilter(AppMessageFilter::Saved); }
    DealInputFilter(const DealInputFilter&) = delete;
    DealInputFilter& operator=(const DealInputFilter&) = delete;
};

void ResetRunStateOfTheTable(bool newDeal)
{
    // A card still held, a pressed stock or a selection belong to the table that goes.
    ReleasePendingGesture();
    TMainGame& game = *MainGame;
    game.TableReady() = 0;
    game.FillPhase() = 0;
    game.StockPressed() = 0;
    game.MissCount() = 0;
    game.HintShown() = 0;
    game.DemoStep() = 0;
    game.GameCounted() = -1;
    game.PilesInfoShown() = 0;
    game.HiddenCardsShown() = 0;
    SetSharedInt(SharedInts::DealCounter, 0);
    ClearTable(false, newDeal);
    game.TutorMode() = 0;
    game.AutoMoveActive() = 0;
    // Irregular piles get fresh offsets for every deal.
    TableServices::Get().MakeRandomOffsetTables();
    SetSetting(SettingsRecord::UndoUsed, "0");
    SetSetting(SettingsRecord::RedoUsed, "0");
    game.FreshDealNumber() = 0;
}

void DealAnew(int numberMode, bool keepNumber)
{
    TMainGame& game = *MainGame;
    ResetDealCounters();
    if (GameParams.CardCount() == 0)
        TableServices::Get().PrepareGame();
    else
        SaveRestorePileRules(true);  // the per-pile rules the previous deal changed
    ResetGameClock();
    game.StockPass() = 1;
    SetSetting(SettingsRecord::Score, "0");
    SetSharedInt(SharedInts::MoveCount, 0);
    SetSharedInt(SharedInts::UndoCount, 0);
    if (numberMode == NewGameNumberMode && !keepNumber) {
        game.FreshDealNumber() = 1;
        Services::MainWindow().NewGameNumber();
    }
    DealCards();
}

void DrawTheDealtTable(bool animate)
{
    ITableServices& drawing = TableServices::Get();
    drawing.HideTableScrollBar();
    if (GetSetting(SettingsRecord::Deal_Animation) != "N" && animate) {
        drawing.PresentBackBuffer();
        DealInputFilter block(AppMessageFilter::BlockInput);
        drawing.DrawTableWithDeal();
    } else {
        drawing.DrawTable();
        drawing.PresentBackBuffer();
    }
    // Drawing is synchronous: when it has returned the table is ready, and nothing waits for it.
    MainGame->TableReady() = 1;
}

void RunAutoplayAfterTheDeal()
{
    IMainWindowServices& window = Services::MainWindow();
    if (!window.IsMenuItemChecked(MainMenuItem::AutoPlay) || !window.IsMenuItemEnabled(MainMenuItem::AutoPlay))
        return;
    {
        // The player sees the deal before cards move: the window keeps painting and the timers
        // run, while the table is busy. A key or click made meanwhile is kept, and acted on once
        // the deal is done: a player's key is never lost.
        ScopedBusy busy;
        DealInputFilter hold(AppMessageFilter::HoldInput);
        WaitWithMessages(800);
    }
    if (GetSharedFlag(SharedFlags::GameInProgress) != 1)
        return;
    IPlaySteps& steps = PlaySteps::Get();
    steps.AutoplayToFoundations(false);
    do {
        steps.AutoFillTableaus();
    } while (steps.AutoplayToFoundations(false) && GetSharedFlag(SharedFlags::GameInProgress) == 1);
}

}  // namespace

void ResetDealCounters()
{
    TMainGame& game = *MainGame;
    SetSharedInt(SharedInts::DealCounter, 0);
    const std::int16_t counterStart = GameParams.SpecialFamily() == Family::AscendingDescending ? 1111 : 0;
    game.SpecialCounters(0) = counterStart;
    game.SpecialCounters(1) = counterStart;
}

bool BeginMultiPlayerTurn()
{
    TMainGame& game = *MainGame;
    const int turn = game.MultiPlayerTurn();
    if (turn < 1 || turn > 3)
        return false;
    const std::string key = "Player_" + std::to_string(turn);
    int next = 1;
    if (turn == 1)
        next = 2;
    else if (turn == 2)
        next = ReadPreference(MultiPlayerSection, "Player_3", "").empty() ? 1 : 3;
    game.MultiPlayerTurn() = static_cast<std::int16_t>(next);

    const std::string name = ReadPreference(MultiPlayerSection, key, "");
    const bool keepNumber = ReadPreference(MultiPlayerSection, "Same_Game_Num", "") == "Y" && next != 2;
    // A name edited into the preferences that no record can hold never becomes the player: the
    // deal stays with the player of the moment.
    if (const auto problem = PlayerNameProblem(name)) {
        ShowInfo("Player " + std::to_string(turn) + " of the Multi-Player Mode (\"" + name +
                 "\") cannot play. " + *problem);
        return keepNumber;
    }
    SetSetting(SettingsRecord::UserDefault, name);
    Services::MainWindow().UpdateMainCaption();
    ShowInfo("Now play: " + name);
    return keepNumber;
}

bool StartNewGame(bool newDeal, bool animate, int numberMode, bool quiet)
{
    if (MainGame == nullptr)
        return true;
    // A game end that the score update or the drawing asks for comes when the start is over.
    ScopedGameAction action;
    IMainWindowServices& window = Services::MainWindow();
    TMainGame& game = *MainGame;

    if (GameParams.SpecialFamily() == Family::CribbageHands)
        Services::SpecialFamilies().PlaceCribbagePanels(false, 0, 0, 0);

    const bool keepNumber = game.MultiPlayerTurn() > 0 && BeginMultiPlayerTurn();

    ScopedHourglassPointer pointer;
    window.UpdateGameWindows();
    window.UpdateMainCaption();

    // In this mode every deal begins without automatic play: the click handler turns it off.
    if (game.AutoPlayAllGames() == 3 && window.IsMenuItemEnabled(MainMenuItem::AutoPlay)) {
        window.SetMenuItemChecked(MainMenuItem::AutoPlay, true);
        window.mnuAutoPlayClick();
    }

    ResetRunStateOfTheTable(newDeal);
    ForgetDealResultRecorded();
    if (newDeal)
        DealAnew(numberMode, keepNumber);
    // Whatever waited on the old table must not go on on the new one.
    NoteTableChanged();

    {
        // Both lists live in the preferences file: one save for the two.
        PreferencesWriteBatch recentLists;
        window.AddRecentGameNumber(GetSetting(SettingsRecord::GameNumber));
        window.AddLastPlayedGame(SettingInt(SettingsRecord::Game, -1));
    }

    SetSharedFlag(SharedFlags::GameInProgress, 1);
    SetSharedFlag(SharedFlags::GameWon, 0);

    if (window.IsCardCounterVisible()) {
        window.CardCounterDrawLayout();
        window.CardCounterRepaint();
    }

    if (!quiet) {
        if (SettingIsYes(SettingsRecord::Random_Background) || SettingIsYes(SettingsRecord::Random_Card) ||
            SettingIsYes(SettingsRecord::Random_Deck))
            window.ApplyRandomLook();
        TableServices::Get().PaintConfiguredBackground();
    }

    PlaySteps::Get().UpdateScore();
    window.SetScoreLabel(GetSetting(SettingsRecord::Score));
    RefreshTimeLabel();
    window.SetMovesLabel(GetSharedInt(SharedInts::MoveCount) + GetSharedInt(SharedInts::UndoCount));

    if (!quiet)
        DrawTheDealtTable(animate);

    // A loaded game whose clock the reader has already started keeps it.
    if (GetSharedFlag(SharedFlags::ClockRunning) == 0) {
        StartGameClock();
        RefreshTimeLabel();
    }

    if (window.IsCardCounterVisible()) {
        window.CardCounterRecountIfPlaying();
        window.CardCounterRepaint();
    }

    RunAutoplayAfterTheDeal();

    window.SetMenuItemEnabled(MainMenuItem::Pause, true);
    window.SetMenuItemEnabled(MainMenuItem::QuitGame, true);
    if (GameParams.SaveDisabled() != 1)
        window.SetMenuItemEnabled(MainMenuItem::SnapshotPosition, true);

    game.ClickToMoveNow() = game.ClickToMovePref();
    CheckDragModeForFamily();

    // The status bar tells at once of the new table under the pointer, not of the game before.
    if (!quiet)
        window.ShowPileDetailsUnderPointer();

    // A deal that is already solved ends as dealt.
    const int family = GameParams.SpecialFamily();
    if ((family == Family::SumNinetyOne || family == Family::ChessMovesEight) &&
        GetSharedFlag(SharedFlags::GameInProgress) == 1) {
        SetSharedFlag(SharedFlags::GameWon, PlaySteps::Get().IsGameWon() ? 1 : 0);
        if (GetSharedFlag(SharedFlags::GameWon) == 1)
            RequestGameEnd();
    }
    return true;
}
