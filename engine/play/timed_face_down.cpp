// own
#include "engine/play/timed_face_down.h"
#include "core/services/services.h"
#include "core/services/special_families_services.h"
#include "engine/game/game_clock.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_services.h"
#include "platform/waits.h"
#include "engine/model/table_model.h"

// std
#include <algorithm>
#include <string>

namespace {

// The fan type whose cards lie side by side, each at its own x.
inline constexpr int SideBySideFanType = 9;
inline constexpr int MemoryForgetMeNotFamily = 38;
inline constexpr int TimedFaceDownFamily = 61;

}  // namespace

void SpecialFamilyTimerStep()
{
    if (MainGame == nullptr)
        return;
    if (GameParams.SpecialFamily() == TimedFaceDownFamily && ElapsedSeconds() > 3)
        TurnTableauCardsDown();
    else if (GameParams.SpecialFamily() == MemoryForgetMeNotFamily)
        Services::SpecialFamilies().MemoryTimerStep();
}

void TurnTableauCardsDown()
{
    if (MainGame == nullptr)
        return;
    MainGame->MissCount() += 1;
    const int piles = std::min(GameParams.TableauCount(), static_cast<int>(TableauPiles.size()));
    for (int i = 0; i < piles; ++i) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(i)];
        for (int slot = 0; slot < PileCardCount(pile); ++slot) {
            const int card = PileCardAt(pile, slot);
            if (card == 0 || IsCardFaceDown(card))
                continue;
            // Nothing else runs while the cards turn; the card turned before shows first.
            BusyWait(200);
            SetCardFace(card, FaceDown);
            // The back goes where the card lies: in a row of side-by-side cards (Concentration's
            // rows, fan 4, or the slots of fan 9) that is the card's own place, not the row's
            // first one.
            int x = 0, y = 0;
            if (!TableServices::Get().FindCardPoint(card, x, y)) {
                x = GameParams.TableauFanType() == SideBySideFanType ? TableServices::Get().TableauFanCardLeft(slot, i)
                                                                     : TableServices::Get().TableauLeft(i);
                y = TableServices::Get().TableauTop(i);
            }
            TableServices::Get().DrawCardBack(x, y);
        }
    }
}
