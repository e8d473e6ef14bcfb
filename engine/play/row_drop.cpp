// own
#include "engine/play/row_drop.h"
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "core/cards/rect_tests.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/play/drag_state.h"
#include "engine/play/drop_play.h"
#include "engine/game/game_won.h"
#include "engine/game/main_game.h"
#include "engine/play/play_steps.h"
#include "engine/rules/scoring.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "engine/params/game_params.h"
#include "engine/rules/building_rules.h"

// std
#include <cstddef>

namespace {

// Plays the games whose whole tableau is a single row kept as text in the first pile. Each move
// takes the same path: the text is split into places, the rule is checked on their top cards, one
// place is stacked onto an earlier one, and the places are joined back into text. A drop by
// rectangle and a drop by place number differ only in how they find the target, then share the
// same move step. The number form can also just answer whether the rule allows the move.
std::string& TheRow() { return TableauPiles[0]; }

// Only top cards count: a card lying under another gives -1, which RowMoveAllowed then refuses as
// out of range.
int RowPlaceOfCard(const std::vector<std::vector<int>>& places, int card)
{
    for (std::size_t p = 0; p < places.size(); ++p)
        if (!places[p].empty() && places[p].back() == card)
            return static_cast<int>(p);
    return -1;
}

// The grid place of a place's top card on the table.
bool RowPlacePoint(int card, int& x, int& y) { return TableServices::Get().FindGridCardPlace(0, card, x, y); }

// The top card of place `from` onto place `to` (the card's flight ending at x, y) when the row's
// rule allows it, as one move and one undo step.
bool MoveRowPlace(std::vector<std::vector<int>>& places, int from, int to, bool animate, int x, int y)
{
    // This check also guards the indexing below, since it refuses numbers out of range and empty
    // places.
    if (!RowMoveAllowed(places, from, to))
        return false;
    ITableServices& table = TableServices::Get();
    const int card = places[static_cast<std::size_t>(from)].back();
    // Pushed after the rule has passed and before the row changes, so a refused drop leaves no
    // undo step.
    PlaySteps::Get().PushUndoState(true, true);
    if (animate && GetSetting(SettingsRecord::Cards_Animate) != "N")
        table.AnimateCardMove(card, DragRect.left, DragRect.top, x, y, true, false, true, false);
    // The whole place goes, its top card still on top: the cards under it are not left behind.
    std::vector<int>& target = places[static_cast<std::size_t>(to)];
    const std::vector<int>& moved = places[static_cast<std::size_t>(from)];
    // Copied before the erase, which would destroy the source. The target lies before it, so its
    // reference stays valid and the two are never the same vector.
    target.insert(target.end(), moved.begin(), moved.end());
    places.erase(places.begin() + from);
    TheRow() = RowOfPlaces(places);
    table.PaintConfiguredBackground();
    table.DrawTable();
    table.PresentBackBuffer();
    Services::MainWindow().IncMoveCounter();
    UpdateScore();
    SetSharedFlag(SharedFlags::GameWon, IsGameWon() ? 1 : 0);
    return true;
}

}  // namespace

std::vector<std::vector<int>> RowPlaces(const std::string& row)
{
    // One place is always open. A gap opens another only when the current one holds a card, so the
    // slots 0 a 0 0 b 0 give two places, a and b.
    std::vector<std::vector<int>> places(1);
    for (int slot = 0; slot < PileCardCount(row); ++slot) {
        const int card = PileCardAt(row, slot);
        if (card > 0)
            places.back().push_back(card);
        else if (!places.back().empty())
            places.emplace_back();
    }
    // A gap at the end, or an empty row, leaves the last place open without a card.
    if (places.back().empty())
        places.pop_back();
    return places;
}

std::string RowOfPlaces(const std::vector<std::vector<int>>& places)
{
    std::string row;
    for (const std::vector<int>& place : places) {
        if (place.empty())
            continue;
        // The gap goes in front of every written place but the first, so none stands at either
        // end.
        if (!row.empty())
            row += "000";
        for (int card : place)
            row += CardCodeText(card);
    }
    return row;
}

