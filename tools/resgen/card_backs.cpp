// own
#include "card_backs.h"
#include "pixel_art.h"

// Qt
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

// std
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iterator>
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

// The feather tips along the outer edge of the eagle's left wing, from the top of the wing down,
// each with the notch after it (in a square of side 100).
struct Feather {
    QPointF tip;
    QPointF notch;
};
const Feather kWingFeathers[] = {
    {{17, 3}, {17, 13}}, {{7, 9}, {12, 18}},  {{2, 18}, {10, 24}},  {{0, 28}, {10, 31}},
    {{3, 38}, {12, 38}}, {{8, 46}, {18, 44}}, {{16, 52}, {26, 49}},
};

// A spread eagle, facing right, in a square of side 100: wings raised, tail fanned, talons out.
QPainterPath EaglePath()
{
    QPainterPath half;  // the left half, mirrored for the right
    half.moveTo(50, 34);
    half.cubicTo(42, 33, 32, 28, 26, 14);  // the upper edge of the wing
    for (const Feather& f : kWingFeathers) {
        half.quadTo(
            QPointF((f.tip.x() + half.currentPosition().x()) / 2 - 1, (f.tip.y() + half.currentPosition().y()) / 2 - 1),
            f.tip);
        half.quadTo(QPointF((f.tip.x() + f.notch.x()) / 2 + 1, (f.tip.y() + f.notch.y()) / 2 + 1), f.notch);
    }
    half.cubicTo(32, 50, 38, 54, 42, 60);  // the underside of the wing to the body
    // The leg and its three talons.
    half.lineTo(36, 66);
    half.lineTo(28, 64);
    half.lineTo(33, 68);
    half.lineTo(27, 71);
    half.lineTo(34, 71);
    half.lineTo(32, 76);
    half.lineTo(40, 70);
    half.lineTo(45, 67);
    // The tail, a fan of three feathers.
    half.lineTo(42, 80);
    half.lineTo(37, 93);
    half.lineTo(43, 89);
    half.lineTo(44, 97);
    half.lineTo(48, 91);
    half.lineTo(50, 99);
    half.closeSubpath();
    QTransform mirror;
    mirror.translate(100, 0);
    mirror.scale(-1, 1);
    QPainterPath eagle = half.united(mirror.map(half));
    QPainterPath body;
    body.addEllipse(QPointF(50, 52), 9, 19);
    // The neck and the head, turned to the right, with its hooked beak.
    QPainterPath head;
    head.moveTo(43, 40);
    head.cubicTo(42, 30, 44, 20, 52, 16);
    head.cubicTo(57, 14, 62, 15, 65, 18);
    head.cubicTo(70, 18, 73, 22, 72, 28);  // the beak's hook
    head.lineTo(68, 25);
    head.lineTo(61, 27);
    head.cubicTo(58, 31, 57, 36, 57, 42);
    head.closeSubpath();
    return eagle.united(body).united(head).simplified();
}

// The eagle's eye and the lines between its wing feathers, drawn in the field's colour.
void DrawEagleDetails(QPainter& p, const QTransform& t, QColor colour, double width)
{
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(t.map(QPointF(60, 20)), width * 1.2, width * 1.2);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    for (int side = 0; side < 2; ++side)
        for (std::size_t i = 0; i + 1 < std::size(kWingFeathers); ++i) {
            QPointF notch = kWingFeathers[i].notch;
            QPointF inner = notch + (QPointF(44, 40) - notch) * 0.35;
            if (side == 1) {
                notch.setX(100 - notch.x());
                inner.setX(100 - inner.x());
            }
            p.drawLine(t.map(notch), t.map(inner));
        }
}

