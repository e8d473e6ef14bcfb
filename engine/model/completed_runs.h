#pragma once
// Completed runs and sorted foundations: two steps that run after cards have moved. In the games
// whose foundations take whole runs (foundation base codes 82, 83, 95, 97, 98 and 99) a run of 13
// cards completed on a tableau pile flies card by card to the first empty such foundation, as part
// of the move that completed it. In the games that ask for it (SortFoundations) a foundation is
// kept in ascending card code.

// The foundation base codes of foundations that take a whole run of 13 cards.
bool IsRunFoundationBase(int base);

// True when the top of tableau pile `pileIndex` (from 0) is a completed run for a foundation of
// the base code. Reads the table only.
bool IsCompletedRun(int pileIndex, int base);

// Carries a completed run of tableau pile `pileIndex` (from 0) to the first empty run foundation
// (or, when that foundation is not on the table, to the second waste). The transfer counts as one
// move and belongs to the undo step of the move before it. Nothing happens for an index outside
// the game's tableau, a pile without a completed run or a game without an empty run foundation.
void MoveCompletedSequence(int pileIndex);

// Re-sorts foundation `foundation` (from 0) by card code (a stable sort), redraws the table and
// plays "Reorder" when it holds more than one card.
void SortFoundation(int foundation);
