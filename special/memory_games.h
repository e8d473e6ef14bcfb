#pragma once
// Memory games on a tableau of face-down cards (families 36 to 39): an ace-to-king run turned up
// in order (36), pairs of the same card of two decks (37), twins put back under ten cards shown
// for ten seconds (38) and pairs of equal rank (39). A removed pair leaves a gap ("000") so that
// the other cards keep their places.

// own
#include "special/family_windows.h"

// std
#include <string>

// Family 36: the length of the run in a pile text (bottom card first): a lone ace is 1, a lone
// other card 0; more cards count up from the bottom while each is one rank above the one before,
// and a count of 1 (the second card breaks the run) is 0.
int AceToKingRunLength(const std::string& pile);
// Families 37 and 39: whether two turned cards pair: equal ranks, and in family 37 the same card
// of the other deck.
bool MemoryCardsPair(int family, int first, int second);
// Family 38: the places 1-10 (from 0) that hold the twin (the card 52 higher) of their
// foundation's first card; 0 unless all ten hold a card.
int TwinMatchesOnTable();
// The result page of the running game for the family's ending (won or lost).
MemoryEndPage MakeMemoryEndPage(int family, bool won);
// Family 38, each second of the main window's timer: after ten seconds of play the shown cards
// turn face down and their twins go face up onto piles 11 and up.
void MemoryTimerStep();
