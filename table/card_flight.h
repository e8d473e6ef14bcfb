#pragma once
// A card flying over the table as one picture (DragImage): at every step the strips of its old
// place that it no longer covers are repainted from the back buffer, the picture is drawn at its
// new place, and at the end it can be stamped into the back buffer. The back buffer must hold the
// table without the moving card while it flies.

// own
#include "platform/pixel_rect.h"

// The height of the moving picture is DragHeight (engine/drag_state.h).

// Moves the picture's top-left corner to (x, y) on the window: false, drawing nothing, when the
// point has not changed. With stamp the picture goes into TableBuffer too; with fixCorners its
// corner groups are first taken from TableBuffer at the new place.
bool MoveDragImage(int x, int y, bool stamp, bool fixCorners);
// Flies a card (code -1: a card back), or with build false the picture as it is, from one window
// point to another, in steps that grow with the distance and with the move-speed preference as the
// delay between them. A target below -9999 flies off the table up and to the left.
void AnimateCardMove(int code, int fromX, int fromY, int toX, int toY, bool stampAtEnd, bool fast,
                     bool shadowAdjustment, bool build);
// The step length of a flight over the distance on its major axis (before its sign).
int FlightStep(int distance, bool fast, bool demonstration);
