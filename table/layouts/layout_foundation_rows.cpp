// Layout blocks built round a row (or rows) of foundations: the tableau in rows under or beside
// the foundations, the stock group and the reserves placed from them.

// own
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_geometry.h"
#include "table/drawing/highlight_marks.h"
#include "table/layouts/layout_blocks.h"
#include "table/layouts/layout_shapes.h"
#include "table/places/card_places.h"
#include "table/places/pile_origins.h"

// std
#include <algorithm>

namespace {

int RowsGP(int number) { return LayoutContext::GP(number); }

// A lone stock group on the table in place of the stock: with one stock pile, the stock hidden
// and cards turned to the waste, the waste takes the stock's place and the stock leaves the table.
void WasteInStockPlace(LayoutContext& c)
{
    c.SetSX(1, c.SX(0));
    c.SetSY(1, c.SY(0));
    c.SetSX(0, NoPosition);
    c.SetSY(0, NoPosition);
}

void FoundationBlock056(LayoutContext& c)
{
    const bool high = c.ScreenH >= 500;
    // Three rows of its own.
    const int v1 = high ? c.Top + 45 : c.Top + 25;
    const int v2 = v1 + c.CH + (high ? 65 : 35);
    const int v3 = v2 + c.CH + (high ? 40 : 20);
    const int m = c.m;
    const int q = c.M + (high ? 8 : 3);
    const int g = std::clamp((c.W - m * c.CW - q) / (m + 1), 4, 20);
    int fx = std::max(q, (c.W - q - 8 * c.CW - 7 * g) / 2);
    if (m == 4)
        fx += 4 * c.CW + 3 * g;
    PlaceLine(c, LFnd, 0, m, fx, v1, c.CW + g, 0);
    const bool twoReserves = RowsGP(Param::ReserveCount) == 2;
    const int o = twoReserves ? LayoutTrunc(g / 1.5) : g;
    // Right-aligned under the last foundation.
    const int x0 = c.FX(m - 1) - 5 * (c.CW + o);
    PlaceLine(c, LTab, 0, 6, x0, v2, c.CW + o, 0);
    PlaceUnder(c, LTab, 6, 6, LTab, 0, v3);
    if (twoReserves)
        PlaceUnder(c, LRes, 0, 2, LFnd, 0, c.Y(11));
    const int base = RowsGP(Param::FoundationCount) == 8 ? c.FX(2) : c.X(0);
    PlacePile(c, LStk, 0, base - 2 * c.CW - 2 * g + (c.CW + g) / 2, v2);
    const int stockPiles = RowsGP(Param::StockGroupCount);
    if (stockPiles == 2)
        PlacePile(c, LStk, 1, c.SX(0), v3);
    if (stockPiles == 1 && RowsGP(Param::StockShown) == 0 && RowsGP(Param::StockToWaste) == 1)
        WasteInStockPlace(c);
}

void FoundationBlock057(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 3 : 10, t = low ? 20 : 45, p = low ? 15 : 50;
    const int x0 = std::max((c.W - 6 * c.CW - 5 * o) / 2, c.CW + 5 * o + 25);
    PlaceLine(c, LTab, 0, 6, x0, c.Row2 + t, c.CW + o, 0);
    PlaceUnder(c, LTab, 6, 6, LTab, 0, c.Row3 + t);
    const int left = c.X(0) - c.CW - p, right = c.X(5) + c.CW + p;
    const int lower = low ? c.Row3 + 50 : c.Row4;
    PlacePile(c, LFnd, 0, left, c.Row1);
    PlacePile(c, LFnd, 1, right, c.Row1);
    PlacePile(c, LFnd, 2, left, lower);
    PlacePile(c, LFnd, 3, right, lower);
    PlacePile(c, LStk, 0, (c.W - 2 * c.CW - 15) / 2, c.Row1 + t);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 15, c.Row1 + t);
}

void FoundationBlock064(LayoutContext& c)
{
    PlacePile(c, LStk, 0, c.M, c.Row1);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 40, c.Row1);
    PlaceLine(c, LFnd, 0, 4, c.SX(1) + c.CW + 70, c.Row1, c.CW + 10, 0);
    PlaceUnder(c, LTab, 0, 4, LFnd, 0, c.Row2);
    PlaceLine(c, LRes, {0, 2}, c.SX(0), c.Row2, 0, c.Row3 - c.Row2);
    PlaceLine(c, LRes, {1, 3}, c.SX(1), c.Row2, 0, c.Row3 - c.Row2);
}

