// own
#include "special/cribbage.h"

// std
#include <gtest/gtest.h>

namespace {

// Card codes: suit (0 hearts, 1 diamonds, 2 clubs, 3 spades) times 13 plus the rank.
constexpr int H(int rank) { return rank; }
constexpr int D(int rank) { return 13 + rank; }
constexpr int C(int rank) { return 26 + rank; }
constexpr int S(int rank) { return 39 + rank; }
constexpr int Missing = -1;

struct HandCase {
    const char* what;
    bool isHand;
    CribbageCards cards;
    int starter;
    CribbageScore expected;
};

const HandCase kHands[] = {
    {"three fives and the jack of the starter's suit: 29", true, {H(5), D(5), C(5), S(11)}, S(5), {16, 12, 0, 0, 1}},
    {"a double run of four with a pair", true, {H(3), D(4), C(4), S(5)}, H(5), {0, 4, 12, 0, 0}},
    {"a double run of three with a king", true, {H(3), D(4), C(5), S(5)}, H(13), {4, 2, 6, 0, 0}},
    {"a double run of four: 3 4 5 6 6", true, {H(3), D(4), C(5), S(6)}, H(6), {6, 2, 8, 0, 0}},
    {"a run of five counts 5 and nothing else", true, {H(3), D(4), C(5), S(6)}, H(7), {4, 0, 5, 0, 0}},
    {"four hearts in the hand with a spade starter: flush 4", true, {H(1), H(3), H(8), H(12)}, S(9), {0, 0, 0, 4, 0}},
    {"five hearts in the hand: flush 5", true, {H(1), H(3), H(8), H(12)}, H(9), {0, 0, 0, 5, 0}},
    {"four hearts in the crib with a spade starter: no flush", false, {H(1), H(3), H(8), H(12)}, S(9), {0, 0, 0, 0, 0}},
    {"five hearts in the crib: flush 5", false, {H(1), H(3), H(8), H(12)}, H(9), {0, 0, 0, 5, 0}},
    {"his heels: a jack starter gives the hand 2", true, {H(1), D(3), C(8), S(12)}, D(11), {0, 0, 0, 0, 2}},
    {"his heels is not the crib's", false, {H(1), D(3), C(8), S(12)}, D(11), {0, 0, 0, 0, 0}},
    {"the jack of another suit is no nobs", true, {H(11), D(2), C(8), S(6)}, C(1), {2, 0, 0, 0, 0}},
    {"the last deal without a starter: a four-card flush, no nobs", true, {H(5), H(10), H(11), H(4)}, Missing, {4, 0, 0, 4, 0}},
    {"without a starter a run and pair of four cards", true, {H(2), D(3), C(4), S(4)}, Missing, {0, 2, 6, 0, 0}},
    {"a missing hand card spoils the flush and never makes fifteen", true, {H(5), H(10), Missing, H(9)}, H(7), {2, 0, 0, 0, 0}},
};

}  // namespace

TEST(CribbageScoringTest, HandsAndCribsScoreByTheCribbageCount)
{
    for (const HandCase& c : kHands) {
        SCOPED_TRACE(c.what);
        const CribbageScore got = ScoreCribbageHand(c.isHand, c.cards, c.starter);
        EXPECT_EQ(got.fifteens, c.expected.fifteens);
        EXPECT_EQ(got.pairs, c.expected.pairs);
        EXPECT_EQ(got.runs, c.expected.runs);
        EXPECT_EQ(got.flush, c.expected.flush);
        EXPECT_EQ(got.nobs, c.expected.nobs);
    }
    EXPECT_EQ(ScoreCribbageHand(true, {H(5), D(5), C(5), S(11)}, S(5)).Total(), 29);
    EXPECT_EQ(CountPairs({H(7), D(7), C(7), S(7)}, H(2)), 6);
}

TEST(CribbageScoringTest, TheDealsLeftFollowTheStock)
{
    const struct {
        int stock;
        const char* text;
    } cases[] = {{52, "6"}, {44, "6"}, {43, "5"}, {36, "5"}, {35, "4"}, {28, "4"}, {27, "3"}, {20, "3"},
                 {19, "2"}, {12, "2"}, {11, "1"}, {4, "1"},  {3, "0"},  {0, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(CribbageDealsLeftText(c.stock), c.text) << c.stock << " cards in the stock";
}

TEST(CribbageScoringTest, TheSquareScoresRowsAndColumnsWithHeelsOnceAndNoNobsInColumns)
{
    // Row 1 holds the jack of spades; the starter is the jack of hearts. The columns run
    // ace to four and share nothing else.
    const std::array<int, 16> grid{S(11), D(2), C(3), H(13),  //
                                   D(1),  C(6), S(8), D(9),   //
                                   C(12), H(7), D(12), S(4),  //
                                   H(4),  S(1), C(10), C(2)};
    const int starter = H(11);
    const CribbageSquareScore square = ScoreCribbageSquareCards(grid, starter);
    EXPECT_EQ(square.rows[0].nobs, 2) << "his heels in row 1 only; the jack of spades is no nobs";
    for (std::size_t r = 1; r < 4; ++r)
        EXPECT_EQ(square.rows[r].nobs, 0);
    for (const CribbageScore& column : square.columns)
        EXPECT_EQ(column.nobs, 0);
    int lines = 0;
    for (const CribbageScore& line : square.rows)
        lines += line.Total();
    for (const CribbageScore& line : square.columns)
        lines += line.Total();
    EXPECT_EQ(square.Total(), lines);

    // A row of four hearts scores a hand's flush in the square.
    std::array<int, 16> flushRow = grid;
    flushRow[4] = H(1), flushRow[5] = H(6), flushRow[6] = H(8), flushRow[7] = H(9);
    EXPECT_EQ(ScoreCribbageSquareCards(flushRow, S(2)).rows[1].flush, 4);
    // Jack of the starter's suit in a row is nobs; in a column it is not counted.
    EXPECT_EQ(ScoreCribbageSquareCards(grid, S(2)).rows[0].nobs, 1);
}
