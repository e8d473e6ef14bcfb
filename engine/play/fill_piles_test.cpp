// own
#include "engine/play/fill_piles.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/settings/shared_tables.h"
#include "engine/play/engine_play_steps.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/play/stock_actions.h"
#include "engine/model/table_changes.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "platform/busy_guard.h"
#include "tests/support/rules_table_fixture.h"

// Qt
#include <QObject>
#include <QTimer>

// std
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Stock 101-110 (110 on top), waste 121-125, second waste 131-133, reserves 141-142, 143, 144,
// 145, and every tableau pile one card of its own (160 + pile number) unless it is to be empty.
class FillPilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlaySteps::Set(&EnginePlaySteps());
        SetSharedFlag(SharedFlags::GameInProgress, 1);
        MainGame->FillPhase() = 2;
    }
    void TearDown() override { PlaySteps::Set(nullptr); }

    static void Deal(int tableauCount, const std::vector<int>& emptyPiles)
    {
        ResetTableModel();
        GameParams.Set(Param::TableauCount, tableauCount);
        GameParams.Set(Param::ReserveCount, 4);
        GameParams.Set(Param::FoundationCount, 4);
        StockPiles[0] = Codes(101, 110);
        StockPiles[1] = Codes(121, 125);
        StockPiles[2] = Codes(131, 133);
        ReservePiles[0] = Codes(141, 142);
        ReservePiles[1] = Codes(143, 143);
        ReservePiles[2] = Codes(144, 144);
        ReservePiles[3] = Codes(145, 145);
        for (int n = 1; n <= tableauCount; ++n)
            TableauPiles[static_cast<std::size_t>(n - 1)] = Filler(n);
        for (int n : emptyPiles)
            TableauPiles[static_cast<std::size_t>(n - 1)].clear();
    }
    static std::string Codes(int from, int to)
    {
        std::string text;
        for (int c = from; c <= to; ++c)
            text += CardCodeText(c);
        return text;
    }
    static std::string Filler(int n) { return CardCodeText(160 + n); }
    static std::string List(std::initializer_list<int> cards)
    {
        std::string text;
        for (int c : cards)
            text += CardCodeText(c);
        return text;
    }

    RulesTable table;
};

}  // namespace

