// own
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "table/layouts/pile_layout.h"
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"
#include "tests/support/fake_neighbours.h"
#include "tests/support/fake_table_metrics.h"

// std
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A game's layout parameters: row and code of each group and the pile counts.
struct LayoutGame {
    int stockRow = 0, stockCode = 0, stockCount = 0;
    int foundationRow = 1, foundationCode = 0, foundationCount = 0;
    int tableauRow = 2, tableauCode = 0, tableauCount = 0;
    int reserveRow = 0, reserveCode = 0, reserveCount = 0;
    int wasteRow = 0, wasteCode = 0, wasteCount = 0;
    int tableauRows = 1;
    int stockShown = 1, stockToWaste = 1;

    void Apply() const
    {
        GameParams.Clear();
        GameParams.Set(Param::StockGroupRow, stockRow);
        GameParams.Set(Param::StockGroupLayout, stockCode);
        GameParams.Set(Param::StockGroupCount, stockCount);
        GameParams.Set(Param::FoundationRow, foundationRow);
        GameParams.Set(Param::FoundationLayout, foundationCode);
        GameParams.Set(Param::FoundationCount, foundationCount);
        GameParams.Set(Param::TableauRow, tableauRow);
        GameParams.Set(Param::TableauLayout, tableauCode);
        GameParams.Set(Param::TableauCount, tableauCount);
        GameParams.Set(Param::ReserveRow, reserveRow);
        GameParams.Set(Param::ReserveLayout, reserveCode);
        GameParams.Set(Param::ReserveCount, reserveCount);
        GameParams.Set(Param::SecondWasteRow, wasteRow);
        GameParams.Set(Param::SecondWasteLayout, wasteCode);
        GameParams.Set(Param::SecondWasteCount, wasteCount);
        GameParams.Set(Param::TableauRows, tableauRows);
        GameParams.Set(Param::StockShown, stockShown);
        GameParams.Set(Param::StockToWaste, stockToWaste);
    }
};

}  // namespace

// A table 1000 x 700 under the toolbars of a window 800 high on a 1280 x 1024 screen, size B
// cards, no shadow: Width 1000, W 998, RG 10, Top 0, Bottom 699.
class PileLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings(true);
        SetSetting(SettingsRecord::Cards_Shadowed, "N");
        CreateMainGame();
        SetCardSize('B');
        metrics.SetWindow(1280, 1024, 1000, 700);
        TakePilesOffTable();
    }
    void TearDown() override
    {
        FreeMainGame();
        GameParams.Clear();
        ResetSettings(true);
    }
    void Layout(const LayoutGame& game)
    {
        game.Apply();
        LayoutTable();
    }

    ScopedFakeTableMetrics metrics;
};

TEST_F(PileLayoutTest, PlayAreaComesFromTheTableMetrics)
{
    LayoutGame game;
    game.foundationCode = 8;  // FX[m-1] = W - CW - M - 5
    game.foundationCount = 1;
    game.foundationRow = 1;
    Layout(game);
    EXPECT_EQ(MainGame->FoundationLeft(0), 998 - 71 - 5 - 5);
    EXPECT_EQ(MainGame->FoundationTop(0), 10);

    // A visible scroll bar narrows the width; a status bar over the table ends the play area above
    // it; the play area's top moves every row.
    metrics.scrollBarVisible = true;
    metrics.scrollBarWidth = 16;
    metrics.playAreaTop = 30;
    Layout(game);
    EXPECT_EQ(MainGame->FoundationLeft(0), 998 - 16 - 71 - 5 - 5);
    EXPECT_EQ(MainGame->FoundationTop(0), 40);
}

TEST_F(PileLayoutTest, LowWindowUsesSmallRowGapAndNarrowerWidth)
{
    LayoutGame game;
    game.tableauCode = 2;
    game.tableauCount = 4;
    game.tableauRow = 1;
    Layout(game);
    EXPECT_EQ(TableauX[0], (998 - 4 * 71 - 3 * 10) / 2);
    EXPECT_EQ(TableauY[0], 10);

    metrics.outerHeight = 480;
    Layout(game);
    EXPECT_EQ(TableauX[0], (988 - 4 * 71 - 3 * 10) / 2);
    EXPECT_EQ(TableauY[0], 5);
}

