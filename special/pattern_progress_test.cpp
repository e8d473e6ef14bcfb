// own
#include "special/pattern_progress.h"

// std
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Ranks row by row; 0 is an empty place.
struct RunsCase {
    const char* what;
    std::array<int, 16> ranks;
    std::vector<int> discarded;  // ranks from the discard pile's bottom, four a run
    int expected;
};

TEST(PatternProgressTest, RunsOfFourCountLinesThatCanStillBecomeRuns)
{
    const RunsCase cases[] = {
        {"an empty square", {}, {}, 0},
        {"a lone card: a row and a column of one", {7}, {}, 2},
        {"five and seven a place apart wait for the six", {5, 0, 7}, {}, 4 + 1 + 1},
        {"five and nine can never share a run", {5, 0, 0, 9}, {}, -4 * 2 + 1 + 1},
        {"a falling run round the corner: two, ace, king", {2, 1, 13}, {}, 9 + 1 + 1 + 1},
        {"two cards of one rank in a line block it", {0, 4, 4}, {}, -4 * 2 + 1 + 1},
        {"a column counts as a row does", {3, 0, 0, 0, 4, 0, 0, 0, 5}, {}, 9 + 1 + 1 + 1},
        {"the run's order must follow the line", {3, 5, 4}, {}, -4 * 3 + 1 + 1 + 1},
        {"three, four, five wait for the six", {3, 4, 5}, {}, 9 + 3},
        {"... while no run from three has gone", {3, 4, 5}, {5, 4, 3, 2}, 9 + 3},
        {"... and for nothing once one has", {3, 4, 5}, {6, 5, 4, 3}, -4 * 3 + 3},
        {"a second run from one rank can never be made up", {}, {1, 2, 3, 4, 4, 3, 2, 1}, -100},
        {"a run from the queen round the corner counts from the queen", {}, {12, 13, 1, 2, 2, 1, 13, 12}, -100},
    };
    for (const RunsCase& c : cases)
        EXPECT_EQ(RunsOfFourProgress(c.ranks, c.discarded), c.expected) << c.what;
}

struct MagicCase {
    const char* what;
    std::array<int, 9> ranks;
    int expected;
};

TEST(PatternProgressTest, MagicSquareCountsCardsOfTheNearestSquare)
{
    const MagicCase cases[] = {
        {"an empty square", {}, 0},
        {"a five in the middle stands in every square's place", {0, 0, 0, 0, 5, 0, 0, 0, 0}, 1 + 2},
        {"a five in a corner stands in its place in the square of fives", {5}, 1 + 2},
        {"the square of 1 to 9 with its corners still to come", {0, 1, 0, 3, 5, 7, 0, 9, 0}, 5 + 2 * 5},
        {"a finished square", {2, 7, 6, 9, 5, 1, 4, 3, 8}, 9 + 2 * 9},
        {"of two twos in opposite corners only one stands in its place", {2, 0, 0, 0, 0, 0, 0, 0, 2}, 1 + 2 + 1},
        {"no square holds a card above nine", {13, 10, 11}, 0},
    };
    for (const MagicCase& c : cases)
        EXPECT_EQ(MagicSquareProgress(c.ranks), c.expected) << c.what;
}

struct RingCase {
    const char* what;
    std::array<int, 13> ranks;
    int expected;
};

TEST(PatternProgressTest, ThirteenRingCountsCardsWhereOneRunWantsThem)
{
    const RingCase cases[] = {
        {"an empty ring", {}, 0},
        {"a whole run from the first pile", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 13},
        {"a whole run round the corner", {12, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 13},
        {"two runs started at different places do not add up", {1, 2, 0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0}, 3},
        {"a falling run is no run", {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 1},
    };
    for (const RingCase& c : cases)
        EXPECT_EQ(ThirteenRingProgress(c.ranks), c.expected) << c.what;
}

}  // namespace
