// own
#include "engine/play/stock_actions.h"
#include "core/text/code_logs.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/play/engine_play_steps.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_drawing_services.h"
#include "engine/play/move_execution.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "engine/model/table_services.h"
#include "tests/support/rules_table_fixture.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records the card flights: "Fly <card> <toX> <toY>" (card -1 is a back).
class FlightRecorder final : public ITableServices {
public:
    std::vector<std::string> flights;
    void FlyCard(int card, int, int, int toX, int toY) override
    {
        flights.push_back("Fly " + std::to_string(card) + " " + std::to_string(toX) + " " + std::to_string(toY));
    }
};

class StockActionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlaySteps::Set(&EnginePlaySteps());
        SetMoveFollowUps({});
        InstallStockActions();
        CurrentStockActionSteps() = {};
        CurrentStockActionSteps().redeal = [this] { ++redeals; };
        CurrentStockActionSteps().showStockHint = [this](int pile) { hints.push_back(pile); };
        GameParams.Set(Param::FoundationCount, 4);
        GameParams.Set(Param::TableauCount, 4);
        GameParams.Set(Param::ReserveCount, 2);
        GameParams.Set(Param::CardsPerClick, 1);
        GameParams.Set(Param::StockFaceDown, 1);
        MainGame->FillPhase() = 2;
        MainGame->StockPass() = 1;
    }
    void TearDown() override
    {
        CurrentStockActionSteps() = {};
        SetMoveFollowUps({});
        PlaySteps::Set(nullptr);
    }

    int Moves() const { return GetSharedInt(SharedInts::MoveCount); }
    int UndoSteps() const { return SnapshotCount(PileHistory); }
    // The stock of the cards, bottom first, face down as a stock lies.
    static void SetStock(std::initializer_list<int> cards)
    {
        StockPiles[0] = PileOf(cards);
        for (int card : cards)
            SetCardFace(card, FaceDown);
    }

    RulesTable table;
    int redeals = 0;
    std::vector<int> hints;
};

const int kAceHearts = CardOf(1, 0);
const int kTwoHearts = CardOf(2, 0);
const int kThreeHearts = CardOf(3, 0);
const int kFourHearts = CardOf(4, 0);
const int kFiveHearts = CardOf(5, 0);

}  // namespace

TEST_F(StockActionsTest, AClickDealsCardsPerClickToTheWasteAsOneStepAndOneMove)
{
    GameParams.Set(Param::CardsPerClick, 3);
    SetStock({kAceHearts, kTwoHearts, kThreeHearts, kFourHearts});

    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis"));
    EXPECT_EQ(StockPiles[0], PileOf({kAceHearts}));
    // Each card is turned over onto the waste: the stock's top card ends at the bottom.
    EXPECT_EQ(StockPiles[1], PileOf({kFourHearts, kThreeHearts, kTwoHearts}));
    EXPECT_FALSE(IsCardFaceDown(kTwoHearts));
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(MainGame->GameCounted(), 1);
}

TEST_F(StockActionsTest, TheSecondWasteTakesTheCardsOfOtherStockNamesAndIsNeverTurnedOver)
{
    SetStock({kAceHearts, kTwoHearts});
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Waste"));
    EXPECT_EQ(StockPiles[2], PileOf({kTwoHearts}));
    EXPECT_TRUE(StockPiles[1].empty());

    // An empty stock with a waste to turn over: "Mazzo_Waste" does not turn it.
    GameParams.Set(Param::RedealsAllowed, -1);
    StockPiles[0].clear();
    StockPiles[1] = PileOf({kThreeHearts, kFourHearts});
    MainGame->StockPressed() = 1;
    EXPECT_FALSE(ExecuteMove(0, "Mazzo_Waste"));
    EXPECT_EQ(StockPiles[1], PileOf({kThreeHearts, kFourHearts}));
}

