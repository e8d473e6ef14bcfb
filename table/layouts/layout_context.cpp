// own
#include "table/layouts/layout_context.h"
#include "engine/game/main_game.h"
#include "table/places/pile_origins.h"

// std
#include <cstdint>

namespace {
bool LayoutSlotInRange(int i, int size) { return i >= 0 && i < size; }
std::int16_t LayoutStoreValue(int v) { return static_cast<std::int16_t>(v); }
}  // namespace

int LayoutTrunc(double value) { return static_cast<int>(value); }

int LayoutContext::TableauCodeNumber() const
{
    const std::string code = TableauCode();
    if (code.empty())
        return -1;
    int value = 0;
    for (char ch : code) {
        if (ch < '0' || ch > '9')
            return -1;
        value = value * 10 + (ch - '0');
    }
    return value;
}

int LayoutContext::Row(int digit) const
{
    switch (digit) {
        case 0:
            return 0;
        case 1:
            return Row1;
        case 2:
            return Row2;
        case 3:
            return Row3;
        case 4:
            return Row4;
        case 5:
            return BotY;
        case 6:
            return MidY;
        default:
            return Row1;
    }
}

int LayoutContext::V3(int k) const
{
    int first = Top + (Bottom - Top - 3 * CH - 20) / 2;
    if (first < Top + 2)
        first = Top + 2;
    return first + (k - 1) * (CH + 10);
}

int LayoutContext::V4(int k) const
{
    int first = Top + (Bottom - Top - 4 * CH - 30) / 2;
    if (first < Top + 2)
        first = Top + 2;
    return first + (k - 1) * (CH + 10);
}

int LayoutContext::X(int i) const { return LayoutSlotInRange(i, MaxTableauPiles) ? TableauX[i] : NoPosition; }
int LayoutContext::Y(int i) const { return LayoutSlotInRange(i, MaxTableauPiles) ? TableauY[i] : NoPosition; }
void LayoutContext::SetX(int i, int v)
{
    if (LayoutSlotInRange(i, MaxTableauPiles))
        TableauX[i] = LayoutStoreValue(v);
    else
        ++droppedWrites;
}
void LayoutContext::SetY(int i, int v)
{
    if (LayoutSlotInRange(i, MaxTableauPiles))
        TableauY[i] = LayoutStoreValue(v);
    else
        ++droppedWrites;
}

// The game object's y getters subtract ScrollShift, which the layout holds at 0 until its end, so
// inside a layout they read table coordinates.
int LayoutContext::FX(int i) const
{
    return LayoutSlotInRange(i, MaxFoundations) ? MainGame->FoundationLeft(i) : NoPosition;
}
int LayoutContext::FY(int i) const
{
    return LayoutSlotInRange(i, MaxFoundations) ? MainGame->FoundationTop(i) : NoPosition;
}
void LayoutContext::SetFX(int i, int v)
{
    if (LayoutSlotInRange(i, MaxFoundations))
        MainGame->SetFoundationLeft(i, v);
    else
        ++droppedWrites;
}
void LayoutContext::SetFY(int i, int v)
{
    if (LayoutSlotInRange(i, MaxFoundations))
        MainGame->SetFoundationTop(i, v);
    else
        ++droppedWrites;
}
int LayoutContext::RX(int i) const { return LayoutSlotInRange(i, MaxReserves) ? MainGame->ReserveLeft(i) : NoPosition; }
int LayoutContext::RY(int i) const { return LayoutSlotInRange(i, MaxReserves) ? MainGame->ReserveTop(i) : NoPosition; }
void LayoutContext::SetRX(int i, int v)
{
    if (LayoutSlotInRange(i, MaxReserves))
        MainGame->SetReserveLeft(i, v);
    else
        ++droppedWrites;
}
void LayoutContext::SetRY(int i, int v)
{
    if (LayoutSlotInRange(i, MaxReserves))
        MainGame->SetReserveTop(i, v);
    else
        ++droppedWrites;
}
int LayoutContext::SX(int k) const { return LayoutSlotInRange(k, 3) ? MainGame->StockLeft(k) : NoPosition; }
int LayoutContext::SY(int k) const { return LayoutSlotInRange(k, 3) ? MainGame->StockTop(k) : NoPosition; }
void LayoutContext::SetSX(int k, int v)
{
    if (LayoutSlotInRange(k, 3))
        MainGame->SetStockLeft(k, v);
    else
        ++droppedWrites;
}
void LayoutContext::SetSY(int k, int v)
{
    if (LayoutSlotInRange(k, 3))
        MainGame->SetStockTop(k, v);
    else
        ++droppedWrites;
}

void LayoutContext::TableauRowFrom(int from, int step, int y)
{
    for (int i = from; i < n; ++i) {
        if (i > 0)
            SetX(i, X(i - 1) + step);
        SetY(i, y);
    }
}
