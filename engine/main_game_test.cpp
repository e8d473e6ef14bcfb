// own
#include "engine/main_game.h"

// std
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(MainGameEntriesTest, NamedEntriesAddressTheirIndexes)
{
    TMainGame game;
    game.TutorMode() = 3;
    game.SpecialCounters(1) = 7;
    game.FoundationCopyY(15) = 400;
    EXPECT_EQ(game.P[122], 3);
    EXPECT_EQ(game.P[131], 7);
    EXPECT_EQ(game.P[207], 400);
    EXPECT_THROW(game.SpecialCounters(4), std::out_of_range);
    EXPECT_THROW(game.StockX(3), std::out_of_range);
}

TEST(MainGameEntriesTest, YGettersSubtractTheScrollShiftSettersStoreTableCoordinates)
{
    TMainGame game;
    game.SetStockTop(1, 300);
    game.ScrollShift() = 40;
    EXPECT_EQ(game.StockTop(1), 260);
    EXPECT_EQ(game.StockY(1), 300);
    game.SetFoundationLeft(15, 700);
    game.SetFoundationTop(15, 100);
    game.SetReserveLeft(2, -10000);
    game.SetReserveTop(2, 90);
    EXPECT_EQ(game.FoundationLeft(15), 700);
    EXPECT_EQ(game.FoundationTop(15), 60);
    EXPECT_EQ(game.P[15], 700);
    EXPECT_EQ(game.P[32], 100);
    EXPECT_EQ(game.ReserveLeft(2), -10000);
    EXPECT_EQ(game.ReserveTop(2), 50);
    EXPECT_EQ(game.P[53], 90);
}

} // namespace
