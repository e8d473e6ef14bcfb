// own
#include "tools/solve/column_game.h"
#include "core/cards/card_numbers.h"
#include "engine/rules/building_rules.h"

// std
#include <algorithm>

namespace {

// Scrambles 64 bits without losing any: xor with a right shift and multiplying by an odd number
// can both be undone, so different inputs give different outputs. Key needs this because it adds
// column values, and unmixed sums would coincide more easily.
std::uint64_t Mix(std::uint64_t x)
{
    x ^= x >> 31;
    x *= 0x7fb5d329728ea185ULL;
    x ^= x >> 27;
    x *= 0x81dadef4bc2dd44dULL;
    x ^= x >> 33;
    return x;
}

// A card by its face (0..51) whatever its deck.
int Face(int card) { return ColumnCards.face[static_cast<std::uint8_t>(card)]; }

}  // namespace

std::uint64_t ColumnPosition::Key() const
{
    std::uint64_t key = 0;
    for (int c = 0; c < columnCount; ++c) {
        std::uint64_t column = 0x9e3779b97f4a7c15ULL;
        // Faces end at 51, so the bit 64 can mark a face-down card without touching the face.
        // Multiplying after each card makes the order within the column count.
        for (int k = 0; k < height[c]; ++k)
            column = (column ^ (static_cast<std::uint64_t>(Face(columns[c][k])) | (k < down[c] ? 64u : 0u))) *
                     0x100000001b3ULL;
        // A sum is the same in any order, which makes columns interchangeable. Xor would be too,
        // but two equal columns, such as two empty ones, would cancel out.
        key += Mix(column + height[c]);
    }
    std::uint64_t waste = 0x84222325cbf29ce4ULL;
    for (int k = 0; k < wasteCount; ++k)
        waste = (waste ^ static_cast<std::uint64_t>(Face(this->waste[k]))) * 0x100000001b3ULL;
    // The count alone describes the stock, because its cards leave in the order fixed by the deal.
    // Each suit then adds one byte, the higher pile in the upper four bits: heights 5 and 2 give
    // 0x52 whichever pile is which, and 13 still fits.
    std::uint64_t found = stockLeft;
    for (int s = 0; s < 4; ++s) {
        const int a = home[s][0], b = home[s][1];
        found = found << 8 | static_cast<std::uint64_t>(std::max(a, b) << 4 | std::min(a, b));
    }
    return key ^ Mix(waste + wasteCount) ^ Mix(found * 0xd6e8feb86659fd93ULL + 1);
}

int ColumnPosition::Exact(std::array<std::uint8_t, ColumnExactBytes>& out) const
{
    // A card as its face, with 0x40 where it lies face down; 0x80 ends a pile (no card is 0x80).
    constexpr std::uint8_t FaceDown = 0x40, End = 0x80;
    // Left unset on purpose: only the first `height[c]` bytes of a column are written, and the
    // sort and the copy below read no further.
    std::array<std::array<std::uint8_t, ColumnMaxHeight>, ColumnMaxColumns> cards;
    std::array<int, ColumnMaxColumns> order{};
    for (int c = 0; c < columnCount; ++c) {
        order[c] = c;
        for (int k = 0; k < height[c]; ++k)
            cards[c][k] = static_cast<std::uint8_t>(Face(columns[c][k]) | (k < down[c] ? FaceDown : 0));
    }
    // The key adds the columns' keys: the columns in any order are one position. Lowest first,
    // shorter before longer.
    std::sort(order.begin(), order.begin() + columnCount, [&](int a, int b) {
        // The encoded bytes are compared, not the engine's codes, so columns that differ only in a
        // card's deck sort alike. Columns that tie hold equal bytes, and either order writes the
        // same result.
        return std::lexicographical_compare(cards[a].begin(), cards[a].begin() + height[a], cards[b].begin(),
                                            cards[b].begin() + height[b]);
    });
    int n = 0;
    for (int k = 0; k < columnCount; ++k) {
        const int c = order[k];
        for (int j = 0; j < height[c]; ++j)
            out[n++] = cards[c][j];
        // The mark is written for an empty column too. Without it, columns 5 7 and 2 would read
        // the same as columns 5 and 7 2.
        out[n++] = End;
    }
    for (int k = 0; k < wasteCount; ++k)
        out[n++] = static_cast<std::uint8_t>(Face(waste[k]));
    out[n++] = End;
    // The stock and the heights take a fixed nine bytes, so they need no end mark. With two decks
    // in 13 columns the total is 104 + 13 + 2 + 8 = 127 bytes, which is ColumnExactBytes.
    out[n++] = stockLeft;
    for (const auto& piles : home) {
        out[n++] = std::max(piles[0], piles[1]);
        out[n++] = std::min(piles[0], piles[1]);
    }
    return n;
}

