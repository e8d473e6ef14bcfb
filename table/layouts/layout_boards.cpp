// Layout blocks that lay out boards of many shapes round the foundations: grids with a gap, rings,
// a diamond, an octagon, pyramids, arches, frames and T shapes, and rows with the stock group
// beside them.

// own
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "table/layouts/layout_blocks.h"
#include "table/layouts/layout_shapes.h"
#include "table/places/pile_origins.h"

// std
#include <algorithm>

namespace {

int BoardsGP(int number) { return LayoutContext::GP(number); }

void BoardBlock155(LayoutContext& c)
{
    const int o = c.WinH >= 610 ? 7 : c.WinH >= 500 ? 5 : 4;
    const int x0 = std::max(5, (c.W - 11 * c.CW - 14 * o) / 2);
    const int y0 = CentredYTopFirst(c, 5 * c.CH + 5 * o, c.Top + 5);
    // Four rows of ten with a gap in the middle for the foundations.
    for (int r = 0; r < 4; ++r) {
        const int y = y0 + r * (c.CH + o);
        PlaceLine(c, LTab, 10 * r, 5, x0, y, c.CW + o, 0);
        PlaceLine(c, LTab, 10 * r + 5, 5, x0 + 5 * (c.CW + o) + c.CW + 5 * o, y, c.CW + o, 0);
    }
    for (int i = 0; i < 4; ++i)
        PlacePile(c, LFnd, i, c.X(4) + c.CW + 3 * o, c.Y(10 * i));
    PlaceUnder(c, LRes, 0, 10, LTab, 0, c.Y(30) + c.CH + 3 * o);
}

void BoardBlock156(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 4 : 8;
    PlacePile(c, LStk, 0, std::max(5, (c.W - 9 * c.CW - 10 * o - 15) / 2), c.Row1);
    PlacePile(c, LStk, 1, c.SX(0), c.Row1 + c.CH + 25);
    PlaceLine(c, LFnd, 0, 8, c.SX(0) + c.CW + 3 * o, c.Row1, c.CW + o, 0);
    const int q = (c.FX(7) - c.FX(0) - 4 * c.CW) / 12;
    PlaceLine(c, LTab, 0, 5, c.FX(0) + 4 * q, c.SY(1), c.CW + q, 0);
}

void BoardBlock157(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 4 : 14;
    const int k = LayoutTrunc(1.4 * c.CW);
    c.SetSX(0, 30);
    c.SetSX(1, 30);
    // A ring of twelve, clockwise from the top middle.
    const int y0 = CentredYTopFirst(c, 5 * c.CH + 4 * o, c.Top + 5);
    const int x0 = c.SX(0) + 15 + 3 * c.CW + k + k / 2 + k / 3;
    PlacePile(c, LTab, 0, x0, y0);
    PlacePile(c, LTab, 1, x0 + c.CW + k, y0);
    PlaceLine(c, LTab, 2, 3, c.X(1) + c.CW + k, y0 + c.CH + o, 0, c.CH + o);
    const int y5 = c.Y(4) + c.CH + o;
    PlacePile(c, LTab, 5, c.X(1), y5);
    PlacePile(c, LTab, 6, x0, y5);
    PlacePile(c, LTab, 7, x0 - c.CW - k / 3, y5);
    PlaceLine(c, LTab, 8, 3, c.X(7) - c.CW - k / 2, c.Y(4), 0, -(c.CH + o));
    PlacePile(c, LTab, 11, c.X(7), y0);
    // A ring of twelve foundations inside it.
    const int q = (c.X(2) - c.X(10) - 6 * c.CW) / 8;
    const int half = o / 2;
    PlacePile(c, LFnd, 0, c.X(10) + 3 * c.CW + 4 * q, c.Y(2));
    PlacePile(c, LFnd, 1, c.FX(0) + c.CW + q, c.FY(0));
    PlacePile(c, LFnd, 2, c.FX(1) + c.CW + q, c.FY(1) + half);
    PlacePile(c, LFnd, 3, c.FX(2), c.FY(2) + c.CH + half);
    PlacePile(c, LFnd, 4, c.FX(2), c.FY(3) + c.CH + half);
    PlacePile(c, LFnd, 5, c.FX(1), c.Y(4));
    PlacePile(c, LFnd, 6, c.FX(0), c.Y(4));
    PlacePile(c, LFnd, 7, c.FX(0) - c.CW - q, c.Y(4));
    PlacePile(c, LFnd, 8, c.FX(7) - c.CW - q, c.FY(4));
    PlacePile(c, LFnd, 9, c.FX(8), c.FY(3));
    PlacePile(c, LFnd, 10, c.FX(8), c.FY(2));
    PlacePile(c, LFnd, 11, c.FX(7), c.FY(0));
    c.SetSY(0, c.Y(3) - c.CH / 2 - 15);
    c.SetSY(1, c.Y(3) + c.CH / 2 + 15);
}

void BoardBlock158(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? c.CW / 3 : c.CW / 2, p = low ? 4 : 5;
    c.SetSX(0, 30);
    c.SetSX(1, 30);
    // A diamond of sixteen in rows of 2, 4, 4, 4 and 2; the middle of the third row is left for
    // the reserve.
    const int step = c.CW + p;
    const int fy = CentredYTopFirst(c, 5 * c.CH + 4 * p, c.Top + 4);
    PlaceLine(c, LFnd, 0, 2, c.SX(0) + 3 * c.CW + o + 2 * p, fy, step, 0);
    PlaceLine(c, LFnd, 2, 4, c.FX(0) - step, fy + c.CH + p, step, 0);
    const int y2 = c.FY(2) + c.CH + p;
    PlaceLine(c, LFnd, 6, 2, c.FX(2) - step, y2, step, 0);
    PlaceLine(c, LFnd, 8, 2, c.FX(5), y2, step, 0);
    PlaceUnder(c, LFnd, 10, 4, LFnd, 2, c.FY(6) + c.CH + p);
    PlaceUnder(c, LFnd, 14, 2, LFnd, 0, c.FY(10) + c.CH + p);
    PlacePile(c, LRes, 0, c.FX(3) + step / 2, c.FY(6));
    PlaceGrid(c, LTab, 0, 4, 2, c.FX(9) + c.CW + o, c.FY(0) + (c.CH + p) / 2 - 3 * p / 2, c.CW + 2 * p, c.CH + 2 * p);
    c.SetSY(0, c.Y(0) - 15);
    c.SetSY(1, c.Y(2) + 15);
}

void BoardBlock159(LayoutContext& c)
{
    const int g = std::max(15, (c.W - 9 * c.CW - 60) / 2);
    PlaceGrid(c, LTab, 0, 5, 8, g + c.CW + 32, c.Top + c.CH + 19, c.CW + 4, c.CH + 4);
    for (int i = 0; i < 4; ++i)
        PlacePile(c, LFnd, i, g, c.Y(8 * i));
    PlaceUnder(c, LRes, 0, 8, LTab, 0, c.Top + 15);
    PlacePile(c, LStk, 0, g, c.Top + 15);
}

void BoardBlock160(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 4 : 8;
    const int a = std::max(o, (c.W - 6 * c.CW - 18 * o - 15) / 2);
    const int b = CentredYTopFirst(c, 3 * c.CH + 16 * o, c.Top + o);
    // An octagon of eight foundations with four tableau piles inside.
    const int middle = b + c.CH + 8 * o, lower = b + 2 * c.CH + 16 * o;
    PlacePile(c, LFnd, 0, a + 2 * c.CW + 9 * o, b);
    PlacePile(c, LFnd, 1, a + 3 * c.CW + 10 * o, b);
    PlacePile(c, LFnd, 2, a + 4 * c.CW + 18 * o, middle);
    PlacePile(c, LFnd, 3, a + 5 * c.CW + 19 * o, middle);
    PlacePile(c, LFnd, 4, c.FX(1), lower);
    PlacePile(c, LFnd, 5, c.FX(0), lower);
    PlacePile(c, LFnd, 6, a, middle);
    PlacePile(c, LFnd, 7, a + c.CW + o, middle);
    const int left = a + c.CW + 5 * o, right = a + 4 * c.CW + 14 * o;
    PlacePile(c, LTab, 0, left, b + 4 * o);
    PlacePile(c, LTab, 1, right, b + 4 * o);
    PlacePile(c, LTab, 2, right, b + 2 * c.CH + 12 * o);
    PlacePile(c, LTab, 3, left, c.Y(2));
    PlacePile(c, LStk, 0, c.FX(0) - (15 - o) / 2 - 1, middle);
    PlacePile(c, LStk, 1, c.FX(1) + (15 - o) / 2 + 1, middle);
}

void BoardBlock161(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 4 : 6, p = low ? 3 : 6, q = low ? 4 : 6;
    PlaceGrid(c, LTab, 0, 3, 8, std::max(o, (c.W - 8 * c.CW - 7 * o) / 2),
              CentredYTopFirst(c, 5 * c.CH + 4 * p, c.Top + p), c.CW + o, c.CH + p);
    PlaceUnder(c, LFnd, 0, 4, LTab, 2, c.Y(16) + c.CH + q);
    PlaceUnder(c, LFnd, 4, 4, LTab, 2, c.FY(0) + c.CH + q);
}

void BoardBlock162(LayoutContext& c)
{
    const int q = c.ScreenH < 700 ? LayoutTrunc(1.9 * c.CW) : 2 * c.CW;
    PlaceGrid(c, LTab, 0, 4, 7, 5, c.Top + c.CH + 9, q, c.CH + 3);
    for (int i = 28; i < BoardsGP(Param::TableauCount); ++i)
        PlacePile(c, LTab, i, c.X(i - 7), c.Y(21) + c.CH + 3);
    PlaceLine(c, LFnd, 0, 8, std::max(6, (c.W - 8 * c.CW - 42) / 2), c.Top + 6, c.CW + 6, 0);
}

void BoardBlock163(LayoutContext& c)
{
    const int sy = std::max(c.Top + 30, LayoutTrunc(c.Top + (c.Bottom - c.Top - 3 * c.CH - c.CH / 2) / 2.0));
    PlaceLine(c, LTab, 0, 4, std::max(15, (c.W - 4 * c.CW - 45) / 2), sy + c.CH + c.CH / 2, c.CW + 15, 0);
    PlacePile(c, LStk, 0, c.X(1) + (c.CW + 15) / 2, sy);
}

void BoardBlock164(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 5 : 8, p = low ? 25 : 30;
    int a = (c.W - 8 * c.CW - 7 * o) / 2;
    if (a < 2 * o)
        a = 3 * o;
    PlaceLine(c, LFnd, 0, 8, a, c.Top + o + 10, c.CW + o, 0);
    PlaceUnder(c, LTab, 0, 6, LFnd, 1, c.FY(0) + c.CH + p);
    PlaceUnder(c, LTab, 6, 6, LFnd, 1, c.Y(0) + c.CH + p);
    PlacePile(c, LRes, 0, c.FX(7) + 2 * o, c.Y(0));
    PlacePile(c, LStk, 0, c.FX(0) - 2 * o, c.Y(0));
}

void BoardBlock165(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 6 : 10;
    PlacePile(c, LStk, 0, std::max(25, (c.W - 6 * c.CW - 7 * o) / 2), c.Top + 25);
    PlaceLine(c, LTab, 0, 6, c.SX(0) + 2 * o, c.Top + 2 * c.CH + 64, c.CW + o, 0);
    PlaceUnder(c, LFnd, 0, 4, LTab, 1, c.Top + 25);
    PlaceUnder(c, LFnd, 4, 4, LTab, 1, c.Top + c.CH + 51);
}

void BoardBlock166(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 18 : 20;
    PlaceGrid(c, LTab, 0, 4, 4, std::max(25, (c.W - 4 * c.CW - 3 * o - 10) / 2), CentredY(c, 4 * c.CH + 3 * o, c.Top + 10),
              c.CW + o, c.CH + o);
}

void BoardBlock167(LayoutContext& c)
{
    const int d = c.CH / 4;
    const int a = CentredY(c, 3 * c.CH + 3 * d / 2 + 10, c.Top + 40);
    const int x0 = std::max(10, (c.W - 5 * c.CW - 20) / 2);
    PlaceLine(c, LTab, 0, 5, x0, a + c.CH + d, c.CW + 5, 0);
    PlaceLine(c, LTab, 5, 5, x0, c.Y(0) + c.CH + d / 2, c.CW + 5, 0);
    PlaceUnder(c, LFnd, 0, 5, LTab, 0, a);
}

void BoardBlock168(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 4 : 5;
    PlaceLine(c, LTab, 0, 10, std::max(10, (c.W - 10 * c.CW - 9 * o) / 2), c.Top + c.CH + o + 18, c.CW + o, 0);
    PlaceUnder(c, LFnd, 0, 8, LTab, 2, c.Top + 18);
    PlacePile(c, LStk, 0, c.X(0), c.Top + 18);
}

void BoardBlock169(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 3 : 4;
    const int g = std::max(10, (c.W - 8 * c.CW - 117) / 2);
    const int b = CentredY(c, 5 * c.CH + 4 * o, c.Top + 6);
    PlaceGrid(c, LTab, 0, 4, 6, g + c.CW + 36, b + c.CH + o, c.CW + 9, c.CH + o);
    // The foundation row starts a fixed 89 pixels right of the stock.
    PlaceLine(c, LFnd, 0, 8, g + 89, b, c.CW + 4, 0);
    for (int i = 0; i < 8; ++i)
        PlacePile(c, LRes, i, i < 4 ? g : c.FX(7), c.Y(6 * (i % 4)));
    PlacePile(c, LStk, 0, g, b);
}

void BoardBlock170(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 3 : 5, p = low ? 1 : 2;
    const int s = std::max(15, (c.W - 10 * c.CW - 9 * o) / 2);
    // On a low screen the tableau and the reserves move 10 to the left, the foundations and the
    // stock do not.
    const int r = low ? s - 10 : s;
    PlaceLine(c, LTab, 0, 8, r + c.CW + o, c.Top + c.CH + 2 * p + 16, c.CW + o, 0);
    PlaceLine(c, LFnd, 0, 8, s + c.CW + o, c.Top + 16, c.CW + o, 0);
    PlaceLine(c, LRes, 0, 4, r, c.Y(0), 0, c.CH + p);
    PlaceLine(c, LRes, 4, 4, r + 9 * c.CW + 9 * o, c.Y(0), 0, c.CH + p);
    PlacePile(c, LStk, 0, s, c.Top + 16);
}

void BoardBlock171(LayoutContext& c)
{
    // The small screen gets the wider gap.
    const bool low = c.ScreenH < 500;
    const int o = low ? 3 : 2, p = low ? 4 : 5;
    const int y0 = c.Top + c.CH + p + 10;
    PlaceLine(c, LTab, 0, 13, std::max(5, (c.W - 13 * c.CW - 12 * o) / 2), y0, c.CW + o, 0);
    PlaceUnder(c, LTab, 13, 9, LTab, 2, y0 + c.CH + p);
    PlaceLine(c, LFnd, 0, 8, std::max(5, (c.W - 8 * c.CW - 28) / 2), c.Top + 10, c.CW + 4, 0);
    PlacePile(c, LStk, 0, c.X(0) + (c.CW + o) / 2, c.Y(13) + (c.CH + p) / 2);
    PlacePile(c, LStk, 1, c.SX(0), c.SY(0) + c.CH + 20);
}

// A 3 x 3 grid between the stock group on the left and one foundation on the right.
void GridBetweenStockAndFoundation(LayoutContext& c, int stockX, int gridGap, int step, int y0, int foundationGap)
{
    PlaceGrid(c, LTab, 0, 3, 3, stockX + gridGap, y0, c.CW + step, c.CH + step);
    PlacePile(c, LFnd, 0, c.X(2) + c.CW + foundationGap, c.Y(3));
    PlacePile(c, LStk, 0, stockX, c.Y(3));
}

void BoardBlock172(LayoutContext& c)
{
    const int g = std::max(20, (c.W - 5 * c.CW - 95) / 2);
    GridBetweenStockAndFoundation(c, g, c.CW + 30, 10, CentredY(c, 3 * c.CH + 20, c.Top + 10), 30);
}

void BoardBlock175(LayoutContext& c)
{
    const int s = std::max(17, (c.W - 6 * c.CW - 73) / 2 - 10);
    GridBetweenStockAndFoundation(c, s, 2 * c.CW + 42, 4, CentredY(c, 3 * c.CH + 8, c.Top + 17), 23);
    PlacePile(c, LStk, 1, s + c.CW + 19, c.Y(3));
}

void BoardBlock174(LayoutContext& c)
{
    const int f = std::max(c.CW + 30, (c.W - 8 * c.CW - 21) / 2);
    PlaceLine(c, LFnd, 0, 8, f, c.Top + c.CH + 8, c.CW + 3, 0);
    PlaceLine(c, LFnd, 8, 8, f, c.Top + 5, c.CW + 3, 0);
    PlaceUnder(c, LRes, 0, 8, LFnd, 0, c.Top + 2 * c.CH + 11);
    PlaceLine(c, LTab, 0, 9, f - (c.CW + 3) / 2, c.Top + 3 * c.CH + 17, c.CW + 3, 0);
    PlacePile(c, LStk, 0, f - c.CW - 12, c.FY(0));
}

void BoardBlock176(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 7 : 10;
    const int half = (c.CW + o) / 2;
    PlaceLine(c, LFnd, 0, 8, std::max(10, (c.W - 8 * c.CW - 7 * o) / 2), c.Row1, c.CW + o, 0);
    PlaceLine(c, LTab, 0, 4, c.FX(3) + half, c.Row1 + c.CH + o + 15, c.CW + o, 0);
    PlacePile(c, LStk, 0, c.FX(0) + half, c.Y(0));
    PlacePile(c, LStk, 1, c.FX(1) + half + 15, c.Y(0));
}

void BoardBlock177(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 4 : 5;
    const int s = std::max(25, (c.W - 6 * c.CW - 7 * o) / 2 - c.CW - 4 * o);
    const int b = CentredY(c, 5 * c.CH + 3 * o, c.Top + 10);
    PlaceGrid(c, LTab, 0, 4, 4, s + 2 * c.CW + 6 * o, b + c.CH / 2, c.CW + o, c.CH + o);
    // The foundations at the grid's corners.
    const int left = s + c.CW + 4 * o, right = c.X(3) + c.CW + 2 * o, lower = b + 4 * c.CH + 3 * o;
    PlacePile(c, LFnd, 0, left, b);
    PlacePile(c, LFnd, 1, right, b);
    PlacePile(c, LFnd, 2, left, lower);
    PlacePile(c, LFnd, 3, right, lower);
    PlacePile(c, LStk, 0, s, c.Y(4) - 8);
    PlacePile(c, LStk, 1, s, c.Y(8) + 8);
}

// A ring of eight foundations over three tableau piles: `left`, `middle` and `right` are the x
// of the piles under it, the ring's first foundation `first`.
void RingOverThree(LayoutContext& c, int first, int left, int middle, int right, int b, int p, int o)
{
    const int e = (c.CW + o) / 2, half = c.CW / 2;
    const int y1 = b + p, y2 = y1 + c.CH + o, y3 = y1 + 2 * c.CH + 2 * o;
    PlacePile(c, LFnd, first, middle + e, b);
    PlacePile(c, LFnd, first + 1, right + e, y1);
    PlacePile(c, LFnd, first + 2, right + e + half, y2);
    PlacePile(c, LFnd, first + 3, right + e, y3);
    // The bottom of the ring lies half a card width below its sides.
    PlacePile(c, LFnd, first + 4, middle + e, y3 + half);
    PlacePile(c, LFnd, first + 5, left + e, y3);
    PlacePile(c, LFnd, first + 6, left + e - half, y2);
    PlacePile(c, LFnd, first + 7, left + e, y1);
}

void BoardBlock178(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int p = low ? LayoutTrunc(c.CH / 3.5) : c.CH / 3, q = low ? 15 : 25, o = low ? 3 : 5;
    const int s = std::max(q + 15, (c.W - 8 * c.CW - 7 * o - 15) / 2 - c.CW - 4 * o);
    const int b = CentredY(c, 4 * c.CH + 3 * p, c.Top + 10);
    PlaceLine(c, LTab, 0, 8, s + c.CW + 6 * o, b + 3 * c.CH + 3 * p, c.CW + o, 0);
    RingOverThree(c, 0, c.X(0), c.X(1), c.X(2), b, p, o);
    RingOverThree(c, 8, c.X(4), c.X(5), c.X(6), b, p, o);
    PlacePile(c, LStk, 0, s, c.FY(2) - c.CH / 2 - 8);
    PlacePile(c, LStk, 1, s, c.FY(2) + c.CH / 2 + 8);
}

void BoardBlock179(LayoutContext& c)
{
    const bool tableau = BoardsGP(Param::TableauCount) != 0;
    const int o = tableau ? 4 * c.CW : 3 * c.CW, q = tableau ? c.CW + 10 : 0;
    const int f = std::max(20, (c.W - 2 * c.CW - q - o - 15) / 2);
    const int b = CentredY(c, 4 * c.CH + 30, c.Top + 10);
    if (tableau)
        PlaceLine(c, LTab, 0, 3, f + o + 5, b + 2 * c.CH + 28, c.CW + 10, 0);
    PlaceLine(c, LFnd, 0, 4, f, b, 0, c.CH + 10);
    PlacePile(c, LStk, 0, f + c.CW + o + 15, b + c.CH + 2);
    if (BoardsGP(Param::StockToWaste) != 0)
        PlacePile(c, LStk, 1, c.SX(0), b + 2 * c.CH + 28);
}

void BoardBlock180(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 5 : 8, p = low ? 2 : 3;
    const int s = std::max(25, (c.W - 7 * c.CW - 15 * o) / 2);
    const int x10 = s + c.CW + 7 * o, e = (c.CW + o) / 2;
    const int b = CentredY(c, 5 * c.CH + 4 * p, c.Top + 10);
    // A pyramid of fifteen: row r holds r + 1 piles, each row half a step left of the one above.
    for (int r = 0; r < 5; ++r)
        PlaceLine(c, LTab, r * (r + 1) / 2, r + 1, x10 + (4 - r) * e, b + r * (c.CH + p), c.CW + o, 0);
    const int fy = b + (c.CH + p) / 2;
    PlacePile(c, LFnd, 0, s, fy + c.CH / 2);
    PlacePile(c, LFnd, 1, s + c.CW + 2 * o, fy);
    PlacePile(c, LFnd, 2, s + 5 * c.CW + 16 * o, fy);
    PlacePile(c, LFnd, 3, s + 6 * c.CW + 18 * o, fy + c.CH / 2);
    PlacePile(c, LStk, 0, s, c.Y(10) - c.CH - 17);
    PlacePile(c, LStk, 1, s, c.Y(10));
}

// Four foundations in a diamond (top, right, bottom, left) round the column at x.
void FoundationDiamond(LayoutContext& c, int first, int x, int b, int rightX, int leftX)
{
    PlacePile(c, LFnd, first, x, b);
    PlacePile(c, LFnd, first + 1, rightX, b + (c.CH + 10) / 2);
    PlacePile(c, LFnd, first + 2, x, b + c.CH + 10);
    PlacePile(c, LFnd, first + 3, leftX, c.FY(first + 1));
}

void BoardBlock181(LayoutContext& c)
{
    const int q = c.ScreenH < 500 ? 15 : 25;
    const int s = std::max(q + 15, (c.W - 6 * c.CW - 55) / 2 - 2 * c.CW - 10);
    const int b = std::max(c.Top + 10, c.Top + (c.Bottom - c.Top - LayoutTrunc(4.5 * c.CH) - 10) / 2);
    FoundationDiamond(c, 0, s + 3 * c.CW + 10, b, s + 4 * c.CW + 20, s + 2 * c.CW);
    FoundationDiamond(c, 4, s + 7 * c.CW + 20, b, s + 8 * c.CW + 30, s + 6 * c.CW + 10);
    const int k = (c.CW + 10) / 3;
    const int low = b + c.CH + LayoutTrunc(2.5 * c.CH) + 10;
    PlaceLine(c, LTab, 0, 3, c.FX(0), low, c.CW + k, 0);
    PlacePile(c, LTab, 3, c.FX(4), low);
    PlacePile(c, LTab, 4, c.FX(1) + (c.CW - 20) / 2, b + 2 * c.CH + 10);
    PlacePile(c, LTab, 5, c.FX(7) - (c.CW - 20) / 2, b + 2 * c.CH + 10);
    PlacePile(c, LStk, 0, s, c.FY(2));
    PlacePile(c, LStk, 1, s, b + 2 * c.CH + 27);
}

void BoardBlock182(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 10 : 12;
    const int wide = LayoutTrunc(2.5 * c.CW);
    const int s = std::max(40, (c.W - 4 * c.CW - 3 * o) / 2 - wide - 30);
    const int b = CentredY(c, 3 * c.CH + 4 * o + 15, c.Top + 20);
    PlaceLine(c, LTab, 0, 4, s + wide + 30, b + c.CH + 2 * o, c.CW + o, 0);
    PlaceUnder(c, LFnd, 0, 4, LTab, 0, b);
    PlaceUnder(c, LFnd, 4, 4, LTab, 0, c.Y(0) + c.CH + 2 * o);
    PlacePile(c, LStk, 0, s, b);
    PlacePile(c, LStk, 1, s + c.CW + 17, b);
}

void BoardBlock183(LayoutContext& c)
{
    const int s = std::max(30, LayoutTrunc((c.W - 6.5 * c.CW - 30) / 2));
    const int b = std::max(c.Top + 40, c.Top + (c.Bottom - c.Top - LayoutTrunc(1.5 * c.CH) - 15) / 2);
    PlacePile(c, LTab, 0, s + LayoutTrunc(1.5 * c.CW), b);
    PlacePile(c, LTab, 1, c.X(0) + c.CW + 10, b);
    PlacePile(c, LTab, 2, c.X(1) + c.CW + 20, b);
    PlacePile(c, LStk, 0, s, b);
    PlacePile(c, LStk, 2, c.X(2) + 2 * c.CW, b);
}

void BoardBlock184(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 3 : 7;
    const int s = std::max(30, (c.W - 8 * c.CW - 7 * o) / 2 - c.CW - o - 15);
    const int b = std::max(c.Top + 30, c.Top + (c.Bottom - c.Top - 5 * c.CH - 15) / 2);
    // An arch of eight: the outer piles highest, each pair inwards lower.
    const int x0 = s + c.CW + 3 * o + 15;
    const int y0 = b + 2 * c.CH + 2 * o;
    const int y1 = y0 + (2 * c.CH + 2 * o) / 3, y2 = y1 + (c.CH + o) / 2, y3 = y2 + (c.CH + o) / 2;
    const int heights[] = {y0, y1, y2, y3, y3, y2, y1, y0};
    for (int i = 0; i < 8; ++i)
        PlacePile(c, LTab, i, x0 + i * (c.CW + o), heights[i]);
    PlaceUnder(c, LFnd, 0, 6, LTab, 1, b);
    PlaceUnder(c, LFnd, 6, 6, LTab, 1, b + c.CH + o);
    PlacePile(c, LStk, 0, s, b);
    PlacePile(c, LStk, 1, x0 - 2 * o, b);
}

void BoardBlock185(LayoutContext& c)
{
    const int f = std::max(c.G20, (c.W - 9 * c.CW - 80) / 2);
    // Nine foundations, the middle one raised, with wider gaps round it.
    const int extra[] = {0, 5, 10, 15, 40, 65, 70, 75, 80};
    for (int i = 0; i < 9; ++i)
        PlacePile(c, LFnd, i, f + i * c.CW + extra[i], i == 4 ? c.Top + 25 : c.Top + 50);
    PlaceLine(c, LTab, 0, 4, f + 3 * c.CW + 35 - (c.CW + 5) / 2, c.Top + c.CH + 75, c.CW + 5, 0);
    const int sx = c.X(0) - 2 * c.CW - 30;
    PlacePile(c, LStk, 0, sx, c.Y(0) + c.CH / 2);
    PlacePile(c, LStk, 1, sx, c.SY(0) + c.CH + 25);
}

void BoardBlock186(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 5 : 10, q = low ? 32 : 40;
    const int f = std::max(c.G20, (c.W - 8 * c.CW - 7 * o) / 2);
    PlaceLine(c, LFnd, 0, 8, f, c.Top + q, c.CW + o, 0);
    PlaceLine(c, LRes, 0, 8, f, c.FY(0) + c.CH + o, c.CW + o, 0);
    PlaceLine(c, LTab, 0, 8, f, c.RY(0) + c.CH + o, c.CW + o, 0);
}

void BoardBlock187(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 5 : 10, p = low ? 10 : 15, q = low ? 2 * c.CH : LayoutTrunc(2.5 * c.CH);
    PlaceLine(c, LTab, 0, 9, std::max(c.G20 + 15, (c.W - 9 * c.CW - 8 * o) / 2), c.Top + c.CH + p + 20, c.CW + o, 0);
    PlacePile(c, LStk, 0, c.X(0), c.Top + 20);
    PlacePile(c, LStk, 1, c.X(0) + c.CW + 17, c.Top + 20);
    PlacePile(c, LStk, 2, c.X(4), c.Y(0) + q);
}

void BoardBlock188(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 5 : 10, p = low ? 10 : 15;
    const int s = std::max(c.G20 + 15, (c.W - 9 * c.CW - 10 * o) / 2);
    PlaceLine(c, LTab, 0, 7, s + 2 * c.CW + 4 * o, c.Top + c.CH + p + 20, c.CW + o, 0);
    PlaceLine(c, LFnd, 0, 4, c.X(1) + (c.CW + o) / 2, c.Top + 20, c.CW + o, 0);
    PlaceGrid(c, LRes, 0, 2, 2, s, c.Y(0), c.CW + o, c.CH + p);
    PlacePile(c, LStk, 0, s, c.Top + 20);
}

void BoardBlock189(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 5 : 10, p = low ? 10 : 15;
    PlaceLine(c, LTab, 0, 8, std::max(c.G20 + 15, (c.W - 8 * c.CW - 9 * o) / 2), c.Top + c.CH + p + 20, c.CW + o, 0);
    PlaceUnder(c, LFnd, 0, 4, LTab, 4, c.Top + 20);
    PlacePile(c, LStk, 0, c.X(0), c.Top + 20);
    PlacePile(c, LStk, 1, c.X(0) + c.CW + 20, c.Top + 20);
}

void BoardBlock190(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 5 : 10, p = low ? 3 : 4, q = low ? 2 : 7;
    const int s = std::max(c.G20 + 15, (c.W - 7 * c.CW - 6 * o) / 2 - c.CW - 3 * o);
    const int b = std::max(c.Top + q, c.Top + (c.Bottom - c.Top - 5 * c.CH - 4 * p - 15) / 2);
    // A frame of twenty, clockwise from the top left.
    PlaceLine(c, LTab, 0, 7, s + c.CW + 3 * o, b, c.CW + o, 0);
    PlaceLine(c, LTab, 7, 4, c.X(6), b + c.CH + p, 0, c.CH + p);
    PlaceLine(c, LTab, 11, 6, c.X(5), c.Y(10), -(c.CW + o), 0);
    PlaceLine(c, LTab, 17, 3, c.X(0), c.Y(9), 0, -(c.CH + p));
    // A ring of eight foundations inside it.
    PlaceUnder(c, LFnd, 0, 3, LTab, 2, c.Y(7));
    PlacePile(c, LFnd, 3, c.X(2), c.Y(8));
    PlacePile(c, LFnd, 4, c.X(4), c.Y(8));
    PlaceUnder(c, LFnd, 5, 3, LTab, 2, c.Y(9));
    PlacePile(c, LStk, 0, s, c.Y(8));
}

// A T of four: one pile at (x + step, y), three below it at x, x + step and x + 2 step.
void PlaceT(LayoutContext& c, LayoutGroup g, int first, int x, int step, int y, int below)
{
    PlacePile(c, g, first, x + step, y);
    PlaceLine(c, g, first + 1, 3, x, y + below, step, 0);
}

void BoardBlock191(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 5 : 10;
    const int f = std::max(c.G20, (c.W - 9 * c.CW - 12 * o) / 2);
    // No minimum: on a low window the top pile may lie above Top.
    const int b = c.Top + (c.Bottom - c.Top - 4 * c.CH - 7 * o - 15) / 2;
    const int step = c.CW + o, x0 = f + 4 * c.CW + 6 * o;
    // Rows of one, three and five.
    for (int r = 0; r < 3; ++r)
        PlaceLine(c, LTab, r * r, 2 * r + 1, x0 - r * step, b + r * (c.CH + o), step, 0);
    PlaceT(c, LFnd, 0, f, step, b, c.CH + o);
    PlaceT(c, LFnd, 4, f + 6 * c.CW + 10 * o, step, b, c.CH + o);
    const int e = (c.CW + o - 15) / 2;
    const int ry = b + 3 * c.CH + 7 * o;
    PlacePile(c, LRes, 0, c.X(1) + e + 15, ry);
    PlacePile(c, LRes, 1, c.X(0) + e + 15, ry);
    PlacePile(c, LRes, 2, c.X(3) + e + 15, ry);
    PlacePile(c, LStk, 0, c.X(4) + e, ry);
}

void BoardBlock192(LayoutContext& c)
{
    const int o = c.ScreenH < 610 ? 3 : 10;
    int x0 = (c.W - 5 * c.CW - 50) / 2;
    const int g = StockGapByRoom(c, x0, 70, 35, 15, 25);
    PlaceGrid(c, LTab, 0, 5, 5, x0, CentredY(c, 5 * c.CH + 40, c.Top + 10), c.CW + o, c.CH + o);
    for (int i = 0; i < 4; ++i)
        c.SetFX(i, NoPosition);
    c.SetSX(0, x0 - c.CW - g);
    PlacePile(c, LStk, 2, c.X(4) + c.CW + g, c.Y(10));
    if (BoardsGP(Param::StockGroupCount) == 2) {
        c.SetSY(0, c.Y(10) - c.CH / 2 - 15);
        PlacePile(c, LStk, 1, c.SX(0), c.Y(10) + c.CH - 30);
    } else {
        c.SetSY(0, c.Y(10));
        c.SetSX(1, NoPosition);
    }
}

void BoardBlock193(LayoutContext& c)
{
    const int x0 = std::max(c.CW + 70, (c.W - 5 * c.CW - 115) / 2);
    PlaceLine(c, LTab, 0, 4, x0, c.Top + 25, c.CW + 20, 0);
    PlaceLine(c, LTab, 4, 4, x0, c.Top + 3 * c.CH + 55, c.CW + 20, 0);
    PlaceLine(c, LFnd, 0, 4, x0 + 4 * c.CW + 100, c.Top + 25, 0, c.CH + 10);
    PlacePile(c, LStk, 0, x0 - c.CW - 40, c.Top + 25);
}

void BoardBlock194(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 20 : 30, q = low ? 15 : 30;
    const int f = std::max(c.CW + c.G20 + 2 * o + 15, (c.W - 3 * c.CW - 2 * o) / 2);
    const int b = CentredY(c, 4 * c.CH + 60, c.Top + 15);
    // Two upside-down Ts, the foundations over the tableau.
    PlaceT(c, LFnd, 0, f, c.CW + o, b, c.CH + 15);
    PlaceT(c, LTab, 0, f, c.CW + o, b + 2 * c.CH + q + 15, c.CH + 15);
    PlacePile(c, LStk, 0, f - c.CW - 2 * o, b);
    PlacePile(c, LStk, 1, c.SX(0), b + c.CH + 15);
}

// A row of as many piles as the game has, under the stock and a second pile of the stock group.
void RowUnderStock(LayoutContext& c, int wideCount, int second, int secondGap)
{
    const int o = c.ScreenH < 500 ? 10 : 16;
    const int s = std::max(16, (c.W - wideCount * c.CW - (wideCount - 1) * o) / 2);
    PlaceLine(c, LTab, 0, BoardsGP(Param::TableauCount), s, c.Top + c.CH + o + 25, c.CW + o, 0);
    PlacePile(c, LStk, 0, s, c.Top + 25);
    PlacePile(c, LStk, second, s + c.CW + secondGap, c.Top + 25);
}

void BoardBlock196(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 6 : 15, p = low ? 12 : 25;
    const int f = std::max(2 * c.CW + o + 18, (c.W - 4 * c.CW - 3 * o) / 2);
    const int b = CentredY(c, 4 * c.CH + p + 2 * o, c.Top + 18);
    PlaceLine(c, LFnd, 0, 4, f, b, c.CW + o, 0);
    PlaceUnder(c, LTab, 0, 4, LFnd, 0, b + c.CH + p);
    PlaceLine(c, LTab, 4, 5, f - (c.CW + o) / 2, c.Y(0) + c.CH + o, c.CW + o, 0);
    PlaceUnder(c, LTab, 9, 4, LTab, 0, c.Y(0) + 2 * (c.CH + o));
    PlacePile(c, LStk, 0, f - 2 * c.CW - o, b);
}

void BoardBlock198(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 10 : 16;
    const int s = std::max(16, (c.W - 6 * c.CW - 10 * o - 20) / 2);
    const int y = c.Top + 35;
    PlaceLine(c, LTab, 0, 3, s + 2 * c.CW + 4 * o + 20, y, c.CW + o, 0);
    PlacePile(c, LStk, 0, s, y);
    PlacePile(c, LStk, 1, s + c.CW + 20, y);
    PlacePile(c, LStk, 2, c.X(0) + 3 * c.CW + 6 * o, y);
}

void BoardBlock199(LayoutContext& c)
{
    int p = 20, o = 5;
    if (c.ScreenH < 500) {
        p = 4;
        o = 2;
    } else if (c.ScreenH < 620) {
        p = 6;
        o = 3;
    }
    const int s = std::max(20, (c.W - 7 * c.CW - 5 * p - 3 * o) / 2);
    const int b = CentredY(c, 5 * c.CH + 3 * p + 2 * o, c.Top + 3);
    // A frame of fourteen round a block of three rows of four, clockwise from the top left.
    PlaceLine(c, LTab, 0, 4, s + 2 * c.CW + 3 * p, b, c.CW + o, 0);
    PlaceLine(c, LTab, 4, 3, c.X(3) + c.CW + p, b + c.CH + p, 0, c.CH + o);
    PlaceLine(c, LTab, 7, 4, c.X(3), c.Y(6) + c.CH + p, -(c.CW + o), 0);
    PlaceLine(c, LTab, 11, 3, c.X(0) - c.CW - p, c.Y(6), 0, -(c.CH + o));
    for (int r = 0; r < 3; ++r)
        PlaceUnder(c, LTab, 14 + 4 * r, 4, LTab, 0, c.Y(4 + r));
    PlacePile(c, LFnd, 0, c.X(11), b);
    PlacePile(c, LFnd, 1, c.X(4), b);
    PlacePile(c, LFnd, 2, c.X(4), c.Y(7));
    PlacePile(c, LFnd, 3, c.X(11), c.Y(7));
    PlacePile(c, LStk, 0, s, c.Y(5) - c.CH + c.CH / 2 - 15);
    PlacePile(c, LStk, 1, s, c.SY(0) + c.CH + 30);
}

void BoardBlock200(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 10 : 16;
    const int s = std::max(25, (c.W - 5 * c.CW - 7 * o - 20) / 2);
    const int b = CentredY(c, 2 * c.CH + 20, c.Top + 10);
    PlaceLine(c, LFnd, 0, 4, s + c.CW + 4 * o, b, c.CW + o, 0);
    PlacePile(c, LStk, 0, s, b);
    PlacePile(c, LStk, 1, s, b + c.CH + 20);
}

void BoardBlock201(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 5 : 10, q = low ? 10 : 40;
    const int b = CentredY(c, 4 * c.CH + 2 * o + 20, c.Top + 25);
    int a = (c.W - 8 * c.CW - 7 * o) / 2;
    if (a < c.CW + 4 * o + 20)
        a = c.CW + q + 20;
    PlaceLine(c, LFnd, 0, 8, a, b, c.CW + o, 0);
    PlaceUnder(c, LTab, 0, 4, LFnd, 2, b + 2 * c.CH + 20);
    PlacePile(c, LStk, 0, c.FX(0) - c.CW - 4 * o, b);
    PlacePile(c, LStk, 1, c.SX(0), b + c.CH + 20);
}

void BoardBlock202(LayoutContext& c)
{
    // The small screen gets the wider gap.
    const int o = c.ScreenH < 500 ? 5 : 4;
    const int f = std::max(c.CW + 2 * o + 38, (c.W - 8 * c.CW - 7 * o) / 2);
    PlaceLine(c, LTab, 0, 8, f, c.Top + c.CH + 36, c.CW + o, 0);
    PlaceUnder(c, LFnd, 0, 8, LTab, 0, c.Top + 18);
    PlaceUnder(c, LRes, 0, 8, LTab, 0, c.BotY);
    PlacePile(c, LStk, 0, c.X(0) - c.CW - 2 * o - 15, c.Top + 18);
    PlacePile(c, LStk, 1, c.SX(0), c.Y(0));
}

void BoardBlock203(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 4 : 10;
    const int g = MainGame->HorzFanCardGap();
    const int x = std::max(25, (c.W - 10 * c.CW - 9 * g) / 2);
    PlaceLine(c, LTab, 0, 4, x, CentredYTopFirst(c, 5 * c.CH + 3 * o + 15, c.Top + 10), 0, c.CH + o);
    // Under cards 5, 7, 8 and 9 of the first pile's sideways fan.
    const int fy = c.Y(3) + c.CH + 16;
    const int cards[] = {5, 7, 8, 9};
    for (int i = 0; i < 4; ++i)
        PlacePile(c, LFnd, i, x + cards[i] * (c.CW + g), fy);
    PlacePile(c, LStk, 0, x, fy);
}

void BoardBlock204(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 2 : 4;
    const int f = std::max(20, (c.W - 10 * c.CW - 8 * o) / 2);
    const int b = CentredYTopFirst(c, 5 * c.CH + 4 * o, c.Top + 5);
    const int step = c.CW + o, x0 = f + 3 * c.CW + 4 * o + LayoutTrunc(1.5 * c.CW);
    // A pyramid of rows of 1, 3, 5, 7 and 9 centred on pile 0.
    for (int r = 0; r < 5; ++r)
        PlaceLine(c, LTab, r * r, 2 * r + 1, x0 - r * step, b + r * (c.CH + o), step, 0);
    PlaceLine(c, LFnd, 0, 4, f, b, step, 0);
    PlaceLine(c, LFnd, 4, 4, f + 6 * c.CW + 5 * o, b, step, 0);
    PlacePile(c, LStk, 0, f + 15, c.Y(4) - c.CH / 2 - 9);
    PlacePile(c, LStk, 1, f + 15, c.SY(0) + c.CH + 17);
}

void BoardBlock205(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 2 : 4;
    const int s = std::max(20, (c.W - 7 * c.CW - 6 * o - 100) / 2);
    const int b = CentredYTopFirst(c, 5 * c.CH + 4 * o, c.Top + 3);
    const int step = c.CW + o;
    const int outerLeft = s + c.CW + 50, x0 = outerLeft + step;
    // Rows of 3, 5, 5, 5 and 3: the long rows have a pile further out on either side.
    PlaceLine(c, LTab, 0, 3, x0, b, step, 0);
    for (int r = 1; r <= 3; ++r) {
        const int first = 5 * r - 2, y = b + r * (c.CH + o);
        PlacePile(c, LTab, first, outerLeft, y);
        PlaceLine(c, LTab, first + 1, 3, x0, y, step, 0);
        PlacePile(c, LTab, first + 4, x0 + 3 * step, y);
    }
    PlaceLine(c, LTab, 18, 3, x0, b + 4 * (c.CH + o), step, 0);
    PlacePile(c, LStk, 0, s, c.Y(3) + c.CH);
    PlacePile(c, LStk, 2, c.X(7) + c.CW + 50, c.SY(0));
}

}  // namespace

