// The table of positions kept whole: positions whose keys collide stay apart, the same position
// is found again under its key, and nothing is lost as the table grows.

// own
#include "tools/solve/exact_key_table.h"

// std
#include <gtest/gtest.h>
#include <string>

namespace {

bool Insert(ExactKeyTable& table, std::uint64_t key, const std::string& bytes)
{
    return table.Insert(key, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(ExactKeyTableTest, TellsPositionsApartByTheirBytesWhereTheirKeysCollide)
{
    ExactKeyTable table;
    const struct {
        const char* what;
        std::uint64_t key;
        std::string bytes;
        bool fresh;
    } steps[] = {
        {"a first position", 7, "abc", true},
        {"another under the same key", 7, "abd", true},
        {"a shorter one that begins alike, same key", 7, "ab", true},
        {"an empty one, same key", 7, "", true},
        {"the first again", 7, "abc", false},
        {"the shorter again", 7, "ab", false},
        {"the empty one again", 7, "", false},
        {"the first under another key", 8, "abc", true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(Insert(table, s.key, s.bytes), s.fresh);
    }
    EXPECT_EQ(table.Size(), 5u);
}

TEST(ExactKeyTableTest, KeepsEveryPositionAsItGrows)
{
    // Far more positions than the first slots, on a few keys only, and a long one past 255 bytes.
    ExactKeyTable table;
    const std::string longOne(300, 'x');
    const auto bytesOf = [](int n) { return std::to_string(n); };
    for (int n = 0; n < 20000; ++n)
        ASSERT_TRUE(Insert(table, static_cast<std::uint64_t>(n % 100) * 0x9e3779b97f4a7c15ULL, bytesOf(n)));
    EXPECT_TRUE(Insert(table, 1, longOne));
    for (int n = 0; n < 20000; n += 7)
        ASSERT_FALSE(Insert(table, static_cast<std::uint64_t>(n % 100) * 0x9e3779b97f4a7c15ULL, bytesOf(n)));
    EXPECT_FALSE(Insert(table, 1, longOne));
    EXPECT_FALSE(Insert(table, 1, longOne));
    EXPECT_TRUE(Insert(table, 1, std::string(299, 'x')));
    EXPECT_EQ(table.Size(), 20002u);
}

}  // namespace