void FoundationBlock069(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 20 : 35;
    PlacePile(c, LStk, 1, 25, c.Row1);
    PlaceLine(c, LFnd, 0, 8, c.SX(1) + c.CW + o, c.Row1, c.CW + 5, 0);
    // Five piles right-aligned under the last foundation.
    PlaceLine(c, LTab, 0, 5, c.FX(7) - 4 * (c.CW + 20), c.Row2, c.CW + 20, 0);
    PlacePile(c, LRes, 0, c.FX(0), c.Row2);
}

void FoundationBlock072(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int t = low ? 15 : 22, s = low ? 1 : 3;
    const int fan = 3 * MainGame->ShortHorzFanStep();
    const int fy = CentredY(c, 5 * c.CH + 4 * s, c.Top + 4);
    // Two groups of four.
    PlaceLine(c, LFnd, 0, 4, std::max(15, (c.W - 8 * c.CW - 96) / 2), fy, c.CW + 8, 0);
    PlaceLine(c, LFnd, 4, 4, c.FX(3) + c.CW + 48, fy, c.CW + 8, 0);
    const int x0 = std::max(1, (c.W - 9 * c.CW - 8 * t - fan - 5) / 2);
    PlaceGrid(c, LTab, 0, 2, 9, x0, fy + c.CH + s, c.CW + t, c.CH + s);
    PlaceLine(c, LTab, 18, 8, std::max(1, (c.W - 8 * c.CW - 7 * t - fan - 5) / 2), c.Y(9) + c.CH + s, c.CW + t, 0);
    PlaceLine(c, LRes, 0, 8, std::max(15, (c.W - 8 * c.CW - 98) / 2), c.Y(18) + c.CH + s, c.CW + 14, 0);
}

void FoundationBlock075(LayoutContext& c)
{
    PlaceGrid(c, LFnd, 0, 2, 8, std::max(5, (c.W - 8 * c.CW - 85) / 2), CentredY(c, 3 * c.CH + 70, c.Top + 5),
              c.CW + 10, c.CH + 10);
    const int sy = c.FY(8) + c.CH + 60;
    PlacePile(c, LStk, 0, c.FX(3) - 15, sy);
    PlacePile(c, LStk, 1, c.FX(4) + 15, sy);
}

void FoundationBlock076(LayoutContext& c)
{
    PlaceGrid(c, LFnd, 0, 2, 8, c.CW + 50, c.Top + 5, c.CW + 3, c.CH + 3);
    PlacePile(c, LStk, 0, 20, c.FY(8));
    PlaceLine(c, LTab, 0, 9, std::max(5, (c.W - 9 * c.CW - 85) / 2), c.FY(8) + c.CH + 5, c.CW + 10, 0);
}

void FoundationBlock078(LayoutContext& c)
{
    const int q = LayoutTrunc(2.2 * c.CW);
    const int s = c.ScreenH >= 800 ? 20 : c.ScreenH >= 700 ? 15 : c.ScreenH >= 500 ? 3 : 1;
    const int o = c.ScreenH >= 800 ? 25 : c.ScreenH >= 700 ? 20 : c.ScreenH >= 500 ? 5 : 2;
    const int x0 = std::max(15, (c.W - 5 * q) / 2);
    int y0 = CentredY(c, 5 * c.CH + 4 * s, c.Top + 10);
    if (RowsGP(Param::CardCount) == 104)
        y0 = std::max(y0, c.Top + 12);
    const int stockPiles = RowsGP(Param::StockGroupCount);
    if (stockPiles > 0)
        PlacePile(c, LStk, 0, x0, y0);
    if (stockPiles == 2)
        PlacePile(c, LStk, 1, c.SX(0) + c.CW + 15, c.SY(0));
    // Eight foundations run right of the waste, so the waste is placed first; the tableau keeps
    // the columns of the stock and four foundations either way.
    if (RowsGP(Param::FoundationCount) == 8)
        PlaceLine(c, LFnd, 0, 8, c.SX(1) + c.CW + c.CW / 6, c.SY(1), c.CW + o, 0);
    else
        PlaceLine(c, LFnd, 0, 4, x0 + q, y0, q, 0);
    PlaceGrid(c, LTab, 0, 3, 5, x0, y0 + c.CH + s, q, c.CH + s);
    const int count = RowsGP(Param::TableauCount);
    for (int i = 15; i < 18 && i < count; ++i)
        PlacePile(c, LTab, i, c.X(i - 5), c.Y(i - 5) + c.CH + s);
}

