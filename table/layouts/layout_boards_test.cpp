// The layout blocks of boards and patterns on the situations where their own rules decide:
// first positions replaced below a bound, gaps chosen by the room or the screen, groups that
// move together or stay, fitting loops, two-pass placement and piles sent off the window.

// own
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "table/layouts/pile_layout.h"
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"
#include "tests/support/layout_test_fixture.h"

// std
#include <gtest/gtest.h>
#include <string>

class LayoutBoards : public LayoutTestFixture {
protected:
    // Lays the table out afresh on a screen and a table of the given sizes with B cards.
    void LayOut(int tableW, int tableH, int screenW = 1024, int screenH = 768)
    {
        metrics.SetWindow(screenW, screenH, tableW, tableH);
        SetCardSize('B');
        TakePilesOffTable();
        LayoutTable();
    }
    static int SX(int k) { return MainGame->StockLeft(k); }
    static int SY(int k) { return MainGame->StockTop(k); }
    static int FX(int i) { return MainGame->FoundationLeft(i); }
    static int FY(int i) { return MainGame->FoundationTop(i); }
    static int RX(int i) { return MainGame->ReserveLeft(i); }
    static int RY(int i) { return MainGame->ReserveTop(i); }
};

TEST_F(LayoutBoards, AFoundationRowTooFarLeftStartsAtItsReplacement)
{
    struct Case {
        const char* what;
        LayoutGameShape game;
        int first;
    };
    // 164: below 2o (16) the row starts at 3o; 201: below CW + 4o + 20 it starts at CW + q + 20.
    const Case cases[] = {
        {"164", {.code = 164, .stock = 1, .foundations = 8, .tableau = 12, .reserves = 1}, 3 * 8},
        {"201", {.code = 201, .stock = 2, .foundations = 8, .tableau = 4}, 71 + 40 + 20},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ApplyLayoutGameShape(k.game);
        LayOut(600, 620);
        EXPECT_EQ(FX(0), k.first);
    }
}

TEST_F(LayoutBoards, OnALowScreenTheTableauAndReservesMoveLeftButNotTheFoundations)
{
    ApplyLayoutGameShape({.code = 170, .stock = 1, .foundations = 8, .tableau = 8, .reserves = 8});
    LayOut(1000, 620);
    EXPECT_EQ(TableauX[0], FX(0));
    EXPECT_EQ(RX(0), SX(0));
    LayOut(1000, 380, 1024, 480);
    EXPECT_EQ(TableauX[0], FX(0) - 10);
    EXPECT_EQ(RX(0), SX(0) - 10);
}

TEST_F(LayoutBoards, WithoutTableauTheStockMovesTowardsTheFoundationsAndTheWasteNeedsStockToWaste)
{
    ApplyLayoutGameShape({.code = 179, .stock = 2, .foundations = 4, .tableau = 3});
    GameParams.Set(Param::StockToWaste, 0);
    LayOut(1000, 620);
    EXPECT_NE(TableauX[0], NoPosition);
    EXPECT_EQ(SX(0) - FX(0), 5 * CardWidth + 15);
    EXPECT_EQ(SX(1), NoPosition);

    ApplyLayoutGameShape({.code = 179, .stock = 2, .foundations = 4, .tableau = 0});
    LayOut(1000, 620);
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(TableauX[i], -9999) << "pile " << i;
    EXPECT_EQ(SX(0) - FX(0), 4 * CardWidth + 15);
    EXPECT_EQ(SX(1), SX(0));
}

