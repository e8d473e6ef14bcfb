#pragma once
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
// Family 51 (the caller tells the player): some tableau pile among the first TableauCount is
// empty.
bool HasEmptyTableauPile();
