#pragma once
// The column games with a stock searched over their own moves: Yukon, Forty Thieves and the games
// of their rules. Columns built down (in suit, in alternating colours or regardless of suit), with
// face-down cards that turn up when uncovered; runs that move either one card at a time or from any
// face-up card with every card above it; empty columns that take any card or kings only; a stock
// turned one card at a time onto a waste, gone through once; foundations up in suit from the ace,
// one or two decks, their top cards taken back onto the columns where the rules allow.
//
// Cards are the engine's codes; a position is a few hundred bytes copied move by move. Its key
// knows a card by its face (two decks' equal cards are one), adds the columns' keys (columns in
// another order are one position) and knows the foundations by the heights of each suit's piles.

// std
#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int ColumnMaxColumns = 13;
inline constexpr int ColumnMaxHeight = 64;
inline constexpr int ColumnMaxDecks = 2;
inline constexpr int ColumnMaxStock = 104;
// The most bytes of a position's exact form (ColumnPosition::Exact): every card once, an end mark
// for each column and the waste, the stock left and the foundations' heights.
inline constexpr int ColumnExactBytes = ColumnMaxDecks * 52 + ColumnMaxColumns + 2 + 4 * ColumnMaxDecks;

struct ColumnRules {
    int columns = 0;
    int decks = 1;
    int build = 0;              // BuildingCode: in suit, alternating colours, any suit
    bool kingsOnly = false;     // only a king (with what lies on it) fills an empty column
    bool anyFaceUpRuns = false; // any face-up card moves with every card above it; else one card
    bool takeBack = false;      // a foundation's top card may go back onto a column (one deck only)
};

// Where a move's card comes from and goes.
namespace ColumnPlace {
inline constexpr std::uint8_t Column = 0;  // + the column
inline constexpr std::uint8_t Waste = 20;
inline constexpr std::uint8_t Foundation = 21;
inline constexpr std::uint8_t Stock = 22;  // a press on the stock (from), turning its top onto the waste
}  // namespace ColumnPlace

struct ColumnMove {
    std::uint8_t card = 0;  // the card moved (the bottom of what moves); 0 for a press on the stock
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    std::uint8_t count = 1;  // cards moved
    bool operator==(const ColumnMove&) const = default;
};

struct ColumnPosition {
    int columnCount = 0;
    std::array<std::uint8_t, ColumnMaxColumns> height{};
    std::array<std::uint8_t, ColumnMaxColumns> down{};  // face-down cards at the bottom of each column
    std::array<std::array<std::uint8_t, ColumnMaxHeight>, ColumnMaxColumns> columns{};
    std::array<std::uint8_t, ColumnMaxStock> waste{};  // bottom first
    std::uint8_t wasteCount = 0;
    std::uint8_t stockLeft = 0;  // the deal's stock cards not turned yet (the deal's stock, top last)
    // The height of each suit's piles on the foundations: [suit][pile of the suit].
    std::array<std::array<std::uint8_t, ColumnMaxDecks>, 4> home{};

    int Top(int column) const { return height[column] ? columns[column][height[column] - 1] : 0; }
    std::uint64_t Key() const;
    // The position as bytes that tell apart exactly what the key tells apart: the columns in a
    // canonical order, a card by its face and whether it lies face down, the waste, the stock left
    // and each suit's piles by their heights, highest first. Two positions the search treats as
    // one have the same bytes, and no others do. Returns the count of bytes written.
    int Exact(std::array<std::uint8_t, ColumnExactBytes>& out) const;
    bool Won(int decks) const;
    std::string Text() const;
};

// A card's suit (0 hearts, 1 diamonds, 2 clubs, 3 spades), rank (1 ace .. 13 king) and colour by
// engine code (one or more decks).
struct ColumnCardFacts {
    std::array<std::uint8_t, 256> face{};  // 0..51, the card whatever its deck
    std::array<std::uint8_t, 256> suit{};
    std::array<std::uint8_t, 256> rank{};
};
inline constexpr ColumnCardFacts ColumnCards = [] {
    ColumnCardFacts facts;
    for (int card = 1; card <= 208; ++card) {
        const int face = (card - 1) % 52;
        facts.face[static_cast<std::size_t>(card)] = static_cast<std::uint8_t>(face);
        facts.suit[static_cast<std::size_t>(card)] = static_cast<std::uint8_t>(face / 13);
        facts.rank[static_cast<std::size_t>(card)] = static_cast<std::uint8_t>(face % 13 + 1);
    }
    return facts;
}();
inline int ColumnSuit(int card) { return ColumnCards.suit[static_cast<std::uint8_t>(card)]; }
inline int ColumnRank(int card) { return ColumnCards.rank[static_cast<std::uint8_t>(card)]; }
inline bool ColumnRed(int card) { return ColumnSuit(card) < 2; }

// Whether `card` builds on `on` in a column by the rules.
bool ColumnBuilds(const ColumnRules& rules, int card, int on);

// The foundation pile of the card's suit that takes it, -1 when none does.
int ColumnHomePile(const ColumnRules& rules, const ColumnPosition& position, int card);

// The legal moves of `position`, with the stock `stock` (top last). With `alike`, empty columns
// count as one: a card goes to the first empty column only.
void ListColumnMoves(const ColumnPosition& position, const ColumnRules& rules, const std::vector<std::uint8_t>& stock,
                     bool alike, std::vector<ColumnMove>& out);
void PlayColumnMove(ColumnPosition& position, const ColumnRules& rules, const std::vector<std::uint8_t>& stock,
                    const ColumnMove& move);

// Whether the card may go home now and never be wanted on the columns again: every card that could
// be built on it is home already (an ace always).
bool IsSafeColumnHomeMove(const ColumnPosition& position, const ColumnRules& rules, int card);
