#pragma once
// The player of the memory games that the solver measures them with.
//
// A search that reads the face-down cards off the table knows what no player of a memory game
// knows, and wins every deal. These games are measured by a player with perfect memory instead.

// own
#include "core/cards/card_numbers.h"
#include "core/settings/shared_tables.h"
#include "engine/game/end_game.h"
#include "engine/params/family_codes.h"
#include "engine/game/game_clock.h"
#include "engine/params/game_params.h"
#include "engine/game/game_won.h"
#include "engine/hints/legal_actions.h"
#include "engine/game/main_game.h"
#include "engine/play/mouse_play.h"
#include "engine/model/table_model.h"
#include "engine/play/timed_face_down.h"
#include "special/memory_games.h"

// std
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

enum class MemoryOutcome { Won, Lost, Unfinished };

// A player with perfect memory: it turns cards it has not seen, remembers every card it has seen and where, and takes a
// pair (or the next card of the run) it knows of at once. Its presses go through mouse play. It turns the cards it
// knows nothing of in the table's order, so a deal has one outcome.
class MemoryPlayer {
public:
    // Plays the deal on the table to its end: won, lost, or unfinished when no press was left to
    // make or the game did not end in `pressLimit` presses.
    MemoryOutcome Play(int pressLimit = 5000)
    {
        if (GameParams.SpecialFamily() == Family::MemoryForgetMeNot)
            return PlayTwins();
        for (int press = 0; press < pressLimit; ++press) {
            if (GetSharedFlag(SharedFlags::GameInProgress) == 0)
                return LastGameEndWon() ? MemoryOutcome::Won : MemoryOutcome::Lost;
            const Place place = NextPlace();
            if (place.card <= 0)
                break;
            int x = 0, y = 0;
            if (!CardPressPoint(place.card, x, y))
                break;
            PlayMouseDown(MouseButton::Left, false, x, y);
            PlayMouseUp(x, y);
            ReleasePendingGesture();
            // The card turned shows: the player has seen it, whatever became of it.
            known_[{place.pile, place.slot}] = place.card;
            ++presses;
        }
        if (GetSharedFlag(SharedFlags::GameInProgress) == 0)
            return LastGameEndWon() ? MemoryOutcome::Won : MemoryOutcome::Lost;
        return MemoryOutcome::Unfinished;
    }

    // What the player saw at place `slot` of tableau pile `pile` (a test's start).
    void Remember(int pile, int slot, int card) { known_[{pile, slot}] = card; }

    int presses = 0;

private:
    struct Place {
        int pile = 0;
        int slot = 0;
        int card = 0;  // the card there, which the player knows only once it has seen it
    };

    static std::vector<Place> TableauPlaces(bool faceDown)
    {
        std::vector<Place> places;
        const int piles = std::min(GameParams.TableauCount(), MaxTableauPiles);
        for (int p = 0; p < piles; ++p) {
            const std::string& pile = TableauPiles[static_cast<std::size_t>(p)];
            for (int slot = 0; slot < PileCardCount(pile); ++slot) {
                const int card = PileCardAt(pile, slot);
                if (card > 0 && IsCardFaceDown(card) == faceDown)
                    places.push_back({p, slot, card});
            }
        }
        return places;
    }

    // What the player remembers of a face-down place: the card, or 0.
    int Remembered(const Place& place) const
    {
        const auto it = known_.find({place.pile, place.slot});
        return it == known_.end() ? 0 : it->second;
    }

    // The face-down place to turn next.
    Place NextPlace() const
    {
        const int family = GameParams.SpecialFamily();
        const std::vector<Place> down = TableauPlaces(true);
        Place unseen;
        for (const Place& place : down)
            if (Remembered(place) == 0) {
                unseen = place;
                break;
            }
        if (family == Family::MemoryAceToKing) {
            // The next rank of the run, where the player saw it.
            const int next = std::max(PileCardCount(ReservePiles[0]), 0) + 1;
            for (const Place& place : down)
                if (Remembered(place) > 0 && CardRank(Remembered(place)) == next)
                    return place;
            return unseen.card > 0 ? unseen : down.empty() ? Place{} : down.front();
        }
        const std::vector<Place> up = TableauPlaces(false);
        if (up.size() == 1) {
            // The second card: the first one's partner where the player saw it, else a card not
            // seen yet (it may pair by chance), else any.
            for (const Place& place : down)
                if (Remembered(place) > 0 && MemoryCardsPair(family, up[0].card, Remembered(place)))
                    return place;
            if (unseen.card > 0)
                return unseen;
            for (const Place& place : down)
                if (place.pile != up[0].pile || place.slot != up[0].slot)
                    return place;
            return {};
        }
        // The first card: one of a pair the player knows of, else a card not seen yet.
        for (std::size_t a = 0; a < down.size(); ++a)
            for (std::size_t b = a + 1; b < down.size(); ++b)
                if (Remembered(down[a]) > 0 && MemoryCardsPair(family, Remembered(down[a]), Remembered(down[b])))
                    return down[a];
        return unseen.card > 0 ? unseen : down.empty() ? Place{} : down.front();
    }

    // Ten cards shown, then turned down after ten seconds while their twins turn up below: each
    // twin goes under the card it belongs to, which the player saw.
    static MemoryOutcome PlayTwins()
    {
        const int foundations = std::min(GameParams.FoundationCount(), MaxFoundations);
        std::vector<int> shown;
        for (int f = 0; f < foundations; ++f)
            shown.push_back(PileCardAt(FoundationPiles[static_cast<std::size_t>(f)], 0));
        RunGameClockFrom(11);
        SpecialFamilyTimerStep();
        const auto twinOf = [](int card) { return card > 52 ? card - 52 : card + 52; };
        for (std::size_t f = 0; f < shown.size(); ++f) {
            if (GetSharedFlag(SharedFlags::GameInProgress) == 0)
                break;
            bool placed = false;
            for (const LegalAction& action : ListLegalActions())
                if (action.kind == ActionKind::Move && action.card == twinOf(shown[f]) &&
                    action.toKind == PileKind::Tableau && action.toIndex == static_cast<int>(f)) {
                    placed = PlayLegalAction(action);
                    break;
                }
            if (!placed)
                return MemoryOutcome::Unfinished;
        }
        if (GetSharedFlag(SharedFlags::GameInProgress) == 0)
            return LastGameEndWon() ? MemoryOutcome::Won : MemoryOutcome::Lost;
        return MemoryOutcome::Unfinished;
    }

    std::map<std::pair<int, int>, int> known_;  // (pile, slot) -> the card the player saw there
};