// A horse's head and neck in profile, facing left, in a square of side 100.
QPainterPath HorsePath()
{
    QPainterPath horse;
    horse.moveTo(50, 16);                    // the poll, between the ears
    horse.quadTo(44, 8, 45, 1);              // the front of the ear
    horse.quadTo(54, 6, 56, 14);             // its back
    horse.cubicTo(72, 20, 84, 44, 88, 100);  // the crest of the neck, running out of the frame
    horse.lineTo(92, 160);
    horse.lineTo(30, 160);
    horse.cubicTo(36, 110, 42, 76, 46, 62);  // the front of the neck to the throat
    horse.cubicTo(48, 54, 44, 48, 37, 51);   // the round jowl
    horse.cubicTo(31, 55, 25, 63, 21, 69);   // the jaw to the chin
    horse.cubicTo(18, 72, 14, 71, 14, 68);   // the lower lip
    horse.lineTo(12, 67);                    // the mouth
    horse.cubicTo(7, 66, 6, 59, 9, 56);      // the muzzle
    horse.cubicTo(18, 44, 34, 24, 50, 16);   // the face up to the forehead
    horse.closeSubpath();
    return horse;
}

// The horse's mane along its crest, in locks that fall back.
QPainterPath ManePath()
{
    QPainterPath mane;
    mane.moveTo(52, 12);
    mane.cubicTo(70, 16, 84, 40, 89, 130);
    const QPointF locks[] = {{98, 118}, {93, 104}, {99, 94}, {94, 84}, {99, 72}, {92, 64}, {96, 52},
                             {88, 46},  {89, 34},  {80, 31}, {79, 21}, {70, 21}, {64, 11}, {58, 13}};
    QPointF from = mane.currentPosition();
    for (std::size_t i = 0; i < std::size(locks); ++i) {
        const QPointF to = locks[i];
        const QPointF mid = (from + to) / 2 + QPointF(i % 2 ? -1.5 : 2.5, i % 2 ? 0 : 1.5);
        mane.quadTo(mid, to);
        from = to;
    }
    mane.closeSubpath();
    return mane;
}

// The horse's eye and nostril, drawn in the field's colour.
void DrawHorseDetails(QPainter& p, const QTransform& t, QColor colour, double width)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(t.map(QPointF(36, 30)), width * 1.5, width * 1.1);
    p.drawEllipse(t.map(QPointF(12, 60)), width * 0.9, width * 0.9);
}

// A shape made of circles and ellipses in the square of side 100, united.
QPainterPath Blobs(std::initializer_list<QRectF> ellipses)
{
    QPainterPath all;
    for (const QRectF& e : ellipses) {
        QPainterPath one;
        one.addEllipse(e);
        all = all.united(one);
    }
    return all;
}

QRectF Round(double x, double y, double rx, double ry)
{
    return QRectF(x - rx, y - ry, 2 * rx, 2 * ry);
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    for (const QPointF& pt : points)
        path.elementCount() == 0 ? path.moveTo(pt) : path.lineTo(pt);
    path.closeSubpath();
    return path;
}

