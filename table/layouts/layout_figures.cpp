// Layout blocks whose tableau forms a figure: crosses, rings, arches, frames, a staircase, a U
// and pyramids, with the other groups inside or beside the figure.

// own
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "table/layouts/layout_blocks.h"
#include "table/layouts/layout_shapes.h"
#include "table/places/pile_origins.h"

// std
#include <algorithm>

namespace {

void FigureBlock052(LayoutContext& c)
{
    const int g = c.WinH < 500 ? 25 : 35;
    const int x1 = std::max((c.W - 3 * c.CW - 2 * g) / 2, c.CW + 2 * g + 25);
    const int x0 = x1 + c.CW + g;
    const int y0 = CentredY(c, 3 * c.CH + 2 * g, c.Row1);
    const int y1 = y0 + c.CH + g;
    PlacePile(c, LTab, 0, x0, y0);
    PlaceLine(c, LTab, 1, 3, x1, y1, c.CW + g, 0);
    PlacePile(c, LTab, 4, x0, y1 + c.CH + g);
    for (int i = 5; i < 8; ++i)
        c.SetX(i, NoPosition);
    // The foundations fill the four corners between the arms.
    PlacePile(c, LFnd, 0, c.X(1) + 7, c.Y(0) + 7);
    PlacePile(c, LFnd, 1, c.X(3) - 7, c.Y(0) + 7);
    PlacePile(c, LFnd, 2, c.X(1) + 7, c.Y(4) - 7);
    PlacePile(c, LFnd, 3, c.X(3) - 7, c.Y(4) - 7);
    PlacePile(c, LStk, 0, c.X(1) - c.CW - 2 * g, c.Y(0));
    PlacePile(c, LStk, 1, c.SX(0), c.Y(1));
}

void FigureBlock054(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int e = low ? 10 : -4;
    const int gap = MainGame->SideBySideGap();
    const int o = (c.CW + gap) / 2;
    const int a = GameParams.TableauDealCount(0);
    const bool goingLeft = a < GameParams.TableauDealCount(1);
    int x0 = low && goingLeft ? (c.W - c.CW) / 2 : (c.W - a * c.CW - gap * (a - 1)) / 2;

    int sy = c.Top + (c.Bottom - c.Top - 6 * (c.CH / 2) - c.CH + 7 * e) / 2;
    if (sy < c.Top + 17)
        sy = c.Top + 16;
    c.SetY(0, sy);
    for (int k = 1; k <= 7; ++k)
        c.SetY(k, c.Y(k - 1) + c.CH / 2 - e);

    // The stairs move right by 3 until the stock fits left of them. The stock x grows with x0, so
    // the loop ends well within the bound; should it not, the last try stands.
    const int passes = std::max(1, c.W / 3 + 1);
    int sx0 = 0;
    for (int pass = 0; pass < passes; ++pass) {
        c.SetX(0, x0);
        for (int i = 1; i <= 6; ++i)
            c.SetX(i, c.X(i - 1) + (goingLeft ? -o : o));
        sx0 = goingLeft ? (c.X(6) - c.CW + (low ? 50 : 0)) / 2 : (c.X(0) - c.CW) / 2;
        const bool fits = sx0 + c.CW + 3 < c.X(5) && sx0 >= 20 && (goingLeft || sx0 + c.CW + 3 < c.X(0));
        if (fits)
            break;
        x0 += 3;
    }
    PlacePile(c, LStk, 0, sx0, sy);
    PlacePile(c, LStk, 1, sx0, sy + c.CH + 25);
    PlacePile(c, LStk, 2, goingLeft ? 2 * c.X(0) - sx0 : 2 * c.X(6) - sx0, sy);
}

void FigureBlock061(LayoutContext& c)
{
    const bool low = c.WinH < 500;
    const int o = low ? 2 : 5, t = low ? 0 : 31;
    const int x0 = std::max(c.G20, (c.W - 10 * c.CW - 9 * o) / 2);
    const int y0 = CentredYTopFirst(c, 5 * c.CH + 4 * o, c.Top + 15);
    PlaceLine(c, LTab, 0, 4, x0, y0, c.CW + o, 0);
    // A ring of twelve foundations right of the first row, clockwise from the top.
    const int step = c.CW + o;
    PlacePile(c, LFnd, 0, c.X(3) + 4 * c.CW - 10, y0);
    PlacePile(c, LFnd, 1, c.FX(0) + step, c.FY(0) + t);
    PlacePile(c, LFnd, 2, c.FX(1) + step, c.FY(1) + c.CH / 2);
    PlacePile(c, LFnd, 3, c.FX(2) + c.CW / 2, c.FY(2) + c.CH + o);
    PlacePile(c, LFnd, 4, c.FX(2), c.FY(3) + c.CH + o);
    PlacePile(c, LFnd, 5, c.FX(1), c.FY(4) + c.CH / 2 + 10);
    PlacePile(c, LFnd, 6, c.FX(5) - step, c.FY(5) + t);
    PlacePile(c, LFnd, 7, c.FX(6) - step, c.FY(5));
    PlacePile(c, LFnd, 8, c.FX(7) - step, c.FY(4));
    PlacePile(c, LFnd, 9, c.FX(8) - c.CW / 2, c.FY(3));
    PlacePile(c, LFnd, 10, c.FX(8), c.FY(2));
    PlacePile(c, LFnd, 11, c.FX(7), c.FY(1));
    // The second row takes its height from the ring, so the ring comes first.
    PlaceLine(c, LTab, 4, 4, x0, c.FY(4), c.CW + o, 0);
}

void FigureBlock062(LayoutContext& c)
{
    const int o = LayoutTrunc(c.CW / 0.8), t = LayoutTrunc(c.CH / 1.3);
    int sy = c.Top + (c.Bottom - c.Top - 4 * c.CH - 2 * t) / 2;
    if (sy < c.Top + 18)
        sy = c.Top + 15;
    PlacePile(c, LStk, 0, std::max((c.W - 5 * c.CW) / 2, c.M + 2 * c.CW + 19) - 2 * c.CW - 15, sy);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 15, sy);
    // A diamond of four right of the waste (so the waste comes first), eight more between them.
    PlacePile(c, LFnd, 0, c.SX(1) + LayoutTrunc(1.5 * c.CW) + 2 * o, c.SY(0));
    PlacePile(c, LFnd, 1, c.FX(0) + c.CW + o, c.FY(0) + c.CH + t);
    PlacePile(c, LFnd, 2, c.FX(0), c.FY(1) + c.CH + t);
    PlacePile(c, LFnd, 3, c.FX(0) - c.CW - o, c.FY(1));
    PlacePile(c, LFnd, 4, c.FX(3) + (c.FX(0) - c.FX(3)) / 2 - c.CW / 2, c.FY(0) + (c.FY(3) - c.FY(0) - c.CH) / 2);
    PlacePile(c, LFnd, 5, c.FX(0) + (c.FX(1) - c.FX(0)) / 2 + c.CW / 2, c.FY(4));
    PlacePile(c, LFnd, 6, c.FX(5), c.FY(1) + (c.FY(2) - c.FY(1)) / 2 + c.CH / 2);
    PlacePile(c, LFnd, 7, c.FX(4), c.FY(6));
    PlacePile(c, LFnd, 8, c.FX(0), c.FY(1) - c.CH / 2 - 5);
    PlacePile(c, LFnd, 9, c.FX(0) + c.CW / 2 + 5, c.FY(1));
    PlacePile(c, LFnd, 10, c.FX(0), c.FY(1) + c.CH / 2 + 5);
    PlacePile(c, LFnd, 11, c.FX(0) - c.CW / 2 - 5, c.FY(1));
}

