// The stock games' search on small deals set up by hand: a deal won only by taking a card back
// from a foundation is won where the rules give cards back and proved lost where they do not, and
// the winning line plays to the end.

// own
#include "tools/solve/stock_search.h"

// std
#include <gtest/gtest.h>

namespace stock_search_test {

// (Names of their own: the tests of a folder may be compiled as one source.)
constexpr int HeartsSuit = 0, ClubsSuit = 2;

std::uint8_t SuitCard(int suit, int rank) { return static_cast<std::uint8_t>(CellCardOf(suit, rank)); }

// The ace of hearts face down under its two; the other hearts and the clubs from the four up in
// the stock, the clubs' ace to three home, the rest home. The two waits for a black three, and both
// are home: only the three of clubs taken back (onto a red four built on a king from the stock in
// the empty column) lets the two go and the ace turn up.
TEST(StockSearchTest, WinsByATakeBackWhereTheRulesGiveCardsBackAndProvesTheDealLostElsewhere)
{
    struct Case {
        const char* what;
        bool takeBacks;
        StockVerdict verdict;
    };
    const Case cases[] = {
        {"cards taken back", true, StockVerdict::Won},
        {"no card taken back", false, StockVerdict::Lost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StockRules rules;
        rules.columns = 2;
        rules.kingsOnly = true;
        rules.takeBacks = c.takeBacks;
        StockDeal deal;
        StockPosition start;
        start.home = {0, 13, 3, 13};
        deal.down[0] = {SuitCard(HeartsSuit, 1)};
        start.down[0] = 1;
        start.up[0][0] = SuitCard(HeartsSuit, 2);
        start.height[0] = 1;
        for (int rank = 13; rank >= 3; --rank) {
            start.stock[start.stockCount++] = SuitCard(HeartsSuit, rank);
            if (rank >= 4)
                start.stock[start.stockCount++] = SuitCard(ClubsSuit, rank);
        }
        const StockSearchResult result = SearchStockGame(start, rules, deal, 1000000, 1000);
        ASSERT_EQ(result.verdict, c.verdict);
        if (result.verdict != StockVerdict::Won)
            continue;
        StockPosition position = start;
        for (const StockMove& move : result.line)
            PlayStockMove(position, rules, deal, move);
        EXPECT_TRUE(position.Won()) << position.Text(rules.columns);
    }
}

// The five of hearts goes home by the rules, and the win needs it on the table: the four of spades
// must go onto it to free the three of spades and the seven of hearts, and once the five is home
// it comes back only onto a black six in a column, which here is nowhere to be had (the seven of
// hearts it would need is the one buried). Lying on a face-down card, the five must not be sent
// home at once; lying on a black six it is built on, it may: it comes back onto that six with the
// four laid on it.
TEST(StockSearchTest, ACardSentHomeAtOnceLosesNoWinItsPlaceOnTheTableWasNeededFor)
{
    constexpr int SpadesSuit = 3;
    struct Case {
        const char* what;
        bool onSix;
        bool takeBacks;
    };
    const Case cases[] = {
        {"the five on a face-down card", false, true},
        {"the five on the six it is built on", true, true},
        {"the five on the six, no card taken back", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StockRules rules;
        rules.columns = 2;
        rules.kingsOnly = true;
        rules.takeBacks = c.takeBacks;
        StockDeal deal;
        StockPosition start;
        start.home = {4, 13, 13, 2};
        deal.down[0] = {SuitCard(HeartsSuit, 6)};
        start.down[0] = 1;
        if (c.onSix)
            start.up[0][start.height[0]++] = SuitCard(SpadesSuit, 6);
        start.up[0][start.height[0]++] = SuitCard(HeartsSuit, 5);
        deal.down[1] = {SuitCard(HeartsSuit, 7), SuitCard(SpadesSuit, 3)};
        start.down[1] = 2;
        start.up[1][start.height[1]++] = SuitCard(SpadesSuit, 4);
        for (int rank = 8; rank <= 13; ++rank)
            start.stock[start.stockCount++] = SuitCard(HeartsSuit, rank);
        for (int rank = 5; rank <= 13; ++rank)
            if (!(c.onSix && rank == 6))
                start.stock[start.stockCount++] = SuitCard(SpadesSuit, rank);
        // The complete pass alone too: the first passes, which send no such card home, would win
        // it before.
        for (const bool completeOnly : {false, true}) {
            const StockSearchResult result = SearchStockGame(start, rules, deal, 2000000, 1000, completeOnly);
            ASSERT_EQ(result.verdict, StockVerdict::Won) << (completeOnly ? "the complete pass alone" : "");
            StockPosition position = start;
            for (const StockMove& move : result.line)
                PlayStockMove(position, rules, deal, move);
            EXPECT_TRUE(position.Won()) << position.Text(rules.columns);
        }
    }
}

// A budget too small to search every position leaves the deal undecided, never lost.
TEST(StockSearchTest, ABudgetSpentLeavesTheDealUndecided)
{
    StockRules rules;
    rules.columns = 2;
    rules.kingsOnly = true;
    rules.takeBacks = true;
    StockDeal deal;
    StockPosition start;
    start.home = {0, 13, 3, 13};
    deal.down[0] = {SuitCard(HeartsSuit, 1)};
    start.down[0] = 1;
    start.up[0][0] = SuitCard(HeartsSuit, 2);
    start.height[0] = 1;
    for (int rank = 13; rank >= 3; --rank)
        start.stock[start.stockCount++] = SuitCard(HeartsSuit, rank);
    EXPECT_EQ(SearchStockGame(start, rules, deal, 3, 1000).verdict, StockVerdict::Undecided);
}

}  // namespace stock_search_test
