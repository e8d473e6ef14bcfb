// own
#include "card_backs.h"
#include "pixel_art.h"

// Qt
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// std
#include <cmath>
#include <cstdio>
#include <set>

namespace {

const QColor kBackOutline{60, 60, 60};

// The art area of a pattern back: inside a thin white margin, with rounded corners. The margin
// stays thin so that the few rows a face-down card shows in a fan already show the pattern.
QRectF ArtRect(int w, int h)
{
    const double margin = std::max(1.5, w * 0.022);
    return QRectF(margin, margin, w - 2 * margin, h - 2 * margin);
}

void Weave(QPainter& p, const QRectF& r, QColor warp, QColor weft, double band)
{
    p.fillRect(r, weft.darker(160));
    const int cols = static_cast<int>(std::ceil(r.width() / band)) + 1;
    const int rows = static_cast<int>(std::ceil(r.height() / band)) + 1;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const bool over = (i + j) % 2 == 0;
            const QRectF cell(r.left() + i * band, r.top() + j * band, band, band);
            QColor c = over ? warp : weft;
            QLinearGradient g(over ? cell.topLeft() : cell.topLeft(), over ? cell.topRight() : cell.bottomLeft());
            g.setColorAt(0, c.darker(125));
            g.setColorAt(0.5, c.lighter(120));
            g.setColorAt(1, c.darker(125));
            const QRectF strand =
                over ? cell.adjusted(band * 0.12, 0, -band * 0.12, 0) : cell.adjusted(0, band * 0.12, 0, -band * 0.12);
            p.fillRect(strand, g);
        }
}

void Lattice(QPainter& p, const QRectF& r, QColor base, QColor line)
{
    p.fillRect(r, base);
    p.setPen(QPen(line, std::max(1.0, r.width() / 40)));
    const double step = r.width() / 6;
    for (double d = -r.height(); d < r.width() + r.height(); d += step) {
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
        p.drawLine(QPointF(r.left() + d, r.bottom()), QPointF(r.left() + d + r.height(), r.top()));
    }
    p.setPen(QPen(line.lighter(130), std::max(1.0, r.width() / 60)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(r.width() * 0.08, r.width() * 0.08, -r.width() * 0.08, -r.width() * 0.08));
}

void Sunburst(QPainter& p, const QRectF& r, QColor sky, QColor sun)
{
    p.fillRect(r, sky);
    const QPointF c = r.center();
    const double radius = std::hypot(r.width(), r.height());
    for (int i = 0; i < 24; i += 2) {
        QPainterPath ray;
        ray.moveTo(c);
        const double a0 = i * M_PI / 12;
        const double a1 = (i + 1) * M_PI / 12;
        ray.lineTo(c + QPointF(std::cos(a0), std::sin(a0)) * radius);
        ray.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * radius);
        ray.closeSubpath();
        p.fillPath(ray, sky.lighter(125));
    }
    QRadialGradient g(c, r.width() * 0.3);
    g.setColorAt(0, sun.lighter(140));
    g.setColorAt(0.7, sun);
    g.setColorAt(1, sun.darker(130));
    p.setBrush(g);
    p.setPen(QPen(sun.darker(160), std::max(1.0, r.width() / 50)));
    p.drawEllipse(c, r.width() * 0.28, r.width() * 0.28);
}

void Stars(QPainter& p, const QRectF& r, QColor night, QColor star, int seed)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, night.darker(150));
    sky.setColorAt(1, night);
    p.fillRect(r, sky);
    std::uint32_t state = static_cast<std::uint32_t>(seed) * 2654435761u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1 << 24);
    };
    for (int i = 0; i < 34; ++i) {
        const double x = r.left() + next() * r.width();
        const double y = r.top() + next() * r.height();
        const double s = r.width() * (0.012 + 0.03 * next());
        QPainterPath path;
        for (int k = 0; k < 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5;
            const double rad = k % 2 == 0 ? s * 2.2 : s * 0.9;
            const QPointF pt(x + std::cos(a) * rad, y + std::sin(a) * rad);
            k == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        path.closeSubpath();
        p.fillPath(path, star);
    }
}

