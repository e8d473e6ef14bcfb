#pragma once
// The win test of the running deal. A plain game is won when nothing is left to play: stock,
// waste, tableau and reserves are empty (the foundations and the second waste may hold anything).
// Many special families have a test of their own: a target score, a pattern of cards left on the
// table, or a check computed by the family (ISpecialFamilies). The tests only read the table and
// show nothing; the callers store the answer in SharedFlags.GameWon and end the game when it is
// true.

// The win test of the running deal.
bool IsGameWon();
// The plain test: stock, waste, every tableau pile and every reserve in play are empty (for the
// removal families 4, 67, 83 and 87 a tableau pile of gaps counts as empty).
bool IsStandardWin();
// Family 79: the first two tableau piles and the stock are empty and every other pile is, from its
// bottom, a king-down run in alternating colours of at most 13 cards. score: -CardCount plus 5 for
// every card of those runs from the bottom up to the first break.
bool CheckKingDownPiles(int& score);

// The message of a family whose win is announced: family 44 ("Your sequence is equal to 91.").
// The end of the game shows it once when such a game ends won.
void ShowFamilyWinMessage();
