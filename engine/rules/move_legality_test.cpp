// own
#include "engine/rules/move_legality.h"
#include "core/text/code_logs.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "tests/support/rules_table_fixture.h"

// Qt
#include <gtest/gtest.h>

// std
#include <vector>

namespace move_legality_cases {

constexpr int H = 0;
constexpr int D = 1;
constexpr int C = 2;
constexpr int S = 3;

// A second deck's copy of a card, for cards that must not be on the table.
constexpr int Twin(int card) { return card + 52; }

// A table of eight tableau piles and four reserves; the run to pick up lies on tableau pile 1 above
// one buried card.
class MoveLegalityTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameParams.Set(Param::FoundationCount, 4);
        GameParams.Set(Param::TableauCount, 8);
        GameParams.Set(Param::ReserveCount, 4);
        GameParams.Set(Param::MaxTableauCards, -1);
    }

    // Tableau pile 1: a buried king of spades and a run of `length` cards (10h, 9s, 8h, ...);
    // every other pile and reserve holds one card except the first `emptyPiles` piles after pile 1
    // and the first `emptyReserves` reserves. Returns the run's bottom card.
    int LayRun(int length, int emptyPiles, int emptyReserves)
    {
        TableauPiles[0] = PileOf({CardOf(13, S)});
        for (int k = 0; k < length; ++k)
            TableauPiles[0] += PileOf({CardOf(10 - k, k % 2 == 0 ? H : S)});
        for (int p = 1; p < 8; ++p)
            TableauPiles[p] = p <= emptyPiles ? "" : PileOf({CardOf(p, C)});
        for (int r = 0; r < 4; ++r)
            ReservePiles[r] = r < emptyReserves ? "" : PileOf({CardOf(r + 1, D)});
        table.DragSingleCard(length == 1);
        return CardOf(10, H);
    }

    RulesTable table;
};

struct RunRuleCase {
    const char* what;
    int rule;
    int emptyPiles;
    int emptyReserves;
    int length;
    bool targetEmpty;
    bool allowed;
    int firstCard = -1;  // what an empty tableau pile takes: -1 any card, 13 a king only
};

// clang-format off
const RunRuleCase runRuleCases[] = {
    {"-1: any run",                                   -1, 0, 0, 6, false, true},
    {"-19: any run",                                  -19, 0, 0, 6, false, true},
    {"0: not even a single card",                     0, 3, 3, 1, false, false},
    {"3: a run of three",                             3, 0, 0, 3, false, true},
    {"3: not four",                                   3, 0, 0, 4, false, false},
    {"-5, no empty pile: the empty reserves + 1",     -5, 0, 2, 3, false, true},
    {"-5, no empty pile: not more",                   -5, 0, 2, 4, false, false},
    {"-5, one empty pile, two reserves: 4 on a card", -5, 1, 2, 4, false, true},
    {"-5, one empty pile, two reserves: not 5",       -5, 1, 2, 5, false, false},
    {"-5, onto the empty pile: 3",                    -5, 1, 2, 3, true, true},
    {"-5, onto the empty pile: not 4",                -5, 1, 2, 4, true, false},
    {"-6, no empty pile: the empty reserves + 1",     -6, 0, 2, 3, false, true},
    {"-6, one empty pile, two reserves: 3",           -6, 1, 2, 3, false, true},
    {"-6, one empty pile, two reserves: not 4",       -6, 1, 2, 4, false, false},
    // A pile that takes only a king holds no card of a run on its way: the reserves alone count.
    {"-5, kings only, two empty piles: reserves + 1", -5, 2, 2, 3, false, true, 13},
    {"-5, kings only, two empty piles: not 4",        -5, 2, 2, 4, false, false, 13},
    {"-5, kings only, onto the empty pile: 3",        -5, 2, 2, 3, true, true, 13},
    {"-5, kings only, onto the empty pile: not 4",    -5, 2, 2, 4, true, false, 13},
    {"-5, no card fills a pile: reserves + 1",        -5, 1, 2, 4, false, false, 0},
    {"-6, kings only, one empty pile: not 4",         -6, 1, 2, 4, false, false, 13},
    {"other negative: as many as empty piles",        -7, 2, 3, 2, false, true},
    {"other negative: not more",                      -7, 2, 3, 3, false, false},
    {"other negative, no empty pile: one card",       -7, 0, 3, 1, false, true},
    {"other negative, no empty pile: not two",        -7, 0, 3, 2, false, false},
    {"-17: a single card",                            -17, 0, 0, 1, false, true},
    {"-20: a single card",                            -20, 0, 0, 1, false, true},
    {"-20: no run on a pile that fans right",         -20, 0, 0, 2, false, false},
};
// clang-format on

