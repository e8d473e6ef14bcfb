#pragma once
// The small sideways offsets of irregular piles: seven tables of signed steps, one entry per card
// from the bottom (entries 0 to 12 used), redrawn for every new deal and kept for the whole deal so
// that a pile keeps its crooked look across undo and redraws.

// std
#include <array>

inline constexpr int OffsetTableCount = 7;
inline constexpr int OffsetTableEntries = 14;

using IrregularOffsetTable = std::array<int, OffsetTableEntries>;
// Tables 1 to 7 live at index 0 to 6.
extern std::array<IrregularOffsetTable, OffsetTableCount> IrregularPileOffsets;

// Draws tables 1 to 7 afresh (every new deal).
void MakeRandomOffsetTables();
// Draws table t (1 to 7) from the random source: entry 0 is 0, every other entry a step of -1 to 2
// whose running sum stays within -2 to 2. A table number outside 1 to 7 draws nothing.
void MakeRandomOffsetTable(int table);
// Entry i of table t; a table or entry outside the tables writes nothing and reads the default.
void SetOffsetTable(int table, int index, int value);
int GetOffsetTable(int table, int index, int fallback);
// The table number of tableau pile i (from 0): i + 1 below 7, then (i mod 6) + 1.
int OffsetTableOfPile(int pileIndex);