TEST_F(StockActionsTest, TurningTheWasteOverWaitsForTheReleaseAndIsOneStepWithItsDeal)
{
    GameParams.Set(Param::RedealsAllowed, -1);
    StockPiles[1] = PileOf({kAceHearts, kTwoHearts, kThreeHearts});

    // The press only shows the stock pressed; it is counted as a move.
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis"));
    EXPECT_EQ(MainGame->StockPressed(), 1);
    EXPECT_EQ(StockPiles[1], PileOf({kAceHearts, kTwoHearts, kThreeHearts}));
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_EQ(Moves(), 1);

    // The release turns the waste over and deals from the refilled stock in the same call.
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis"));
    EXPECT_EQ(StockPiles[0], PileOf({kThreeHearts, kTwoHearts}));
    EXPECT_EQ(StockPiles[1], PileOf({kAceHearts}));
    EXPECT_TRUE(IsCardFaceDown(kTwoHearts));
    EXPECT_EQ(MainGame->StockPass(), 2);
    EXPECT_EQ(UndoSteps(), 1);

    // One undo puts the waste back as it was before the release.
    SetSetting(SettingsRecord::Undo_Enabled, "0");
    SetSharedFlag(SharedFlags::GameInProgress, 1);
    UndoRedoMove(true);
    EXPECT_TRUE(StockPiles[0].empty());
    EXPECT_EQ(StockPiles[1], PileOf({kAceHearts, kTwoHearts, kThreeHearts}));
}

TEST_F(StockActionsTest, NoPassLeftOrNothingToTurnRefusesTheClick)
{
    struct Case {
        const char* what;
        int allowed;
        int pass;
        std::string waste;
    };
    const Case cases[] = {
        {"all passes used", 2, 2, PileOf({kAceHearts, kTwoHearts})},
        {"no redeal at all", 0, 1, PileOf({kAceHearts, kTwoHearts})},
        {"a waste of one card", -1, 1, PileOf({kAceHearts})},
        {"an empty waste", -1, 1, ""},
    };
    for (const Case& c : cases) {
        GameParams.Set(Param::RedealsAllowed, c.allowed);
        MainGame->StockPass() = static_cast<std::int16_t>(c.pass);
        MainGame->StockPressed() = 1;
        StockPiles[0].clear();
        StockPiles[1] = c.waste;
        SetSharedInt(SharedInts::MoveCount, 0);
        EXPECT_FALSE(ExecuteMove(0, "Mazzo_Vis")) << c.what;
        EXPECT_EQ(StockPiles[1], c.waste) << c.what;
        EXPECT_EQ(Moves(), 0) << c.what;
        EXPECT_EQ(UndoSteps(), 0) << c.what;
    }
}

TEST_F(StockActionsTest, ARedealMethodRedealsOnTheReleaseAndMethodSixEvenWithCardsInTheStock)
{
    GameParams.Set(Param::RedealMethod, 1);
    GameParams.Set(Param::RedealsAllowed, 3);
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis"));
    EXPECT_EQ(redeals, 0);
    EXPECT_EQ(MainGame->StockPressed(), 1);
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis"));
    EXPECT_EQ(redeals, 1);
    EXPECT_EQ(MainGame->StockPass(), 2);
    EXPECT_EQ(UndoSteps(), 1);

    // Method 6 redeals at any click: the stock's cards stay where they are.
    GameParams.Set(Param::RedealMethod, 6);
    SetStock({kAceHearts});
    MainGame->StockPressed() = 1;
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis"));
    EXPECT_EQ(redeals, 2);
    EXPECT_EQ(StockPiles[0], PileOf({kAceHearts}));
    EXPECT_TRUE(StockPiles[1].empty());
}

TEST_F(StockActionsTest, InAHintTableActionsOnlyShowTheStockHint)
{
    GameParams.Set(Param::RedealsAllowed, -1);
    GameParams.Set(Param::TableauRowDeal.first, 1);
    FoundationPiles[0] = PileOf({kFiveHearts});
    TableauPiles[1] = PileOf({kFiveHearts});
    MainGame->TutorMode() = 1;
    struct Case {
        const char* action;
        int card;
        std::vector<int> hints;
    };
    const Case cases[] = {
        {"Mazzo_Vis", 0, {0}},
        {"Mazzo_Waste", 0, {0}},
        {"Add_Tableaus", 1, {0}},
        {"Add_Tableaus", 2, {}},
        {"Selezionate_Dest", 0, {2}},
        {"Selezionate_Fila", 0, {0}},
        {"Stock_To_Pile_Monte_Carlo", 0, {0}},
    };
    for (const Case& c : cases) {
        SetStock({kAceHearts, kTwoHearts});
        StockPiles[1].clear();
        hints.clear();
        const std::vector<std::string> before = {StockPiles[0], StockPiles[1], TableauPiles[0], FoundationPiles[0]};
        EXPECT_TRUE(ExecuteMove(c.card, c.action)) << c.action;
        const std::vector<std::string> after = {StockPiles[0], StockPiles[1], TableauPiles[0], FoundationPiles[0]};
        EXPECT_EQ(after, before) << c.action;
        EXPECT_EQ(hints, c.hints) << c.action;
        EXPECT_EQ(Moves(), 0) << c.action;
        EXPECT_EQ(UndoSteps(), 0) << c.action;
        EXPECT_EQ(MainGame->StockPressed(), 0) << c.action;
    }
}