TEST_F(PileLayoutTest, RowDigitsPickTheLayoutRows)
{
    // Row1 10, Row2 116, Row3 222, Row4 328; MidY = Row2 + 53; BotY on a window not taller than
    // 0.8 of the screen reaches from the screen's height.
    struct Case {
        const char* what;
        int row;
        int outerHeight;
        int clientHeight;
        int expectedY;
    };
    const Case cases[] = {
        {"row 1", 1, 800, 700, 10},
        {"row 2", 2, 800, 700, 116},
        {"row 3", 3, 800, 700, 222},
        {"row 4", 4, 800, 700, 328},
        {"row 0 counts as 1 for foundations", 0, 800, 700, 10},
        {"row 5 on a short window: screen height - frame - card - 5", 5, 800, 700, 1024 - 100 - 96 - 5},
        {"row 5 on a tall window: the table's bottom", 5, 900, 800, 800 - 96 - 5},
        {"row 6 between rows 2 and 3", 6, 800, 700, 116 + 53},
        {"row 12 takes its first digit", 12, 800, 700, 10},
    };
    for (const Case& c : cases) {
        metrics.outerHeight = c.outerHeight;
        metrics.clientHeight = c.clientHeight;
        LayoutGame game;
        game.foundationCode = 1;
        game.foundationCount = 1;
        game.foundationRow = c.row;
        Layout(game);
        EXPECT_EQ(MainGame->FoundationTop(0), c.expectedY) << c.what;
    }
}

TEST_F(PileLayoutTest, StockRowAndCode003PushTheRowsDown)
{
    LayoutGame game;
    game.foundationCode = 1;
    game.foundationCount = 1;
    game.foundationRow = 2;
    game.stockRow = 1;
    Layout(game);
    EXPECT_EQ(MainGame->FoundationTop(0), 10 + 15 + 10 + 96);
    game.stockRow = 2;
    Layout(game);
    EXPECT_EQ(MainGame->FoundationTop(0), 10 + 10 + 96 + 15);
}

TEST_F(PileLayoutTest, TableauCode015TightensTheFirstThreeRowsOnly)
{
    LayoutGame game;
    game.tableauCode = 15;
    game.tableauCount = 4;
    game.tableauRow = 1;
    game.foundationCode = 1;
    game.foundationCount = 1;
    game.foundationRow = 4;
    game.reserveCode = 5;
    game.reserveCount = 1;
    game.reserveRow = 3;
    Layout(game);
    EXPECT_EQ(TableauY[0], 15);
    EXPECT_EQ(MainGame->ReserveTop(0), 15 + 5 + 96 + 5 + 96);
    EXPECT_EQ(MainGame->FoundationTop(0), 328);  // Row4 as before the change
}

TEST_F(PileLayoutTest, Generic001WithThirteenPilesOnALowScreenSqueezesGapAndMargin)
{
    SetCardSize('S');
    LayoutGame game;
    game.tableauCode = 1;
    game.tableauCount = 13;
    metrics.SetWindow(1024, 600, 1000, 500);
    Layout(game);
    EXPECT_EQ(TableauX[0], 2);
    EXPECT_EQ(TableauX[1], 2 + 85 + 2);
    EXPECT_EQ(TableauX[12], 2 + 12 * 87);

    metrics.SetWindow(1024, 800, 1000, 600);
    Layout(game);
    EXPECT_EQ(TableauX[0], 5);
    EXPECT_EQ(TableauX[1], 5 + 85 + 4);
}

TEST_F(PileLayoutTest, Generic014UnderAStockOverTheTableauWidensOnlyTheFirstGap)
{
    LayoutGame game;
    game.tableauCode = 14;
    game.tableauCount = 10;
    game.stockCode = 4;
    game.stockCount = 2;
    game.stockRow = 1;
    Layout(game);
    // g = min(20, 14) for more than 8 piles; X0 = (998 - 710 - 9 x 14) / 2.
    EXPECT_EQ(TableauX[0], 81);
    EXPECT_EQ(TableauX[1], 81 + 71 + 15);
    EXPECT_EQ(TableauX[2], 81 + 71 + 15 + 71 + 14);
    EXPECT_EQ(MainGame->StockLeft(0), TableauX[0]);
    EXPECT_EQ(MainGame->StockLeft(1), TableauX[1]);
    EXPECT_EQ(MainGame->StockTop(0), 25);
    EXPECT_EQ(MainGame->StockTop(1), 25);
}

