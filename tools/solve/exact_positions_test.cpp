// The set the searches keep their positions in, by exact bytes: a position is there once, however
// many others share its slot or bits of its hash, and nothing is lost as the set grows.

// own
#include "tools/solve/exact_positions.h"

// std
#include <gtest/gtest.h>
#include <vector>

namespace exact_positions_test {

TEST(ExactPositionSetTest, KeepsEveryPositionOnceByItsBytes)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> first, second;
        bool secondIsNew;
    };
    const Case cases[] = {
        {"the same bytes", {1, 2, 3}, {1, 2, 3}, false},
        {"one byte apart", {1, 2, 3}, {1, 2, 4}, true},
        {"one a prefix of the other", {1, 2, 3}, {1, 2}, true},
        {"the same bytes, longer than a word", std::vector<std::uint8_t>(70, 9), std::vector<std::uint8_t>(70, 9),
         false},
        {"nothing and a zero byte", {}, {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExactPositionSet set;
        EXPECT_TRUE(set.Insert(c.first));
        EXPECT_EQ(set.Insert(c.second), c.secondIsNew);
        EXPECT_FALSE(set.Insert(c.first));
        EXPECT_EQ(set.Size(), c.secondIsNew ? 2u : 1u);
    }
}

// Many positions that differ in a byte or two (as a search's do), inserted while the set grows
// several times over, each found again afterwards and none taken for another.
TEST(ExactPositionSetTest, FindsEveryPositionAgainAfterGrowing)
{
    std::vector<std::vector<std::uint8_t>> positions;
    ExactPositionSet set;
    for (int k = 0; k < 200000; ++k) {
        std::vector<std::uint8_t> bytes(20 + k % 50, 0);
        for (int b = 0; b < 3; ++b)
            bytes[(k * 7 + b * 13) % bytes.size()] = static_cast<std::uint8_t>(k >> (8 * b));
        if (set.Insert(bytes))
            positions.push_back(bytes);
    }
    EXPECT_EQ(set.Size(), positions.size());
    EXPECT_GT(positions.size(), 150000u);
    for (const auto& bytes : positions)
        ASSERT_FALSE(set.Insert(bytes));
    std::vector<std::uint8_t> other(71, 0);  // longer than any inserted
    other[0] = 1;
    EXPECT_TRUE(set.Insert(other)) << "a position never inserted";
}

}  // namespace exact_positions_test
