// own
#include "table/highlight_marks.h"
#include "platform/bitmap.h"
#include "table/card_corners.h"
#include "table/card_size.h"
#include "table/table_surfaces.h"

// std
#include <array>
#include <cstdint>

QRgb HighlightColor(int index, QRgb fallback)
{
    // The stored values, 0x00BBGGRR.
    static constexpr std::array<std::uint32_t, 15> values = {
        0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0xDCB9FF, 0x4646FF, 0x80FFFF, 0xA00000,
        0x808000, 0x408000, 0xFF80FF, 0x400080, 0x008080, 0x000080, 0xC0C0C0,
    };
    if (index < 0 || index >= static_cast<int>(values.size()))
        return fallback;
    return ColourFromWindowsValue(values[static_cast<std::size_t>(index)]);
}

void DrawHighlightMark(int x, int y, int width, int height, Canvas& canvas, int markType, int colourIndex,
                       bool withoutInset)
{
    if (markType == HighlightMark::None)
        return;
    y = CanvasY(canvas, y);
    const Pen savedPen = canvas.pen;
    const Brush savedBrush = canvas.brush;
    if (!withoutInset) {
        x += 1;
        y += 1;
        width -= 1;
        height -= 1;
    }
    switch (markType) {
        case HighlightMark::Solid:
            canvas.brush.style = BrushStyle::Solid;
            break;
        case HighlightMark::BDiagonal:
            canvas.brush.style = BrushStyle::BDiagonal;
            break;
        case HighlightMark::Cross:
            canvas.brush.style = BrushStyle::Cross;
            break;
        case HighlightMark::DiagCross:
            canvas.brush.style = BrushStyle::DiagCross;
            break;
        default:
            break;
    }
    const QRgb colour = HighlightColor(colourIndex, ColourBlack);
    if (markType == HighlightMark::Hatched) {
        const int w = width - 1;
        const int h = height;
        if (w > 0 && h > 0) {
            Bitmap hatch(w, h);
            hatch.SetTransparent(true);
            hatch.SetTransparentColour(ColourWhite);
            Canvas& pattern = hatch.GetCanvas();
            pattern.pen = Pen{colour, PenStyle::Solid, 1};
            for (int i = 0; i <= h; i += 2) {
                pattern.MoveTo(0, i);
                pattern.LineTo(h, i + h);
            }
            for (int i = 0; i <= w; i += 2) {
                pattern.MoveTo(i, 0);
                pattern.LineTo(i + h, h);
            }
            if (!withoutInset)
                PaintCornerPixels(ColourWhite, pattern, RectAt(0, 0, CardWidth, CardHeight));
            canvas.Draw(x, y, hatch);
        }
    } else {
        canvas.pen.colour = colour;
        canvas.brush.colour = colour;
        canvas.pen.style = PenStyle::Clear;
        canvas.FillRect(RectAt(x, y, width, height));
    }
    canvas.pen = savedPen;
    canvas.brush = savedBrush;
}

void InvertCardKeepCorners(Canvas& canvas, bool onWindow, const PixelRect& rect)
{
    Canvas& buffer = TableBuffer.GetCanvas();
    const PixelRect inBuffer = CanvasRect(buffer, rect);
    const SavedCornerPixels top = SaveTopCornerPixels(buffer, inBuffer);
    const SavedCornerPixels bottom = SaveBottomCornerPixels(buffer, inBuffer);
    const PixelRect target = onWindow ? rect : CanvasRect(canvas, rect);
    canvas.InvertRect(target);
    SetTopCornerPixels(canvas, target, top);
    SetBottomCornerPixels(canvas, target, bottom);
}
