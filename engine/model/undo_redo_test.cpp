// own
#include "engine/model/undo_redo.h"
#include "core/text/code_logs.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_services.h"
#include "engine/model/table_model.h"
#include "tests/support/rules_table_fixture.h"

// Qt
#include <gtest/gtest.h>

// std
#include <string>
#include <vector>

namespace undo_redo_cases {

constexpr int H = 0;
constexpr int D = 1;
constexpr int C = 2;
constexpr int S = 3;

// A game in progress: a buried face-down king under the queen of hearts, a five of clubs, and a
// stock of three cards.
class UndoRedoTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameParams.Set(Param::FoundationCount, 4);
        GameParams.Set(Param::TableauCount, 7);
        GameParams.Set(Param::ReserveCount, 2);
        TableauPiles[0] = PileOf({CardOf(13, S), CardOf(12, H)});
        SetCardFace(CardOf(13, S), FaceDown);
        TableauPiles[1] = PileOf({CardOf(5, C)});
        StockPiles[0] = PileOf({CardOf(2, D), CardOf(3, D), CardOf(4, D)});
        for (int card : {CardOf(2, D), CardOf(3, D), CardOf(4, D)})
            SetCardFace(card, FaceDown);
        SetSharedFlag(SharedFlags::GameInProgress, 1);
        SetSetting(SettingsRecord::Undo_Enabled, "0");
    }

    // A recorded move, as move execution records it: the snapshot before, the piles changed, the
    // redo side emptied after.
    void Move(int card, PileList& piles, int index)
    {
        PushUndoState(true, true);
        RemoveCardFromTable(card);
        AppendCardToPile(piles, index, card, FaceUp);
        PushUndoState(false, true);
    }

    // The automatic face-up that follows a move: its own snapshot is merged into the move's.
    void AutoFaceUp(int card)
    {
        PushUndoState(true, true);
        SetCardFace(card, FaceUp);
        DeleteLastSnapshots(true, 1);
    }

    // The whole table as the snapshots see it: 75 position lines.
    static std::vector<std::string> Table()
    {
        std::vector<std::string> lines;
        WritePositionLines(lines);
        return lines;
    }

    static int Beeps(RulesTable& table) { return table.services.messages.beeps; }

    RulesTable table;
};

TEST_F(UndoRedoTable, OneUndoTakesBackAMoveWithItsAutomaticFaceUp)
{
    const std::vector<std::string> before = Table();
    Move(CardOf(12, H), FoundationPiles, 0);
    AutoFaceUp(CardOf(13, S));
    EXPECT_EQ(SnapshotCount(PileHistory), 1);
    EXPECT_EQ(GetCodeList(CodeLog::Undo), ",");

    UndoRedoMove(true);
    EXPECT_EQ(Table(), before);
    EXPECT_TRUE(IsCardFaceDown(CardOf(13, S)));
    EXPECT_EQ(SnapshotCount(PileHistory), 0);
    EXPECT_EQ(Beeps(table), 0);
    EXPECT_EQ(GetSharedInt(SharedInts::UndoCount), 1);

    UndoRedoMove(true);
    EXPECT_EQ(Beeps(table), 1) << "nothing left to undo";
}

TEST_F(UndoRedoTable, UndoThenRedoRestoresTheTableByteForByte)
{
    Move(CardOf(12, H), FoundationPiles, 0);
    AutoFaceUp(CardOf(13, S));
    Move(CardOf(4, D), StockPiles, 1);  // a card turned to the waste: the stock's last card
    ReplaceLastGroup(2);
    SetSharedInt(SharedInts::DealCounter, 1);
    Move(CardOf(5, C), ReservePiles, 1);
    const std::vector<std::string> after = Table();
    const PileList tableau = TableauPiles;

    for (int k = 0; k < 3; ++k)
        UndoRedoMove(true);
    EXPECT_EQ(GetSharedInt(SharedInts::DealCounter), 0) << "the deal step was taken back";
    EXPECT_EQ(SnapshotCount(RedoHistory), 3);
    EXPECT_EQ(GetCodeList(CodeLog::Redo), ",002,,");
    EXPECT_EQ(GetCodeList(CodeLog::Undo), "");
    for (int k = 0; k < 3; ++k)
        UndoRedoMove(false);

    EXPECT_EQ(Table(), after);
    EXPECT_EQ(TableauPiles, tableau);
    EXPECT_EQ(GetSharedInt(SharedInts::DealCounter), 1);
    EXPECT_EQ(SnapshotCount(PileHistory), 3);
    EXPECT_EQ(SnapshotCount(RedoHistory), 0);
    EXPECT_EQ(GetCodeList(CodeLog::Undo), ",002,,");
    EXPECT_EQ(GetCodeList(CodeLog::Redo), "");
    EXPECT_EQ(Beeps(table), 0);
    EXPECT_EQ(GetSharedInt(SharedInts::UndoCount), 3) << "redo does not count";
}