void FigureBlock070(LayoutContext& c)
{
    const int y0 = CentredY(c, 5 * c.CH + 8, c.Top + 2);
    PlacePile(c, LStk, 0, c.M + 10, y0 + 25);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 30, c.SY(0));
    // The cross moves right when its left arm would reach the waste.
    int x0 = (c.W - c.CW) / 2;
    if (x0 - 2 * c.CW - 46 < c.SX(1) + c.CW)
        x0 = c.SX(1) + 3 * c.CW + 46;
    const int y2 = y0 + 2 * (c.CH + 2);
    PlaceLine(c, LTab, {0, 1}, x0, y0, 0, c.CH + 2);
    PlaceLine(c, LTab, {6, 7}, x0, y2 + c.CH + 2, 0, c.CH + 2);
    PlacePile(c, LTab, 2, x0 - 2 * c.CW - 46, y2);
    PlacePile(c, LTab, 3, c.X(2) + c.CW + 23, y2);
    PlacePile(c, LTab, 4, x0 + c.CW + 23, y2);
    PlacePile(c, LTab, 5, c.X(4) + c.CW + 23, y2);
    PlacePile(c, LFnd, 2, x0, y2);
    PlacePile(c, LFnd, 0, c.X(3) - 10, c.Y(1) - 31);
    PlacePile(c, LFnd, 1, c.X(4) + 10, c.Y(1) - 31);
    PlacePile(c, LFnd, 3, c.X(3) - 10, c.Y(6) + 31);
    PlacePile(c, LFnd, 4, c.X(4) + 10, c.Y(6) + 31);
}