TEST_F(LayoutBoards, TheGapBesideAFiveByFiveGridNarrowsWithTheRoom)
{
    struct Case {
        const char* what;
        int tableW;
        int gap;
    };
    // a = (W - 5CW - 50)/2 against CW + 95, CW + 60 and CW + 40.
    const Case cases[] = {
        {"room for 70", 1000, 70},
        {"room for 35", 700, 35},
        {"room for 15", 650, 15},
        {"the grid moves", 600, 15},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ApplyLayoutGameShape({.code = 192, .stock = 2, .foundations = 4, .tableau = 25, .secondWaste = 1});
        LayOut(k.tableW, 900, 1280, 1024);
        EXPECT_EQ(TableauX[0] - SX(0) - CardWidth, k.gap);
        EXPECT_EQ(SX(2) - TableauX[4] - CardWidth, k.gap);
    }
    EXPECT_EQ(TableauX[0], CardWidth + 3 + ShadowOffset + 30);
}

TEST_F(LayoutBoards, TheWasteStandsUnderTheStockOnlyWithTwoStockPiles)
{
    ApplyLayoutGameShape({.code = 192, .stock = 2, .foundations = 4, .tableau = 25, .secondWaste = 1});
    LayOut(1000, 620);
    EXPECT_EQ(SX(1), SX(0));
    EXPECT_GT(SY(1), SY(0) + CardHeight - 1);

    ApplyLayoutGameShape({.code = 192, .stock = 1, .foundations = 4, .tableau = 25, .secondWaste = 1});
    LayOut(1000, 620);
    EXPECT_EQ(SX(1), NoPosition);
    EXPECT_EQ(SY(0), TableauY[10]);
}

TEST_F(LayoutBoards, ARowHasAsManyPilesAsTheGameAtOneHeight)
{
    for (const int code : {195, 197}) {
        for (const int count : {3, 7}) {
            ApplyLayoutGameShape({.code = code, .stock = 2, .foundations = 0, .tableau = count});
            LayOut(1000, 620);
            for (int i = 0; i < count; ++i)
                EXPECT_EQ(TableauY[i], TableauY[0]) << "code " << code << ", pile " << i;
            EXPECT_LT(TableauX[count], -9999) << "code " << code << ": no pile past the count";
        }
    }
}

TEST_F(LayoutBoards, OnALowWindowTheTopOfTheThreeRowsHasNoMinimum)
{
    ApplyLayoutGameShape({.code = 191, .stock = 1, .foundations = 8, .tableau = 9, .reserves = 3});
    LayOut(1000, 300, 1024, 480);
    EXPECT_LT(TableauY[0], 0);
}

TEST_F(LayoutBoards, OnALowScreenTheStockStandsAtTwelveWithTwoPilesAndEightFoundations)
{
    ApplyLayoutGameShape({.code = 207, .stock = 2, .foundations = 8, .tableau = 10});
    LayOut(1000, 380, 1024, 480);
    EXPECT_EQ(SX(0), 12);
    EXPECT_EQ(SX(1), SX(0) + CardWidth + 15);
}

TEST_F(LayoutBoards, OnALowScreenTheRowStartsLeftOfTheDroppedStock)
{
    for (const int code : {211, 236, 238}) {
        for (const int stock : {1, 2}) {
            SCOPED_TRACE("code " + std::to_string(code) + ", " + std::to_string(stock) + " stock piles");
            ApplyLayoutGameShape({.code = code, .stock = stock, .foundations = 16, .tableau = 12});
            LayOut(1000, 380, 1024, 480);
            EXPECT_EQ(SY(0), 35);
            EXPECT_EQ(SY(1), 35);
            EXPECT_EQ(TableauX[0], SX(0) - 12 - 11);
        }
    }
}

TEST_F(LayoutBoards, TheMiddleGapsStartAtAScreenFiveHundredAndTenHigh)
{
    struct Case {
        int screenH, gap;
    };
    for (const Case k : {Case{505, 5}, Case{510, 8}, Case{610, 10}}) {
        ApplyLayoutGameShape({.code = 226, .stock = 2, .foundations = 8, .tableau = 8});
        LayOut(1000, 400, 1024, k.screenH);
        EXPECT_EQ(FX(1) - FX(0) - CardWidth, k.gap) << "screen height " << k.screenH;
    }
}

