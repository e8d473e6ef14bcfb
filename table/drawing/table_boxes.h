#pragma once
// Small drawings on the table: the hint's arrow (on the window only), and the labels the special
// families put on the table, a white box, an info box with a soft dotted shadow and a white arrow
// (on the window and into the back buffer). Positions are window coordinates; the back buffer
// gets them moved down by the scroll position.

// own
#include "platform/canvas.h"
#include "platform/pixel_rect.h"

// std
#include <string>

// style 0: the arrow's shadow (dotted grey), 1: the arrow (solid yellow). The shaft runs from
// (fromX, fromY) to (toX, toY); the head, two strokes of 35 pixels at 15 degrees either side of the
// shaft, sits at (toX, toY). The canvas's pen and brush are restored.
void DrawArrowLine(Canvas& canvas, int style, int fromX, int fromY, int toX, int toY);
// The shadow 4 pixels right of and below the arrow, then the arrow.
void DrawHintArrow(Canvas& canvas, int fromX, int fromY, int toX, int toY);
// The window area the hint arrows drawn since the last ForgetHintArrowArea() cover, shadow and
// head included (empty when none was drawn): the one place where the window may show more than the
// back buffer holds while a hint is shown.
PixelRect HintArrowArea();
void ForgetHintArrowArea();

// A white box with a dark lower and right edge in the canvas's pen colour.
void DrawWhiteBox(int left, int top, int right, int bottom);
void DrawWhiteBox(Canvas& canvas, int left, int top, int right, int bottom);
// A white box (DrawWhiteBox) holding a text centred in it, Tahoma 8 points, black; on the window
// and into the back buffer. The text is Latin-1.
void DrawBoxedText(int left, int top, int width, int height, const std::string& text);
void DrawBoxedText(Canvas& canvas, int left, int top, int width, int height, const std::string& text);
// The width of a text in the boxes' font.
int BoxTextWidth(const std::string& text);
// The height of a text in the boxes' font.
int BoxTextHeight();

// A label of the special families: a white box (DrawWhiteBox, black edge) holding a text in the
// boxes' font with its top-left corner at (textLeft, textTop) and, for a suit 0-3 (hearts,
// diamonds, clubs, spades), the suit's picture of the image library ("SUIT_HEARTS" ...) at
// (pictureLeft, pictureTop). Window coordinates; nothing is drawn outside the box, whatever the
// font's width.
struct TableLabel {
    PixelRect box;
    std::string text;
    int textLeft = 0;
    int textTop = 0;
    int suit = -1;
    int pictureLeft = 0;
    int pictureTop = 0;
};
// On the window and into the back buffer.
void DrawTableLabel(const TableLabel& label);
// On one canvas: the window, or a table bitmap (moved down by the scroll position).
void DrawTableLabel(Canvas& canvas, const TableLabel& label);
// A label's box (window coordinates) erased from the clean table on the window and in the back
// buffer.
void EraseTableLabel(const PixelRect& box);
// The width of the suit pictures of the labels (0 while the library has none).
int LabelSuitWidth();

// A box in the info-tip colour with a black frame and a dotted shadow of three greys.
void DrawInfoBox(int left, int top, int right, int bottom);
void DrawInfoBox(Canvas& canvas, int left, int top, int right, int bottom);
// A white arrow pointing right, pen 3 pixels wide.
void DrawArrow(int x1, int y, int x2);
void DrawArrow(Canvas& canvas, int x1, int y, int x2);
// The line height of the captions in those boxes at the screen's pixels per inch (96: 16, else
// 17).
int TextLineHeight(int pixelsPerInch);
int TextLineHeight();
// The screen's logical pixels per inch (96 without a screen).
int ScreenPixelsPerInch();

inline constexpr QRgb HintArrowColour = 0xFFFFF000u;
inline constexpr QRgb HintShadowColour = 0xFF808080u;
inline constexpr QRgb InfoBoxColour = 0xFFFFFFE1u;
