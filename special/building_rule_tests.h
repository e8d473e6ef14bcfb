#pragma once
// The building rules whose test needs more of the table than the two cards: foundations that start
// by colour pairs (rules 58, 64) or trail each other (5, 122), jack and king foundations with
// their partner cards (family 30, rule 62), piles filled in order from the waste (38, 45, 48),
// spaces filled only from outside (67), reserves given in order (94, 95, reserve pick-up -14) and
// the waste card's one target pile (waste-first rules 2 and 3). Foundation, pile and reserve
// indexes from 0.

// Rules 58 and 64, an empty foundation f: foundations 0-1 take aces of one colour, 2-3 kings of
// the other, every suit once among the four.
bool CanStartFoundationByColour(int f, int card);
// Rules 5 (withBase) and 122: each foundation keeps the suit of its first card and may only take
// a rank the foundation before it already holds.
bool CanStartFoundation(int card, int f, bool withBase);
// Family 30, rule 62: a jack or king starts foundation f (5 and above) only while its partner (the
// ace of its suit for a jack, the queen for a king) lies free; other cards build down in suit.
bool CanPlaceFaceCardOnFoundation(int card, int top, int f);
// Family 30: after a jack or king went onto its foundation, its partner flies to the foundation
// four places before, and both moves make one undo step.
void MoveRelatedCardToFoundation(int card);
// Rules 38, 45 (rank 13) and 48 (rank 12) while the waste holds cards: a card from outside the
// tableau; one of the rank fills the first empty pile, any other goes on the last filled pile.
bool CanPlaceInFirstEmptyPile(int card, int t, int rank);
// Rule 67: pile t is empty and the card lies on no tableau pile.
bool CanPlaceFromOutside(int card, int t);
// Rules 94, 95: the reserves after r in its group of five (0-4, 5-9) are empty.
bool AreFollowingReservesEmpty(int r);
// Waste-first rules 2 (dealTurn true: the waste cards go to the twelve piles in turn) and 3 (the
// pile after the last of the longest piles): t is the one pile the waste card may go to.
bool IsWasteTargetPile(bool dealTurn, int t);
