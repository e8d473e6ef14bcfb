// Layout blocks whose tableau lies in plain rows, with the stock group, a second waste or a few
// foundations beside them.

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

void RowBlock053(LayoutContext& c)
{
    const int rows = std::max(1, LayoutContext::GP(Param::TableauRows));
    const int k = std::max(1, c.n / rows);
    const bool high = c.ScreenH >= 500;
    // Four rows of its own, the last 15 further down; no minimum.
    const int v1 = c.Top + (c.Bottom - c.Top - 4 * c.CH - 45) / 2;
    const auto rowY = [&](int r) {
        if (!high)
            return c.V3(r + 1);
        return v1 + r * (c.CH + 10) + (r >= 3 ? 15 : 0);
    };
    int g = (c.W - k * c.CW - 2) / (k + 1);
    int x0 = 15;
    if (high) {
        g = std::max(g, LayoutTrunc(1.5 * c.CW));
        x0 = c.M + 10;
    } else {
        g = LayoutTrunc(0.85 * c.CW);
    }
    for (int i = 0; i < c.n; ++i)
        PlacePile(c, LTab, i, i % k == 0 ? x0 : c.X(i - 1) + c.CW + g, rowY(i / k));
    if (high)
        PlacePile(c, LStk, 2, x0, rowY(3));
    else
        PlacePile(c, LStk, 2, c.X(c.n - 1) + c.CW + g, c.V3(3));
}

void RowBlock063(LayoutContext& c)
{
    const bool low = c.WinH < 500;
    const int t = low ? 15 : 30, s = low ? 2 : 10;
    c.SetSY(2, c.Top + 15);
    const int x0 = std::max(10, (c.W - 5 * c.CW - 40) / 2);
    const int y0 = c.SY(2) + c.CH + 3 * s;
    PlaceGrid(c, LTab, 0, 2, 5, x0, y0, c.CW + 10, c.CH + s);
    c.SetSX(2, c.X(2));
    PlacePile(c, LStk, 0, c.X(2), c.Y(9) + c.CH + t);
}

void RowBlock065(LayoutContext& c)
{
    const bool low = c.ScreenH < 500;
    const int o = low ? 30 : 50, t = low ? 20 : 30;
    PlaceLine(c, LTab, 0, 7, 15, c.Top + 10, c.CW + 15, 0);
    PlaceLine(c, LFnd, 0, 4, c.X(6) + c.CW + o, c.Top + 10, 0, c.CH + t);
    // The eight reserves take the x of tableau slots 0 to 7, but only seven tableau piles are
    // placed: reserve 7 gets whatever slot 7 holds, off the table after a game's preparation.
    // Where an eighth reserve belongs is not settled; it is left as it falls.
    PlaceUnder(c, LRes, 0, 8, LTab, 0, c.FY(3));
}

void RowBlock074(LayoutContext& c)
{
    PlacePile(c, LStk, 0, std::max(20, (c.W - 6 * c.CW - 70) / 2), c.Top + 25);
    PlaceLine(c, LTab, 0, 4, c.SX(0) + c.CW + 30, c.SY(0) + c.CH + 15, c.CW + 10, 0);
    PlacePile(c, LFnd, 0, c.X(1) + (c.CW + 10) / 2, c.SY(0));
}

void RowBlock077(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 3 : 10;
    PlaceLine(c, LTab, 0, 8, std::max(16, (c.W - 8 * c.CW - 8 * o - 5) / 2), c.V4(1), c.CW + o, 0);
    PlaceUnder(c, LTab, 8, 4, LTab, 2, c.V4(3));
    PlacePile(c, LStk, 2, c.X(0), c.V4(4));
}

void RowBlock096(LayoutContext& c)
{
    PlacePile(c, LTab, 0, 25, c.Row2);
    PlacePile(c, LStk, 0, 25, c.Row1);
    if (LayoutContext::GP(Param::SecondWasteCount) == 1)
        PlacePile(c, LStk, 2, c.CW + 50, c.Row1);
}