void FigureBlock071(LayoutContext& c)
{
    const int s = c.ScreenH < 500 ? 10 : 20;
    const int fan = MainGame->HorzFanStepFaceUp();
    const int y0 = CentredY(c, 4 * c.CH + 3 * s, c.Top + 2);
    const int row = c.CH + s, step = c.CW + 50;
    const int x12 = std::max(55, (c.W - 5 * c.CW - 200 - 2 * fan) / 2);
    PlaceLine(c, LTab, 12, 5, x12, y0 + 3 * row, step, 0);
    PlaceHalfStepRow(c, LTab, 0, 4, x12, y0, step);
    for (int r = 1; r <= 2; ++r) {
        const int first = 4 * r, y = y0 + r * row;
        PlacePile(c, LTab, first, x12 - 50, y);
        PlacePile(c, LTab, first + 1, c.X(first) + step, y);
        PlacePile(c, LTab, first + 2, c.X(15) + 50, y);
        PlacePile(c, LTab, first + 3, c.X(first + 2) + step, y);
    }
    PlacePile(c, LStk, 2, c.X(14) + fan, c.Y(5) + row / 2);
}

void FigureBlock084(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 4 : 10, p = LayoutTrunc(2.5 * o);
    PlacePile(c, LStk, 0, std::max(10, (c.W - 6 * c.CW - 7 * o) / 2),
              std::max(c.Top + 5, c.Top + (c.Bottom - c.Top - 4 * c.CH - 5 * o) / 2 - 5));
    // Twelve round a rectangle, clockwise from the top left.
    PlaceLine(c, LTab, 0, 4, c.SX(0) + c.CW + p, c.SY(0), c.CW + o, 0);
    const int y4 = c.Y(0) + c.CH + p, y5 = y4 + c.CH + o;
    PlacePile(c, LTab, 4, c.X(3) + c.CW + p, y4);
    PlacePile(c, LTab, 5, c.X(4), y5);
    for (int k = 0; k < 4; ++k)
        PlacePile(c, LTab, 6 + k, c.X(3 - k), y5 + c.CH + p);
    PlacePile(c, LTab, 10, c.X(0) - c.CW - p, y5);
    PlacePile(c, LTab, 11, c.X(10), y4);
    PlaceUnder(c, LFnd, 0, 4, LTab, 0, y4);
    PlaceUnder(c, LFnd, 4, 4, LTab, 0, y5);
}

void FigureBlock104(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? c.CH / 3 : LayoutTrunc(c.CH / 2.5), q = 3 * o;
    const int y0 = CentredY(c, 3 * c.CH + 2 * o + 20, c.Top + 10);
    const int x0 = std::max(q + c.CW + 25, (c.W - 3 * c.CW - 2 * o) / 2);
    PlaceLine(c, LTab, 0, 3, x0, y0, c.CW + o, 0);
    PlaceLine(c, LTab, {3, 5}, c.X(0), y0 + c.CH + o, 0, c.CH + o);
    PlaceLine(c, LTab, {4, 6}, c.X(2), y0 + c.CH + o, 0, c.CH + o);
    PlacePile(c, LFnd, 0, c.X(1), c.Y(5) - (c.CH + o) / 2);
    const int sx = (x0 - c.CW) / 2;
    PlacePile(c, LStk, 0, sx, y0 + c.CH + o - c.CH / 2 - 20);
    PlacePile(c, LStk, 1, sx, y0 + c.CH + o + c.CH / 2 + 20);
}

