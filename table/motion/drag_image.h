#pragma once
// The drag image: the picture of the moving cards (DragImage, a card wide and DragHeight high)
// that follows the mouse or flies across the table. It is drawn on the window only; the back
// buffer holds the table without the moving cards, so every move repaints from the back buffer
// just the strips of the old place that the picture no longer covers, and the picture's shadow
// strips, before the picture is drawn at its new place. Setting the picture down (stamp) also
// copies it into the back buffer.
//
// Positions are window coordinates; the back buffer is read and written at table coordinates.

// own
#include "engine/play/drag_state.h"
#include "platform/pixel_rect.h"

class Canvas;

// The part of DragImage that shows the moving cards: (0, 0, CardWidth, DragHeight).
extern PixelRect DragImageRect;

// The two strips of the old place `from` that a picture moving to (x, y) with the given size
// uncovers, chosen by the direction of the move; both strips are given as stated, without the one
// pixel that the repaint adds on the right and bottom. Neither reaches past the old place (with the
// strips' margins): a picture that no longer overlaps it uncovers the whole place (the first
// strip then, the second empty), not the table between the two places.
struct DragStrips {
    PixelRect first;
    PixelRect second;
};
DragStrips UncoveredStrips(const PixelRect& from, int x, int y, int width, int height);
// The two shadow strips of a picture at `rect` for a shadow `offset` wide: below and right.
DragStrips ShadowStrips(const PixelRect& rect, int offset);

// DragRect := the rectangle; DragImageRect := (0, 0, CardWidth, DragHeight).
void SetDragRects(int left, int top, int right, int bottom);
// Composes DragImage from MovingCard: its face alone when DragRect is one card high, else the run
// from it to the top of its pile, each card a face-up fan step below the last.
void BuildDragImage();

// Moves the picture's top-left corner to (x, y): false, drawing nothing, when the point has not
// changed since the last move. stamp: the picture is also set into the back buffer and the
// uncovered strips and its place are shown from it; fixCorners: the rounded corners take the
// table under the new place first.
bool MoveDragImage(int x, int y, bool stamp, bool fixCorners);
// The shadow strips of DragRect repainted from the back buffer.
void RestoreShadowStrips();
// The shadow pictures of a single card at the rectangle.
void DrawDragShadow(Canvas& canvas, const PixelRect& rect);
// The checkered shadow of a run at the rectangle.
void DrawDitherShadow(Canvas& canvas, const PixelRect& rect);
// Lifts the picture up and left by ShadowOffset - 2 and keeps it under the same mouse point.
void ShiftDragImageByShadow();
