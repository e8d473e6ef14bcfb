#pragma once
// Highlight marks: an overlay in one of fifteen colours and five styles over a card's place (the
// hidden cards while they are shown, complete foundations).

// own
#include "platform/canvas.h"

// Qt
#include <QRgb>

namespace HighlightMark {
inline constexpr int None = 0;
inline constexpr int Hatched = 1;  // diagonal lines on a transparent bitmap
inline constexpr int Solid = 2;
inline constexpr int BDiagonal = 3;
inline constexpr int Cross = 4;
inline constexpr int DiagCross = 5;
}  // namespace HighlightMark

// The colour of a highlight colour index 0 to 14; the default for any other.
QRgb HighlightColor(int index, QRgb fallback);
// One mark over (x, y, width, height), window coordinates, inset by a pixel unless told not to.
// The canvas's pen and brush are left as they were.
void DrawHighlightMark(int x, int y, int width, int height, Canvas& canvas, int markType, int colourIndex,
                       bool withoutInset);

// The selection mark of a card: the card's rectangle R (window coordinates) inverted on the window
// (onWindow) or inside TableBuffer, with the corner groups of R kept as TableBuffer holds them, so
// that the rounded corners do not change colour. Inverting twice puts the card back.
void InvertCardKeepCorners(Canvas& canvas, bool onWindow, const PixelRect& rect);

// The selection mark of a card: R (window coordinates) inverted on the window (onWindow) or inside
// TableBuffer, then the top and bottom corner groups of R copied from TableBackground into
// TableBuffer and into the canvas, so the rounded corners show the clean table. Inverting twice
// restores the face.
void InvertCardArea(Canvas& canvas, bool onWindow, const PixelRect& rect);

// Marks the complete foundations (index -1: all of them) with the player's foundation mark and
// colour ("HighLights_Foundations_Mark" and "HighLights_Foundations_Color", read from the
// preferences at every call), in TableBuffer and on the window. A foundation is complete when it
// holds FoundationFullCount cards (-1: MaxFoundationCards).
void MarkFullFoundations(int index);

// True for the games whose selection lives in the first foundation's pile string: every game with
// a SelectionSum and the removal families 3, 4, 33, 67, 83 and 87.
bool GameKeepsCardSelection();
// Draws the selected cards again and inverts them (the selection shows after a redraw): on the
// window (onWindow) or into TableBuffer. Families 67 and 87 draw them from inverted pictures instead
// (as their clicks do); other games draw nothing. Selected cards that are not on the table are
// skipped.
void DrawSelectedCards(Canvas& canvas, bool onWindow);
// The selected cards drawn from inverted face pictures, last selected first, on the window and in
// TableBuffer.
void DrawSelectedCardsInverted();
// The selected cards drawn plain in TableBuffer and on the window; the selection becomes empty.
void ClearSelectedCards();