void FigureBlock106(LayoutContext& c)
{
    const int x0 = std::max(25, (c.W - 9 * c.CW - 60) / 2);
    // A diamond of four foundations between two rows of four.
    PlacePile(c, LFnd, 0, x0 + 4 * c.CW + 30, CentredY(c, 4 * c.CH + 55, c.Top + 10));
    PlacePile(c, LFnd, 1, c.FX(0) - c.CW - 10, c.FY(0) + c.CH / 2);
    PlacePile(c, LFnd, 2, c.FX(0) + c.CW + 10, c.FY(1));
    PlacePile(c, LFnd, 3, c.FX(0), c.FY(0) + c.CH + 10);
    const int y = c.FY(3) + c.CH + 10;
    PlaceLine(c, LTab, 0, 4, x0, y, c.CW + 5, 0);
    PlaceLine(c, LTab, 4, 4, c.FX(0) + c.CW + 15, y, c.CW + 5, 0);
    PlacePile(c, LRes, 0, c.FX(0), y);
    PlacePile(c, LStk, 0, c.FX(0) - c.CW / 2 - 15, y + c.CH + 25);
    PlacePile(c, LStk, 1, c.FX(0) + c.CW / 2 + 15, c.SY(0));
}

void FigureBlock110(LayoutContext& c)
{
    const int y0 = CentredY(c, 3 * c.CH + 10, c.Top + 2);
    PlacePile(c, LStk, 0, c.M, y0 + c.CH + 5);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 17, c.SY(0));
    int x0 = (c.W - 4 * c.CW - 50) / 2;
    if (x0 < c.SX(1) + c.CW)
        x0 = c.SX(1) + c.CW + 20;
    const int right = x0 + 3 * c.CW + 50, y2 = y0 + 2 * c.CH + 10;
    PlacePile(c, LTab, 0, x0, y0);
    PlacePile(c, LTab, 1, right, y0);
    PlacePile(c, LTab, 2, right, y2);
    PlacePile(c, LTab, 3, x0, y2);
    const int fx = x0 + c.CW + 20, fy = y0 + c.CH / 2;
    PlacePile(c, LFnd, 0, fx, fy);
    PlacePile(c, LFnd, 1, fx + c.CW + 10, fy);
    PlacePile(c, LFnd, 2, c.FX(1), fy + c.CH + 10);
    PlacePile(c, LFnd, 3, fx, c.FY(2));
}

// The first y of an arch's top row: centred for `height`, Top + 17 when that is above Top + 18.
int ArchTop(const LayoutContext& c, double height)
{
    const int y = c.Top + LayoutTrunc((c.Bottom - c.Top - height) / 2);
    return y < c.Top + 18 ? c.Top + 17 : y;
}

void FigureBlock113(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 8 : 10;
    const int x3 = std::max(c.M + 10, (c.W - 6 * c.CW - 10 * o) / 2);
    const int y3 = ArchTop(c, 4.5 * c.CH + 3 * o);
    const int down = c.CH + 2 * o;
    PlaceLine(c, LTab, 3, 6, x3, y3, c.CW + 2 * o, 0);
    PlaceLine(c, LTab, {2, 1, 0}, x3, y3 + down, 0, down);
    PlaceLine(c, LTab, 9, 3, c.X(8), y3 + down, 0, down);
    // The reserves sit inside the arch and the foundations under them.
    PlaceLine(c, LRes, 0, 4, c.X(2) + (c.X(9) - c.X(2) - 3 * c.CW - 3 * o) / 2, c.Y(2), c.CW + o, 0);
    PlaceUnder(c, LFnd, 0, 4, LRes, 0, c.RY(0) + c.CH + 5 * o);
    PlaceUnder(c, LFnd, 4, 4, LRes, 0, c.FY(0) + c.CH + o);
}

void FigureBlock114(LayoutContext& c)
{
    const int x2 = std::max(c.M + 10, (c.W - 9 * c.CW - 24) / 2);
    PlaceLine(c, LTab, 2, 9, x2, c.Top + 5, c.CW + 3, 0);
    PlaceLine(c, LTab, {1, 0}, x2, c.Y(2) + c.CH + 6, 0, c.CH + 6);
    PlaceLine(c, LTab, {11, 12}, c.X(10), c.Y(10) + c.CH + 6, 0, c.CH + 6);
    PlaceLine(c, LFnd, 0, 8, std::max(c.M + 10, (c.W - 8 * c.CW - 21) / 2), c.Y(0) + LayoutTrunc(2.08 * c.CH),
              c.CW + 3, 0);
    PlaceLine(c, LRes, 0, 4, c.X(1) + (c.X(11) - c.X(1) - 3 * c.CW - 9) / 2, c.Y(1), c.CW + 3, 0);
}

