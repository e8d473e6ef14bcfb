#pragma once
// The cell games' position as the search keeps it: one deck, columns built down, free cells that
// hold one card each, four foundations built up in suit from the ace. Cards are the engine's card
// codes (1 to 52) in bytes, a column a small array bottom card first. The key of a position is
// kept up to date move by move: each column's key is the exclusive or of a random number per card
// and height, and the position's key adds the columns' keys (mixed) and the cells' cards, so that
// columns and cells in another order give the same key: piles the rules treat alike count as one.
// The foundations need no key of their own: they hold every card that lies nowhere else.

// std
#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int CellMaxColumns = 10;
inline constexpr int CellMaxCells = 8;
inline constexpr int CellMaxHeight = 64;
inline constexpr int CellSuits = 4;

// A card's rank (1 to 13), suit (0 to 3) and colour (0 black, 1 red), by card code; 0 for no card.
struct CellCardFacts {
    std::array<std::uint8_t, 53> rank{};
    std::array<std::uint8_t, 53> suit{};
    std::array<std::uint8_t, 53> red{};
};
const CellCardFacts& CellCards();

// The card of `suit` and `rank`; 0 when there is none.
int CellCardOf(int suit, int rank);

struct CellPosition {
    int columnCount = 0;
    int cellCount = 0;
    std::array<std::uint8_t, CellMaxColumns> height{};
    std::array<std::array<std::uint8_t, CellMaxHeight>, CellMaxColumns> columns{};
    std::array<std::uint8_t, CellMaxCells> cells{};  // 0: empty
    std::array<std::uint8_t, CellSuits> home{};      // the rank on each suit's foundation, 0 none
    // Which foundation pile holds each suit, -1 while none does: the table's piles, for the moves
    // played back on it. Not part of the key.
    std::array<std::int8_t, CellSuits> homePile{-1, -1, -1, -1};
    std::array<std::uint64_t, CellMaxColumns> columnKey{};
    std::uint64_t cellKey = 0;

    int Top(int column) const { return height[column] ? columns[column][height[column] - 1] : 0; }
    void Push(int column, int card);
    int Pop(int column);
    void PutInCell(int cell, int card);
    int TakeFromCell(int cell);
    // The key: equal for positions that differ only in the order of their columns or cells.
    std::uint64_t Key() const;
    // A key that tells the columns and the cells apart by their places too.
    std::uint64_t PlacedKey() const;
    // The same positions as Key() makes one, as exact bytes (in `out`): the columns sorted by their
    // cards, then the cells' cards sorted. Equal bytes only for positions the rules cannot tell
    // apart, so that a search kept by them can prove a deal lost.
    void ExactBytes(std::vector<std::uint8_t>& out) const;
    bool Won() const { return home[0] == 13 && home[1] == 13 && home[2] == 13 && home[3] == 13; }
    // The position as lines, for a reader and a failing test: "found: ..", "cells: ..", one per column.
    std::string Text() const;
    bool SamePiles(const CellPosition& other) const;
};
