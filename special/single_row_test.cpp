// own
#include "special/single_row.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "engine/params/game_params.h"
#include "engine/game/game_won.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "special/special_families.h"
#include "tests/support/mouse_play_fixture.h"
#include "tests/support/suit_cards.h"
#include "tests/support/rules_table_fixture.h"

// std
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

constexpr int SevenOfHearts = CardOf(7, 0);
constexpr int TwoOfSpades = CardOf(2, 3);
constexpr int NineOfClubs = CardOf(9, 2);
constexpr int FourOfHearts = CardOf(4, 0);
constexpr int FourOfClubs = CardOf(4, 2);

// The row of tableau pile 1 with a gap place between the cards, as the stock deals it.
std::string RowOf(const std::vector<int>& cards)
{
    std::string row;
    for (std::size_t k = 0; k < cards.size(); ++k)
        row += (k == 0 ? "" : "000") + CardCodeText(cards[k]);
    return row;
}

std::string Codes(const std::vector<int>& cards)
{
    std::string codes;
    for (int card : cards)
        codes += CardCodeText(card);
    return codes;
}

class SingleRowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameParams.Set(Param::TableauCount, 1);
        GameParams.Set(Param::FoundationCount, 2);
    }
    void Lay(const std::vector<int>& row, const std::vector<int>& selected)
    {
        TableauPiles[0] = RowOf(row);
        FoundationPiles[0] = Codes(selected);
    }
    RulesTable table;
};

struct RowCase {
    const char* what;
    int family;
    std::vector<int> row;
    std::vector<int> selected;
    bool contiguous;
    bool neighboursMatch;
};

TEST_F(SingleRowTest, StretchesOfTheRowAndTheirNeighbours)
{
    // A and D share their suit (hearts); E matches nothing.
    const int a = CardOf(3, 0), b = CardOf(8, 2), c = CardOf(11, 3), d = CardOf(10, 0), e = CardOf(5, 1);
    const RowCase cases[] = {
        {"B and C between A and D of one suit", 21, {a, b, c, d}, {b, c}, true, true},
        {"C and B clicked the other way round", 22, {a, b, c, d}, {c, b}, true, true},
        // The neighbour test is asked only of a contiguous selection: it counts the cards from the
        // first selected one, selected or not, so here it compares A and D.
        {"B and D with C between them", 21, {a, b, c, d}, {b, d}, false, true},
        {"the row's first card has nobody before it", 21, {a, b, c, d}, {a}, true, false},
        {"the row's last card has nobody after it", 21, {a, b, c, d}, {d}, true, false},
        {"neighbours of two suits and ranks", 21, {a, b, e}, {b}, true, false},
        {"an empty selection", 21, {a, b, c, d}, {}, true, false},
        {"another family never matches", 20, {a, b, c, d}, {b, c}, true, false},
        // Family 41 selects a face card off the row too: only the row's selected cards count.
        {"a stretch inside the row with a card from elsewhere", 41, {a, b, c, d}, {b, e}, true, false},
        {"cards apart with a card from elsewhere", 41, {a, b, c, d}, {a, c, e}, false, false},
    };
    for (const RowCase& k : cases) {
        SCOPED_TRACE(k.what);
        GameParams.Set(Param::SpecialFamily, k.family);
        Lay(k.row, k.selected);
        EXPECT_EQ(IsSelectionContiguousInRow(), k.contiguous);
        EXPECT_EQ(AreSelectionNeighboursMatching(), k.neighboursMatch);
    }
    // A gap left inside the row is skipped.
    GameParams.Set(Param::SpecialFamily, 21);
    TableauPiles[0] = CardCodeText(a) + "000" + CardCodeText(b) + "000000" + CardCodeText(c);
    FoundationPiles[0] = Codes({b, c});
    EXPECT_TRUE(IsSelectionContiguousInRow());
}

struct MatchCase {
    const char* what;
    std::vector<int> selected;
    bool match;
};

