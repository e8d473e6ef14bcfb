// own
#include "platform/canvas.h"
#include "platform/bitmap.h"

#include "platform/gradient_fill.h"

// Qt
#include <QImage>
#include <QPainter>

// std
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool CanvasSameRgb(QRgb a, QRgb b) { return ((a ^ b) & 0x00FFFFFFu) == 0; }

// A row of pixels copied opaque, four pixels an instruction (the compiler's 16-byte vectors: SSE2 on
// every x86-64, the like elsewhere): the table's copies (strips, cards, whole presents) run through
// here, and a plain loop of single pixels is not widened by the optimiser at the build's level.
void CopyRowOpaque(const QRgb* __restrict in, QRgb* __restrict out, int count)
{
    using Pixels = QRgb __attribute__((vector_size(16)));
    constexpr int kPerBlock = static_cast<int>(sizeof(Pixels) / sizeof(QRgb));
    const Pixels opaque = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    int i = 0;
    for (; i + 2 * kPerBlock <= count; i += 2 * kPerBlock) {
        Pixels first;
        Pixels second;
        std::memcpy(&first, in + i, sizeof first);
        std::memcpy(&second, in + i + kPerBlock, sizeof second);
        first |= opaque;
        second |= opaque;
        std::memcpy(out + i, &first, sizeof first);
        std::memcpy(out + i + kPerBlock, &second, sizeof second);
    }
    for (; i < count; ++i)
        out[i] = in[i] | 0xFF000000u;
}

void CopyRowKeyed(const QRgb* in, QRgb* out, int count, QRgb key)
{
    for (int i = 0; i < count; ++i)
        if (!CanvasSameRgb(in[i], key))
            out[i] = in[i] | 0xFF000000u;
}

bool CanvasHatchCovers(BrushStyle style, int x, int y)
{
    const bool row = (y & 7) == 0;
    const bool column = (x & 7) == 0;
    const bool falling = ((x - y) & 7) == 0;
    const bool rising = ((x + y) & 7) == 7;
    switch (style) {
        case BrushStyle::Solid:
            return true;
        case BrushStyle::Clear:
            return false;
        case BrushStyle::Horizontal:
            return row;
        case BrushStyle::Vertical:
            return column;
        case BrushStyle::FDiagonal:
            return falling;
        case BrushStyle::BDiagonal:
            return rising;
        case BrushStyle::Cross:
            return row || column;
        case BrushStyle::DiagCross:
            return falling || rising;
    }
    return false;
}

}  // namespace

Canvas::Canvas(Bitmap& target) : target_(target) {}

int Canvas::Width() const { return target_.Width(); }
int Canvas::Height() const { return target_.Height(); }

PixelRect Canvas::Bounds() const { return {0, 0, target_.Width(), target_.Height()}; }

void Canvas::Changed(const PixelRect& rect)
{
    if (changed_ && !rect.IsEmpty())
        changed_(rect);
}

QRgb Canvas::Pixel(int x, int y) const
{
    if (!Bounds().Contains(x, y))
        return NoPixel;
    return reinterpret_cast<const QRgb*>(target_.image_.constScanLine(y))[x] | 0xFF000000u;
}

void Canvas::PutPixel(int x, int y, QRgb colour)
{
    reinterpret_cast<QRgb*>(target_.image_.scanLine(y))[x] = colour | 0xFF000000u;
}

void Canvas::SetPixel(int x, int y, QRgb colour)
{
    if (!Bounds().Contains(x, y))
        return;
    PutPixel(x, y, colour);
    Changed({x, y, x + 1, y + 1});
}

void Canvas::BlitFrom(const Canvas& source, const PixelRect& clipped, int sx, int sy, bool keyed, QRgb key)
{
    // The source rows are read from a snapshot when both are one picture, so overlapping copies
    // see the original pixels.
    const QImage* from = &source.target_.image_;
    QImage snapshot;
    if (&source.target_ == &target_) {
        snapshot = from->copy(sx, sy, clipped.Width(), clipped.Height());
        from = &snapshot;
        sx = 0;
        sy = 0;
    }
    const int width = clipped.Width();
    const int height = clipped.Height();
    const qsizetype inStride = from->bytesPerLine();
    const qsizetype outStride = target_.image_.bytesPerLine();
    const uchar* inRow = from->constScanLine(sy) + static_cast<qsizetype>(sx) * 4;
    uchar* outRow = target_.image_.scanLine(clipped.top) + static_cast<qsizetype>(clipped.left) * 4;
    for (int row = 0; row < height; ++row, inRow += inStride, outRow += outStride) {
        const QRgb* in = reinterpret_cast<const QRgb*>(inRow);
        QRgb* out = reinterpret_cast<QRgb*>(outRow);
        if (keyed)
            CopyRowKeyed(in, out, width, key);
        else
            CopyRowOpaque(in, out, width);
    }
    Changed(clipped);
}

