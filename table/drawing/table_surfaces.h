#pragma once
// The table's two bitmaps and the one rule for addressing them.
//
// TableBuffer is the back buffer: the whole scrollable table as it should look, cards included;
// the window is repainted from it. TableBackground is the clean table without cards; every erase
// copies from it. Both are in table coordinates (table y = window y + the scroll position); the
// window and every drawer's arguments are in window coordinates. They live for the whole run and
// are resized, never recreated: to the table widget's size + 30 by the main window (grown, never
// shrunk, when the widget grows), taller by the scroll view.

// own
#include "platform/bitmap.h"
#include "platform/canvas.h"

extern Bitmap TableBuffer;
extern Bitmap TableBackground;

// How far the table is scrolled down: the game object's ScrollShift, which the scroll view keeps
// equal to the scroll bar's position (0 before the game object exists).
int TableScrollPosition();

// True for the canvases of TableBuffer and TableBackground.
bool IsTableBitmapCanvas(const Canvas& canvas);

// The y at which a drawer addresses a canvas for a window y: the scroll position is added on the
// two table bitmaps and nowhere else. Every drawer that may target either the window or a table
// bitmap goes through this.
int CanvasY(const Canvas& canvas, int windowY);
// The same for a rectangle given in window coordinates.
PixelRect CanvasRect(const Canvas& canvas, const PixelRect& windowRect);
