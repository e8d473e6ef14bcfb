#pragma once
// The pile layout: the origin of every pile of the current game, from its layout codes, the card
// size and the play area. Writes TableauX/TableauY and the game object's stock, foundation and
// reserve origins, their copies and ScrollShift. Piles the layout does not place keep the value
// they had (off the table after game preparation).

// own
#include "table/layouts/layout_context.h"

// std
#include <string>

// Measures the play area through TableMetrics() and lays out the current game.
void LayoutTable();

// Lays out piles from the five pile groups (row digit + 3-digit code) with their counts and the play
// area: Width (without the scroll bar), WinH (outer height), Bottom (last row above the status
// bar), StatusH, Top (first row of the play area).
void ComputePilePositions(const std::string& stockGroup, int stockCount, const std::string& foundationGroup,
                          int foundationCount, const std::string& tableauGroup, int tableauCount,
                          const std::string& reserveGroup, int reserveCount, const std::string& secondWasteGroup,
                          int secondWasteCount, int Width, int WinH, int Bottom, int StatusH, int Top);

// The narrowest table width at which the current game's layout keeps every pile it places inside
// the table and lays no two piles over each other that a table as wide as the screen keeps apart,
// at that width and at every width up to the screen's. The piles keep the places
// they had before.
int NarrowestTableWidth();

// A group's text: the first character of the row number in decimal, then the code zero-padded to
// three digits.
std::string MakePileGroup(int row, int code);

// How many layout passes the last ComputePilePositions ran (1, or 2 after a reserve-row overlap).
int LastLayoutPassCount();
// How many writes the last ComputePilePositions dropped for a pile past its array (0 for a sound
// block).
int LastLayoutDroppedWrites();

// Steps of one pass, for the layout-code blocks and for tests.
// Derives W, RG, HG, G20, the rows and M from the play area and the groups.
void ComputeLayoutValues(LayoutContext& c);
// The generic section: tableau by the generic codes, then the stock group, the foundations,
// tableau code 020, the reserves and the second waste.
void RunGenericLayout(LayoutContext& c);
// The left edge a second pass must start the tableau row at, when the last reserve of a reserve
// row (code 005) comes near a tableau pile; 0 when nothing overlaps.
int ReserveRowRetryEdge(const LayoutContext& c);
// Gives the waste, foundations 1-3 and tableau piles 1-6 still at exactly NoPosition the y of the
// first pile of their group.
void FillLayoutGaps(LayoutContext& c);
