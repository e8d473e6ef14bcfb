// own
#include "special/removals_after_move.h"
#include "engine/params/game_params.h"
#include "engine/model/table_model.h"
#include "special/special_families.h"
#include "tests/support/mouse_play_fixture.h"

// std
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int HeartCard(int rank) { return PlayCard(rank, PlaySuit::Hearts); }
constexpr int DiamondCard(int rank) { return PlayCard(rank, PlaySuit::Diamonds); }
constexpr int ClubCard(int rank) { return PlayCard(rank, PlaySuit::Clubs); }
constexpr int SpadeCard(int rank) { return PlayCard(rank, PlaySuit::Spades); }

// A one-deck game on sixteen tableau piles and a stock, played with the program's own families;
// the routines are called as the engine calls them after a move.
class RemovalsAfterMoveTest : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        UseFakeTable();
        LoadGame(FixtureGame::Klondike);
        InstallSpecialFamilies(true);
        GameParams.Set(Param::TableauCount, 16);
    }
    void Play(int family, const std::vector<PileCards>& position)
    {
        GameParams.Set(Param::SpecialFamily, family);
        SetPosition(position);
        ASSERT_TRUE(EveryCardOnceOnTable());
    }
};

TEST_F(RemovalsAfterMoveTest, FourOfAKindLeaveAPileOfFourOnly)
{
    const std::vector<int> kings = {HeartCard(13), DiamondCard(13), ClubCard(13), SpadeCard(13)};
    Play(69, {{"Fila1", {HeartCard(5), DiamondCard(5), ClubCard(5), SpadeCard(5), HeartCard(6)}},
              {"Fila2", kings},
              {"Fila3", {HeartCard(7), DiamondCard(7), ClubCard(7), SpadeCard(7)}}});
    DiscardFourOfAKind();
    EXPECT_EQ(CardsOf("Mazzo_Waste"), (std::vector<int>{SpadeCard(13), ClubCard(13), DiamondCard(13), HeartCard(13)}))
        << "the kings, top card first";
    EXPECT_EQ(Moves(), 4) << "each discard counts";
    EXPECT_EQ(CardsOf("Fila1").size(), 5u) << "five cards are no pile of four";
    EXPECT_EQ(CardsOf("Fila3").size(), 4u) << "one pile per move";
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(RemovalsAfterMoveTest, TheBottomCardOfATwoCardPileGoesUncounted)
{
    Play(99, {{"Fila1", {HeartCard(2), ClubCard(9)}}, {"Fila2", {HeartCard(3), ClubCard(4), SpadeCard(5)}}});
    DiscardFromTwoCardPile(0);
    DiscardFromTwoCardPile(1);
    EXPECT_EQ(CardsOf("Fila1"), std::vector<int>{ClubCard(9)});
    EXPECT_EQ(CardsOf("Fila2").size(), 3u);
    EXPECT_EQ(CardsOf("Mazzo_Waste"), std::vector<int>{HeartCard(2)});
    EXPECT_EQ(Moves(), 0);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

struct FourRunCase {
    const char* what;
    int a, b, c, d;
    bool run;
};

TEST(FourCardRunTest, FourRanksInARowEitherWayTheAceFollowingTheKing)
{
    const FourRunCase cases[] = {
        {"10, jack, queen, king", HeartCard(10), ClubCard(11), SpadeCard(12), HeartCard(13), true},
        {"queen, king, ace, 2", HeartCard(12), ClubCard(13), SpadeCard(1), DiamondCard(2), true},
        {"king, ace, 2, 3", HeartCard(13), ClubCard(1), SpadeCard(2), DiamondCard(3), true},
        {"3, 2, ace, king", HeartCard(3), ClubCard(2), SpadeCard(1), DiamondCard(13), true},
        {"king, queen, jack, 10", HeartCard(13), ClubCard(12), SpadeCard(11), DiamondCard(10), true},
        {"ace, 2, 3, 5", HeartCard(1), ClubCard(2), SpadeCard(3), DiamondCard(5), false},
        {"up then down", HeartCard(4), ClubCard(5), SpadeCard(4), DiamondCard(3), false},
        {"an empty place", HeartCard(4), ClubCard(5), -1, DiamondCard(7), false},
    };
    for (const FourRunCase& c : cases)
        EXPECT_EQ(IsFourCardRun(c.a, c.b, c.c, c.d), c.run) << c.what;
}

TEST_F(RemovalsAfterMoveTest, ARunOfFourLeavesTheGridRowsBeforeColumns)
{
    // Row 1 runs 10 to king; column 1 runs 10, 9, 8, 7 down: only the row goes.
    Play(86, {{"Fila1", {HeartCard(10)}},
              {"Fila2", {ClubCard(11)}},
              {"Fila3", {SpadeCard(12)}},
              {"Fila4", {HeartCard(13)}},
              {"Fila5", {ClubCard(9)}},
              {"Fila9", {SpadeCard(8)}},
              {"Fila13", {DiamondCard(7)}},
              // Column 4 misses a card: never removed.
              {"Fila8", {DiamondCard(12)}},
              {"Fila16", {ClubCard(13)}}});
    EXPECT_TRUE(RemoveRunsOfFour());
    EXPECT_EQ(CardsOf("Mazzo_Waste"), (std::vector<int>{HeartCard(10), ClubCard(11), SpadeCard(12), HeartCard(13)}));
    EXPECT_EQ(CardsOf("Fila5"), std::vector<int>{ClubCard(9)});
    EXPECT_TRUE(CardsOf("Dest1").empty()) << "the selection holder is emptied again";
    EXPECT_TRUE(EveryCardOnceOnTable());
    // The next call takes nothing: the column now misses its first card.
    EXPECT_FALSE(RemoveRunsOfFour());
}

TEST_F(RemovalsAfterMoveTest, ARunDownAColumnWrappingFromKingToAceGoes)
{
    Play(86, {{"Fila2", {HeartCard(12)}}, {"Fila6", {ClubCard(13)}}, {"Fila10", {SpadeCard(1)}}, {"Fila14", {DiamondCard(2)}}});
    EXPECT_TRUE(RemoveRunsOfFour());
    EXPECT_EQ(CardsOf("Mazzo_Waste"), (std::vector<int>{HeartCard(12), ClubCard(13), SpadeCard(1), DiamondCard(2)}));
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(RemovalsAfterMoveTest, TwoPilesOfTheSameRanksAreEmptiedLowerFirstAndRefilled)
{
    // Piles 3 and 7 hold 5, 9, 9 in any suits; piles of one card are never compared.
    Play(88, {{"Fila1", {HeartCard(4)}},
              {"Fila2", {ClubCard(4)}},
              {"Fila3", {HeartCard(5), HeartCard(9), ClubCard(9)}},
              {"Fila7", {SpadeCard(5), DiamondCard(9), SpadeCard(9)}},
              {"Mazzo_Vis", {HeartCard(1)}}});
    ClearEqualSequences();
    EXPECT_EQ(CardsOf("Mazzo_Waste"),
              (std::vector<int>{ClubCard(9), HeartCard(9), HeartCard(5), SpadeCard(9), DiamondCard(9), SpadeCard(5)}));
    EXPECT_EQ(CardsOf("Fila3"), std::vector<int>{HeartCard(1)}) << "refilled from the waste";
    EXPECT_EQ(CardsOf("Fila7").size(), 1u) << "refilled from the stock";
    EXPECT_EQ(CardsOf("Fila1"), std::vector<int>{HeartCard(4)});
    EXPECT_EQ(Moves(), 0);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(RemovalsAfterMoveTest, ATopPairOfOneSuitAddingUpToThirteenGoesToTheFirstFoundation)
{
    Play(103, {{"Fila1", {ClubCard(10), ClubCard(3), ClubCard(8), ClubCard(5)}}, {"Fila2", {SpadeCard(9), ClubCard(4)}}});
    RemoveThirteenPairs(0);
    RemoveThirteenPairs(1);
    EXPECT_EQ(CardsOf("Dest1"), (std::vector<int>{ClubCard(5), ClubCard(8), ClubCard(3), ClubCard(10)})) << "the test repeats";
    EXPECT_EQ(CardsOf("Fila2"), (std::vector<int>{SpadeCard(9), ClubCard(4)})) << "two suits are no pair";
    EXPECT_EQ(Moves(), 0);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(RemovalsAfterMoveTest, ACardCoveredByTheOtherColourGoesBackWhereTheMovedCardCameFrom)
{
    Play(90, {{"Fila1", {HeartCard(3)}}, {"Fila2", {ClubCard(5), SpadeCard(8), HeartCard(7)}}});
    MoveCardBelowTop(0, 1);
    EXPECT_EQ(CardsOf("Fila1"), (std::vector<int>{HeartCard(3), SpadeCard(8)}));
    EXPECT_EQ(CardsOf("Fila2"), (std::vector<int>{ClubCard(5), HeartCard(7)}));
    // A card from outside the tableau has no pile to go back to.
    MoveCardBelowTop(-1, 1);
    EXPECT_EQ(CardsOf("Fila2"), (std::vector<int>{ClubCard(5), HeartCard(7)}));
    EXPECT_TRUE(EveryCardOnceOnTable());
}

}  // namespace
