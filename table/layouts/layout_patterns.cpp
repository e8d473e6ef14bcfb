// Layout blocks that lay out patterns round rows of foundations and reserves: long rows under
// two rows of foundations, grids beside the stock with a gap that narrows, staircases, U shapes,
// stars and diamonds, pyramids and mirrored groups.

// own
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "table/layouts/layout_blocks.h"
#include "table/layouts/layout_shapes.h"
#include "table/places/pile_origins.h"
#include "table/table_metrics.h"

// std
#include <algorithm>

namespace {

// Turns a tableau code number into pile coordinates. RunPatternLayout picks the block for the
// code; the block chooses its gaps, mostly by screen or window height, works out a left and top
// origin from the free space, and writes positions into the shared LayoutContext. Later piles are
// often measured from earlier ones read back through c.X, c.Y, c.FX, c.SX or c.RX, so an anchor
// pile has to be placed before the statements that read it. PatternsGP supplies the pile counts
// and other game parameters that some blocks depend on.
int PatternsGP(int number) { return LayoutContext::GP(number); }

// Two rows of `perRow` piles of a group, numbered row by row from 0, from x with the given step.
void TwoRows(LayoutContext& c, LayoutGroup g, int perRow, int x, int step, int y0, int y1)
{
    // Piles 0 to perRow - 1 fill the row at y0 and the next perRow the row at y1, so with perRow 4
    // pile 4 stands straight under pile 0. Callers rely on this when they read FX(0) as the left
    // edge of both rows or FY(8) as the second row of eight.
    PlaceLine(c, g, 0, perRow, x, y0, step, 0);
    PlaceLine(c, g, perRow, perRow, x, y1, step, 0);
}

void PatternBlock206(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 5 : 8;
    const int e = c.CW / 4;
    // This row goes first because the rows above are measured from its ends, X(0) and X(9). With W
    // 1000, CW 70 and o 8 it starts at (1000 - 700 - 72) / 2 = 114. Its top is 4 below the second
    // upper row, which ends at Top + 2 * CH + 9.
    PlaceLine(c, LTab, 0, 10, std::max(5, (c.W - 10 * c.CW - 9 * o) / 2), c.Top + 2 * c.CH + 13, c.CW + o, 0);
    // Reserves from pile 0 rightwards, foundations ending over pile 9.
    TwoRows(c, LFnd, 4, c.X(9) - 3 * (c.CW + e), c.CW + e, c.Top + 5, c.Top + c.CH + 9);
    TwoRows(c, LRes, 4, c.X(0), c.CW + e, c.Top + 5, c.Top + c.CH + 9);
}

// Works from left to right along the top row: the stock's place is settled first, the foundations
// start after the stock group, and the tableau row hangs one card height plus p below the stock.
void PatternBlock207(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int count = PatternsGP(Param::TableauCount), stockPiles = PatternsGP(Param::StockGroupCount);
    const int o = low ? 2 : 4;
    int h = low ? 4 : 12, v = low ? 1 : 4;
    // More than eight piles get a tighter gap. Nine piles on a higher screen use p 6 against the
    // centring gap o 4, so the laid row is 8 * 2 = 16 wider than the width it was centred for.
    const int p = count > 8 ? (low ? 3 : 6) : (low ? 4 : 8);
    // A lone stock pile leaves width to spare, so the gap before the foundations doubles, from 12
    // to 24 on a higher screen.
    if (stockPiles == 1)
        h *= 2;
    c.SetSY(0, c.Top + 20);
    // The tightest case, two stock piles and eight foundations on a low screen, gives up centring:
    // the left edge is fixed at 12 and v drops to 0, which also narrows the step to the second
    // stock pile below.
    if (low && stockPiles == 2 && PatternsGP(Param::FoundationCount) == 8) {
        c.SetSX(0, 12);
        v = 0;
    } else {
        c.SetSX(0, std::max(v + 15, (c.W - (stockPiles + 8) * c.CW - 15 * stockPiles - 7 * o - h - v) / 2));
    }
    int fx = 0;
    if (stockPiles == 2) {
        PlacePile(c, LStk, 1, c.SX(0) + v + c.CW + 15, c.SY(0));
        fx = c.SX(1) + c.CW + h;
    } else if (PatternsGP(Param::StockShown) == 1) {
        fx = c.SX(0) + c.CW + h;
    } else {
        // Pile 1 gets the very place of pile 0, so the foundations start at the same x as in the
        // branch above, where pile 1 is not placed.
        PlacePile(c, LStk, 1, c.SX(0), c.SY(0));
        fx = c.SX(1) + c.CW + h;
    }
    PlaceLine(c, LFnd, 0, 8, fx, c.SY(0), c.CW + o, 0);
    // The row is centred with the gap o but laid out with the gap p.
    const int x0 = std::max(c.G20, (c.W - count * c.CW - (count - 1) * o) / 2);
    PlaceLine(c, LTab, 0, count, x0, c.SY(0) + c.CH + p, c.CW + p, 0);
}

void PatternBlock208(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 4 : 6;
    // The width being centred is 8 * CW + 16 * o, which is just where the last foundation column
    // ends: its offset is 7 * CW + 16 * o plus one card. Changing the offsets below without this
    // sum pushes the group off centre.
    const int x0 = std::max(10, (c.W - 8 * c.CW - 16 * o) / 2);
    const int y0 = c.ScreenH >= 650 ? c.Top + 20 : c.Top + 5;
    PlaceLine(c, LTab, 0, 4, x0, y0, 0, c.CH + o);
    PlaceLine(c, LTab, 4, 4, x0 + 3 * c.CW + 6 * o, y0, 0, c.CH + o);
    for (int i = 0; i < 8; ++i) {
        const int k = i % 4;
        // The first four foundations are level with the top tableau row and the other four with
        // the second, read from pile 1 of the left column.
        PlacePile(c, LFnd, i, x0 + (4 + k) * c.CW + (13 + k) * o, i < 4 ? y0 : c.Y(1));
    }
    PlacePile(c, LRes, 0, x0 + c.CW + 2 * o, y0);
    PlacePile(c, LRes, 1, x0 + 2 * c.CW + 4 * o, y0);
    // Half of the step between reserves 0 and 1 puts reserve 2 midway between them, a quarter of a
    // card below the last tableau row.
    PlacePile(c, LRes, 2, c.RX(0) + (c.CW + 2 * o) / 2, c.Y(3) + c.CH + c.CH / 4);
    const int sy = c.Y(1) + c.CH + 40;
    // Both piles start from the two middle foundation columns and move 15 outwards, which widens
    // the gap between them from o to o + 30.
    PlacePile(c, LStk, 0, c.FX(1) - 15, sy);
    PlacePile(c, LStk, 1, c.FX(2) + 15, sy);
}

// Same plan as code 206 with twelve tableau piles and six piles in each upper row: the tableau row
// is placed first and its two ends carry the foundations and the reserves.
void PatternBlock209(LayoutContext& c)
{
    int o = 4, p = 4, a = 4, q = 4;
    if (c.ScreenH >= 650) {
        o = 9;
        p = 7;
        a = 10;
        q = 5;
    } else if (c.ScreenH >= 500) {
        o = 6;
    }
    // The second upper row ends at Top + 2 * CH + a + o, so q is the clearance left between it and
    // the tableau row.
    PlaceLine(c, LTab, 0, 12, std::max(2, (c.W - 12 * c.CW - 11 * o) / 2), c.Top + 2 * c.CH + a + q + o, c.CW + o, 0);
    TwoRows(c, LFnd, 6, c.X(11) - 5 * (c.CW + p), c.CW + p, c.Top + a, c.Top + c.CH + a + o);
    TwoRows(c, LRes, 6, c.X(0), c.CW + p, c.Top + a, c.Top + c.CH + a + o);
}

void PatternBlock210(LayoutContext& c)
{
    const bool high = c.ScreenH >= 650;
    const int p = high ? 35 : 10, o = high ? 9 : 2, y0 = high ? c.Top + 15 : c.Top + 5;
    const int x10 = std::max(60, (c.W - 8 * c.CW - 7 * o - LayoutTrunc(2.5 * c.CW)) / 2);
    // Pile 10 stands alone at the left, at a height midway between the rows of piles 0 to 3 and 4
    // to 9, whose tops are CH + p apart. The last stock pile later takes its height from here.
    PlacePile(c, LTab, 10, x10, y0 + (c.CH + p) / 2);
    PlaceLine(c, LTab, 0, 4, x10 + 2 * c.CW + o, y0, c.CW + o, 0);
    // This row starts under pile 0 but holds six piles against four above, so it runs two steps
    // further right and pile 9 marks the right end for the last stock pile.
    PlaceLine(c, LTab, 4, 6, c.X(0), y0 + c.CH + p, c.CW + o, 0);
    PlacePile(c, LStk, 0, c.X(0), high ? y0 + 2 * c.CH + 3 * p : y0 + 2 * c.CH + p + 17);
    PlacePile(c, LStk, 2, c.X(9) + c.CW + c.CW / 2, c.Y(10));
}

// Codes 211, 236 and 238: a row of tableau piles under two rows of foundations over its last
// piles, the stock and the waste at its left. On a low screen the row starts left of the stock.
void RowUnderFoundationPairs(LayoutContext& c, int perRow)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 4 : 5, p = o, q = low ? 12 : 15;
    const int count = PatternsGP(Param::TableauCount);
    c.SetSY(0, c.Top + 25);
    // The stock is placed before the row because the row's left edge x0 is derived from it. The
    // minimum q + 15 keeps that edge at 15 or more when the row is moved left by q.
    c.SetSX(0, std::max(q + 15, (c.W - count * c.CW - (count - 1) * o) / 2));
    if (PatternsGP(Param::StockGroupCount) > 1)
        PlacePile(c, LStk, 1, c.SX(0) + c.CW + o + 15, c.SY(0));
    int t = c.Top + 10, x0 = c.SX(0) - q;
    if (c.ScreenH >= 610) {
        t = c.Top + 25;
        x0 = c.SX(0);
    } else if (low) {
        // With q 12 the row starts 23 left of the stock here, against 15 on a middle screen and 0
        // from a height of 610.
        x0 = c.SX(0) - q - 11;
        c.SetSY(0, c.Top + 35);
        // The waste was placed with the earlier SY(0), so its height has to follow; otherwise
        // stock and waste would stand 10 apart.
        c.SetSY(1, c.SY(0));
    }
    PlaceLine(c, LTab, 0, count, x0, t + 2 * c.CH + 2 * p, c.CW + o, 0);
    // The foundations cover the last perRow columns: with eight piles and perRow 6 they start over
    // pile 2. The index needs a tableau count of at least perRow.
    TwoRows(c, LFnd, perRow, c.X(count - perRow), c.CW + o, t, t + c.CH + p);
    // A row only one pile longer than the foundation rows leaves the stock group no room left of
    // the foundations: it moves left until a full gap separates it from them.
    const bool withWaste = PatternsGP(Param::StockGroupCount) > 1;
    const int groupRight = (withWaste ? c.SX(1) : c.SX(0)) + c.CW;
    // Counts how far the group reaches into the gap q before the foundations. With its right edge
    // at 170, q 15 and FX(0) at 175 the overlap is 10, and moving the group left by 10 leaves the
    // full 15. A result of zero or less means there is already room.
    const int overlap = groupRight + q - c.FX(0);
    if (overlap > 0) {
        c.SetSX(0, c.SX(0) - overlap);
        if (withWaste)
            c.SetSX(1, c.SX(1) - overlap);
    }
}