QPainterPath Stroked(const QPainterPath& line, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

void FillIn(QPainter& p, const QTransform& t, const QPainterPath& shape, QColor colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(t.map(shape));
}

void Dot(QPainter& p, const QTransform& t, QPointF centre, double radius, QColor colour)
{
    FillIn(p, t, Blobs({Round(centre.x(), centre.y(), radius, radius)}), colour);
}

// A snowman of three balls, facing the player.
QPainterPath SnowmanPath()
{
    return Blobs({Round(50, 78, 21, 19), Round(50, 50, 15, 14), Round(50, 29, 10.5, 10.5)});
}

// The snowman's hat and the twigs of its arms, behind it.
QPainterPath SnowmanHatAndArms()
{
    QPainterPath arms;
    arms.moveTo(38, 49);
    arms.lineTo(16, 36);
    arms.moveTo(24, 41);
    arms.lineTo(20, 33);
    arms.moveTo(62, 49);
    arms.lineTo(84, 36);
    arms.moveTo(76, 41);
    arms.lineTo(80, 33);
    QPainterPath hat;
    hat.addRoundedRect(QRectF(37, 18, 26, 3.5), 1.5, 1.5);
    hat.addRect(QRectF(41.5, 3, 17, 16));
    return Stroked(arms, 2.2).united(hat);
}

void DrawSnowmanDetails(QPainter& p, const QTransform& t, QColor, double)
{
    const QColor coal(35, 35, 40);
    FillIn(p, t, Polygon({{41.5, 15.5}, {58.5, 15.5}, {58.5, 18}, {41.5, 18}}), QColor(200, 40, 40));  // the hat's band
    FillIn(p, t, Polygon({{40, 37}, {60, 37}, {61, 41}, {39, 41}}), QColor(200, 40, 40));  // the scarf
    FillIn(p, t, Polygon({{56, 39}, {61, 39}, {63, 50}, {58, 50}}), QColor(200, 40, 40));  // its end
    Dot(p, t, {46, 27}, 1.4, coal);
    Dot(p, t, {54, 27}, 1.4, coal);
    FillIn(p, t, Polygon({{49.5, 30}, {50.5, 32.5}, {44, 32}}), QColor(240, 130, 30));  // the carrot
    for (const double y : {47.0, 54.0, 72.0, 80.0})
        Dot(p, t, {50, y}, 1.5, coal);
}

// A teddy bear sitting, facing the player.
QPainterPath TeddyPath()
{
    QPainterPath bear = Blobs({Round(50, 30, 17, 16), Round(35, 16, 7, 7), Round(65, 16, 7, 7), Round(50, 66, 19, 21),
                               Round(35, 89, 10, 8), Round(65, 89, 10, 8)});
    for (const int side : {-1, 1}) {
        QPainterPath arm;
        arm.addEllipse(QPointF(0, 0), 7, 13);
        QTransform at;
        at.translate(50 + side * 20, 60);
        at.rotate(-side * 35);
        bear = bear.united(at.map(arm));
    }
    return bear;
}

void DrawTeddyDetails(QPainter& p, const QTransform& t, QColor, double width)
{
    const QColor light(232, 196, 150);
    const QColor dark(50, 30, 20);
    for (const int side : {-1, 1}) {
        Dot(p, t, {50 + side * 15.0, 16}, 3.5, light);                              // inside the ears
        FillIn(p, t, Blobs({Round(50 + side * 15.0, 90, 5.5, 4.5)}), light);        // the soles
        Dot(p, t, {50 + side * 7.0, 26}, 1.8, dark);                                // the eyes
    }
    FillIn(p, t, Blobs({Round(50, 36, 8, 6)}), light);                              // the muzzle
    FillIn(p, t, Blobs({Round(50, 33, 2.8, 2)}), dark);                             // the nose
    FillIn(p, t, Blobs({Round(50, 69, 11, 13)}), light);                            // the tummy
    FillIn(p, t, Polygon({{50, 48}, {42, 44}, {42, 52}}), QColor(200, 40, 50));     // the bow
    FillIn(p, t, Polygon({{50, 48}, {58, 44}, {58, 52}}), QColor(200, 40, 50));
    p.setPen(QPen(dark, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    mouth.moveTo(46, 38);
    mouth.quadTo(50, 41, 54, 38);
    p.drawPath(t.map(mouth));
}

// A striped tropical fish swimming left.
QPainterPath FishPath()
{
    QPainterPath fish = Blobs({Round(44, 52, 31, 21)});
    QPainterPath fins;
    fins.moveTo(70, 52);
    fins.lineTo(94, 32);
    fins.quadTo(88, 52, 94, 72);
    fins.closeSubpath();  // the tail
    fins.moveTo(28, 35);
    fins.cubicTo(36, 20, 52, 18, 66, 38);
    fins.closeSubpath();  // the back fin
    fins.moveTo(36, 70);
    fins.quadTo(48, 84, 58, 70);
    fins.closeSubpath();  // the belly fin
    return fish.united(fins).simplified();
}

void DrawFishDetails(QPainter& p, const QTransform& t, QColor, double width)
{
    p.save();
    p.setClipPath(t.map(FishPath()), Qt::IntersectClip);
    const QColor band(250, 250, 245);
    const QColor edge(30, 30, 40);
    for (const double x : {30.0, 54.0, 80.0}) {
        QPainterPath stripe;
        stripe.moveTo(x - 4, 10);
        stripe.quadTo(x + 6, 52, x - 4, 94);
        stripe.lineTo(x + 4, 94);
        stripe.quadTo(x + 14, 52, x + 4, 10);
        stripe.closeSubpath();
        p.setPen(QPen(edge, width));
        p.setBrush(band);
        p.drawPath(t.map(stripe));
    }
    p.restore();
    p.setPen(QPen(edge, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(t.map(FishPath()));
    Dot(p, t, {22, 47}, 4, Qt::white);
    Dot(p, t, {21, 47}, 2.2, edge);
}

// A small dragon sitting, facing left: head with horns, neck, round body, legs and a curled tail.
QPainterPath DragonPath()
{
    QPainterPath dragon = Blobs({Round(56, 64, 20, 21), Round(30, 29, 14, 11), Round(17, 35, 10, 7),
                                 Round(41, 85, 7, 10), Round(67, 85, 11, 12)});
    dragon = dragon.united(Polygon({{36, 26}, {46, 30}, {62, 50}, {42, 54}}));           // the neck
    dragon = dragon.united(Polygon({{27, 20}, {25, 5}, {35, 19}}));                      // the horns
    dragon = dragon.united(Polygon({{34, 21}, {40, 8}, {41, 24}}));
    dragon = dragon.united(Polygon({{34, 95}, {50, 95}, {48, 89}, {36, 89}}));           // the feet
    dragon = dragon.united(Polygon({{58, 97}, {79, 97}, {77, 90}, {60, 90}}));
    QPainterPath tail;
    tail.moveTo(72, 74);
    tail.cubicTo(90, 80, 96, 66, 90, 56);
    dragon = dragon.united(Stroked(tail, 7));
    dragon = dragon.united(Polygon({{86, 58}, {88, 44}, {96, 55}}));                     // the tail's tip
    return dragon.simplified();
}

// The dragon's wing and the spikes along its back, behind it.
QPainterPath DragonWingAndSpikes()
{
    QPainterPath wing = Polygon({{56, 46}, {66, 8}, {72, 18}, {81, 13}, {83, 25}, {93, 24}, {88, 38}, {72, 50}});
    for (const QPointF& at : {QPointF(44, 27), QPointF(51, 34), QPointF(57, 42), QPointF(74, 52), QPointF(78, 62)})
        wing = wing.united(Polygon({at + QPointF(-4, 2), at + QPointF(4, -6), at + QPointF(4, 4)}));
    return wing;
}

void DrawDragonDetails(QPainter& p, const QTransform& t, QColor, double width)
{
    const QColor belly(240, 215, 110);
    const QColor dark(30, 50, 30);
    QPainterPath plates = Blobs({Round(52, 67, 10, 16)}).united(Polygon({{44, 52}, {50, 50}, {38, 33}, {33, 37}}));
    FillIn(p, t, plates, belly);
    p.setPen(QPen(QColor(190, 150, 60), width * 0.8));
    for (const double y : {56.0, 62.0, 68.0, 74.0})
        p.drawLine(t.map(QPointF(44, y)), t.map(QPointF(60, y)));
    Dot(p, t, {30, 26}, 3.4, Qt::white);
    Dot(p, t, {29, 26}, 1.8, dark);
    Dot(p, t, {10, 33}, 1.1, dark);
    p.setPen(QPen(dark, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(10, 39);
    smile.quadTo(20, 42, 27, 36);
    p.drawPath(t.map(smile));
}

// Three red roses on their stems, tied in a bunch.
QPainterPath RosesPath()
{
    return Blobs({Round(50, 28, 13, 12), Round(30, 42, 12, 11), Round(70, 42, 12, 11)});
}

QPainterPath RoseStemsAndLeaves()
{
    QPainterPath stems;
    stems.moveTo(50, 36);
    stems.lineTo(50, 96);
    stems.moveTo(31, 50);
    stems.quadTo(40, 72, 48, 96);
    stems.moveTo(69, 50);
    stems.quadTo(60, 72, 52, 96);
    QPainterPath all = Stroked(stems, 2.6);
    for (const int side : {-1, 1}) {
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.quadTo(8, -6, 16, 0);
        leaf.quadTo(8, 6, 0, 0);
        QTransform at;
        at.translate(50 + side * 2, 66 - side * 4);
        at.rotate(side == 1 ? -30 : 210);
        all = all.united(at.map(leaf));
    }
    return all;
}

void DrawRoseDetails(QPainter& p, const QTransform& t, QColor, double width)
{
    p.setPen(QPen(QColor(120, 10, 25), width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& c : {QPointF(50, 28), QPointF(30, 42), QPointF(70, 42)}) {
        // The petals wind in to the heart of the bloom.
        QPainterPath spiral;
        for (int i = 0; i <= 40; ++i) {
            const double a = i * 0.42;
            const double radius = 9.5 * (1 - i / 46.0);
            const QPointF pt = c + QPointF(std::cos(a) * radius, std::sin(a) * radius * 0.9);
            i == 0 ? spiral.moveTo(pt) : spiral.lineTo(pt);
        }
        p.drawPath(t.map(spiral));
    }
    FillIn(p, t, Polygon({{44, 80}, {56, 80}, {55, 84}, {45, 84}}), QColor(240, 220, 120));  // the ribbon
}

// Rows of waves rolling in under a pale sky, each crest curling over in foam.
void SeaWaves(QPainter& p, const QRectF& r)
{
    QLinearGradient sky(r.topLeft(), QPointF(r.left(), r.top() + r.height() * 0.3));
    sky.setColorAt(0, QColor(120, 175, 225));
    sky.setColorAt(1, QColor(210, 230, 245));
    p.fillRect(r, sky);
    const int rows = 6;
    const double period = r.width() / 2.2;
    const double rise = r.height() * 0.07;
    for (int row = 0; row < rows; ++row) {
        const double base = r.top() + r.height() * (0.3 + 0.13 * row);
        const double shift = (row % 2) * period / 2 - period * 0.3;
        QPainterPath wave;
        wave.moveTo(r.left() - period, r.bottom() + 1);
        QPainterPath foam;
        for (double x = r.left() - period + shift; x < r.right() + period; x += period) {
            const QPointF trough(x, base);
            const QPointF crest(x + period * 0.72, base - rise);
            wave.lineTo(trough);
            // A long gentle back rising to the crest, then a steep fall in front.
            wave.cubicTo(trough + QPointF(period * 0.35, 0), crest + QPointF(-period * 0.25, rise * 0.1), crest);
            wave.cubicTo(crest + QPointF(period * 0.18, 0), crest + QPointF(period * 0.22, rise * 0.7),
                         QPointF(x + period, base));
            foam.moveTo(crest + QPointF(-period * 0.3, rise * 0.55));
            foam.cubicTo(crest + QPointF(-period * 0.12, -rise * 0.1), crest + QPointF(period * 0.16, -rise * 0.1),
                         crest + QPointF(period * 0.14, rise * 0.55));
            foam.quadTo(crest + QPointF(period * 0.06, rise * 0.7), crest + QPointF(period * 0.05, rise * 0.4));
        }
        wave.lineTo(r.right() + period, r.bottom() + 1);
        wave.closeSubpath();
        const QColor deep = Mix(QColor(40, 120, 190), QColor(10, 45, 110), double(row) / (rows - 1));
        QLinearGradient g(QPointF(0, base - rise), QPointF(0, base + r.height() * 0.13));
        g.setColorAt(0, deep.lighter(125));
        g.setColorAt(1, deep);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(wave);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(250, 252, 255), std::max(1.0, r.width() / 45), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(foam);
    }
}

// A path of the square of side 100 drawn into a box, keeping its proportions.
QTransform SquareToBox(const QRectF& box)
{
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / 100.0, box.height() / 100.0);
    return t;
}

// A figure on a field within a thin inner border: the figure (and the extra shape behind it, in
// its own colour) is drawn from its square of side 100 into a square box of the given share of the
// art's width, raised by `lift` of its height, and cut off by the border; the details then go on
// it in the field's colour.
template <typename Details>
void Emblem(QPainter& p, const QRectF& r, QColor field, QColor trim, const QPainterPath& figure, QColor figureColour,
            const QPainterPath& extra, QColor extraColour, double boxWidthShare, double lift, Details details)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, field.lighter(118));
    g.setColorAt(1, field.darker(118));
    p.fillRect(r, g);
    const double inset = r.width() * 0.07;
    const double side = r.width() * boxWidthShare;
    const QRectF box(r.center().x() - side / 2, r.center().y() - side / 2 - r.height() * lift, side, side);
    const QTransform t = SquareToBox(box);
    p.save();
    QPainterPath inside;
    inside.addRoundedRect(r.adjusted(inset, inset, -inset, -inset), r.width() * 0.05, r.width() * 0.05);
    p.setClipPath(inside, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    if (!extra.isEmpty()) {
        p.setBrush(extraColour);
        p.drawPath(t.map(extra));
    }
    p.setBrush(figureColour);
    p.drawPath(t.map(figure));
    details(p, t, field.darker(110), std::max(0.6, r.width() / 90));
    p.restore();
    p.setPen(QPen(trim, std::max(1.0, r.width() / 55)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), r.width() * 0.05, r.width() * 0.05);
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
        case 3:  // "Snowman": a snowman on a winter blue
            Emblem(p, art, QColor(60, 110, 185), QColor(235, 240, 250), SnowmanPath(), QColor(250, 250, 252),
                   SnowmanHatAndArms(), QColor(45, 35, 35), 0.84, 0.0, DrawSnowmanDetails);
            break;
        case 4:  // "Dragon": a green dragon on purple
            Emblem(p, art, QColor(85, 45, 125), QColor(225, 190, 90), DragonPath(), QColor(80, 170, 70),
                   DragonWingAndSpikes(), QColor(35, 110, 55), 0.86, 0.0, DrawDragonDetails);
            break;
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
        case 13:  // "Teddy bear": a brown teddy bear on teal
            Emblem(p, art, QColor(40, 115, 125), QColor(235, 215, 170), TeddyPath(), QColor(165, 105, 55), {}, {}, 0.84,
                   0.0, DrawTeddyDetails);
            break;
        case 14:  // "Roses": a bunch of red roses on cream
            Emblem(p, art, QColor(235, 225, 200), QColor(150, 40, 50), RosesPath(), QColor(200, 25, 45),
                   RoseStemsAndLeaves(), QColor(50, 130, 50), 0.86, 0.0, DrawRoseDetails);
            break;
        case 15:
            Rosette(p, art, QColor(120, 40, 90), QColor(250, 190, 220), QColor(255, 220, 90));
            break;
        case 17:
            Stars(p, art, QColor(20, 30, 90), QColor(255, 240, 150), 17);
            break;
        case 18:  // "Eagle": a golden eagle on blue
            Emblem(p, art, QColor(25, 45, 110), QColor(215, 180, 80), EaglePath(), QColor(225, 185, 70), {}, {}, 0.86,
                   0.0, DrawEagleDetails);
            break;
        case 19:  // "Tropical fish": a striped orange fish in turquoise water
            Emblem(p, art, QColor(0, 135, 150), QColor(250, 225, 120), FishPath(), QColor(245, 125, 25), {}, {}, 0.86,
                   0.0, DrawFishDetails);
            break;
        case 20:
            Landscape(p, art, QColor(70, 120, 200), QColor(190, 215, 240), QColor(90, 110, 150), QColor(40, 90, 60),
                      0.7, 20, true);
            break;
        case 21:
            Clouds(p, art, QColor(60, 120, 210), QColor(250, 250, 255), 21);
            break;
        case 22:  // "Sea": rolling waves
            SeaWaves(p, art);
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
        case 27:  // "Horse": a horse's head on red
            Emblem(p, art, QColor(120, 30, 30), QColor(230, 200, 140), HorsePath(), QColor(245, 232, 205), ManePath(),
                   QColor(60, 35, 25), 0.8, -0.08, DrawHorseDetails);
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
