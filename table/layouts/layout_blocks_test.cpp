// The layout-code blocks on the situations where their own rules decide: narrowing gaps, fitting
// loops, groups that stand in for each other, fixed places, and what a block leaves alone.

// own
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "table/layouts/pile_layout.h"
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"
#include "tests/support/layout_test_fixture.h"

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <string>


// These tests lay a game out on a table of a chosen size and check where single piles land. A test
// first writes the game's shape, and any extra parameter or setting, into global state; LayOut
// then sets the window and B cards, clears the old positions and runs the layout. Results are read
// back from the TableauX and TableauY arrays and from MainGame. Each layout overwrites those
// results, so a test that compares two layouts copies the first one's values before it starts the
// second.
class LayoutBlocks : public LayoutTestFixture {
protected:
    // Lays the table out afresh on a screen and a table of the given sizes with B cards.
    void LayOut(int tableW, int tableH, int screenW = 1024, int screenH = 768)
    {
        metrics.SetWindow(screenW, screenH, tableW, tableH);
        SetCardSize('B');
        // Clears what the previous layout left, so a pile the block does not place reads as
        // NoPosition instead of keeping its old coordinates; tests that lay out twice depend on
        // this.
        TakePilesOffTable();
        LayoutTable();
    }
    // Index 0 is the stock, 1 its waste and 2 the second waste.
    static int SX(int k) { return MainGame->StockLeft(k); }
    static int SY(int k) { return MainGame->StockTop(k); }
    static int FX(int i) { return MainGame->FoundationLeft(i); }
    static int FY(int i) { return MainGame->FoundationTop(i); }
};

TEST_F(LayoutBlocks, ABlockSkipsGapFilling)
{
    // The generic section gives a waste still at NoPosition the stock's height; a block does not.
    ApplyLayoutGameShape({.code = 1, .stock = 2});
    GameParams.Set(Param::StockGroupLayout, 5);
    LayOut(1000, 620);
    EXPECT_EQ(SY(1), SY(0));

    ApplyLayoutGameShape({.code = 51, .stock = 2});
    LayOut(1000, 620);
    // Shows that the block did run, so the missing waste height below is not just the result of an
    // empty layout.
    EXPECT_NE(SY(0), NoPosition);
    EXPECT_EQ(SY(1), NoPosition);
    // A single pass means the second pass for reserve rows did not run either.
    EXPECT_EQ(LastLayoutPassCount(), 1);
}

TEST_F(LayoutBlocks, TheStockGapBesideAGridNarrowsAndThenTheGridMoves)
{
    struct Case {
        const char* what;
        int tableW;
        int gap;
    };
    // The gap shrinks from 70 to 35 to 15 pixels and goes no lower: at 450 it is still 15, and the
    // grid gives way instead. The narrowest case must stay last, because the margin check after
    // the loop reads the layout it leaves behind.
    const Case cases[] = {
        {"room for the full gap", 700, 70},
        {"narrower", 600, 35},
        {"narrower still", 540, 15},
        {"too narrow: the stock stands at the margin", 450, 15},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ApplyLayoutGameShape({.code = 51, .stock = 1, .secondWaste = 1});
        LayOut(k.tableW, 620);
        EXPECT_EQ(TableauX[0] - SX(0) - CardWidth, k.gap);
        EXPECT_EQ(SX(2) - TableauX[3] - CardWidth, k.gap);
    }
    // Margin 3 on a narrow table, plus the shadow.
    EXPECT_EQ(SX(0), 3 + ShadowOffset);
}

