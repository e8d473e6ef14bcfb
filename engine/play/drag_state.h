#pragma once
// What the engine knows of the cards being dragged: the rectangle of their picture on the window,
// where the mouse grabbed it, and its height. A single card is being moved exactly when the height
// equals the height of one card (the table's CardHeight); the rules ask this of every drop. Mouse
// play writes these when it picks cards up; the table's drag image and flights move DragRect.

// own
#include "platform/pixel_rect.h"

// The rectangle of the moving picture on the window (window coordinates).
extern PixelRect DragRect;
// Distance from the picture's top-left corner to the mouse point while the player drags.
extern int GrabOffsetX;
extern int GrabOffsetY;
// The height of the picture being dragged.
extern int DragHeight;

// One card, not a run, is being moved.
bool IsSingleCardMove();
