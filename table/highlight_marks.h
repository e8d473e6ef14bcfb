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
