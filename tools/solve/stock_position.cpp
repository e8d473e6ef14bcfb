// own
#include "tools/solve/stock_position.h"
#include "core/cards/card_numbers.h"
#include "tools/solve/search_steps.h"

// std
#include <algorithm>
#include <random>

namespace {

struct Keys {
    std::array<std::array<std::uint64_t, StockMaxUp>, 53> placed{};
    std::array<std::array<std::uint64_t, 24>, StockMaxColumns> down{};
    std::array<std::uint64_t, 53> inStock{};
    std::array<std::uint64_t, StockMaxCards + 1> pointer{};
    std::array<std::uint64_t, 64> pass{};
    std::array<std::uint64_t, 64> reserve{};
    Keys()
    {
        // A fixed seed: a key means the same on every run.
        std::mt19937_64 random(0x570c4u);
        for (auto& heights : placed)
            for (auto& key : heights)
                key = random();
        for (auto& counts : down)
            for (auto& key : counts)
                key = random();
        for (auto* keys : {&inStock})
            for (auto& key : *keys)
                key = random();
        for (auto& key : pointer)
            key = random();
        for (auto& key : pass)
            key = random();
        for (auto& key : reserve)
            key = random();
    }
};

const Keys& TheKeys()
{
    static const Keys keys;
    return keys;
}

}  // namespace

std::uint64_t StockPosition::Key(const StockRules& rules) const
{
    const Keys& keys = TheKeys();
    std::uint64_t columns = 0;
    for (int c = 0; c < rules.columns; ++c) {
        // A column with face-down cards is told apart by its place: those cards are its own.
        std::uint64_t column = down[c] ? keys.down[c][down[c] % 24] : 0;
        for (int k = 0; k < height[c]; ++k)
            column ^= keys.placed[up[c][k]][k];
        columns += MixKey(column);
    }
    std::uint64_t rest = 0;
    for (int k = 0; k < stockCount; ++k)
        rest ^= keys.inStock[stock[k]];
    if (!(rules.perClick == 1 && rules.passes < 0))
        rest ^= keys.pointer[waste];
    if (rules.passes >= 0)
        rest ^= keys.pass[pass % 64];
    rest ^= keys.reserve[reserveLeft % 64];
    if (pending)
        rest ^= keys.placed[pending][StockMaxUp - 1] * 3;
    return columns ^ MixKey(rest + 0x9e3779b97f4a7c15ULL);
}

void StockPosition::ExactBytes(const StockRules& rules, std::vector<std::uint8_t>& out) const
{
    out.clear();
    // The columns with face-down cards in their places, each marked by its place (a mark is above
    // any count of cards, so the bytes read back one way only); then the columns without, which
    // count as one another in any order, sorted.
    std::array<std::uint8_t, StockMaxColumns> alike{};
    int alikeCount = 0;
    for (int c = 0; c < rules.columns; ++c) {
        if (down[c] == 0) {
            alike[alikeCount++] = static_cast<std::uint8_t>(c);
            continue;
        }
        out.push_back(static_cast<std::uint8_t>(0x80 | c));
        out.push_back(down[c]);
        out.push_back(height[c]);
        out.insert(out.end(), up[c].begin(), up[c].begin() + height[c]);
    }
    // In the order of their bottom cards: no two columns share one, and the columns without one
    // are empty, alike in any order.
    const auto bottom = [this](int c) { return height[c] ? up[c][0] : 0; };
    for (int k = 1; k < alikeCount; ++k)
        for (int j = k; j > 0 && bottom(alike[j - 1]) > bottom(alike[j]); --j)
            std::swap(alike[j - 1], alike[j]);
    for (int k = 0; k < alikeCount; ++k) {
        const int c = alike[k];
        out.push_back(height[c]);
        out.insert(out.end(), up[c].begin(), up[c].begin() + height[c]);
    }
    out.push_back(stockCount);
    out.insert(out.end(), stock.begin(), stock.begin() + stockCount);
    if (!(rules.perClick == 1 && rules.passes < 0))
        out.push_back(waste);
    if (rules.passes >= 0)
        out.push_back(pass);
    out.push_back(reserveLeft);
    out.push_back(pending);
}

bool StockPosition::SamePiles(const StockPosition& other, int columns) const
{
    for (int c = 0; c < columns; ++c) {
        if (down[c] != other.down[c] || height[c] != other.height[c])
            return false;
        for (int k = 0; k < height[c]; ++k)
            if (up[c][k] != other.up[c][k])
                return false;
    }
    if (stockCount != other.stockCount || waste != other.waste || reserveLeft != other.reserveLeft ||
        home != other.home)
        return false;
    for (int k = 0; k < stockCount; ++k)
        if (stock[k] != other.stock[k])
            return false;
    return true;
}

std::string StockPosition::Text(int columns) const
{
    std::string text = "found:";
    for (int s = 0; s < CellSuits; ++s)
        text += " " + std::to_string(home[s]);
    text += "  reserve " + std::to_string(reserveLeft) + "  pass " + std::to_string(pass) + "\nwaste:";
    for (int k = 0; k < stockCount; ++k)
        text += (k == waste ? " | " : " ") + CardCodeText(stock[k]);
    text += "\n";
    for (int c = 0; c < columns; ++c) {
        text += std::to_string(down[c]) + " down:";
        for (int k = 0; k < height[c]; ++k)
            text += " " + CardCodeText(up[c][k]);
        text += "\n";
    }
    return text;
}
