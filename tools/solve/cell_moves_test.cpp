// The cell games' moves as the generator lists them, on small positions set up by hand: how far a
// run moves, what fills an empty column, alike piles taken as one, the cards sent home at once, and
// a move undone leaving the position and its key as they were.

// own
#include "tools/solve/cell_moves.h"

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Sets up small positions by hand and checks the listed moves, the run limits, the safe home moves
// and the position's keys against results worked out from the rules. Table is the shared builder:
// Column and Cell lay cards through the position's own methods, which keeps its keys right, but
// leave the foundations at 13. SettleHomes then lowers them to match, so it has to follow the last
// card it should count.
constexpr int Hearts = 0;

// The card of a suit and rank; the suits are the card codes' own (CardSuit).
int Card(int suit, int rank) { return CellCardOf(suit, rank); }

// A position with every card home but those laid out by the test.
struct Table {
    CellPosition position;
    Table(int columns, int cells)
    {
        position.columnCount = columns;
        position.cellCount = cells;
        position.home = {13, 13, 13, 13};
    }
    // Lays cards on a column (bottom first), taking them off their foundations' tops.
    void Column(int column, const std::vector<int>& cards)
    {
        for (int card : cards)
            position.Push(column, card);
    }
    void Cell(int cell, int card) { position.PutInCell(cell, card); }
    // Sets the foundations as the cards laid out leave them: each suit home below its lowest card out.
    void SettleHomes()
    {
        // 14 is one above the king, so a suit with no card out ends at 14 - 1 = 13, complete.
        std::array<int, 4> lowest{14, 14, 14, 14};
        const CellCardFacts& f = CellCards();
        // An empty cell reads as 0 and must be skipped: card 0 has rank 0 in suit 0, which would
        // bring that suit's home to -1, stored in a byte as 255.
        const auto see = [&](int card) {
            if (card)
                lowest[f.suit[card]] = std::min<int>(lowest[f.suit[card]], f.rank[card]);
        };
        for (int c = 0; c < position.columnCount; ++c)
            for (int k = 0; k < position.height[c]; ++k)
                see(position.columns[c][k]);
        for (int c = 0; c < position.cellCount; ++c)
            see(position.cells[c]);
        // Hearts 9 and 2 laid out give a home of 1; the hearts from 3 to 8 then lie in no pile at
        // all.
        for (int s = 0; s < 4; ++s)
            position.home[s] = static_cast<std::uint8_t>(lowest[s] - 1);
    }
};

int OtherColourSuit(int suit)
{
    const CellCardFacts& f = CellCards();
    for (int s = 0; s < 4; ++s)
        if (f.red[Card(s, 1)] != f.red[Card(suit, 1)])
            return s;
    return -1;
}

int SameColourOtherSuit(int suit)
{
    const CellCardFacts& f = CellCards();
    for (int s = 0; s < 4; ++s)
        if (s != suit && f.red[Card(s, 1)] == f.red[Card(suit, 1)])
            return s;
    return -1;
}

std::vector<CellMove> Moves(const CellPosition& position, const CellRules& rules, bool alike)
{
    std::vector<CellMove> moves;
    ListCellMoves(position, rules, alike, moves);
    return moves;
}

