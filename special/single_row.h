#pragma once
// Games that lay the whole tableau out as one long row (tableau pile 1, "000" for a gap place;
// the stock deals each card after a gap, so the cards stand at every second place) and let the
// player select a stretch of it. The selection is the first foundation's codes in the order the
// cards were clicked.

// std
#include <string>

// The selected cards that stand in the row follow one another there, gaps skipped (an empty
// selection does; selected cards elsewhere, such as on a foundation, are not looked at).
bool IsSelectionContiguousInRow();
// Families 21, 22 and 70: the cards on both sides of the selection share a rank, or else a suit.
// False when a side has no card.
bool AreSelectionNeighboursMatching();
// Family 48: the two selected cards lie one or three cards apart and share a rank or else a suit.
// With perform, the right card takes the left card's place and the left card goes to the second
// foundation, as one recorded step.
bool TryMatchOneOrThreeLeft(bool perform);
// Family 23: the foundations take a card only at the start of a cycle of twenty drops onto the
// tableau, or while the waste is empty. `complete` of the count; the count is the cards still to
// play in the cycle.
int CountTwentyCycle(bool& complete);
bool IsTwentyCountReached();
// The counter shown under the waste: 20 less the cards still to play in the cycle, then "/20"
// ("0/20" at a cycle's start with twenty waste cards or more).
std::string TwentyCounterText();
// Once the stock is empty: every tableau pile loses the gap places at its end.
void TrimTrailingGaps();