TEST_F(LayoutBoards, TheStaircaseRisingLeftMovesRightUntilItFits)
{
    ApplyLayoutGameShape({.code = 229, .stock = 2, .foundations = 0, .tableau = 11, .secondWaste = 1});
    GameParams.Set(Param::TableauDealCount.Number(0), 1);
    GameParams.Set(Param::TableauDealCount.Number(1), 2);
    LayOut(500, 620);
    EXPECT_GE(TableauX[10], 10);
    EXPECT_GE(SX(0), 20);
    EXPECT_EQ(SX(2), 2 * TableauX[0] - SX(0));
}

TEST_F(LayoutBoards, TheRingIsCentredInASecondPassButStaysBelowTheTop)
{
    ApplyLayoutGameShape({.code = 231, .stock = 2, .foundations = 8, .tableau = 12, .reserves = 4});
    LayOut(1200, 900, 1280, 1024);
    const int top = RY(0), bottom = RY(2) + CardHeight;
    EXPECT_NEAR(top - 0, 900 - 1 - bottom, 1) << "centred between Top and Bottom";

    LayOut(1000, 300, 1024, 480);
    EXPECT_EQ(RY(0), 5);
}

TEST_F(LayoutBoards, OnlyTheSecondFoundationIsPlaced)
{
    ApplyLayoutGameShape({.code = 237, .stock = 2, .foundations = 2, .tableau = 13});
    metrics.SetWindow(1024, 768, 1000, 620);
    SetCardSize('B');
    TakePilesOffTable();
    MainGame->SetFoundationLeft(0, 123);
    LayoutTable();
    EXPECT_EQ(FX(0), 123);
    EXPECT_EQ(FX(1), TableauX[9] - 5);
}

TEST_F(LayoutBoards, TheStockGoesLeftOfTheFoundationsOrLeftOfTheRow)
{
    ApplyLayoutGameShape({.code = 243, .stock = 2, .foundations = 8, .tableau = 8, .reserves = 1});
    LayOut(1000, 620);
    EXPECT_EQ(SY(0), FY(0));
    EXPECT_LT(SX(1) + CardWidth, FX(0));
    EXPECT_EQ(RX(0), SX(1));

    ApplyLayoutGameShape({.code = 243, .stock = 2, .foundations = 12, .tableau = 10, .reserves = 1});
    LayOut(1200, 900, 1280, 1024);
    EXPECT_EQ(SY(0), TableauY[0]);
    EXPECT_LE(RX(0) + CardWidth, TableauX[0]);
    EXPECT_EQ(SX(0), RX(0) - CardWidth - 2 * 12);
}

TEST_F(LayoutBoards, AColumnOfFansStartsAtTheEdgeOnANarrowWindow)
{
    struct Case {
        int screenH, x;
    };
    for (const Case k : {Case{600, 2}, Case{768, 5}}) {
        ApplyLayoutGameShape({.code = 249, .stock = 0, .foundations = 0, .tableau = 4});
        LayOut(250, 450, 800, k.screenH);
        EXPECT_EQ(TableauX[0], k.x) << "screen height " << k.screenH;
    }
}

TEST_F(LayoutBoards, TheSecondWasteLeavesTheWindowWhenTheCornerWouldCoverTheDiamond)
{
    ApplyLayoutGameShape({.code = 255, .stock = 0, .foundations = 0, .tableau = 13, .secondWaste = 1});
    metrics.SetWindow(1280, 1024, 1200, 900);
    metrics.statusBarVisible = true;
    metrics.statusBarTop = 880;
    metrics.statusBarHeight = 20;
    SetCardSize('B');
    TakePilesOffTable();
    LayoutTable();
    EXPECT_EQ(SX(2), 1200 - CardWidth - 25);
    EXPECT_EQ(SY(2), 880 - CardHeight - 25);

    metrics.statusBarVisible = false;

    LayOut(600, 500, 800, 600);
    EXPECT_EQ(SX(2), 600 + 2 * CardWidth);
    EXPECT_EQ(SY(2), 500 + 2 * CardHeight);
}
