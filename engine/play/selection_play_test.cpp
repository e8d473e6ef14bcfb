// own
#include "engine/play/selection_play.h"
#include "core/cards/card_numbers.h"
#include "engine/params/game_params.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "tests/support/mouse_play_fixture.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int H(int rank) { return PlayCard(rank, PlaySuit::Hearts); }
constexpr int D(int rank) { return PlayCard(rank, PlaySuit::Diamonds); }
constexpr int C(int rank) { return PlayCard(rank, PlaySuit::Clubs); }
constexpr int S(int rank) { return PlayCard(rank, PlaySuit::Spades); }

struct SelectionPlayPile {
    std::string pile;
    std::vector<int> cards;
};

// Block Ten's table (nine single cards beside the stock) played by the rules of other families.
class SelectionPlay : public MousePlayFixture {
protected:
    void Play(int family, int sum, const std::vector<SelectionPlayPile>& position)
    {
        LoadGame(101, BuiltinGamesFolder());
        GameParams.Set(Param::SpecialFamily, family);
        GameParams.Set(Param::SelectionSum, sum);
        std::vector<PileCards> piles;
        for (const SelectionPlayPile& pile : position)
            piles.push_back({pile.pile, pile.cards});
        SetPosition(piles, {}, "Mazzo");
        ASSERT_TRUE(EveryCardOnceOnTable());
    }
    // Clicks the cards in turn; every click keeps each card of the deck on the table once.
    void Click(const std::vector<int>& cards)
    {
        for (int card : cards) {
            ClickCard(card);
            ASSERT_TRUE(EveryCardOnceOnTable()) << "after the click on " << card;
        }
    }
    int Beeps() const { return services.messages.beeps; }
};

using ClickPile = SelectionPlayPile;

struct ClickCase {
    const char* what;
    int family;
    int sum;
    std::vector<ClickPile> position;
    std::vector<int> clicks;
    std::vector<int> selected;  // the selection afterwards
    std::vector<int> removed;   // the discards afterwards
    int beeps;
};

// Piles 1 to n holding one card each.
std::vector<ClickPile> Singles(const std::vector<int>& cards)
{
    std::vector<ClickPile> piles;
    for (std::size_t i = 0; i < cards.size(); ++i)
        piles.push_back({"Fila" + std::to_string(i + 1), {cards[i]}});
    return piles;
}

TEST_F(SelectionPlay, ClickSequencesMarkRefuseAndRemove)
{
    const std::vector<ClickCase> cases = {
        {"tens: a pair adding up to ten", 1, 10, Singles({H(3), C(7), S(5)}), {H(3), C(7)}, {}, {H(3), C(7)}, 0},
        {"tens: a third number card is refused", 1, 10, Singles({H(3), C(2), S(4)}), {H(3), C(2), S(4)}, {H(3), C(2)}, {}, 1},
        {"tens: four tens go together", 1, 10, Singles({H(10), C(10), S(10), D(10)}), {H(10), C(10), S(10), D(10)}, {},
         {H(10), C(10), S(10), D(10)}, 0},
        {"tens: a jack does not join a number card", 1, 10, Singles({H(3), C(11)}), {H(3), C(11)}, {H(3)}, {}, 1},
        {"fifteens: three cards adding up to fifteen", 1, 15, Singles({H(3), C(5), S(7)}), {H(3), C(5), S(7)}, {},
         {H(3), C(5), S(7)}, 0},
        {"nines: a lone nine goes at once", 24, 9, Singles({H(9), C(5)}), {H(9)}, {}, {H(9)}, 0},
        {"nines: ten, jack, queen and king go together", 24, 9, Singles({H(10), C(11), S(12), D(13)}),
         {H(10), C(11), S(12), D(13)}, {}, {H(10), C(11), S(12), D(13)}, 0},
        {"eighteens: an ace goes alone", 18, 18, Singles({H(1), C(5)}), {H(1)}, {}, {H(1)}, 0},
        {"eighteens: a face card and three distinct number cards", 18, 18, Singles({H(11), C(9), S(5), D(4)}),
         {H(11), C(9), S(5), D(4)}, {}, {H(11), C(9), S(5), D(4)}, 0},
        {"eighteens: two cards of one rank are refused", 18, 18, Singles({H(11), C(5), S(5)}), {H(11), C(5), S(5)},
         {H(11), C(5)}, {}, 1},
        {"eighteens: an ace does not join another card", 18, 18, Singles({H(5), C(1)}), {H(5), C(1)}, {H(5)}, {}, 1},
        {"elevens: jack, queen and king", 17, 11, Singles({H(11), C(12), S(13)}), {H(11), C(12), S(13)}, {},
         {H(11), C(12), S(13)}, 0},
        {"elevens: two jacks are refused", 17, 11, Singles({H(11), C(11)}), {H(11), C(11)}, {H(11)}, {}, 1},
        {"runs: queen, king, ace in this order", 85, 3, Singles({H(12), C(13), S(1)}), {H(12), C(13), S(1)}, {},
         {H(12), C(13), S(1)}, 0},
        {"runs: ace, king is refused", 85, 3, Singles({S(1), C(13), H(12)}), {S(1), C(13)}, {S(1)}, {}, 1},
        {"pairs: equal ranks go together", 16, 2, Singles({H(6), C(6)}), {H(6), C(6)}, {}, {H(6), C(6)}, 0},
        {"pairs: different ranks are refused", 16, 2, Singles({H(6), C(7)}), {H(6), C(7)}, {H(6)}, {}, 1},
        {"thirteens: a selected card clicked again leaves the selection", 7, 13, Singles({H(6), C(6)}), {H(6), H(6)},
         {}, {}, 0},
        {"thirteens: a king goes alone", 7, 13, Singles({H(13), C(6)}), {H(13)}, {}, {H(13)}, 0},
        {"thirteens: a covered card is refused", 7, 13, {{"Fila1", {H(6), C(8)}}, {"Fila2", {S(7)}}}, {S(7), H(6)},
         {S(7)}, {}, 1},
        {"one suit: cards of one suit stay selected, another suit is refused", 55, 1, Singles({H(3), H(9), C(4)}),
         {H(3), H(9), C(4)}, {H(3), H(9)}, {}, 1},
        {"one suit: a selected card clicked again leaves the selection", 55, 1, Singles({H(3), H(9)}),
         {H(3), H(9), H(3)}, {H(9)}, {}, 0},
        {"any other family: three cards to the sum", 0, 13, Singles({H(5), C(4), S(4)}), {H(5), C(4), S(4)}, {},
         {H(5), C(4), S(4)}, 0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.family, c.sum, c.position);
        const int beepsBefore = Beeps();
        Click(c.clicks);
        EXPECT_EQ(CardsOf("Dest1"), c.selected);
        EXPECT_EQ(CardsOf("Mazzo_Waste"), c.removed);
        EXPECT_EQ(Beeps() - beepsBefore, c.beeps);
    }
}

