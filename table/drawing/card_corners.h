#pragma once
// The corner pixel groups of a card rectangle. Card pictures have rounded corners; the few pixels
// outside the rounding must show whatever lies under the card (the table, the card below), so
// before a picture is drawn its corner pixels are overwritten from the place it goes to, and after
// cards leave a pile the corners of the card that stays are restored from the clean table.
//
// A rectangle's group at a corner is its corner pixel, and, when the rectangle is at least 50
// pixels wide, the two pixels next to it along the edges: 1 pixel a corner below 50, 3 from 50 up.
// The width that counts is the written rectangle's. Rectangles are in each canvas's own
// coordinates; the callers convert window positions (table/drawing/table_surfaces.h).

// own
#include "platform/canvas.h"
#include "platform/pixel_rect.h"

// Qt
#include <QRgb>

// std
#include <array>

namespace CardCorner {
inline constexpr int TopLeft = 1;
inline constexpr int TopRight = 2;
inline constexpr int BottomLeft = 4;
inline constexpr int BottomRight = 8;
inline constexpr int Top = TopLeft | TopRight;
inline constexpr int Bottom = BottomLeft | BottomRight;
inline constexpr int Left = TopLeft | BottomLeft;
inline constexpr int Right = TopRight | BottomRight;
inline constexpr int All = Top | Bottom;
}  // namespace CardCorner

// 1 below 50 pixels of width, else 3.
int CornerGroupSize(const PixelRect& rect);

// Each pixel of the target's groups at the given corners receives the pixel at the matching place
// of the source rectangle's groups.
void CopyCornerGroups(const Canvas& source, const PixelRect& sourceRect, Canvas& target, const PixelRect& targetRect,
                      int corners);
// The groups at the given corners set to one colour.
void PaintCornerGroups(Canvas& target, const PixelRect& rect, int corners, QRgb colour);

// The named forms the drawers use.
void CopyCornerPixels(const Canvas& source, const PixelRect& sourceRect, Canvas& target, const PixelRect& targetRect);
void CopyTopCornerPixels(const Canvas& source, const PixelRect& sourceRect, Canvas& target,
                         const PixelRect& targetRect);
void CopyBottomCornerPixels(const Canvas& source, const PixelRect& sourceRect, Canvas& target,
                            const PixelRect& targetRect);
void CopyBottomRightCornerPixels(const Canvas& source, const PixelRect& sourceRect, Canvas& target,
                                 const PixelRect& targetRect);
// Bottom-left from the source; the bottom-right group silver (the edge strip of a stacked pile).
void CopyBottomCornersSilverRight(const Canvas& source, const PixelRect& sourceRect, Canvas& target,
                                  const PixelRect& targetRect);
// Left-hand corners from the source, right-hand corners from TableBuffer at the source rectangle
// (sourceWindowRect is in window coordinates: the source is read there, TableBuffer at the same
// place of the table).
void CopyCornersRightFromBuffer(const Canvas& source, const PixelRect& sourceWindowRect, Canvas& target,
                                const PixelRect& targetRect);
// Left-hand corners from TableBuffer at the source rectangle, right-hand corners from the source.
void CopyCornersLeftFromBuffer(const Canvas& source, const PixelRect& sourceWindowRect, Canvas& target,
                               const PixelRect& targetRect);
void PaintCornerPixels(QRgb colour, Canvas& canvas, const PixelRect& rect);

// The two top (bottom) groups read into six values (left group first), and written back.
using SavedCornerPixels = std::array<QRgb, 6>;
SavedCornerPixels SaveTopCornerPixels(const Canvas& canvas, const PixelRect& rect);
SavedCornerPixels SaveBottomCornerPixels(const Canvas& canvas, const PixelRect& rect);
void SetTopCornerPixels(Canvas& canvas, const PixelRect& rect, const SavedCornerPixels& pixels);
void SetBottomCornerPixels(Canvas& canvas, const PixelRect& rect, const SavedCornerPixels& pixels);