class RunMoveRuleTest : public MoveLegalityTable, public ::testing::WithParamInterface<RunRuleCase> {};

TEST_P(RunMoveRuleTest, AllowsThePickUpAsTheRuleSays)
{
    const RunRuleCase& c = GetParam();
    GameParams.Set(Param::RunMoveRule, c.rule);
    GameParams.Set(Param::TableauFanType, 2);
    for (int p = 0; p < 8; ++p)
        GameParams.Set(Param::TableauFirstCard.Number(p), c.firstCard);
    MainGame->TutorMode() = 1;  // keeps the Draw of rule -17 out of these cases
    const int card = LayRun(c.length, c.emptyPiles, c.emptyReserves);
    EXPECT_EQ(CanMoveRun(card, c.targetEmpty), c.allowed) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, RunMoveRuleTest, ::testing::ValuesIn(runRuleCases));

TEST_F(MoveLegalityTable, CanMoveRunRemembersTheTopOfTheRun)
{
    GameParams.Set(Param::RunMoveRule, -1);
    const int card = LayRun(3, 0, 0);
    EXPECT_TRUE(CanMoveRun(card, false));
    EXPECT_EQ(MainGame->MovingRunTop(), CardOf(8, H));
    EXPECT_FALSE(CanMoveRun(Twin(CardOf(5, C)), false)) << "a card on no pile has no run";
    EXPECT_EQ(MainGame->MovingRunTop(), 0);
}

TEST_F(MoveLegalityTable, RuleMinus12TakesKingRunsAndSingleCards)
{
    GameParams.Set(Param::RunMoveRule, -12);
    TableauPiles[0] = PileOf({CardOf(13, S), CardOf(12, H)});
    TableauPiles[1] = PileOf({CardOf(12, D), CardOf(11, C)});
    TableauPiles[2] = PileOf({CardOf(12, C)});
    EXPECT_TRUE(CanMoveRun(CardOf(13, S), false)) << "a run headed by a king";
    EXPECT_FALSE(CanMoveRun(CardOf(12, D), false)) << "a run headed by a queen";
    EXPECT_TRUE(CanMoveRun(CardOf(12, C), false)) << "a single queen";
}

TEST_F(MoveLegalityTable, RuleMinus13TakesASingleCardOrAWholePile)
{
    GameParams.Set(Param::RunMoveRule, -13);
    TableauPiles[0] = PileOf({CardOf(9, S), CardOf(8, H), CardOf(7, S)});
    ReservePiles[0] = PileOf({CardOf(4, D)});
    EXPECT_TRUE(CanMoveRun(CardOf(9, S), false)) << "the whole pile";
    EXPECT_FALSE(CanMoveRun(CardOf(8, H), false)) << "part of a pile";
    EXPECT_TRUE(CanMoveRun(CardOf(7, S), false)) << "a single card";
    EXPECT_FALSE(CanMoveRun(CardOf(4, D), false)) << "a reserve card";
}

TEST_F(MoveLegalityTable, RuleMinus16TakesACardAtAnEndOfItsSlots)
{
    GameParams.Set(Param::RunMoveRule, -16);
    TableauPiles[0] = PileOf({0, 0, CardOf(5, H), CardOf(6, H), 0});
    TableauPiles[1] = PileOf({CardOf(2, S), CardOf(3, S), CardOf(4, S)});
    EXPECT_TRUE(CanMoveRun(CardOf(5, H), false)) << "only gaps before it";
    EXPECT_TRUE(CanMoveRun(CardOf(4, S), false)) << "nothing after it";
    EXPECT_FALSE(CanMoveRun(CardOf(3, S), false)) << "cards on both sides";
}

