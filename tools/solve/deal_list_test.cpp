// The deal lists a measurement names: the drawn list is the game numbers a player's new game draws,
// the same on every run, and a part of it is the same numbers as the whole list has there.

// own
#include "tools/solve/deal_list.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<long long> Numbers(const std::string& list, long long first, long long count)
{
    std::vector<long long> numbers;
    std::string error;
    EXPECT_TRUE(DealListNumbers(list, first, count, numbers, error)) << error;
    return numbers;
}

TEST(DealListTest, TheMeasuredListIsTheNumbersAPlayersNewGameDrawsFromSeedOne)
{
    // Pinned: a figure in the chances table names this list, so the list must never change.
    EXPECT_EQ(Numbers(MeasuredDealList, 1, 3), (std::vector<long long>{182615714996, 94863399552, 3197933485860}));
    EXPECT_EQ(Numbers(MeasuredDealList, 2, 4), (std::vector<long long>{94863399552, 3197933485860, 350352468480,
                                                                       3619839098100}))
        << "a part of the list starts where it lies in the whole";
    EXPECT_NE(Numbers("drawn2", 1, 3), Numbers(MeasuredDealList, 1, 3)) << "another seed, another list";
    for (long long number : Numbers(MeasuredDealList, 1, 200)) {
        EXPECT_GT(number, 0);
        EXPECT_LT(number, 10000000000000LL) << "13 digits at most";
    }
}

TEST(DealListTest, TheNumberedListCountsFromTheFirstNumber)
{
    EXPECT_EQ(Numbers(NumberedDealList, 193, 3), (std::vector<long long>{193, 194, 195}));
}

TEST(DealListTest, RefusesWhatIsNoList)
{
    const struct {
        const char* list;
        long long first;
        long long count;
        const char* why;
    } cases[] = {
        {"drawn", 1, 1, "no seed"},
        {"drawn0", 1, 1, "seed 0 is no positive number"},
        {"drawn1x", 1, 1, "a seed that is no number"},
        {"random", 1, 1, "an unknown name"},
        {"drawn1", 0, 1, "the first deal is deal 1"},
        {"numbers", 1, 0, "no deal at all"},
    };
    for (const auto& c : cases) {
        std::vector<long long> numbers;
        std::string error;
        EXPECT_FALSE(DealListNumbers(c.list, c.first, c.count, numbers, error)) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
}

}  // namespace
