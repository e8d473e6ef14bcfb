// own
#include "pixel_art.h"

// Qt
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QHash>

// std
#include <algorithm>
#include <cmath>

bool IsCornerGroupPixel(int x, int y, int w, int h)
{
    const int cx = x < w / 2 ? x : w - 1 - x;  // distance from the nearest vertical edge
    const int cy = y < h / 2 ? y : h - 1 - y;
    if (w < 50)
        return cx == 0 && cy == 0;
    return (cx == 0 && cy == 0) || (cx == 1 && cy == 0) || (cx == 0 && cy == 1);
}

void ApplyCardFrame(QImage& card, QColor outline, QColor paper)
{
    const int w = card.width();
    const int h = card.height();
    const QRgb line = outline.rgb();
    const QRgb inside = paper.rgb();
    const int bevel = w < 50 ? 1 : 2;  // outline pixels left out at each end of an edge
    for (int x = bevel; x < w - bevel; ++x) {
        card.setPixel(x, 0, line);
        card.setPixel(x, h - 1, line);
    }
    for (int y = bevel; y < h - bevel; ++y) {
        card.setPixel(0, y, line);
        card.setPixel(w - 1, y, line);
    }
    // The bevel: the diagonal outline pixel and the paper pixels just inside it.
    const int far = bevel;  // the first pixel fully inside on each axis
    for (int corner = 0; corner < 4; ++corner) {
        const bool right = corner & 1;
        const bool bottom = corner & 2;
        auto px = [&](int dx, int dy, QRgb colour) {
            card.setPixel(right ? w - 1 - dx : dx, bottom ? h - 1 - dy : dy, colour);
        };
        if (bevel == 2)
            px(1, 1, line);
        for (int d = 1; d <= far; ++d) {
            px(far, d, inside);
            px(d, far, inside);
        }
        if (bevel == 1)
            px(1, 1, inside);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (IsCornerGroupPixel(x, y, w, h))
                card.setPixel(x, y, kTableGreen.rgb());
}

QColor DominantColour(const QImage& image)
{
    QHash<QRgb, int> counts;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            if (qAlpha(p) == 255)
                ++counts[p];
        }
    QRgb best = qRgb(255, 255, 255);
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    return QColor::fromRgb(best);
}

QFont LabelFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    return font;
}

TileNoise::TileNoise(std::uint32_t seed, int period) : seed_(seed), period_(std::max(1, period)) {}

double TileNoise::Lattice(int x, int y) const
{
    x = ((x % period_) + period_) % period_;
    y = ((y % period_) + period_) % period_;
    std::uint32_t h =
        seed_ ^ (static_cast<std::uint32_t>(x) * 0x8da6b343u) ^ (static_cast<std::uint32_t>(y) * 0xd8163841u);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffffff) / double(0xffffff);
}

double TileNoise::At(double x, double y) const
{
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double a = Lattice(x0, y0) + (Lattice(x0 + 1, y0) - Lattice(x0, y0)) * sx;
    const double b = Lattice(x0, y0 + 1) + (Lattice(x0 + 1, y0 + 1) - Lattice(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

double TileNoise::Fractal(double x, double y, int octaves) const
{
    // Each octave doubles the frequency and so the lattice period stays a whole multiple.
    double sum = 0;
    double weight = 1;
    double total = 0;
    double scale = 1;
    for (int i = 0; i < octaves; ++i) {
        TileNoise octave(seed_ + 977u * i, period_ * static_cast<int>(scale));
        sum += octave.At(x * scale, y * scale) * weight;
        total += weight;
        weight *= 0.5;
        scale *= 2;
    }
    return sum / total;
}

QColor Mix(QColor a, QColor b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

void DrawSuit(QPainter& p, int suit, QRectF box, QColor colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double cx = box.center().x();
    const double cy = box.center().y();
    const double r = box.width() / 2;
    QPainterPath path;
    switch (suit % 4) {
        case 0:  // spade
            path.moveTo(cx, cy - r);
            path.cubicTo(cx + r * 1.3, cy - r * 0.1, cx + r * 0.6, cy + r * 0.9, cx, cy + r * 0.25);
            path.cubicTo(cx - r * 0.6, cy + r * 0.9, cx - r * 1.3, cy - r * 0.1, cx, cy - r);
            path.addRect(QRectF(cx - r * 0.15, cy, r * 0.3, r * 0.95));
            break;
        case 1:  // heart
            path.moveTo(cx, cy + r);
            path.cubicTo(cx - r * 1.4, cy - r * 0.1, cx - r * 0.5, cy - r * 1.1, cx, cy - r * 0.35);
            path.cubicTo(cx + r * 0.5, cy - r * 1.1, cx + r * 1.4, cy - r * 0.1, cx, cy + r);
            break;
        case 2: {  // club: three round leaves far enough apart to show, on a stem that widens to its foot
            const double leaf = r * 0.42;
            path.addEllipse(QPointF(cx, cy - r * 0.55), leaf, leaf);
            path.addEllipse(QPointF(cx - r * 0.56, cy + r * 0.15), leaf, leaf);
            path.addEllipse(QPointF(cx + r * 0.56, cy + r * 0.15), leaf, leaf);
            path.moveTo(cx - r * 0.12, cy - r * 0.1);
            path.lineTo(cx + r * 0.12, cy - r * 0.1);
            path.lineTo(cx + r * 0.4, cy + r);
            path.lineTo(cx - r * 0.4, cy + r);
            path.closeSubpath();
            break;
        }
        default:  // diamond
            path.moveTo(cx, cy - r);
            path.lineTo(cx + r * 0.75, cy);
            path.lineTo(cx, cy + r);
            path.lineTo(cx - r * 0.75, cy);
            path.closeSubpath();
            break;
    }
    path.setFillRule(Qt::WindingFill);
    p.drawPath(path);
}