TEST_F(SelectionPlay, ARemovalIsUndoneInOneStepWithAnEmptySelection)
{
    Play(1, 10, Singles({H(3), C(7), S(5)}));
    const std::vector<int> stock = CardsOf("Mazzo");
    const int undoBefore = UndoSteps();
    Click({S(5), S(5), H(3), C(7)});
    ASSERT_EQ(CardsOf("Mazzo_Waste"), (std::vector<int>{H(3), C(7)}));
    EXPECT_EQ(UndoSteps(), undoBefore + 1);
    EXPECT_EQ(CardsOf("Fila1").size(), 1u) << "the stock filled the place";

    UndoRedoMove(true);
    EXPECT_EQ(CardsOf("Fila1"), std::vector<int>{H(3)});
    EXPECT_EQ(CardsOf("Fila2"), std::vector<int>{C(7)});
    EXPECT_EQ(CardsOf("Mazzo"), stock);
    EXPECT_TRUE(CardsOf("Mazzo_Waste").empty());
    EXPECT_TRUE(CardsOf("Dest1").empty());
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(SelectionPlay, ExchangesTakeOnlyCardsTheyFind)
{
    struct Case {
        const char* what;
        int family;
        std::vector<int> clicks;
        std::vector<int> pile1, pile2, pile3;
        int beeps;
    };
    // Pile 3's top card is not the first card of its pile: an exchange with it is refused (it
    // would otherwise write to no pile or lose a card).
    const std::vector<Case> cases = {
        {"57: two first cards change places", 57, {H(5), C(9)}, {C(9)}, {H(5)}, {S(2), D(6)}, 0},
        {"57: a card that starts no pile is refused", 57, {H(5), D(6)}, {H(5)}, {C(9)}, {S(2), D(6)}, 1},
        {"81: two first cards change places", 81, {H(5), C(9)}, {C(9)}, {H(5)}, {S(2), D(6)}, 0},
        {"81: a card that starts no pile is refused", 81, {H(5), D(6)}, {H(5)}, {C(9)}, {S(2), D(6)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.family, 1, {{"Fila1", {H(5)}}, {"Fila2", {C(9)}}, {"Fila3", {S(2), D(6)}}});
        const int beepsBefore = Beeps();
        Click(c.clicks);
        EXPECT_EQ(CardsOf("Fila1"), c.pile1);
        EXPECT_EQ(CardsOf("Fila2"), c.pile2);
        EXPECT_EQ(CardsOf("Fila3"), c.pile3);
        EXPECT_EQ(Beeps() - beepsBefore, c.beeps);
    }
}

// Rows of a pyramid-like tableau: the tableau piles are the rows, "000" an empty place.
class RowCover : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameParams.Clear();
        ResetTableModel();
    }
    void TearDown() override
    {
        GameParams.Clear();
        ResetTableModel();
    }
    static void Rows(int family, const std::vector<std::string>& rows, const std::vector<int>& dealt)
    {
        GameParams.Set(Param::SpecialFamily, family);
        GameParams.Set(Param::TableauCount, static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            TableauPiles[r] = rows[r];
            GameParams.At(Param::TableauDealCount, static_cast<int>(r)) = static_cast<std::int16_t>(dealt[r]);
        }
    }
};

TEST_F(RowCover, ACardIsFreeWhenTheNextRowLeavesItsPlacesEmpty)
{
    // A widening pyramid: card 1 on top, 2 and 3 under it, 4, 5, 6 at the bottom.
    Rows(4, {"001", "002003", "004005006"}, {1, 2, 3});
    EXPECT_FALSE(IsRowCardUncovered(1));
    EXPECT_FALSE(IsRowCardUncovered(2));
    EXPECT_TRUE(IsRowCardUncovered(5));
    EXPECT_FALSE(IsRowCardUncovered(40)) << "a card in no row";
    TableauPiles[2] = "000000006";
    EXPECT_TRUE(IsRowCardUncovered(2));
    EXPECT_FALSE(IsRowCardUncovered(3));

    // Family 67: a card covered by one card may pair with that card.
    Rows(67, {"001", "002003", "004005006"}, {1, 2, 3});
    TableauPiles[2] = "004000000";
    EXPECT_FALSE(IsRowCardUncovered(2));
    FoundationPiles[0] = "004";
    EXPECT_TRUE(IsRowCardUncovered(2));
}

}  // namespace
