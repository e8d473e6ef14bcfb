// own
#include "engine/play/autoplay.h"
#include "core/services/main_window_services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/play/drop_play.h"
#include "engine/game/end_game.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_changes.h"
#include "engine/model/table_services.h"
#include "engine/model/table_model.h"
#include "platform/busy_guard.h"

// std
#include <algorithm>

namespace {

bool AutoplayInTutor() { return MainGame->TutorMode() != 0; }

bool AutoplayStopRequested() { return GetSharedFlag(SharedFlags::StopAutoplay) == 1; }

// Offers a single card to the foundations only, as an automatic move.
bool AutoplayOffer(int card)
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    TableServices::Get().GetCardRect(card, left, top, right, bottom);
    return PickUpCard(card, left, top, right, bottom, true, false, false, true, true, false);
}

// The 20 ms pause after a pass that moved a card lets waiting events through; a pass that finds the
// table changed meanwhile asks to stop, as a change it did not make invalidates its plan.
void AutoplayPauseAfterMove(bool& stop)
{
    if (!WaitWithMessagesUnchanged(20))
        stop = true;
}

// One card of a reserve or tableau pass offered: false when the pass ends here, after a move that
// must stand alone (one at a time, or a step of a hint or the demonstration) or a stop request.
bool AutoplayOfferInPass(int card, bool stopAfterOne, bool& moved, bool& nothingMoved, bool& stop)
{
    if (AutoplayOffer(card)) {
        moved = true;
        nothingMoved = false;
        if (stopAfterOne || AutoplayInTutor())
            return false;
    }
    if (AutoplayStopRequested()) {
        stop = true;
        return false;
    }
    return true;
}

// A pass that moved a card ends the run in a hint or the demonstration, then pauses.
bool AutoplayEndPass(bool moved, bool& stop)
{
    if (moved) {
        if (AutoplayInTutor())
            stop = true;
        AutoplayPauseAfterMove(stop);
    }
    return moved;
}

}  // namespace

bool IsAutoplaySwitchedOn()
{
    IMainWindowServices& window = Services::MainWindow();
    return window.IsMenuItemChecked(MainMenuItem::AutoPlay) && window.IsMenuItemEnabled(MainMenuItem::AutoPlay);
}

bool AutoplayReservePass(bool& nothingMoved, bool& stop, bool stopAfterOne)
{
    stop = false;
    bool moved = false;
    const int reserves = std::clamp(GameParams.ReserveCount(), 0, static_cast<int>(ReservePiles.size()));
    for (int r = 0; r < reserves; ++r) {
        const int card = PileTopCard(ReservePiles[static_cast<std::size_t>(r)]);
        if (card > 0) {
            if (!AutoplayOfferInPass(card, stopAfterOne, moved, nothingMoved, stop))
                break;
        } else if (AutoplayStopRequested()) {
            stop = true;
            break;
        }
    }
    return AutoplayEndPass(moved, stop);
}

bool AutoplayWastePass(bool& nothingMoved, bool& stop)
{
    stop = false;
    bool moved = false;
    const int card = PileTopCard(StockPiles[1]);
    if (card > 0 && GameParams.WasteFaceDown() == 0 && AutoplayOffer(card)) {
        moved = true;
        nothingMoved = false;
    }
    if (AutoplayStopRequested() || (moved && AutoplayInTutor()))
        stop = true;
    if (moved)
        AutoplayPauseAfterMove(stop);
    return moved;
}

bool AutoplayTableauPass(bool& nothingMoved, bool& stop, bool stopAfterOne)
{
    stop = false;
    bool moved = false;
    TMainGame& game = *MainGame;
    const int piles = std::clamp(GameParams.TableauCount(), 0, static_cast<int>(TableauPiles.size()));
    const bool grid = GameParams.TableauGridRows() > 0 && GameParams.TableauGridColumns() > 0;
    for (int i = 0; i < piles; ++i) {
        const int card = PileTopCard(TableauPiles[static_cast<std::size_t>(i)]);
        if (card <= 0)
            continue;
        if (IsCardFaceDown(card)) {
            int x = 0;
            int y = 0;
            TableServices::Get().CardPlace(card, x, y);
            if (game.TutorMode() == 0) {
                if (GetSetting(SettingsRecord::Automatic_FaceUp) != "N" && GameParams.AutoTurnTableauTops() == 1) {
                    TurnCardFaceUp(card, x, y, i);
                    // The turn belongs to the move before it.
                    PlaySteps::Get().DeleteLastSnapshots(true, 1);
                }
            } else {
                // In a hint or the demonstration the turn is a step of its own.
                TurnCardFaceUp(card, x, y, i);
                moved = true;
                break;
            }
        }
        if (grid) {
            const std::string name = "Fila" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
            if (!IsGridColumnFreeBelow(name))
                break;
        }
        if (!AutoplayOfferInPass(card, stopAfterOne, moved, nothingMoved, stop))
            break;
    }
    return AutoplayEndPass(moved, stop);
}

bool AutoplayToFoundations()
{
    if (!MainGame)
        return false;
    TMainGame& game = *MainGame;
    if (game.TableReady() != 1 || (!IsAutoplaySwitchedOn() && game.TutorMode() == 0) ||
        GetSharedFlag(SharedFlags::GameInProgress) == 0 || TableauPiles.empty())
        return false;

    ScopedBusy busy;
    const bool hasReserves = GameParams.ReserveCount() > 0;
    SetSharedFlag(SharedFlags::StopAutoplay, 0);
    bool result = false;
    bool lastPassMoved = false;
    bool stop = false;
    for (;;) {
        bool nothingMoved = true;
        bool reserveMoved = false;
        do {
            reserveMoved = AutoplayReservePass(nothingMoved, stop, false);
            lastPassMoved = reserveMoved;
        } while (reserveMoved && !stop && game.TutorMode() == 0);
        if (!stop)
            lastPassMoved = AutoplayWastePass(nothingMoved, stop);
        if (!stop)
            lastPassMoved = AutoplayTableauPass(nothingMoved, stop, hasReserves);
        if (stop || nothingMoved)
            break;
        result = true;
    }
    if (GetSharedFlag(SharedFlags::GameWon) == 1)
        EndGame();
    if (lastPassMoved && game.TutorMode() != 0)
        result = true;
    SetSharedFlag(SharedFlags::StopAutoplay, 0);
    return result;
}
