// own
#include "table/drawing/card_corners.h"
#include "table/drawing/table_surfaces.h"

// std
#include <utility>

namespace {

// Reads and writes the one or three pixels at chosen corners of a card rectangle: copied between
// canvases, painted one colour, or held in six values and put back. CornerPixel gives the corner's
// own pixel and CornerGroupOffsets the steps inwards from it; the two are added for each pixel
// touched. The copying and painting forms pass a bit mask of corners to CopyCornerGroups or
// PaintCornerGroups, while saving and setting go through the two-corner helpers, which share one
// slot layout. The two FromBuffer forms also read TableBuffer and convert their window rectangle
// for each canvas they read.
struct CornerOffset {
    int dx;
    int dy;
};

// The group's pixels at one corner, as offsets from that corner's pixel (pointing inwards).
int CornerGroupOffsets(int corner, int size, std::array<CornerOffset, 3>& out)
{
    // Neighbours must fall inside the rectangle, so a right-hand corner steps left and a bottom
    // corner steps up. With the top-right pixel at x = 80 the second pixel is at x = 79.
    const int sx = (corner == CardCorner::TopRight || corner == CardCorner::BottomRight) ? -1 : 1;
    const int sy = (corner == CardCorner::BottomLeft || corner == CardCorner::BottomRight) ? -1 : 1;
    // The corner pixel comes first, so a caller that stops at a count of 1 touches just that one.
    // The three offsets are filled whatever the size is.
    out[0] = {0, 0};
    out[1] = {sx, 0};
    out[2] = {0, sy};
    return size;
}

std::pair<int, int> CornerPixel(const PixelRect& rect, int corner)
{
    // The right and bottom edges are exclusive: for left 10 and width 71, right is 81 and the last
    // column 80. The default case serves BottomRight, and a combined mask would land there too, so
    // pass one corner bit.
    switch (corner) {
        case CardCorner::TopLeft:
            return {rect.left, rect.top};
        case CardCorner::TopRight:
            return {rect.right - 1, rect.top};
        case CardCorner::BottomLeft:
            return {rect.left, rect.bottom - 1};
        default:
            return {rect.right - 1, rect.bottom - 1};
    }
}

constexpr int kEachCorner[] = {CardCorner::TopLeft, CardCorner::TopRight, CardCorner::BottomLeft,
                               CardCorner::BottomRight};

SavedCornerPixels SaveTwoCornerGroups(const Canvas& canvas, const PixelRect& rect, int first, int second)
{
    SavedCornerPixels saved{};
    // Slots that no pixel is read into keep NoPixel: below 50 pixels of width these are 1, 2, 4
    // and 5.
    saved.fill(NoPixel);
    std::array<CornerOffset, 3> offsets{};
    int k = 0;
    for (int corner : {first, second}) {
        const int count = CornerGroupOffsets(corner, CornerGroupSize(rect), offsets);
        const auto [cx, cy] = CornerPixel(rect, corner);
        // k advances for skipped pixels too, so the second corner starts at slot 3 for either
        // group size.
        for (int i = 0; i < 3; ++i, ++k)
            if (i < count)
                saved[static_cast<std::size_t>(k)] = canvas.Pixel(cx + offsets[i].dx, cy + offsets[i].dy);
    }
    return saved;
}

// The corners must come in the same order as when saving, and the rectangle in the same width
// class: a wide one given values saved from a narrow one would write NoPixel into the neighbour
// pixels.
void SetTwoCornerGroups(Canvas& canvas, const PixelRect& rect, int first, int second, const SavedCornerPixels& pixels)
{
    std::array<CornerOffset, 3> offsets{};
    int k = 0;
    for (int corner : {first, second}) {
        const int count = CornerGroupOffsets(corner, CornerGroupSize(rect), offsets);
        const auto [cx, cy] = CornerPixel(rect, corner);
        for (int i = 0; i < 3; ++i, ++k)
            if (i < count)
                canvas.SetPixel(cx + offsets[i].dx, cy + offsets[i].dy, pixels[static_cast<std::size_t>(k)]);
    }
}

}  // namespace

int CornerGroupSize(const PixelRect& rect) { return rect.Width() >= 50 ? 3 : 1; }

