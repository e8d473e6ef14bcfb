#pragma once
// The moves of the cell games, generated from the rules directly (no table is touched): a card or
// run between columns, a card into a free cell, out of one, and to its foundation. The rules come
// from the game's parameters (CellRulesOfGame); a game they do not describe is searched over the
// engine's own list of legal actions instead.

// own
#include "tools/solve/cell_position.h"

// std
#include <cstdint>
#include <vector>

struct CellRules {
    bool inSuit = false;        // columns build down in suit; else in alternating colours
    bool kingsOnly = false;     // only a king (or a run from one) fills an empty column
    int columns = 0;
    int cells = 0;
};

// The rules of the game in GameParams, when they are the cell games' rules: one deck, no stock,
// four foundations up in suit from the ace that give no card back, columns alike built down in suit
// or alternating colours, runs moving as far as the empty cells and columns allow, cells of one
// card each. False for any other game.
bool CellRulesOfGame(CellRules& rules);

// Where a move's card comes from and goes.
namespace CellPlace {
inline constexpr std::uint8_t Column = 0;      // + the column
inline constexpr std::uint8_t Cell = 16;       // + the cell
inline constexpr std::uint8_t Foundation = 32; // the card's own foundation
}  // namespace CellPlace

struct CellMove {
    std::uint8_t card = 0;   // the moved card (a run's bottom card)
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    std::uint8_t count = 1;  // cards moved
    bool operator==(const CellMove&) const = default;
};

// The legal moves of `position`. With `alike`, piles the rules treat alike count as one: a card
// goes into the first empty cell only and a run to the first empty column only.
void ListCellMoves(const CellPosition& position, const CellRules& rules, bool alike, std::vector<CellMove>& out);

// The most cards a run may move onto a column (an empty one or not).
int CellRunLimit(const CellPosition& position, const CellRules& rules, bool toEmptyColumn);

// Whether the card on top of a column or in a cell can go home now and never be wanted elsewhere:
// building in suit, no card can want it; in alternating colours, both foundations of the other
// colour hold the cards that could be built on it.
bool IsSafeHomeMove(const CellPosition& position, const CellRules& rules, int card);

void PlayCellMove(CellPosition& position, const CellMove& move);
void UndoCellMove(CellPosition& position, const CellMove& move);
