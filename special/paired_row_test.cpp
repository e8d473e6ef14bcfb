// own
#include "special/chess_board.h"
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "special/special_families.h"
#include "tests/support/mouse_play_fixture.h"
#include "tests/support/rules_table_fixture.h"
#include "tests/support/suit_cards.h"

// std
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int PairRowHearts = 0, PairRowDiamonds = 1, PairRowClubs = 2, PairRowSpades = 3;

// A row of cards in tableau pile 1 with a gap place between each two, and the suit cards above the
// eight columns on foundations 9 to 16.
class PairRowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameParams.Set(Param::SpecialFamily, 97);
        GameParams.Set(Param::TableauCount, 1);
        GameParams.Set(Param::FoundationCount, 16);
    }
    static void LayRow(const std::vector<int>& cards)
    {
        std::string row;
        for (const int card : cards)
            row += (row.empty() ? "" : "000") + CardCodeText(card);
        TableauPiles[0] = row;
    }
    static void ShowSuit(int column, int suit)
    {
        FoundationPiles[static_cast<std::size_t>(7 + column)] = CardCodeText(CardOf(13, suit));
    }
    RulesTable table;
};

TEST_F(PairRowTest, LinesOfEightRunLeftToRightAndBackInTurn)
{
    std::vector<int> cards;
    for (int rank = 1; rank <= 13; ++rank)
        cards.push_back(CardOf(rank, PairRowClubs));
    for (int rank = 1; rank <= 5; ++rank)
        cards.push_back(CardOf(rank, PairRowHearts));
    LayRow(cards);
    const struct {
        int k;  // the card's number in the row, from 1
        int column;
    } cases[] = {{1, 1}, {8, 8}, {9, 8}, {12, 5}, {16, 1}, {17, 1}, {18, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(SerpentinePosition(cards[static_cast<std::size_t>(c.k - 1)]), c.column) << "card " << c.k;
    EXPECT_EQ(SerpentinePosition(CardOf(9, PairRowSpades)), -1) << "a card not in the row";
}

TEST_F(PairRowTest, TwoCardsTradeOnlyIntoColumnsOfTheirOwnSuits)
{
    const int clubSeven = CardOf(7, PairRowClubs), heartNine = CardOf(9, PairRowHearts);
    const int diamondEight = CardOf(8, PairRowDiamonds);
    const int filler1 = CardOf(2, PairRowSpades), filler3 = CardOf(3, PairRowSpades), filler4 = CardOf(4, PairRowSpades);
    ShowSuit(2, PairRowHearts);
    ShowSuit(5, PairRowClubs);
    // Columns 1 to 5.
    LayRow({filler1, clubSeven, filler3, filler4, heartNine});
    EXPECT_TRUE(IsRowPairMoveAllowed(clubSeven, 5)) << "the 7 of clubs to the clubs' column, the 9 of hearts to the hearts'";
    EXPECT_TRUE(IsRowPairMoveAllowed(heartNine, 2));
    LayRow({filler1, clubSeven, filler3, filler4, diamondEight});
    EXPECT_FALSE(IsRowPairMoveAllowed(clubSeven, 5)) << "the 8 of diamonds would stand under hearts";
    LayRow({filler1, clubSeven, filler3, filler4, heartNine});
    EXPECT_FALSE(IsRowPairMoveAllowed(clubSeven, 4)) << "column 4 shows no suit";
    EXPECT_FALSE(IsRowPairMoveAllowed(clubSeven, 6)) << "the row has no sixth card";
    EXPECT_TRUE(IsEarlierInPairRow(heartNine, clubSeven));
    EXPECT_FALSE(IsEarlierInPairRow(clubSeven, heartNine));
}

TEST_F(PairRowTest, ACardLeavesTheRowWithOneGapAndTheRestClosesUp)
{
    const int a = CardOf(1, PairRowHearts), b = CardOf(2, PairRowHearts), c = CardOf(3, PairRowHearts);
    const struct {
        const char* what;
        int removed;
        std::vector<int> left;
    } cases[] = {
        {"the first card", a, {b, 0, c}},
        {"a card in the middle", b, {a, 0, c}},
        {"the last card", c, {a, 0, b}},
        {"a card not in the row", CardOf(4, PairRowHearts), {a, 0, b, 0, c}},
    };
    for (const auto& k : cases) {
        LayRow({a, b, c});
        RemoveCardFromPairRow(k.removed);
        std::string expected;
        for (const int card : k.left)
            expected += CardCodeText(card);
        EXPECT_EQ(TableauPiles[0], expected) << k.what;
    }
}

// Suit Lanes from the built-in catalogue: the kings and queens above the columns show hearts,
// diamonds, clubs, spades, twice; the rest of the deck lies on the stock's place.
class PairRowGameTest : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        InstallSpecialFamilies(true);
        LoadGame(619, BuiltinGamesFolder());
        SetPosition({{"Fila1", {Spades(7), 0, Clubs(2), 0, Diamonds(5), 0, Hearts(9)}},
                     {"Dest9", {Hearts(13)}},
                     {"Dest10", {Diamonds(13)}},
                     {"Dest11", {Clubs(13)}},
                     {"Dest12", {Spades(13)}},
                     {"Dest13", {Hearts(12)}},
                     {"Dest14", {Diamonds(12)}},
                     {"Dest15", {Clubs(12)}},
                     {"Dest16", {Spades(12)}}});
        before_ = TableauPiles[0];
    }
    void TearDown() override
    {
        InstallSpecialFamilies(false);
        MousePlayFixture::TearDown();
    }
    std::string before_;
};

