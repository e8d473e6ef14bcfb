// own
#include "tools/solve/spider_position.h"
#include "core/cards/card_numbers.h"
#include "tools/solve/search_steps.h"

// std
#include <algorithm>
#include <random>

namespace {

// A random number per card kind, height and face.
struct SpiderKeys {
    std::array<std::array<std::array<std::uint64_t, 2>, SpiderMaxCards>, 53> card{};
    std::array<std::uint64_t, SpiderMaxColumns> place{};
    std::uint64_t stockLeft = 0;
    SpiderKeys()
    {
        // A fixed seed: a key means the same on every run.
        std::mt19937_64 random(0x5b1de4u);
        for (auto& heights : card)
            for (auto& faces : heights)
                for (auto& key : faces)
                    key = random();
        for (auto& key : place)
            key = random();
        stockLeft = random();
    }
};

const SpiderKeys& TheKeys()
{
    static const SpiderKeys keys;
    return keys;
}

std::uint64_t CardKey(const SpiderPosition& p, int card, int k, bool faceUp)
{
    return TheKeys().card[p.Facts().kind[card]][static_cast<std::size_t>(k)][faceUp ? 1 : 0];
}

}  // namespace

const SpiderCardFacts& SpiderCards(bool byColour)
{
    static const std::array<SpiderCardFacts, 2> facts = [] {
        std::array<SpiderCardFacts, 2> f;
        for (int colour = 0; colour < 2; ++colour)
            for (int card = 1; card <= SpiderMaxCards; ++card) {
                const int rank = CardRank(card);
                const int group = colour ? (IsRedCard(card) ? 0 : 1) : CardSuit(card);
                f[colour].rank[card] = static_cast<std::uint8_t>(rank);
                f[colour].group[card] = static_cast<std::uint8_t>(group);
                f[colour].kind[card] = static_cast<std::uint8_t>(1 + group * 13 + rank - 1);
            }
        return f;
    }();
    return facts[byColour ? 1 : 0];
}

void SpiderPosition::Push(int column, int card, bool faceUp)
{
    const int k = height[column];
    columns[column][k] = static_cast<std::uint8_t>(card);
    height[column] = static_cast<std::uint8_t>(k + 1);
    if (!faceUp)
        down[column] = static_cast<std::uint8_t>(k + 1);
    columnKey[column] ^= CardKey(*this, card, k, faceUp);
}

int SpiderPosition::Pop(int column)
{
    const int k = height[column] - 1;
    const int card = columns[column][k];
    columnKey[column] ^= CardKey(*this, card, k, FaceUp(column, k));
    height[column] = static_cast<std::uint8_t>(k);
    if (down[column] > k)
        down[column] = static_cast<std::uint8_t>(k);
    return card;
}

void SpiderPosition::TurnTop(int column)
{
    const int k = height[column] - 1;
    const int card = columns[column][k];
    columnKey[column] ^= CardKey(*this, card, k, false) ^ CardKey(*this, card, k, true);
    down[column] = static_cast<std::uint8_t>(k);
}

void SpiderPosition::UnturnTop(int column)
{
    const int k = height[column] - 1;
    const int card = columns[column][k];
    columnKey[column] ^= CardKey(*this, card, k, false) ^ CardKey(*this, card, k, true);
    down[column] = static_cast<std::uint8_t>(k + 1);
}

bool SpiderPosition::CompletedRunOnTop(int column) const
{
    const int h = height[column];
    if (h < SpiderRunLength || h - SpiderRunLength < down[column])
        return false;
    const SpiderCardFacts& f = Facts();
    const auto& col = columns[column];
    const int group = f.group[col[h - 1]];
    for (int r = 1; r <= SpiderRunLength; ++r) {
        const int card = col[h - r];
        if (f.rank[card] != r || f.group[card] != group)
            return false;
    }
    return true;
}

void SpiderPosition::RemoveCompletedRun(int column)
{
    const int h = height[column];
    for (int k = h - SpiderRunLength; k < h; ++k)
        gone.push_back(columns[column][k]);
    for (int r = 0; r < SpiderRunLength; ++r)
        Pop(column);
}

void SpiderPosition::RestoreCompletedRun(int column)
{
    const std::size_t first = gone.size() - SpiderRunLength;
    for (std::size_t k = first; k < gone.size(); ++k)
        Push(column, gone[k], true);
    gone.resize(first);
}