void CopyCornerGroups(const Canvas& source, const PixelRect& sourceRect, Canvas& target, const PixelRect& targetRect,
                      int corners)
{
    // The target's width sets the count for both sides, so a 71 pixel wide target reads three
    // pixels a corner even from a source rectangle 40 pixels wide.
    const int size = CornerGroupSize(targetRect);
    std::array<CornerOffset, 3> offsets{};
    for (int corner : kEachCorner) {
        if ((corners & corner) == 0)
            continue;
        const int count = CornerGroupOffsets(corner, size, offsets);
        const auto [tx, ty] = CornerPixel(targetRect, corner);
        const auto [sx, sy] = CornerPixel(sourceRect, corner);
        for (int i = 0; i < count; ++i)
            target.SetPixel(tx + offsets[i].dx, ty + offsets[i].dy,
                            source.Pixel(sx + offsets[i].dx, sy + offsets[i].dy));
    }
}

void PaintCornerGroups(Canvas& target, const PixelRect& rect, int corners, QRgb colour)
{
    const int size = CornerGroupSize(rect);
    std::array<CornerOffset, 3> offsets{};
    for (int corner : kEachCorner) {
        if ((corners & corner) == 0)
            continue;
        const int count = CornerGroupOffsets(corner, size, offsets);
        const auto [x, y] = CornerPixel(rect, corner);
        for (int i = 0; i < count; ++i)
            target.SetPixel(x + offsets[i].dx, y + offsets[i].dy, colour);
    }
}

void CopyCornerPixels(const Canvas& source, const PixelRect& sourceRect, Canvas& target, const PixelRect& targetRect)
{
    CopyCornerGroups(source, sourceRect, target, targetRect, CardCorner::All);
}

void CopyTopCornerPixels(const Canvas& source, const PixelRect& sourceRect, Canvas& target, const PixelRect& targetRect)
{
    CopyCornerGroups(source, sourceRect, target, targetRect, CardCorner::Top);
}

void CopyBottomCornerPixels(const Canvas& source, const PixelRect& sourceRect, Canvas& target,
                            const PixelRect& targetRect)
{
    CopyCornerGroups(source, sourceRect, target, targetRect, CardCorner::Bottom);
}

void CopyBottomRightCornerPixels(const Canvas& source, const PixelRect& sourceRect, Canvas& target,
                                 const PixelRect& targetRect)
{
    CopyCornerGroups(source, sourceRect, target, targetRect, CardCorner::BottomRight);
}

void CopyBottomCornersSilverRight(const Canvas& source, const PixelRect& sourceRect, Canvas& target,
                                  const PixelRect& targetRect)
{
    CopyCornerGroups(source, sourceRect, target, targetRect, CardCorner::BottomLeft);
    PaintCornerGroups(target, targetRect, CardCorner::BottomRight, ColourSilver);
}

void CopyCornersRightFromBuffer(const Canvas& source, const PixelRect& sourceWindowRect, Canvas& target,
                                const PixelRect& targetRect)
{
    // The same window rectangle is converted for each canvas it is read from; targetRect is used
    // as given, already in the target's coordinates.
    CopyCornerGroups(source, CanvasRect(source, sourceWindowRect), target, targetRect, CardCorner::Left);
    Canvas& buffer = TableBuffer.GetCanvas();
    CopyCornerGroups(buffer, CanvasRect(buffer, sourceWindowRect), target, targetRect, CardCorner::Right);
}

void CopyCornersLeftFromBuffer(const Canvas& source, const PixelRect& sourceWindowRect, Canvas& target,
                               const PixelRect& targetRect)
{
    Canvas& buffer = TableBuffer.GetCanvas();
    CopyCornerGroups(buffer, CanvasRect(buffer, sourceWindowRect), target, targetRect, CardCorner::Left);
    CopyCornerGroups(source, CanvasRect(source, sourceWindowRect), target, targetRect, CardCorner::Right);
}

void PaintCornerPixels(QRgb colour, Canvas& canvas, const PixelRect& rect)
{
    PaintCornerGroups(canvas, rect, CardCorner::All, colour);
}

SavedCornerPixels SaveTopCornerPixels(const Canvas& canvas, const PixelRect& rect)
{
    return SaveTwoCornerGroups(canvas, rect, CardCorner::TopLeft, CardCorner::TopRight);
}

SavedCornerPixels SaveBottomCornerPixels(const Canvas& canvas, const PixelRect& rect)
{
    return SaveTwoCornerGroups(canvas, rect, CardCorner::BottomLeft, CardCorner::BottomRight);
}

void SetTopCornerPixels(Canvas& canvas, const PixelRect& rect, const SavedCornerPixels& pixels)
{
    SetTwoCornerGroups(canvas, rect, CardCorner::TopLeft, CardCorner::TopRight, pixels);
}

void SetBottomCornerPixels(Canvas& canvas, const PixelRect& rect, const SavedCornerPixels& pixels)
{
    SetTwoCornerGroups(canvas, rect, CardCorner::BottomLeft, CardCorner::BottomRight, pixels);
}
