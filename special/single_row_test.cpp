// own
#include "special/single_row.h"
#include "core/card_numbers.h"
#include "core/code_logs.h"
#include "engine/game_params.h"
#include "engine/table_model.h"
#include "engine/undo_redo.h"
#include "tests/support/rules_table_fixture.h"

// std
#include <gtest/gtest.h>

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

}  // namespace
