#pragma once
// Games that keep their tableau as a fixed arrangement of places and rearrange it by their own
// rule: cards fall down a grid and the top row is refilled (family 89), rows of seven close their
// gaps to the left (47), occupied places shift into empty ones (71, 75), two cards trade places
// (71, building rule 180). Each routine works on the tableau pile strings directly, flies the
// cards it moves and keeps every card: a refill or shift never loses or doubles one.

// Family 89: the 4 x 5 grid (rows 0-4 top to 15-19 bottom) lets cards fall into the empty places
// below them, then fills the empty places of the upper rows from the waste, else the stock.
void RefillGrid();

// Family 47, three rows of seven (0-6, 7-13, 14-20): exactly one place of the index's row holds
// a card.
bool RowHasSingleCard(int index);
// Closes the gaps of the index's row: every occupied place moves left in order.
void CompactRow(int index);

// Family 71: exchanges the cards of two places as one recorded step.
void SwapTableauCards(int a, int b);
// Family 71, a click on the empty stock: the last occupied places move into the first empty ones,
// as one recorded step and one move; "No tableau space to fill." when there is nothing to move.
void FillTableauSpace();

// Family 75: occupied places shift left into the first free places, keeping their order.
void ShiftTableauPiles();

// Building rule 180: the moved card, on top of the pile it was dropped on, and the card it landed on
// trade places, on the screen and in the pile, so the pile's top card stays on top. Nothing changes
// when the card is not on top of that pile, lies alone there, or covers a face-down card. No undo
// step of its own: the move that dropped the card is the step.
void SwapCardsAnimated(int card, int pileIndex);

// One long row (tableau fan type 8) after a gap at character `position` (from 1) of its pile was
// closed: every card from there on slides back one place, in row order. Only a picture: the pile
// string is not changed.
void DealAlongRow(int position);

// A card jumps 30 pixels up and left and back, then is drawn again in its place.
void BounceCard(int card, int pileIndex, int x, int y);