void FoundationBlock080(LayoutContext& c)
{
    PlacePile(c, LStk, 0, std::max(25, (c.W - 5 * c.CW - 70) / 2), c.Top + 35);
    PlacePile(c, LStk, 1, c.SX(0), c.SY(0) + c.CH + 30);
    PlaceLine(c, LFnd, 4, 4, c.SX(0) + c.CW + 40, c.SY(0), c.CW + 10, 0);
    PlaceUnder(c, LFnd, 0, 4, LFnd, 4, c.SY(1));
}

void FoundationBlock082(LayoutContext& c)
{
    const int count = RowsGP(Param::TableauCount);
    const int foundations = RowsGP(Param::FoundationCount), stockPiles = RowsGP(Param::StockGroupCount);
    const int a = count == 20 ? 9 : count == 13 ? 6 : 5;
    int o = 15, t = 60;
    if (c.WinH < 500 && count >= 13) {
        o = 5;
        t = 20;
    } else if (c.WinH >= 500 && count >= 13 && c.WinH < 700) {
        o = 10;
        t = 20;
    }
    int k = 1;
    if (foundations == 8 && stockPiles > 0) {
        k = 3;
        o /= 2;
        t /= 2;
        if (count >= 13) {
            o = c.WinH < 500 ? 4 : 5;
            t = c.WinH < 500 ? 5 : 15;
        }
    } else if (foundations == 8 || stockPiles > 0) {
        k = 2;
        if (foundations == 8 && count >= 13) {
            o /= 2;
            t /= 2;
        }
    }
    int x0 = std::max(10, (c.W - (a + 1 + k) * c.CW - o * (k + 5) - t) / 2);
    if (stockPiles > 0) {
        PlacePile(c, LStk, 0, x0 - o / 2, c.Row1);
        if (c.SX(0) < 15) {
            x0 += 15 - c.SX(0);
            c.SetSX(0, 15);
        }
        if (stockPiles == 2)
            PlacePile(c, LStk, 1, c.SX(0), c.SY(0) + c.CH + 15 + 2 * k);
        x0 += c.CW + t / 2;
    }
    PlaceLine(c, LTab, 0, a + 1, x0, c.Row1, c.CW + o, 0);
    int fx = c.X(a) + c.CW + t;
    if (stockPiles == 1)
        fx += o / 2 - t / 2;
    const int s = std::max(4, (c.Bottom - c.Row1 - 4 * c.CH - (c.Row1 - c.Top)) / 3);
    PlaceLine(c, LFnd, 0, 4, fx, c.Row1, 0, c.CH + s);
    if (foundations == 8)
        PlaceLine(c, LFnd, 4, 4, fx + c.CW + o, c.Row1, 0, c.CH + s);
    // The second row starts under pile 0, below the middle of the foundation column.
    const int first = count == 20 ? 10 : count == 13 ? 7 : 6, last = count == 20 ? 19 : count == 13 ? 12 : 11;
    PlaceUnder(c, LTab, first, last - first + 1, LTab, 0, c.FY(2) + c.CH / 2);
}

void FoundationBlock083(LayoutContext& c)
{
    const int x0 = std::max(10, (c.W - 9 * c.CW - 80) / 2);
    const int sy = c.Top + 25;
    PlaceLine(c, LFnd, 0, 8, x0 + (c.CW + 10) / 2, sy + c.CH + 10, c.CW + 10, 0);
    PlacePile(c, LStk, 0, c.FX(1), sy);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 30, sy);
    const int count = RowsGP(Param::TableauCount);
    PlaceLine(c, LTab, 0, count, count == 8 ? c.FX(0) : x0, c.FY(0) + c.CH + 10, c.CW + 10, 0);
    PlacePile(c, LRes, 0, c.FX(4), sy);
}