TEST_F(StockActionsTest, RowDealCodesChooseThePilesAndTheFaces)
{
    GameParams.Set(Param::TableauCount, 8);
    // Codes of piles 1 to 8; pile 3 (code 7) is empty and pile 4 (code 7) holds a card.
    const int codes[] = {1, 0, 7, 7, 16, 17, 6, 12};
    for (int i = 0; i < 8; ++i)
        GameParams.Set(Param::TableauRowDeal.Number(i), codes[i]);
    TableauPiles[3] = PileOf({CardOf(9, 3)});
    SetStock({CardOf(1, 2), CardOf(2, 2), CardOf(3, 2), CardOf(4, 2), CardOf(5, 2), CardOf(6, 2), CardOf(7, 2)});

    EXPECT_TRUE(ExecuteMove(1, "Add_Tableaus"));
    EXPECT_EQ(TableauPiles[0], PileOf({CardOf(7, 2)}));
    EXPECT_TRUE(TableauPiles[1].empty());
    EXPECT_TRUE(TableauPiles[2].empty());
    EXPECT_EQ(TableauPiles[3], PileOf({CardOf(9, 3), CardOf(6, 2)}));
    // Codes of 12 and 16 still take exactly one card.
    EXPECT_EQ(TableauPiles[4], PileOf({CardOf(5, 2)}));
    EXPECT_TRUE(TableauPiles[5].empty());
    EXPECT_EQ(TableauPiles[6], PileOf({CardOf(4, 2)}));
    EXPECT_TRUE(IsCardFaceDown(CardOf(4, 2)));
    EXPECT_FALSE(IsCardFaceDown(CardOf(5, 2)));
    EXPECT_EQ(TableauPiles[7], PileOf({CardOf(3, 2)}));
    EXPECT_EQ(StockPiles[0], PileOf({CardOf(1, 2), CardOf(2, 2)}));
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(Moves(), 1);

    // "Add_Tableaus_Last" deals to every pile whatever its code; the stock running out ends it.
    for (PileList::size_type i = 0; i < 8; ++i)
        TableauPiles[i].clear();
    EXPECT_TRUE(ExecuteMove(1, "Add_Tableaus_Last"));
    EXPECT_EQ(TableauPiles[0], PileOf({CardOf(2, 2)}));
    EXPECT_EQ(TableauPiles[1], PileOf({CardOf(1, 2)}));
    EXPECT_TRUE(TableauPiles[2].empty());
}

TEST_F(StockActionsTest, ReserveRowDealsDealFaceDownForCodeFiveAndRevealAtTheEnd)
{
    GameParams.Set(Param::ReserveRowDeal.Number(0), 5);
    GameParams.Set(Param::ReserveRowDeal.Number(1), 5);
    GameParams.Set(Param::RedealsAllowed, 3);
    SetStock({kAceHearts, kTwoHearts, kThreeHearts});
    EXPECT_TRUE(ExecuteMove(1, "Add_Reserves"));
    EXPECT_EQ(ReservePiles[0], PileOf({kThreeHearts}));
    EXPECT_EQ(ReservePiles[1], PileOf({kTwoHearts}));
    EXPECT_TRUE(IsCardFaceDown(kThreeHearts));

    // The last card dealt turns every reserve face up.
    EXPECT_TRUE(ExecuteMove(1, "Add_Reserve_2"));
    EXPECT_EQ(ReservePiles[1], PileOf({kTwoHearts, kAceHearts}));
    EXPECT_FALSE(IsCardFaceDown(kThreeHearts));
    EXPECT_FALSE(IsCardFaceDown(kTwoHearts));
}

