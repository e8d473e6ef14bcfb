#pragma once
// The drawing surface of a bitmap: block copies, stretching, single pixels, inversion, fills with
// solid and hatched brushes, rectangles and lines with a pen, transparent drawing of bitmaps with a
// key colour, and vertical gradients. Everything works on exact pixels: no antialiasing, no
// smoothing, no blending.
//
// Every operation is clipped to the target (and, for copies, to the source): nothing outside a
// picture is read or written, and a copy within one picture gives the result of copying from an
// untouched original, whichever way the two rectangles overlap.
//
// The pen and the brush are the canvas's state: they keep what was last set until someone sets
// them again, as the table's drawers expect (some set them and leave them so; others save and
// restore them).
//
// Colours are QRgb values (0xFFRRGGBB); ColourFromWindowsValue turns the 0x00BBGGRR values that
// the preferences and the colour tables store into one.

// own
#include "platform/pixel_rect.h"

// Qt
#include <QRgb>

// std
#include <cstdint>
#include <functional>

class Bitmap;
class QPainter;

inline constexpr QRgb ColourBlack = 0xFF000000u;
inline constexpr QRgb ColourWhite = 0xFFFFFFFFu;
inline constexpr QRgb ColourSilver = 0xFFC0C0C0u;
inline constexpr QRgb ColourGreen = 0xFF008000u;
inline constexpr QRgb ColourBlue = 0xFF0000FFu;
// What a pixel read outside the picture gives.
inline constexpr QRgb NoPixel = 0xFFFFFFFFu;

// 0x00BBGGRR (the byte order of the stored colour values) to 0xFFRRGGBB, and back.
inline QRgb ColourFromWindowsValue(std::uint32_t value)
{
    return 0xFF000000u | ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
}
inline std::uint32_t WindowsValueFromColour(QRgb colour)
{
    return ((colour >> 16) & 0xFFu) | (colour & 0xFF00u) | ((colour & 0xFFu) << 16);
}

enum class PenStyle { Solid, Dot, Clear };

// The hatches repeat every 8 pixels from the picture's own (0, 0); their gaps are left untouched.
enum class BrushStyle {
    Solid,
    Clear,
    Horizontal,  // one row in eight
    Vertical,    // one column in eight
    FDiagonal,   // lines from top-left to bottom-right
    BDiagonal,   // lines from bottom-left to top-right
    Cross,       // Horizontal and Vertical
    DiagCross,   // FDiagonal and BDiagonal
};

struct Pen {
    QRgb colour = ColourBlack;
    PenStyle style = PenStyle::Solid;
    int width = 1;
};

struct Brush {
    QRgb colour = ColourWhite;
    BrushStyle style = BrushStyle::Solid;
};

class Canvas {
public:
    explicit Canvas(Bitmap& target);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Bitmap& Target() { return target_; }
    const Bitmap& Target() const { return target_; }
    int Width() const;
    int Height() const;

    Pen pen;
    Brush brush;

    // --- Single pixels: reads outside the picture give NoPixel, writes outside are dropped.
    QRgb Pixel(int x, int y) const;
    void SetPixel(int x, int y, QRgb colour);

    // --- Block copies (the plain copy of a rectangle of pixels).
    // The w x h pixels at (sx, sy) of the source to (dx, dy) of this canvas.
    void CopyRect(int dx, int dy, int w, int h, const Canvas& source, int sx, int sy);
    // The same copy, but only the parts whose pixels differ are written and reported as changed:
    // a whole picture presented again where little of it changed costs a comparison, not a repaint
    // of the whole area on the screen.
    void CopyChangedRect(int dx, int dy, int w, int h, const Canvas& source, int sx, int sy);
    // The source rectangle scaled to the target rectangle, each target pixel taking the source
    // pixel under its centre (the one filter of the program). Equal sizes copy exactly.
    void StretchRect(const PixelRect& target, const Canvas& source, const PixelRect& sourceRect);
    // A whole bitmap at (x, y); a transparent bitmap skips its key-colour pixels.
    void Draw(int x, int y, const Bitmap& bitmap);
    // A whole bitmap stretched to the rectangle, key colour skipped as with Draw.
    void StretchDraw(const PixelRect& target, const Bitmap& bitmap);

    // --- Fills and shapes.
    // Every pixel of the rectangle inverted (NOT destination): inverting twice restores it.
    void InvertRect(const PixelRect& rect);
    // The rectangle filled with the brush: a solid brush sets every pixel, a hatch brush only its
    // pattern's pixels, a clear brush none.
    void FillRect(const PixelRect& rect);
    // An outline with the pen along the rectangle's edge pixels (left, top, right - 1, bottom - 1)
    // and the inside filled with the brush; with a clear pen the brush fills the whole rectangle.
    void Rectangle(int left, int top, int right, int bottom);
    // Lines with the pen from the pen position; the end point is not drawn and becomes the pen
    // position. A pen wider than 1 lays a square of its width, centred on every point.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    int PenX() const { return penX_; }
    int PenY() const { return penY_; }

    // Lets Qt's painter draw on the picture, clipped to the area, antialiasing off; the area is
    // reported as changed. For what the operations above do not offer (text, the shared gradient).
    void PaintWith(const PixelRect& area, const std::function<void(QPainter&)>& paint);

    // Called with the rectangle of every change (clipped to the picture), after the change. The
    // window surface repaints the window from it.
    void SetChangeHandler(std::function<void(const PixelRect&)> handler) { changed_ = std::move(handler); }

private:
    void Changed(const PixelRect& rect);
    PixelRect Bounds() const;
    void PutPixel(int x, int y, QRgb colour);
    void PenDot(int x, int y, PixelRect& touched);
    void BlitFrom(const Canvas& source, const PixelRect& clippedTarget, int sx, int sy, bool keyed, QRgb key);

    Bitmap& target_;
    int penX_ = 0;
    int penY_ = 0;
    std::function<void(const PixelRect&)> changed_;
};

// The vertical gradient of platform/gradient_fill.h on a canvas: the start colour at the bottom,
// the end colour at the top, in 256 bands.
void GradientFillVertical(Canvas& canvas, const PixelRect& rect, QRgb endColour, QRgb startColour);
