// The exact table of positions: bytes with equal hashes stay apart, and nothing is lost as the
// table grows; and the Spider position's exact bytes tell apart what the rules tell apart, no more.

// own
#include "tools/solve/exact_key_table.h"
#include "tools/solve/spider_position.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace exact_key_table_test {

TEST(ExactKeyTableTest, BytesWithOneHashStayApartAndNoneIsLostAsTheTableGrows)
{
    ExactKeyTable table;
    // Four thousand hashes, ten entries each: a key table would take each hash's first entry for
    // all ten. Enough of them that the table grows more than once.
    const auto bytesOf = [](int n) {
        return std::vector<std::uint8_t>{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), 7,
                                         static_cast<std::uint8_t>(n % 3)};
    };
    const auto hashOf = [](int n) { return static_cast<std::uint64_t>(n / 10) * 0x9e3779b97f4a7c15ULL; };
    for (int n = 0; n < 40000; ++n) {
        const std::vector<std::uint8_t> bytes = bytesOf(n);
        ASSERT_TRUE(table.Insert(bytes.data(), bytes.size(), hashOf(n))) << n;
    }
    for (int n = 0; n < 40000; ++n) {
        const std::vector<std::uint8_t> bytes = bytesOf(n);
        ASSERT_FALSE(table.Insert(bytes.data(), bytes.size(), hashOf(n))) << n;
    }
    EXPECT_EQ(table.Size(), 40000u);
    // A prefix of an entry is an entry of its own.
    const std::vector<std::uint8_t> prefix = {0, 0, 7};
    EXPECT_TRUE(table.Insert(prefix.data(), prefix.size(), hashOf(0)));
}

constexpr int Hearts = 0, Diamonds = 1, Spades = 3;
int Card(int suit, int rank, int deck = 0) { return deck * 52 + suit * 13 + rank; }

struct Column {
    std::vector<int> down, up;
};

SpiderPosition Position(const std::vector<Column>& columns, int stockLeft, bool byColour = false)
{
    SpiderPosition position;
    position.columnCount = static_cast<int>(columns.size());
    position.byColour = byColour;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (int card : columns[c].down)
            position.Push(static_cast<int>(c), card, false);
        for (int card : columns[c].up)
            position.Push(static_cast<int>(c), card, true);
    }
    position.stock.assign(static_cast<std::size_t>(stockLeft), static_cast<std::uint8_t>(Card(Spades, 5)));
    position.stockLeft = stockLeft;
    return position;
}

std::string Bytes(const SpiderPosition& position)
{
    std::array<std::uint8_t, 256> out{};
    const int size = position.ExactKey(out);
    return std::string(out.begin(), out.begin() + size);
}

TEST(SpiderExactKeyTest, TellsApartWhatTheRulesTellApart)
{
    const int k = Card(Spades, 13), q = Card(Spades, 12), qh = Card(Hearts, 12), qd = Card(Diamonds, 12);
    const int two = Card(Hearts, 2), ace = Card(Spades, 1);
    struct Case {
        const char* what;
        SpiderPosition a, b;
        bool same;
    };
    const std::vector<Case> cases = {
        {"the other deck's copy of a card", Position({{{two}, {k, q}}, {{}, {ace}}}, 0),
         Position({{{two}, {Card(Spades, 13, 1), q}}, {{}, {ace}}}, 0), true},
        {"columns in another order, the stock empty", Position({{{}, {k, q}}, {{}, {ace}}}, 0),
         Position({{{}, {ace}}, {{}, {k, q}}}, 0), true},
        {"columns in another order, the stock to come", Position({{{}, {k, q}}, {{}, {ace}}}, 2),
         Position({{{}, {ace}}, {{}, {k, q}}}, 2), false},
        {"a card face down or face up", Position({{{two}, {k}}, {{}, {ace}}}, 0),
         Position({{{}, {two, k}}, {{}, {ace}}}, 0), false},
        {"one card of another rank", Position({{{}, {k, q}}, {{}, {ace}}}, 0),
         Position({{{}, {k, q}}, {{}, {two}}}, 0), false},
        {"a card moved to the other column", Position({{{}, {k, q}}, {{}, {ace}}}, 0),
         Position({{{}, {k}}, {{}, {ace, q}}}, 0), false},
        {"more stock left", Position({{{}, {k}}, {{}, {ace}}}, 2), Position({{{}, {k}}, {{}, {ace}}}, 4), false},
        {"by colour: a heart for a diamond", Position({{{}, {k, qh}}}, 0, true), Position({{{}, {k, qd}}}, 0, true),
         true},
        {"by suit: a heart for a diamond", Position({{{}, {k, qh}}}, 0), Position({{{}, {k, qd}}}, 0), false},
        {"by colour: a heart for a spade", Position({{{}, {k, qh}}}, 0, true), Position({{{}, {k, q}}}, 0, true),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Bytes(c.a) == Bytes(c.b), c.same) << c.a.Text() << c.b.Text();
        // Where the bytes are one, so is the key the searches for wins use.
        if (c.same)
            EXPECT_EQ(c.a.Key(), c.b.Key());
    }
}

}  // namespace exact_key_table_test
