// own
#include "engine/play/move_execution.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/play/engine_play_steps.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_drawing_services.h"
#include "engine/model/table_changes.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "engine/model/table_services.h"
#include "tests/support/fake_services.h"
#include "tests/support/rules_table_fixture.h"

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records what move execution asks the table to draw, one line a call.
class RecordingMoveDrawing final : public ITableServices {
public:
    std::vector<std::string> calls;
    void SetDownDragImage(int, int) override { calls.push_back("SetDown"); }
    void RedrawStackDepth(int group, int index, bool) override
    {
        calls.push_back("StackDepth " + std::to_string(group) + " " + std::to_string(index));
    }
    void RestoreCardCorners(int, int) override { calls.push_back("Corners"); }
    void RestoreTableauCardCorners(int index) override { calls.push_back("TableauCorners " + std::to_string(index)); }
    void DrawCardAt(int card, int, int, int) override { calls.push_back("Draw " + std::to_string(card)); }
    void InvalidateArea(int, int, int, int) override { calls.push_back("Invalidate"); }
    void RedrawPile(const std::string& name, int) override { calls.push_back("RedrawPile " + name); }
    void DrawEmptyStockPlace() override { calls.push_back("EmptyStock"); }
    void FlyCard(int card, int, int, int, int) override { calls.push_back("Fly " + std::to_string(card)); }
};

class MoveExecutionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlaySteps::Set(&EnginePlaySteps());
        TableServices::Set(&drawing);
        GameParams.Set(Param::FoundationCount, 4);
        GameParams.Set(Param::TableauCount, 4);
        GameParams.Set(Param::ReserveCount, 2);
        MainGame->FillPhase() = 2;
        followUps.isGameWon = [this] { return won; };
        followUps.updateScore = [this] { ++scoreUpdates; };
        SetMoveFollowUps(followUps);
    }
    void TearDown() override
    {
        SetMoveFollowUps({});
        TableServices::Set(nullptr);
        PlaySteps::Set(nullptr);
    }

    int Moves() const { return GetSharedInt(SharedInts::MoveCount); }
    int UndoSteps() const { return SnapshotCount(PileHistory); }
    // A redo step is waiting, as after an undo; a recorded move must clear it.
    void LeaveARedoStep() { PushUndoState(false, false); }

    RulesTable table;
    RecordingMoveDrawing drawing;
    MoveFollowUps followUps;
    bool won = false;
    int scoreUpdates = 0;
};

const int kNineHearts = CardOf(9, 0);
const int kTenSpades = CardOf(10, 3);
const int kKingClubs = CardOf(13, 2);

}  // namespace

TEST_F(MoveExecutionTest, ACardMoveIsOneUndoStepAndOneMove)
{
    struct Case {
        const char* what;
        std::string action;
        const PileList* target;
        int index;
    };
    const Case cases[] = {
        {"onto a tableau pile", "Fila2", &TableauPiles, 1},
        {"onto a foundation", "Dest3", &FoundationPiles, 2},
        {"automatic play onto a foundation", "Dest_Autoplay1", &FoundationPiles, 0},
        {"onto a reserve", "Appogg2", &ReservePiles, 1},
        {"onto the waste", "Stock02", &StockPiles, 1},
        {"onto the second waste", "Waste", &StockPiles, 2},
    };
    for (const Case& c : cases) {
        ResetTableModel();
        ClearHistory(PileHistory);
        ClearHistory(RedoHistory);
        SetSharedInt(SharedInts::MoveCount, 0);
        TableauPiles[0] = PileOf({kKingClubs, kNineHearts});
        TableauPiles[1] = PileOf({kTenSpades});
        LeaveARedoStep();
        const int changes = TableChangeCount();
        scoreUpdates = 0;

        EXPECT_TRUE(ExecuteMove(kNineHearts, c.action)) << c.what;
        EXPECT_EQ(PileTopCard((*c.target)[static_cast<std::size_t>(c.index)]), kNineHearts) << c.what;
        EXPECT_EQ(TableauPiles[0], PileOf({kKingClubs})) << c.what;
        EXPECT_FALSE(IsCardFaceDown(kNineHearts)) << c.what;
        EXPECT_EQ(UndoSteps(), 1) << c.what;
        EXPECT_EQ(SnapshotCount(RedoHistory), 0) << c.what;
        EXPECT_EQ(Moves(), 1) << c.what;
        EXPECT_EQ(scoreUpdates, 1) << c.what;
        EXPECT_EQ(TableChangeCount(), changes + 1) << c.what;
        // The snapshot holds the table as it was before the move.
        ASSERT_FALSE(PileHistory[2].empty()) << c.what;
        EXPECT_EQ(PileHistory[2][0].substr(0, 8), CardCodeText(kKingClubs) + "1" + CardCodeText(kNineHearts) + "1")
            << c.what;
    }
}

