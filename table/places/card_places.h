#pragma once
// Where each card of a pile lies: from the pile's origin, its fan type and the
// cards below it. The drawers, the drag code and the move code all ask here, so
// a place computed here is where a card is drawn and where a click finds it.
// Results are window coordinates: y has the scroll position subtracted, x never
// shifts.
//
// Piles are named as in the table model: "Mazzo" (stock), "Mazzo_Vis" (waste),
// "Mazzo_Waste" (second waste), "Fila" + n (tableau pile n), "Dest" + n
// (foundation), "Appogg" + n (reserve). A name of no known form, or a number
// outside its group, counts as a pile at 0 with no cards.

// own
#include "engine/model/table_geometry.h"

// std
#include <string>

// What the geometry knows of a named pile.
PileView DescribePile(const std::string& pileName);

// The fan type of tableau pile i: TableauFanType, or the pile's own when that
// is 11.
int TableauFanOfPile(int i);
// The pile string of tableau pile i, foundation i, reserve i; empty outside the
// groups.
std::string TableauPileString(int i);
std::string FoundationPileString(int i);
std::string ReservePileString(int i);
// The card code in slot j of a pile string (bottom card 0); 0 for a gap or past
// the end, -1 for a slot that is not a number.
int CardInSlot(const std::string& cards, int j);
int SlotCount(const std::string& cards);
// A card lies face up: a code above 0 whose face flag is not "0".
bool IsFaceUpCard(int code);

// The y and x of a pile's card counted from the top: with flag false the card
// with n cards above it (n = 0 the top card); with flag true the place n below
// the top, so (0, true) is where the next card goes. The pile index only
// chooses the irregular offsets of PileCardLeft.
int PileCardTop(const std::string& pileName, int pileIndex, int n, bool flag);
int PileCardLeft(const std::string& pileName, int pileIndex, int n, bool flag);
// The y of a pile's lower edge.
int PileBottom(const std::string& pileName);

// Grid (fan 8) and slot (fan 9) places by the 1-based character position q in a
// pile string. Other fan types leave the outputs as they were.
void GridCardPlace(int& x, int& y, int& code, int position, int pileIndex);
// The place of a card in a grid or slot tableau; false when it is not there (x,
// y -1).
bool FindGridCardPlace(int pileIndex, int card, int& x, int& y);
bool FindTableauFanCardLeft(int& x, int card, int pileIndex);
// x of slot k of a horizontally fanned tableau pile.
int TableauFanCardLeft(int k, int pileIndex);
// Places a grid row holds: GridRowLength, or as many as fit the screen when it
// is -1; never less than 1.
int GridPlacesPerRow();