TEST_F(FillPilesTest, EveryFillRule)
{
    struct Case {
        const char* what;
        int rule;
        int tableauCount;
        std::vector<int> empty;
        std::function<void()> more;           // extra set-up
        std::map<int, std::string> tableau;   // pile number -> expected pile
        std::map<int, std::string> reserves;  // reserve number -> expected pile
        bool result;
    };
    const auto gridRows = [](int rows) { return [rows] { GameParams.Set(Param::TableauGridRows, rows); }; };
    const Case cases[] = {
        {"1: reserve 1's top card", 1, 4, {2, 4}, {}, {{2, List({142})}, {4, List({141})}}, {{1, ""}}, true},
        {"1: needs a card on reserve 1", 1, 4, {2}, [] { ReservePiles[0].clear(); }, {{2, ""}}, {}, false},
        {"2: the waste, after the leading piles", 2, 4, {1, 3}, gridRows(2), {{1, ""}, {3, List({125})}}, {}, true},
        {"2: leading piles only: found nothing", 2, 4, {1}, gridRows(2), {{1, ""}}, {}, false},
        {"2: the stock when the waste is empty",
         2,
         4,
         {3},
         [] { StockPiles[1].clear(); },
         {{3, List({110})}},
         {},
         true},
        {"3: the stock first", 3, 4, {2}, {}, {{2, List({110})}}, {}, true},
        {"3: the waste when the stock is empty",
         3,
         4,
         {2},
         [] {
             StockPiles[0].clear();
             StockPiles[1] = List({121});
         },
         {{2, List({121})}},
         {},
         true},
        {"4: as rule 2", 4, 4, {1, 2}, gridRows(1), {{1, ""}, {2, List({125})}}, {}, true},
        {"4: not after event 1", 4, 4, {2}, [] { SetCodeList(CodeLog::Undo, ",001,"); }, {{2, ""}}, {}, false},
        {"5: three waste cards", 5, 4, {1}, {}, {{1, List({125, 124, 123})}}, {}, true},
        {"5: fewer when the waste runs out",
         5,
         4,
         {1},
         [] {
             StockPiles[1] = List({121, 122});
         },
         {{1, List({122, 121})}},
         {},
         true},
        {"6: piles 1, 7, 8, ...", 6, 8, {1, 2, 7}, {}, {{1, List({125})}, {2, ""}, {7, List({124})}}, {}, true},
        {"7: piles from 11 on", 7, 12, {10, 11}, {}, {{10, ""}, {11, List({110})}}, {}, true},
        {"8: tableau and reserves after the leading ones",
         8,
         4,
         {1, 2},
         [] {
             GameParams.Set(Param::TableauGridRows, 1);
             ReservePiles[0].clear();
             ReservePiles[1].clear();
         },
         {{1, ""}, {2, List({125})}},
         {{1, ""}, {2, List({124})}},
         true},
        {"9: four stock cards", 9, 4, {3}, {}, {{3, List({110, 109, 108, 107})}}, {}, true},
        {"10: only while every reserve is empty", 10, 4, {2}, {}, {{2, ""}}, {}, false},
        {"10: as rule 2",
         10,
         4,
         {1, 2},
         [] {
             GameParams.Set(Param::TableauGridRows, 1);
             for (int r = 0; r < 4; ++r)
                 ReservePiles[static_cast<std::size_t>(r)].clear();
         },
         {{1, ""}, {2, List({125})}},
         {},
         true},
        {"11: piles 25 to 32", 11, 32, {24, 25}, {}, {{24, ""}, {25, List({125})}}, {}, true},
        {"12: four cards, the waste then the stock",
         12,
         4,
         {1},
         [] {
             StockPiles[1] = List({121, 122});
         },
         {{1, List({122, 121, 110, 109})}},
         {},
         true},
        {"13: the empty reserves from the stock",
         13,
         4,
         {1},
         [] {
             ReservePiles[1].clear();
             ReservePiles[2].clear();
         },
         {{1, ""}},
         {{2, List({110})}, {3, List({109})}},
         true},
        {"14: the partner pile", 14, 24, {1}, {}, {{1, Filler(9)}, {9, ""}}, {}, true},
        {"14: down from an empty partner", 14, 24, {3, 11}, {}, {{3, Filler(10)}, {10, ""}, {11, ""}}, {}, true},
        {"16: gaps in the first ten places",
         16,
         4,
         {},
         [] {
             TableauPiles[1] = List({171, 0, 172});
         },
         {{2, List({171, 110, 172})}},
         {},
         true},
        {"17: pile 6 is the one that stays",
         17,
         8,
         {2, 4, 6},
         {},
         {{2, List({110})}, {4, List({109})}, {6, ""}},
         {},
         false},
        {"17: else the first empty pile stays", 17, 8, {2, 4}, {}, {{2, ""}, {4, List({110})}}, {}, false},
        {"18: three face down and one face up", 18, 4, {1}, {}, {{1, List({125, 124, 123, 122})}}, {}, true},
        {"19: piles 15 to 26", 19, 26, {14, 15}, {}, {{14, ""}, {15, List({125})}}, {}, true},
        {"20: piles 17 to 25", 20, 25, {16, 17}, {}, {{16, ""}, {17, List({125})}}, {}, true},
        {"21: not under a complete foundation",
         21,
         4,
         {1, 2},
         [] { FoundationPiles[0] = Codes(1, 13); },
         {{1, ""}, {2, List({125})}},
         {},
         true},
        {"22: piles 1 to 5 from the second waste", 22, 8, {1, 6}, {}, {{1, List({133})}, {6, ""}}, {}, true},
        {"23: then reserves 4, 3, 2, 1",
         23,
         32,
         {25},
         [] {
             StockPiles[0].clear();
             StockPiles[1].clear();
         },
         {{25, List({145})}},
         {},
         true},
        {"24: five cards on piles 1 to 5, three on the others",
         24,
         8,
         {1, 6},
         {},
         {{1, List({110, 109, 108, 107, 106})}, {6, List({105, 104, 103})}},
         {},
         true},
        {"24: fewer when the stock runs out",
         24,
         8,
         {6},
         [] {
             StockPiles[0] = List({101, 102});
         },
         {{6, List({102, 101})}},
         {},
         true},
    };
    for (const Case& c : cases) {
        GameParams.Clear();
        ClearCodeList(CodeLog::Undo);
        Deal(c.tableauCount, c.empty);
        GameParams.Set(Param::FillRule, c.rule);
        if (c.more)
            c.more();
        SetSharedInt(SharedInts::MoveCount, 0);
        ClearHistory(PileHistory);

        EXPECT_EQ(AutoFillTableaus(), c.result) << c.what;
        for (const auto& [n, pile] : c.tableau)
            EXPECT_EQ(TableauPiles[static_cast<std::size_t>(n - 1)], pile) << c.what << ", pile " << n;
        for (const auto& [n, pile] : c.reserves)
            EXPECT_EQ(ReservePiles[static_cast<std::size_t>(n - 1)], pile) << c.what << ", reserve " << n;
        EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 0) << c.what << ": a fill is never counted";
        EXPECT_EQ(SnapshotCount(PileHistory), 0) << c.what << ": a fill is never a step of its own";
        EXPECT_EQ(MainGame->AutoMoveActive(), 0) << c.what;
    }
}