void Canvas::CopyRect(int dx, int dy, int w, int h, const Canvas& source, int sx, int sy)
{
    // The part of the target rectangle whose source pixels exist and whose target pixels exist.
    const PixelRect sourceInTarget = source.Bounds().Translated(dx - sx, dy - sy);
    const PixelRect clipped = RectAt(dx, dy, w, h).Intersected(Bounds()).Intersected(sourceInTarget);
    if (clipped.IsEmpty())
        return;
    BlitFrom(source, clipped, sx + clipped.left - dx, sy + clipped.top - dy, false, 0);
}

void Canvas::CopyChangedRect(int dx, int dy, int w, int h, const Canvas& source, int sx, int sy)
{
    if (&source.target_ == &target_) {
        CopyRect(dx, dy, w, h, source, sx, sy);
        return;
    }
    const PixelRect sourceInTarget = source.Bounds().Translated(dx - sx, dy - sy);
    const PixelRect clipped = RectAt(dx, dy, w, h).Intersected(Bounds()).Intersected(sourceInTarget);
    if (clipped.IsEmpty())
        return;
    // Compared in tiles of a few rows by some columns; the differing tiles of a band of rows are
    // copied and reported as runs, so that a whole new picture still makes one rectangle a band.
    // A band whose rows are the same across the whole width is passed after one comparison a row:
    // most of a present is unchanged, and its cost is then a fraction of an instruction a pixel.
    constexpr int kBandRows = 16;
    constexpr int kTileColumns = 64;
    const QImage& from = source.target_.image_;
    const qsizetype inStride = from.bytesPerLine();
    const qsizetype outStride = target_.image_.bytesPerLine();
    const uchar* inBase = from.constBits() + static_cast<qsizetype>(clipped.top + sy - dy) * inStride +
                          static_cast<qsizetype>(clipped.left + sx - dx) * 4;
    // Read through the shared pixels until a first write, which may detach the picture: from then
    // on the written pixels are read too.
    const uchar* outRead = target_.image_.constBits();
    uchar* outWrite = nullptr;
    const auto outRow = [&](int y) {
        return outRead + static_cast<qsizetype>(y) * outStride + static_cast<qsizetype>(clipped.left) * 4;
    };
    const auto inRow = [&](int y) { return inBase + static_cast<qsizetype>(y - clipped.top) * inStride; };
    const std::size_t wholeRowBytes = static_cast<std::size_t>(clipped.Width()) * sizeof(QRgb);
    for (int top = clipped.top; top < clipped.bottom; top += kBandRows) {
        const int bottom = std::min(top + kBandRows, clipped.bottom);
        bool bandDiffers = false;
        for (int y = top; y < bottom && !bandDiffers; ++y)
            bandDiffers = std::memcmp(inRow(y), outRow(y), wholeRowBytes) != 0;
        if (!bandDiffers)
            continue;
        int runLeft = -1;
        int runRight = -1;
        const auto reportRun = [&] {
            if (runLeft >= 0)
                Changed({runLeft, top, runRight, bottom});
            runLeft = -1;
        };
        for (int left = clipped.left; left < clipped.right; left += kTileColumns) {
            const int right = std::min(left + kTileColumns, clipped.right);
            const std::size_t offset = static_cast<std::size_t>(left - clipped.left) * sizeof(QRgb);
            const std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(QRgb);
            bool differs = false;
            for (int y = top; y < bottom && !differs; ++y)
                differs = std::memcmp(inRow(y) + offset, outRow(y) + offset, bytes) != 0;
            if (!differs) {
                reportRun();
                continue;
            }
            if (outWrite == nullptr) {
                outWrite = target_.image_.bits();
                outRead = outWrite;
            }
            for (int y = top; y < bottom; ++y) {
                const QRgb* in = reinterpret_cast<const QRgb*>(inRow(y) + offset);
                QRgb* out = reinterpret_cast<QRgb*>(outWrite + static_cast<qsizetype>(y) * outStride +
                                                    static_cast<qsizetype>(clipped.left) * 4 + offset);
                CopyRowOpaque(in, out, right - left);
            }
            if (runLeft < 0)
                runLeft = left;
            runRight = right;
        }
        reportRun();
    }
}