std::uint16_t SpiderPosition::TurnTops()
{
    std::uint16_t turned = 0;
    for (int c = 0; c < columnCount; ++c)
        if (height[c] > 0 && down[c] == height[c]) {
            TurnTop(c);
            turned = static_cast<std::uint16_t>(turned | (1u << c));
        }
    return turned;
}

bool SpiderPosition::AnyColumnEmpty() const
{
    for (int c = 0; c < columnCount; ++c)
        if (height[c] == 0)
            return true;
    return false;
}

std::uint64_t SpiderPosition::Key() const
{
    if (stockLeft > 0)
        return PlacedKey();
    std::uint64_t key = 0;
    for (int c = 0; c < columnCount; ++c)
        key += MixKey(columnKey[c]);
    return key;
}

std::uint64_t SpiderPosition::PlacedKey() const
{
    std::uint64_t key = TheKeys().stockLeft * static_cast<std::uint64_t>(stockLeft + 1);
    for (int c = 0; c < columnCount; ++c)
        key += MixKey(columnKey[c] ^ TheKeys().place[c]);
    return key;
}

int SpiderPosition::ExactKey(std::array<std::uint8_t, 256>& out) const
{
    // Per column: the place its face-down cards lie in (none: 0xff), their count, the face-up
    // count and the face-up cards' kinds. Columns in their places while the stock holds cards, in
    // the order of their bytes once it is empty (as Key() adds them up).
    std::array<std::array<std::uint8_t, 3 + SpiderMaxCards>, SpiderMaxColumns> bytes;
    std::array<int, SpiderMaxColumns> order{};
    const SpiderCardFacts& f = Facts();
    for (int c = 0; c < columnCount; ++c) {
        auto& b = bytes[static_cast<std::size_t>(c)];
        const int h = height[c];
        const int d = down[c];
        b[0] = d > 0 ? static_cast<std::uint8_t>(c) : 0xff;
        b[1] = static_cast<std::uint8_t>(d);
        b[2] = static_cast<std::uint8_t>(h - d);
        for (int k = d; k < h; ++k)
            b[static_cast<std::size_t>(3 + k - d)] = f.kind[columns[c][k]];
        order[static_cast<std::size_t>(c)] = c;
    }
    const auto length = [&](int c) { return 3 + height[c] - down[c]; };
    if (stockLeft == 0)
        std::sort(order.begin(), order.begin() + columnCount, [&](int a, int b) {
            const auto& x = bytes[static_cast<std::size_t>(a)];
            const auto& y = bytes[static_cast<std::size_t>(b)];
            return std::lexicographical_compare(x.begin(), x.begin() + length(a), y.begin(), y.begin() + length(b));
        });
    int size = 0;
    out[static_cast<std::size_t>(size++)] = static_cast<std::uint8_t>(stockLeft);
    out[static_cast<std::size_t>(size++)] = static_cast<std::uint8_t>(Completed());
    for (int k = 0; k < columnCount; ++k) {
        const int c = order[static_cast<std::size_t>(k)];
        const auto& b = bytes[static_cast<std::size_t>(c)];
        std::copy(b.begin(), b.begin() + length(c), out.begin() + size);
        size += length(c);
    }
    return size;
}

std::string SpiderPosition::Text() const
{
    std::string text = "stock: " + std::to_string(stockLeft) + ", completed: " + std::to_string(Completed()) + "\n";
    for (int c = 0; c < columnCount; ++c) {
        text += std::to_string(c + 1) + ":";
        for (int k = 0; k < height[c]; ++k)
            text += (k < down[c] ? " [" : " ") + CardCodeText(columns[c][k]) + (k < down[c] ? "]" : "");
        text += "\n";
    }
    return text;
}

bool SpiderPosition::SamePiles(const SpiderPosition& other) const
{
    if (columnCount != other.columnCount || stockLeft != other.stockLeft || Completed() != other.Completed())
        return false;
    for (int c = 0; c < columnCount; ++c) {
        if (height[c] != other.height[c] || down[c] != other.down[c])
            return false;
        for (int k = 0; k < height[c]; ++k)
            if (columns[c][k] != other.columns[c][k])
                return false;
    }
    return true;
}
