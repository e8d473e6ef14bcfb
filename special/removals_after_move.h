#pragma once
// Families that send cards away by themselves right after a move: a pile of four of a kind (69),
// the bottom card of a two-card pile (99), a run of four along a line of a 4 x 4 grid (86), two
// piles of the same rank sequence (88), a top pair of one suit adding up to 13 (103), and the card
// covered by a card of the other colour (90).

// Family 69: the first tableau pile holding exactly four cards of one rank sends them to the
// second waste, top card first; each counts as a move.
void DiscardFourOfAKind();
// Family 99: when tableau pile i (from 0) holds two cards, its bottom card goes to the second
// waste, uncounted.
void DiscardFromTwoCardPile(int i);
// The four cards (-1: an empty place) run up or down one rank at a time, the ace following the
// king both ways.
bool IsFourCardRun(int a, int b, int c, int d);
// Family 86: the first line of the 4 x 4 grid (rows, then columns) whose first cards run goes to
// the second waste; true when one went.
bool RemoveRunsOfFour();
// Family 88: the first two piles of at least two cards whose ranks agree place by place are emptied
// onto the second waste, the lower pile first, each refilled from the waste or the stock.
void ClearEqualSequences();
// Family 103: while the top card of tableau pile n (and then of reserve n) and the card beneath
// it share a suit and add up to 13, both go to foundation 1, uncounted.
void RemoveThirteenPairs(int n);
// Family 90: the card beneath the top of tableau pile t goes back to pile d (both from 0), the
// pile the top card came from.
void MoveCardBelowTop(int d, int t);