void Canvas::Draw(int x, int y, const Bitmap& bitmap)
{
    if (!bitmap.HasImage())
        return;
    Canvas& source = const_cast<Bitmap&>(bitmap).GetCanvas();
    const PixelRect clipped = RectAt(x, y, bitmap.Width(), bitmap.Height()).Intersected(Bounds());
    if (clipped.IsEmpty())
        return;
    BlitFrom(source, clipped, clipped.left - x, clipped.top - y, bitmap.IsTransparent(), bitmap.TransparentColour());
}

void Canvas::StretchRect(const PixelRect& target, const Canvas& source, const PixelRect& sourceRect)
{
    if (target.IsEmpty() || sourceRect.IsEmpty())
        return;
    if (target.Width() == sourceRect.Width() && target.Height() == sourceRect.Height()) {
        CopyRect(target.left, target.top, target.Width(), target.Height(), source, sourceRect.left, sourceRect.top);
        return;
    }
    const PixelRect clipped = target.Intersected(Bounds());
    if (clipped.IsEmpty())
        return;
    const QImage snapshot = source.target_.image_.copy();
    const PixelRect sourceBounds{0, 0, snapshot.width(), snapshot.height()};
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        // The source row under the centre of the target row.
        const int sy = sourceRect.top +
                       static_cast<int>((2LL * (y - target.top) + 1) * sourceRect.Height() / (2LL * target.Height()));
        if (sy < 0 || sy >= snapshot.height())
            continue;
        const QRgb* in = reinterpret_cast<const QRgb*>(snapshot.constScanLine(sy));
        QRgb* out = reinterpret_cast<QRgb*>(target_.image_.scanLine(y));
        for (int x = clipped.left; x < clipped.right; ++x) {
            const int sx = sourceRect.left + static_cast<int>((2LL * (x - target.left) + 1) * sourceRect.Width() /
                                                              (2LL * target.Width()));
            if (sourceBounds.Contains(sx, sy))
                out[x] = in[sx] | 0xFF000000u;
        }
    }
    Changed(clipped);
}

void Canvas::StretchDraw(const PixelRect& target, const Bitmap& bitmap)
{
    if (!bitmap.HasImage() || target.IsEmpty())
        return;
    if (!bitmap.IsTransparent()) {
        StretchRect(target, const_cast<Bitmap&>(bitmap).GetCanvas(), {0, 0, bitmap.Width(), bitmap.Height()});
        return;
    }
    const PixelRect clipped = target.Intersected(Bounds());
    if (clipped.IsEmpty())
        return;
    const QImage snapshot = bitmap.Image().copy();
    const QRgb key = bitmap.TransparentColour();
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        const int sy = static_cast<int>((2LL * (y - target.top) + 1) * snapshot.height() / (2LL * target.Height()));
        const QRgb* in = reinterpret_cast<const QRgb*>(snapshot.constScanLine(sy));
        QRgb* out = reinterpret_cast<QRgb*>(target_.image_.scanLine(y));
        for (int x = clipped.left; x < clipped.right; ++x) {
            const int sx = static_cast<int>((2LL * (x - target.left) + 1) * snapshot.width() / (2LL * target.Width()));
            if (!CanvasSameRgb(in[sx], key))
                out[x] = in[sx] | 0xFF000000u;
        }
    }
    Changed(clipped);
}

void Canvas::InvertRect(const PixelRect& rect)
{
    const PixelRect clipped = rect.Intersected(Bounds());
    if (clipped.IsEmpty())
        return;
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(target_.image_.scanLine(y));
        for (int x = clipped.left; x < clipped.right; ++x)
            row[x] = (row[x] ^ 0x00FFFFFFu) | 0xFF000000u;
    }
    Changed(clipped);
}