void FoundationBlock085(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 7 : 15;
    const int q = std::max((c.W - 4 * c.CW - 25) / 4 - 10, LayoutTrunc(1.5 * c.CW));
    PlaceLine(c, LFnd, 0, 4, 25, CentredYTopFirst(c, 4 * c.CH + 3 * o + 30, c.Top + 5), c.CW + q, 0);
    PlaceUnder(c, LTab, 0, 4, LFnd, 0, c.FY(0) + c.CH + o + 15);
    PlaceUnder(c, LTab, 4, 4, LFnd, 0, c.Y(0) + c.CH + o);
    PlacePile(c, LStk, 0, c.FX(0), c.Y(4) + c.CH + o + 15);
    PlaceUnder(c, LRes, 0, 3, LFnd, 1, c.SY(0));
}

void FoundationBlock086(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 8 : 10;
    PlacePile(c, LStk, 0, std::max(25, (c.W - 9 * c.CW - 9 * o - 15) / 2 - 10), c.Top + 20);
    PlaceLine(c, LFnd, 0, 8, c.SX(0) + c.CW + 2 * o, c.SY(0), c.CW + o, 0);
    const int x0 = c.SX(0) + (c.FX(7) + c.CW - c.SX(0) - 8 * c.CW - 7 * o) / 2;
    PlaceLine(c, LTab, 0, 8, x0, c.SY(0) + c.CH + 10, c.CW + o, 0);
    PlaceUnder(c, LRes, 0, 6, LTab, 1, c.BotY);
}

void FoundationBlock087(LayoutContext& c)
{
    PlaceLine(c, LFnd, 0, 8, std::max(10, (c.W - 8 * c.CW - 70) / 2), c.Row1, c.CW + 10, 0);
    PlaceUnder(c, LTab, 0, 5, LFnd, 3, c.Row1 + c.CH + 25);
    PlacePile(c, LRes, 0, c.FX(2) - 20, c.Y(0));
    PlacePile(c, LStk, 0, c.FX(0) + (c.CW + 10) / 2, c.Y(0));
    if (RowsGP(Param::StockGroupCount) > 1)
        PlacePile(c, LStk, 1, c.SX(0), c.Y(0) + c.CH + 25);
    if (RowsGP(Param::StockShown) == 0 && RowsGP(Param::StockToWaste) == 1)
        WasteInStockPlace(c);
}

void FoundationBlock101(LayoutContext& c)
{
    const int x0 = std::max(25, (c.W - 2 * c.CW - 50) / 2);
    PlacePile(c, LFnd, 0, x0 + (c.CW + 50) / 2, CentredY(c, 2 * c.CH + 110, c.Top + 25));
    PlacePile(c, LStk, 0, x0, c.FY(0) + c.CH + 30);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 50, c.SY(0));
}

void FoundationBlock103(LayoutContext& c)
{
    PlaceLine(c, LFnd, 0, 8, std::max(25, (c.W - 8 * c.CW - 35) / 2), CentredY(c, 2 * c.CH + 105, c.Top + 5),
              c.CW + 5, 0);
    const int sy = c.FY(0) + c.CH + 45;
    PlacePile(c, LStk, 0, c.FX(3) - 15, sy);
    PlacePile(c, LStk, 1, c.FX(4) + 15, sy);
}

// Over a grid tableau (fan type 8) the foundations step as the grid's columns, so that each
// stands above its column.
// A selection game on block 105: the first foundation lists the clicked cards and stays off the
// table. The row's lines run from the left; the other foundations stand beside them in rows of
// three, the stock under them.
void SelectionRowBesideFoundations(LayoutContext& c, int step)
{
    const int others = std::max(0, GameParams.FoundationCount() - 1);
    const int rows = (others + 2) / 3;
    const int fstep = c.CW + 5;
    const int rowWidth = GridPlacesPerRow() * step;
    const int x0 = std::max(10, (c.W - rowWidth - 30 - 3 * fstep) / 2);
    PlacePile(c, LTab, 0, x0, c.Top + 10);
    const int fx = x0 + rowWidth + 30;
    PlaceGrid(c, LFnd, 1, rows, 3, fx, c.Top + 10, fstep, c.CH + 8);
    PlacePile(c, LStk, 0, fx + fstep, c.Top + 10 + rows * (c.CH + 8) + 12);
}