TEST_F(MoveLegalityTable, RulesMinus15And18AskWhetherTheCardIsOpen)
{
    GameParams.Set(Param::RunMoveRule, -15);
    TableauPiles[0] = PileOf({CardOf(5, H)});
    TableauPiles[1] = PileOf({CardOf(6, H)});
    EXPECT_TRUE(CanMoveRun(CardOf(5, H), false));
    EXPECT_FALSE(CanMoveRun(CardOf(6, H), false)) << "pile 1 stands in front of pile 2";

    GameParams.Set(Param::RunMoveRule, -18);
    table.neighbours.families.results.Push("IsGridPileOpen", 1);
    EXPECT_TRUE(CanMoveRun(CardOf(6, H), false));
    EXPECT_FALSE(CanMoveRun(CardOf(6, H), false));
    EXPECT_EQ(table.neighbours.log.Count("IsGridPileOpen"), 2);
}

TEST_F(MoveLegalityTable, RuleMinus20TakesRunsFromDownwardFans)
{
    GameParams.Set(Param::RunMoveRule, -20);
    GameParams.Set(Param::TableauFanType, 1);
    const int card = LayRun(4, 0, 0);
    EXPECT_TRUE(CanMoveRun(card, false));
}

namespace {
std::vector<std::pair<int, int>> drawMovesSeen;
void RecordDrawMove(int card, int pileNumber)
{
    drawMovesSeen.emplace_back(card, pileNumber);
    AppendCodeGroup(CodeLog::Undo, "");  // the move records its undo step
}
}  // namespace

TEST_F(MoveLegalityTable, TheDrawPullsOneBuriedCardOnceAfterTheLastRedeal)
{
    drawMovesSeen.clear();
    SetDrawMoveHandler(RecordDrawMove);
    GameParams.Set(Param::RunMoveRule, -17);
    TableauPiles[2] = PileOf({CardOf(9, S), CardOf(8, H), CardOf(7, S)});

    MainGame->StockPass() = 2;
    EXPECT_FALSE(CanMoveRun(CardOf(8, H), false));
    EXPECT_EQ(table.services.messages.Texts(), std::vector<std::string>{"The Draw is allowed after the last Redeal."});
    EXPECT_TRUE(drawMovesSeen.empty());

    MainGame->StockPass() = 3;
    EXPECT_FALSE(CanMoveRun(CardOf(8, H), false)) << "the run itself is never picked up";
    EXPECT_EQ(drawMovesSeen, (std::vector<std::pair<int, int>>{{CardOf(8, H), 3}}));
    EXPECT_EQ(MainGame->SpecialCounters(0), 1);
    EXPECT_EQ(GetCodeList(CodeLog::Undo), "004,");

    EXPECT_FALSE(CanMoveRun(CardOf(9, S), false));
    EXPECT_EQ(table.services.messages.Texts().back(), "Only one Draw is permitted.");
    EXPECT_EQ(drawMovesSeen.size(), 1u);

    MainGame->TutorMode() = 3;
    table.services.messages.shown.clear();
    EXPECT_FALSE(CanMoveRun(CardOf(9, S), false));
    EXPECT_TRUE(table.services.messages.shown.empty()) << "no Draw during the demonstration";
    SetDrawMoveHandler(nullptr);
}

TEST_F(MoveLegalityTable, IsCardFreeLooksTowardsTheOuterEndOfItsHalfRow)
{
    TableauPiles[2] = PileOf({CardOf(3, H)});
    TableauPiles[4] = PileOf({CardOf(5, H)});
    TableauPiles[5] = PileOf({CardOf(6, H)});
    TableauPiles[9] = PileOf({CardOf(10, H)});
    TableauPiles[13] = PileOf({CardOf(1, C)});
    GameParams.Set(Param::TableauCount, 20);
    EXPECT_TRUE(IsCardFree(CardOf(3, H))) << "piles 1 and 2 are empty";
    EXPECT_FALSE(IsCardFree(CardOf(5, H))) << "pile 3 blocks";
    EXPECT_FALSE(IsCardFree(CardOf(6, H))) << "pile 10 blocks the right half";
    EXPECT_TRUE(IsCardFree(CardOf(10, H)));
    EXPECT_TRUE(IsCardFree(CardOf(1, C))) << "the second row has its own ends";

    GameParams.Set(Param::ReserveCount, 10);
    ReservePiles[1] = PileOf({CardOf(2, D)});
    ReservePiles[3] = PileOf({CardOf(4, D)});
    ReservePiles[6] = PileOf({CardOf(7, D)});
    ReservePiles[8] = PileOf({CardOf(9, D)});
    EXPECT_TRUE(IsCardFree(CardOf(2, D)));
    EXPECT_FALSE(IsCardFree(CardOf(4, D)));
    EXPECT_FALSE(IsCardFree(CardOf(7, D)));
    EXPECT_TRUE(IsCardFree(CardOf(9, D)));
    StockPiles[1] = PileOf({CardOf(8, S)});
    EXPECT_TRUE(IsCardFree(CardOf(8, S))) << "a card off the rows";
}

