// Layout blocks whose tableau stands in columns: columns of tableau piles and foundations side
// by side, and columns whose piles fan sideways.

// own
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "table/layouts/layout_blocks.h"
#include "table/layouts/layout_shapes.h"
#include "table/places/pile_origins.h"

// std
#include <algorithm>

namespace {

void ColumnBlock055(LayoutContext& c)
{
    // Four rows of its own, and fixed x values whatever the window width.
    const bool high = c.ScreenH >= 500;
    const int gap = high ? 10 : 2;
    const int v1 = high ? CentredY(c, 4 * c.CH + 45, c.Row1) : CentredY(c, 4 * c.CH + 6, c.Top + 3);
    const int rowStep = c.CH + gap;
    PlaceLine(c, LTab, 0, 4, 65, v1, 0, rowStep);
    PlaceLine(c, LFnd, 0, 4, 215, v1, 0, rowStep);
    PlacePile(c, LStk, 0, 510, v1 + rowStep - 5);
    PlacePile(c, LStk, 1, 510, v1 + 2 * rowStep + 5);
}

void ColumnBlock059(LayoutContext& c)
{
    const bool low = c.WinH < 500;
    const int o = low ? 10 : 12, t = low ? 5 : 12;
    int sy = c.Top + (c.Bottom - c.Top - 4 * c.CH - 3 * t) / 2;
    if (sy < c.Top + 18)
        sy = c.Top + 15;
    PlacePile(c, LStk, 0, std::max(30, (c.W - 4 * c.CW - 5 * o) / 2 - 2 * c.CW - 4 * o - 30), sy);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 17, sy);
    // Left to right: tableau, two foundation columns, tableau; each column from the one before.
    PlaceLine(c, LTab, 0, 4, c.SX(1) + c.CW + 4 * o, sy, 0, c.CH + t);
    PlaceLine(c, LFnd, 0, 4, c.X(0) + c.CW + 2 * o, sy, 0, c.CH + t);
    PlaceLine(c, LFnd, 4, 4, c.FX(0) + c.CW + o, sy, 0, c.CH + t);
    PlaceLine(c, LTab, 4, 4, c.FX(5) + c.CW + 2 * o, sy, 0, c.CH + t);
}

void ColumnBlock060(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 7 : 10;
    PlaceLine(c, LFnd, 0, 4, std::max(c.M + 4, (c.W - 9 * c.CW - 10 * o) / 2), c.Top + 15, 0, c.CH + o);
    PlaceLine(c, LRes, 0, 8, c.FX(0) + c.CW + 3 * o, c.FY(0), c.CW + o, 0);
    PlaceUnder(c, LTab, 0, 8, LRes, 0, c.FY(1));
}

// Two tableau columns with one or two foundation columns between them, at fixed x values.
void FixedColumns(LayoutContext& c, int x, int y0, int o, int foundationX, int foundationColumns)
{
    PlaceLine(c, LTab, 0, 4, x, y0, 0, c.CH + o);
    for (int k = 0; k < foundationColumns; ++k)
        PlaceLine(c, LFnd, 4 * k, 4, foundationX + k * (c.CW + 10), y0, 0, c.CH + o);
    PlaceLine(c, LTab, 4, 4, c.FX(4 * (foundationColumns - 1)) + c.CW + 30, y0, 0, c.CH + o);
}

void ColumnBlock067(LayoutContext& c)
{
    if (c.ScreenH >= 500)
        FixedColumns(c, 15, c.Top + 20, 15, 355, 1);
    else
        FixedColumns(c, 5, c.Top + 5, 3, 270, 1);
}

void ColumnBlock090(LayoutContext& c)
{
    if (c.ScreenH >= 500)
        FixedColumns(c, 10, c.Top + 20, 15, 312, 2);
    else
        FixedColumns(c, 5, c.Top + 10, 5, 240, 2);
}

// Two outer columns of four with three columns of three between them, the stock and the waste
// left of them one above the other: tableau outside and foundations inside (073), or the other
// way round (097).
void OuterColumnsWithInnerGrid(LayoutContext& c, LayoutGroup outer, LayoutGroup inner)
{
    const int o = c.ScreenH < 500 ? 5 : 10;
    c.SetSX(0, std::max(25, (c.W - 6 * c.CW - 185) / 2));
    const int y0 = CentredY(c, 4 * c.CH + 3 * o, c.Top + 5);
    const int x0 = c.SX(0) + c.CW + 80;
    PlaceLine(c, outer, 0, 4, x0, y0, 0, c.CH + o);
    PlaceLine(c, outer, 4, 4, x0 + 4 * c.CW + 100, y0, 0, c.CH + o);
    // Piles 0 to 2 in the first inner column.
    const int innerY = y0 + (c.CH + o) / 2;
    for (int k = 0; k < 3; ++k)
        PlaceLine(c, inner, 3 * k, 3, x0 + c.CW + 40 + k * (c.CW + 10), innerY, 0, c.CH + o);
    c.SetSY(0, innerY + c.CH / 3);
    PlacePile(c, LStk, 1, c.SX(0), PileTop(c, inner, 2) - c.CH / 3);
}

