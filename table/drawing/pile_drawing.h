#pragma once
// Drawing one pile, or one card of a pile, at the places the table's geometry gives: a card at a
// position of a pile (optionally flying in from a start point, as in the animated deal), a whole
// reserve or tableau pile, the top card of any pile with its stack depth, and the repaint of a
// tableau pile or reserve after cards were taken from it.
//
// Pile names as in the table model: "Mazzo", "Mazzo_Vis", "Mazzo_Waste", "Fila" + nn, "Dest" + nn,
// "Appogg" + nn (numbers from 1, two digits).

// own
#include "platform/canvas.h"
#include "platform/pixel_rect.h"

// std
#include <string>

// "Fila" + 2 digits and so on, for a pile number from 1.
std::string NumberedPileName(const std::string& prefix, int number);
// The pile string of a pile by its name; empty for no pile.
std::string PileStringByName(const std::string& pileName);

// The card at position p (from 0, bottom first) of a pile "Fila", "Dest" or "Appogg" with index i.
// With animate the card is first shown at (flyX, flyY) on the window, lifted, and flown to its
// place, and then drawn into TableBuffer; otherwise it is drawn on the canvas. At position 0 an
// empty pile gets its place holder and a pile with cards the corners of its first card restored.
// While hidden cards are shown, face-down cards show their faces under a hatched mark.
void DrawPileCard(const std::string& prefix, const std::string& pileString, int pileKind, int pileIndex, int position,
                  int flyX, int flyY, int originX, int originY, bool animate, Canvas& canvas, bool restoreStart,
                  bool depth);
// A whole reserve or tableau pile card by card, or a foundation's top; piles off the table and
// names of no such pile draw nothing.
void RedrawPile(const std::string& pileName, int flyX, int flyY, bool animate, Canvas& canvas);
void RedrawPile(const std::string& pileName, Canvas& canvas);
// A pile's top card with its stack depth, or its empty place.
void DrawPileTop(const std::string& pileName, int pileIndex, Canvas& canvas);

// The foundations the whole table draws over the foundation whose top card lies at (x, y) (rows
// a block lays over one another), drawn again on the canvas in the whole table's order, after
// something drew over them there (a card set down, its corners); the area drawn, empty when none.
PixelRect RedrawFoundationsOverPlace(int x, int y, Canvas& canvas);
// The window area a tableau pile ("FilaNN") or a reserve ("AppoggNN") covers, from its place to its
// last card; empty for any other pile, an empty column or a pile off the table.
PixelRect PileExtent(const std::string& pileName);
// Whether a pile (a tableau pile, a reserve, a place of the stock group, a foundation's place)
// lies over or under part of the card's place (window coordinates) without holding the card whole:
// where piles overlap (a staircase of columns, a column reaching over the stock), what shows there
// follows the whole table's drawing order.
bool CardPlaceOverlapsOtherPiles(const PixelRect& card);
// The whole table drawn again into the back buffer and the chosen cards marked again, nothing shown
// yet: where piles lie over one another only the whole table's drawing order tells which card shows
// at a place and which pixels a card's corners take. `fromBackground` paints the background first,
// so that a card no longer there (or no longer marked) leaves nothing behind.
void RedrawTableWithMarks(bool fromBackground);
// The same, only where the card's place overlaps other piles (CardPlaceOverlapsOtherPiles); true when
// the table was drawn again.
bool RedrawTableIfPlaceOverlapped(const PixelRect& card);
// After cards left a tableau pile or reserve: erases what the pile no longer covers, redraws the
// neighbours the erase cut into and the place holder of an emptied tableau pile. A pile that only
// grew is left alone. True when the whole table was drawn again instead (a pile that overlaps
// its neighbours: a row of close piles, a staircase of columns), which leaves nothing more to redraw.
bool RepaintChangedPile(const std::string& newPile, const std::string& oldPile, int x, const std::string& pileName,
                        Canvas& canvas);