TEST_F(MoveExecutionTest, ARunKeepsItsOrderAndTheCardCounterIsNotTold)
{
    const int jackSpades = CardOf(11, 3);
    const int run[] = {CardOf(10, 0), CardOf(9, 3), CardOf(8, 0)};
    TableauPiles[0] = PileOf({kKingClubs, run[0], run[1], run[2]});
    TableauPiles[3] = PileOf({jackSpades});
    table.neighbours.log.Clear();

    ASSERT_TRUE(ExecuteMove(run[0], "Fila4", 3));
    EXPECT_EQ(TableauPiles[3], PileOf({jackSpades, run[0], run[1], run[2]}));
    EXPECT_EQ(TableauPiles[0], PileOf({kKingClubs}));
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(table.neighbours.log.Count("CardCounterUpdateCard"), 0);
    EXPECT_EQ(std::count(drawing.calls.begin(), drawing.calls.end(), "Invalidate"), 1);
}

TEST_F(MoveExecutionTest, ASingleCardMovesAloneEvenFromUnderOthers)
{
    // The Draw pulls a buried card to the top of its own pile.
    TableauPiles[0] = PileOf({kKingClubs, kNineHearts, kTenSpades});
    ASSERT_TRUE(ExecuteMove(kNineHearts, "Fila1"));
    EXPECT_EQ(TableauPiles[0], PileOf({kKingClubs, kTenSpades, kNineHearts}));
    EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(MoveExecutionTest, ARefusedMoveCountsNothing)
{
    struct Case {
        const char* what;
        int card;
        std::string action;
        bool firstMoveRule;
    };
    const Case cases[] = {
        {"a card that is not on the table", CardOf(5, 1), "Fila2", false},
        {"a tableau pile beyond the game's piles", kNineHearts, "Fila5", false},
        {"a foundation beyond the game's piles", kNineHearts, "Dest12", false},
        {"a reserve numbered 0", kNineHearts, "Appogg0", false},
        {"the opening allows only foundation moves", kNineHearts, "Fila2", true},
        {"the opening allows only tableau cards", CardOf(2, 2), "Dest1", true},
    };
    for (const Case& c : cases) {
        ResetTableModel();
        TableauPiles[0] = PileOf({kKingClubs, kNineHearts});
        StockPiles[1] = PileOf({CardOf(2, 2)});
        GameParams.Set(Param::FirstMoveToFoundation, c.firstMoveRule ? 1 : 0);
        MainGame->FillPhase() = c.firstMoveRule ? 0 : 2;
        LeaveARedoStep();
        const int changes = TableChangeCount();

        EXPECT_FALSE(ExecuteMove(c.card, c.action)) << c.what;
        EXPECT_EQ(TableauPiles[0], PileOf({kKingClubs, kNineHearts})) << c.what;
        EXPECT_EQ(UndoSteps(), 0) << c.what;
        EXPECT_EQ(SnapshotCount(RedoHistory), 1) << c.what;
        EXPECT_EQ(Moves(), 0) << c.what;
        EXPECT_EQ(MainGame->FillPhase(), c.firstMoveRule ? 0 : 2) << c.what;
        EXPECT_EQ(TableChangeCount(), changes) << c.what;
        ClearHistory(RedoHistory);
    }
}

TEST_F(MoveExecutionTest, TheFirstFoundationMoveOpensTheGameAndFillsTheEmptyPiles)
{
    GameParams.Set(Param::FirstMoveToFoundation, 1);
    GameParams.Set(Param::FillAfterFirstMove, 1);
    MainGame->FillPhase() = 0;
    int fills = 0;
    followUps.triggerFillTableaus = [&] { ++fills; };
    SetMoveFollowUps(followUps);
    TableauPiles[0] = PileOf({CardOf(1, 0)});

    ASSERT_TRUE(ExecuteMove(CardOf(1, 0), "Dest1"));
    EXPECT_EQ(MainGame->FillPhase(), 1);
    EXPECT_EQ(fills, 1);
}

TEST_F(MoveExecutionTest, AnUnknownActionDoesNothingButTheTailRuns)
{
    MainGame->FillPhase() = 0;
    EXPECT_FALSE(ExecuteMove(0, "Nothing_Like_This"));
    EXPECT_EQ(MainGame->FillPhase(), 1);
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(MoveExecutionTest, TableActionsRunBetweenThePrologueAndTheTail)
{
    TableActionResult result;
    result.handled = true;
    result.done = true;
    std::string seen;
    followUps.tableAction = [&](int, const std::string& action) {
        seen = action;
        PushUndoState(true, true);
        return result;
    };
    SetMoveFollowUps(followUps);
    EXPECT_TRUE(ExecuteMove(1, "Mazzo_Vis"));
    EXPECT_EQ(seen, "Mazzo_Vis");
    EXPECT_EQ(Moves(), 1);

    // A redeal is carried out but not counted.
    EXPECT_TRUE(ExecuteMove(1, "Mazzo_Redeal"));
    EXPECT_EQ(Moves(), 1);

    // An action that ends before the tail leaves everything to itself.
    result.runTail = false;
    EXPECT_TRUE(ExecuteMove(1, "Mazzo_Vis"));
    EXPECT_EQ(Moves(), 1);
}

TEST_F(MoveExecutionTest, HintModeMovesAreNotCountedAndKeepTheRedoHistory)
{
    MainGame->TutorMode() = 1;
    MainGame->GameCounted() = -1;
    MainGame->HintShown() = 1;
    TableauPiles[0] = PileOf({kNineHearts});
    TableauPiles[1] = PileOf({kTenSpades});
    LeaveARedoStep();
    ASSERT_TRUE(ExecuteMove(kNineHearts, "Fila2"));
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(SnapshotCount(RedoHistory), 1);
    EXPECT_EQ(MainGame->GameCounted(), 0);
    EXPECT_EQ(MainGame->HintShown(), 0);
}

TEST_F(MoveExecutionTest, TheWonFlagFollowsFoundationMovesButNotReserveMoves)
{
    won = true;
    TableauPiles[0] = PileOf({kNineHearts, kTenSpades});
    ASSERT_TRUE(ExecuteMove(kTenSpades, "Appogg1"));
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameWon), 0);
    ASSERT_TRUE(ExecuteMove(kNineHearts, "Dest1"));
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameWon), 1);

    // Special family 103 tests a reserve move too.
    SetSharedFlag(SharedFlags::GameWon, 0);
    GameParams.Set(Param::SpecialFamily, 103);
    ASSERT_TRUE(ExecuteMove(kTenSpades, "Appogg2"));
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameWon), 1);
}