TEST_F(FillPilesTest, RuleEighteenTurnsOnlyTheFourthCardUp)
{
    Deal(4, {1});
    GameParams.Set(Param::FillRule, 18);
    AutoFillTableaus();
    for (int card : {125, 124, 123})
        EXPECT_TRUE(IsCardFaceDown(card)) << card;
    EXPECT_FALSE(IsCardFaceDown(122));
}

TEST_F(FillPilesTest, OneUndoRestoresTheEmptiedPileTogetherWithItsFill)
{
    Deal(4, {});
    GameParams.Set(Param::FillRule, 3);
    const std::string pile2 = TableauPiles[1];
    const std::string stock = StockPiles[0];
    ASSERT_TRUE(ExecuteMove(162, "Dest1"));
    ASSERT_TRUE(AutoFillTableaus());
    EXPECT_EQ(TableauPiles[1], List({110}));
    EXPECT_EQ(SnapshotCount(PileHistory), 1);
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 1);

    UndoRedoMove(true);
    EXPECT_EQ(TableauPiles[1], pile2);
    EXPECT_EQ(StockPiles[0], stock);
    EXPECT_TRUE(FoundationPiles[0].empty());
}

TEST_F(FillPilesTest, NothingIsFilledBeforeTheOpeningMoveOrWithoutARule)
{
    Deal(4, {1});
    GameParams.Set(Param::FillRule, 3);
    GameParams.Set(Param::FirstMoveToFoundation, 1);
    MainGame->FillPhase() = 0;
    EXPECT_FALSE(AutoFillTableaus());
    EXPECT_TRUE(TableauPiles[0].empty());

    GameParams.Set(Param::FirstMoveToFoundation, 0);
    GameParams.Set(Param::FillRule, 0);
    EXPECT_FALSE(AutoFillTableaus());
    EXPECT_TRUE(TableauPiles[0].empty());
}

TEST_F(FillPilesTest, AHintOnlyReportsAFillAndMovesNothing)
{
    for (int rule : {1, 3, 9, 13, 16}) {
        Deal(4, {1});
        GameParams.Set(Param::FillRule, rule);
        if (rule == 13)
            ReservePiles[1].clear();
        if (rule == 16)
            TableauPiles[1] = List({171, 0, 172});
        const std::string stock = StockPiles[0];
        const std::string reserve = ReservePiles[0];
        MainGame->TutorMode() = 1;
        EXPECT_TRUE(AutoFillTableaus()) << rule;
        MainGame->TutorMode() = 0;
        EXPECT_TRUE(TableauPiles[0].empty()) << rule;
        EXPECT_EQ(StockPiles[0], stock) << rule;
        EXPECT_EQ(ReservePiles[0], reserve) << rule;
        EXPECT_TRUE(ReservePiles[1].empty() || rule != 13) << rule;
    }
}

TEST_F(FillPilesTest, ThePausesRunUnderTheBusyGuardAndATableChangeStopsTheFill)
{
    Deal(4, {1});
    GameParams.Set(Param::FillRule, 9);
    bool busyDuringPause = false;
    QObject context;
    // Runs in the first wait that lets events through, as a handler of the player's would.
    QTimer::singleShot(0, &context, [&] {
        busyDuringPause = IsTableBusy();
        NoteTableChanged();
    });
    EXPECT_TRUE(AutoFillTableaus());
    EXPECT_TRUE(busyDuringPause);
    EXPECT_FALSE(IsTableBusy());
    EXPECT_EQ(TableauPiles[0], List({110})) << "the other three cards were planned on the old table";
}

TEST_F(FillPilesTest, RuleFifteenPutsAStockCardOnEverySelectedTop)
{
    Deal(6, {});
    GameParams.Set(Param::FillRule, 15);
    TableauPiles[0] = List({CardOf(5, 2)});
    TableauPiles[2] = List({CardOf(9, 2)});
    TableauPiles[4] = List({CardOf(3, 2)});  // beyond the first four piles: not counted, but filled
    FoundationPiles[0] = List({CardOf(5, 2), CardOf(9, 2)});
    EXPECT_TRUE(AutoFillTableaus());
    EXPECT_EQ(TableauPiles[0], List({CardOf(5, 2), 110}));
    EXPECT_EQ(TableauPiles[2], List({CardOf(9, 2), 109}));
    EXPECT_TRUE(FoundationPiles[0].empty()) << "the selection is cleared";

    // One selected card while two piles show its suit: nothing.
    Deal(6, {});
    TableauPiles[0] = List({CardOf(5, 2)});
    TableauPiles[2] = List({CardOf(9, 2)});
    FoundationPiles[0] = List({CardOf(5, 2)});
    EXPECT_FALSE(AutoFillTableaus());
    EXPECT_EQ(TableauPiles[0], List({CardOf(5, 2)}));
}

