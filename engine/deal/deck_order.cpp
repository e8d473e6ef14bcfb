// own
#include "engine/deal/deck_order.h"
#include "core/cards/card_numbers.h"
#include "core/services/message_box.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"

// std
#include <algorithm>
#include <array>

namespace {

// Per row, four suit orders (1 hearts to 4 spades), one for each deck.
constexpr std::array<std::array<int, 16>, 13> kDeckOrderSuitTable{{
    {4, 2, 3, 1, 4, 2, 1, 3, 1, 2, 4, 3, 3, 2, 1, 4},
    {1, 3, 2, 4, 4, 3, 2, 1, 3, 2, 4, 1, 4, 2, 3, 1},
    {2, 4, 3, 1, 3, 4, 1, 2, 4, 3, 1, 2, 3, 2, 4, 1},
    {3, 4, 2, 1, 2, 3, 1, 4, 2, 1, 4, 3, 1, 3, 4, 2},
    {4, 2, 3, 1, 1, 3, 4, 2, 3, 1, 2, 4, 2, 4, 3, 1},
    {1, 4, 2, 3, 4, 1, 2, 3, 1, 2, 4, 3, 4, 3, 1, 2},
    {2, 1, 3, 4, 3, 1, 2, 4, 2, 3, 4, 1, 2, 1, 3, 4},
    {3, 2, 1, 4, 2, 4, 1, 3, 4, 1, 2, 3, 1, 4, 3, 2},
    {4, 3, 1, 2, 1, 2, 3, 4, 1, 3, 4, 2, 2, 4, 3, 1},
    {2, 1, 4, 3, 4, 2, 1, 3, 4, 3, 1, 2, 4, 1, 2, 3},
    {3, 1, 4, 2, 1, 2, 4, 3, 2, 4, 3, 1, 3, 1, 4, 2},
    {3, 2, 4, 1, 1, 4, 3, 2, 1, 4, 3, 2, 4, 3, 1, 2},
    {2, 3, 4, 1, 4, 1, 3, 2, 1, 3, 2, 4, 2, 4, 3, 1},
}};

// Per digit, the steps between the slots of the cards of one cycle.
constexpr std::array<std::array<int, 16>, 10> kDeckOrderStepTable{{
    {25, 18, 13, 22, 21, 20, 15, 15, 19, 20, 11, 30, 12, 25, 35, 41},
    {20, 19, 12, 13, 18, 18, 23, 17, 11, 20, 15, 25, 28, 34, 21, 10},
    {30, 21, 19, 19, 13, 22, 20, 18, 25, 31, 14, 10, 40, 32, 10, 15},
    {51, 16, 14, 18, 21, 21, 17, 19, 24, 10, 23, 15, 21, 11, 16, 32},
    {18, 19, 19, 23, 13, 16, 15, 20, 12, 15, 19, 25, 30, 24, 26, 10},
    {17, 21, 14, 19, 19, 16, 18, 17, 25, 35, 14, 18, 17, 26, 12, 15},
    {48, 16, 13, 14, 19, 20, 20, 16, 15, 26, 32, 24, 30, 15, 12, 11},
    {11, 21, 21, 23, 17, 18, 22, 20, 32, 16, 18, 20, 21, 27, 18, 12},
    {22, 16, 13, 13, 19, 17, 22, 13, 30, 15, 21, 23, 23, 14, 11, 12},
    {24, 13, 20, 21, 21, 14, 15, 22, 16, 21, 18, 23, 17, 15, 18, 22},
}};

constexpr int kDeckOrderFreeSlot = 0;

// Moves a slot counter on by a step: a count that reaches n wraps by n, a negative one becomes 0.
int AdvanceDeckSlot(int slot, int step, int n)
{
    slot += step;
    if (slot >= n)
        slot %= n;
    if (slot < 0)
        slot = 0;
    return slot;
}

int FirstFreeDeckSlot(const std::vector<int>& slots)
{
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == kDeckOrderFreeSlot)
            return static_cast<int>(i);
    }
    return -1;
}

// The slot a card lands in when slot `from` may be taken: that slot when free, else the first free
// slot in the search direction, else the first free slot of the list; -1 when the list is full.
int FindDeckLandingSlot(const std::vector<int>& slots, int from, bool forward)
{
    const int n = static_cast<int>(slots.size());
    if (forward) {
        for (int i = from; i < n; ++i) {
            if (slots[i] == kDeckOrderFreeSlot)
                return i;
        }
    } else {
        for (int i = from; i >= 0; --i) {
            if (slots[i] == kDeckOrderFreeSlot)
                return i;
        }
    }
    return FirstFreeDeckSlot(slots);
}

// The 13 digits of the game number, zero-padded on the left.
std::array<int, 14> DeckOrderDigits(const std::string& gameNumber)
{
    const std::string padded = std::string(13, '0') + gameNumber;
    const std::string last13 = padded.substr(padded.size() - 13);
    std::array<int, 14> g{};  // g[1] to g[13]
    for (int i = 0; i < 13; ++i) {
        const char ch = last13[static_cast<std::size_t>(i)];
        g[static_cast<std::size_t>(i + 1)] = ch >= '0' && ch <= '9' ? ch - '0' : 0;
    }
    return g;
}

