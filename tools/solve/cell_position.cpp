// own
#include "tools/solve/cell_position.h"
#include "core/cards/card_numbers.h"
#include "tools/solve/search_steps.h"

// std
#include <algorithm>
#include <random>

namespace {

// Changes the piles of a position and keeps their hash keys in step, then derives from them the
// forms in which positions are compared. Push, Pop, PutInCell and TakeFromCell update a pile and
// its key together from one shared table of random numbers, so writing to columns or cells
// directly leaves the keys stale. Key() and ExactBytes() ignore the order of the piles, while
// PlacedKey() and SamePiles() respect it.
struct Keys {
    std::array<std::array<std::uint64_t, CellMaxHeight>, 53> placed{};
    std::array<std::uint64_t, 53> inCell{};
    Keys()
    {
        // A fixed seed: a key means the same on every run.
        std::mt19937_64 random(0x51a7e5u);
        // The order of drawing is part of what a key means: another CellMaxHeight, or inCell
        // filled first, would shift the sequence and change the keys.
        for (auto& heights : placed)
            for (auto& key : heights)
                key = random();
        for (auto& key : inCell)
            key = random();
    }
};

const Keys& TheKeys()
{
    static const Keys keys;
    return keys;
}

}  // namespace

// Entry 0 stays all zero, but suit 0 is also a real suit, so a caller has to rule out card 0
// before using its suit.
const CellCardFacts& CellCards()
{
    static const CellCardFacts facts = [] {
        CellCardFacts f;
        for (int card = 1; card <= 52; ++card) {
            f.rank[card] = static_cast<std::uint8_t>(CardRank(card));
            f.suit[card] = static_cast<std::uint8_t>(CardSuit(card));
            f.red[card] = IsRedCard(card) ? 1 : 0;
        }
        return f;
    }();
    return facts;
}

int CellCardOf(int suit, int rank)
{
    const CellCardFacts& facts = CellCards();
    for (int card = 1; card <= 52; ++card)
        if (facts.suit[card] == suit && facts.rank[card] == rank)
            return card;
    return 0;
}

// The column must hold fewer than CellMaxHeight cards. The old height is the new card's index, and
// Pop applies the same number again to cancel it.
void CellPosition::Push(int column, int card)
{
    const int at = height[column]++;
    columns[column][at] = static_cast<std::uint8_t>(card);
    columnKey[column] ^= TheKeys().placed[card][at];
}

int CellPosition::Pop(int column)
{
    // The column must not be empty. The card's byte stays in the array above the new height, so
    // readers have to stop at height.
    const int at = --height[column];
    const int card = columns[column][at];
    columnKey[column] ^= TheKeys().placed[card][at];
    return card;
}

void CellPosition::PutInCell(int cell, int card)
{
    cells[cell] = static_cast<std::uint8_t>(card);
    // The cell must be empty, or the number of the card overwritten stays in the sum. Unsigned
    // addition wraps, so TakeFromCell subtracts it exactly.
    cellKey += TheKeys().inCell[card];
}

int CellPosition::TakeFromCell(int cell)
{
    const int card = cells[cell];
    cells[cell] = 0;
    cellKey -= TheKeys().inCell[card];
    return card;
}

std::uint64_t CellPosition::Key() const
{
    std::uint64_t key = cellKey;
    for (int c = 0; c < columnCount; ++c)
        key += MixKey(columnKey[c]);
    return key;
}

// The place is added before mixing, counted from 1 so that the first column and cell are shifted
// too. It reads cells itself because cellKey has lost their order.
std::uint64_t CellPosition::PlacedKey() const
{
    std::uint64_t key = 0;
    for (int c = 0; c < columnCount; ++c)
        key += MixKey(columnKey[c] + static_cast<std::uint64_t>(c + 1) * 0x9e3779b97f4a7c15ULL);
    for (int c = 0; c < cellCount; ++c)
        key += MixKey(cells[c] + static_cast<std::uint64_t>(c + 1) * 0x632be59bd9b4e019ULL);
    return key;
}

void CellPosition::ExactBytes(std::vector<std::uint8_t>& out) const
{
    out.clear();
    // The count of columns is the rules': each column's height first, then its cards, reads back
    // one way only.
    // The columns in the order of their bottom cards: no two columns share one (a deck holds each
    // card once), and the columns without one are all empty, alike in any order.
    std::array<std::uint8_t, CellMaxColumns> order{};
    const auto bottom = [this](int c) { return height[c] ? columns[c][0] : 0; };
    // Insertion sort; an empty column counts as 0 and goes first. Bottom cards 30, none and 12
    // give the order 0, then 1 0, then 1 2 0.
    for (int c = 0; c < columnCount; ++c) {
        int at = c;
        for (; at > 0 && bottom(order[at - 1]) > bottom(c); --at)
            order[at] = order[at - 1];
        order[at] = static_cast<std::uint8_t>(c);
    }
    for (int k = 0; k < columnCount; ++k) {
        const int c = order[k];
        out.push_back(height[c]);
        out.insert(out.end(), columns[c].begin(), columns[c].begin() + height[c]);
    }
    std::array<std::uint8_t, CellMaxCells> held{};
    int heldCount = 0;
    for (int c = 0; c < cellCount; ++c)
        if (cells[c])
            held[heldCount++] = cells[c];
    // (By hand: GCC takes std::sort's unrolled steps on eight bytes for reads past them.)
    for (int k = 1; k < heldCount; ++k)
        for (int j = k; j > 0 && held[j - 1] > held[j]; --j)
            std::swap(held[j - 1], held[j]);
    // No count is needed before the cell cards: once the known number of columns is read, whatever
    // bytes are left are theirs.
    out.insert(out.end(), held.begin(), held.begin() + heldCount);
}

bool CellPosition::SamePiles(const CellPosition& other) const
{
    if (columnCount != other.columnCount || cellCount != other.cellCount || home != other.home ||
        cells != other.cells || height != other.height)
        return false;
    // Compares only up to height, since bytes above it may be left over from cards popped earlier.
    for (int c = 0; c < columnCount; ++c)
        for (int k = 0; k < height[c]; ++k)
            if (columns[c][k] != other.columns[c][k])
                return false;
    return true;
}

std::string CellPosition::Text() const
{
    const auto card = [](int code) { return code ? CardCodeText(code) : std::string("--"); };
    std::string text = "found:";
    for (int s = 0; s < CellSuits; ++s)
        text += " " + std::to_string(home[s]);
    text += "\ncells:";
    for (int c = 0; c < cellCount; ++c)
        text += " " + card(cells[c]);
    text += "\n";
    for (int c = 0; c < columnCount; ++c) {
        text += ":";
        for (int k = 0; k < height[c]; ++k)
            text += " " + card(columns[c][k]);
        text += "\n";
    }
    return text;
}