// The 7 of spades (column 1, hearts) trades with the 9 of hearts (column 4, spades); the 9 then
// stands under hearts and goes home, and the row closes up (the 7, now in column 3, stays). The
// one play home is merged into the trade's step, and the step before the trade stays its own.
TEST_F(PairRowGameTest, ATradeAndTheCardsItSendsHomeAreOneStep)
{
    SetSetting(SettingsRecord::RightClick_To_Foundations, "Y");
    PushUndoState(true, true);
    ASSERT_TRUE(MoveCardOnBoard(Spades(7), 0, 4));
    EXPECT_EQ(CardsOf("Fila1"), (std::vector<int>{Clubs(2), 0, Diamonds(5), 0, Spades(7)}));
    EXPECT_EQ(CardsOf("Dest1"), std::vector<int>{Hearts(9)});
    EXPECT_TRUE(EveryCardOnceOnTable()) << "no card is written twice by the trade";
    EXPECT_EQ(Moves(), 2) << "the trade and the play home each count";
    EXPECT_EQ(UndoSteps(), 2) << "the earlier step, then the trade with its play home";
    UndoRedoMove(true);
    EXPECT_EQ(TableauPiles[0], before_);
    EXPECT_TRUE(CardsOf("Dest1").empty());
    EXPECT_EQ(UndoSteps(), 1) << "the earlier step is still there";
}

// Without plays home the trade's own snapshot stays: nothing else of the history is dropped.
TEST_F(PairRowGameTest, ATradeThatSendsNothingHomeKeepsTheEarlierSteps)
{
    SetSetting(SettingsRecord::RightClick_To_Foundations, "N");
    SetSetting(SettingsRecord::RightClick_To_Tableaus, "N");
    PushUndoState(true, true);
    ASSERT_TRUE(MoveCardOnBoard(Spades(7), 0, 4));
    EXPECT_EQ(CardsOf("Fila1"), (std::vector<int>{Hearts(9), 0, Clubs(2), 0, Diamonds(5), 0, Spades(7)}));
    EXPECT_EQ(UndoSteps(), 2) << "the earlier step and the trade";
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(PairRowGameTest, ADropOnItselfOrAWrongColumnChangesNothing)
{
    EXPECT_FALSE(MoveCardOnBoard(Spades(7), 0, 1)) << "onto itself";
    EXPECT_FALSE(MoveCardOnBoard(Spades(7), 0, 2)) << "it would stand under diamonds";
    EXPECT_FALSE(MoveCardOnBoard(Spades(7), 1, 4)) << "the row is the only one";
    EXPECT_EQ(TableauPiles[0], before_);
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(UndoSteps(), 0);
}

}  // namespace