void PatternBlock212(LayoutContext& c)
{
    // The stock column stands two card widths left of the grid, so the minimum 3 * CW + 20 keeps
    // it at least CW + 20 from the left edge.
    const int x0 = std::max(3 * c.CW + 20, (c.W - 4 * c.CW - 15) / 2);
    PlaceGrid(c, LTab, 0, 4, 4, x0, CentredYTopFirst(c, 4 * c.CH + 30, c.Top + 10), c.CW + 5, c.CH + 5);
    // Stock and waste are tied to the second and third grid rows and moved 15 up and down, which
    // makes them CH + 35 apart instead of CH + 5.
    PlacePile(c, LStk, 0, x0 - 2 * c.CW, c.Y(4) - 15);
    PlacePile(c, LStk, 1, x0 - 2 * c.CW, c.Y(8) + 15);
}

void PatternBlock213(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 4 : 5, p = o, a = low ? 4 : 10, q = a;
    PlaceLine(c, LFnd, 0, 12, std::max(q, (c.W - 12 * c.CW - 11 * o) / 2), c.Top + a, c.CW + o, 0);
    // Starting half a step in puts the tableau piles under the gaps between foundations. Eleven
    // piles would fill the eleven gaps of the twelve foundations and so stay centred.
    PlaceLine(c, LTab, 0, PatternsGP(Param::TableauCount), c.FX(0) + (c.CW + o) / 2, c.Top + c.CH + a + p, c.CW + o,
              0);
}

// Piles 0 and 1 stand low at the left with the stock above them, while piles 2 to 9 form the main
// row level with the stock. The lower pair starts 20 below the stock's bottom edge, at Top + CH +
// 55 against Top + 35 + CH.
void PatternBlock214(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 2 : 4, h = low ? 10 : 16, v = low ? 1 : 4;
    int s = std::max(v + 15, (c.W - 10 * c.CW - h - 8 * o - v - 30) / 2);
    // This case sets the left edge outright, replacing the centred value and its minimum, to win
    // width on a low screen.
    if (low && PatternsGP(Param::StockGroupCount) == 2 && PatternsGP(Param::FoundationCount) == 8)
        s = 12;
    PlaceLine(c, LTab, 0, 2, s, c.Top + c.CH + 55, c.CW + o, 0);
    PlaceLine(c, LTab, 2, 8, c.X(1) + c.CW + h, c.Top + 35, c.CW + o, 0);
    PlacePile(c, LStk, 0, s, c.Top + 35);
}

void PatternBlock215(LayoutContext& c)
{
    const bool low = c.ScreenH < 700;
    const int q = low ? 2 : 15, p = low ? 4 : 10, a = low ? 4 : 20;
    // The grid below starts two columns, 2 * CW + 8, left of the foundations, so the minimum 2 *
    // CW + 13 keeps the grid's left edge at 5 or more.
    const int f = std::max(2 * c.CW + 13, (c.W - 8 * c.CW - 28) / 2);
    const int b = CentredYTopFirst(c, 5 * c.CH + 5 * p + 35, c.Top + 6);
    PlaceLine(c, LFnd, 0, 8, f, b, c.CW + 4, 0);
    // Twelve columns, the third under the first foundation.
    PlaceGrid(c, LTab, 0, 3, 12, f - 2 * c.CW - 8, b + c.CH + q + p, c.CW + 4, c.CH + p);
    const int sy = c.Y(24) + c.CH + a + 15;
    // Piles 5 and 6 are the middle columns. Each of the two piles moves a quarter step outwards,
    // so with CW 76 the step of 80 between them grows to 120.
    PlacePile(c, LStk, 0, c.X(5) - (c.CW + 4) / 4, sy);
    PlacePile(c, LStk, 1, c.X(6) + (c.CW + 4) / 4, sy);
}

// The tableau row stands between two columns of four foundations. It begins 12 after the left
// column and ends at f + 11 * CW + 48, again 12 before the right one, and the whole takes the 12 *
// CW + 60 that f centres.
void PatternBlock216(LayoutContext& c)
{
    const int p = c.ScreenH < 700 ? 4 : 10;
    const int f = std::max(20, (c.W - 12 * c.CW - 60) / 2);
    PlaceLine(c, LTab, 0, 10, f + c.CW + 12, c.Top + 6, c.CW + 4, 0);
    PlaceLine(c, LFnd, 0, 4, f, c.Top + 6, 0, c.CH + p);
    PlaceLine(c, LFnd, 4, 4, f + 11 * c.CW + 60, c.Top + 6, 0, c.CH + p);
    // The stock hangs under the left foundation column, so that column has to be placed before
    // FY(3) is read.
    PlacePile(c, LStk, 0, f, c.FY(3) + c.CH + 25);
}

void PatternBlock217(LayoutContext& c)
{
    const bool high = c.ScreenH >= 700;
    const int o = high ? 18 : 12, p = high ? 16 : 8;
    const int q = high ? c.CH / 3 : c.CH / 4;
    const int a = high ? LayoutTrunc(c.CH / 4.0 * 3) : LayoutTrunc(c.CH / 5.0 * 3);
    const int b = CentredYTopFirst(c, 5 * c.CH + 4 * p + 5, c.Top + 6);
    const int f = std::max(15, (c.W - 7 * c.CW - 8 * o) / 2);
    const int d = c.CW + o;
    // A ring of thirteen foundations over five columns, left along the top and back along the
    // bottom.
    const int columns[] = {4, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1, 0};
    for (int i = 0; i < 13; ++i)
        c.SetFX(i, f + columns[i] * d);
    // The heights form a chain in which each value is built on an earlier one, so these lines must
    // keep their order. FY(2) comes out at b, the top of the figure. Piles that share a column,
    // such as 4 and 12 or 0 and 8, are kept apart by these heights alone.
    c.SetFY(0, b + 2 * q);
    c.SetFY(1, c.FY(0) - q);
    c.SetFY(2, c.FY(1) - q);
    c.SetFY(3, c.FY(1));
    c.SetFY(4, c.FY(3) + LayoutTrunc(c.CH / 1.3));
    c.SetFY(5, c.FY(4) + a);
    c.SetFY(6, c.FY(5) + q);
    c.SetFY(7, c.FY(6) + q);
    c.SetFY(8, c.FY(7) + a);
    c.SetFY(9, c.FY(8) + a);
    c.SetFY(10, c.FY(9) + q);
    c.SetFY(11, c.FY(9));
    c.SetFY(12, c.FY(9) - q);
    // The stock pair and the reserve pair below it are CH + 2 * p apart; starting half of that
    // above FY(6) puts the two rows evenly about foundation 6.
    PlacePile(c, LStk, 0, c.FX(0) + c.CW + 4 * o, c.FY(6) - (c.CH + 2 * p) / 2);
    PlacePile(c, LStk, 1, c.SX(0) + d, c.SY(0));
    PlaceLine(c, LRes, 0, 2, c.SX(0), c.SY(0) + c.CH + 2 * p, d, 0);
}

