#pragma once
// The layout-code blocks: most tableau codes from 051 to 257 select a block of their own that
// places the tableau and, as a rule, every other pile of the game. A code without a block (the
// generic codes among them) is left to the generic section.

// own
#include "table/layouts/layout_context.h"

// Runs the block of the context's tableau code; false when that code has no block.
bool RunLayoutBlock(LayoutContext& c);

// The blocks by family; each runs the block of the context's tableau code when it is one of its
// own and answers whether it did.
bool RunGridLayout(LayoutContext& c);
bool RunFigureLayout(LayoutContext& c);
bool RunColumnLayout(LayoutContext& c);
bool RunRowLayout(LayoutContext& c);
bool RunFoundationRowLayout(LayoutContext& c);
bool RunBoardLayout(LayoutContext& c);
bool RunPatternLayout(LayoutContext& c);

// A row of six under foundations 1 to 6 of a row of eight, the stock left of it and two columns
// of four reserves under the outer foundations (codes 146 and 173).
void RowUnderEightFoundations(LayoutContext& c);

// Whether a tableau code has a block of its own.
bool HasLayoutBlock(int tableauCode);