TEST_F(StockActionsTest, ARowDealThatCannotBeMadeRecordsNothing)
{
    GameParams.Set(Param::TableauRowDeal.first, 1);
    struct Case {
        const char* what;
        const char* action;
        bool stock;
    };
    const Case cases[] = {
        {"an empty stock", "Add_Tableaus", false},
        {"a pile beyond the game's tableau", "Add_Tableau_05", true},
        {"pile number 0", "Add_Tableau_00", true},
        {"a reserve beyond the game's reserves", "Add_Reserve_3", true},
    };
    for (const Case& c : cases) {
        StockPiles[0] = c.stock ? PileOf({kAceHearts}) : "";
        EXPECT_FALSE(ExecuteMove(1, c.action)) << c.what;
        EXPECT_EQ(UndoSteps(), 0) << c.what;
        EXPECT_EQ(Moves(), 0) << c.what;
        EXPECT_TRUE(TableauPiles[4].empty()) << c.what;
    }
}

TEST_F(StockActionsTest, RefillsRecordNoSnapshotOfTheirOwn)
{
    TableauPiles[1] = PileOf({CardOf(9, 3)});
    SetStock({kAceHearts, kTwoHearts, kThreeHearts, kFourHearts});
    EXPECT_TRUE(ExecuteMove(0, "Fill_Tableaus"));
    EXPECT_EQ(TableauPiles[0], PileOf({kFourHearts}));
    EXPECT_EQ(TableauPiles[2], PileOf({kThreeHearts}));
    EXPECT_EQ(TableauPiles[3], PileOf({kTwoHearts}));
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_EQ(Moves(), 1);

    // "Selezionate_Fila" is not counted either.
    TableauPiles[2].clear();
    EXPECT_TRUE(ExecuteMove(0, "Selezionate_Fila"));
    EXPECT_EQ(TableauPiles[2], PileOf({kAceHearts}));
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_EQ(Moves(), 1);
}

TEST_F(StockActionsTest, MonteCarloClosesTheRowUpThenFillsFromTheStock)
{
    TableauPiles[0] = PileOf({CardOf(9, 3)});
    TableauPiles[2] = PileOf({CardOf(8, 3), CardOf(7, 3)});
    FoundationPiles[0] = PileOf({CardOf(9, 3)});
    SetStock({kAceHearts});
    EXPECT_TRUE(ExecuteMove(0, "Stock_To_Pile_Monte_Carlo"));
    EXPECT_EQ(TableauPiles[0], PileOf({CardOf(9, 3)}));
    EXPECT_EQ(TableauPiles[1], PileOf({CardOf(8, 3), CardOf(7, 3)}));
    EXPECT_EQ(TableauPiles[2], PileOf({kAceHearts}));
    EXPECT_TRUE(TableauPiles[3].empty());
    EXPECT_TRUE(FoundationPiles[0].empty());
    EXPECT_EQ(UndoSteps(), 0);

    // Nothing to close up: nothing changes, and the move still counts.
    for (PileList::size_type i = 0; i < 4; ++i)
        TableauPiles[i] = PileOf({CardOf(static_cast<int>(i) + 2, 2)});
    const PileList before = TableauPiles;
    EXPECT_TRUE(ExecuteMove(0, "Stock_To_Pile_Monte_Carlo"));
    EXPECT_EQ(TableauPiles, before);
    EXPECT_EQ(Moves(), 2);
}

TEST_F(StockActionsTest, TheHintPointsAtTheMonteCarloStockOnlyWhenTheClickChangesTheTable)
{
    GameParams.Set(Param::TableauCount, 4);
    MainGame->TutorMode() = 1;
    struct Case {
        const char* what;
        std::vector<int> piles;  // the rank of each pile's one card, 0 for an empty pile
        bool stockHoldsCards;
        std::vector<int> hints;
    };
    const Case cases[] = {
        {"every pile full", {2, 3, 4, 5}, true, {}},
        {"gaps only at the end, empty stock", {2, 3, 0, 0}, false, {}},
        {"a gap the stock fills", {2, 3, 4, 0}, true, {0}},
        {"a gap before cards, empty stock", {2, 0, 4, 0}, false, {0}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.piles.size(); ++i)
            TableauPiles[i] = c.piles[i] == 0 ? std::string() : PileOf({CardOf(c.piles[i], 2)});
        if (c.stockHoldsCards)
            SetStock({kAceHearts});
        else
            StockPiles[0].clear();
        hints.clear();
        const PileList before = TableauPiles;
        EXPECT_TRUE(ExecuteMove(0, "Stock_To_Pile_Monte_Carlo")) << c.what;
        EXPECT_EQ(TableauPiles, before) << c.what;
        EXPECT_EQ(hints, c.hints) << c.what;
    }
}

