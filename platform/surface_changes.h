#pragma once
// One observer of every change drawn on any window surface, told beside the surface's own repaint
// handler: the table's presents learn from it where the window may differ from the back buffer, so
// that a present compares those places instead of the whole window.

// own
#include "platform/pixel_rect.h"

// std
#include <functional>

class Canvas;

// The observer (nullptr for none) receives the surface's canvas and the changed rectangle.
void SetSurfaceChangeObserver(std::function<void(const Canvas& canvas, const PixelRect& rect)> observer);