void Canvas::FillRect(const PixelRect& rect)
{
    const PixelRect clipped = rect.Intersected(Bounds());
    if (clipped.IsEmpty() || brush.style == BrushStyle::Clear)
        return;
    const QRgb colour = brush.colour | 0xFF000000u;
    if (brush.style == BrushStyle::Solid) {
        // One row filled, the others copied from it (the library's copy moves many pixels an
        // instruction): a whole background is filled at every deal.
        const qsizetype stride = target_.image_.bytesPerLine();
        uchar* first = target_.image_.scanLine(clipped.top) + static_cast<qsizetype>(clipped.left) * 4;
        std::fill_n(reinterpret_cast<QRgb*>(first), clipped.Width(), colour);
        const std::size_t rowBytes = static_cast<std::size_t>(clipped.Width()) * 4;
        for (int y = clipped.top + 1; y < clipped.bottom; ++y)
            std::memcpy(first + static_cast<qsizetype>(y - clipped.top) * stride, first, rowBytes);
        Changed(clipped);
        return;
    }
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(target_.image_.scanLine(y));
        for (int x = clipped.left; x < clipped.right; ++x)
            if (CanvasHatchCovers(brush.style, x, y))
                row[x] = colour;
    }
    Changed(clipped);
}

void Canvas::PenDot(int x, int y, PixelRect& touched)
{
    const int width = std::max(1, pen.width);
    const int from = -(width - 1) / 2;
    const PixelRect dot = RectAt(x + from, y + from, width, width).Intersected(Bounds());
    if (dot.IsEmpty())
        return;
    for (int py = dot.top; py < dot.bottom; ++py)
        for (int px = dot.left; px < dot.right; ++px)
            PutPixel(px, py, pen.colour);
    touched = touched.United(dot);
}

void Canvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void Canvas::LineTo(int x, int y)
{
    const int x0 = penX_;
    const int y0 = penY_;
    penX_ = x;
    penY_ = y;
    if (pen.style == PenStyle::Clear)
        return;
    // Bresenham from (x0, y0) towards (x, y), the end point left out.
    const int dx = std::abs(x - x0);
    const int dy = -std::abs(y - y0);
    const int stepX = x0 < x ? 1 : -1;
    const int stepY = y0 < y ? 1 : -1;
    int error = dx + dy;
    int px = x0;
    int py = y0;
    int index = 0;
    PixelRect touched;
    while (px != x || py != y) {
        if (pen.style == PenStyle::Solid || index % 2 == 0)
            PenDot(px, py, touched);
        ++index;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            px += stepX;
        }
        if (twice <= dx) {
            error += dx;
            py += stepY;
        }
    }
    Changed(touched);
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    if (pen.style == PenStyle::Clear) {
        FillRect({left, top, right, bottom});
        return;
    }
    FillRect({left + 1, top + 1, right - 1, bottom - 1});
    const int savedX = penX_;
    const int savedY = penY_;
    // The four edges, closed at the start corner (LineTo leaves out its end point).
    MoveTo(left, top);
    LineTo(right - 1, top);
    LineTo(right - 1, bottom - 1);
    LineTo(left, bottom - 1);
    LineTo(left, top);
    if (right - left == 1 && bottom - top == 1) {
        PixelRect touched;
        PenDot(left, top, touched);
        Changed(touched);
    }
    MoveTo(savedX, savedY);
}

void Canvas::PaintWith(const PixelRect& area, const std::function<void(QPainter&)>& paint)
{
    const PixelRect clipped = area.Intersected(Bounds());
    if (clipped.IsEmpty())
        return;
    {
        QPainter painter(&target_.image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.setClipRect(QRect(clipped.left, clipped.top, clipped.Width(), clipped.Height()));
        paint(painter);
    }
    Changed(clipped);
}

void GradientFillVertical(Canvas& canvas, const PixelRect& rect, QRgb endColour, QRgb startColour)
{
    canvas.PaintWith(rect, [&](QPainter& painter) {
        GradientFillVertical(painter, QRect(rect.left, rect.top, rect.Width(), rect.Height()), QColor(endColour),
                             QColor(startColour));
    });
}