void FoundationBlock105(LayoutContext& c)
{
    const int step = c.CW + (GameParams.TableauFanType() == FanType::Grid ? MainGame->GridGapX() : 5);
    if (GameKeepsCardSelection()) {
        SelectionRowBesideFoundations(c, step);
        return;
    }
    const int stockX = std::max(25, (c.W - 10 * c.CW - 55) / 2);
    // Without a waste the columns are centred.
    int x0 = std::max(10, (c.W - 8 * c.CW - 7 * (step - c.CW)) / 2);
    if (c.S > 1) {
        PlacePile(c, LStk, 1, stockX, c.Top + c.CH + 10);
        x0 = stockX + c.CW + 20;
    }
    PlaceGrid(c, LFnd, 0, 2, 8, x0, c.Top + 5, step, c.CH + 5);
    PlaceUnder(c, LTab, 0, 8, LFnd, 8, c.FY(8) + c.CH + 5);
}

void FoundationBlock107(LayoutContext& c)
{
    PlaceLine(c, LFnd, 0, 8, std::max(10, (c.W - 8 * c.CW - 70) / 2), CentredY(c, 4 * c.CH + 70, c.Top + 10),
              c.CW + 10, 0);
    PlaceGrid(c, LTab, 0, 3, 3, c.FX(2) + (c.CW + 10) / 2, c.FY(0) + c.CH + 30, c.CW + 10, c.CH + 10);
    PlacePile(c, LStk, 0, c.FX(0) + (c.X(0) - c.FX(0) - c.CW) / 2, c.Y(3) - c.CH / 2 - 20);
    PlacePile(c, LStk, 1, c.SX(0), c.Y(3) + c.CH / 2 + 20);
}

void FoundationBlock108(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 6 : 10;
    PlacePile(c, LStk, 0, c.CW / 2, CentredY(c, 7 * o + 4 * c.CH + 35, c.Top + 15));
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 15, c.SY(0));
    PlaceLine(c, LFnd, 0, 4, std::max((c.W - 4 * c.CW - 30) / 2, c.SX(1) + c.CW + 20), c.SY(0) + o, c.CW + 10, 0);
    PlaceLine(c, LFnd, 4, 8, c.FX(0) - 2 * c.CW - 20, c.FY(0) + c.CH + o, c.CW + 10, 0);
    PlaceGrid(c, LTab, 0, 2, 8, c.FX(4) + 10, c.FY(4) + c.CH + 4 * o, c.CW + 7, c.CH + 7);
}

void FoundationBlock112(LayoutContext& c)
{
    int sy = c.Top + (c.Bottom - c.Top - 3 * c.CH - 50) / 2;
    if (sy < c.Top + 18)
        sy = c.Top + 17;
    PlacePile(c, LStk, 0, std::max(c.M + 10, (c.W - 4 * c.CW - 30) / 2 - c.CW - 50), sy);
    PlaceLine(c, LTab, 0, 4, c.SX(0) + c.CW + 50, sy, c.CW + 10, 0);
    PlaceUnder(c, LFnd, 0, 4, LTab, 0, c.Y(0) + c.CH + 25);
    PlaceUnder(c, LTab, 4, 4, LTab, 0, c.FY(0) + c.CH + 25);
}

void FoundationBlock120(LayoutContext& c)
{
    PlacePile(c, LStk, 0, std::max(25, (c.W - 6 * c.CW - 99) / 2), c.Top + 30);
    PlacePile(c, LStk, 1, c.SX(0), c.SY(0) + c.CH + 27);
    PlaceLine(c, LFnd, 0, 5, c.SX(0) + c.CW + 51, c.SY(0), c.CW + 12, 0);
    PlaceUnder(c, LTab, 0, 5, LFnd, 0, c.FY(0) + c.CH + 24);
}

void FoundationBlock130(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 2 : 5;
    PlaceLine(c, LFnd, 0, 10, std::max(10, (c.W - 10 * c.CW - 9 * o) / 2), CentredY(c, 3 * c.CH + 90, c.Top + 5),
              c.CW + o, 0);
    PlaceUnder(c, LTab, 0, 10, LFnd, 0, c.FY(0) + c.CH + 15);
    PlaceUnder(c, LTab, 10, 10, LFnd, 0, c.Y(0) + c.CH + 60);
}