TEST_F(MoveLegalityTable, RunLengthCountsToTheTopOfThePile)
{
    TableauPiles[3] = PileOf({CardOf(9, S), CardOf(8, H), CardOf(7, S)});
    EXPECT_EQ(RunLength(CardOf(9, S)), 3);
    EXPECT_EQ(RunLength(CardOf(7, S)), 1);
    EXPECT_EQ(RunLength(Twin(CardOf(7, S))), 0);
}

TEST_F(MoveLegalityTable, StockWasteEmptyTestByRowsOfEight)
{
    GameParams.Set(Param::TableauCount, 32);
    StockPiles[0] = PileOf({CardOf(2, C)});
    table.neighbours.families.results.Push("HasEmptyTableauPile", 1);
    EXPECT_FALSE(StockWasteEmptyTest()) << "an empty tableau pile while the stock holds cards";
    EXPECT_TRUE(StockWasteEmptyTest());

    StockPiles[0].clear();
    for (int p = 0; p < 32; ++p)
        TableauPiles[p] = PileOf({CardOf(p % 13 + 1, p / 13)});
    EXPECT_TRUE(StockWasteEmptyTest()) << "no empty pile";
    TableauPiles[27].clear();
    EXPECT_TRUE(StockWasteEmptyTest()) << "the last row needs nothing below";
    TableauPiles[3].clear();
    EXPECT_FALSE(StockWasteEmptyTest()) << "row 2 still holds cards under the empty pile";
    for (int p = 8; p < 32; ++p)
        TableauPiles[p].clear();
    EXPECT_TRUE(StockWasteEmptyTest()) << "every row below the empty places is empty";
}

TEST_F(MoveLegalityTable, AFoundationRefusesARunEvenWhenItsBottomCardFits)
{
    GameParams.Set(Param::MaxFoundationCards, 13);
    GameParams.Set(Param::FoundationBase.Number(0), 1);
    GameParams.Set(Param::FoundationDirection.Number(0), 1);
    FoundationPiles[0] = PileOf({CardOf(1, H)});
    TableauPiles[0] = PileOf({CardOf(2, H), CardOf(3, H)});
    table.DragSingleCard(false);
    EXPECT_FALSE(CanPlaceOnPile(CardOf(2, H), "Dest01"));
    table.DragSingleCard(true);
    EXPECT_FALSE(CanPlaceOnPile(CardOf(3, H), "Dest01")) << "3 does not follow the ace";
    TableauPiles[0] = PileOf({CardOf(2, H)});
    EXPECT_TRUE(CanPlaceOnPile(CardOf(2, H), "Dest01"));
}

TEST_F(MoveLegalityTable, AFullFoundationTakesNoMore)
{
    GameParams.Set(Param::MaxFoundationCards, 13);
    GameParams.Set(Param::FoundationBase.Number(0), 7);
    GameParams.Set(Param::FoundationDirection.Number(0), 1);
    for (int k = 0; k < 13; ++k)
        FoundationPiles[0] += PileOf({CardOf((6 + k) % 13 + 1, H)});
    EXPECT_FALSE(CanPlaceOnFoundation(FoundationPiles, 0, Twin(CardOf(7, H)))) << "13 cards, the rank fits";
    GameParams.Set(Param::MaxFoundationCards, 14);
    EXPECT_TRUE(CanPlaceOnFoundation(FoundationPiles, 0, Twin(CardOf(7, H))));
}

