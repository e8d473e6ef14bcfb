// own
#include "table/layouts/layout_shapes.h"
#include "table/places/pile_origins.h"

// std
#include <algorithm>

int PileLeft(const LayoutContext& c, LayoutGroup g, int i)
{
    switch (g) {
        case LayoutGroup::Tableau:
            return c.X(i);
        case LayoutGroup::Foundation:
            return c.FX(i);
        case LayoutGroup::Reserve:
            return c.RX(i);
        case LayoutGroup::Stock:
            return c.SX(i);
    }
    return NoPosition;
}

int PileTop(const LayoutContext& c, LayoutGroup g, int i)
{
    switch (g) {
        case LayoutGroup::Tableau:
            return c.Y(i);
        case LayoutGroup::Foundation:
            return c.FY(i);
        case LayoutGroup::Reserve:
            return c.RY(i);
        case LayoutGroup::Stock:
            return c.SY(i);
    }
    return NoPosition;
}

void PlacePile(LayoutContext& c, LayoutGroup g, int i, int x, int y)
{
    switch (g) {
        case LayoutGroup::Tableau:
            c.SetX(i, x);
            c.SetY(i, y);
            break;
        case LayoutGroup::Foundation:
            c.SetFX(i, x);
            c.SetFY(i, y);
            break;
        case LayoutGroup::Reserve:
            c.SetRX(i, x);
            c.SetRY(i, y);
            break;
        case LayoutGroup::Stock:
            c.SetSX(i, x);
            c.SetSY(i, y);
            break;
    }
}

void PlaceLine(LayoutContext& c, LayoutGroup g, int first, int count, int x, int y, int dx, int dy)
{
    for (int k = 0; k < count; ++k)
        PlacePile(c, g, first + k, x + k * dx, y + k * dy);
}

void PlaceLine(LayoutContext& c, LayoutGroup g, std::initializer_list<int> piles, int x, int y, int dx, int dy)
{
    int k = 0;
    for (int pile : piles) {
        PlacePile(c, g, pile, x + k * dx, y + k * dy);
        ++k;
    }
}

void PlaceGrid(LayoutContext& c, LayoutGroup g, int first, int rows, int cols, int x, int y, int dx, int dy)
{
    for (int r = 0; r < rows; ++r)
        PlaceLine(c, g, first + r * cols, cols, x, y + r * dy, dx, 0);
}

void PlaceHalfStepRow(LayoutContext& c, LayoutGroup g, int first, int count, int x, int y, int step)
{
    PlaceLine(c, g, first, count, x + step / 2, y, step, 0);
}

void PlaceUnder(LayoutContext& c, LayoutGroup g, int first, int count, LayoutGroup o, int other, int y)
{
    for (int k = 0; k < count; ++k)
        PlacePile(c, g, first + k, PileLeft(c, o, other + k), y);
}

int CentredAtLeast(int span, int size, int least) { return std::max(least, (span - size) / 2); }

int CentredY(const LayoutContext& c, int height, int least)
{
    return std::max(least, c.Top + (c.Bottom - c.Top - height) / 2);
}

int CentredYTopFirst(const LayoutContext& c, int height, int least)
{
    return std::max(least, LayoutTrunc(c.Top + (c.Bottom - c.Top - height) / 2.0));
}

int StockGapBesideGrid(const LayoutContext& c, int& x0, int slack)
{
    int gap = 70;
    for (int narrower : {35, 15}) {
        if (x0 - c.CW - gap - slack >= 0)
            break;
        gap = narrower;
    }
    if (x0 - c.CW - gap - slack < 0)
        x0 = c.CW + 15 + c.M;
    return gap;
}

int StockGapByRoom(const LayoutContext& c, int& x0, int big, int mid, int small, int slack)
{
    const int room = x0 - c.CW - slack;
    const int gap = room >= big ? big : room >= mid ? mid : small;
    if (room < small)
        x0 = c.CW + c.M + small + slack - 10;
    return gap;
}
