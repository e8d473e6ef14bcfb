#pragma once
// Showing the table: the window's canvas, and the copies from the back buffer (TableBuffer) and the
// clean table (TableBackground) to it.

// own
#include "platform/canvas.h"
#include "platform/pixel_rect.h"

// std
#include <optional>

// The table's window canvas; nullptr while there is no window (drawing "on the window" then draws
// nothing).
Canvas* WindowCanvas();

// Copies TableBuffer from (0, scroll position), screen width by screen height (the window's size
// where it is larger), to (0, 0) of the window. PresentBackBufferCopy does the same (the scroll
// view's entry).
void PresentBackBuffer();
void PresentBackBufferCopy();
// The part of TableBuffer under a window rectangle to the window: what repainting an invalidated
// area shows.
void PresentBackBufferArea(const PixelRect& windowRect);
// TableBackground from (0, 0), screen width by screen height (the canvas's size where it is larger),
// to (0, 0) of the canvas.
void DrawBackgroundImage(Canvas& canvas);
// The rectangle of TableBackground to the same rectangle of the canvas (the canvas's own
// coordinates).
void DrawBackgroundArea(Canvas& canvas, const PixelRect& rect);
// The rectangle of TableBuffer (table coordinates) drawn on since MarkTableBufferClean said that it
// held TableBackground; nullopt when that is not known (never marked, or changed past its canvas).
std::optional<PixelRect> TableBufferDrawnSinceClean();
void MarkTableBufferClean();
// Erases a window rectangle on a canvas: the same place of TableBackground copied onto it.
void EraseFromBackground(Canvas& canvas, const PixelRect& windowRect);