void PatternBlock218(LayoutContext& c)
{
    const bool high = c.ScreenH >= 700;
    const int o = high ? 10 : 4, p = o, q = high ? c.CH / 4 : c.CH / 5;
    const int f = std::max(21, (c.W - 9 * c.CW - 19 * o - 15) / 2);
    // The arch rises 2 * q above b, so the minimum adds 2 * q to Top + 5; without it the top pile
    // of the arch could pass the upper edge of the layout area on a low screen.
    const int b = std::max(c.Top + 2 * q + 5, LayoutTrunc(c.Top + (c.Bottom - c.Top - 4 * c.CH - 2 * q - 3 * p) / 2.0));
    const int e = (c.CW + o) / 2;
    // An arch of five over a U of eight.
    const int x0 = f + 2 * c.CW + 7 * o + 15;
    const int arch[] = {b, b - q, b - 2 * q, b - q, b};
    for (int i = 0; i < 5; ++i)
        PlacePile(c, LTab, i, x0 + i * (c.CW + o), arch[i]);
    // The left side of the U starts half a step right of pile 0 and one row below it. Piles 5 to 7
    // go down, 8 to 10 go across at the height of pile 7, and the right side follows from pile 10.
    PlaceLine(c, LTab, 5, 3, x0 + e, b + c.CH + p, 0, c.CH + p);
    PlaceLine(c, LTab, 8, 3, c.X(1) + e, c.Y(7), c.CW + o, 0);
    // The numbering runs on round the U, so this side climbs: the negative step puts pile 11 level
    // with pile 6 and pile 12 level with pile 5.
    PlaceLine(c, LTab, {11, 12}, c.X(10), c.Y(6), 0, -(c.CH + p));
    // The foundation rows borrow their heights from the tableau, one from the foot of the arch and
    // three from the side of the U, so the two columns line up with the piles beside them.
    const int rows[] = {c.Y(0), c.Y(5), c.Y(6), c.Y(7)};
    for (int i = 0; i < 8; ++i)
        PlacePile(c, LFnd, i, c.X(4) + c.CW + 7 * o + (i < 4 ? 0 : c.CW + o), rows[i % 4]);
    PlacePile(c, LStk, 0, f - 3, b);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 18, b);
    PlacePile(c, LStk, 2, c.X(2), c.Y(5) + e);
    PlacePile(c, LRes, 0, c.SX(0) + (c.CW + 18) / 2, c.Y(5) + c.CH / 3);
    // Reserves 1 and 2 go half a step either side of reserve 0 and lower, making a triangle;
    // reserve 2 copies the height of reserve 1.
    PlacePile(c, LRes, 1, c.RX(0) - e, c.Y(6) + c.CH / 3);
    PlacePile(c, LRes, 2, c.RX(0) + e, c.RY(1));
}

void PatternBlock219(LayoutContext& c)
{
    const bool high = c.ScreenH >= 700;
    const int q = high ? 20 : 3, p = high ? 10 : 3, o = high ? 10 : 4;
    const int a = high ? (c.CH + 10) / 2 : (c.CH + 3) / 3;
    const int k = MainGame->HorzFanStepFaceUp();
    const int y0 = CentredYTopFirst(c, 5 * c.CH + q + 3 * p, c.Top + 5);
    // Three columns across the width; the middle row stands one fan step further left.
    const int columns[] = {25, c.W / 3, 2 * (c.W / 3) - 25};
    for (int col = 0; col < 3; ++col) {
        PlacePile(c, LTab, col, columns[col], y0);
        PlacePile(c, LTab, 3 + col, columns[col] - k, y0 + c.CH + p);
        PlacePile(c, LTab, 6 + col, columns[col], y0 + 2 * (c.CH + p));
    }
    const int fy = c.Y(6) + c.CH + q;
    // The foundations start one card width left of pile 5, the last pile of the middle row, and
    // fill two rows under the grid.
    TwoRows(c, LFnd, 4, c.X(5) - c.CW, c.CW + o, fy, fy + c.CH + p);
    // On a high screen a is half the distance between the foundation rows, so the reserve is
    // centred against the pair. On others it is a third of a row, which leaves it slightly higher.
    PlacePile(c, LRes, 0, c.X(3), fy + a);
}

void PatternBlock220(LayoutContext& c)
{
    // The stock stands CW + 50 left of the cross, so the minimum CW + 75 keeps it 25 from the
    // edge.
    const int x1 = std::max(c.CW + 75, (c.W - 5 * c.CW - 20) / 2);
    const int y0 = CentredY(c, 3 * c.CH + 32, c.Row1);
    // A cross of seven.
    PlaceLine(c, LTab, 1, 5, x1, y0 + c.CH + 8, c.CW + 5, 0);
    // The horizontal arm is placed first because piles 0 and 6 take their x from its middle pile,
    // number 3.
    PlacePile(c, LTab, 0, c.X(3), y0);
    PlacePile(c, LTab, 6, c.X(3), y0 + 2 * c.CH + 16);
    // The foundations fill the four corners of the cross in pairs. Their columns move 15 away from
    // the upright, and their rows 15 away from the horizontal arm, which leaves 23 instead of 8
    // between them and the arm.
    const int corners[] = {c.X(1) - 15, c.X(2) - 15, c.X(4) + 15, c.X(5) + 15};
    for (int i = 0; i < 8; ++i)
        PlacePile(c, LFnd, i, corners[i % 4], i < 4 ? y0 - 15 : c.Y(6) + 15);
    // Stock and waste are CH + 30 apart, and the stock starts half of that above pile 1, so the
    // pair is centred on the horizontal arm.
    PlacePile(c, LStk, 0, x1 - c.CW - 50, c.Y(1) - c.CH / 2 - 15);
    PlacePile(c, LStk, 1, c.SX(0), c.SY(0) + c.CH + 30);
}

// The bottom row takes its columns from the tableau row and then opens gaps by shifting. Against
// the tableau gap of 10 there is 25 between stock and waste and 55 between the waste and the first
// reserve, because their shifts are -30, -15 and +30.
void PatternBlock221(LayoutContext& c)
{
    PlaceLine(c, LTab, 0, 8, std::max(20, (c.W - 8 * c.CW - 70) / 2), c.Top + 15, c.CW + 10, 0);
    for (int i = 0; i < 4; ++i)
        PlacePile(c, LRes, i, c.X(3 + i) + 30, c.BotY);
    PlacePile(c, LStk, 0, c.X(1) - 30, c.BotY);
    PlacePile(c, LStk, 1, c.X(2) - 15, c.BotY);
}

void PatternBlock222(LayoutContext& c)
{
    const int o = c.WinH >= 650 ? 10 : 5;
    const int f = std::max(c.CW, (c.W - 8 * c.CW - 7 * o) / 2);
    PlaceLine(c, LFnd, 0, 8, f, c.Top + 7, c.CW + o, 0);
    // Five piles starting half a step after foundation 1 stand under the gaps in the middle of the
    // eight foundations and share their centre line.
    PlaceLine(c, LTab, 0, 5, c.FX(1) + (c.CW + o) / 2, c.Top + c.CH + o + 7, c.CW + o, 0);
    // On a window under 500 high the reserves go half a card below the usual bottom row, which
    // gives the tableau piles above them more length.
    PlaceUnder(c, LRes, 0, 5, LTab, 0, c.WinH < 500 ? c.BotY + c.CH / 2 : c.BotY);
    PlacePile(c, LStk, 0, f - c.CW / 2, c.Y(0) + c.CH / 2);
}

void PatternBlock223(LayoutContext& c)
{
    const int d = LayoutTrunc(1.8 * c.CW);
    const int q = c.ScreenH >= 700 ? c.CH / 3 : c.ScreenH >= 500 ? 16 : 5;
    const int x0 = std::max(15, (c.W - 5 * d) / 2);
    // The height being centred counts four rows although the grid has three, so the place of the
    // optional last row is kept whether or not the game uses it.
    PlaceGrid(c, LTab, 0, 3, 5, x0, CentredY(c, 4 * c.CH + 3 * q, c.Top + 5), d, c.CH + q);
    const int count = PatternsGP(Param::TableauCount);
    // A fourth row of up to three piles starts at the left, by tableau count: with 16 piles just
    // pile 15 is placed, under column 0, and with 18 piles the loop reaches number 17.
    for (int i = 15; i < 18; ++i)
        if (count - 1 >= i)
            PlacePile(c, LTab, i, c.X(i - 15), c.Y(10) + c.CH + q);
    // Pile 17's height, whether this block set it or the slot kept it.
    PlacePile(c, LStk, 2, c.X(14), c.Y(17) + (q > 15 ? 0 : 16 - q));
}

void PatternBlock224(LayoutContext& c)
{
    const int o = c.WinH >= 650 ? 7 : 4, j = c.WinH < 500 ? 2 : 4;
    // The width is ten cards: stock, eight columns and the reserve column. The gap j * o appears
    // on both sides of the grid, hence 2 * j beside the seven gaps inside it.
    const int s = std::max(20, (c.W - 10 * c.CW - (2 * j + 7) * o) / 2);
    const int b = CentredY(c, 5 * c.CH + 4 * o, c.Top + 5);
    // The grid starts one row below b, leaving b for the foundations. It is placed before them
    // because PlaceUnder takes their columns from its first row.
    PlaceGrid(c, LTab, 0, 4, 8, s + c.CW + j * o, b + c.CH + o, c.CW + o, c.CH + o);
    PlaceUnder(c, LFnd, 0, 8, LTab, 0, b);
    // Reserve i stands beside grid row i, whose first pile is 8 * i.
    for (int i = 0; i < 4; ++i)
        PlacePile(c, LRes, i, c.X(7) + c.CW + j * o, c.Y(8 * i));
    PlacePile(c, LStk, 0, s, c.Y(8));
}

void PatternBlock225(LayoutContext& c)
{
    int o = 3, q = 6;
    if (c.WinH >= 650) {
        o = 7;
        q = 21;
    } else if (c.WinH >= 500) {
        o = 4;
        q = 15;
    }
    const int x0 = std::max(10, (c.W - 10 * c.CW - 2 * q - 7 * o) / 2);
    const int y0 = CentredYTopFirst(c, 5 * c.CH + 4 * o, c.Top + 5);
    PlaceGrid(c, LTab, 0, 4, 4, x0, y0, c.CW + o, c.CH + o);
    // The offset is the first grid, 4 * CW + 3 * o, plus two foundation columns with o between
    // them and q on either side: 6 * CW + 2 * q + 4 * o in all.
    PlaceGrid(c, LTab, 16, 4, 4, x0 + 6 * c.CW + 2 * q + 4 * o, y0, c.CW + o, c.CH + o);
    // Even foundations go down the left inner column and odd ones down the right, so a pair such
    // as 0 and 1 shares a row. Both grids must be in place, as the columns are measured from piles
    // 3 and 16.
    for (int k = 0; k < 4; ++k) {
        PlacePile(c, LFnd, 2 * k, c.X(3) + c.CW + q, c.Y(4 * k));
        PlacePile(c, LFnd, 2 * k + 1, c.X(16) - c.CW - q, c.Y(4 * k));
    }
    const int sy = y0 + 4 * c.CH + 4 * o + 15;
    PlacePile(c, LStk, 0, c.X(1) - 11, sy);
    PlacePile(c, LStk, 1, c.X(1) + c.CW + 11, sy);
}

void PatternBlock226(LayoutContext& c)
{
    // The middle gaps start at a screen 510 high.
    int q = 15, p = 5, o = 5;
    if (c.ScreenH >= 610) {
        q = 40;
        p = 15;
        o = 10;
    } else if (c.ScreenH >= 510) {
        q = 24;
        p = 8;
        o = 8;
    }
    // The minimum leaves room for the pile at the left: it stands CW + q before foundation 0 and
    // so stays at 25 or more.
    PlaceLine(c, LFnd, 0, 8, std::max(c.CW + q + 25, (c.W - 8 * c.CW - 7 * o) / 2), c.Top + p + 15, c.CW + o, 0);
    // The row stands under the foundations, centred by number. A game whose row does not fit
    // under the eight foundations is not provided for: piles past either end read a foundation
    // that is not placed and stay off the table.
    const int foundations = PatternsGP(Param::FoundationCount), count = PatternsGP(Param::TableauCount);
    // With eight foundations and six piles the first pile goes under foundation (8 - 6) / 2 = 1.
    // An odd difference rounds towards the left: seven piles start under foundation 0.
    PlaceUnder(c, LTab, 0, count, LFnd, (foundations - count) / 2, c.FY(1) + c.CH + o);
    PlacePile(c, LStk, 1, c.FX(0) - c.CW - q, c.FY(0));
}

// Codes 227 and 230: a grid of four rows with the stock and the waste left of it, the gap
// between them narrowing with the room left.
void GridBesideNarrowingGap(LayoutContext& c, int cols)
{
    int o = 2, p = 3;
    if (c.ScreenH >= 610) {
        o = 10;
        p = 10;
    } else if (c.ScreenH >= 510) {
        o = 5;
        p = 10;
    }
    int x0 = (c.W - cols * c.CW - (cols - 1) * o) / 2;
    const int g = StockGapByRoom(c, x0, 50, 25, 10, 25);
    PlaceGrid(c, LTab, 0, 4, cols, x0, CentredY(c, 4 * c.CH + 3 * o, c.Top + p), c.CW + o, c.CH + o);
    // Pile numbers run row by row, so Y(cols) is the second row and Y(2 * cols) the third. Moving
    // 10 up and 10 down opens the pair by 20 beyond the row step.
    PlacePile(c, LStk, 0, x0 - c.CW - g, c.Y(cols) - 10);
    PlacePile(c, LStk, 1, c.SX(0), c.Y(2 * cols) + 10);
    // The square of four without a waste (its stock fills the places itself): the stock stands
    // alone, level with the discard pile across the square.
    if (cols == 4 && PatternsGP(Param::StockGroupCount) < 2)
        c.SetSY(0, c.Y(4) + (c.CH + o) / 2);
    if (cols == 4) {
        // The square has no foundation places, so the x of all four is cleared and the right side
        // goes to stock group pile 2. With five columns that side holds foundation 0 and the other
        // three are cleared.
        for (int i = 0; i < 4; ++i)
            c.SetFX(i, NoPosition);
        PlacePile(c, LStk, 2, c.X(3) + c.CW + g, c.Y(4) + (c.CH + o) / 2);
    } else {
        // Pile 4 ends the first row of five and pile 5 begins the second. Half a row step below
        // the second row is the vertical middle of the four rows.
        PlacePile(c, LFnd, 0, c.X(4) + c.CW + g, c.Y(5) + (c.CH + o) / 2);
        for (int i = 1; i < 4; ++i)
            c.SetFX(i, NoPosition);
    }
}

// Everything stands in one row at the height y. The gap of 3 * o after the waste sets the tableau
// apart, and the last stock pile follows pile 5 after 3 * o + 15, which adds up to the 9 * CW + 12
// * o + 30 that s centres.
void PatternBlock228(LayoutContext& c)
{
    const int o = c.ScreenH >= 610 ? 10 : c.ScreenH >= 510 ? 7 : 3;
    const int s = std::max(30, (c.W - 9 * c.CW - 12 * o - 30) / 2);
    const int y = c.Top + 35;
    PlaceLine(c, LTab, 0, 6, s + 2 * c.CW + 4 * o + 15, y, c.CW + o, 0);
    PlacePile(c, LStk, 0, s, y);
    PlacePile(c, LStk, 1, s + c.CW + o + 15, y);
    PlacePile(c, LStk, 2, c.X(5) + c.CW + 3 * o + 15, y);
}

void PatternBlock229(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    // p is negative, so k - p in the final loop lowers each stair by slightly more than k: by 1
    // more on a low screen and by 4 more on others.
    const int p = low ? -1 : -4;
    const int gap = MainGame->SideBySideGap();
    const int e = (c.CW + gap) / 2, k = LayoutTrunc(c.CH / 2.5);
    const int a = GameParams.TableauDealCount(0);
    // The staircase rises to the left whatever the deal; games whose first pile is dealt no
    // fewer cards than the second are not provided for otherwise and get the same stairs.
    int x0 = low ? (c.W - c.CW) / 2 : (c.W - a * c.CW - gap * (a - 1)) / 2;
    const int sy = std::max(c.Top + 20, c.Top + (c.Bottom - c.Top - c.CH + 10 * p - 9 * k) / 2);
    // The stairs move right by 3 until the last pile and the stock are far enough from the
    // left edge; the bound ends the loop on any table, the last try standing.
    const int passes = std::max(1, c.W / 3 + 1);
    int sx0 = 0;
    for (int pass = 0; pass < passes; ++pass) {
        // Just the x values matter while the stairs are being moved, since the test reads X(7),
        // X(8) and X(10). The heights stay unset until the loop after it, so they are worked out
        // once.
        PlaceLine(c, LTab, 0, 11, x0, NoPosition, -e, 0);
        // Off a low screen this centres the stock between the left edge and pile 7: with X(7) at
        // 170 and CW 70 it stands at 50, leaving 50 on both sides.
        sx0 = low ? (c.X(8) - c.CW + 50) / 2 : (c.X(7) - c.CW) / 2;
        if (c.X(10) >= 10 && sx0 >= 20)
            break;
        x0 += 3;
    }
    for (int i = 0; i <= 10; ++i)
        c.SetY(i, sy + i * (k - p));
    PlacePile(c, LStk, 0, sx0, sy);
    PlacePile(c, LStk, 1, sx0, sy + c.CH + 25);
    // The mirror image of the stock about pile 0: with X(0) at 400 and sx0 at 50 it stands at 750,
    // 350 to the right as the stock is 350 to the left.
    PlacePile(c, LStk, 2, 2 * c.X(0) - sx0, sy);
}

// The ring of 231 placed from the first reserve's place: twelve piles in two bent columns, four
// reserves and two rows of four foundations inside, the stock and the waste at the left.
void PlaceRing231(LayoutContext& c, int rx0, int ry0, int o, int q, int a, int b, int cc)
{
    const int d = c.CW + o;
    PlacePile(c, LRes, 0, rx0, ry0);
    // Piles 0 to 5 run down the right side, each built on the one before, with reserve 1 standing
    // out at the bend between piles 2 and 3. The drops a, b and cc come back in reverse order
    // below the bend, which makes the lower half mirror the upper.
    PlacePile(c, LTab, 0, rx0 + d, ry0 + a);
    PlacePile(c, LTab, 1, c.X(0) + d, c.Y(0) + b);
    PlacePile(c, LTab, 2, c.X(1) + d, c.Y(1) + cc);
    PlacePile(c, LRes, 1, c.X(2) + c.CW / 2, c.Y(2) + c.CH + o);
    PlacePile(c, LTab, 3, c.X(2), c.RY(1) + c.CH + o);
    PlacePile(c, LTab, 4, c.X(1), c.Y(3) + cc);
    PlacePile(c, LTab, 5, c.X(0), c.Y(4) + b);
    // The left side takes its heights from the right: piles 6 to 8 from 5 to 3, and 9 to 11 from 2
    // to 0. The right side must therefore be complete first, and a change to it carries over.
    PlacePile(c, LTab, 6, rx0 - d, c.Y(5));
    PlacePile(c, LTab, 7, c.X(6) - d, c.Y(4));
    PlacePile(c, LTab, 8, c.X(7) - d, c.Y(3));
    PlacePile(c, LTab, 9, c.X(8), c.Y(2));
    PlacePile(c, LTab, 10, c.X(7), c.Y(1));
    PlacePile(c, LTab, 11, c.X(6), c.Y(0));
    PlacePile(c, LRes, 2, rx0, c.Y(5) + a);
    PlacePile(c, LRes, 3, c.X(8) - c.CW / 2, c.RY(1));
    // The four foundation columns run from one and a half steps left of rx0 to one and a half
    // right, so they are centred under the first reserve. The two rows lie evenly about the side
    // reserves.
    const int fx1 = rx0 - (c.CW + o) / 2, fy = c.RY(1) - (c.CH + q) / 2;
    PlaceLine(c, LFnd, 0, 4, fx1 - d, fy, d, 0);
    PlaceLine(c, LFnd, 4, 4, fx1 - d, fy + c.CH + q, d, 0);
    PlacePile(c, LStk, 0, c.RX(3) - c.CW - 2 * o, c.FY(0) - 9);
    PlacePile(c, LStk, 1, c.SX(0), c.FY(4) + 9);
}

void PatternBlock231(LayoutContext& c)
{
    int o = 16, q = 8;
    double depth = 2.5;
    if (c.WinH >= 610) {
        o = 20;
        q = 20;
        depth = 1.5;
    } else if (c.WinH >= 500) {
        o = 24;
        q = 10;
    }
    // These are the drops from reserve 0 to pile 0, then to pile 1, then to pile 2, growing so
    // that the side bends downwards. With depth 2.5 and CH 100 they are 20, 25 and 40.
    const int a = LayoutTrunc(c.CH / (depth + 2.5)), b = LayoutTrunc(c.CH / (depth + 1.5));
    const int cc = LayoutTrunc(c.CH / depth);
    // The ring is placed from its top reserve, not from its left edge, so the distance from the
    // left edge to that reserve is added to the centred or minimum left margin.
    const int rx0 = std::max((c.W - 8 * c.CW - 6 * o) / 2, c.CW + 2 * o + 25) + LayoutTrunc(3.5 * c.CW) + 3 * o;
    // The first pass measures the ring's height from Top + 15; the second centres it.
    const int firstTop = c.Top + 15;
    PlaceRing231(c, rx0, firstTop, o, q, a, b, cc);
    const int height = c.RY(2) + c.CH - firstTop;
    PlaceRing231(c, rx0, CentredYTopFirst(c, height, c.Top + 5), o, q, a, b, cc);
}

void PatternBlock232(LayoutContext& c)
{
    PlaceLine(c, LTab, 0, 8, std::max(25, (c.W - 8 * c.CW - 35) / 2), CentredY(c, 2 * c.CH + 105, c.Top + 5), c.CW + 5,
              0);
    // Pile 3 plus half a step is the middle of the eight piles.
    PlacePile(c, LStk, 2, c.X(3) + (c.CW + 5) / 2, c.Y(0) + c.CH + 45);
}

void PatternBlock233(LayoutContext& c)
{
    const bool high = c.WinH >= 610;
    const int o = high ? 15 : 5, p = high ? 35 : 16;
    const int x0 = std::max(20, (c.W - 5 * c.CW - 4 * o) / 2);
    // The height covers four rows: the foundation at b, two tableau rows o apart, and the stock,
    // with p above and below the tableau.
    const int b = CentredY(c, 4 * c.CH + 2 * p + o, c.Top + 15);
    PlaceLine(c, LTab, 0, 5, x0, b + c.CH + p, c.CW + o, 0);
    PlaceLine(c, LTab, 5, 5, x0, c.Y(0) + c.CH + o, c.CW + o, 0);
    PlacePile(c, LFnd, 0, c.X(2), b);
    PlacePile(c, LStk, 0, c.X(2), c.Y(5) + c.CH + p);
}

void PatternBlock234(LayoutContext& c)
{
    int o = 3, p = 15, q = 4, a = 3;
    if (c.WinH >= 610) {
        o = 15;
        p = 17;
        q = 17;
        a = 20;
    } else if (c.WinH >= 500) {
        o = 5;
        q = 12;
        a = 5;
    }
    // The stock column is CW + 5 * o + 15 left of the diamond, so this minimum leaves it at least
    // 2 * o from the edge.
    const int f = std::max(c.CW + 7 * o + 15, (c.W - 5 * c.CW - 4 * o) / 2);
    const int step = c.CW + o;
    const int y0 = CentredY(c, 5 * c.CH + 4 * p, c.Top + a);
    // A diamond of twelve round the foundation.
    PlacePile(c, LTab, 0, f + 2 * step, y0);
    PlaceLine(c, LTab, 1, 3, f + step, y0 + c.CH + q, step, 0);
    const int y4 = c.Y(1) + c.CH + p;
    // Piles 4 and 5 take columns 0 and 1, and the next two take columns 3 and 4. Column 2 of this
    // row stays free for the foundation in the centre.
    PlaceLine(c, LTab, 4, 2, f, y4, step, 0);
    PlaceLine(c, LTab, 6, 2, f + 3 * step, y4, step, 0);
    PlaceLine(c, LTab, 8, 3, f + step, y4 + c.CH + p, step, 0);
    PlacePile(c, LTab, 11, f + 2 * step, c.Y(8) + c.CH + q);
    PlacePile(c, LFnd, 0, f + 2 * step, y4);
    const int sx = f - c.CW - 5 * o - 15;
    PlacePile(c, LStk, 0, sx, c.WinH < 610 ? y0 + 15 : y0);
    PlacePile(c, LStk, 1, sx, c.SY(0) + c.CH + p + 15);
}

void PatternBlock235(LayoutContext& c)
{
    int o = 9, q = 4, a = 4;
    if (c.ScreenH >= 650) {
        q = 5;
        a = 10;
    } else if (c.ScreenH >= 500) {
        o = 8;
        a = 5;
    }
    const int t = (c.W - 14 * c.CW - 13 * o) / 2;
    PlaceLine(c, LTab, 0, 14, std::max(1, t), c.Top + 2 * c.CH + a + q + o, c.CW + o, 0);
    // The upper rows use a gap of 3 instead of o because fifteen piles, eight foundations and
    // seven reserves, share the width above fourteen tableau piles. The foundations are counted
    // back from pile 13 so that they end over it.
    TwoRows(c, LFnd, 8, c.X(13) - 7 * (c.CW + 3), c.CW + 3, c.Top + a, c.Top + c.CH + a + o);
    // The reserves keep a minimum of 2, not 1.
    TwoRows(c, LRes, 7, std::max(2, t), c.CW + 3, c.Top + a, c.Top + c.CH + a + o);
}

void PatternBlock237(LayoutContext& c)
{
    const int p = c.ScreenH >= 610 ? 10 : c.ScreenH >= 500 ? 5 : 2;
    const int g = std::max(30, (c.W - 7 * c.CW - 30) / 2);
    const int b = CentredY(c, 4 * c.CH + 8 * p + 30, c.Top + 17);
    const int y0 = c.ScreenH < 500 ? b + c.CH + 2 * p : b + c.CH + 3 * p + 15;
    // The first offset is half a step, so the six piles stand over the gaps of the seven below.
    PlaceLine(c, LTab, 0, 6, g + c.CW + 5 - (c.CW + 5) / 2, y0, c.CW + 5, 0);
    PlaceLine(c, LTab, 6, 7, g, y0 + c.CH + p, c.CW + 5, 0);
    // Only foundation 1; foundation 0 keeps its place.
    PlacePile(c, LFnd, 1, c.X(9) - 5, b);
    const int sy = y0 + 2 * c.CH + 4 * p + 15;
    // Piles 2 and 3 are the middle of the upper row; moving 15 outwards from each keeps the stock
    // pair centred under the tableau.
    PlacePile(c, LStk, 0, c.X(2) - 15, sy);
    PlacePile(c, LStk, 1, c.X(3) + 15, sy);
}

void PatternBlock239(LayoutContext& c)
{
    const bool high = c.ScreenH >= 700;
    const int o = high ? 18 : 12, p = high ? 16 : 6, a = high ? 30 : 4, q = high ? c.CH / 3 : c.CH / 4;
    const int s = std::max(2 * c.CW + 3 * o + 40, (c.W - 5 * c.CW - 4 * o) / 2);
    const int b = std::max(c.Top + a, LayoutTrunc(c.Top + (c.Bottom - c.Top - 4 * c.CH - 2 * q - 3 * p -
                                                           (c.CH + p) / 2 - 5) / 2.0));
    const int step = c.CW + o;
    // An arch of eleven: up the left side, across the top, down the right side.
    PlaceLine(c, LTab, 0, 4, s, b + 3 * c.CH + 2 * q + 4 * p, 0, -(c.CH + p));
    // Pile 3 is the top of the left side. The three piles across the top rise by q, then 2 * q,
    // and fall back to q, and the right side starts again at the height of pile 3.
    const int top[] = {c.Y(3) - q, c.Y(3) - 2 * q, c.Y(3) - q};
    for (int k = 0; k < 3; ++k)
        PlacePile(c, LTab, 4 + k, s + (k + 1) * step, top[k]);
    PlaceLine(c, LTab, {7, 8, 9, 10}, s + 4 * step, c.Y(3), 0, c.CH + p);
    const int inside = c.X(4) + step / 2 - o / 2;
    PlacePile(c, LTab, 11, inside, c.Y(2) + (c.CH + p) / 2);
    PlacePile(c, LTab, 12, inside + c.CW + 2 * o, c.Y(11));
    // This place works out as the middle of the stock pair below, whose piles are CW + 20 apart.
    // The stock is then measured back from it, so the foundation goes first. The waste ends 3 * o
    // left of the arch, and the minimum in s keeps the stock 20 from the edge.
    PlacePile(c, LFnd, 0, s - 2 * c.CW - 3 * o + c.CW / 2 - 10, c.Y(0) - (c.CH + p) / 2);
    const int sy = c.Y(3) + (c.CH + p) / 2;
    PlacePile(c, LStk, 0, c.FX(0) - c.CW / 2 - 10, sy);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 20, sy);
}

void PatternBlock240(LayoutContext& c)
{
    const bool high = c.ScreenH >= 700;
    const int o = high ? 18 : 12, p = high ? 16 : 8, q = high ? 30 : 15;
    const int s = std::max(25, (c.W - 6 * c.CW - 5 * o - 50) / 2);
    PlaceLine(c, LTab, 0, 4, s + 2 * c.CW + 2 * o + 50, c.Top + c.CH + q + p + 15, c.CW + o, 0);
    // Half a step after pile 1 is the middle of the four tableau piles, so the foundation is
    // centred above the row, which is placed first to give that x.
    PlacePile(c, LFnd, 0, c.X(1) + (c.CW + o) / 2, c.Top + q + 15);
    PlacePile(c, LStk, 0, s, c.Y(0));
    PlacePile(c, LStk, 1, s + c.CW + 25, c.Y(0));
}

void PatternBlock241(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int p = low ? 5 : 10, h = low ? 40 : 70;
    int x0 = (c.W - 4 * c.CW - 4 * p) / 2;
    const int g = StockGapByRoom(c, x0, h, 35, 15, 10);
    const int y0 = CentredY(c, 2 * c.CH + 20, c.Row1);
    PlaceGrid(c, LTab, 0, 2, 4, x0, y0, c.CW + p, c.CH + p);
    // The same gap g is used on both sides, so the foundation and the stock stand equally far from
    // the grid, level with its first row.
    PlacePile(c, LFnd, 0, c.X(3) + c.CW + g, y0);
    PlacePile(c, LStk, 0, x0 - c.CW - g, y0);
    PlacePile(c, LStk, 1, c.SX(0), y0 + c.CH + 17);
}

void PatternBlock243(LayoutContext& c)
{
    const int m = PatternsGP(Param::FoundationCount), count = PatternsGP(Param::TableauCount);
    const int o = c.WinH >= 700 ? 12 : c.WinH >= 500 ? 5 : 3;
    const bool few = m <= 8;
    const int t = few ? c.Top + 18 : c.WinH >= 700 ? c.Row1 : c.Top + 5;
    // With eight foundations or fewer the stock and the waste share the top row, so two more
    // columns are counted here and skipped again in fx. With more foundations they move below, and
    // the foundations alone are centred.
    const int k = few ? m + 2 : m;
    const int fx = few ? std::max(10, (c.W - k * c.CW - (k - 1) * o - 2 * o - 15) / 2) + 2 * c.CW + 2 * o + 15
                       : std::max(10, (c.W - k * c.CW - (k - 1) * o) / 2);
    PlaceLine(c, LFnd, 0, m, fx, t, c.CW + o, 0);
    // The row is built from the right, its last pile under a foundation. With eight foundations
    // or fewer a row longer than the foundations by more than one is not provided for: its last
    // pile reads a foundation that is not placed.
    const int y = c.FY(0) + c.CH + 25;
    // The guard also protects the division by count in the wider step.
    if (count > 0) {
        // With eight foundations and six piles the last pile goes under foundation 8 - 1 - 1 = 6
        // and the first under foundation 1. With nine piles the halved difference is 0, so the
        // last is under foundation 7 and the first stands one step left of foundation 0.
        const int last = few ? c.FX(m - (m - count) / 2 - 1) : c.FX(m - 1);
        // With more than eight foundations the tableau gap grows by CW / count: CW 70 and seven
        // piles add 10 to each step.
        const int step = few ? c.CW + o : c.CW + o + c.CW / count;
        PlaceLine(c, LTab, 0, count, last - (count - 1) * step, y, step, 0);
    }
    if (few) {
        PlacePile(c, LStk, 0, c.FX(0) - 2 * c.CW - 4 * o - 15, c.FY(0));
        PlacePile(c, LStk, 1, c.SX(0) + c.CW + 18, c.SY(0));
        PlacePile(c, LRes, 0, c.SX(1), y);
    } else {
        int rx = c.FX(1) + o + c.CW / 2;
        // The reserve must end at least 2 * o before the first tableau pile. With X(0) at 300, CW
        // 70 and o 12 any rx above 206 is brought back to 206. The stock is placed from the final
        // rx and so moves with it.
        if (rx + c.CW + 2 * o > c.X(0))
            rx = c.X(0) - c.CW - 2 * o;
        PlacePile(c, LRes, 0, rx, y);
        PlacePile(c, LStk, 0, rx - c.CW - 2 * o, y);
        // Here the waste goes under the stock, not beside it, since the reserve already takes the
        // place to the right.
        if (PatternsGP(Param::StockGroupCount) > 1)
            PlacePile(c, LStk, 1, c.SX(0), c.SY(0) + c.CH + 25);
    }
}

// Five piles form a row, and two short columns of three and two go down from the same height
// further right. The foundations are counted back from pile 8 so that the last one stands over the
// second column, and the stock takes the left end of their row.
void PatternBlock244(LayoutContext& c)
{
    const bool low = c.WinH < 500;
    const int o = low ? 4 : 12, p = low ? 2 : 15;
    const int y0 = c.Top + c.CH + p + 2 * o + 15;
    PlaceLine(c, LTab, 0, 5, std::max(18, (c.W - 10 * c.CW - 9 * o) / 2), y0, c.CW + o, 0);
    PlaceLine(c, LTab, 5, 3, c.X(4) + c.CW + 2 * o, y0, 0, c.CH + o);
    PlaceLine(c, LTab, 8, 2, c.X(5) + 3 * c.CW + 2 * o, y0, 0, c.CH + o);
    PlaceLine(c, LFnd, 0, 4, c.X(8) - 3 * (c.CW + o), c.Top + p + 15, c.CW + o, 0);
    PlacePile(c, LStk, 0, c.X(0), c.FY(0));
}

void PatternBlock245(LayoutContext& c)
{
    const bool low = c.WinH < 500;
    const int o = low ? LayoutTrunc(1.3 * c.CW) : LayoutTrunc(1.5 * c.CW);
    const int p = low ? LayoutTrunc(0.7 * c.CH) : c.CH;
    // The stock is 2 * CW + 15 left of s, so the minimum leaves it M + 4 from the edge.
    const int s = std::max(2 * c.CW + c.M + 19, (c.W - 6 * c.CW) / 2);
    int b = c.Top + (c.Bottom - c.Top - 5 * c.CH) / 2;
    if (b < c.Top + 18)
        b = c.Top + 15;
    PlacePile(c, LStk, 0, s - 2 * c.CW - 15, b);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 15, b);
    // A star of twelve: an outer and an inner diamond and four corners.
    PlacePile(c, LFnd, 0, c.SX(1) + LayoutTrunc(1.5 * c.CW) + 2 * o, b);
    // x0 and y1 are the centre of the star. Piles 1 to 3 go right, below and left at the full
    // distance, completing the outer diamond begun by pile 0; piles 4 to 7 go above, right, below
    // and left close in.
    const int x0 = c.FX(0), y1 = b + c.CH + p;
    PlacePile(c, LFnd, 1, x0 + c.CW + o, y1);
    PlacePile(c, LFnd, 2, x0, y1 + c.CH + p);
    PlacePile(c, LFnd, 3, x0 - c.CW - o, y1);
    PlacePile(c, LFnd, 4, x0, y1 - c.CH / 2 - 5);
    PlacePile(c, LFnd, 5, x0 + c.CW + 5, y1);
    PlacePile(c, LFnd, 6, x0, y1 + c.CH / 2 + 5);
    PlacePile(c, LFnd, 7, x0 - c.CW - 5, y1);
    // Both corner columns lie the same distance from x0, half an outer step plus half a card. The
    // two heights likewise lie CH + p / 2 above and below y1, so the corners are symmetrical about
    // the centre.
    const int left = c.FX(3) + (c.CW + o) / 2 - c.CW / 2, right = x0 + (c.CW + o) / 2 + c.CW / 2;
    const int upper = b + p / 2, lower = y1 + c.CH / 2 + (c.CH + p) / 2;
    PlacePile(c, LFnd, 8, left, upper);
    PlacePile(c, LFnd, 9, right, upper);
    PlacePile(c, LFnd, 10, right, lower);
    PlacePile(c, LFnd, 11, left, lower);
}

void PatternBlock246(LayoutContext& c)
{
    const int p = c.WinH < 500 ? 5 : 10;
    int x0 = (c.W - 4 * c.CW - 4 * p) / 2;
    const int g = StockGapByRoom(c, x0, 70, 35, 15, 10);
    PlaceGrid(c, LTab, 0, 4, 4, x0, CentredY(c, 4 * c.CH + 3 * p, c.Row1), c.CW + p, c.CH + p);
    // Pile 16 stands outside the square, at the left and half a row below the second row, which is
    // the vertical middle. Stock group pile 2 later copies its height on the other side.
    PlacePile(c, LTab, 16, x0 - c.CW - g, c.Y(4) + (c.CH + 10) / 2);
    // The foundations and the second stock group pile have no place in this layout, so their x is
    // cleared.
    for (int i = 0; i < 4; ++i)
        c.SetFX(i, NoPosition);
    c.SetSX(1, NoPosition);
    PlacePile(c, LStk, 2, c.X(3) + c.CW + g, c.Y(16));
}

void PatternBlock247(LayoutContext& c)
{
    const int o = c.WinH >= 800 ? 4 : c.WinH >= 500 ? 3 : 2;
    const int x0 = std::max(c.CW + c.G20, (c.W - 10 * c.CW - 10 * o) / 2);
    const int b = CentredY(c, 6 * c.CH + 9 * o, c.Top + 5);
    const int step = c.CW + o, l0 = b + 5 * c.CH + 5 * o;
    // Two U shapes upside down, one inside the other: sides going up, tops across.
    PlaceLine(c, LTab, 0, 4, x0, l0, 0, -(c.CH + o));
    // The numbering follows each U: piles 0 to 3 climb the left side, 4 to 11 cross the top, and
    // 12 to 15 come down the right from the height of pile 3. Piles 16 to 31 do the same one
    // column further in.
    PlaceLine(c, LTab, 4, 8, x0 + step, b - 3 * o, step, 0);
    PlaceLine(c, LTab, 12, 4, x0 + 9 * step, c.Y(3), 0, c.CH + o);
    PlaceLine(c, LTab, 16, 4, x0 + step, l0, 0, -(c.CH + o));
    PlaceLine(c, LTab, 20, 8, x0 + step, b + c.CH - 2 * o, step, 0);
    PlaceLine(c, LTab, 28, 4, x0 + 8 * step, c.Y(3), 0, c.CH + o);
    // The sides of the inner U are columns 1 and 8, so the foundations belong round columns 3 to
    // 6. Their gaps are 2 * o instead of o, which makes the block 3 * o wider; half of that is
    // taken off on the left to keep it centred.
    PlaceGrid(c, LFnd, 0, 4, 4, x0 + 3 * step - 3 * o / 2, c.Y(3) - o, c.CW + 2 * o, c.CH + 2 * o);
    PlacePile(c, LStk, 0, x0 - c.CW / 2, b - 3 * o + (c.CH + o) / 2);
}

void PatternBlock248(LayoutContext& c)
{
    const int p = c.WinH >= 800 ? 25 : c.WinH >= 500 ? 15 : 10;
    const int g = MainGame->GridGapX();
    const int s = std::max(c.G20 + 30, (c.W - 9 * c.CW - 9 * g - 15) / 2);
    TwoRows(c, LFnd, 8, s + c.CW + 2 * g + 15, c.CW + g, c.Top + p + 15, c.Top + p + 15 + c.CH + g);
    // Foundation 8 is the first pile of the second row, so the single tableau pile goes under the
    // left end of both rows. The stock is set at half their height difference, between the two
    // rows.
    PlacePile(c, LTab, 0, c.FX(0), c.FY(8) + c.CH + g + 15);
    PlacePile(c, LStk, 0, s, c.FY(0) + (c.CH + g) / 2);
}

void PatternBlock249(LayoutContext& c)
{
    const int g = MainGame->HorzFanCardGap();
    int x = (c.W - 4 * c.CW - 3 * g) / 2;
    if (x < 5)
        x = c.ScreenH < 700 ? 2 : 5;
    // Just the four tableau piles are placed here, but the height also counts the stock group and
    // the second waste: one of each makes six rows, so the column moves up as if they stood under
    // it.
    const int piles = PatternsGP(Param::StockGroupCount) + PatternsGP(Param::SecondWasteCount) + 4;
    // The piles go straight down in a column one card wide, while x was centred for four cards and
    // three gaps, which leaves space to the right of each pile.
    PlaceLine(c, LTab, 0, 4, x, CentredYTopFirst(c, piles * c.CH + 3 * g + 15, c.Top + 10), 0, c.CH + g);
}

// A stock group stands right of the grid, the stock level with the first row and the waste with
// the second; the grid and the column of the stock are centred together. Reserves stand in one row
// above the grid, centred over it, clear of the labels over its first row.
void PatternBlock250(LayoutContext& c)
{
    const int o = MainGame->HorzFanStepFaceUp() + (c.WinH < 500 ? 2 : 5);
    const int stockPiles = std::min(2, PatternsGP(Param::StockGroupCount));
    // The count is limited at both ends because it drives the placing loop below and the width
    // arithmetic; zero reserves also take no height above the grid.
    const int reserves = std::clamp(PatternsGP(Param::ReserveCount), 0, MaxReserves);
    const int stockGap = 3 * o;
    const int stockWidth = stockPiles > 0 ? stockGap + c.CW : 0;
    const int reserveHeight = reserves > 0 ? c.CH + 30 : 0;
    // The whole block is centred with the reserve row included, and the grid then moves down by
    // reserveHeight. Subtracting the same amount for the reserves brings them back to the centred
    // top, so the two uses must stay equal.
    PlaceGrid(c, LTab, 0, 4, 10, std::max(40, (c.W - 10 * c.CW - 9 * o - stockWidth) / 2),
              CentredYTopFirst(c, 4 * c.CH + 3 * o + reserveHeight, c.Top + 40) + reserveHeight, c.CW + o,
              c.CH + o);
    for (int k = 0; k < stockPiles; ++k)
        PlacePile(c, LStk, k, c.X(9) + c.CW + stockGap, c.Y(10 * k));
    // Half of the unused columns go on the left: four reserves start (10 - 4) / 2 = 3 steps in,
    // over columns 3 to 6. The minimum of 2 is applied to this start and not to single piles, so
    // the spacing is kept.
    const int reserveLeft = c.X(0) + (10 - reserves) * (c.CW + o) / 2;
    for (int k = 0; k < reserves; ++k)
        PlacePile(c, LRes, k, std::max(2, reserveLeft) + k * (c.CW + o), c.Y(0) - reserveHeight);
}

void PatternBlock251(LayoutContext& c)
{
    int o = 2, p = 3;
    if (c.WinH >= 700) {
        o = 10;
        p = 10;
    } else if (c.WinH >= 500) {
        o = 7;
        p = 8;
    }
    // Foundations and tableau share f and the same step, so each of the thirteen foundations heads
    // a column of three tableau piles.
    const int f = std::max(p, (c.W - 13 * c.CW - 12 * o) / 2);
    const int b = CentredYTopFirst(c, 5 * c.CH + 5 * o + 15, c.Top + 10);
    PlaceLine(c, LFnd, 0, 13, f, b, c.CW + o, 0);
    PlaceGrid(c, LTab, 0, 3, 13, f, b + c.CH + o, c.CW + o, c.CH + o);
    const int sy = c.Y(26) + c.CH + 2 * o + 15;
    // The two piles are placed evenly about column 6, the middle of thirteen, measured from its
    // neighbours 5 and 7.
    PlacePile(c, LStk, 0, c.X(5) + c.CW / 2 - 8, sy);
    PlacePile(c, LStk, 1, c.X(7) - c.CW / 2 + 8, sy);
}

// The first y of codes 252 to 254: half the free height with Top not added back, at least
// Top + 10.
int HalfFreeHeight(const LayoutContext& c, int height) { return std::max(c.Top + 10, (c.Bottom - c.Top - height) / 2); }

void PatternBlock252(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 3 : 10;
    // Thirteen piles centred as if there were twelve.
    PlaceLine(c, LTab, 0, 13, std::max(5, (c.W - 12 * c.CW - 11 * o - 5) / 2),
              HalfFreeHeight(c, 4 * c.CH + 3 * o + 15), c.CW + o, 0);
    int sy = c.Y(0) + 4 * c.CH + 3 * o + 15;
    // A low screen has no room for the full drop under the row, so the pile moves up by half a
    // card.
    if (c.ScreenH < 500)
        sy -= c.CH / 2;
    PlacePile(c, LStk, 2, c.X(5) + (c.CW + o) / 2, sy);
}

void PatternBlock253(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 3 : 10;
    const int g = std::max(5, (c.W - 12 * c.CW - 15 * o - 5) / 2);
    const int b = HalfFreeHeight(c, 6 * c.CH + 5 * o + 15);
    PlaceLine(c, LTab, 0, 10, g + c.CW + 2 * o, b, c.CW + o, 0);
    PlaceLine(c, LFnd, 0, 4, g, b + c.CH + o, 0, c.CH + o);
    PlaceLine(c, LFnd, 4, 4, c.X(9) + c.CW + 2 * o, b + c.CH + o, 0, c.CH + o);
    // The foundation columns end at b + 5 * CH + 4 * o. A middle screen puts the stock row right
    // there, a high screen lower by 3 * o + 15, and a low one a card higher, level with the last
    // foundations.
    const int sy = c.ScreenH >= 700   ? b + 5 * c.CH + 7 * o + 15
                   : c.ScreenH >= 500 ? b + 5 * c.CH + 4 * o
                                      : b + 4 * c.CH + 4 * o;
    PlacePile(c, LStk, 0, c.X(4) + (c.CW + 2 * o) / 2, sy);
    // Cells, when the game has them, in the stock's row: up to four under the first columns, up
    // to four under the last.
    for (int i = 0; i < std::min(c.h, 8); ++i)
        PlacePile(c, LRes, i, c.X(i < 4 ? i : i + 2), sy);
}

void PatternBlock254(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 3 : 15;
    const int g = std::max(25, (c.W - 8 * c.CW - 13 * o) / 2);
    const int b = HalfFreeHeight(c, 5 * c.CH + 4 * o + 15);
    PlaceGrid(c, LTab, 0, 4, 6, g + c.CW + 3 * o, b, c.CW + o, c.CH + o);
    // Foundation i % 4 takes the height of grid row i % 4, whose first pile is 6 * (i % 4). The
    // first four stand left of the grid and the others right of it.
    for (int i = 0; i < 8; ++i)
        PlacePile(c, LFnd, i, i < 4 ? g : c.X(5) + c.CW + 3 * o, c.Y(6 * (i % 4)));
    PlacePile(c, LStk, 0, c.X(2) + (c.CW + 2 * o) / 2, b + 4 * c.CH + 6 * o + 15);
}

void PatternBlock255(LayoutContext& c)
{
    const int p = c.ScreenH >= 700 ? 20 : c.ScreenH >= 500 ? 10 : 4;
    const int g = std::max(25, (c.W - 7 * c.CW - 24) / 2);
    const int b = std::max(c.Top + 5, c.Top + (c.Bottom - c.Top - 6 * c.CH - 2 * p - 15) / 2 - 10);
    const int column = c.CW + 2, row = c.CH + p;
    // A diamond of thirteen in rows of 1, 4, 3, 4 and 1.
    PlacePile(c, LTab, 0, g + 3 * column, b);
    // Rows of four use columns 0, 2, 4 and 6, and the row of three uses 1, 3 and 5, which staggers
    // them; the single piles stand in column 3, the middle.
    PlaceLine(c, LTab, 1, 4, g, b + row, 2 * column, 0);
    PlaceLine(c, LTab, 5, 3, g + column, b + 2 * row, 2 * column, 0);
    PlaceLine(c, LTab, 8, 4, g, b + 3 * row, 2 * column, 0);
    PlacePile(c, LTab, 12, g + 3 * column, b + 4 * row);
    // The second waste goes to the window's lower right corner, measured on the main window's
    // client area, or beyond the window when the corner would cover the diamond.
    const ITableMetrics& window = TableMetrics();
    int sx = window.ClientWidth() - c.CW - 25, sy = window.StatusBarTop() - c.CH - 25;
    // Pile 11 is the rightmost pile of the last wide row, so it marks the corner of the diamond.
    // With a client width of 800 and CW 70, sx is 705; if pile 11 ends at 720, the waste goes to
    // 940, two card widths past the edge.
    if (sx < c.X(11) + c.CW || sy < c.Y(11) + c.CH) {
        sx = window.ClientWidth() + 2 * c.CW;
        sy = window.ClientHeight() + 2 * c.CH;
    }
    PlacePile(c, LStk, 2, sx, sy);
}

void PatternBlock256(LayoutContext& c)
{
    int o = 4, q = 7;
    if (c.ScreenH >= 700) {
        o = 12;
        q = 10;
    } else if (c.ScreenH >= 500) {
        o = 5;
    }
    const int x0 = std::max(25, (c.W - 9 * c.CW - 12 * o) / 2);
    const int e = (c.CW + o) / 2, step = c.CW + o;
    const int b = std::max(c.Top + 5, c.Top + (c.Bottom - c.Top - 5 * c.CH - o * q - 15) / 2 - 10);
    // The distance under the foundations is (q - 6) * o: a single gap o with q 7, but four gaps,
    // 48, on a high screen with q 10 and o 12.
    const int y0 = b + c.CH + (q - 6) * o;
    // Three pyramids of six.
    for (int k = 0; k < 3; ++k) {
        // A pyramid is 3 * CW + 2 * o wide and 3 * o separates it from the next, which gives the
        // step 3 * CW + 5 * o. The apex stands one column in from the left end of the base.
        const int apex = x0 + c.CW + o + k * (3 * c.CW + 5 * o);
        PlacePile(c, LTab, 6 * k, apex, y0);
        PlaceLine(c, LTab, 6 * k + 1, 2, apex - e, y0 + c.CH + o, step, 0);
        PlaceLine(c, LTab, 6 * k + 3, 3, apex - step, y0 + 2 * (c.CH + o), step, 0);
    }
    // No minimum for the foundation row.
    PlaceLine(c, LFnd, 0, 8, (c.W - 8 * c.CW - 7 * o) / 2, b, step, 0);
    const int sy = c.Y(3) + c.CH + 2 * o + 15;
    // Pile 6 is the apex of the middle pyramid; half a card and 15 to either side centres the pair
    // under it with a gap of 30.
    PlacePile(c, LStk, 0, c.X(6) - c.CW / 2 - 15, sy);
    PlacePile(c, LStk, 1, c.X(6) + c.CW / 2 + 15, sy);
}

void PatternBlock257(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 4 : 6;
    // The six columns are centred first and the stock's width and gap are then taken off, so the
    // stock stands outside the centred part until the minimum of 25 applies.
    const int s = std::max(25, (c.W - 6 * c.CW - 14 * o) / 2 - c.CW - 4 * o);
    const int b = CentredY(c, 5 * c.CH + 3 * o, c.Top + 10);
    const int x0 = s + c.CW + 4 * o, x6 = x0 + 5 * c.CW + 14 * o;
    // Two mirrored groups of six: an outer pile at top and bottom, four in a column inside.
    for (int g = 0; g < 2; ++g) {
        const int outer = g == 0 ? x0 : x6, inner = g == 0 ? x0 + c.CW + 3 * o : x6 - c.CW - 3 * o;
        PlacePile(c, LTab, 6 * g, outer, b);
        // The inner column starts half a card lower than the outer pile and ends half a card above
        // the foot of the lower one. The outer piles set the full height of 5 * CH + 3 * o used
        // for b.
        PlaceLine(c, LTab, 6 * g + 1, 4, inner, b + c.CH / 2, 0, c.CH + o);
        PlacePile(c, LTab, 6 * g + 5, outer, b + 4 * c.CH + 3 * o);
    }
    // The two foundation columns fill the middle and take their heights from piles 1 to 4, the
    // inner column of the left group, so they line up with both groups.
    for (int i = 0; i < 8; ++i)
        PlacePile(c, LFnd, i, i < 4 ? x0 + 2 * c.CW + 6 * o : x0 + 3 * c.CW + 8 * o, c.Y(1 + i % 4));
    PlacePile(c, LStk, 0, s, c.Y(2) + (c.CH + o) / 2);
}

}  // namespace

// Returns true once a block has run. A number without a case, 242 among them, places nothing and
// returns false, which tells the caller that this function did not handle the layout. A new block
// needs its own case here to be reached.
bool RunPatternLayout(LayoutContext& c)
{
    switch (c.TableauCodeNumber()) {
        case 206: PatternBlock206(c); return true;
        case 207: PatternBlock207(c); return true;
        case 208: PatternBlock208(c); return true;
        case 209: PatternBlock209(c); return true;
        case 210: PatternBlock210(c); return true;
        case 211: RowUnderFoundationPairs(c, 6); return true;
        case 212: PatternBlock212(c); return true;
        case 213: PatternBlock213(c); return true;
        case 214: PatternBlock214(c); return true;
        case 215: PatternBlock215(c); return true;
        case 216: PatternBlock216(c); return true;
        case 217: PatternBlock217(c); return true;
        case 218: PatternBlock218(c); return true;
        case 219: PatternBlock219(c); return true;
        case 220: PatternBlock220(c); return true;
        case 221: PatternBlock221(c); return true;
        case 222: PatternBlock222(c); return true;
        case 223: PatternBlock223(c); return true;
        case 224: PatternBlock224(c); return true;
        case 225: PatternBlock225(c); return true;
        case 226: PatternBlock226(c); return true;
        case 227: GridBesideNarrowingGap(c, 4); return true;
        case 228: PatternBlock228(c); return true;
        case 229: PatternBlock229(c); return true;
        case 230: GridBesideNarrowingGap(c, 5); return true;
        case 231: PatternBlock231(c); return true;
        case 232: PatternBlock232(c); return true;
        case 233: PatternBlock233(c); return true;
        case 234: PatternBlock234(c); return true;
        case 235: PatternBlock235(c); return true;
        // 238 places every pile as 236 does.
        case 236:
        case 238: RowUnderFoundationPairs(c, 8); return true;
        case 237: PatternBlock237(c); return true;
        case 239: PatternBlock239(c); return true;
        case 240: PatternBlock240(c); return true;
        case 241: PatternBlock241(c); return true;
        case 243: PatternBlock243(c); return true;
        case 244: PatternBlock244(c); return true;
        case 245: PatternBlock245(c); return true;
        case 246: PatternBlock246(c); return true;
        case 247: PatternBlock247(c); return true;
        case 248: PatternBlock248(c); return true;
        case 249: PatternBlock249(c); return true;
        case 250: PatternBlock250(c); return true;
        case 251: PatternBlock251(c); return true;
        case 252: PatternBlock252(c); return true;
        case 253: PatternBlock253(c); return true;
        case 254: PatternBlock254(c); return true;
        case 255: PatternBlock255(c); return true;
        case 256: PatternBlock256(c); return true;
        case 257: PatternBlock257(c); return true;
        default: return false;
    }
}
