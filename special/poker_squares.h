#pragma once
// Poker squares (families 9 and 59): cards are placed one by one on a 5 x 5 grid (tableau piles 1
// to 25, row by row); every full row and column scores as a poker hand. The panel beside the grid
// names the last hand made, its points and the running total.

// own
#include "platform/canvas.h"

// std
#include <array>
#include <string>

struct PokerHand {
    int points = 0;
    std::string name;  // empty for 0 points
};

// The hand of five card codes, in any order. The ace is low in a run and high only in ace, 10,
// jack, queen, king; in one suit, ace-2-jack-queen-king, ace-2-3-queen-king and ace-2-3-4-king also
// count as a straight flush.
PokerHand EvaluatePokerHand(const std::array<int, 5>& cards);

// The ten scoring lines as grid places (from 0): the five rows, then the five columns.
using PokerLine = std::array<int, 5>;
const std::array<PokerLine, 10>& PokerLines();

// The total of every full line on the grid as it lies.
int PokerSquaresTotal();

// Scores the grid, shows it on the panel and the score label and stores it with the won flag. The
// full lines that hold `card` (the card just placed; -1 none) and score are shown one after the
// other, each with its cards inverted for half a second while the score climbs to the new total.
void ScorePokerSquares(Canvas* canvas, int card);
// Draws the panel picture centred on the waste's column and the grid's middle row, on the canvas
// and in the back buffer, and records its place.
void DrawPokerPanel(Canvas* canvas);
// Inverts the cards of the line on the window and in the back buffer; a second call restores them.
void HighlightPokerLine(const PokerLine& places);
