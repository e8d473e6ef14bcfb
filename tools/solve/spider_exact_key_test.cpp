// The Spider position's exact bytes, which the passes that prove a deal lost keep: they tell
// apart what the rules tell apart, and no more.

// own
#include "tools/solve/spider_position.h"

// std
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace spider_exact_key_test {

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

}  // namespace spider_exact_key_test