bool RunBoardLayout(LayoutContext& c)
{
    switch (c.TableauCodeNumber()) {
        case 155: BoardBlock155(c); return true;
        case 156: BoardBlock156(c); return true;
        case 157: BoardBlock157(c); return true;
        case 158: BoardBlock158(c); return true;
        case 159: BoardBlock159(c); return true;
        case 160: BoardBlock160(c); return true;
        case 161: BoardBlock161(c); return true;
        case 162: BoardBlock162(c); return true;
        case 163: BoardBlock163(c); return true;
        case 164: BoardBlock164(c); return true;
        case 165: BoardBlock165(c); return true;
        case 166: BoardBlock166(c); return true;
        case 167: BoardBlock167(c); return true;
        case 168: BoardBlock168(c); return true;
        case 169: BoardBlock169(c); return true;
        case 170: BoardBlock170(c); return true;
        case 171: BoardBlock171(c); return true;
        case 172: BoardBlock172(c); return true;
        case 173: RowUnderEightFoundations(c); return true;
        case 174: BoardBlock174(c); return true;
        case 175: BoardBlock175(c); return true;
        case 176: BoardBlock176(c); return true;
        case 177: BoardBlock177(c); return true;
        case 178: BoardBlock178(c); return true;
        case 179: BoardBlock179(c); return true;
        case 180: BoardBlock180(c); return true;
        case 181: BoardBlock181(c); return true;
        case 182: BoardBlock182(c); return true;
        case 183: BoardBlock183(c); return true;
        case 184: BoardBlock184(c); return true;
        case 185: BoardBlock185(c); return true;
        case 186: BoardBlock186(c); return true;
        case 187: BoardBlock187(c); return true;
        case 188: BoardBlock188(c); return true;
        case 189: BoardBlock189(c); return true;
        case 190: BoardBlock190(c); return true;
        case 191: BoardBlock191(c); return true;
        case 192: BoardBlock192(c); return true;
        case 193: BoardBlock193(c); return true;
        case 194: BoardBlock194(c); return true;
        case 195: RowUnderStock(c, 9, 2, 30); return true;
        case 196: BoardBlock196(c); return true;
        case 197: RowUnderStock(c, 7, 1, 16); return true;
        case 198: BoardBlock198(c); return true;
        case 199: BoardBlock199(c); return true;
        case 200: BoardBlock200(c); return true;
        case 201: BoardBlock201(c); return true;
        case 202: BoardBlock202(c); return true;
        case 203: BoardBlock203(c); return true;
        case 204: BoardBlock204(c); return true;
        case 205: BoardBlock205(c); return true;
        default: return false;
    }
}