// The suit row of cycle t: the game number without four of its digits, as a 9-digit number, mod 13.
int SuitRowOfCycle(const std::array<int, 14>& g, int t)
{
    long long value = 0;
    for (int i = 1; i <= 13; ++i) {
        bool keep = false;
        if (t <= 10)
            keep = i < t || i > t + 3;
        else
            keep = i >= t - 8 && i <= t;  // t 11: digits 3-11, 12: 4-12, 13: 5-13
        if (keep)
            value = value * 10 + g[static_cast<std::size_t>(i)];
    }
    return static_cast<int>(value % 13);
}

int NextDeckOrderDigit(int p) { return p == 13 ? 1 : p + 1; }

}  // namespace

std::optional<std::vector<std::string>> BuildDeckOrder(int cardCount, int jokerCount, const std::string& gameNumber,
                                                       int strippedDeck)
{
    int groups = 0;
    if (cardCount <= 52)
        groups = 4;
    else if (cardCount == 104)
        groups = 8;
    else if (cardCount == 156)
        groups = 12;
    else if (cardCount == 208)
        groups = 16;
    else
        return std::nullopt;

    // Only four jokers exist; more would leave slots without a card.
    jokerCount = std::clamp(jokerCount, 0, 4);
    const int n = std::max(0, cardCount) + jokerCount;
    std::vector<int> slots(static_cast<std::size_t>(n), kDeckOrderFreeSlot);
    const auto g = DeckOrderDigits(gameNumber);

    int c = g[2] * 100 + g[6] * 10 + g[12];

    if (n > 0) {
        int b = c;
        for (int i = 1; i <= jokerCount; ++i) {
            b = AdvanceDeckSlot(b, kDeckOrderStepTable[static_cast<std::size_t>(g[1])][static_cast<std::size_t>(i - 1)],
                                n);
            const int slot = FindDeckLandingSlot(slots, b, true);
            if (slot >= 0)
                slots[static_cast<std::size_t>(slot)] = 208 + i;
        }
    }

    std::vector<int> ranks{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    int p3 = 1, p2 = 7, p1 = 13;
    for (int t = 1; t <= 13 && n > 0; ++t) {
        const int d = g[static_cast<std::size_t>(t)];
        // The search for a free slot runs forward on a 0 digit and backward on any other: the
        // opposite of what the digit's name suggests, but the order every stored number has always
        // dealt.
        const bool forward = d == 0;
        const auto& suitRow = kDeckOrderSuitTable[static_cast<std::size_t>(SuitRowOfCycle(g, t))];

        int k = (g[static_cast<std::size_t>(p3)] * 100 + g[static_cast<std::size_t>(p2)] * 10 +
                 g[static_cast<std::size_t>(p1)]) %
                13;
        if (k >= static_cast<int>(ranks.size()))
            k = d == 0 ? static_cast<int>(ranks.size()) - 1 : 0;
        const int rank = ranks[static_cast<std::size_t>(k)];
        ranks.erase(ranks.begin() + k);
        p3 = NextDeckOrderDigit(p3);
        p2 = NextDeckOrderDigit(p2);
        p1 = NextDeckOrderDigit(p1);

        c -= d;
        for (int i = 1; i <= groups; ++i) {
            c = AdvanceDeckSlot(c, kDeckOrderStepTable[static_cast<std::size_t>(d)][static_cast<std::size_t>(i - 1)],
                                n);
            const int suit = suitRow[static_cast<std::size_t>(i - 1)];
            const int deck = (i - 1) / 4;
            const int code = (suit - 1) * 13 + rank + 52 * deck;
            const int slot = FindDeckLandingSlot(slots, c, forward);
            if (slot < 0)
                continue;
            slots[static_cast<std::size_t>(slot)] = code;
            // The count goes on from where the card landed.
            c = slot;
        }
    }

    std::vector<std::string> deck;
    deck.reserve(slots.size());
    for (int code : slots) {
        const int rank = CardRank(code);
        if (strippedDeck >= 1 && rank >= 2 && rank <= 6)
            continue;
        if (strippedDeck == 2 && rank == 13)
            continue;
        deck.push_back(CardCodeText(code));
    }
    return deck;
}

void fnGameNumberCardsArray(std::vector<std::string>& deck)
{
    const int jokers = GameParams.JokersPresent() == 1 ? GameParams.JokerCount() : 0;
    auto order = BuildDeckOrder(GameParams.CardCount(), jokers, GetSetting(SettingsRecord::GameNumber),
                                GameParams.StrippedDeck());
    if (!order) {
        deck.clear();
        ShowInfo("Error 01 - fnGameNumberCardsArray");
        return;
    }
    deck = std::move(*order);
}