void FigureBlock116(LayoutContext& c)
{
    const bool low = c.WinH < 500;
    const int o = low ? 3 : 10, q = low ? 3 : 5;
    // The first stock height is measured on the window's outer height, not on the play area.
    const int firstWasteY = std::max(c.Top + 25, (c.WinH - 5 * c.CH - 3 * o) / 2 - 15);
    PlacePile(c, LStk, 0, std::max(10, (c.W - 8 * c.CW - 11 * o - 15) / 2), firstWasteY);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 15, firstWasteY);
    // A ring of sixteen, clockwise from the top left; the columns stand 2/5 of a card lower.
    const int step = c.CW + o, drop = 2 * c.CH / 5;
    PlaceLine(c, LTab, 0, 4, c.SX(1) + 2 * c.CW + 6 * o, firstWasteY - 15, step, 0);
    PlaceLine(c, LTab, 4, 4, c.X(3) + step, c.Y(3) + drop, 0, c.CH + o);
    PlaceLine(c, LTab, 8, 4, c.X(3), c.Y(7) + drop, -step, 0);
    PlaceLine(c, LTab, 12, 4, c.X(11) - step, c.Y(7), 0, -(c.CH + o));
    // Four rows of four inside, in two pairs of overlapping rows.
    const int r0 = c.Y(5) - c.CH / 4, r2 = c.Y(6) + c.CH / 4 - 18;
    const int fx = c.X(0) + 3 * (o - q) / 2;
    PlaceLine(c, LFnd, 0, 4, fx, r0, c.CW + q, 0);
    PlaceLine(c, LFnd, 4, 4, fx, r0 + 18, c.CW + q, 0);
    PlaceLine(c, LFnd, 8, 4, fx, r2, c.CW + q, 0);
    PlaceLine(c, LFnd, 12, 4, fx, r2 + 18, c.CW + q, 0);
    c.SetSY(0, c.Y(4));
    c.SetSY(1, c.Y(4));
}

void FigureBlock117(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 2 : 4;
    const int x4 = std::max(10, (c.W - 8 * c.CW - 7 * o) / 2);
    const int y4 = CentredYTopFirst(c, 5 * c.CH + 4 * o, c.Row1);
    PlaceLine(c, LTab, 4, 8, x4, y4, c.CW + o, 0);
    PlaceLine(c, LTab, {3, 2, 1, 0}, x4, y4 + c.CH + o, 0, c.CH + o);
    PlaceLine(c, LTab, 12, 4, c.X(11), y4 + c.CH + o, 0, c.CH + o);
    const int fy = c.Y(2) + LayoutTrunc((c.CH + o) / 1.5);
    PlaceLine(c, LFnd, 0, 4, c.X(6) - 3 * o / 2, fy, c.CW + 2 * o, 0);
    PlaceLine(c, LFnd, 4, 4, c.FX(0), fy + c.CH + 2 * o, c.CW + 2 * o, 0);
    PlacePile(c, LStk, 0, c.X(7) + (c.CW + o) / 2, c.Y(3) + (c.FY(0) - c.Y(3) - c.CH) / 2);
}

void FigureBlock121(LayoutContext& c)
{
    const bool low = c.WinH < 500;
    const int o = low ? 3 : 5, t = low ? 10 : 20;
    const int r0 = std::max(18, (c.W - 9 * c.CW - 4 * o - 4 * t) / 2);
    const int ry = LayoutTrunc(c.Top + (c.Bottom - c.Top - 4 * c.CH - 2 * o - t) / 2.0);
    PlacePile(c, LStk, 2, r0, ry + 3 * c.CH + 2 * o + t);
    PlaceLine(c, LTab, 0, 3, c.SX(2) + c.CW + t, c.SY(2), 0, -(c.CH + t));
    PlacePile(c, LStk, 0, r0, c.Y(1) - (c.CH + t) / 2);
    // Three rows of five, the lowest level with pile 0.
    PlaceGrid(c, LTab, 10, 3, 5, c.X(0) + c.CW + t, c.Y(0) - 2 * (c.CH + o), c.CW + o, c.CH + o);
    PlaceLine(c, LTab, {7, 8, 9}, c.X(14) + c.CW + t, c.Y(2), 0, c.CH + t);
    PlaceLine(c, LTab, 3, 4, c.X(10) + (c.X(14) - c.X(10) - 3 * c.CW - 3 * t) / 2, ry, c.CW + t, 0);
    const int rx = c.X(7) + c.CW + t;
    const int between = c.CH + (c.Y(0) - ry - 3 * c.CH) / 3;
    PlaceLine(c, LRes, 0, 3, rx, ry, 0, between);
    PlacePile(c, LRes, 3, rx, c.Y(20));
}

