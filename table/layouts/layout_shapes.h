#pragma once
// Shapes the layout-code blocks share: rows, columns and grids of piles of one group, piles put
// under the piles of another group, rows of half-step offset (pyramids), and the gap between a
// grid and the stock and second waste beside it. Every helper writes through the context, so a
// pile outside its group's slots is dropped as with any other write.

// own
#include "table/layouts/layout_context.h"

// std
#include <initializer_list>

enum class LayoutGroup { Tableau, Foundation, Reserve, Stock };

// Origin of pile i of a group (stock group: 0 stock, 1 waste, 2 second waste).
int PileLeft(const LayoutContext& c, LayoutGroup g, int i);
int PileTop(const LayoutContext& c, LayoutGroup g, int i);
void PlacePile(LayoutContext& c, LayoutGroup g, int i, int x, int y);

// Piles first .. first + count - 1 in a line from (x, y), each next one (dx, dy) further: a row
// when dy is 0, a column when dx is 0.
void PlaceLine(LayoutContext& c, LayoutGroup g, int first, int count, int x, int y, int dx, int dy);
// The listed piles in a line, in the order given (a column going up, a row going left).
void PlaceLine(LayoutContext& c, LayoutGroup g, std::initializer_list<int> piles, int x, int y, int dx, int dy);
// A grid of `rows` rows of `cols` piles, numbered row by row from `first`: pile first + cols r + k
// at (x + k dx, y + r dy).
void PlaceGrid(LayoutContext& c, LayoutGroup g, int first, int rows, int cols, int x, int y, int dx, int dy);
// A row set half a step in from x: the shorter rows of a pyramid, centred over a longer row that
// starts at x with the same step.
void PlaceHalfStepRow(LayoutContext& c, LayoutGroup g, int first, int count, int x, int y, int step);
// Piles first .. first + count - 1 of group g at the x of piles other, other + 1 ... of group o,
// all at height y.
void PlaceUnder(LayoutContext& c, LayoutGroup g, int first, int count, LayoutGroup o, int other, int y);

// A first position centred in a span: max(least, Trunc((span - size)/2)).
int CentredAtLeast(int span, int size, int least);
// A first y centred between Top and Bottom for an arrangement `height` high: Top + Trunc((Bottom
// - Top - height)/2), at least `least`.
int CentredY(const LayoutContext& c, int height, int least);
// The same with Top added before the truncation: Trunc(Top + (Bottom - Top - height)/2).
int CentredYTopFirst(const LayoutContext& c, int height, int least);

// The gap between a grid whose first column is at x0 and the stock left of it (and the second
// waste right of it): 70, narrowed to 35 and then 15 while x0 - CW - gap - slack is negative;
// when even 15 leaves no room the grid moves right so that the stock stands at the margin M.
// At most three narrowings: the loop always ends.
int StockGapBesideGrid(const LayoutContext& c, int& x0, int slack);

// The gap between a grid starting at x0 and the stock group beside it, chosen by the room left
// of the grid: `big` when x0 >= CW + big + slack, else `mid` when x0 >= CW + mid + slack, else
// `small`; when even the small gap leaves no room (x0 < CW + small + slack) the grid moves to
// CW + M + small + slack - 10.
int StockGapByRoom(const LayoutContext& c, int& x0, int big, int mid, int small, int slack);

// Short names for the groups, as the blocks use them on every line.
inline constexpr LayoutGroup LTab = LayoutGroup::Tableau;
inline constexpr LayoutGroup LFnd = LayoutGroup::Foundation;
inline constexpr LayoutGroup LRes = LayoutGroup::Reserve;
inline constexpr LayoutGroup LStk = LayoutGroup::Stock;