TEST_F(MoveLegalityTable, FoundationRulesTenAndTwentyTwo)
{
    GameParams.Set(Param::MaxFoundationCards, 13);
    GameParams.Set(Param::FoundationBuildRule.Number(0), 10);
    EXPECT_TRUE(CanPlaceOnFoundation(FoundationPiles, 0, CardOf(12, S)));
    EXPECT_FALSE(CanPlaceOnFoundation(FoundationPiles, 0, CardOf(11, S)));
    FoundationPiles[0] = PileOf({CardOf(12, H)});
    EXPECT_FALSE(CanPlaceOnFoundation(FoundationPiles, 0, CardOf(12, S))) << "only onto the empty foundation";

    GameParams.Set(Param::FoundationBuildRule.Number(1), 22);
    TableauPiles[4] = PileOf({CardOf(9, C)});
    TableauPiles[5] = PileOf({CardOf(1, D)});
    EXPECT_TRUE(CanPlaceOnFoundation(FoundationPiles, 1, CardOf(5, C))) << "a higher club on a tableau top";
    EXPECT_FALSE(CanPlaceOnFoundation(FoundationPiles, 1, CardOf(10, C)));
    EXPECT_TRUE(CanPlaceOnFoundation(FoundationPiles, 1, CardOf(10, D))) << "an ace of its suit on a tableau top";
    EXPECT_FALSE(CanPlaceOnFoundation(FoundationPiles, 1, CardOf(1, C))) << "never an ace";
}

TEST_F(MoveLegalityTable, FamilyTwentyThreeWaitsForTheTwentyCount)
{
    GameParams.Set(Param::SpecialFamily, 23);
    GameParams.Set(Param::MaxFoundationCards, 13);
    GameParams.Set(Param::FoundationBase.Number(0), -1);
    TableauPiles[0] = PileOf({CardOf(4, H)});
    StockPiles[1] = PileOf({CardOf(5, H)});
    table.neighbours.families.results.Push("IsTwentyCountReached", 0);
    table.neighbours.families.results.Push("IsTwentyCountReached", 1);
    EXPECT_FALSE(CanPlaceOnFoundation(FoundationPiles, 0, CardOf(4, H)));
    EXPECT_TRUE(CanPlaceOnFoundation(FoundationPiles, 0, CardOf(4, H)));
    EXPECT_TRUE(CanPlaceOnFoundation(FoundationPiles, 0, CardOf(5, H))) << "the waste card is not held back";
    EXPECT_EQ(table.neighbours.log.Count("IsTwentyCountReached"), 2);
}

TEST_F(MoveLegalityTable, ATableauPileNeedsAFaceUpTopAndRoom)
{
    GameParams.Set(Param::TableauDirection.Number(0), 0);
    GameParams.Set(Param::TableauBuildRule.Number(0), 2);
    GameParams.Set(Param::MaxTableauCards, -1);
    TableauPiles[0] = PileOf({CardOf(13, H), CardOf(10, H)});
    EXPECT_TRUE(CanPlaceOnPile(CardOf(9, S), "Fila01"));
    SetCardFace(CardOf(10, H), FaceDown);
    EXPECT_FALSE(CanPlaceOnPile(CardOf(9, S), "Fila01")) << "a face-down top";
    GameParams.Set(Param::SpecialFamily, 40);
    EXPECT_TRUE(CanPlaceOnPile(CardOf(9, S), "Fila01")) << "family 40 builds on face-down cards";
    GameParams.Set(Param::SpecialFamily, 0);
    SetCardFace(CardOf(10, H), FaceUp);
    GameParams.Set(Param::MaxTableauCards, 2);
    EXPECT_FALSE(CanPlaceOnPile(CardOf(9, S), "Fila01")) << "two cards of two";
    GameParams.Set(Param::MaxTableauCards, 3);
    EXPECT_TRUE(CanPlaceOnPile(CardOf(9, S), "Fila01"));
}