TEST_F(MoveExecutionTest, AFoundationMoveInALongFanLeavesAGapBehind)
{
    GameParams.Set(Param::TableauFanType, 12);
    TableauPiles[0] = PileOf({kKingClubs, CardOf(1, 0), kTenSpades});
    ASSERT_TRUE(ExecuteMove(CardOf(1, 0), "Dest1"));
    EXPECT_EQ(TableauPiles[0], PileOf({kKingClubs, 0, kTenSpades}));
    EXPECT_EQ(FoundationPiles[0], PileOf({CardOf(1, 0)}));
    EXPECT_EQ(table.neighbours.log.Count("TrimTrailingGaps"), 1);
}

TEST_F(MoveExecutionTest, AJokerGivesItsPlaceToTheCardItStoodFor)
{
    const int joker = 209;
    struct Case {
        const char* what;
        std::string before;
        int base;
        int played;
        std::string after;
    };
    const Case cases[] = {
        {"the joker higher up: the card takes its place", PileOf({CardOf(1, 0), joker, CardOf(3, 0)}), 1, CardOf(2, 0),
         PileOf({CardOf(1, 0), CardOf(2, 0), CardOf(3, 0), joker})},
        {"in sequence: nothing changes", PileOf({CardOf(1, 0), joker, CardOf(3, 0)}), 1, CardOf(4, 0),
         PileOf({CardOf(1, 0), joker, CardOf(3, 0), CardOf(4, 0)})},
        {"the joker at the bottom under the base card", PileOf({joker, CardOf(1, 0)}), 1, CardOf(5, 0),
         PileOf({CardOf(5, 0), CardOf(1, 0), joker})},
        {"the joker at the bottom, no reason to swap", PileOf({joker, CardOf(2, 0)}), 1, CardOf(5, 0),
         PileOf({joker, CardOf(2, 0), CardOf(5, 0)})},
        {"only the lowest joker counts", PileOf({CardOf(1, 0), joker, joker, CardOf(4, 0)}), 1, CardOf(7, 0),
         PileOf({CardOf(1, 0), joker, joker, CardOf(4, 0), CardOf(7, 0)})},
    };
    GameParams.Set(Param::FoundationBuildRule.Number(0), 72);
    for (const Case& c : cases) {
        ResetTableModel();
        FoundationPiles[0] = c.before;
        GameParams.Set(Param::FoundationBase.Number(0), c.base);
        TableauPiles[0] = PileOf({c.played});
        ASSERT_TRUE(ExecuteMove(c.played, "Dest1")) << c.what;
        EXPECT_EQ(FoundationPiles[0], c.after) << c.what;
    }
}

