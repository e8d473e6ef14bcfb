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

constexpr int InHearts(int rank) { return PlayCard(rank, PlaySuit::Hearts); }
constexpr int InDiamonds(int rank) { return PlayCard(rank, PlaySuit::Diamonds); }
constexpr int InClubs(int rank) { return PlayCard(rank, PlaySuit::Clubs); }
constexpr int InSpades(int rank) { return PlayCard(rank, PlaySuit::Spades); }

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
        {"tens: a pair adding up to ten", 1, 10, Singles({InHearts(3), InClubs(7), InSpades(5)}), {InHearts(3), InClubs(7)}, {}, {InHearts(3), InClubs(7)}, 0},
        {"tens: a third number card is refused", 1, 10, Singles({InHearts(3), InClubs(2), InSpades(4)}), {InHearts(3), InClubs(2), InSpades(4)}, {InHearts(3), InClubs(2)}, {}, 1},
        {"tens: four tens go together", 1, 10, Singles({InHearts(10), InClubs(10), InSpades(10), InDiamonds(10)}), {InHearts(10), InClubs(10), InSpades(10), InDiamonds(10)}, {},
         {InHearts(10), InClubs(10), InSpades(10), InDiamonds(10)}, 0},
        {"tens: a jack does not join a number card", 1, 10, Singles({InHearts(3), InClubs(11)}), {InHearts(3), InClubs(11)}, {InHearts(3)}, {}, 1},
        {"fifteens: three cards adding up to fifteen", 1, 15, Singles({InHearts(3), InClubs(5), InSpades(7)}), {InHearts(3), InClubs(5), InSpades(7)}, {},
         {InHearts(3), InClubs(5), InSpades(7)}, 0},
        {"nines: a lone nine goes at once", 24, 9, Singles({InHearts(9), InClubs(5)}), {InHearts(9)}, {}, {InHearts(9)}, 0},
        {"nines: ten, jack, queen and king go together", 24, 9, Singles({InHearts(10), InClubs(11), InSpades(12), InDiamonds(13)}),
         {InHearts(10), InClubs(11), InSpades(12), InDiamonds(13)}, {}, {InHearts(10), InClubs(11), InSpades(12), InDiamonds(13)}, 0},
        {"eighteens: an ace goes alone", 18, 18, Singles({InHearts(1), InClubs(5)}), {InHearts(1)}, {}, {InHearts(1)}, 0},
        {"eighteens: a face card and three distinct number cards", 18, 18, Singles({InHearts(11), InClubs(9), InSpades(5), InDiamonds(4)}),
         {InHearts(11), InClubs(9), InSpades(5), InDiamonds(4)}, {}, {InHearts(11), InClubs(9), InSpades(5), InDiamonds(4)}, 0},
        {"eighteens: two cards of one rank are refused", 18, 18, Singles({InHearts(11), InClubs(5), InSpades(5)}), {InHearts(11), InClubs(5), InSpades(5)},
         {InHearts(11), InClubs(5)}, {}, 1},
        {"eighteens: an ace does not join another card", 18, 18, Singles({InHearts(5), InClubs(1)}), {InHearts(5), InClubs(1)}, {InHearts(5)}, {}, 1},
        {"elevens: jack, queen and king", 17, 11, Singles({InHearts(11), InClubs(12), InSpades(13)}), {InHearts(11), InClubs(12), InSpades(13)}, {},
         {InHearts(11), InClubs(12), InSpades(13)}, 0},
        {"elevens: two jacks are refused", 17, 11, Singles({InHearts(11), InClubs(11)}), {InHearts(11), InClubs(11)}, {InHearts(11)}, {}, 1},
        {"runs: queen, king, ace in this order", 85, 3, Singles({InHearts(12), InClubs(13), InSpades(1)}), {InHearts(12), InClubs(13), InSpades(1)}, {},
         {InHearts(12), InClubs(13), InSpades(1)}, 0},
        {"runs: ace, king is refused", 85, 3, Singles({InSpades(1), InClubs(13), InHearts(12)}), {InSpades(1), InClubs(13)}, {InSpades(1)}, {}, 1},
        {"pairs: equal ranks go together", 16, 2, Singles({InHearts(6), InClubs(6)}), {InHearts(6), InClubs(6)}, {}, {InHearts(6), InClubs(6)}, 0},
        {"pairs: different ranks are refused", 16, 2, Singles({InHearts(6), InClubs(7)}), {InHearts(6), InClubs(7)}, {InHearts(6)}, {}, 1},
        {"thirteens: a selected card clicked again leaves the selection", 7, 13, Singles({InHearts(6), InClubs(6)}), {InHearts(6), InHearts(6)},
         {}, {}, 0},
        {"thirteens: a king goes alone", 7, 13, Singles({InHearts(13), InClubs(6)}), {InHearts(13)}, {}, {InHearts(13)}, 0},
        {"thirteens: a covered card is refused", 7, 13, {{"Fila1", {InHearts(6), InClubs(8)}}, {"Fila2", {InSpades(7)}}}, {InSpades(7), InHearts(6)},
         {InSpades(7)}, {}, 1},
        {"one suit: cards of one suit stay selected, another suit is refused", 55, 1, Singles({InHearts(3), InHearts(9), InClubs(4)}),
         {InHearts(3), InHearts(9), InClubs(4)}, {InHearts(3), InHearts(9)}, {}, 1},
        {"one suit: a selected card clicked again leaves the selection", 55, 1, Singles({InHearts(3), InHearts(9)}),
         {InHearts(3), InHearts(9), InHearts(3)}, {InHearts(9)}, {}, 0},
        {"any other family: three cards to the sum", 0, 13, Singles({InHearts(5), InClubs(4), InSpades(4)}), {InHearts(5), InClubs(4), InSpades(4)}, {},
         {InHearts(5), InClubs(4), InSpades(4)}, 0},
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
    Play(1, 10, Singles({InHearts(3), InClubs(7), InSpades(5)}));
    const std::vector<int> stock = CardsOf("Mazzo");
    const int undoBefore = UndoSteps();
    Click({InSpades(5), InSpades(5), InHearts(3), InClubs(7)});
    ASSERT_EQ(CardsOf("Mazzo_Waste"), (std::vector<int>{InHearts(3), InClubs(7)}));
    EXPECT_EQ(UndoSteps(), undoBefore + 1);
    EXPECT_EQ(CardsOf("Fila1").size(), 1u) << "the stock filled the place";

    UndoRedoMove(true);
    EXPECT_EQ(CardsOf("Fila1"), std::vector<int>{InHearts(3)});
    EXPECT_EQ(CardsOf("Fila2"), std::vector<int>{InClubs(7)});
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
        {"57: two first cards change places", 57, {InHearts(5), InClubs(9)}, {InClubs(9)}, {InHearts(5)}, {InSpades(2), InDiamonds(6)}, 0},
        {"57: a card that starts no pile is refused", 57, {InHearts(5), InDiamonds(6)}, {InHearts(5)}, {InClubs(9)}, {InSpades(2), InDiamonds(6)}, 1},
        {"81: two first cards change places", 81, {InHearts(5), InClubs(9)}, {InClubs(9)}, {InHearts(5)}, {InSpades(2), InDiamonds(6)}, 0},
        {"81: a card that starts no pile is refused", 81, {InHearts(5), InDiamonds(6)}, {InHearts(5)}, {InClubs(9)}, {InSpades(2), InDiamonds(6)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.family, 1, {{"Fila1", {InHearts(5)}}, {"Fila2", {InClubs(9)}}, {"Fila3", {InSpades(2), InDiamonds(6)}}});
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