TEST_F(MoveLegalityTable, ADropBackOnTheRunsOwnPileIsRefused)
{
    GameParams.Set(Param::RunMoveRule, -1);
    GameParams.Set(Param::TableauDirection.Number(1), 2);
    GameParams.Set(Param::TableauBuildRule.Number(1), 2);
    TableauPiles[1] = PileOf({CardOf(8, C), CardOf(7, H)});
    EXPECT_TRUE(CanPlaceOnTableau(TableauPiles, 1, CardOf(6, S)));
    ASSERT_TRUE(CanMoveRun(CardOf(7, H), false));
    EXPECT_FALSE(CanPlaceOnTableau(TableauPiles, 1, CardOf(6, S))) << "the pile the card was picked up from";
    MainGame->MovingRunTop() = 0;
    EXPECT_TRUE(CanPlaceOnTableau(TableauPiles, 1, CardOf(6, S)));
}

TEST_F(MoveLegalityTable, CheckRunOnDropTestsEveryPairOfADroppedRun)
{
    GameParams.Set(Param::TableauBuildRule.Number(3), 3);
    GameParams.Set(Param::TableauDirection.Number(3), 0);
    GameParams.Set(Param::TableauFirstCard.Number(3), -1);
    TableauPiles[0] = PileOf({CardOf(9, S), CardOf(8, H), CardOf(7, H)});  // 8h-7h breaks colours
    TableauPiles[1] = PileOf({CardOf(9, D), CardOf(8, D), CardOf(7, D)});  // in suit
    table.DragSingleCard(false);
    struct Check {
        int rule;
        int card;
        bool accepted;
    };
    const Check checks[] = {
        {0, CardOf(9, S), true},                              // not tested
        {1, CardOf(9, S), false},                             // by the pile's own rule: alternating colours
        {1, CardOf(9, D), false},  {10, CardOf(9, D), true},  // in suit
        {10, CardOf(9, S), false}, {11, CardOf(9, D), true},  // same colour
        {12, CardOf(9, S), true},                             // every run passes
        {5, CardOf(9, S), true},                              // only the face-down test
    };
    for (const Check& c : checks) {
        GameParams.Set(Param::CheckRunOnDrop, c.rule);
        EXPECT_EQ(CanPlaceOnPile(c.card, "Fila04"), c.accepted) << "CheckRunOnDrop " << c.rule << ", card " << c.card;
    }
}

TEST_F(MoveLegalityTable, IsRunInSequenceRefusesAFaceDownCardInTheRun)
{
    GameParams.Set(Param::CheckRunOnDrop, 5);
    TableauPiles[0] = PileOf({CardOf(9, S), CardOf(8, H), CardOf(7, S)});
    EXPECT_TRUE(IsRunInSequence(CardOf(9, S), 3));
    SetCardFace(CardOf(8, H), FaceDown);
    EXPECT_FALSE(IsRunInSequence(CardOf(9, S), 3));
    EXPECT_TRUE(IsRunInSequence(CardOf(7, S), 3)) << "a single card";
    GameParams.Set(Param::CheckRunOnDrop, 12);
    EXPECT_TRUE(IsRunInSequence(CardOf(9, S), 3)) << "12 passes at once";
}

TEST_F(MoveLegalityTable, RuleMinus5CountsTheEmptyTargetAsTaken)
{
    GameParams.Set(Param::RunMoveRule, -5);
    GameParams.Set(Param::TableauFirstCard.Number(1), -1);
    GameParams.Set(Param::TableauBuildRule.Number(1), 2);
    const int card = LayRun(4, 1, 2);  // pile 2 empty, two reserves empty
    EXPECT_FALSE(CanPlaceOnPile(card, "Fila02")) << "four onto the empty pile";
    TableauPiles[0] = PileOf({CardOf(13, S), CardOf(10, H), CardOf(9, S), CardOf(8, H)});
    EXPECT_TRUE(CanPlaceOnPile(card, "Fila02")) << "three onto the empty pile";
}

TEST_F(MoveLegalityTable, PileNamesSelectTheTest)
{
    GameParams.Set(Param::FoundationBase.Number(1), -1);
    GameParams.Set(Param::MaxFoundationCards, 13);
    GameParams.Set(Param::TableauFirstCard.Number(2), -1);
    GameParams.Set(Param::ReserveRule.Number(1), 0);
    StockPiles[1] = PileOf({CardOf(4, C)});
    EXPECT_TRUE(CanPlaceOnPile(CardOf(4, C), "Dest02"));
    EXPECT_TRUE(CanPlaceOnPile(CardOf(4, C), "Fila03"));
    EXPECT_TRUE(CanPlaceOnPile(CardOf(4, C), "Appogg02"));
    EXPECT_FALSE(CanPlaceOnPile(CardOf(4, C), "Dest01")) << "base 0 takes nothing";
    EXPECT_FALSE(CanPlaceOnPile(CardOf(4, C), "Mazzo_Vis"));
    EXPECT_FALSE(CanPlaceOnPile(CardOf(4, C), "Dest"));
    EXPECT_FALSE(CanPlaceOnPile(CardOf(4, C), "Fila41"));
    EXPECT_FALSE(CanPlaceOnPile(CardOf(4, C), "Appogg17"));
}

