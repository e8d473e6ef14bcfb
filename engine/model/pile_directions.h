#pragma once
// The building direction of tableau piles 3 to 10 in the games whose piles the player may reverse
// (family 79, rule 149): one digit per pile, 1 building down (the start) and 2 building up.
// Piles 3-6 are the four digits of SpecialCounters(0), piles 7-10 those of SpecialCounters(1); a
// new deal sets both to 1111. A reversal is one undo step: its undo-log code (below) lets undo and
// redo turn the digit back and forth with the pile's order.

// The digit of pile n + 3 (n from 0 to 7); 0 for any other n.
int PileDirection(int n);
// The digit of pile n + 3 becomes 1 when it is 2, else 2.
void TogglePileDirection(int n);
// The undo-log code of a reversal of pile n + 3.
int PileReversalCode(int n);
// Undo and redo of a step: toggles the digit of each pile the step's last log group reversed.
void ToggleReversedPilesOfGroup(int log);
