#pragma once
// Games that give every rank a pile of its own: a card moved to the pile of its rank goes under
// the pile and the pile's next card comes up. The clock (family 40) has thirteen piles, the kings'
// last, and turns the next card up here or, once a pile's face-down cards are used up, on the next
// pile; the four rows of ten piles (family 100) turn up the next card of the pile a card reached;
// family 56 plays the stock's top card to the pile of its rank (kings to the first reserve) and
// follows the chain of cards that come up, sending to the foundations what they take.

// The top card of the tableau pile goes under it, the new top card turns face up, the pile is
// drawn again and the rotation goes on (AdvanceClockRotation).
void RotatePileTop(int pileIndex);
// Family 40: a face-up top card that belongs to its pile (rank = pile number) goes under while a
// face-down card lies below it; once the pile's face-down cards are used up, the next pile with a
// face-down top card turns one up (after the kings' pile nothing turns). Then the score and, when
// won, the end of the game. In a hint nothing turns.
void AdvanceClockRotation(int pileIndex);
// Family 56, a click on the stock: its top card goes to the first foundation that takes it, or to
// the pile of its rank, where it goes under and the pile's new top card goes on the same way; a
// king ends on the first reserve. The chain stops at a foundation, at a king, at a pile of one card
// or at a card that comes up on its own pile (which bounces). One undo step takes back the moves
// to the piles; each play to a foundation is a step of its own. In a hint the click only shows
// the stock hint.
void PlayStockCardToRankPile();
// The card goes to the first foundation that takes it, flying from (x, y); true when played. A
// pile index of 0 or above names the pile it leaves: the player sees the card beneath it first.
bool TryPlayCardToFoundation(int card, int pileIndex, int x, int y);
