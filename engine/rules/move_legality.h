#pragma once
// Whether a card or a run may be picked up, and whether it may be dropped on a named pile: the
// game's run-move rule, the run test of a dropped run, the placement tests of foundations, tableau
// piles and reserves, and three small tests the building rules share. Apart from CanMoveRun (which
// remembers the run's top card and may carry out the one-time Draw of its game family), the tests
// read the table and change nothing.

// own
#include "engine/model/table_model.h"

// std
#include <string>
#include <vector>

// The dragged card (for a run its bottom card) may be dropped on the pile named "Dest", "Fila" or
// "Appogg" followed by its number from 1 in two digits. Any other name gives false.
bool CanPlaceOnPile(int card, const std::string& pileName);
// The placement tests of one foundation or tableau pile: `piles` is the list of that kind of pile,
// `i` the pile's index from 0.
bool CanPlaceOnFoundation(const std::vector<std::string>& piles, int i, int card);
bool CanPlaceOnTableau(const std::vector<std::string>& piles, int i, int card);

// The cards from `card` to the top of its pile follow each other by the rule of tableau pile i
// (as CheckRunOnDrop asks), and none of them but the top one lies face down.
bool IsRunInSequence(int card, int i);
// The run from `card` to the top of its pile may be picked up by the game's run-move rule;
// `targetEmpty` is true when a drop on an empty tableau pile is being checked (that pile then does
// not count as a free place). Remembers the run's top card in MovingRunTop.
bool CanMoveRun(int card, bool targetEmpty);

// Not covered by the piles in front of it (tableau piles in rows of ten, reserves in two rows).
bool IsCardFree(int card);
// The cards from `card` to the top of its pile (1 for a top card, 0 for a card on no tableau pile
// or reserve).
int RunLength(int card);
// The condition that building rules 99, 100, 158 and reserve rule 161 share.
bool StockWasteEmptyTest();

// The Draw pulls a buried card to the top of its own tableau pile (run-move rule -17). Move
// execution installs the routine that carries the move out (ExecuteMove with "Fila" + the pile's
// number, the card's flight and the pile's redraw); pileNumber counts from 1. Without one the
// Draw changes nothing.
using DrawMoveHandler = void (*)(int card, int pileNumber);
void SetDrawMoveHandler(DrawMoveHandler handler);