// Reserve rules, tried on reserve 2 ("Appogg02"). The table: stock 2c, waste 7c, tableau pile 1
// 4s under qh, tableau pile 2 5d, reserve 5 jd, foundation 2 ah.
struct ReserveCase {
    const char* what;
    int rule;
    int targetTop;  // 0: the target reserve is empty
    int firstReserveCards;
    int card;
    bool single;
    bool accepted;
};

// clang-format off
const ReserveCase reserveCases[] = {
    {"4: nothing",                             4, 0, 0, Twin(CardOf(13, H)), true, false},
    {"8: a king while reserve 1 has 2 cards",  8, 0, 2, Twin(CardOf(13, H)), true, true},
    {"8: not while it has 3",                  8, 0, 3, Twin(CardOf(13, H)), true, false},
    {"8: on a card too",                       8, CardOf(9, S), 0, Twin(CardOf(13, H)), true, true},
    {"8: not a queen",                         8, 0, 0, CardOf(12, H), true, false},
    {"8: not a run",                           8, 0, 0, Twin(CardOf(13, H)), false, false},
    {"9: a face card onto the empty reserve",  9, 0, 0, Twin(CardOf(11, H)), true, true},
    {"9: not a 10",                            9, 0, 0, Twin(CardOf(10, H)), true, false},
    {"9: not onto a card",                     9, CardOf(9, S), 0, Twin(CardOf(11, H)), true, false},
    {"12: any run onto any card",              12, CardOf(9, S), 0, CardOf(4, S), false, true},
    {"13: while reserve 1 has 4 cards",        13, CardOf(9, S), 4, CardOf(5, D), true, true},
    {"13: not while it has 5",                 13, 0, 5, CardOf(5, D), true, false},
    {"13: not a run",                          13, 0, 0, CardOf(4, S), false, false},
    {"81: no tableau card",                    81, 0, 0, CardOf(5, D), true, false},
    {"85: the waste card",                     85, CardOf(9, S), 0, CardOf(7, C), false, true},
    {"85: no other card",                      85, 0, 0, CardOf(5, D), true, false},
    {"88: a jack",                             88, 0, 0, Twin(CardOf(11, S)), true, true},
    {"88: not a queen",                        88, 0, 0, CardOf(12, H), true, false},
    {"89: a queen",                            89, 0, 0, CardOf(12, H), true, true},
    {"90: a king",                             90, 0, 0, Twin(CardOf(13, C)), true, true},
    {"90: not onto a card",                    90, CardOf(9, S), 0, Twin(CardOf(13, C)), true, false},
    {"103: not a card behind another pile",    103, 0, 0, CardOf(5, D), true, false},
    {"103: the waste card is free",            103, 0, 0, CardOf(7, C), true, true},
    {"107: an ace onto the empty reserve",     107, 0, 0, Twin(CardOf(1, S)), true, true},
    {"107: a red ace on a black card",         107, CardOf(9, S), 0, Twin(CardOf(1, H)), true, true},
    {"107: not a black ace on a black card",   107, CardOf(9, S), 0, Twin(CardOf(1, S)), true, false},
    {"107: not a 2",                           107, 0, 0, Twin(CardOf(2, S)), true, false},
    {"119: the queen of foundation 2's suit",  119, 0, 0, Twin(CardOf(12, H)), true, true},
    {"119: not another queen",                 119, 0, 0, Twin(CardOf(12, S)), true, false},
    {"145: any card onto the empty reserve",   145, 0, 0, CardOf(5, D), false, true},
    {"145: one up in suit",                    145, CardOf(9, S), 0, CardOf(10, S), true, true},
    {"145: not one down",                      145, CardOf(9, S), 0, CardOf(8, S), true, false},
    {"145: not another suit",                  145, CardOf(9, S), 0, CardOf(10, H), true, false},
    {"154: the waste card",                    154, CardOf(9, S), 0, CardOf(7, C), true, true},
    {"154: no tableau card",                   154, 0, 0, CardOf(5, D), true, false},
    {"154: no reserve card",                   154, 0, 0, CardOf(11, D), true, false},
    {"193: any card onto the empty reserve",   193, 0, 0, CardOf(5, D), true, true},
    {"193: in suit, adding up to 13",          193, CardOf(9, S), 0, Twin(CardOf(4, S)), true, true},
    {"193: not another suit",                  193, CardOf(9, S), 0, Twin(CardOf(4, H)), true, false},
    {"193: not another sum",                   193, CardOf(9, S), 0, Twin(CardOf(5, S)), true, false},
    {"other rules: a single card, empty",      0, 0, 0, CardOf(5, D), true, true},
    {"other rules: not a run",                 0, 0, 0, CardOf(4, S), false, false},
    {"other rules: not onto a card",           0, CardOf(9, S), 0, CardOf(5, D), true, false},
};
// clang-format on

