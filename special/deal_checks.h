#pragma once

// std
#include <string>

// Families whose stock deals only once the player has filled the spaces the rules name: the
// foundation-row spaces before a deal to the reserve (49), every tableau space (51), the second
// row (60).

// Family 49: true when the deal may go ahead; at the first empty one of tableau piles 1 to
// TableauCount - 1 (the last pile is never asked) tells the player and answers false.
bool CheckFoundationsFilledBeforeReserveDeal();
// Family 60: false, after telling the player, when a space among tableau piles 1 to 13 has stayed
// open through three single-card deals since the row was last full, while the waste and piles 14
// to 22 hold enough cards to fill the spaces. Reads the undo history.
bool CheckSecondRowFilled();
// Family 60: no space among tableau piles 1 to 13 now. CheckSecondRowFilled reads the undo
// history no further back than the latest snapshot of such a table.
bool SecondRowFull();
// Family 60: tableau pile `pile` (from 0) is a place of the second row.
bool InSecondRow(int pile);
// Family 60: cuts the undo history down to the snapshots CheckSecondRowFilled reads (the latest
// one of a full row and, after it, the first one of each of the first four stock sizes), and each
// of them to the lines it reads (the stock's and the row's; the others empty), which give it the
// same answers now and after any moves to come.
void TrimSecondRowHistory();
// Family 60: what the undo history holds for CheckSecondRowFilled, as a short text: two tables
// with the same text and the same piles get the same answers from it now and after the same
// moves ("full" while the row is full, "none" with no full row in the history, "free" once the
// stock sizes since it broke their run of single-card deals, "stopped" after three of them, else
// how many sizes and the latest).
std::string SecondRowHistoryState();
// Family 51 (the caller tells the player): some tableau pile among the first TableauCount is
// empty.
bool HasEmptyTableauPile();