void ColumnBlock109(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 5 : 10;
    const int sx = std::max(25, (c.W - 7 * c.CW - 165) / 2);
    PlaceLine(c, LFnd, 0, 4, sx + c.CW + 80, CentredY(c, 4 * c.CH + 3 * o, c.Top + 5), 0, c.CH + o);
    PlaceLine(c, LFnd, 4, 4, c.FX(0) + 5 * c.CW + 80, c.FY(0), 0, c.CH + o);
    for (int r = 0; r < 3; ++r)
        PlaceLine(c, LTab, 4 * r, 4, c.FX(0) + c.CW + 25, c.FY(r + 1), c.CW + 10, 0);
    PlacePile(c, LRes, 0, c.X(1) + (c.CW + 10) / 2, c.FY(0));
    PlacePile(c, LStk, 0, sx, c.FY(1) - 20);
    PlacePile(c, LStk, 1, sx, c.FY(2) + 20);
}

void ColumnBlock118(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 5 : 10;
    const int fanGap = MainGame->HorzFanCardGap();
    const int k = LayoutContext::GP(Param::StockGroupCount) + LayoutContext::GP(Param::SecondWasteCount) + 4;
    int x0 = (c.W - 13 * c.CW - 12 * fanGap) / 2;
    if (x0 < 5)
        x0 = c.ScreenH < 700 ? 2 : 5;
    PlaceLine(c, LTab, 0, 4, x0, CentredYTopFirst(c, k * c.CH + 3 * o + 15, c.Top + 10), 0, c.CH + o);
    // Under the seventh card of the first pile's sideways fan.
    const int underX = x0 + 6 * (c.CW + fanGap), underY = c.Y(3) + c.CH + 16;
    if (LayoutContext::GP(Param::SecondWasteCount) == 0 && LayoutContext::GP(Param::StockGroupCount) > 0)
        PlacePile(c, LStk, 0, underX, underY);
    else if (LayoutContext::GP(Param::SecondWasteCount) == 1)
        PlacePile(c, LStk, 2, underX, underY);
}

// A column of piles that fan sideways, with the second waste right of the fans.
void FannedColumn(LayoutContext& c, int count, int o, int width, int least)
{
    const int x = std::max(25, (c.W - width) / 2);
    PlaceLine(c, LTab, 0, count, x, CentredY(c, count * c.CH + (count - 1) * o, least), 0, c.CH + o);
}

void ColumnBlock127(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 2 : 5;
    FannedColumn(c, 4, o, 8 * c.CW + 6 * o, c.Row1);
    PlacePile(c, LStk, 2, c.X(0) + o + 7 * c.CW, c.Y(1) + (c.CH + o) / 2);
}

void ColumnBlock128(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 1 : 3;
    FannedColumn(c, 5, o, 10 * c.CW + 8 * o, c.Top + 5);
    PlacePile(c, LStk, 2, c.X(0) + o + 9 * c.CW, c.Y(2));
}

void ColumnBlock129(LayoutContext& c)
{
    const int o = c.WinH < 500 ? 2 : 5;
    FannedColumn(c, 3, o, 6 * c.CW + 4 * o, c.Top + 5);
    PlacePile(c, LStk, 2, c.X(1) + o + 5 * c.CW, c.Y(1));
}

void ColumnBlock144(LayoutContext& c)
{
    const int x = std::max(10, (c.W - 9 * c.CW - 8 * MainGame->HorzFanCardGap()) / 2);
    PlaceLine(c, LTab, 0, 6, x, c.Top + 5, 0, c.CH + 3);
}

void ColumnBlock150(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 2 : 3;
    const int sx = std::max(25, (c.W - 7 * c.CW - 113) / 2);
    PlaceLine(c, LRes, 0, 5, sx + c.CW + 48, CentredY(c, 5 * c.CH + 3 * o, c.Top + 5), 0, c.CH + o);
    PlaceLine(c, LRes, 5, 5, c.RX(0) + 5 * c.CW + 60, c.RY(0), 0, c.CH + o);
    PlacePile(c, LStk, 0, sx, c.RY(1) + c.CH / 3);
    PlacePile(c, LStk, 1, sx, c.RY(3) - c.CH / 3);
    PlaceLine(c, LFnd, 0, 4, c.RX(0) + c.CW + 12, c.RY(0) + 2 * o, c.CW + 12, 0);
    PlaceUnder(c, LTab, 0, 4, LFnd, 0, c.RY(1) + 12);
    PlaceUnder(c, LTab, 4, 4, LFnd, 0, c.RY(3) + 72);
}

}  // namespace

bool RunColumnLayout(LayoutContext& c)
{
    switch (c.TableauCodeNumber()) {
        case 55:
            ColumnBlock055(c);
            return true;
        case 59:
            ColumnBlock059(c);
            return true;
        case 60:
            ColumnBlock060(c);
            return true;
        case 67:
            ColumnBlock067(c);
            return true;
        case 73:
            OuterColumnsWithInnerGrid(c, LTab, LFnd);
            return true;
        case 90:
            ColumnBlock090(c);
            return true;
        case 97:
            OuterColumnsWithInnerGrid(c, LFnd, LTab);
            return true;
        case 109:
            ColumnBlock109(c);
            return true;
        case 118:
            ColumnBlock118(c);
            return true;
        case 127:
            ColumnBlock127(c);
            return true;
        case 128:
            ColumnBlock128(c);
            return true;
        case 129:
            ColumnBlock129(c);
            return true;
        case 144:
            ColumnBlock144(c);
            return true;
        case 150:
            ColumnBlock150(c);
            return true;
        default:
            return false;
    }
}
