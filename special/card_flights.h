#pragma once
// The card moves the special families make by themselves: the card is repainted away from its
// pile, flies to where it goes and is carried out through ExecuteMove like a player's move. The
// caller decides what the move leaves in the undo history and on the move counter.

// The top card of tableau pile `pileIndex` (from 0) flies to the second waste and goes there
// ("Waste"). False when the pile is empty or the move was not carried out.
bool DiscardTableauTop(int pileIndex);
// The same for the first card (bottom card) of the pile, as the grid and row layouts hold their
// one card.
bool DiscardTableauBottom(int pileIndex);
