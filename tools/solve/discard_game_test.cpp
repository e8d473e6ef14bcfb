// Golf and its kin searched over their own moves, on small deals set up by hand: a win found with
// its line (the stock turned out at the end), a deal proved lost, a king and an ace joined only
// where the rules say, and positions told apart by the discard's top alone.

// own
#include "tools/solve/discard_game.h"
#include "core/cards/card_numbers.h"

// std
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// A card of the first suit by rank, or of the second suit.
int Rank(int rank, int suitOffset = 0) { return rank + 13 * suitOffset; }

DiscardDeal Deal(std::vector<std::vector<int>> columns, std::vector<int> stock, int top, bool wrap)
{
    DiscardDeal deal;
    deal.columnCount = static_cast<int>(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c)
        deal.columns[c] = columns[c];
    deal.stock = std::move(stock);
    deal.discardTop = top;
    deal.wrap = wrap;
    return deal;
}

TEST(DiscardGameTest, FindsTheWinAndTurnsTheStockOutAfterIt)
{
    // The 5 on the discard takes the 4 or the 6, and either way the other column waits for the
    // stock's 5; the 10 beneath it is turned out after the columns are cleared.
    const DiscardDeal deal =
        Deal({{Rank(3), Rank(4)}, {Rank(7), Rank(6)}}, {Rank(10), Rank(5, 1)}, Rank(5), false);
    const DiscardSearchResult result = SearchDiscardGame(deal, 1000, 100);
    ASSERT_EQ(result.verdict, DiscardVerdict::Won);
    DiscardPosition position = DiscardStart(deal);
    for (int move : result.line)
        PlayDiscardMove(deal, position, move);
    EXPECT_TRUE(DiscardColumnsCleared(deal, position));
    EXPECT_EQ(position.stockLeft, 0) << "the stock is turned out as the win needs";
}

TEST(DiscardGameTest, JoinsAKingAndAnAceOnlyWhereTheRulesSaySo)
{
    const struct {
        const char* what;
        bool wrap;
        DiscardVerdict verdict;
    } cases[] = {
        {"no king on an ace: the queen under the king stays", false, DiscardVerdict::Lost},
        {"a king on an ace, then the queen", true, DiscardVerdict::Won},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DiscardDeal deal = Deal({{Rank(12), Rank(13, 1)}}, {}, Rank(1), c.wrap);
        EXPECT_EQ(SearchDiscardGame(deal, 1000, 100).verdict, c.verdict);
    }
}

TEST(DiscardGameTest, ADealLeftWhenTheBudgetIsSpentIsUndecided)
{
    const DiscardDeal deal = Deal({{Rank(9), Rank(2)}, {Rank(7), Rank(4)}}, {Rank(3), Rank(6), Rank(8)}, Rank(5), false);
    EXPECT_EQ(SearchDiscardGame(deal, 1, 100).verdict, DiscardVerdict::Undecided);
    EXPECT_NE(SearchDiscardGame(deal, 1000, 100).verdict, DiscardVerdict::Undecided);
}

TEST(DiscardGameTest, APositionIsKnownByTheHeightsTheStockAndTheDiscardsTop)
{
    // Two orders of the same four cards that end on the same card: the discard piles differ
    // beneath their tops, the positions do not.
    const DiscardDeal deal = Deal({{Rank(6)}, {Rank(4)}, {Rank(5, 1)}, {Rank(5, 2)}}, {Rank(9)}, Rank(5), false);
    DiscardPosition one = DiscardStart(deal), two = DiscardStart(deal);
    for (int column : {0, 2, 1, 3})
        PlayDiscardMove(deal, one, column);
    for (int column : {1, 2, 0, 3})
        PlayDiscardMove(deal, two, column);
    EXPECT_EQ(one.Key(), two.Key());
    PlayDiscardMove(deal, one, DiscardStockMove);
    EXPECT_NE(one.Key(), two.Key()) << "the stock turned: another discard top and stock";
}

TEST(DiscardGameTest, AKeyHoldsEveryColumnTheStockAndTheTopWholeSoNoTwoPositionsShareIt)
{
    // The widest deals the table reads: Black Hole's seventeen columns of three (two bits a
    // height) and Golf's seven of five (three bits), the stock as large as it may be.
    const struct {
        const char* what;
        int columns;
        int heightBits;
    } shapes[] = {{"seventeen columns of three", 17, 2}, {"seven columns of five", 7, 3}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.what);
        DiscardPosition base;
        for (int c = 0; c < shape.columns; ++c)
            base.height[c] = 1;
        base.stockLeft = 30;
        base.top = 20;
        const int highest = (1 << shape.heightBits) - 1;
        std::vector<DiscardPosition> positions(1, base);
        for (int c = 0; c < shape.columns; ++c)
            for (int height : {0, highest}) {
                positions.push_back(base);
                positions.back().height[c] = static_cast<std::uint8_t>(height);
            }
        for (int stock : {0, 63})
            for (int top : {0, 1, 52}) {
                positions.push_back(base);
                positions.back().stockLeft = static_cast<std::uint8_t>(stock);
                positions.back().top = static_cast<std::uint8_t>(top);
            }
        std::set<std::uint64_t> keys;
        for (const DiscardPosition& position : positions)
            keys.insert(position.Key(shape.heightBits));
        EXPECT_EQ(keys.size(), positions.size());
    }
}

}  // namespace
