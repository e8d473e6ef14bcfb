#pragma once
// The position of the Spider games as their own search keeps it: two decks, columns built down
// regardless of suit with a face-down part at the bottom, runs of one suit (or one colour) that move
// as a unit, a stock that deals one card to every column, and completed runs from king to ace that
// leave for the foundations by themselves. Cards are the engine's card codes (1 to 104) in bytes, a
// column a small array bottom card first with the count of its face-down cards.
//
// The key tells apart only what the rules can: the two decks' copies of a card are the same card to
// them (and in the games that play by colour, the two suits of a colour), so a card's key is that of
// its kind, its height and its face. While the stock holds cards each column gets its own cards from
// it, so the key keeps the columns in their places; once the stock is empty columns in another order
// are the same position (the columns' keys are added).

// std
#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int SpiderMaxColumns = 13;
inline constexpr int SpiderMaxCards = 104;  // two decks
inline constexpr int SpiderRunLength = 13;

// A card's rank (1 to 13), the group that runs move and complete in (its suit, or its colour in the
// games that play by colour) and its kind for the key; by card code, 0 for no card.
struct SpiderCardFacts {
    std::array<std::uint8_t, SpiderMaxCards + 1> rank{};
    std::array<std::uint8_t, SpiderMaxCards + 1> group{};
    std::array<std::uint8_t, SpiderMaxCards + 1> kind{};
};
const SpiderCardFacts& SpiderCards(bool byColour);

// What one move or deal changed beside the cards it moved, so that it can be undone: the columns
// whose top card it turned face up and those a completed run left (bit per column).
struct SpiderChange {
    std::uint16_t turned = 0;
    std::uint16_t completed = 0;
    // A completed run that left the column the move came from (before the one of its target).
    bool fromCompleted = false;
};

struct SpiderPosition {
    int columnCount = 0;
    bool byColour = false;
    // A king goes on an ace as on a 2's place: the table's building wraps round where the
    // foundations are not the suit-run kind (Spider Two Suits' colour runs).
    bool kingOnAce = false;
    std::array<std::uint8_t, SpiderMaxColumns> height{};
    std::array<std::uint8_t, SpiderMaxColumns> down{};  // face-down cards at the bottom of each column
    std::array<std::array<std::uint8_t, SpiderMaxCards>, SpiderMaxColumns> columns{};
    // The stock's cards, the next one dealt last; stockLeft of them are still there.
    std::vector<std::uint8_t> stock;
    int stockLeft = 0;
    // The completed runs' cards that left, 13 a run in the order they left (king first).
    std::vector<std::uint8_t> gone;
    std::array<std::uint64_t, SpiderMaxColumns> columnKey{};

    const SpiderCardFacts& Facts() const { return SpiderCards(byColour); }
    // Whether `card` builds on `top` in the columns (a rank below it, any suit).
    bool Builds(int top, int card) const
    {
        const SpiderCardFacts& f = Facts();
        return f.rank[top] == f.rank[card] + 1 || (kingOnAce && f.rank[top] == 1 && f.rank[card] == 13);
    }
    int Top(int column) const { return height[column] ? columns[column][height[column] - 1] : 0; }
    bool FaceUp(int column, int k) const { return k >= down[column]; }
    void Push(int column, int card, bool faceUp);
    int Pop(int column);
    // Turns the top card of the column face up (it lies face down).
    void TurnTop(int column);
    void UnturnTop(int column);
    // Whether the top 13 cards of the column are face up and run from king to ace in one group.
    bool CompletedRunOnTop(int column) const;
    // Takes the completed run off the column's top to the foundations, and puts it back.
    void RemoveCompletedRun(int column);
    void RestoreCompletedRun(int column);
    // Turns every column's face-down top card face up, as the table does after each move.
    std::uint16_t TurnTops();
    bool AnyColumnEmpty() const;
    int Completed() const { return static_cast<int>(gone.size()) / SpiderRunLength; }
    bool Won() const { return Completed() * SpiderRunLength == SpiderMaxCards; }
    // The key: columns in their places while the stock holds cards, in any order once it is empty.
    std::uint64_t Key() const;
    // A key that keeps the columns in their places in any case.
    std::uint64_t PlacedKey() const;
    // The position as bytes that tell apart all that Key() tells apart (no two positions the rules
    // can tell apart share them, unlike a 64-bit key): the complete searches keep these, so
    // that a deal proved lost is never one whose positions a key collision hid. Written to `out`;
    // returns their count. Within one search only: a column's face-down cards are named by the
    // column's place and their count (they never move, and nothing is laid face down on them).
    int ExactKey(std::array<std::uint8_t, 256>& out) const;
    // The position as lines for a reader and a failing test: "stock: N", one line per column with the
    // face-down cards in brackets.
    std::string Text() const;
    bool SamePiles(const SpiderPosition& other) const;
};