TEST_F(SingleRowTest, OneOrThreeCardsApartOfOneRankOrSuit)
{
    GameParams.Set(Param::SpecialFamily, 48);
    const std::vector<int> row = {SevenOfHearts, TwoOfSpades, NineOfClubs, FourOfHearts};
    const MatchCase cases[] = {
        {"three apart, one suit", {FourOfHearts, SevenOfHearts}, true},
        {"next to each other, nothing shared", {FourOfHearts, NineOfClubs}, false},
        {"two apart", {FourOfHearts, TwoOfSpades}, false},
        {"one card only", {FourOfHearts}, false},
    };
    for (const MatchCase& k : cases) {
        SCOPED_TRACE(k.what);
        Lay(row, k.selected);
        EXPECT_EQ(TryMatchOneOrThreeLeft(false), k.match);
        EXPECT_EQ(TableauPiles[0], RowOf(row)) << "the test alone moves nothing";
    }

    Lay(row, {FourOfHearts, SevenOfHearts});
    ASSERT_TRUE(TryMatchOneOrThreeLeft(true));
    EXPECT_EQ(TableauPiles[0], RowOf({FourOfHearts, TwoOfSpades, NineOfClubs})) << "the four takes the seven's place";
    EXPECT_EQ(FoundationPiles[1], CardCodeText(SevenOfHearts));
    EXPECT_TRUE(FoundationPiles[0].empty());
    EXPECT_EQ(SnapshotCount(PileHistory), 1);

    // A neighbour of the same rank to the left.
    Lay({FourOfClubs, FourOfHearts}, {FourOfClubs, FourOfHearts});
    ASSERT_TRUE(TryMatchOneOrThreeLeft(true));
    EXPECT_EQ(TableauPiles[0], CardCodeText(FourOfHearts));
    EXPECT_EQ(FoundationPiles[1], Codes({SevenOfHearts, FourOfClubs}));
}

TEST_F(SingleRowTest, TheCycleOfTwentyDrops)
{
    StockPiles[1].clear();
    for (int card = 1; card <= 24; ++card)
        StockPiles[1] += CardCodeText(card);
    EXPECT_EQ(TwentyCounterText(), "0/20") << "a cycle's start with more than twenty waste cards";
    StockPiles[1] = Codes({1, 2, 3});
    bool complete = false;
    EXPECT_EQ(CountTwentyCycle(complete), 3);
    EXPECT_TRUE(complete) << "at the start of a cycle";
    EXPECT_EQ(TwentyCounterText(), "17/20") << "three waste cards left";
    for (int drop = 0; drop < 5; ++drop) {
        PushUndoState(true, true);
        ReplaceLastGroup(1);
    }
    EXPECT_EQ(CountTwentyCycle(complete), 3);
    EXPECT_FALSE(complete);
    StockPiles[1] += Codes({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    EXPECT_EQ(TwentyCounterText(), "5/20") << "five drops into the cycle";
    StockPiles[1] = Codes({1, 2, 3});
    EXPECT_FALSE(IsTwentyCountReached());
    StockPiles[1].clear();
    EXPECT_TRUE(IsTwentyCountReached()) << "an empty waste";
}

TEST_F(SingleRowTest, GapsAtTheEndGoOnceTheStockIsEmpty)
{
    GameParams.Set(Param::TableauCount, 2);
    TableauPiles[0] = CardCodeText(5) + "000000";
    TableauPiles[1] = "000" + CardCodeText(6);
    StockPiles[0] = CardCodeText(7);
    TrimTrailingGaps();
    EXPECT_EQ(TableauPiles[0], CardCodeText(5) + "000000") << "not while the stock holds cards";
    StockPiles[0].clear();
    TrimTrailingGaps();
    EXPECT_EQ(TableauPiles[0], CardCodeText(5));
    EXPECT_EQ(TableauPiles[1], "000" + CardCodeText(6));
}

// The long-row games with a selection rule of their own: Sandwich (a lone card between two of a
// rank or suit) and Court Tally (number cards side by side matching a face card on a foundation).
class RowSelection : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        InstallSpecialFamilies(true);
    }
    void TearDown() override
    {
        InstallSpecialFamilies(false);
        MousePlayFixture::TearDown();
    }
    void Click(const std::vector<int>& cards)
    {
        for (int card : cards) {
            ClickCard(card);
            ASSERT_TRUE(EveryCardOnceOnTable()) << "after the click on " << card;
        }
    }
    int Beeps() const { return services.messages.beeps; }
    void Lay(int code, const std::vector<PileCards>& position, const std::string& restTo = "Mazzo")
    {
        LoadGame(code, BuiltinGamesFolder());
        SetPosition(position, {}, restTo);
        ASSERT_TRUE(EveryCardOnceOnTable());
    }
    // The cards of the row without its gap places, in code order.
    static std::vector<int> RowCards()
    {
        std::vector<int> cards;
        for (int card : CardsOf("Fila1"))
            if (card > 0)
                cards.push_back(card);
        std::sort(cards.begin(), cards.end());
        return cards;
    }
};