void FigureBlock126(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 3 : 5;
    const int x4 = std::max(25, (c.W - 5 * c.CW - 4 * o) / 2);
    const int y0 = CentredY(c, 3 * c.CH + 2 * o, c.Row1);
    PlaceHalfStepRow(c, LTab, 0, 4, x4, y0, c.CW + o);
    PlaceLine(c, LTab, 4, 5, x4, y0 + c.CH + o, c.CW + o, 0);
    PlaceUnder(c, LTab, 9, 4, LTab, 0, c.Y(8) + c.CH + o);
}

void FigureBlock136(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 15 : 20;
    const int x0 = std::max(20, (c.W - 7 * c.CW - 6 * o - 10) / 2);
    const int y0 = CentredY(c, 2 * c.CH + o, c.Top + 20);
    PlaceHalfStepRow(c, LTab, 0, 6, x0, y0, c.CW + o);
    PlaceLine(c, LTab, 6, 7, x0, y0 + c.CH + o, c.CW + o, 0);
}

void FigureBlock139(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int t = low ? 3 : 4, s = low ? 4 : 6;
    // A frame of 24, clockwise from the top left.
    PlaceLine(c, LTab, 0, 10, std::max(15, (c.W - 10 * c.CW - 8 * s - 20) / 2),
              CentredY(c, 5 * c.CH + 3 * t + 15, c.Top + 5), c.CW + s, 0);
    PlaceLine(c, LTab, 10, 3, c.X(9), c.Y(9) + c.CH + t, 0, c.CH + t);
    PlaceLine(c, LTab, 13, 8, c.X(9), c.Y(12) + c.CH + 15, -(c.CW + 2), 0);
    PlaceLine(c, LTab, 21, 3, c.X(0), c.Y(12), 0, -(c.CH + t));
    PlaceUnder(c, LFnd, 0, 4, LTab, 3, c.Y(10));
    PlaceUnder(c, LFnd, 4, 4, LTab, 3, c.Y(12));
    PlaceLine(c, LRes, 0, 8, c.X(1) + 7, c.Y(11), c.CW + s - 2, 0);
    PlacePile(c, LStk, 0, c.X(0), c.Y(13));
    PlacePile(c, LStk, 1, c.X(0) + c.CW + 15, c.Y(13));
}

void FigureBlock140(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 10 : 20;
    const int fx = std::max(20, (c.W - 7 * c.CW - 6 * o - 10) / 2);
    const int fy = CentredY(c, 3 * (c.CH + o) + 15, c.Top + 30);
    PlaceLine(c, LFnd, 0, 7, fx, fy, c.CW + o, 0);
    PlaceHalfStepRow(c, LFnd, 7, 6, fx, fy + c.CH + o, c.CW + o);
    const int sy = c.FY(7) + c.CH + 2 * o + 15;
    PlacePile(c, LStk, 0, c.FX(9) - 15, sy);
    PlacePile(c, LStk, 1, c.FX(10) + 15, sy);
}

}  // namespace

bool RunFigureLayout(LayoutContext& c)
{
    switch (c.TableauCodeNumber()) {
        case 52:
            FigureBlock052(c);
            return true;
        case 54:
            FigureBlock054(c);
            return true;
        case 61:
            FigureBlock061(c);
            return true;
        case 62:
            FigureBlock062(c);
            return true;
        case 70:
            FigureBlock070(c);
            return true;
        case 71:
            FigureBlock071(c);
            return true;
        case 84:
            FigureBlock084(c);
            return true;
        case 104:
            FigureBlock104(c);
            return true;
        case 106:
            FigureBlock106(c);
            return true;
        case 110:
            FigureBlock110(c);
            return true;
        case 113:
            FigureBlock113(c);
            return true;
        case 114:
            FigureBlock114(c);
            return true;
        case 116:
            FigureBlock116(c);
            return true;
        case 117:
            FigureBlock117(c);
            return true;
        case 121:
            FigureBlock121(c);
            return true;
        case 126:
            FigureBlock126(c);
            return true;
        case 136:
            FigureBlock136(c);
            return true;
        case 139:
            FigureBlock139(c);
            return true;
        case 140:
            FigureBlock140(c);
            return true;
        default:
            return false;
    }
}