TEST_F(UndoRedoTable, ANewMoveEndsThePossibilityToRedo)
{
    Move(CardOf(12, H), FoundationPiles, 0);
    UndoRedoMove(true);
    ASSERT_EQ(SnapshotCount(RedoHistory), 1);
    Move(CardOf(5, C), TableauPiles, 0);
    EXPECT_EQ(SnapshotCount(RedoHistory), 0);
    EXPECT_EQ(GetCodeList(CodeLog::Redo), "");
    UndoRedoMove(false);
    EXPECT_EQ(Beeps(table), 1);
}

TEST_F(UndoRedoTable, TheUndoLevelLimitsTheHistory)
{
    Move(CardOf(12, H), FoundationPiles, 0);
    Move(CardOf(5, C), ReservePiles, 0);
    const std::vector<std::string> afterTwo = Table();

    SetSetting(SettingsRecord::Undo_Enabled, "2");
    UndoRedoMove(true);
    EXPECT_EQ(Beeps(table), 1) << "undo switched off";
    EXPECT_EQ(Table(), afterTwo);

    SetSetting(SettingsRecord::Undo_Enabled, "1");
    UndoRedoMove(true);
    UndoRedoMove(true);
    EXPECT_EQ(Beeps(table), 2) << "one undo at a time";
    EXPECT_EQ(SnapshotCount(PileHistory), 1);

    UndoRedoMove(false);
    UndoRedoMove(false);
    EXPECT_EQ(Beeps(table), 3) << "one redo at a time";
    EXPECT_EQ(Table(), afterTwo);

    UndoRedoMove(true);
    EXPECT_EQ(Beeps(table), 3) << "undo, redo, undo works";
    EXPECT_EQ(SnapshotCount(PileHistory), 1);

    Move(CardOf(12, H), TableauPiles, 2);
    UndoRedoMove(true);
    EXPECT_EQ(Beeps(table), 3) << "a move allows the next undo";

    SetSetting(SettingsRecord::Undo_Enabled, "0");
    UndoRedoMove(true);
    EXPECT_EQ(Beeps(table), 3) << "unlimited";
    EXPECT_EQ(SnapshotCount(PileHistory), 0);
}

TEST_F(UndoRedoTable, NothingIsUndoneOutsideAGame)
{
    Move(CardOf(12, H), FoundationPiles, 0);
    const std::vector<std::string> table1 = Table();
    SetSharedFlag(SharedFlags::GameInProgress, 0);
    UndoRedoMove(true);
    EXPECT_EQ(Beeps(table), 1);
    EXPECT_EQ(Table(), table1);
    EXPECT_EQ(SnapshotCount(PileHistory), 1);
}

TEST_F(UndoRedoTable, AStockPassIsCountedBackAndForth)
{
    StockPiles[0].clear();
    StockPiles[1] = PileOf({CardOf(2, D), CardOf(3, D)});
    MainGame->StockPass() = 1;
    // The redeal: the waste goes back to the stock.
    PushUndoState(true, true);
    StockPiles[0] = PileOf({CardOf(3, D), CardOf(2, D)});
    StockPiles[1].clear();
    MainGame->StockPass() = 2;
    PushUndoState(false, true);

    UndoRedoMove(true);
    EXPECT_EQ(MainGame->StockPass(), 1);
    UndoRedoMove(false);
    EXPECT_EQ(MainGame->StockPass(), 2);

    // With the event code of a new pass recorded, the pass still counts once.
    ReplaceLastGroup(3);
    UndoRedoMove(true);
    EXPECT_EQ(MainGame->StockPass(), 1);
    UndoRedoMove(false);
    EXPECT_EQ(MainGame->StockPass(), 2);
}

TEST_F(UndoRedoTable, AnEventCodeAloneStepsThePassAndTheSpecialCounter)
{
    Move(CardOf(12, H), FoundationPiles, 0);
    SetCodeList(CodeLog::Undo, "003004,");
    MainGame->StockPass() = 2;
    MainGame->SpecialCounters(0) = 1;
    UndoRedoMove(true);
    EXPECT_EQ(MainGame->StockPass(), 1);
    EXPECT_EQ(MainGame->SpecialCounters(0), 0);
    UndoRedoMove(false);
    EXPECT_EQ(MainGame->StockPass(), 2);
    EXPECT_EQ(MainGame->SpecialCounters(0), 1);
}

