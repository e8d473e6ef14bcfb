// The set the searches keep their positions in, by exact bytes: a position is there once, however
// many others share its slot or bits of its hash, and nothing is lost as the set grows.

// own
#include "tools/solve/exact_positions.h"

// std
#include <gtest/gtest.h>
#include <string>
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

// A caller may give the hash (its search key): positions under one hash are still told apart by
// their bytes, and the same bytes are found again under it.
TEST(ExactPositionSetTest, TellsPositionsApartByTheirBytesWhereTheirHashesCollide)
{
    ExactPositionSet set;
    const auto insert = [&set](std::uint64_t hash, const std::string& bytes) {
        return set.Insert(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), hash);
    };
    const struct {
        const char* what;
        std::uint64_t hash;
        std::string bytes;
        bool fresh;
    } steps[] = {
        {"a first position", 7, "abc", true},
        {"another under the same hash", 7, "abd", true},
        {"a shorter one that begins alike, same hash", 7, "ab", true},
        {"an empty one, same hash", 7, "", true},
        {"the first again", 7, "abc", false},
        {"the shorter again", 7, "ab", false},
        {"the empty one again", 7, "", false},
        {"the first under another hash", 8, "abc", true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(insert(s.hash, s.bytes), s.fresh);
    }
    EXPECT_EQ(set.Size(), 5u);
}

// Four thousand hashes, ten positions each (a table of keys alone would keep one of each ten),
// and one position longer than 255 bytes, while the set grows more than once.
TEST(ExactPositionSetTest, KeepsEveryPositionOfASharedHashAsItGrows)
{
    ExactPositionSet set;
    const auto bytesOf = [](int n) {
        return std::vector<std::uint8_t>{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), 7,
                                         static_cast<std::uint8_t>(n % 3)};
    };
    const auto hashOf = [](int n) { return static_cast<std::uint64_t>(n / 10) * 0x9e3779b97f4a7c15ULL; };
    for (int n = 0; n < 40000; ++n) {
        const std::vector<std::uint8_t> bytes = bytesOf(n);
        ASSERT_TRUE(set.Insert(bytes.data(), bytes.size(), hashOf(n))) << n;
    }
    const std::vector<std::uint8_t> longOne(300, 'x');
    EXPECT_TRUE(set.Insert(longOne.data(), longOne.size(), 1));
    for (int n = 0; n < 40000; ++n) {
        const std::vector<std::uint8_t> bytes = bytesOf(n);
        ASSERT_FALSE(set.Insert(bytes.data(), bytes.size(), hashOf(n))) << n;
    }
    EXPECT_FALSE(set.Insert(longOne.data(), longOne.size(), 1));
    EXPECT_TRUE(set.Insert(longOne.data(), longOne.size() - 1, 1));
    // A prefix of a position is a position of its own.
    const std::vector<std::uint8_t> prefix = {0, 0, 7};
    EXPECT_TRUE(set.Insert(prefix.data(), prefix.size(), hashOf(0)));
    EXPECT_EQ(set.Size(), 40003u);
}

}  // namespace exact_positions_test
