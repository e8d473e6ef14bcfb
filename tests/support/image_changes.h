#pragma once
// Where two pictures of the same size differ, and how much dark ink an area holds: for tests of
// what a drawer put on the table.

// own
#include "platform/pixel_rect.h"

// Qt
#include <QImage>

// std
#include <algorithm>

// The smallest rectangle holding every pixel that differs (empty when none does).
inline PixelRect ChangedArea(const QImage& before, const QImage& after)
{
    PixelRect area{1 << 20, 1 << 20, -1, -1};
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y)) {
                area.left = std::min(area.left, x);
                area.top = std::min(area.top, y);
                area.right = std::max(area.right, x + 1);
                area.bottom = std::max(area.bottom, y + 1);
            }
    return area.IsEmpty() ? PixelRect{} : area;
}

// The pixels of the area darker than mid-grey.
inline int DarkPixels(const QImage& image, const PixelRect& area)
{
    int dark = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

// A label box (a white box with a dark right and bottom edge) without those edges: what is dark
// there is text.
inline PixelRect InsideLabelEdges(const PixelRect& box) { return {box.left, box.top, box.right - 1, box.bottom - 1}; }

// The pixels of the area whose red is strong and whose green and blue are weak.
inline int RedPixels(const QImage& image, const PixelRect& area)
{
    int red = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const QRgb p = image.pixel(x, y);
            red += qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80 ? 1 : 0;
        }
    return red;
}
