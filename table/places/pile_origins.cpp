// own
#include "table/places/pile_origins.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "table/places/card_size.h"

// std
#include <algorithm>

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

int LayoutRightEdge()
{
    if (!MainGame)
        return 0;
    int left = NoPosition;
    const auto take = [&left](int x) {
        if (x > NoPosition)
            left = std::max(left, x);
    };
    const TMainGame& game = *MainGame;
    for (int k = 0; k < std::min(GameParams.StockGroupCount(), 3); ++k)
        take(game.StockLeft(k));
    for (int i = 0; i < std::min(GameParams.FoundationCount(), 16); ++i)
        take(game.FoundationLeft(i));
    for (int i = 0; i < std::min(GameParams.ReserveCount(), 16); ++i)
        take(game.ReserveLeft(i));
    for (int i = 0; i < std::min(GameParams.TableauCount(), TableauSlotCount); ++i)
        take(TableauSlotLeft(i));
    return left > NoPosition ? left + CardWidth : 0;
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
