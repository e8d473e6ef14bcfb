#pragma once
// The position of the games with a stock turned to a waste, columns dealt partly face down and
// built down in alternating colours, and four foundations up in suit (Klondike, Klondike by Threes,
// Canfield and the games of the same rules) as the search keeps it. Cards are the engine's card
// codes in bytes. The face-down cards of a column never move before they turn, so a column is its
// count of face-down cards (which cards they are is the deal's) and its face-up cards.
//
// The stock and the waste are one list with a pointer (the cards a press on the stock can still
// bring up, in the order they come, and how many of them lie on the waste): a card leaves the
// list only from the waste's top, and turning the waste over keeps the order. The foundations
// need no key of their own: they hold every card that lies nowhere else.

// own
#include "tools/solve/cell_position.h"

// std
#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int StockMaxColumns = 10;
inline constexpr int StockMaxUp = 52;     // face-up cards a column holds (any card may go on a wrapping column)
inline constexpr int StockMaxCards = 52;  // cards of the stock and waste together

// The rules the generator reads from the game's parameters (StockRulesOfGame in stock_table.h).
struct StockRules {
    int columns = 0;
    int perClick = 1;               // cards a press on the stock turns to the waste
    int passes = -1;                // passes through the stock allowed, -1 without limit
    bool kingsOnly = false;         // only a king (or a run from one) fills an empty column
    bool wrap = false;              // a king goes on an ace in the columns and the foundations turn the corner
    bool topOrWholeColumn = false;  // only a column's top card or its whole content moves; else any run
    bool takeBacks = false;         // a foundation's top card may go back onto a column
    bool reserve = false;           // one reserve whose top card plays and that fills an emptied column at once
    bool turnsUp = true;            // a face-down card a column uncovers turns up (else none may be dealt)
};

// What the deal fixed: the face-down cards (bottom first) and the reserve (its top card last).
struct StockDeal {
    std::array<std::vector<std::uint8_t>, StockMaxColumns> down;
    std::vector<std::uint8_t> reserve;
    int base = 1;  // the foundations' first rank
};

struct StockPosition {
    std::array<std::uint8_t, StockMaxColumns> down{};    // face-down cards left under each column
    std::array<std::uint8_t, StockMaxColumns> height{};  // face-up cards of each column
    std::array<std::array<std::uint8_t, StockMaxUp>, StockMaxColumns> up{};
    std::array<std::uint8_t, StockMaxCards> stock{};  // the stock and waste as one list
    std::uint8_t stockCount = 0;
    std::uint8_t waste = 0;  // the first `waste` cards of the list lie on the waste
    std::uint8_t pass = 1;   // the pass through the stock, from 1
    std::uint8_t reserveLeft = 0;
    std::array<std::uint8_t, CellSuits> home{};  // cards on each suit's foundation
    // The card a take-back just laid on a column, which the search's next move must use
    // (stock_moves.h); 0 for none. Part of the key: it restricts the moves.
    std::uint8_t pending = 0;
    // Which foundation pile holds each suit, -1 while none does: the table's piles, for the moves
    // played back on it. Not part of the key.
    std::array<std::int8_t, CellSuits> homePile{-1, -1, -1, -1};

    int Top(int column) const { return height[column] ? up[column][height[column] - 1] : 0; }
    int WasteTop() const { return waste ? stock[waste - 1] : 0; }
    bool Won() const { return home[0] == 13 && home[1] == 13 && home[2] == 13 && home[3] == 13; }
    // The key: positions the rules cannot tell apart share it. Columns without face-down cards are
    // alike (their order does not count); with one card turned a press and unlimited passes, every
    // pointer into the stock is reached from every other by presses, so the pointer is left out.
    std::uint64_t Key(const StockRules& rules) const;
    // The same positions as the key tells apart, as exact bytes (in `out`): equal bytes only for
    // positions the key makes one, so that a search kept by them can prove a deal lost.
    void ExactBytes(const StockRules& rules, std::vector<std::uint8_t>& out) const;
    bool SamePiles(const StockPosition& other, int columns) const;
    // The position as lines, for a reader and a failing test.
    std::string Text(int columns) const;
};

// The rank a card has counted from the foundations' base: 1 for the base, 13 for the card under it.
inline int RankFromBase(int card, int base) { return (CellCards().rank[card] - base + 13) % 13 + 1; }
