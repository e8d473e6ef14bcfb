// own
#include "table/pile_origins.h"
#include "engine/main_game.h"

std::array<std::int16_t, TableauSlotCount> TableauX{};
std::array<std::int16_t, TableauSlotCount> TableauY{};

namespace {
bool IsTableauSlot(int i) { return i >= 0 && i < TableauSlotCount; }
}  // namespace

int TableauSlotLeft(int i) { return IsTableauSlot(i) ? TableauX[i] : NoPosition; }

int TableauSlotTop(int i)
{
    if (!IsTableauSlot(i))
        return NoPosition;
    const int shift = MainGame ? MainGame->ScrollShift() : 0;
    return static_cast<std::int16_t>(TableauY[i] - shift);
}

void SetTableauOrigin(int i, int x, int y)
{
    SetTableauLeft(i, x);
    SetTableauTop(i, y);
}

void SetTableauLeft(int i, int x)
{
    if (IsTableauSlot(i))
        TableauX[i] = static_cast<std::int16_t>(x);
}

void SetTableauTop(int i, int y)
{
    if (IsTableauSlot(i))
        TableauY[i] = static_cast<std::int16_t>(y);
}

void TakePilesOffTable()
{
    if (MainGame) {
        for (int k = 0; k < 3; ++k) {
            MainGame->SetStockLeft(k, NoPosition);
            MainGame->SetStockTop(k, NoPosition);
        }
        for (int i = 0; i < 16; ++i) {
            MainGame->SetFoundationLeft(i, NoPosition - 1);
            MainGame->SetFoundationTop(i, NoPosition - 1);
            MainGame->SetReserveLeft(i, NoPosition - 3);
            MainGame->SetReserveTop(i, NoPosition - 3);
        }
    }
    TableauX.fill(NoPosition - 2);
    TableauY.fill(NoPosition - 2);
}