// The defaulted == compares card, from, to and count together, so a run listed with another count
// does not match.
bool Lists(const std::vector<CellMove>& moves, const CellMove& move)
{
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

TEST(CellMovesTest, ARunMovesAsFarAsTheEmptyCellsAndColumnsAllow)
{
    // Two empty cells and two empty columns open to any card carry 2 + 1 + 2 = 5 onto a card, but
    // 2 + 1 + 1 = 4 onto an empty column, since the column being filled cannot help. Where only
    // kings fill columns, both limits fall back to 2 + 1 = 3.
    const struct {
        const char* what;
        int emptyCells;
        int emptyColumns;
        bool kingsOnly;
        int ontoCard;
        int ontoEmpty;
    } cases[] = {
        {"no room: one card", 0, 0, false, 1, 1},
        {"two empty cells", 2, 0, false, 3, 3},
        {"cells and columns that take any card add up", 2, 2, false, 5, 4},
        {"empty columns that take kings only carry nothing", 2, 2, true, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Table table(4, 4);
        for (int k = 0; k < 4 - c.emptyCells; ++k)
            table.Cell(k, Card(Hearts, 2 + k));
        for (int k = 0; k < 4 - c.emptyColumns; ++k)
            table.Column(k, {Card(Hearts, 8 + k)});
        const CellRules rules{true, c.kingsOnly, 4, 4};
        EXPECT_EQ(CellRunLimit(table.position, rules, false), c.ontoCard);
        EXPECT_EQ(CellRunLimit(table.position, rules, true), c.ontoEmpty);
    }
}

TEST(CellMovesTest, ARunGoesOntoACardByTheOneCardThatBuildsOnItAndOnlyAsFarAsItMay)
{
    const int red = Hearts, redToo = SameColourOtherSuit(Hearts), black = OtherColourSuit(Hearts);
    // The cast keeps the braces of CellMove legal: an int that is not a constant may not be
    // narrowed to a byte there.
    const auto card = [](int suit, int rank) { return static_cast<std::uint8_t>(Card(suit, rank)); };
    Table table(3, 2);
    // Alternating colours: a run of three from a black 10; a red jack takes the whole run, a red 9
    // only the black 8 on its top.
    table.Column(0, {card(black, 10), card(red, 9), card(black, 8)});
    table.Column(1, {card(redToo, 11)});
    table.Column(2, {card(redToo, 9)});
    table.SettleHomes();
    const CellRules rules{false, false, 3, 2};
    std::vector<CellMove> moves = Moves(table.position, rules, false);
    EXPECT_TRUE(Lists(moves, {card(black, 10), 0, 1, 3})) << "the run of three onto the jack";
    EXPECT_TRUE(Lists(moves, {card(black, 8), 0, 2, 1})) << "its top card onto the 9";
    EXPECT_FALSE(Lists(moves, {card(red, 9), 0, 1, 2})) << "a red 9 does not go on a red jack";
    EXPECT_TRUE(Lists(moves, {card(black, 8), 0, CellPlace::Cell + 1, 1}));
    // No column is empty here, so the lists can differ only by cells: each of the three tops is
    // offered cells 0 and 1 without alike, and one cell with it.
    EXPECT_EQ(Moves(table.position, rules, true).size() + 3, moves.size())
        << "alike cells count as one: the second empty cell is not offered again to the three tops";
    // One empty cell brings the limit to 1 + 1 = 2, while the 10 can reach the jack only together
    // with the two cards on it.
    table.Cell(0, card(red, 13));
    moves = Moves(table.position, rules, false);
    EXPECT_FALSE(Lists(moves, {card(black, 10), 0, 1, 3})) << "with one cell empty a run of two moves at most";
}

TEST(CellMovesTest, OnlyAKingOrARunFromOneFillsAnEmptyColumnWhereTheRulesSaySo)
{
    Table table(3, 1);
    table.Column(0, {Card(Hearts, 1), Card(Hearts, 13), Card(Hearts, 12)});
    table.Column(1, {Card(Hearts, 5)});
    table.SettleHomes();
    const auto toEmpty = [&](bool kingsOnly) {
        std::vector<int> counts;
        for (const CellMove& move : Moves(table.position, CellRules{true, kingsOnly, 3, 1}, false))
            if (move.to == 2)
                counts.push_back(move.count);
        std::sort(counts.begin(), counts.end());
        return counts;
    };
    EXPECT_EQ(toEmpty(true), (std::vector<int>{2})) << "the king with its queen only";
    // The 5 is alone in its column, and no second 1 is expected for it: moving a whole column to
    // an empty one only swaps the two, so it must not be listed.
    EXPECT_EQ(toEmpty(false), (std::vector<int>{1, 2})) << "the queen alone too";
}

TEST(CellMovesTest, ACardGoesHomeAtOnceOnlyWhereNoCardCouldStillWantIt)
{
    // The 5 of hearts can hold a 4 of either suit of the other colour, so both suits are needed:
    // homes of 4 and 4 mean both those 4s are home, 4 and 3 leave one out.
    const int other = OtherColourSuit(Hearts);
    const int otherToo = SameColourOtherSuit(other);
    const struct {
        const char* what;
        bool inSuit;
        int otherHome;
        int otherTooHome;
        bool safe;
    } cases[] = {
        {"in suit, every card that goes home is safe", true, 0, 0, true},
        {"alternating: both cards of the other colour that build on it are home", false, 4, 4, true},
        {"alternating: one of them is still out", false, 4, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Table table(1, 1);
        table.position.home = {13, 13, 13, 13};
        table.position.home[Hearts] = 4;
        table.position.home[other] = static_cast<std::uint8_t>(c.otherHome);
        table.position.home[otherToo] = static_cast<std::uint8_t>(c.otherTooHome);
        EXPECT_EQ(IsSafeHomeMove(table.position, CellRules{c.inSuit, false, 1, 1}, Card(Hearts, 5)), c.safe);
    }
}

TEST(CellMovesTest, EveryMoveUndoneLeavesThePositionAndItsKeyAsTheyWere)
{
    Table table(4, 2);
    table.Column(0, {Card(Hearts, 9), Card(Hearts, 2)});
    table.Column(1, {Card(Hearts, 3), Card(OtherColourSuit(Hearts), 8)});
    table.Column(2, {Card(Hearts, 13)});
    table.Cell(1, Card(Hearts, 1));
    table.SettleHomes();
    const CellRules rules{false, false, 4, 2};
    const std::vector<CellMove> moves = Moves(table.position, rules, false);
    // Keeps the loop from passing on a short list. The eight are the ace home or to column 3, the
    // 2 to cell 0 or column 3, the 8 home, to cell 0 or to column 3, and the king to cell 0.
    ASSERT_GE(moves.size(), 8u);
    for (const CellMove& move : moves) {
        CellPosition position = table.position;
        PlayCellMove(position, move);
        // Key() ignores the order of columns and cells, so a move that only swaps piles, such as
        // the king to empty column 3, would keep the key and fail here.
        EXPECT_NE(position.Key(), table.position.Key());
        UndoCellMove(position, move);
        EXPECT_TRUE(position.SamePiles(table.position)) << position.Text();
        EXPECT_EQ(position.Key(), table.position.Key());
        // SamePiles() leaves homePile out, so a pile number not restored after a move home would
        // show only here.
        EXPECT_EQ(position.homePile, table.position.homePile);
    }
}

TEST(CellMovesTest, ColumnsAndCellsInAnotherOrderAreTheSamePosition)
{
    // Neither Key() nor ExactBytes() reads home, so the foundations can stay at 13 in this test.
    Table one(3, 2), two(3, 2);
    one.Column(0, {Card(Hearts, 9), Card(Hearts, 2)});
    one.Column(2, {Card(Hearts, 5)});
    one.Cell(0, Card(Hearts, 7));
    two.Column(1, {Card(Hearts, 5)});
    two.Column(2, {Card(Hearts, 9), Card(Hearts, 2)});
    two.Cell(1, Card(Hearts, 7));
    EXPECT_EQ(one.position.Key(), two.position.Key());
    Table three(3, 2);
    three.Column(0, {Card(Hearts, 2), Card(Hearts, 9)});
    three.Column(2, {Card(Hearts, 5)});
    three.Cell(0, Card(Hearts, 7));
    EXPECT_NE(one.position.Key(), three.position.Key()) << "the same cards in another order in a column";
    // The exact bytes the searches keep positions by make the same positions one, and tell apart
    // even cards cut between two columns another way.
    Table four(3, 2);
    four.Column(0, {Card(Hearts, 9)});
    four.Column(1, {Card(Hearts, 2), Card(Hearts, 5)});
    four.Cell(0, Card(Hearts, 7));
    const auto bytes = [](const Table& table) {
        std::vector<std::uint8_t> out;
        table.position.ExactBytes(out);
        return out;
    };
    EXPECT_EQ(bytes(one), bytes(two));
    EXPECT_NE(bytes(one), bytes(three)) << "the same cards in another order in a column";
    EXPECT_NE(bytes(one), bytes(four)) << "the same cards in the same order, cut between the columns elsewhere";
}

}  // namespace