TEST_F(UndoRedoTable, ARowDealMergedIntoOneStepIsTakenBackByOneUndo)
{
    const std::vector<std::string> before = Table();
    for (int k = 0; k < 5; ++k)
        Move(CardOf(6 + k, S), TableauPiles, k);
    ReplaceLastGroup(2);
    SetSharedInt(SharedInts::DealCounter, 4);
    DeleteLastSnapshots(true, 4);
    EXPECT_EQ(SnapshotCount(PileHistory), 1);
    EXPECT_EQ(GetCodeList(CodeLog::Undo), "002,");

    UndoRedoMove(true);
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(GetSharedInt(SharedInts::DealCounter), 3);
    EXPECT_EQ(SnapshotCount(PileHistory), 0);
}

TEST_F(UndoRedoTable, DeletingMoreSnapshotsThanRecordedStopsAtTheEmptyHistory)
{
    Move(CardOf(12, H), FoundationPiles, 0);
    DeletePreviousSnapshots(true, 3);
    for (const auto& list : PileHistory)
        EXPECT_TRUE(list.empty());
    UndoRedoMove(true);
    EXPECT_EQ(Beeps(table), 1);
}

TEST_F(UndoRedoTable, ASelectionIsClearedRatherThanRestored)
{
    GameParams.Set(Param::SelectionSum, 13);
    FoundationPiles[0] = PileOf({CardOf(5, C)});
    TableauPiles[1].clear();
    Move(CardOf(12, H), FoundationPiles, 1);
    FoundationPiles[0] = PileOf({CardOf(2, D)});
    UndoRedoMove(true);
    EXPECT_EQ(FoundationPiles[0], "");
    EXPECT_EQ(FoundationPiles[1], "");
    EXPECT_EQ(TableauPiles[0], PileOf({CardOf(13, S), CardOf(12, H)}));
}

TEST_F(UndoRedoTable, TheLastUndoOfADealResetsTheFillPhase)
{
    Move(CardOf(12, H), FoundationPiles, 0);
    Move(CardOf(5, C), ReservePiles, 0);
    MainGame->FillPhase() = 2;
    UndoRedoMove(true);
    EXPECT_EQ(MainGame->FillPhase(), 2);
    UndoRedoMove(true);
    EXPECT_EQ(MainGame->FillPhase(), 0);
}

// Records what undo asks of the play steps and of the table's drawing, in one list.
class UndoRecordingSteps final : public IPlaySteps {
public:
    explicit UndoRecordingSteps(std::vector<std::string>& calls) : calls_(calls) {}
    void ClearHintHistory() override { calls_.push_back("ClearHintHistory"); }
    void UpdateScore() override { calls_.push_back("UpdateScore"); }

private:
    std::vector<std::string>& calls_;
};

class UndoRecordingDrawing final : public ITableServices {
public:
    explicit UndoRecordingDrawing(std::vector<std::string>& calls) : calls_(calls) {}
    void PaintConfiguredBackground() override { calls_.push_back("PaintConfiguredBackground"); }
    void DrawTable() override { calls_.push_back("DrawTable"); }
    void PresentBackBuffer() override { calls_.push_back("PresentBackBuffer"); }

private:
    std::vector<std::string>& calls_;
};

TEST_F(UndoRedoTable, UndoForgetsAHalfMadeClickAndRepaintsEverything)
{
    std::vector<std::string> steps;
    UndoRecordingSteps playSteps(steps);
    UndoRecordingDrawing drawing(steps);
    PlaySteps::Set(&playSteps);
    TableServices::Set(&drawing);
    table.neighbours.mainWindow.results.Always("IsCardCounterVisible", 1);
    SetSharedInt(SharedInts::MoveCount, 4);
    const std::vector<std::string> repaint{"ClearHintHistory", "PaintConfiguredBackground", "DrawTable",
                                           "PresentBackBuffer", "UpdateScore"};

    Move(CardOf(12, H), FoundationPiles, 0);
    MainGame->ClickSelectedCard() = CardOf(5, C);
    MainGame->ClickStep() = 1;
    UndoRedoMove(true);
    EXPECT_EQ(MainGame->ClickSelectedCard(), 0);
    EXPECT_EQ(MainGame->ClickStep(), 0);
    EXPECT_EQ(steps, repaint);
    EXPECT_EQ(table.neighbours.log.Only({"SetMovesLabel", "SetScreenPointer", "CardCounterRecount"}),
              (std::vector<std::string>{"SetScreenPointer(pointer=-11)", "SetMovesLabel(moves=5)",
                                        "CardCounterRecount()", "SetScreenPointer(pointer=0)"}));

    steps.clear();
    UndoRedoMove(false);
    EXPECT_EQ(steps, repaint);

    steps.clear();
    UndoRedoMove(false);
    EXPECT_EQ(steps, std::vector<std::string>{"ClearHintHistory"}) << "a refusal only forgets the hints";
    PlaySteps::Set(nullptr);
    TableServices::Set(nullptr);
}

}  // namespace undo_redo_cases
