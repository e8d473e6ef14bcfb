#pragma once
// Games that give every rank a pile of its own: a card moved to the pile of its rank goes under
// the pile and the pile's next card comes up. The clock (family 40) has thirteen piles, the kings'
// last, and turns the next card up here or, once a pile's face-down cards are used up, on the next
// pile; the four rows of ten piles (family 100) turn up the next card of the pile a card reached.

// The top card of the tableau pile goes under it, the new top card turns face up, the pile is
// drawn again and the rotation goes on (AdvanceClockRotation).
void RotatePileTop(int pileIndex);
// Family 40: a face-up top card that belongs to its pile (rank = pile number) goes under while a
// face-down card lies below it; once the pile's face-down cards are used up, the next pile with a
// face-down top card turns one up (after the kings' pile nothing turns). Then the score and, when
// won, the end of the game. In a hint nothing turns.
void AdvanceClockRotation(int pileIndex);