TEST_F(FillPilesTest, TheGapFillOfTheStockClick)
{
    // Without gaps and with piles of equal length: nothing placed, counted or recorded.
    Deal(3, {});
    EXPECT_FALSE(FillGapsFromStock());
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 0);
    EXPECT_EQ(SnapshotCount(PileHistory), 0);
    EXPECT_EQ(StockPiles[0], Codes(101, 110));

    // Gaps are filled from the tenth place down, short piles are lengthened: one move, one step.
    TableauPiles[0] = List({161, 0, 170, 0});
    EXPECT_TRUE(FillGapsFromStock());
    EXPECT_EQ(TableauPiles[0], List({161, 109, 170, 110}));
    EXPECT_EQ(TableauPiles[1], List({162, 108, 107, 106}));
    EXPECT_EQ(TableauPiles[2], List({163, 105, 104, 103}));
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 1);
    EXPECT_EQ(SnapshotCount(PileHistory), 1);
}

TEST_F(FillPilesTest, TheOpeningFilterLeavesOnlyFoundations)
{
    GameParams.Set(Param::FirstMoveToFoundation, 1);
    MainGame->FillPhase() = 0;
    Deal(4, {});
    int kinds[4] = {4, 5, 6, 2};
    EXPECT_TRUE(FoundationOnlyDropFilter(161, "", kinds[0], kinds[1], kinds[2], kinds[3]));
    EXPECT_EQ((std::vector<int>{kinds[0], kinds[1], kinds[2], kinds[3]}), (std::vector<int>{-1, 5, -1, -1}));
    EXPECT_TRUE(FoundationOnlyDropFilter(161, "Dest2", kinds[0], kinds[1], kinds[2], kinds[3]));
    EXPECT_FALSE(FoundationOnlyDropFilter(161, "Fila2", kinds[0], kinds[1], kinds[2], kinds[3]));
    EXPECT_FALSE(FoundationOnlyDropFilter(110, "Dest1", kinds[0], kinds[1], kinds[2], kinds[3])) << "a stock card";

    MainGame->FillPhase() = 1;
    int open[4] = {4, 5, 6, 2};
    EXPECT_TRUE(FoundationOnlyDropFilter(110, "Fila2", open[0], open[1], open[2], open[3]));
    EXPECT_EQ(open[0], 4);
}

TEST_F(FillPilesTest, TheFillAfterTheFirstMoveRunsOnce)
{
    std::vector<std::string> actions;
    MoveFollowUps steps;
    steps.tableAction = [&](int, const std::string& action) {
        actions.push_back(action);
        TableActionResult result;
        result.handled = true;
        return result;
    };
    steps.triggerFillTableaus = &TriggerFillTableaus;
    SetMoveFollowUps(steps);
    GameParams.Set(Param::FirstMoveToFoundation, 1);
    GameParams.Set(Param::FillAfterFirstMove, 1);
    MainGame->FillPhase() = 0;
    Deal(4, {});
    ASSERT_TRUE(ExecuteMove(161, "Dest1"));
    EXPECT_EQ(MainGame->FillPhase(), 2);
    ASSERT_TRUE(ExecuteMove(162, "Dest2"));
    SetMoveFollowUps({});
    EXPECT_EQ(actions, std::vector<std::string>{"Fill_Tableaus"});
}

TEST_F(FillPilesTest, AHintOfTheGapFillShowsTheStockAndMovesNothing)
{
    Deal(3, {});
    TableauPiles[0] = List({161, 0, 170});
    std::vector<int> hinted;
    CurrentStockActionSteps().showStockHint = [&](int pile) { hinted.push_back(pile); };
    MainGame->TutorMode() = 1;
    EXPECT_TRUE(FillGapsFromStock());
    MainGame->TutorMode() = 0;
    CurrentStockActionSteps().showStockHint = nullptr;
    EXPECT_EQ(hinted, std::vector<int>{0});
    EXPECT_EQ(TableauPiles[0], List({161, 0, 170}));
    EXPECT_EQ(StockPiles[0], Codes(101, 110));
    EXPECT_EQ(SnapshotCount(PileHistory), 0);
}