TEST_F(LayoutBlocks, TheStaircaseMovesRightUntilTheStockFitsBesideIt)
{
    for (const bool goingLeft : {false, true}) {
        SCOPED_TRACE(goingLeft ? "stairs going left" : "stairs going right");
        ApplyLayoutGameShape({.code = 54, .stock = 2, .foundations = 0, .tableau = 7, .secondWaste = 1});
        // The two cases differ only in the deal counts of the first two piles: 1 then 2, or 7 then
        // 6.
        GameParams.Set(Param::TableauDealCount.Number(0), goingLeft ? 1 : 7);
        GameParams.Set(Param::TableauDealCount.Number(1), goingLeft ? 2 : 6);
        LayOut(420, 620);
        EXPECT_GE(SX(0), 20);
        // The stock's right edge plus 3 pixels must end before the sixth pile; the other direction
        // must clear the first pile as well.
        EXPECT_LT(SX(0) + CardWidth + 3, TableauX[5]);
        if (!goingLeft) {
            EXPECT_LT(SX(0) + CardWidth + 3, TableauX[0]);
        }
        EXPECT_EQ(SX(1), SX(0));
    }
}

TEST_F(LayoutBlocks, TwoRowsWithCornerFoundationsStopAtTheirLeftMinimum)
{
    ApplyLayoutGameShape({.code = 57, .tableau = 12});
    LayOut(500, 620);
    // The left minimum is one card width plus 5 * 10 + 25 = 75 pixels. Pile index 6 opens the
    // second row of six at the same edge.
    EXPECT_EQ(TableauX[0], CardWidth + 5 * 10 + 25);
    EXPECT_EQ(TableauX[6], TableauX[0]);
}

TEST_F(LayoutBlocks, EightFoundationsRunRightOfTheWasteWhileTheColumnsStay)
{
    ApplyLayoutGameShape({.code = 78, .stock = 2, .foundations = 4, .tableau = 15});
    LayOut(1000, 620);
    const int column1 = TableauX[1];
    ApplyLayoutGameShape({.code = 78, .stock = 2, .foundations = 8, .tableau = 15});
    LayOut(1000, 620);
    EXPECT_EQ(TableauX[1], column1);
    // The first foundation starts a sixth of a card after the waste's right edge.
    EXPECT_EQ(FX(0), SX(1) + CardWidth + CardWidth / 6);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(FY(i), SY(1)) << "foundation " << i;
}

TEST_F(LayoutBlocks, WithTheStockHiddenTheWasteTakesItsPlace)
{
    for (const int code : {56, 87}) {
        SCOPED_TRACE("code " + std::to_string(code));
        ApplyLayoutGameShape({.code = code, .stock = 1, .foundations = 8, .tableau = 12});
        LayOut(1000, 620);
        const int stockX = SX(0), stockY = SY(0);
        // This has to stop the test: with no stock place, the later comparisons would match
        // NoPosition with NoPosition and pass.
        ASSERT_NE(stockX, NoPosition);

        // The shape is not applied again, so the hidden stock is the only difference between the
        // two layouts.
        GameParams.Set(Param::StockShown, 0);
        LayOut(1000, 620);
        EXPECT_EQ(SX(0), NoPosition);
        EXPECT_EQ(SY(0), NoPosition);
        EXPECT_EQ(SX(1), stockX);
        EXPECT_EQ(SY(1), stockY);
    }
}

TEST_F(LayoutBlocks, TwentyPilesMakeTwoRowsOfTenBesideTheFoundationColumn)
{
    ApplyLayoutGameShape({.code = 82, .stock = 2, .foundations = 8, .tableau = 20});
    LayOut(1270, 860, 1280, 1024);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(TableauY[k], TableauY[0]);
        EXPECT_EQ(TableauX[10 + k], TableauX[k]);
        // The second row starts level with the middle of the third foundation, half a card below
        // its top.
        EXPECT_EQ(TableauY[10 + k], FY(2) + CardHeight / 2);
    }
    EXPECT_GT(FX(0), TableauX[9]);
}

TEST_F(LayoutBlocks, FixedColumnsStayWhateverTheWidth)
{
    for (const int width : {700, 1200}) {
        ApplyLayoutGameShape({.code = 55, .tableau = 4});
        LayOut(width, 620);
        // The same fixed numbers are expected at widths 700 and 1200, so a position that followed
        // the width would fail in at least one of them.
        EXPECT_EQ(TableauX[0], 65);
        EXPECT_EQ(FX(0), 215);
        EXPECT_EQ(SX(0), 510);
        EXPECT_EQ(SX(1), 510);
    }
}