void FoundationBlock132(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 15 : 30, t = low ? 10 : 15, s = low ? 8 : 15;
    const int y0 = CentredY(c, 4 * c.CH + 2 * s + o, c.Top + 10);
    PlacePile(c, LStk, 0, std::max(10, (c.W - 4 * c.CW - 3 * t) / 2 - c.CW - 2 * t), y0);
    PlaceLine(c, LFnd, 0, c.m, c.SX(0) + c.CW + 2 * t, y0, c.CW + t, 0);
    for (int r = 0; r < 3; ++r)
        PlaceUnder(c, LTab, 4 * r, 4, LFnd, 0, c.FY(0) + c.CH + o + r * (c.CH + s));
}

void FoundationBlock133(LayoutContext& c)
{
    const int gapX = MainGame->GridGapX(), gapY = MainGame->GridGapY();
    const int o = c.ScreenH < 500 ? gapX / 3 : gapX / 2;
    PlacePile(c, LStk, 0, 25, c.Top + 25);
    PlacePile(c, LStk, 2, c.CW + o + 40, c.SY(0));
    PlacePile(c, LTab, 0, 25, c.SY(0) + c.CH + gapY);
    // Foundations 1 to 12; foundation 0 is left where it is.
    PlaceGrid(c, LFnd, 1, 4, 3, c.X(0) + 7 * c.CW + 4 * o, c.SY(0), c.CW + o, gapY + c.CH);
}

void FoundationBlock135(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 10 : 20, t = low ? 7 : 10;
    c.SetSX(0, std::max(25, (c.W - 7 * c.CW - 8 * o - 10) / 2));
    PlaceGrid(c, LFnd, 0, 2, 4, c.SX(0) + c.CW + 2 * o, c.Top + 10, c.CW + o, c.CH + t);
    PlaceUnder(c, LTab, 0, 4, LFnd, 0, c.FY(4) + c.CH + LayoutTrunc(1.5 * t));
    PlaceLine(c, LRes, 0, 2, c.X(3) + c.CW + 2 * o, c.FY(0), c.CW + o, 0);
    c.SetSY(0, c.Y(0));
}

void FoundationBlock137(LayoutContext& c)
{
    const int s = c.ScreenH < 500 ? 8 : 10;
    PlaceLine(c, LTab, 0, 8, std::max(5, (c.W - 8 * c.CW - 8 * s - 5) / 2), CentredY(c, 3 * c.CH + 70, c.Top + 5),
              c.CW + s, 0);
    PlaceUnder(c, LFnd, 0, 8, LTab, 0, c.Y(0) + c.CH + 10);
    const int sy = c.FY(0) + c.CH + 60;
    PlacePile(c, LStk, 0, c.FX(3) - 15, sy);
    PlacePile(c, LStk, 1, c.FX(4) + 15, sy);
}

void FoundationBlock138(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 5 : 7;
    PlacePile(c, LStk, 0, std::max(25, (c.W - 10 * c.CW - 55) / 2), c.Top + 2 * o + c.CH);
    PlaceLine(c, LRes, 0, 8, c.SX(0) + c.CW + 4 * o, c.Top + o, c.CW + 5, 0);
    PlaceUnder(c, LFnd, 0, 8, LRes, 0, c.RY(0) + c.CH + o);
    PlaceUnder(c, LTab, 0, 8, LFnd, 0, c.FY(0) + c.CH + o);
}

void FoundationBlock143(LayoutContext& c)
{
    PlaceLine(c, LFnd, 0, 8, std::max(20, (c.W - 9 * c.CW - 80) / 2), c.Top + 25, c.CW + 5, 0);
    PlaceUnder(c, LTab, 0, 8, LFnd, 0, c.FY(0) + c.CH + 10);
    PlacePile(c, LStk, 1, c.FX(7) + c.CW + 45, c.FY(0));
    PlaceLine(c, LRes, 0, 3, c.SX(1), c.Y(0), 0, c.CH + 10);
}