void RowBlock098(LayoutContext& c)
{
    const int x0 = std::max(10, (c.W - 6 * c.CW - 50) / 2);
    PlacePile(c, LStk, 0, x0, CentredY(c, 3 * c.CH + 130, c.Top + 15));
    PlacePile(c, LStk, 2, c.SX(0) + c.CW + 25, c.SY(0));
    PlaceGrid(c, LTab, 0, 2, 6, x0, c.SY(2) + c.CH + 40, c.CW + 10, c.CH + 30);
}

void RowBlock099(LayoutContext& c)
{
    c.SetSY(2, CentredY(c, 3 * c.CH + 125, c.Top + 5));
    const int x12 = std::max(10, (c.W - 8 * c.CW - 70) / 2);
    PlaceGrid(c, LTab, 0, 2, 6, x12 + c.CW + 10, c.SY(2), c.CW + 10, c.CH + 50);
    PlaceLine(c, LTab, 12, 7, x12, c.Y(6) + c.CH + 75, c.CW + 10, 0);
    c.SetSX(2, c.X(5) + c.CW + c.CW / 2);
}

void RowBlock100(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 3 : 6;
    PlacePile(c, LStk, 2, 25, c.Row1 + 15);
    PlaceLine(c, LTab, 0, 7, std::max(c.SX(2) + c.CW + 30, (c.W - 7 * c.CW - 6 * o) / 2), c.SY(2), c.CW + o, 0);
    PlaceUnder(c, LTab, 7, 5, LTab, 1, c.Row3 + 15);
    PlaceUnder(c, LTab, 12, 5, LTab, 1, c.Row4 + 15);
}

void RowBlock111(LayoutContext& c)
{
    PlacePile(c, LStk, 0, std::max(25, (c.W - 6 * c.CW - 130) / 2), c.Top + c.CH / 2);
    PlaceLine(c, LTab, 0, 4, c.SX(0) + c.CW + 40, c.SY(0), c.CW + 10, 0);
    PlacePile(c, LStk, 2, c.X(3) + c.CW + 40, c.SY(0));
}

void RowBlock134(LayoutContext& c)
{
    const int o = c.ScreenH < 500 ? 30 : 40;
    const int y0 = CentredY(c, 2 * c.CH + 80, c.Top + 20);
    PlacePile(c, LStk, 0, std::max(25, (c.W - 6 * c.CW - 5 * o - 25) / 2), y0 + (c.CH + 80) / 2);
    PlacePile(c, LStk, 1, c.SX(0) + c.CW + 25, c.SY(0));
    PlaceGrid(c, LTab, 0, 2, 4, c.SX(1) + c.CW + 2 * o, y0, c.CW + o, c.CH + 80);
}

void RowBlock141(LayoutContext& c)
{
    // Irregular piles need the wider gap.
    const int o = GetSetting(SettingsRecord::Piles_TT) == "N" ? 2 : 4;
    PlaceLine(c, LTab, 0, 13, std::max(3, (c.W - 13 * c.CW - 12 * o) / 2), c.Top + c.CH + 30, c.CW + o, 0);
    PlacePile(c, LStk, 2, c.X(12), c.Top + 20);
}

}  // namespace

bool RunRowLayout(LayoutContext& c)
{
    switch (c.TableauCodeNumber()) {
        case 53:
            RowBlock053(c);
            return true;
        case 63:
            RowBlock063(c);
            return true;
        case 65:
            RowBlock065(c);
            return true;
        case 74:
            RowBlock074(c);
            return true;
        case 77:
            RowBlock077(c);
            return true;
        case 96:
            RowBlock096(c);
            return true;
        case 98:
            RowBlock098(c);
            return true;
        case 99:
            RowBlock099(c);
            return true;
        case 100:
            RowBlock100(c);
            return true;
        case 111:
            RowBlock111(c);
            return true;
        case 134:
            RowBlock134(c);
            return true;
        case 141:
            RowBlock141(c);
            return true;
        default:
            return false;
    }
}