constexpr int SandwichGame = 640;
constexpr int CourtTallyGame = 641;

TEST_F(RowSelection, ClicksOnTheRowAndTheFaceCards)
{
    // Row: 3H 5C 6S 4D 9H; the jack of hearts waits on the second foundation, the queen of
    // diamonds on the fifth.
    const std::vector<PileCards> tally = {
        {"Fila1", {Hearts(3), 0, Clubs(5), 0, Spades(6), 0, Diamonds(4), 0, Hearts(9)}},
        {"Dest2", {Hearts(11)}},
        {"Dest5", {Diamonds(12)}}};
    const std::vector<int> tallyRow = {Hearts(3), 0, Clubs(5), 0, Spades(6), 0, Diamonds(4), 0, Hearts(9)};
    const std::vector<int> sandwichRow = {Hearts(3), 0, Clubs(5), 0, Hearts(9), 0, Spades(6), 0, Diamonds(9)};
    const std::vector<PileCards> sandwich = {{"Fila1", sandwichRow}};
    struct Case {
        const char* what;
        int code;
        std::vector<PileCards> position;
        std::vector<int> clicks;
        std::vector<int> row;       // the row afterwards
        std::vector<int> selected;  // the selection afterwards
        std::vector<int> removed;   // the discards afterwards
        int beeps;
    };
    const std::vector<Case> cases = {
        {"a stretch in the middle of the row and the jack go",
         CourtTallyGame,
         tally,
         {Clubs(5), Spades(6), Hearts(11)},
         {Hearts(3), 0, Diamonds(4), 0, Hearts(9)},
         {},
         {Clubs(5), Spades(6), Hearts(11)},
         0},
        {"the face card may be picked first",
         CourtTallyGame,
         tally,
         {Hearts(11), Spades(6), Clubs(5)},
         {Hearts(3), 0, Diamonds(4), 0, Hearts(9)},
         {},
         {Hearts(11), Spades(6), Clubs(5)},
         0},
        {"three cards side by side to the queen",
         CourtTallyGame,
         tally,
         {Diamonds(12), Spades(6), Diamonds(4), Hearts(9)},
         {Hearts(3), 0, Clubs(5), 0, Spades(6), 0, Diamonds(4), 0, Hearts(9)},
         {Diamonds(12), Spades(6), Diamonds(4), Hearts(9)},
         {},
         0},
        {"three cards side by side short of the queen",
         CourtTallyGame,
         tally,
         {Clubs(5), Spades(6), Diamonds(4), Diamonds(12)},
         tallyRow,
         {Clubs(5), Spades(6), Diamonds(4), Diamonds(12)},
         {},
         0},
        {"number cards apart do not go",
         CourtTallyGame,
         tally,
         {Hearts(3), Diamonds(4), Hearts(11)},
         tallyRow,
         {Hearts(3), Diamonds(4), Hearts(11)},
         {},
         0},
        {"a second face card is refused",
         CourtTallyGame,
         tally,
         {Hearts(11), Diamonds(12)},
         tallyRow,
         {Hearts(11)},
         {},
         1},
        {"a card between two of one suit goes",
         SandwichGame,
         sandwich,
         {Clubs(5)},
         {Hearts(3), 0, Hearts(9), 0, Spades(6), 0, Diamonds(9)},
         {},
         {Clubs(5)},
         0},
        {"a card between two of one rank goes",
         SandwichGame,
         sandwich,
         {Spades(6)},
         {Hearts(3), 0, Clubs(5), 0, Hearts(9), 0, Diamonds(9)},
         {},
         {Spades(6)},
         0},
        {"a card between neighbours sharing nothing stays picked",
         SandwichGame,
         sandwich,
         {Hearts(9)},
         sandwichRow,
         {Hearts(9)},
         {},
         0},
        {"the last card has no right neighbour and stays picked",
         SandwichGame,
         sandwich,
         {Diamonds(9)},
         sandwichRow,
         {Diamonds(9)},
         {},
         0},
        {"a second card while one is picked is refused",
         SandwichGame,
         sandwich,
         {Diamonds(9), Clubs(5)},
         sandwichRow,
         {Diamonds(9)},
         {},
         1},
        {"a picked card clicked again is put back",
         SandwichGame,
         sandwich,
         {Diamonds(9), Diamonds(9), Clubs(5)},
         {Hearts(3), 0, Hearts(9), 0, Spades(6), 0, Diamonds(9)},
         {},
         {Clubs(5)},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay(c.code, c.position);
        const int beepsBefore = Beeps();
        Click(c.clicks);
        EXPECT_EQ(CardsOf("Fila1"), c.row);
        EXPECT_EQ(CardsOf("Dest1"), c.selected);
        EXPECT_EQ(CardsOf("Mazzo_Waste"), c.removed);
        EXPECT_EQ(Beeps() - beepsBefore, c.beeps);
    }
}

TEST_F(RowSelection, AFaceCardLeavesItsFoundationOnceAndTheLastWinsTheGame)
{
    Lay(CourtTallyGame, {{"Fila1", {Hearts(3), 0, Clubs(5), 0, Spades(6)}}, {"Dest2", {Hearts(11)}}}, "Mazzo_Waste");
    const std::vector<int> discards = CardsOf("Mazzo_Waste");
    const int undoBefore = UndoSteps();
    Click({Spades(6), Clubs(5), Hearts(11)});
    EXPECT_TRUE(CardsOf("Dest2").empty());
    EXPECT_EQ(CardsOf("Fila1"), std::vector<int>{Hearts(3)});
    EXPECT_EQ(CardsOf("Mazzo_Waste").size(), discards.size() + 3);
    EXPECT_EQ(UndoSteps(), undoBefore + 1);
    EXPECT_TRUE(EveryCardOnceOnTable());
    EXPECT_TRUE(IsGameWon()) << "no face card is left";

    UndoRedoMove(true);
    EXPECT_EQ(CardsOf("Dest2"), std::vector<int>{Hearts(11)});
    EXPECT_EQ(CardsOf("Fila1"), (std::vector<int>{Hearts(3), 0, Clubs(5), 0, Spades(6)}));
    EXPECT_EQ(CardsOf("Mazzo_Waste"), discards);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(RowSelection, AnEmptyFoundationRefusesAClick)
{
    Lay(CourtTallyGame, {{"Fila1", {Clubs(5), 0, Spades(6)}}, {"Dest3", {Hearts(12)}}});
    int x = 0;
    int y = 0;
    DropPlace("Dest2", x, y);
    Press(x + 5, y + 5);
    Release(x + 5, y + 5);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_TRUE(CardsOf("Dest1").empty());
}

TEST_F(RowSelection, TheStockDealsToTheRowAndOnceEmptyRedealsItTwice)
{
    Lay(SandwichGame, {{"Fila1", {Hearts(3), 0, Clubs(5)}}});
    const std::size_t stock = CardsOf("Mazzo").size();
    PressStock();
    EXPECT_EQ(CardsOf("Fila1").size(), 5u) << "a gap and the stock's top card join the row";
    EXPECT_EQ(CardsOf("Mazzo").size(), stock - 1);
    EXPECT_TRUE(CardsOf("Mazzo_Waste").empty());

    // The rest of the deck discarded, the stock empty: each press gathers the row and lays it
    // out again, twice a game.
    Lay(SandwichGame, {{"Fila1", {Hearts(3), 0, Clubs(5), 0, Spades(8), 0, Diamonds(12)}}}, "Mazzo_Waste");
    const std::vector<int> row = RowCards();
    ClickCard(Diamonds(12));
    ASSERT_EQ(CardsOf("Dest1"), std::vector<int>{Diamonds(12)}) << "the last card stays picked";
    for (int redeal = 1; redeal <= 3; ++redeal) {
        SCOPED_TRACE(redeal);
        const std::vector<int> before = CardsOf("Fila1");
        const int undoBefore = UndoSteps();
        PressStock();
        EXPECT_EQ(RowCards(), row);
        EXPECT_TRUE(CardsOf("Mazzo").empty());
        EXPECT_TRUE(EveryCardOnceOnTable());
        EXPECT_TRUE(CardsOf("Dest1").empty()) << "a redeal drops the picked card";
        if (redeal <= 2) {
            EXPECT_EQ(UndoSteps(), undoBefore + 1);
        } else {
            EXPECT_EQ(CardsOf("Fila1"), before) << "no redeal is left";
            EXPECT_EQ(UndoSteps(), undoBefore);
        }
    }
    UndoRedoMove(true);
    UndoRedoMove(true);
    EXPECT_EQ(CardsOf("Fila1"), (std::vector<int>{Hearts(3), 0, Clubs(5), 0, Spades(8), 0, Diamonds(12)}));
}

}  // namespace
