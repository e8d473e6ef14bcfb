#pragma once
// Where the tableau piles lie: the top-left corner of each pile's first card in table coordinates
// (the scroll position not subtracted). The other groups' origins live in the game object.

// own
#include "engine/model/table_geometry.h"

// std
#include <array>
#include <cstdint>

inline constexpr int TableauSlotCount = 42;

// Origins of tableau piles 0 to 39 (two spare slots).
extern std::array<std::int16_t, TableauSlotCount> TableauX;
extern std::array<std::int16_t, TableauSlotCount> TableauY;

// TableauX[i]; NoPosition for an index outside the slots.
int TableauSlotLeft(int i);
// TableauY[i] - ScrollShift as a 16-bit value (window coordinates); NoPosition for an index outside
// the slots.
int TableauSlotTop(int i);
// Stores tableau origin i (table coordinates); an index outside the slots stores nothing.
void SetTableauOrigin(int i, int x, int y);
void SetTableauLeft(int i, int x);
void SetTableauTop(int i, int y);

// The right edge of the piles in play as the layout placed them (table coordinates): the largest
// left edge of a stock-group pile, foundation, tableau pile or reserve plus the card width; 0 when
// none is on the table.
int LayoutRightEdge();

// Takes every pile off the table, as game preparation does before the first layout of a game:
// the stock group at -10000, the foundations at -10001, the tableau at -10002 and the reserves at
// -10003 (all below -9999, so every reader skips them).
void TakePilesOffTable();
