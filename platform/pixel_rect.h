#pragma once
// A rectangle of pixels as the drawing code states it: left and top inclusive, right and bottom
// exclusive, so that (x, y, x + width, y + height) covers width x height pixels.

// std
#include <algorithm>

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    PixelRect Intersected(const PixelRect& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    // The smallest rectangle covering both; an empty one adds nothing.
    PixelRect United(const PixelRect& other) const
    {
        if (IsEmpty())
            return other;
        if (other.IsEmpty())
            return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    PixelRect Translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const PixelRect&) const = default;
};

// The rectangle of a width x height area at (x, y).
inline PixelRect RectAt(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }
