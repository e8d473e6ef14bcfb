// Layout blocks whose tableau is a grid of rows and columns (board games, squares, blocks of
// rows), with the stock group, foundations and reserves placed round it.

// own
#include "engine/params/game_params.h"
#include "table/layouts/layout_blocks.h"
#include "table/layouts/layout_shapes.h"
#include "table/places/pile_origins.h"

// std
#include <algorithm>

namespace {

int GridGP(int number) { return LayoutContext::GP(number); }

// A square grid with the stock left of it and the second waste right of it; the foundations are
// off the table. cols x rows piles, first column x0, step CW + 10 both ways.
void GridWithStockGap(LayoutContext& c, int cols, int rows, int x0, int y0, int slack, int stockRowPile)
{
    const int z = StockGapBesideGrid(c, x0, slack);
    PlaceGrid(c, LTab, 0, rows, cols, x0, y0, c.CW + 10, c.CH + 10);
    for (int i = 0; i < 4; ++i)
        c.SetFX(i, NoPosition);
    c.SetSX(0, x0 - c.CW - z);
    c.SetSY(0, c.Y(stockRowPile));
    c.SetSX(1, NoPosition);
    c.SetSX(2, c.X(cols - 1) + c.CW + z);
    c.SetSY(2, c.SY(0));
}

void GridBlock051(LayoutContext& c)
{
    const int x0 = (c.W - 4 * c.CW - 40) / 2;
    const int y0 = CentredY(c, 4 * c.CH + 30, c.Row1);
    GridWithStockGap(c, 4, 4, x0, y0, 10, 4);
    c.SetSY(0, c.Y(4) + (c.CH + 10) / 2);
    c.SetSY(2, c.SY(0));
}

void GridBlock058(LayoutContext& c)
{
    const bool low = c.WinH < 500;
    const int o = low ? 10 : 30, t = low ? 30 : 50;
    c.SetSX(0, std::max(25, (c.W - 7 * c.CW - 100) / 2 - c.CW - 37));
    c.SetSY(0, c.V4(1) - o);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 15, c.SY(0));
    // The grid starts right of the waste, so the waste is placed first.
    for (int r = 0; r < 4; ++r)
        PlaceLine(c, LTab, 5 * r, 5, c.SX(1) + c.CW + t, c.V4(r + 1), c.CW + 10, 0);
    PlacePile(c, LFnd, 0, c.X(0) - c.CW - 30, c.V4(2));
    PlacePile(c, LFnd, 1, c.X(4) + c.CW + 30, c.V4(2));
    PlacePile(c, LFnd, 2, c.FX(0), c.V4(3));
    PlacePile(c, LFnd, 3, c.FX(1), c.V4(3));
}

void GridBlock066(LayoutContext& c)
{
    const int s = c.ScreenH < 500 ? 1 : 3;
    const bool reserve = GridGP(Param::ReserveCount) == 1;
    const int k = reserve ? 6 : 5;
    int x0 = std::max(15, (c.W - (k + 1) * c.CW - 3 * (k - 1) - 50 * (k - 4)) / 2);
    if (reserve) {
        c.SetRX(0, x0);
        x0 += c.CW + 50;
    }
    const int y0 = CentredY(c, 5 * c.CH + 4 * s, c.Top + 2);
    PlaceGrid(c, LTab, 0, 5, 5, x0, y0, c.CW + 3, c.CH + s);
    if (reserve)
        c.SetRY(0, c.Y(12));
    PlacePile(c, LStk, 0, c.X(4) + c.CW + 50, c.Y(5) + c.CH / 3);
    PlacePile(c, LStk, 2, c.SX(0), c.Y(15) - c.CH / 3);
}

void GridBlock068(LayoutContext& c)
{
    const int s = c.ScreenH < 500 ? 1 : 3;
    const int x0 = std::max(15, (c.W - 6 * c.CW - 62) / 2 + c.CW + 50);
    const int y0 = CentredY(c, 5 * c.CH + 4 * s, c.Top + 2);
    // The rows step by CH + 3 even on a low screen, where s is 1.
    PlaceGrid(c, LTab, 0, 5, 5, x0, y0, c.CW + 3, c.CH + 3);
    PlacePile(c, LStk, 1, x0 - c.CW - 50, c.Y(5));
    // The stock, when the game shows it, stands above the waste.
    PlacePile(c, LStk, 0, c.SX(1), c.Y(0));
}

void GridBlock079(LayoutContext& c)
{
    c.SetSX(0, std::max(25, (c.W - 5 * c.CW - 130) / 2));
    const int firstStockY = CentredY(c, 3 * c.CH + 60, c.Top + 10) + c.CH + 10;
    const int x0 = c.SX(0) + c.CW + 60;
    PlaceGrid(c, LTab, 0, 3, 3, x0, firstStockY - c.CH - 10, c.CW + 20, c.CH + 10);
    PlacePile(c, LStk, 2, c.X(2) + c.CW + 60, firstStockY);
    c.SetSY(0, c.Y(3) - (c.CH + 10) / 2 - 15);
    PlacePile(c, LStk, 1, c.SX(0), c.SY(0) + c.CH + 20);
}

void GridBlock081(LayoutContext& c)
{
    // With the stock hidden the waste stands in its place.
    const int p = GridGP(Param::StockShown) == 1 ? 0 : 1;
    const int y0 = CentredY(c, 4 * c.CH + 30, c.Top + 5);
    c.SetSX(p, std::max(25, (c.W - 8 * c.CW - 105) / 2));
    c.SetSY(p, y0 + c.CH + 10 + (c.CH + 10) / 2);
    PlaceGrid(c, LTab, 0, 4, 5, c.SX(p) + c.CW + 40, y0, c.CW + 5, c.CH + 10);
    for (int i = 0; i < 4; ++i)
        PlacePile(c, LFnd, i, c.X(19) + c.CW + 45, c.Y(5 * i));
    for (int i = 4; i < 8; ++i)
        PlacePile(c, LFnd, i, c.FX(0) + c.CW + 5, c.FY(i - 4));
}

void GridBlock088(LayoutContext& c)
{
    const int x0 = std::max(10, (c.W - 10 * c.CW - 40) / 2);
    const int y0 = CentredYTopFirst(c, 4 * c.CH + 60, c.Top + 10);
    PlaceGrid(c, LTab, 0, 3, 5, x0, y0, 2 * c.CW + 10, c.CH + 20);
    PlaceLine(c, LTab, 15, 3, x0, y0 + 3 * (c.CH + 20), 2 * c.CW + 10, 0);
    PlacePile(c, LStk, 2, c.X(4), c.Y(17) + 15);
}

// A grid of `cols` columns and four rows right of the stock, with a column of four foundations
// (and a second column beside it) right of the grid: the stock and the waste stand one above
// the other at the height of the second row.
void GridBesideStockColumn(LayoutContext& c, int cols, int o, int t, int firstGap, int foundationGap,
                           int stockX)
{
    const int y0 = CentredYTopFirst(c, 4 * c.CH + 3 * t, c.Top + 10);
    c.SetSX(0, stockX);
    c.SetSY(0, y0 + c.CH + t - 15);
    PlacePile(c, LStk, 1, c.SX(0), c.SY(0) + c.CH + t + 15);
    PlaceGrid(c, LTab, 0, 4, cols, c.SX(0) + c.CW + firstGap, y0, c.CW + o, c.CH + t);
    for (int k = 0; k < 4; ++k)
        PlacePile(c, LFnd, k, c.X(cols - 1) + c.CW + foundationGap, c.Y(cols * k));
}

void GridBlock089(LayoutContext& c)
{
    const bool low = c.WinH < 500;
    const int o = low ? 48 : 65, t = low ? 10 : 20;
    GridBesideStockColumn(c, 4, o, t, o / 2, LayoutTrunc(5.0 * o / 3), std::max(20, (c.W - 6 * c.CW - 5 * o) / 2));
}

void GridBlock091(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 5 : 20;
    const int x0 = std::max(20, (c.W - 7 * c.CW - 9 * o) / 2);
    for (int r = 0; r < 3; ++r)
        PlaceLine(c, LTab, 3 * r, 3, x0, c.Row(r + 1), c.CW + o, 0);
    // Four rows of four foundations right of the grid; the last row on the fourth layout row.
    const int rows[] = {c.Y(0), c.Y(3), c.Y(6), c.Row4};
    for (int r = 0; r < 4; ++r)
        PlaceLine(c, LFnd, 4 * r, 4, c.X(2) + c.CW + 3 * o, rows[r], c.CW + o, 0);
    PlacePile(c, LStk, 0, c.X(0), c.Row4 + 15);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 20, c.SY(0));
}

void GridBlock092(LayoutContext& c)
{
    const bool low = c.WinH < 500;
    const int o = low ? 8 : 12, t = low ? 15 : 25;
    GridBesideStockColumn(c, 5, o, t, 4 * o, 4 * o, std::max(20, (c.W - 8 * c.CW - 13 * o) / 2));
    for (int k = 4; k < 8; ++k)
        PlacePile(c, LFnd, k, c.FX(0) + c.CW + o, c.FY(k - 4));
}

void GridBlock093(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 6 : 10;
    int x0 = (c.W - 5 * (c.CW + o)) / 2;
    const int y0 = CentredY(c, 3 * (c.CH + o), c.Row1);
    const int z = StockGapBesideGrid(c, x0, o);
    PlaceGrid(c, LTab, 0, 2, 5, x0, y0, c.CW + o, c.CH + o);
    PlaceLine(c, LTab, 10, 3, c.X(1), y0 + 2 * (c.CH + o), c.CW + o, 0);
    for (int i = 0; i < 4; ++i)
        c.SetFX(i, NoPosition);
    PlacePile(c, LStk, 0, c.X(5) - c.CW - z, c.Y(5));
    c.SetSX(1, NoPosition);
    PlacePile(c, LStk, 2, c.X(4) + c.CW + z, c.SY(0));
}

// Codes 094 and 095: three rows of three or four columns.
void GridBlock094(LayoutContext& c, int cols)
{
    const int x0 = (c.W - cols * (c.CW + 10)) / 2;
    const int y0 = CentredY(c, 3 * c.CH + 30, c.Row1);
    GridWithStockGap(c, cols, 3, x0, y0, 10, 4);
}

void GridBlock115(LayoutContext& c)
{
    const bool low = c.WinH < 500;
    const int o = low ? 3 : 4, t = low ? 3 : 4, q = low ? 6 : 15;
    const int x0 = std::max(10, (c.W - 10 * c.CW - 7 * o - 2 * q) / 2);
    const int y0 = CentredYTopFirst(c, 4 * c.CH + 3 * t, c.Top + 10);
    PlaceGrid(c, LTab, 0, 3, 4, x0, y0, c.CW + o, c.CH + t);
    const int fx = c.X(3) + c.CW + q;
    PlaceGrid(c, LFnd, 0, 4, 2, fx, y0, c.CW + o, c.CH + t);
    PlaceGrid(c, LTab, 12, 4, 4, c.FX(1) + c.CW + q, c.FY(0), c.CW + o, c.CH + t);
    const int sy = c.Y(11) + c.CH + t + 15;
    PlacePile(c, LStk, 0, c.X(1) - 11, sy);
    PlacePile(c, LStk, 1, c.X(1) + c.CW + 11, sy);
}

void GridBlock119(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 8 : 12;
    const int x0 = std::max(25, (c.W - 8 * c.CW - 11 * o) / 2);
    // No minimum: on a low window the grid may start above Top.
    const int y0 = LayoutTrunc(c.Top + (c.Bottom - c.Top - 4 * c.CH - 3 * o) / 2.0);
    const int wide = c.CW + LayoutTrunc(1.7 * o);
    for (int r = 0; r < 4; ++r) {
        const int y = y0 + r * (c.CH + o);
        const int first = 7 * r;
        PlacePile(c, LTab, first, x0 + c.CW + 4 * o, y);
        PlacePile(c, LTab, first + 1, c.X(first) + wide, y);
        PlaceLine(c, LTab, first + 2, 4, c.X(first + 1) + c.CW + o, y, c.CW + o, 0);
        PlacePile(c, LTab, first + 6, c.X(first + 5) + wide, y);
    }
    PlacePile(c, LStk, 0, x0, y0);
    PlacePile(c, LStk, 1, x0, y0 + c.CH + o + 15);
    PlacePile(c, LStk, 2, x0, y0 + 3 * c.CH + 3 * o);
}

void GridBlock122(LayoutContext& c)
{
    const int x0 = (c.W - 3 * c.CW - 30) / 2;
    const int y0 = CentredY(c, 3 * c.CH + 30, c.Row1);
    GridWithStockGap(c, 3, 3, x0, y0, 10, 4);
    c.SetSY(2, c.Y(4));
    // A game whose stock fills the places itself has no waste: the stock stands alone, level with
    // the middle row and the discard pile.
    if (GridGP(Param::StockGroupCount) < 2) {
        c.SetSY(0, c.Y(4));
        return;
    }
    c.SetSY(0, c.Y(4) - c.CH / 2 - 15);
    PlacePile(c, LStk, 1, c.SX(0), c.SY(0) + c.CH + 15);
}

void GridBlock123(LayoutContext& c)
{
    const bool second = GridGP(Param::SecondWasteCount) != 0;
    int o = second ? 5 : 10;
    const int k = second ? 6 : 4, j = second ? 4 : 3;
    if (c.WinH < 500)
        o = 1;
    const int x0 = std::max(25, (c.W - k * c.CW - j * o - 10) / 2);
    const int y0 = c.Top + (c.Bottom - c.Top - 4 * c.CH - 3 * o) / 2;
    PlaceGrid(c, LTab, 0, 4, 4, x0, y0, c.CW + o, c.CH + o);
    if (GridGP(Param::SecondWasteCount) == 1)
        PlacePile(c, LStk, 2, c.X(3) + o + 2 * c.CW, c.Y(7) + (c.CH + o) / 2);
}

void GridBlock124(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 10 : 15;
    const int x0 = std::max(25, (c.W - 3 * c.CW - 2 * o) / 2);
    const int y0 = c.Top + (c.Bottom - c.Top - 3 * c.CH - 2 * o) / 2;
    PlaceGrid(c, LTab, 0, 3, 3, x0, y0, c.CW + o, c.CH + o);
}