void FoundationBlock147(LayoutContext& c)
{
    PlacePile(c, LStk, 0, std::max(25, (c.W - 7 * c.CW - 80) / 2), c.Top + 25);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 25, c.SY(0));
    PlaceLine(c, LRes, 0, 3, c.SX(0), c.SY(0) + c.CH + 10, c.CW + 10, 0);
    PlaceLine(c, LFnd, 0, 4, c.RX(2) + c.CW + 30, c.SY(0), c.CW + 10, 0);
    PlaceUnder(c, LTab, 0, 4, LFnd, 0, c.RY(0));
}

// Two long rows between two rows of foundations; the waste at the left of the upper foundation
// row. Without foundations the stock row belongs to the two long rows alone: the stock and the
// waste stand over their first two piles, so the three rows read as one centred grid.
void FoundationBlock148(LayoutContext& c)
{
    const bool low = c.WinH < 500;
    const int o = low ? 5 : 6, t = low ? 10 : 12;
    const int sx = std::max(20, (c.W - 10 * c.CW - 9 * o) / 2);
    const int sy = std::max(c.Top + 20, LayoutTrunc(c.Top + (c.Bottom - c.Top - 4 * c.CH - 6 * t) / 2.0));
    if (c.m == 0) {
        PlaceGrid(c, LTab, 0, 2, 10, sx, sy + c.CH + t, c.CW + o, c.CH + 2 * t + 2);
        PlaceUnder(c, LStk, 0, 2, LTab, 0, sy);
    } else {
        PlacePile(c, LStk, 0, sx, sy);
        PlacePile(c, LStk, 1, sx + c.CW + o + 15, sy);
        PlaceGrid(c, LTab, 0, 2, 10, low ? sx - 15 : sx, sy + c.CH + t, c.CW + o, c.CH + 2 * t + 2);
        PlaceUnder(c, LFnd, 0, 4, LTab, 3, sy);
        PlaceUnder(c, LFnd, 4, 4, LTab, 3, c.Y(10) + c.CH + 3 * t);
    }
    // A discard pile, when the game has one, ends the upper row over the last column.
    if (c.secondWasteCount > 0)
        PlacePile(c, LStk, 2, c.X(9), sy);
}

void FoundationBlock151(LayoutContext& c)
{
    const bool low = c.WinH < 500;
    const int o = low ? 5 : 6, t = low ? 5 : 12;
    // The waste's first x starts the rows; the waste itself moves one step right at the end.
    const int wasteX = std::max(20, (c.W - 11 * c.CW - 10 * o) / 2);
    c.SetSY(1, std::max(c.Top + 20, LayoutTrunc(c.Top + (c.Bottom - c.Top - 4 * c.CH - 6 * t) / 2.0)));
    PlaceGrid(c, LTab, 0, 2, 11, low ? wasteX - 15 : wasteX, c.SY(1) + c.CH + 2 * t, c.CW + o, c.CH + 2 * t + 2);
    PlaceUnder(c, LFnd, 0, 4, LTab, 7, c.SY(1));
    PlaceUnder(c, LFnd, 4, 4, LTab, 7, c.Y(11) + c.CH + 2 * t);
    PlaceUnder(c, LRes, 0, 4, LTab, 0, c.FY(4));
    c.SetSX(1, wasteX + c.CW + o);
}

void FoundationBlock152(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 10 : 15;
    PlaceLine(c, LFnd, 0, 4, std::max(15, (c.W - 8 * c.CW - 9 * o) / 2), c.Top + 20, c.CW + o, 0);
    PlaceLine(c, LTab, 0, 7, c.FX(0), c.FY(0) + c.CH + o, c.CW + o, 0);
    PlacePile(c, LRes, 0, c.X(6) + c.CW + 3 * o, c.Y(0));
}

void FoundationBlock153(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 6 : 10;
    PlacePile(c, LStk, 0, std::max(25, (c.W - 9 * c.CW - 10 * o) / 2), c.Top + 25);
    PlaceLine(c, LFnd, 0, 8, c.SX(0) + c.CW + 3 * o, c.SY(0), c.CW + o, 0);
    // Foundations 8 to 15 stand under 0 to 7.
    for (int i = 8; i < 16; ++i)
        PlacePile(c, LFnd, i, c.FX(i - 8), c.FY(0) + c.CH + 26);
    const int y = c.FY(8) + c.CH + 26;
    if (RowsGP(Param::TableauCount) == 4) {
        PlaceUnder(c, LTab, 0, 4, LFnd, 2, y);
        WasteInStockPlace(c);
        c.SetSY(1, c.FY(0));
    } else {
        PlaceUnder(c, LTab, 0, 8, LFnd, 0, y);
    }
}

