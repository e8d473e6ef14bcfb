#pragma once
// The reverse questions of the table's geometry: which pile and card lie under
// a point of the window, and where a given card lies. Every bound is inclusive:
// a point on a pile's right or bottom edge is inside it.

// std
#include <string>

// The pile and card under (x, y), in window coordinates. Tests the stock group,
// the tableau, the foundations and the reserves in that order and stops at the
// first pile named. card is written only when a card is found (callers set it
// to 0 first); name is empty and the rectangle all zeros when nothing is named.
// With emptyAllowed an empty tableau pile or reserve (or a free slot) is named
// too; an empty stock-group pile or foundation always is.
void HitTestTable(int x, int y, int& card, std::string& name, bool emptyAllowed, int& bottom, int& right, int& top,
                  int& left);

// The card of a tableau pile ("Fila") or reserve ("Appogg") under (x, y), with
// the card's top and left; 0 when none (top 0). The caller has tested the
// pile's bounds.
int HitTestPileCards(const std::string& prefix, const std::string& cards, int pileIndex, bool emptyAllowed, int& top,
                     int& left, int y, int x);

// The rectangle of a card where a click finds it: anywhere in the stock group
// and in a side-by-side tableau pile, otherwise only as the top card of its
// pile. False with zeros when it cannot be clicked.
bool GetCardRect(int card, int& left, int& top, int& right, int& bottom);
// The same answer found the long way: a full search at every pile's probe point, even where the
// card cannot lie. GetCardRect leaves those probes out; tests hold the two to the same answers.
bool GetCardRectProbingEveryPile(int card, int& left, int& top, int& right, int& bottom);

// The top-left corner of a card wherever it lies in a tableau pile, reserve or
// foundation in play, covered or not; false with -1, -1 when it is in none of
// them.
bool FindCardPoint(int card, int& x, int& y);
