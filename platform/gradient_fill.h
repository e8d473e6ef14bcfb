#pragma once
// Gradient fills of 256 bands: the table's fading background and the colour samples.

// Qt
#include <QColor>
#include <QRect>

class QPainter;

// 256 horizontal bands from the bottom (start colour) to the top (end colour): band i has its
// lower edge at bottom - MulDiv(i, height, 256) and its upper edge at bottom - MulDiv(i + 1,
// height, 256), and each of red, green and blue at start + MulDiv(i, end - start, 256).
void GradientFillVertical(QPainter& canvas, const QRect& rect, const QColor& endColour, const QColor& startColour);
// The same with 256 vertical bands from the right edge (start colour) to the left (end colour).
void GradientFillHorizontal(QPainter& canvas, const QRect& rect, const QColor& endColour, const QColor& startColour);