bool ColumnPosition::Won(int decks) const
{
    // Only the piles of the decks in play are looked at; with one deck the second pile of a suit
    // stays at 0 and must not count.
    for (int s = 0; s < 4; ++s)
        for (int d = 0; d < decks; ++d)
            if (home[s][d] != 13)
                return false;
    return true;
}

// Face-down cards stand in brackets, one column to a line, bottom card first.
std::string ColumnPosition::Text() const
{
    std::string text = "found:";
    for (int s = 0; s < 4; ++s)
        text += " " + std::to_string(home[s][0]) + "/" + std::to_string(home[s][1]);
    text += "\nstock " + std::to_string(stockLeft) + ", waste:";
    for (int k = 0; k < wasteCount; ++k)
        text += " " + CardCodeText(waste[k]);
    text += "\n";
    for (int c = 0; c < columnCount; ++c) {
        for (int k = 0; k < height[c]; ++k)
            text += (k < down[c] ? " (" : " ") + CardCodeText(columns[c][k]) + (k < down[c] ? ")" : "");
        text += "\n";
    }
    return text;
}

bool ColumnBuilds(const ColumnRules& rules, int card, int on)
{
    // The rank must be exactly one lower, a 9 on a 10, so a king builds on nothing. Rank and suit
    // come from the face, so either deck's card serves.
    if (ColumnRank(card) + 1 != ColumnRank(on))
        return false;
    switch (rules.build) {
        case BuildingCode::InSuit:
            return ColumnSuit(card) == ColumnSuit(on);
        case BuildingCode::AlternateColour:
            return ColumnRed(card) != ColumnRed(on);
        case BuildingCode::SameColour:
            return ColumnRed(card) == ColumnRed(on);
        // Any code not named above builds regardless of suit.
        default:
            return true;
    }
}

int ColumnHomePile(const ColumnRules& rules, const ColumnPosition& position, int card)
{
    const int suit = ColumnSuit(card), rank = ColumnRank(card);
    // The first pile one rank short takes the card: with piles at 5 and 2, a 6 goes to pile 0 and
    // a 3 to pile 1. An ace goes to the first empty pile, and of two equal piles the first is
    // chosen.
    for (int d = 0; d < rules.decks; ++d)
        if (position.home[suit][d] + 1 == rank)
            return d;
    return -1;
}

bool IsSafeColumnHomeMove(const ColumnPosition& position, const ColumnRules& rules, int card)
{
    // A card that cannot go home at this moment is not safe either, so callers need no separate
    // test.
    if (ColumnHomePile(rules, position, card) < 0)
        return false;
    const int rank = ColumnRank(card);
    if (rank == 1)
        return true;
    // Every card that could build on it (a rank below, of the suits the building rule lets on it)
    // is home: no column can want the card again.
    for (int s = 0; s < 4; ++s) {
        // For the 6 of hearts built in suit this is the 5 of hearts. With two decks both heart
        // piles must have reached 5: at 5 and 2 a twin 5 is still out and may need the 6, so the
        // answer is false.
        const int below = (s * 13 + rank - 1);  // the card a rank below, of suit s (first deck)
        if (!ColumnBuilds(rules, below, card))
            continue;
        for (int d = 0; d < rules.decks; ++d)
            if (position.home[s][d] < rank - 1)
                return false;
    }
    return true;
}