TEST_F(StockActionsTest, AReserveDealOfRedealMethodEighteenWaitsForTheGapsToBeFilled)
{
    GameParams.Set(Param::RedealMethod, 18);
    GameParams.Set(Param::ReserveCount, 3);
    for (int r = 0; r < 3; ++r)
        GameParams.Set(Param::ReserveRowDeal.Number(r), 1);
    for (PileList::size_type i = 0; i < 3; ++i)
        TableauPiles[i] = PileOf({CardOf(9, static_cast<int>(i))});
    ReservePiles[0] = PileOf({CardOf(10, 3)});
    SetStock({kAceHearts, kTwoHearts, kThreeHearts});

    EXPECT_FALSE(ExecuteMove(1, "Add_Reserves"));
    EXPECT_EQ(table.services.messages.Texts(),
              std::vector<std::string>{"Fill in any gaps in the tableau before dealing."});
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_EQ(Moves(), 0);

    // With the tableau full, pass 2 deals to reserves 1 and 2 only.
    TableauPiles[3] = PileOf({CardOf(9, 3)});
    MainGame->StockPass() = 2;
    EXPECT_TRUE(ExecuteMove(1, "Add_Reserves"));
    EXPECT_EQ(ReservePiles[0], PileOf({CardOf(10, 3), kThreeHearts}));
    EXPECT_EQ(ReservePiles[1], PileOf({kTwoHearts}));
    EXPECT_TRUE(ReservePiles[2].empty());
}

TEST_F(StockActionsTest, TheSelectionGoesToTheSecondWasteAsOneUndoStep)
{
    const int queen = CardOf(12, 0);
    const int king = CardOf(13, 2);
    TableauPiles[0] = PileOf({CardOf(3, 3), queen});
    StockPiles[1] = PileOf({king});
    FoundationPiles[0] = PileOf({queen, king});

    EXPECT_TRUE(ExecuteMove(0, "Selezionate_Dest_Deck"));
    EXPECT_EQ(StockPiles[2], PileOf({queen, king}));
    EXPECT_TRUE(IsCardFaceDown(queen));
    EXPECT_TRUE(FoundationPiles[0].empty());
    EXPECT_EQ(TableauPiles[0], PileOf({CardOf(3, 3)}));
    EXPECT_TRUE(StockPiles[1].empty());
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(Moves(), 1);

    // To reserve 1, face up.
    TableauPiles[1] = PileOf({kFiveHearts});
    FoundationPiles[0] = PileOf({kFiveHearts});
    EXPECT_TRUE(ExecuteMove(0, "Selezionate_Reserve"));
    EXPECT_EQ(ReservePiles[0], PileOf({kFiveHearts}));
    EXPECT_FALSE(IsCardFaceDown(kFiveHearts));
}

TEST_F(StockActionsTest, AStockRowOfCodeTwelveGoesWithTheClickAsOneStep)
{
    for (int i = 0; i < 4; ++i)
        GameParams.Set(Param::TableauRowDeal.Number(i), 12);
    SetStock({kAceHearts, kTwoHearts, kThreeHearts, kFourHearts, kFiveHearts});
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis"));
    EXPECT_EQ(TableauPiles[0], PileOf({kFiveHearts}));
    EXPECT_EQ(TableauPiles[3], PileOf({kTwoHearts}));
    EXPECT_EQ(StockPiles[1], PileOf({kAceHearts}));
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(Moves(), 1);
}