class ReserveRuleTest : public MoveLegalityTable, public ::testing::WithParamInterface<ReserveCase> {};

TEST_P(ReserveRuleTest, AcceptsAsTheRuleSays)
{
    const ReserveCase& c = GetParam();
    GameParams.Set(Param::ReserveCount, 6);
    GameParams.Set(Param::ReserveRule.Number(1), c.rule);
    StockPiles[0] = PileOf({CardOf(2, C)});
    StockPiles[1] = PileOf({CardOf(7, C)});
    TableauPiles[0] = PileOf({CardOf(4, S), CardOf(12, H)});
    TableauPiles[1] = PileOf({CardOf(5, D)});
    ReservePiles[4] = PileOf({CardOf(11, D)});
    FoundationPiles[1] = PileOf({CardOf(1, H)});
    for (int k = 0; k < c.firstReserveCards; ++k)
        ReservePiles[0] += PileOf({Twin(CardOf(k + 1, C))});
    if (c.targetTop != 0)
        ReservePiles[1] = PileOf({c.targetTop});
    MainGame->StockPass() = 1;
    table.DragSingleCard(c.single);
    EXPECT_EQ(CanPlaceOnPile(c.card, "Appogg02"), c.accepted) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReserveRuleTest, ::testing::ValuesIn(reserveCases));

TEST_F(MoveLegalityTable, ReserveRulesThatWatchTheStock)
{
    StockPiles[1] = PileOf({CardOf(7, C)});
    GameParams.Set(Param::ReserveRule.Number(0), 146);
    EXPECT_FALSE(CanPlaceOnPile(CardOf(7, C), "Appogg01")) << "no code 4 in the undo log yet";
    AppendCodeGroup(CodeLog::Undo, "004");
    AppendCodeGroup(CodeLog::Undo, "");
    EXPECT_TRUE(CanPlaceOnPile(CardOf(7, C), "Appogg01"));
    StockPiles[0] = PileOf({CardOf(2, C)});
    EXPECT_FALSE(CanPlaceOnPile(CardOf(7, C), "Appogg01")) << "the stock still holds cards";

    GameParams.Set(Param::ReserveRule.Number(0), 154);
    MainGame->StockPass() = 3;
    EXPECT_FALSE(CanPlaceOnPile(CardOf(7, C), "Appogg01")) << "from the third pass on";
    MainGame->StockPass() = 2;
    EXPECT_TRUE(CanPlaceOnPile(CardOf(7, C), "Appogg01"));

    GameParams.Set(Param::ReserveRule.Number(0), 161);
    EXPECT_TRUE(CanPlaceOnPile(CardOf(7, C), "Appogg01")) << "no empty tableau pile";
    table.neighbours.families.results.Push("HasEmptyTableauPile", 1);
    EXPECT_FALSE(CanPlaceOnPile(CardOf(7, C), "Appogg01"));
    StockPiles[0].clear();
    EXPECT_FALSE(CanPlaceOnPile(CardOf(7, C), "Appogg01")) << "161 takes nothing once the stock is empty";
}

}  // namespace move_legality_cases