TEST_F(PileLayoutTest, Generic011WithEightFoundationsMayStartLeftOfTheMargin)
{
    LayoutGame game;
    game.tableauCode = 11;
    game.tableauCount = 10;
    game.stockCode = 11;
    game.stockCount = 2;
    game.foundationCount = 8;
    // The first x before the stock group's room (2 (CW + 15) + HG) and one more HG is added.
    metrics.SetWindow(800, 600, 780, 560);
    Layout(game);
    EXPECT_EQ(TableauX[0] - 2 * (71 + 15) - 2 * 15, 1);

    metrics.SetWindow(800, 480, 780, 380);
    Layout(game);
    EXPECT_EQ(TableauX[0] - 2 * (71 + 15) - 2 * 5, -4);

    game.foundationCount = 4;
    Layout(game);
    EXPECT_EQ(TableauX[0] - 2 * (71 + 15) - 2 * 15, 5);
}

TEST_F(PileLayoutTest, ReserveRowNearTheTableauMovesARow002OnceInASecondPass)
{
    LayoutGame game;
    game.tableauCode = 2;
    game.tableauCount = 4;
    game.tableauRow = 2;
    game.reserveCode = 5;
    game.reserveCount = 4;
    game.reserveRow = 2;
    Layout(game);
    EXPECT_EQ(LastLayoutPassCount(), 2);
    EXPECT_EQ(MainGame->ReserveLeft(3), 5 + 3 * 76);
    EXPECT_EQ(TableauX[0], 233 + 71 + 86);
    EXPECT_EQ(TableauX[1], 233 + 71 + 86 + 81);

    // Far enough apart: one pass.
    game.reserveCount = 2;
    Layout(game);
    EXPECT_EQ(LastLayoutPassCount(), 1);
    EXPECT_EQ(TableauX[0], 342);
}

TEST_F(PileLayoutTest, SecondPassThatCannotHelpRunsOnlyOnce)
{
    LayoutGame game;
    game.tableauCode = 1;  // not moved by the retry edge: the overlap stays
    game.tableauCount = 8;
    game.reserveCode = 5;
    game.reserveCount = 8;
    game.reserveRow = 2;
    Layout(game);
    EXPECT_EQ(LastLayoutPassCount(), 2);
}

TEST_F(PileLayoutTest, CodeWithoutBlockOrGenericMeaningPlacesNoTableau)
{
    LayoutGame game;
    game.tableauCode = 102;
    game.tableauCount = 7;
    game.foundationCode = 1;
    game.foundationCount = 4;
    Layout(game);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(TableauX[i], -10002) << "pile " << i;
    EXPECT_EQ(TableauY[0], 116);  // the tableau row's y is still set
    EXPECT_GT(MainGame->FoundationLeft(3), MainGame->FoundationLeft(0));
}

TEST_F(PileLayoutTest, GapFillingTouchesOnlyExactNoPosition)
{
    // Game preparation takes foundations off at -10001 and tableau piles at -10002: the gap
    // filling leaves those alone and fills only what lies at exactly -10000.
    LayoutGame game;
    game.tableauCode = 1;
    game.tableauCount = 1;
    game.stockCode = 5;
    game.stockCount = 1;
    game.stockRow = 1;
    game.foundationCode = 99;
    game.foundationCount = 4;
    game.Apply();
    TableauY[3] = NoPosition;
    MainGame->SetFoundationTop(2, NoPosition);
    LayoutTable();
    EXPECT_EQ(MainGame->StockTop(1), MainGame->StockTop(0));
    EXPECT_EQ(MainGame->StockLeft(1), NoPosition);
    EXPECT_EQ(MainGame->FoundationTop(2), MainGame->FoundationTop(0));
    EXPECT_EQ(MainGame->FoundationTop(1), -10001);
    EXPECT_EQ(TableauY[3], TableauY[0]);
    EXPECT_EQ(TableauY[1], -10002);
}

TEST_F(PileLayoutTest, ScrollShiftAndScrolledCopiesFollowTheScrollPosition)
{
    metrics.scrollPosition = 40;
    LayoutGame game;
    game.stockCode = 5;
    game.stockCount = 2;
    game.stockRow = 1;
    game.foundationCode = 1;
    game.foundationCount = 4;
    Layout(game);
    EXPECT_EQ(MainGame->ScrollShift(), 40);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(MainGame->StockCopyY(k), MainGame->StockY(k)) << k;
        EXPECT_EQ(MainGame->StockCopyScrolledY(k), MainGame->StockY(k) - 40) << k;
        EXPECT_EQ(MainGame->StockCopyX(k), MainGame->StockX(k)) << k;
    }
    for (int j = 0; j < 16; ++j) {
        EXPECT_EQ(MainGame->FoundationCopyScrolledY(j), MainGame->FoundationY(j) - 40) << j;
        EXPECT_EQ(MainGame->FoundationCopyY(j), MainGame->FoundationY(j)) << j;
    }
    // The getters now give window coordinates.
    EXPECT_EQ(MainGame->StockTop(0), 25 - 40);
}