void FoundationBlock154(LayoutContext& c)
{
    c.SetSX(0, std::max(25, (c.W - 9 * c.CW - 76) / 2));
    PlaceLine(c, LFnd, 0, 8, c.SX(0) + c.CW + 48, CentredY(c, 5 * c.CH + 16, c.Top + 5), c.CW + 4, 0);
    for (int r = 0; r < 4; ++r)
        PlaceUnder(c, LTab, 8 * r, 8, LFnd, 0, c.FY(0) + c.CH + 4 + r * (c.CH + 4));
    c.SetSY(0, c.Y(0) + c.CH / 2 - 15);
    PlacePile(c, LStk, 1, c.SX(0), c.Y(16) - c.CH / 2 + 15);
}

}  // namespace

void RowUnderEightFoundations(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 5 : 10, t = low ? 2 : 3, q = low ? 20 : 30;
    PlacePile(c, LStk, 0, std::max(25, (c.W - 9 * c.CW - 7 * o - q) / 2), c.Top + 10 + c.CH + t);
    PlaceLine(c, LFnd, 0, 8, c.SX(0) + c.CW + q, c.Top + 10, c.CW + o, 0);
    PlaceUnder(c, LTab, 0, 6, LFnd, 1, c.FY(0) + c.CH + t);
    PlaceLine(c, LRes, 0, 4, c.FX(0), c.Y(0), 0, c.CH + t);
    PlaceLine(c, LRes, 4, 4, c.FX(7), c.Y(0), 0, c.CH + t);
}

bool RunFoundationRowLayout(LayoutContext& c)
{
    switch (c.TableauCodeNumber()) {
        case 56:
            FoundationBlock056(c);
            return true;
        case 57:
            FoundationBlock057(c);
            return true;
        case 64:
            FoundationBlock064(c);
            return true;
        case 69:
            FoundationBlock069(c);
            return true;
        case 72:
            FoundationBlock072(c);
            return true;
        case 75:
            FoundationBlock075(c);
            return true;
        case 76:
            FoundationBlock076(c);
            return true;
        case 78:
            FoundationBlock078(c);
            return true;
        case 80:
            FoundationBlock080(c);
            return true;
        case 82:
            FoundationBlock082(c);
            return true;
        case 83:
            FoundationBlock083(c);
            return true;
        case 85:
            FoundationBlock085(c);
            return true;
        case 86:
            FoundationBlock086(c);
            return true;
        case 87:
            FoundationBlock087(c);
            return true;
        case 101:
            FoundationBlock101(c);
            return true;
        case 103:
            FoundationBlock103(c);
            return true;
        case 105:
            FoundationBlock105(c);
            return true;
        case 107:
            FoundationBlock107(c);
            return true;
        case 108:
            FoundationBlock108(c);
            return true;
        case 112:
            FoundationBlock112(c);
            return true;
        case 120:
            FoundationBlock120(c);
            return true;
        case 130:
            FoundationBlock130(c);
            return true;
        case 132:
            FoundationBlock132(c);
            return true;
        case 133:
            FoundationBlock133(c);
            return true;
        case 135:
            FoundationBlock135(c);
            return true;
        case 137:
            FoundationBlock137(c);
            return true;
        case 138:
            FoundationBlock138(c);
            return true;
        case 143:
            FoundationBlock143(c);
            return true;
        case 146:
            RowUnderEightFoundations(c);
            return true;
        case 147:
            FoundationBlock147(c);
            return true;
        case 148:
            FoundationBlock148(c);
            return true;
        case 151:
            FoundationBlock151(c);
            return true;
        case 152:
            FoundationBlock152(c);
            return true;
        case 153:
            FoundationBlock153(c);
            return true;
        case 154:
            FoundationBlock154(c);
            return true;
        default:
            return false;
    }
}