// Families 49 and 63: a card dropped alone onto a card that does not belong on its pile changes
// places with it; the card sent back lands on what its new pile still holds.
TEST_F(MoveExecutionTest, AnExchangeSendsTheCoveredCardBackWithoutLosingCards)
{
    ScopedFakeServices fakes;  // the exchange's short wait runs on the fake clock
    const int kTwoClubs = CardOf(2, 2);
    struct Case {
        const char* what;
        int family;
        int targetRank;  // the rank the target pile belongs to
        std::string source;
        std::string sourceAfter;
        std::string targetAfter;
    };
    const Case cases[] = {
        {"a card alone trades places", 49, 2, PileOf({kNineHearts}), PileOf({kTenSpades}), PileOf({kNineHearts})},
        {"cards under the moved card stay", 63, 2, PileOf({kKingClubs, kTwoClubs, kNineHearts}),
         PileOf({kKingClubs, kTwoClubs, kTenSpades}), PileOf({kNineHearts})},
        {"a covered card of the pile's own rank stays", 63, 10, PileOf({kKingClubs, kNineHearts}),
         PileOf({kKingClubs}), PileOf({kTenSpades, kNineHearts})},
        {"other families do not exchange", 0, 2, PileOf({kNineHearts}), "", PileOf({kTenSpades, kNineHearts})},
    };
    for (const Case& c : cases) {
        ResetTableModel();
        GameParams.Set(Param::SpecialFamily, c.family);
        GameParams.Set(Param::TableauFirstCard.Number(1), c.targetRank);
        TableauPiles[0] = c.source;
        TableauPiles[1] = PileOf({kTenSpades});
        ASSERT_TRUE(ExecuteMove(kNineHearts, "Fila2")) << c.what;
        EXPECT_EQ(TableauPiles[0], c.sourceAfter) << c.what;
        EXPECT_EQ(TableauPiles[1], c.targetAfter) << c.what;
    }
    GameParams.Set(Param::SpecialFamily, 0);
    GameParams.Set(Param::TableauFirstCard.Number(1), 0);
}

