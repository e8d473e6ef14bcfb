#pragma once
// Golf and its kin (Putt Putt, Relaxed Golf) and Black Hole searched over their own moves: a column's top card
// goes onto the discard pile when it is a rank off the discard's top, and a press on the stock turns
// its top card onto the discard. The columns only ever lose their top cards and the stock only its
// top, so a position is the columns' heights, the cards left in the stock and the discard's top
// card: 32 bits that tell positions apart exactly. The cards beneath the discard's top are never
// read again, so a discard pile is known by its top alone (its size follows from the rest).

// std
#include <array>
#include <cstdint>
#include <vector>

inline constexpr int DiscardMaxColumns = 20;

struct DiscardDeal {
    std::array<std::vector<int>, DiscardMaxColumns> columns;  // bottom card first
    int columnCount = 0;
    std::vector<int> stock;  // the card turned next last
    int discardTop = 0;
    bool wrap = false;  // a king and an ace are a rank apart
    bool ontoFoundation = false;  // the discard is the one foundation (Black Hole), not the second waste
    int heightBits = 5;  // bits of a column's height in the key
};

struct DiscardPosition {
    std::array<std::uint8_t, DiscardMaxColumns> height{};
    std::uint8_t stockLeft = 0;
    std::uint8_t top = 0;
    std::uint64_t Key(int heightBits = 5) const;
};

// A move: a column's top card onto the discard (the column's index), or the stock's top (-1).
inline constexpr int DiscardStockMove = -1;

// The moves of `position`, the columns' first.
void ListDiscardMoves(const DiscardDeal& deal, const DiscardPosition& position, std::vector<int>& out);
void PlayDiscardMove(const DiscardDeal& deal, DiscardPosition& position, int move);
DiscardPosition DiscardStart(const DiscardDeal& deal);
// Whether every column is empty (the stock then only needs turning out).
bool DiscardColumnsCleared(const DiscardDeal& deal, const DiscardPosition& position);
// Whether `card` goes onto `top`: a rank apart, any suits.
bool DiscardTakes(const DiscardDeal& deal, int top, int card);

enum class DiscardVerdict { Won, Lost, Undecided };
struct DiscardSearchResult {
    DiscardVerdict verdict = DiscardVerdict::Undecided;
    std::vector<int> line;  // the winning moves, the stock turned out at the end included
    long long positions = 0;
};

// Depth first over every move with a table of the positions reached; a search that ends with
// every position searched proves the deal lost.
DiscardSearchResult SearchDiscardGame(const DiscardDeal& deal, long long nodeBudget, double secondsBudget);