TEST_F(StockActionsTest, StockCardsFlyToTheirPileAndTurnedCardsShowTheirBacks)
{
    FlightRecorder flights;
    TableServices::Set(&flights);
    for (int pile = 0; pile < 3; ++pile) {
        MainGame->SetStockLeft(pile, 10 + 100 * pile);
        MainGame->SetStockTop(pile, 20 + pile);
    }
    SetStock({kAceHearts, kTwoHearts});
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Waste"));
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis"));
    EXPECT_EQ(flights.flights, (std::vector<std::string>{"Fly " + std::to_string(kTwoHearts) + " 210 22",
                                                         "Fly " + std::to_string(kAceHearts) + " 110 21"}));

    // The waste goes back to the stock face down, as the stock lies.
    flights.flights.clear();
    GameParams.Set(Param::RedealsAllowed, -1);
    StockPiles[1] = PileOf({kThreeHearts, kFourHearts});
    MainGame->StockPressed() = 1;
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis"));
    EXPECT_EQ(flights.flights, (std::vector<std::string>{"Fly -1 10 20", "Fly -1 10 20",
                                                         "Fly " + std::to_string(kThreeHearts) + " 110 21"}));
    TableServices::Set(nullptr);
}

TEST_F(StockActionsTest, TheDemonstrationShowsTheHintAndCarriesTheClickOut)
{
    MainGame->TutorMode() = 3;
    MainGame->GameCounted() = -1;
    GameParams.Set(Param::RedealMethod, 1);
    GameParams.Set(Param::RedealsAllowed, -1);
    MainGame->StockPressed() = 1;
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis"));
    EXPECT_EQ(hints, std::vector<int>{0});
    EXPECT_EQ(redeals, 1);
    // The stock is raised before the redeal, and the demonstration's click does not count the game.
    EXPECT_EQ(MainGame->StockPressed(), 0);
    EXPECT_EQ(MainGame->GameCounted(), 0);
    EXPECT_EQ(MainGame->AutoMoveActive(), 0);
}

TEST_F(StockActionsTest, FamilyTwentyEightMarksEveryDealInTheUndoLog)
{
    GameParams.Set(Param::SpecialFamily, 28);
    SetStock({kAceHearts, kTwoHearts});
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis"));
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis"));
    EXPECT_EQ(GetSharedInt(SharedInts::DealCounter), 2);
    EXPECT_EQ(GetCodeList(CodeLog::Undo), "002,002,");
}

// Family 23's count under the waste shows fewer than twenty only while the waste holds fewer cards
// than the twenty still needs: every click that changes the waste draws the box again, turning the
// waste over included; a hint draws nothing.
TEST_F(StockActionsTest, FamilyTwentyThreeDrawsTheCountAgainAfterEveryClick)
{
    GameParams.Set(Param::SpecialFamily, 23);
    GameParams.Set(Param::RedealsAllowed, -1);
    SetStock({kAceHearts, kTwoHearts});
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis"));
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis"));
    EXPECT_EQ(table.neighbours.log.Count("DrawTwentyCounter"), 2);

    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis")) << "the press before the waste is turned over";
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis")) << "the release turns it over";
    EXPECT_EQ(StockPiles[1], PileOf({kTwoHearts}));
    EXPECT_EQ(table.neighbours.log.Count("DrawTwentyCounter"), 4);

    MainGame->TutorMode() = 1;
    EXPECT_TRUE(ExecuteMove(0, "Mazzo_Vis"));
    MainGame->TutorMode() = 0;
    EXPECT_EQ(table.neighbours.log.Count("DrawTwentyCounter"), 4);
    EXPECT_EQ(StockPiles[1], PileOf({kTwoHearts}));
}

TEST_F(StockActionsTest, ARemovalFromAGridTakesTheCardsAndTheirGapsAndRelaysTheRow)
{
    GameParams.Set(Param::TableauFanType, 8);
    const int a = CardOf(3, 0);
    const int b = CardOf(7, 1);
    const int c = CardOf(10, 2);
    TableauPiles[0] = PileOf({a, 0, b, 0, c});
    FoundationPiles[0] = PileOf({b, c});
    EXPECT_TRUE(ExecuteMove(0, "Selezionate_Dest"));
    EXPECT_EQ(TableauPiles[0], PileOf({a}));
    EXPECT_EQ(StockPiles[2], PileOf({b, c}));
    // The row is laid again from the first removed card's place (character 7).
    EXPECT_EQ(table.neighbours.log.Only({"DealAlongRow"}), std::vector<std::string>{"DealAlongRow(position=7)"});
    EXPECT_EQ(UndoSteps(), 1);
}
