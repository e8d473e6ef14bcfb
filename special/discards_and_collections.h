#pragma once
// Cards that leave the table by themselves once a pattern forms: four of a kind on top of a pile
// (family 29), ten single cards in a run (tableau rule 69), thirteen first cards running from ace
// to king round the piles (families 91 and 92).

// Family 29: when the top four cards of tableau pile p (from 0) share one rank, they go to the
// second waste, top card first, as one move sharing the undo step of the move that caused them.
void DiscardTopFourOfAKind(int p);
// Rule 69: when tableau piles 1 to 10 each hold one card in a rising run (king to ace goes on, a
// joker stands for the rank it needs), the ten go to the second waste; with eight or fewer of piles
// 11 to 25 still filled, the rest of the tableau and the reserves follow.
void CollectSingletonRun();
// Rule 69: the first cards of tableau piles 1 to 10 rise one rank a pile, king to ace going on; a
// joker stands for the rank it needs (on pile 1, the rank the first card of piles 2 to 5 tells).
bool IsSingletonRun();
// The first pile (from 0, among piles 1 to 13) where an ace-to-king run of first cards starts,
// pile 1 following pile 13; -1 when there is none.
int ThirteenRunStart();
// Families 91 and 92: every card of tableau piles 1 to 13 goes face down to the target foundation
// (2 in family 91, else 1) once their first cards run from ace to king; true when they went.
bool CollectThirteenRuns();
