#pragma once
// The moves of the stock games (stock_position.h), generated from the rules directly: a card or
// run between columns, a card home, the waste's and the reserve's top card onto a column or home,
// a foundation's top card back onto a column where the rules give cards back, and the press on the
// stock.
//
// The search plays the stock "streamlined": a move of the waste's card carries the presses that
// bring it up (StockMove::turns), and the bare press is no move of its own. Any line of the game
// can be put in that form without changing where it ends: a press touches only the stock and the
// waste, and the other moves leave those alone, so the presses before a move of the waste's top
// can wait until just before it; presses after the last such move change nothing that wins.

// own
#include "tools/solve/stock_position.h"

// std
#include <cstdint>
#include <vector>

namespace StockPlace {
inline constexpr std::uint8_t Column = 0;  // + the column
inline constexpr std::uint8_t Waste = 16;
inline constexpr std::uint8_t Reserve = 17;
inline constexpr std::uint8_t Foundation = 18;  // the card's own foundation (as a source: its top)
inline constexpr std::uint8_t Stock = 19;       // a bare press on the stock
}  // namespace StockPlace

struct StockMove {
    std::uint8_t card = 0;  // the moved card (a run's bottom card); 0 for a bare press
    std::uint8_t from = StockPlace::Stock;
    std::uint8_t to = StockPlace::Stock;
    std::uint8_t count = 1;  // cards moved
    std::uint8_t turns = 0;  // presses on the stock made first
    bool operator==(const StockMove&) const = default;
};

// Streamlined, a take-back comes only with its use. A card taken back from a foundation onto
// a column changes nothing until a card is laid on it or the card under it on its foundation is
// taken back too (a move of it alone is as well a take-back to its new place, a run moved with it
// moves as well without it): any line can wait with each take-back until just before its first
// use, and is no longer for that. So the move after a take-back (StockPosition::pending) lays a
// card on it or takes back the next card of its suit.
enum class StockListing {
    Single,       // every move of the position as the engine lists them, the bare press included
    Streamlined,  // the search's moves: the waste's cards with their presses, piles alike as one
};

void ListStockMoves(const StockPosition& position, const StockRules& rules, const StockDeal& deal, StockListing listing,
                    std::vector<StockMove>& out);

// Plays a press on the stock: turns cards to the waste, or, when the stock is out and a pass
// remains, turns the waste over and the first cards of the new pass with it. False when it does
// nothing.
bool PressStock(StockPosition& position, const StockRules& rules);

// Plays `move` (its presses first), turning up the card a column's face-up cards left and filling
// an emptied column from the reserve as the rules do.
void PlayStockMove(StockPosition& position, const StockRules& rules, const StockDeal& deal, const StockMove& move);

// Whether `card`, lying on top of `from` (a column, the waste or the reserve), can go home and
// never be wanted on a column, so that sending it home at once loses no win (every line from the
// position maps to one as short from the position with the card home): the cards that could be
// built on it are home and stay there (or, where foundations give cards back, it is an ace or a
// two). A card of the waste only when a press turns one card and the passes are unlimited: any
// card of the list comes up whenever wanted; elsewhere taking one out shifts which cards come up.
bool IsSafeStockHomeMove(const StockPosition& position, const StockRules& rules, const StockDeal& deal, int card,
                         std::uint8_t from);

// Whether `card` goes onto the column's top (or the empty column) by the column's rule.
bool StockColumnTakes(const StockPosition& position, const StockRules& rules, int column, int card);
// Whether `card` goes onto its suit's foundation.
bool StockGoesHome(const StockPosition& position, const StockDeal& deal, int card);

// Whether no line from the position can win, by cards that can never go home: each card needs, to
// go home, the card below it in suit home first and itself free (on top of its column or in the
// stock), and a card under others is free only once each of those has left: home, onto a card that
// takes it and is itself at a column's top then, or (a king, or any card where an empty column
// takes any) into a column all of whose cards have left. Worked out from nothing up, every card
// that can do any of this at some time is found, in an order no line could beat; a card found
// never to go home proves the position lost. The reserve counts as one more pile whose top card
// plays, or fills a column emptied (which takes no other card while the reserve lasts).
bool IsDeadStockPosition(const StockPosition& position, const StockRules& rules, const StockDeal& deal);
