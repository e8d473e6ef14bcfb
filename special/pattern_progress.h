#pragma once
// How near a board is to the pattern that makes its family's cards leave or wins its game, in
// points: a search weighs it where the cards leave only once the whole pattern stands (a run of
// four along a line of the 4 x 4 square, a magic square of fifteen, thirteen first cards running
// ace to king round the ring) or the score counts only finished parts of it (family 34's columns
// from the first). Ranks are 1 to 13, 0 for an empty place.

// std
#include <array>
#include <vector>

// Family 86: for each row and column of the 4 x 4 square (ranks row by row), its cards squared
// where they can all still belong to one run of four along the line (rising or falling, the ace
// following the king) that starts from a rank no run gone to the discard pile started from, four
// times its cards against it where they cannot; and 100 against it for each run gone from a rank
// another run already started from (the discard pile's ranks from its bottom, four a run).
int RunsOfFourProgress(const std::array<int, 16>& ranks, const std::vector<int>& discarded);
// Family 81: of the magic squares of fifteen that ranks 1 to 13 can make, the one nearest the
// board: two points for each card of its ranks on the board wherever it stands (a card may still
// move to an empty place), and one more for each that stands in its own place.
int MagicSquareProgress(const std::array<int, 9>& ranks);
// Families 91 and 92: the most first cards of the thirteen piles (pile 1 following pile 13) that
// stand where one ace-to-king run round the ring wants them.
int ThirteenRingProgress(const std::array<int, 13>& ranks);
