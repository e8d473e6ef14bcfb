// The cell games' search on small positions: a win found with the line that wins, a deal proved
// lost when every position was searched, and a budget spent leaving it undecided.

// own
#include "tools/solve/cell_search.h"

// std
#include <gtest/gtest.h>

namespace {

constexpr int Spades = 3;

CellPosition AllHomeBut(int suit, int home)
{
    CellPosition position;
    position.columnCount = 2;
    position.cellCount = 1;
    position.home = {13, 13, 13, 13};
    position.home[suit] = static_cast<std::uint8_t>(home);
    return position;
}

TEST(CellSearchTest, FindsTheWinAndTheLineThatPlaysIt)
{
    CellPosition position = AllHomeBut(Spades, 10);
    // The queen over the jack, the king alone: the queen must wait in the cell.
    position.Push(0, CellCardOf(Spades, 11));
    position.Push(0, CellCardOf(Spades, 12));
    position.Push(1, CellCardOf(Spades, 13));
    const CellRules rules{true, false, 2, 1};
    const CellSearchResult result = SearchCellGame(position, rules, 1000, 100);
    ASSERT_EQ(result.verdict, CellVerdict::Won);
    for (const CellMove& move : result.line)
        PlayCellMove(position, move);
    EXPECT_TRUE(position.Won()) << position.Text();
}

TEST(CellSearchTest, ProvesADealLostOnlyWhenEveryPositionWasSearched)
{
    CellPosition position = AllHomeBut(Spades, 10);
    position.columnCount = 1;
    position.cellCount = 0;
    // The jack under the king and the queen, with nowhere to put the queen.
    position.Push(0, CellCardOf(Spades, 11));
    position.Push(0, CellCardOf(Spades, 13));
    position.Push(0, CellCardOf(Spades, 12));
    const CellRules rules{true, false, 1, 0};
    EXPECT_EQ(SearchCellGame(position, rules, 1000, 100).verdict, CellVerdict::Lost);
    position.cellCount = 1;
    EXPECT_EQ(SearchCellGame(position, CellRules{true, false, 1, 1}, 1000, 100).verdict, CellVerdict::Lost)
        << "one cell: the queen waits there, the king still covers the jack";
    position.cellCount = 2;
    EXPECT_EQ(SearchCellGame(position, CellRules{true, false, 1, 2}, 1000, 100).verdict, CellVerdict::Won);
}

TEST(CellSearchTest, ADealLeftWhenTheBudgetIsSpentIsUndecided)
{
    CellPosition position = AllHomeBut(Spades, 0);
    position.home = {9, 9, 9, 0};
    position.columnCount = 4;
    position.cellCount = 2;
    // Spades and the top four of the other suits, spread so that many positions lie between.
    for (int rank = 1; rank <= 13; ++rank)
        position.Push(rank % 4, CellCardOf(Spades, 14 - rank));
    for (int suit = 0; suit < 3; ++suit)
        for (int rank = 10; rank <= 13; ++rank)
            position.Push((suit + rank) % 4, CellCardOf(suit, rank));
    const CellRules rules{false, false, 4, 2};
    EXPECT_EQ(SearchCellGame(position, rules, 2, 100).verdict, CellVerdict::Undecided);
}

TEST(CellSearchTest, ALineWithADetourIsCutShortAndStillWins)
{
    CellPosition start = AllHomeBut(Spades, 10);
    start.Push(0, CellCardOf(Spades, 11));
    start.Push(0, CellCardOf(Spades, 12));
    start.Push(1, CellCardOf(Spades, 13));
    const CellRules rules{true, false, 2, 1};
    const auto place = [](int base, int index) { return static_cast<std::uint8_t>(base + index); };
    const std::uint8_t queen = static_cast<std::uint8_t>(CellCardOf(Spades, 12));
    const std::uint8_t jack = static_cast<std::uint8_t>(CellCardOf(Spades, 11));
    const std::uint8_t king = static_cast<std::uint8_t>(CellCardOf(Spades, 13));
    // The queen onto the king, into the cell and back onto the king before the cards go home.
    const std::vector<CellMove> detour = {
        {queen, place(CellPlace::Column, 0), place(CellPlace::Column, 1), 1},
        {queen, place(CellPlace::Column, 1), place(CellPlace::Cell, 0), 1},
        {queen, place(CellPlace::Cell, 0), place(CellPlace::Column, 1), 1},
        {jack, place(CellPlace::Column, 0), CellPlace::Foundation, 1},
        {queen, place(CellPlace::Column, 1), CellPlace::Foundation, 1},
        {king, place(CellPlace::Column, 1), CellPlace::Foundation, 1},
    };
    const std::vector<CellMove> shorter = ShortenCellLine(start, rules, detour);
    EXPECT_EQ(shorter.size(), 4u);
    CellPosition position = start;
    for (const CellMove& move : shorter)
        PlayCellMove(position, move);
    EXPECT_TRUE(position.Won()) << position.Text();
}

}  // namespace