void ListColumnMoves(const ColumnPosition& position, const ColumnRules& rules, const std::vector<std::uint8_t>& stock,
                     bool alike, std::vector<ColumnMove>& out)
{
    out.clear();
    const auto place = [](int column) { return static_cast<std::uint8_t>(ColumnPlace::Column + column); };
    // Used only with `alike`: a card moved to one empty column or another gives the same position
    // by Key, so one target is enough.
    int firstEmpty = -1;
    for (int c = 0; c < position.columnCount && firstEmpty < 0; ++c)
        if (position.height[c] == 0)
            firstEmpty = c;
    const auto fillsEmpty = [&](int card) { return !rules.kingsOnly || ColumnRank(card) == 13; };
    // Adds each column that can take `card`, which leads `count` cards. `skip` is the column it
    // comes from, or -1 when it comes from the waste or a foundation.
    const auto onto = [&](int card, std::uint8_t from, int count, int skip) {
        for (int t = 0; t < position.columnCount; ++t) {
            if (t == skip)
                continue;
            if (position.height[t] > 0) {
                // A column whose top lies face down takes nothing.
                if (position.down[t] < position.height[t] && ColumnBuilds(rules, card, position.Top(t)))
                    out.push_back({static_cast<std::uint8_t>(card), from, place(t), static_cast<std::uint8_t>(count)});
            } else if ((!alike || t == firstEmpty) && fillsEmpty(card)) {
                out.push_back({static_cast<std::uint8_t>(card), from, place(t), static_cast<std::uint8_t>(count)});
            }
        }
    };
    // Home: the waste's top, then the columns' tops.
    if (position.wasteCount > 0 && ColumnHomePile(rules, position, position.waste[position.wasteCount - 1]) >= 0)
        out.push_back({position.waste[position.wasteCount - 1], ColumnPlace::Waste, ColumnPlace::Foundation, 1});
    for (int c = 0; c < position.columnCount; ++c)
        if (position.height[c] > position.down[c] && ColumnHomePile(rules, position, position.Top(c)) >= 0)
            out.push_back({static_cast<std::uint8_t>(position.Top(c)), place(c), ColumnPlace::Foundation, 1});
    // Between the columns.
    for (int s = 0; s < position.columnCount; ++s) {
        // Equal to `down` means the column is empty or shows no face-up card, so nothing in it can
        // move.
        const int height = position.height[s];
        if (height == position.down[s])
            continue;
        // The deepest card that may lead a move: the first face-up one, or just the top. The cards
        // above the leader need not be in sequence.
        const int lowest = rules.anyFaceUpRuns ? position.down[s] : height - 1;
        for (int k = height - 1; k >= lowest; --k) {
            const int card = position.columns[s][k];
            // A whole column onto an empty one only shifts it: no move.
            if (k == 0)
                for (int t = 0; t < position.columnCount; ++t) {
                    if (t != s && position.height[t] > 0 && position.down[t] < position.height[t] &&
                        ColumnBuilds(rules, card, position.Top(t)))
                        out.push_back({static_cast<std::uint8_t>(card), place(s), place(t),
                                       static_cast<std::uint8_t>(height - k)});
                }
            else
                onto(card, place(s), height - k, s);
        }
    }
    // The waste's top onto the columns.
    if (position.wasteCount > 0)
        onto(position.waste[position.wasteCount - 1], ColumnPlace::Waste, 1, -1);
    // The foundations' tops back onto the columns.
    if (rules.takeBack)
        for (int s = 0; s < 4; ++s)
            if (position.home[s][0] > 0)
                onto(s * 13 + position.home[s][0], ColumnPlace::Foundation, 1, -1);
    // The press carries card 0, so the list does not tell which card will turn up. No move puts
    // the waste back, so the stock is gone through once.
    if (position.stockLeft > 0)
        out.push_back({0, ColumnPlace::Stock, ColumnPlace::Waste, 1});
    (void)stock;
}

// The move is taken as legal and is not checked: it must come from ListColumnMoves for this same
// position, and `stock` must be the deal's full stock.
void PlayColumnMove(ColumnPosition& position, const ColumnRules& rules, const std::vector<std::uint8_t>& stock,
                    const ColumnMove& move)
{
    if (move.from == ColumnPlace::Stock) {
        // `stock` itself stays unchanged; `stockLeft` is both the count and the index. With 1
        // left, stock[0] turns up and 0 remain.
        position.waste[position.wasteCount++] = stock[--position.stockLeft];
        return;
    }
    std::array<std::uint8_t, ColumnMaxHeight> cards{};
    const int count = move.count;
    if (move.from == ColumnPlace::Waste) {
        cards[0] = position.waste[--position.wasteCount];
    } else if (move.from == ColumnPlace::Foundation) {
        cards[0] = move.card;
        // Cards taken back come off pile 0, the same pile ListColumnMoves offers them from.
        --position.home[ColumnSuit(move.card)][0];
    } else {
        const int s = move.from;
        // With 3 cards and 2 moving, the base is 1: cards 1 and 2 leave in bottom-first order and
        // card 0 stays.
        const int base = position.height[s] - count;
        for (int k = 0; k < count; ++k)
            cards[k] = position.columns[s][base + k];
        // Lowered before the face-down count is adjusted, as that test compares against the new
        // height: height 1 with 1 face down becomes 0 face down. The old bytes stay in the array,
        // but readers stop at the height.
        position.height[s] = static_cast<std::uint8_t>(base);
        // The card uncovered turns face up.
        if (position.down[s] > 0 && position.down[s] >= position.height[s])
            position.down[s] = static_cast<std::uint8_t>(position.height[s] > 0 ? position.height[s] - 1 : 0);
    }
    if (move.to == ColumnPlace::Foundation) {
        // The pile is looked up from the heights as they stand now. It must exist, since a result
        // of -1 would index outside the suit's piles.
        ++position.home[ColumnSuit(cards[0])][ColumnHomePile(rules, position, cards[0])];
        return;
    }
    const int t = move.to;
    for (int k = 0; k < count; ++k)
        position.columns[t][position.height[t]++] = cards[k];
}