TEST_F(LayoutBlocks, TheRingsFirstHeightFollowsTheWindowNotThePlayArea)
{
    ApplyLayoutGameShape({.code = 116, .foundations = 16});
    LayOut(1000, 620);
    const int top = TableauY[0];
    EXPECT_EQ(SY(0), TableauY[4]);
    EXPECT_EQ(SY(1), TableauY[4]);

    metrics.statusBarVisible = true;
    // The bar covers the lowest 60 pixels of the 620-pixel table, since 560 + 60 = 620. The layout
    // is then run directly, without LayOut, so the window stays as it was set.
    metrics.statusBarTop = 560;
    metrics.statusBarHeight = 60;
    TakePilesOffTable();
    LayoutTable();
    EXPECT_EQ(TableauY[0], top);
}

TEST_F(LayoutBlocks, AColumnOfSidewaysFansStartsAtTheEdgeOnASmallScreen)
{
    struct Case {
        int screenH, x;
    };
    // Width and table size are equal in both cases, so the screen height alone decides between 2
    // and 5.
    for (const Case k : {Case{600, 2}, Case{768, 5}}) {
        ApplyLayoutGameShape({.code = 118, .stock = 1, .foundations = 0, .tableau = 4});
        LayOut(600, 450, 800, k.screenH);
        EXPECT_EQ(TableauX[0], k.x) << "screen height " << k.screenH;
    }
}

TEST_F(LayoutBlocks, IrregularPilesWidenTheRowOfThirteen)
{
    struct Case {
        const char* setting;
        int gap;
    };
    for (const Case k : {Case{"N", 2}, Case{"Y", 4}}) {
        SetSetting(SettingsRecord::Piles_TT, k.setting);
        ApplyLayoutGameShape({.code = 141, .stock = 0, .foundations = 0, .tableau = 13, .secondWaste = 1});
        LayOut(1270, 860, 1280, 1024);
        EXPECT_EQ(TableauX[1] - TableauX[0] - CardWidth, k.gap) << "irregular piles " << k.setting;
    }
}

TEST_F(LayoutBlocks, FourColumnsUnderSixteenFoundationsPutTheWasteInTheStocksPlace)
{
    ApplyLayoutGameShape({.code = 153, .stock = 1, .foundations = 16, .tableau = 8});
    LayOut(1000, 620);
    const int stockX = SX(0), stockY = SY(0);
    EXPECT_EQ(SX(1), NoPosition);

    ApplyLayoutGameShape({.code = 153, .stock = 1, .foundations = 16, .tableau = 4});
    LayOut(1000, 620);
    // With four columns instead of eight the roles swap: the stock has no place and the waste
    // stands at the coordinates saved above.
    EXPECT_EQ(SX(0), NoPosition);
    EXPECT_EQ(SX(1), stockX);
    EXPECT_EQ(SY(1), stockY);
    EXPECT_EQ(TableauX[0], FX(2));
}

TEST_F(LayoutBlocks, AStockWithoutAWasteLeavesTheBlocksWastePlaceEmpty)
{
    // Block 187 puts a waste beside its stock: a game with a waste keeps it there, a game whose
    // stock deals onto the discard pile shows no waste that no card would ever reach.
    ApplyLayoutGameShape({.code = 187, .stock = 2, .tableau = 9});
    LayOut(1000, 620);
    EXPECT_NE(SX(1), NoPosition);
    EXPECT_GT(SX(1), SX(0));

    ApplyLayoutGameShape({.code = 187, .stock = 1, .tableau = 9});
    LayOut(1000, 620);
    EXPECT_NE(SX(0), NoPosition);
    EXPECT_EQ(SX(1), NoPosition);
    EXPECT_EQ(SY(1), NoPosition);
}