bool RowMoveAllowed(const std::vector<std::vector<int>>& places, int from, int to)
{
    const int count = static_cast<int>(places.size());
    if (from < 0 || from >= count || to < 0 || to >= count)
        return false;
    // Positive when the target lies before the source: 3 to 1 gives 2 and passes, 1 to 2 gives -1
    // and is refused.
    const int apart = from - to;
    if (apart != 1 && apart != 2)
        return false;
    const std::vector<int>& a = places[static_cast<std::size_t>(from)];
    const std::vector<int>& b = places[static_cast<std::size_t>(to)];
    if (a.empty() || b.empty())
        return false;
    if (CardRank(a.back()) == CardRank(b.back()))
        return true;
    // The row's building rule names the other match: the colour where it builds by colour, else
    // the suit.
    if (GameParams.TableauBuildRule(0) == BuildingCode::SameColour)
        return IsRedCard(a.back()) == IsRedCard(b.back());
    return CardSuit(a.back()) == CardSuit(b.back());
}

bool DropOnRowPlace(int card, int left, int top, int right, int bottom, bool animate)
{
    if (!MainGame || MainGame->TutorMode() != 0 || TableauPiles.empty())
        return false;
    // A working copy: the table's row changes only when MoveRowPlace writes it back.
    std::vector<std::vector<int>> places = RowPlaces(TheRow());
    const int from = RowPlaceOfCard(places, card);
    if (from < 0)
        return false;

    ITableServices& table = TableServices::Get();
    const int width = table.CardWidth();
    const int height = table.CardHeight();
    int meant = -1, most = 0, meantX = 0, meantY = 0;
    for (int p = 0; p < static_cast<int>(places.size()); ++p) {
        int x = 0, y = 0;
        if (p == from || !RowPlacePoint(places[static_cast<std::size_t>(p)].back(), x, y) ||
            !RectHitsArea(left, top, right, bottom, x, y, x + width, y + height))
            continue;
        const int overlap = OverlapAmount(left, top, right, bottom, x, y, x + width, y + height);
        // On a tie the earlier place stays chosen. The rule is not consulted here, so a drop
        // mostly over a forbidden place is refused even if it also touches an allowed one.
        if (overlap > most) {
            most = overlap;
            meant = p;
            meantX = x;
            meantY = y;
        }
    }
    // With no place hit, meant is still -1 and the move is refused.
    return MoveRowPlace(places, from, meant, animate, meantX, meantY);
}

bool DropOnRowPlaceNumber(int card, int to)
{
    if (!MainGame || TableauPiles.empty())
        return false;
    if (AskingPlaceDrops()) {
        // Asked for every card and every place of an unchanged row: the places are worked out
        // once a row.
        static std::string askedRow;
        static std::vector<std::vector<int>> askedPlaces;
        // Comparing the text itself notices any change of the row, so callers need not announce
        // one.
        if (askedRow != TheRow() || askedPlaces.empty()) {
            askedRow = TheRow();
            askedPlaces = RowPlaces(askedRow);
        }
        return RowMoveAllowed(askedPlaces, RowPlaceOfCard(askedPlaces, card), to);
    }
    std::vector<std::vector<int>> places = RowPlaces(TheRow());
    const int from = RowPlaceOfCard(places, card);
    int x = 0, y = 0;
    // The rule comes first because it proves that the target number is in range before it is used
    // as an index.
    if (!RowMoveAllowed(places, from, to) || !RowPlacePoint(places[static_cast<std::size_t>(to)].back(), x, y))
        return false;
    return MoveRowPlace(places, from, to, true, x, y);
}

bool RowGathered()
{
    // An empty row has no places, so it does not count as gathered.
    const std::vector<std::vector<int>> places = RowPlaces(TableauPiles.empty() ? std::string() : TableauPiles[0]);
    return places.size() == 1;
}
