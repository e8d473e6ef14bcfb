#pragma once
// Labels that tell the player what a pile needs next or how far it has come:
//   family 10: above foundations 1-4 the next rank each needs (foundation i builds in steps of i);
//   family 50: above the second half of the foundations the next rank, the sum of the
//              foundation's top and its partner's top in the first half;
//   family 93: above the single foundation the rank needed and how many of it are still missing;
//   family 68: above each foundation the rank below its first card with that card's suit;
//   family 65: "Suit " and the current suit (the game's first counter) over foundations 3 and 4;
//   family 42: above each tableau pile its card count, or "Completed".
// All are white boxes one text line high, on the window and in the back buffer; a label with
// nothing to show is erased from the clean table.

// std
#include <string>

class Canvas;

// Family 10 or 50 (the game's family): the rank label foundation f (from 0) needs next; empty
// when it needs none (family 10: an empty or full foundation; family 50: a foundation of 12 cards
// or more, an empty partner, or a sum of 26).
std::string FoundationNextRankText(int f);
// Family 93: "2 (3)" for a foundation of five cards topped by a 2, "3 (4)" for eight cards topped
// by a 2; empty for an empty foundation and for all 52 cards.
std::string SingleFoundationText(const std::string& pile);
// Family 68: the rank a foundation started with `firstCard` ends with (the rank below it, the
// king below the ace).
int FoundationLastRank(int firstCard);
// Family 42: "1 card", "0 cards", "Completed" for 13.
std::string PileProgressText(int count);

void DrawFoundationNextRanks();
void DrawSingleFoundationNextRank();
// One foundation (from 0), or every foundation for -1.
void DrawFoundationNextCards(int foundation);
// On the given canvas (the window, or a table bitmap) and into the back buffer.
void DrawSuitIndicator(Canvas* canvas, int suit);
void DrawPileProgress();