TEST_F(MoveExecutionTest, TheMoveTellsTheCardCounterAndDrawsInOrder)
{
    TableauPiles[0] = PileOf({kNineHearts});
    table.neighbours.log.Clear();
    ASSERT_TRUE(ExecuteMove(kNineHearts, "Dest2"));
    EXPECT_EQ(table.neighbours.log.Only({"CardCounterUpdateCard"}),
              (std::vector<std::string>{"CardCounterUpdateCard(card=9,pileKind=4,faceUp=0,mode=2)",
                                        "CardCounterUpdateCard(card=9,pileKind=5,faceUp=1,mode=1)"}));
    EXPECT_EQ(drawing.calls, (std::vector<std::string>{"StackDepth 5 1", "SetDown", "Corners"}));
}

TEST_F(MoveExecutionTest, UncoveredTableauCardsTurnFaceUpWithinTheSameUndoStep)
{
    GameParams.Set(Param::AutoTurnTableauTops, 1);
    SetSetting(SettingsRecord::Automatic_FaceUp, "Y");
    TableauPiles[0] = PileOf({kKingClubs, kNineHearts});
    TableauPiles[1] = PileOf({kTenSpades});
    SetCardFace(kKingClubs, FaceDown);
    ASSERT_TRUE(ExecuteMove(kNineHearts, "Fila2"));
    EXPECT_FALSE(IsCardFaceDown(kKingClubs));
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(Moves(), 1);
}

TEST_F(MoveExecutionTest, TheExhaustedStockIsRedrawnOnceWhenItRunsOut)
{
    StockPiles[1] = PileOf({CardOf(4, 1), CardOf(5, 1)});
    TableauPiles[1] = PileOf({CardOf(6, 2)});
    ASSERT_TRUE(ExecuteMove(CardOf(5, 1), "Fila2"));
    EXPECT_EQ(std::count(drawing.calls.begin(), drawing.calls.end(), "EmptyStock"), 1);
    drawing.calls.clear();
    TableauPiles[2] = PileOf({CardOf(5, 2)});
    ASSERT_TRUE(ExecuteMove(CardOf(4, 1), "Fila3"));
    EXPECT_EQ(std::count(drawing.calls.begin(), drawing.calls.end(), "EmptyStock"), 0);
}

TEST_F(MoveExecutionTest, TheDrawPutsTheCardOnTopOfItsOwnPileAsOneMove)
{
    TableauPiles[2] = PileOf({kKingClubs, kNineHearts, kTenSpades});
    CarryOutDraw(kKingClubs, 3);
    EXPECT_EQ(TableauPiles[2], PileOf({kNineHearts, kTenSpades, kKingClubs}));
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(drawing.calls.back(), "RedrawPile Fila3");
    EXPECT_NE(std::find(drawing.calls.begin(), drawing.calls.end(), "Fly " + std::to_string(kKingClubs)),
              drawing.calls.end());
}

TEST_F(MoveExecutionTest, TheModelsMovesReachMoveExecutionOneCardAtATime)
{
    TableauPiles[0] = PileOf({kKingClubs, kNineHearts});
    TableauPiles[1] = PileOf({kTenSpades});
    PlaySteps::Get().ExecuteMove(kKingClubs, "Fila2");
    EXPECT_EQ(TableauPiles[1], PileOf({kTenSpades, kKingClubs}));
    EXPECT_EQ(TableauPiles[0], PileOf({kNineHearts}));
    EXPECT_EQ(UndoSteps(), 1);
}