void GridBlock125(LayoutContext& c)
{
    // The gap grows with the window in four steps.
    const int o = c.WinH < 500 ? 2 : c.WinH < 650 ? 3 : c.WinH < 800 ? 6 : 9;
    const bool second = GridGP(Param::SecondWasteCount) != 0;
    const int k = second ? 7 : 5, j = second ? 4 : 3;
    const int x0 = std::max(25, (c.W - k * c.CW - j * o) / 2);
    const int y0 = c.Top + (c.Bottom - c.Top - 5 * c.CH - 4 * o) / 2;
    PlaceGrid(c, LTab, 0, 5, 5, x0, y0, c.CW + o, c.CH + o);
    if (GridGP(Param::SecondWasteCount) == 1)
        PlacePile(c, LStk, 2, c.X(4) + o + 2 * c.CW, c.Y(10));
}

void GridBlock131(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int t = low ? 50 : 60, s = low ? 20 : 40;
    const int x0 = std::max(10, (c.W - 5 * c.CW - 5 * t) / 2);
    const int y0 = CentredY(c, 3 * c.CH + 2 * s, c.Top + 22);
    PlaceGrid(c, LTab, 0, 3, 4, x0, y0, c.CW + t, c.CH + s);
    PlacePile(c, LTab, 12, c.X(3) + c.CW + 2 * t, c.Y(11));
}

void GridBlock142(LayoutContext& c)
{
    const int x0 = std::max(15, (c.W - 5 * c.CW - 74) / 2);
    const int y0 = CentredY(c, 4 * c.CH + 9, c.Top + 15);
    PlaceGrid(c, LTab, 0, 4, 4, x0, y0, c.CW + 3, c.CH + 3);
    PlacePile(c, LStk, 0, c.X(3) + c.CW + 65, c.Y(4) - 15);
    PlacePile(c, LStk, 2, c.SX(0), c.Y(8) + 15);
}

void GridBlock145(LayoutContext& c)
{
    const int x0 = std::max(10, (c.W - 7 * c.CW - 60) / 2);
    const int y0 = CentredY(c, 4 * c.CH + 45, c.Top + 15);
    PlaceGrid(c, LTab, 0, 3, 7, x0, y0, c.CW + 10, c.CH + 10);
    const int sy = c.Y(14) + c.CH + 25;
    PlacePile(c, LStk, 0, c.X(3) - c.CW / 2 - 15, sy);
    PlacePile(c, LStk, 2, c.X(3) + c.CW / 2 + 15, sy);
}

void GridBlock149(LayoutContext& c)
{
    const int t = c.WinH < 500 ? 12 : 22;
    c.SetSX(0, std::max(15, (c.W - 9 * c.CW - 70) / 2));
    const int y0 = CentredYTopFirst(c, 4 * c.CH + 4 * t, c.Top + 10);
    PlaceGrid(c, LTab, 0, 3, 8, c.SX(0) + c.CW + 20, y0, c.CW + 5, c.CH + t);
    PlacePile(c, LTab, 24, c.SX(0), c.Y(16));
    PlaceUnder(c, LRes, 0, 8, LTab, 0, c.Y(16) + c.CH + 2 * t);
    c.SetSY(0, c.Y(8) - 15);
}

}  // namespace

bool RunGridLayout(LayoutContext& c)
{
    switch (c.TableauCodeNumber()) {
        case 51:
            GridBlock051(c);
            return true;
        case 58:
            GridBlock058(c);
            return true;
        case 66:
            GridBlock066(c);
            return true;
        case 68:
            GridBlock068(c);
            return true;
        case 79:
            GridBlock079(c);
            return true;
        case 81:
            GridBlock081(c);
            return true;
        case 88:
            GridBlock088(c);
            return true;
        case 89:
            GridBlock089(c);
            return true;
        case 91:
            GridBlock091(c);
            return true;
        case 92:
            GridBlock092(c);
            return true;
        case 93:
            GridBlock093(c);
            return true;
        case 94:
            GridBlock094(c, 3);
            return true;
        case 95:
            GridBlock094(c, 4);
            return true;
        case 115:
            GridBlock115(c);
            return true;
        case 119:
            GridBlock119(c);
            return true;
        case 122:
            GridBlock122(c);
            return true;
        case 123:
            GridBlock123(c);
            return true;
        case 124:
            GridBlock124(c);
            return true;
        case 125:
            GridBlock125(c);
            return true;
        case 131:
            GridBlock131(c);
            return true;
        case 142:
            GridBlock142(c);
            return true;
        case 145:
            GridBlock145(c);
            return true;
        case 149:
            GridBlock149(c);
            return true;
        default:
            return false;
    }
}
