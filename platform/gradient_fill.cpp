// own
#include "platform/gradient_fill.h"
#include "core/text/number_format.h"

// Qt
#include <QPainter>

namespace {

QColor GradientBandColour(int band, const QColor& start, const QColor& end)
{
    return QColor(start.red() + MulDiv(band, end.red() - start.red(), 256),
                  start.green() + MulDiv(band, end.green() - start.green(), 256),
                  start.blue() + MulDiv(band, end.blue() - start.blue(), 256));
}

}  // namespace

void GradientFillVertical(QPainter& canvas, const QRect& rect, const QColor& endColour, const QColor& startColour)
{
    // The bottom edge lies just below the rectangle, as the bands are measured upward from it.
    const int bottom = rect.top() + rect.height();
    for (int band = 0; band < 256; ++band) {
        const int lower = bottom - MulDiv(band, rect.height(), 256);
        const int upper = bottom - MulDiv(band + 1, rect.height(), 256);
        if (upper < lower)
            canvas.fillRect(QRect(rect.left(), upper, rect.width(), lower - upper),
                            GradientBandColour(band, startColour, endColour));
    }
}

void GradientFillHorizontal(QPainter& canvas, const QRect& rect, const QColor& endColour, const QColor& startColour)
{
    const int right = rect.left() + rect.width();
    for (int band = 0; band < 256; ++band) {
        const int outer = right - MulDiv(band, rect.width(), 256);
        const int inner = right - MulDiv(band + 1, rect.width(), 256);
        if (inner < outer)
            canvas.fillRect(QRect(inner, rect.top(), outer - inner, rect.height()),
                            GradientBandColour(band, startColour, endColour));
    }
}