TEST_F(LayoutBlocks, OnALowWindowTheFirstRowFallsToSeventeenBelowTheTop)
{
    for (const int code : {112, 113}) {
        ApplyLayoutGameShape({.code = code, .stock = 1, .foundations = 8, .tableau = 12, .reserves = 4});
        LayOut(1000, 300);
        // The topmost row is measured on a different pile for each code: the stock for 112, the
        // fourth tableau pile for 113.
        const int first = code == 112 ? SY(0) : TableauY[3];
        EXPECT_EQ(first, 17) << "code " << code;
    }
}

TEST_F(LayoutBlocks, TheGridGapGrowsWithTheWindowInFourSteps)
{
    struct Case {
        int outerH, gap;
    };
    for (const Case k : {Case{480, 2}, Case{600, 3}, Case{700, 6}, Case{900, 9}}) {
        ApplyLayoutGameShape({.code = 125, .stock = 0, .foundations = 0, .tableau = 25});
        metrics.SetWindow(1280, 1024, 1200, k.outerH - 100);
        // SetWindow takes no outer height, so it is set separately; LayOut would not do here, as
        // it also forces B cards.
        metrics.outerHeight = k.outerH;
        SetCardSize('N');
        TakePilesOffTable();
        LayoutTable();
        EXPECT_EQ(TableauX[1] - TableauX[0] - CardWidth, k.gap) << "window height " << k.outerH;
        // Pile index 5 opens the second row of five, so the vertical gap must equal the horizontal
        // one.
        EXPECT_EQ(TableauY[5] - TableauY[0] - CardHeight, k.gap) << "window height " << k.outerH;
    }
}

TEST_F(LayoutBlocks, ACodeWithoutBlockOrGenericMeaningPlacesNoTableauPile)
{
    ApplyLayoutGameShape({.code = 102, .stock = 2, .tableau = 8});
    GameParams.Set(Param::StockGroupLayout, 5);
    GameParams.Set(Param::FoundationLayout, 1);
    LayOut(1000, 620);
    for (int i = 0; i < 8; ++i)
        EXPECT_LT(TableauX[i], -9999) << "pile " << i;
    // These two checks prove that the generic section ran and placed the other groups.
    EXPECT_NE(FX(0), NoPosition);
    EXPECT_NE(SX(0), NoPosition);
}

TEST_F(LayoutBlocks, RowsOfFourOnAHighScreenKeepACardAndAHalfBetweenPilesUntilTheTableIsWider)
{
    // Four rows of four piles: the gap shares out the row's spare width, never less than one and
    // a half cards; each row starts at the same left edge.
    struct Case {
        const char* what;
        int tableW;
    };
    for (const Case k : {Case{"narrow: the minimum gap", 700}, Case{"wide: the spare width shared", 1270}}) {
        ApplyLayoutGameShape({.code = 53, .stock = 1, .foundations = 0, .tableau = 16});
        GameParams.Set(Param::TableauRows, 4);
        LayOut(k.tableW, 860, 1280, 1024);
        // The spare width is cut into five parts for four piles. With cards 70 wide, for example,
        // 1270 gives (1270 - 280 - 2) / 5 = 197, above the minimum of 105, while 700 gives 83, so
        // the minimum applies.
        const int shared = (k.tableW - 4 * CardWidth - 2) / 5;
        const int gap = std::max(shared, CardWidth * 3 / 2);
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(TableauX[i] - TableauX[i - 1] - CardWidth, gap) << k.what << ", pile " << i;
        for (int row = 1; row < 4; ++row)
            EXPECT_EQ(TableauX[4 * row], TableauX[0]) << k.what << ", row " << row;
    }
}

TEST_F(LayoutBlocks, TheOneFoundationAboveFourColumnsIsCentredOverThem)
{
    for (const int width : {700, 1000}) {
        ApplyLayoutGameShape({.code = 74, .stock = 1, .foundations = 1, .tableau = 4});
        LayOut(width, 620);
        const int rowMiddle = (TableauX[0] + TableauX[3] + CardWidth) / 2;
        // One pixel of tolerance covers the two integer halvings, which can round differently.
        EXPECT_NEAR(FX(0) + CardWidth / 2, rowMiddle, 1) << "table width " << width;
        EXPECT_EQ(FY(0), SY(0)) << "beside the stock";
    }
}