TEST_F(PileLayoutTest, DegenerateCountsNeitherDivideByZeroNorWritePastThePiles)
{
    struct Case {
        const char* what;
        int code;
        int count;
        int rows;
        int width;
        bool rowFits = true;  // a row too long for the window runs past its right edge
    };
    const Case cases[] = {
        {"014 with one pile wider than the window", 14, 1, 1, 60},
        {"015 with one pile wider than the window", 15, 1, 1, 60},
        {"010 with zero rows", 10, 6, 0, 1000},
        {"010 with fewer piles than rows", 10, 2, 4, 1000},
        {"018 with zero rows", 18, 6, 0, 1000},
        {"018 with fewer piles than rows", 18, 2, 4, 1000},
        {"018 with negative rows", 18, 6, -3, 1000},
        {"003 with no pile", 3, 0, 1, 1000},
        {"more piles than the arrays hold", 1, 55, 1, 1000, false},
        {"a negative count", 2, -1, 1, 1000},
    };
    for (const Case& c : cases) {
        metrics.clientWidth = c.width;
        TakePilesOffTable();  // as game preparation does before a game's first layout
        LayoutGame game;
        game.tableauCode = c.code;
        game.tableauCount = c.count;
        game.tableauRows = c.rows;
        game.foundationCode = 7;  // over the last tableau piles: indexes below 0 when m > n
        game.foundationCount = 20;
        game.reserveCode = 7;
        game.reserveCount = 17;
        game.stockCount = 5;
        game.wasteCode = 7;
        game.wasteCount = 1;
        SCOPED_TRACE(c.what);
        Layout(game);
        // Every pile is either off the table or has its first card's corner on it (or, in a row too
        // long for the window, at least not left of it or above it).
        const auto placedOnTable = [&](const char* group, int i, int x, int y) {
            if (!IsOnTable(x) || !IsOnTable(y))
                return;
            EXPECT_GE(x, 0) << group << " " << i;
            if (c.rowFits) {
                EXPECT_LT(x, c.width) << group << " " << i;
            }
            EXPECT_GE(y, 0) << group << " " << i;
        };
        for (int i = 0; i < std::clamp(c.count, 0, 40); ++i)
            placedOnTable("tableau", i, TableauX[static_cast<std::size_t>(i)], TableauY[static_cast<std::size_t>(i)]);
        for (int i = 0; i < 16; ++i) {
            placedOnTable("foundation", i, MainGame->FoundationX(i), MainGame->FoundationY(i));
            placedOnTable("reserve", i, MainGame->ReserveX(i), MainGame->ReserveY(i));
        }
        if (c.count == 1) {
            EXPECT_EQ(TableauX[0], 3);  // held at the margin M
        }
    }
}

TEST_F(PileLayoutTest, MainWindowMeasuresCanFeedTheLayout)
{
    ScopedFakeNeighbours neighbours;
    ScriptedResults& answers = neighbours.mainWindow.results;
    answers.Always("ScreenWidth", 1280);
    answers.Always("ScreenHeight", 1024);
    answers.Always("ClientWidth", 1000);
    answers.Always("ClientHeight", 700);
    answers.Always("WindowHeight", 800);
    neighbours.mainWindow.scrollBar.visible = true;
    neighbours.mainWindow.scrollBar.width = 16;
    neighbours.mainWindow.scrollBar.position = 30;
    MainWindowTableMetrics windowMetrics;
    SetTableMetrics(&windowMetrics);
    LayoutGame game;
    game.foundationCode = 8;
    game.foundationCount = 1;
    Layout(game);
    SetTableMetrics(&metrics);
    EXPECT_EQ(MainGame->FoundationLeft(0), 998 - 16 - 71 - 5 - 5);
    EXPECT_EQ(MainGame->FoundationY(0), 10);
    EXPECT_EQ(MainGame->ScrollShift(), 30);
}
