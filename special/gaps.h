#pragma once
// Games whose tableau is a grid of places in fixed positions: tableau piles 1 to TableauCount are
// the rows, top to bottom, each a pile string of places ("000" a gap), and a card moves only into a
// gap. Family 32 fills a gap with the next card of the suit of its left neighbour (a 2 in a row's
// first place); family 46 with a card one below its right neighbour or one above its left one,
// the rows read as one ring, an ace after any queen; family 74 with any card, by drag and drop
// only.

// Family 46: the card may fill the gap at `place` (from 1) of tableau pile `row` (from 0).
bool CanFillGapFromNeighbours(int card, int row, int place);
// The gap fits the card by the running family's rule.
bool GapFitsCard(int card, int row, int place);
// A click: the card goes into the first gap that fits, rows from the top and places from the
// left; true when it moved.
bool TryPlaceCardInGap(int card);
// Moves the card into the gap at `place` of `row` as one recorded step and one move; false (and
// nothing changed) when the place is no gap or the gap does not fit the card. fromClick flies the
// card from its place, otherwise from where the drag picture was let go.
bool MoveCardIntoGap(int card, int row, int place, bool fromClick);
// Family 46: -32, plus 10 for a 2 right after its ace and 5 for every further card continuing
// the run of the ace's suit, the rows read in order and wrapping round to the first row.
int ComputeGapsScore();