void Landscape(QPainter& p, const QRectF& r, QColor skyTop, QColor skyLow, QColor far, QColor near, double peak,
               int seed, bool water)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, skyTop);
    sky.setColorAt(1, skyLow);
    p.fillRect(r, sky);
    TileNoise noise(seed, 8);
    auto ridge = [&](QColor colour, double base, double height, double roughness, int salt) {
        QPainterPath path;
        path.moveTo(r.bottomLeft());
        const int steps = 48;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            const double n = noise.Fractal(t * 4 + salt, salt * 1.3, 3);
            const double tri = 1 - std::abs(t - 0.5 - 0.15 * (salt % 3 - 1)) * 2;  // one main summit
            const double y = r.top() + r.height() * (base - height * (peak * tri + roughness * n));
            path.lineTo(r.left() + t * r.width(), y);
        }
        path.lineTo(r.bottomRight());
        path.closeSubpath();
        QLinearGradient g(QPointF(0, r.top() + r.height() * (base - height)), QPointF(0, r.bottom()));
        g.setColorAt(0, colour.lighter(115));
        g.setColorAt(1, colour.darker(140));
        p.fillPath(path, g);
    };
    ridge(far, 0.62, 0.5, 0.6, 1);
    ridge(near, 0.8, 0.35, 0.7, 2);
    if (water) {
        const QRectF lake(r.left(), r.top() + r.height() * 0.78, r.width(), r.height() * 0.22);
        QLinearGradient g(lake.topLeft(), lake.bottomLeft());
        g.setColorAt(0, skyLow.darker(110));
        g.setColorAt(1, skyTop.darker(130));
        p.fillRect(lake, g);
        p.setPen(QPen(QColor(255, 255, 255, 110), std::max(1.0, r.width() / 70)));
        for (int i = 0; i < 6; ++i) {
            const double y = lake.top() + lake.height() * (0.2 + 0.13 * i);
            const double x = lake.left() + lake.width() * noise.At(i * 2.3, 5.5) * 0.6;
            p.drawLine(QPointF(x, y), QPointF(x + lake.width() * 0.3, y));
        }
    }
}

void Clouds(QPainter& p, const QRectF& r, QColor sky, QColor cloud, int seed)
{
    QImage img(static_cast<int>(r.width()), static_cast<int>(r.height()), QImage::Format_RGB32);
    TileNoise noise(seed, 4);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double n = noise.Fractal(x * 4.0 / img.width(), y * 4.0 / img.width(), 5);
            img.setPixel(x, y, Mix(sky, cloud, std::clamp((n - 0.42) * 3.0, 0.0, 1.0)).rgb());
        }
    p.drawImage(r, img);
}

void Tartan(QPainter& p, const QRectF& r, QColor base, QColor a, QColor b)
{
    p.fillRect(r, base);
    const double band = r.width() / 8;
    for (int i = -1; i < 12; ++i) {
        QColor c = i % 2 ? a : b;
        c.setAlpha(120);
        p.fillRect(QRectF(r.left() + i * band * 1.5, r.top(), band * 0.6, r.height()), c);
        p.fillRect(QRectF(r.left(), r.top() + i * band * 1.5, r.width(), band * 0.6), c);
    }
    p.setPen(QPen(QColor(255, 255, 255, 90), std::max(1.0, r.width() / 80)));
    for (int i = 0; i < 12; ++i) {
        p.drawLine(QPointF(r.left() + i * band * 1.5 + band * 0.3, r.top()),
                   QPointF(r.left() + i * band * 1.5 + band * 0.3, r.bottom()));
    }
}

void Rosette(QPainter& p, const QRectF& r, QColor base, QColor petal, QColor heart)
{
    p.fillRect(r, base);
    const double cell = r.width() / 2.5;
    for (double cy = r.top() + cell / 2; cy < r.bottom() + cell; cy += cell)
        for (double cx = r.left() + cell / 2 + (std::fmod((cy - r.top()) / cell, 2.0) >= 1 ? cell / 2 : 0);
             cx < r.right() + cell; cx += cell) {
            p.setPen(Qt::NoPen);
            for (int k = 0; k < 6; ++k) {
                p.save();
                p.translate(cx, cy);
                p.rotate(k * 60);
                p.setBrush(petal);
                p.drawEllipse(QPointF(cell * 0.2, 0), cell * 0.2, cell * 0.09);
                p.restore();
            }
            p.setBrush(heart);
            p.drawEllipse(QPointF(cx, cy), cell * 0.08, cell * 0.08);
        }
}

void Gingham(QPainter& p, const QRectF& r, QColor colour)
{
    p.fillRect(r, Qt::white);
    const double band = r.width() / 9;
    QColor light = colour;
    light.setAlpha(110);
    for (int i = 0; i < 20; i += 2) {
        p.fillRect(QRectF(r.left() + i * band, r.top(), band, r.height()), light);
        p.fillRect(QRectF(r.left(), r.top() + i * band, r.width(), band), light);
    }
}

void Scales(QPainter& p, const QRectF& r, QColor dark, QColor light)
{
    p.fillRect(r, dark);
    const double size = r.width() / 5;
    int row = 0;
    for (double y = r.top() - size / 2; y < r.bottom() + size; y += size / 2, ++row)
        for (double x = r.left() - size + (row % 2) * size / 2; x < r.right() + size; x += size) {
            QRadialGradient g(QPointF(x, y - size * 0.2), size * 0.7);
            g.setColorAt(0, light.lighter(120));
            g.setColorAt(1, dark);
            p.setBrush(g);
            p.setPen(QPen(dark.darker(150), std::max(1.0, r.width() / 70)));
            p.drawEllipse(QPointF(x, y), size / 2, size / 2);
        }
}

}  // namespace

QImage PatternBack(int number, int w, int h)
{
    QImage back(w, h, QImage::Format_RGB32);
    back.fill(Qt::white);
    const QRectF art = ArtRect(w, h);
    QPainter p(&back);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(art, art.width() * 0.06, art.width() * 0.06);
    p.setClipPath(clip);
    switch (number) {
        case 6:
            Weave(p, art, QColor(40, 120, 60), QColor(200, 170, 80), art.width() / 7);
            break;
        case 8:
            Lattice(p, art, QColor(170, 20, 30), QColor(240, 200, 200));
            break;
        case 9:
            Lattice(p, art, QColor(220, 110, 20), QColor(255, 230, 180));
            break;
        case 10:
            Sunburst(p, art, QColor(230, 150, 30), QColor(255, 220, 60));
            break;
        case 11:
            Weave(p, art, QColor(40, 70, 170), QColor(120, 160, 230), art.width() / 7);
            break;
        case 12:
            Gingham(p, art, QColor(20, 110, 60));
            break;
        case 13:
            Scales(p, art, QColor(20, 70, 40), QColor(120, 200, 90));
            break;
        case 15:
            Rosette(p, art, QColor(120, 40, 90), QColor(250, 190, 220), QColor(255, 220, 90));
            break;
        case 17:
            Stars(p, art, QColor(20, 30, 90), QColor(255, 240, 150), 17);
            break;
        case 18:
            Tartan(p, art, QColor(30, 60, 40), QColor(180, 30, 30), QColor(20, 20, 90));
            break;
        case 20:
            Landscape(p, art, QColor(70, 120, 200), QColor(190, 215, 240), QColor(90, 110, 150), QColor(40, 90, 60),
                      0.7, 20, true);
            break;
        case 21:
            Clouds(p, art, QColor(60, 120, 210), QColor(250, 250, 255), 21);
            break;
        case 23:
            Landscape(p, art, QColor(40, 90, 180), QColor(170, 200, 235), QColor(150, 160, 180), QColor(80, 90, 110),
                      1.0, 23, false);
            break;
        case 25:
            Landscape(p, art, QColor(70, 40, 110), QColor(240, 150, 90), QColor(110, 70, 110), QColor(50, 30, 60), 0.9,
                      25, false);
            break;
        case 26:
            Landscape(p, art, QColor(90, 160, 230), QColor(210, 235, 250), QColor(90, 150, 70), QColor(50, 120, 40),
                      0.35, 26, false);
            break;
        case 27:
            Tartan(p, art, QColor(110, 20, 20), QColor(230, 200, 60), QColor(20, 20, 20));
            break;
        default:
            return {};
    }
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(art.adjusted(0.5, 0.5, -0.5, -0.5), art.width() * 0.06, art.width() * 0.06);
    p.end();
    ApplyCardFrame(back, kBackOutline, Qt::white);
    return back;
}

bool GenerateCardBacks(const QString& decksFolder, const std::vector<DeckUse>& uses, ResourceList& main,
                       ResourceList& addOn)
{
    bool ok = true;
    std::set<int> done;
    for (const DeckUse& use : uses) {
        if (use.what != "back")
            continue;
        const QImage back = RenderDeckCard(decksFolder + "/" + use.file, use.element, 71, 96, use.crop);
        if (back.isNull()) {
            ok = false;
            continue;
        }
        main.AddBitmap("DB" + use.number, back);
        done.insert(use.number.toInt());
    }
    for (int number = 1; number <= kBackCount; ++number) {
        if (done.count(number))
            continue;
        const QImage back = PatternBack(number, 71, 96);
        if (back.isNull()) {
            std::fprintf(stderr, "qv_resgen: back %03d has neither a deck nor a pattern\n", number);
            ok = false;
            continue;
        }
        main.AddBitmap(QString("DB%1").arg(number, 3, 10, QChar('0')), back);
    }
    // Back 011 is drawn afresh at every size instead of being stretched.
    for (const CardSize& size : kCardSizes) {
        if (size.letter == 'B')
            continue;
        const QImage back = PatternBack(kEverySizeBack, size.width, size.height);
        (IsAddOnSize(size.letter) ? addOn : main)
            .AddBitmap(QString("D%1%2").arg(size.letter).arg(kEverySizeBack, 3, 10, QChar('0')), back);
    }
    return ok;
}
