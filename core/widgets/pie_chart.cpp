// own
#include "core/widgets/pie_chart.h"

// Qt
#include <QPainter>
#include <QPainterPath>

// std
#include <cmath>
#include <vector>

namespace {

constexpr double kPieChartPi = 3.14159265358979323846;

// A line of pixels from (x0, y0) towards (x1, y1), the end point left out, as the table's canvas
// draws lines (core/ draws on plain pictures).
void PieChartLine(QImage& image, int x0, int y0, int x1, int y1, QRgb colour)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        if (image.rect().contains(x0, y0))
            image.setPixel(x0, y0, colour);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

QRgb PieChartPixel(const QImage& image, int x, int y)
{
    return image.rect().contains(x, y) ? image.pixel(x, y) : 0xFFFFFFFFu;
}

// The angle of a point seen from the centre of the ellipse in the box, in the ellipse's own
// measure (the one Qt's arcs use), counter-clockwise from three o'clock.
double PieChartAngle(const QRectF& box, double x, double y)
{
    const double rx = box.width() / 2;
    const double ry = box.height() / 2;
    const double angle = std::atan2(-(y - box.center().y()) / ry, (x - box.center().x()) / rx) * 180 / kPieChartPi;
    return angle < 0 ? angle + 360 : angle;
}

// The elliptic sector of the ellipse in the box (right and bottom exclusive), from the radius
// towards the first point counter-clockwise to the radius towards the second, outlined with the
// pen and filled with the brush. Equal points give the whole ellipse.
void PieChartPie(QImage& image, int left, int top, int right, int bottom, QPoint from, QPoint to, QRgb pen, QRgb brush)
{
    const QRectF box(left, top, right - left - 1, bottom - top - 1);
    const double start = PieChartAngle(box, from.x(), from.y());
    double sweep = PieChartAngle(box, to.x(), to.y()) - start;
    if (sweep <= 0)
        sweep += 360;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor::fromRgb(pen), 0));
    painter.setBrush(QColor::fromRgb(brush));
    if (from == to)
        painter.drawEllipse(box);
    else
        painter.drawPie(box, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(sweep * 16)));
}

// Fills the 4-connected region around the point that is bounded by pixels of the border colour.
// The fills aim at the rim below the top face's outline; a point that falls on the outline itself
// (where the outline runs a pixel lower than the fill's point expects) starts just below it.
void PieChartFloodFill(QImage& image, int x, int y, QRgb border, QRgb colour)
{
    const QRect area = image.rect();
    for (int step = 0; step < 3 && area.contains(x, y) && PieChartPixel(image, x, y) == border; ++step)
        ++y;
    if (!area.contains(x, y) || PieChartPixel(image, x, y) == border)
        return;
    std::vector<bool> seen(static_cast<std::size_t>(area.width()) * area.height(), false);
    std::vector<QPoint> pending{{x, y}};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        if (!area.contains(p))
            continue;
        const std::size_t at = static_cast<std::size_t>(p.y()) * area.width() + p.x();
        if (seen[at] || image.pixel(p) == border)
            continue;
        seen[at] = true;
        image.setPixel(p, colour);
        pending.push_back({p.x() + 1, p.y()});
        pending.push_back({p.x() - 1, p.y()});
        pending.push_back({p.x(), p.y() + 1});
        pending.push_back({p.x(), p.y() - 1});
    }
}

}  // namespace

QImage DrawPieChart(int width, int height, const PieChartLook& look)
{
    const int W = std::max(width, 1);
    const int H = std::max(height, 1);
    const int D = look.Depth;
    const int E = H - D;
    const int cy = E / 2;
    const QRgb line = look.LineColor.rgb();
    const QRgb used = look.UsedColor.rgb();
    const QRgb usedShadow = look.UsedShadowColor.rgb();
    const QRgb free = look.FreeColor.rgb();
    const QRgb freeShadow = look.FreeShadowColor.rgb();

    // The edge between the used slice and the free part.
    const double share = static_cast<double>(look.Value) / look.Maximum * 360;
    const double angle = (270 - std::lround(share)) * kPieChartPi / 180;
    const QPoint p(W / 2 + static_cast<int>(std::sin(angle) * W * 0.5), cy + static_cast<int>(std::cos(angle) * E * 0.5));

    QImage image(W, H, QImage::Format_RGB32);
    image.fill(look.Color);
    // The front of the rim, a little more than half of it.
    const int rimPointY = (H + D) / 2 - 20;
    PieChartPie(image, 0, D, W, H, {0, rimPointY}, {W, rimPointY}, line, freeShadow);
    PieChartLine(image, 1, cy + D, W - 2, cy + D, freeShadow);
    PieChartLine(image, 0, cy, 0, cy + D, line);
    PieChartLine(image, W - 1, cy, W - 1, cy + D, line);
    if (p.y() > cy)
        PieChartLine(image, p.x(), p.y(), p.x(), p.y() + D, line);
    PieChartPie(image, 0, 0, W, E, p, {0, cy}, line, used);
    PieChartPie(image, 0, 0, W, E, {0, cy}, p, line, free);
    if (look.Value >= 99) {
        PieChartFloodFill(image, W / 2, H / 2 + 1, line, used);
        PieChartFloodFill(image, W - 4, H / 2 + D / 2, line, usedShadow);
    } else if (p.y() > cy) {
        PieChartFloodFill(image, p.x() - 1, p.y() + D / 2, line, freeShadow);
        if (look.Value >= 54)
            PieChartFloodFill(image, W - 2, H / 2 + D / 2, line, usedShadow);
    } else {
        PieChartFloodFill(image, W / 2, H - D / 2, line, freeShadow);
    }
    // The rim's side edges take the colour next to them; the outer columns are outline.
    PieChartLine(image, 1, cy + 6, 1, cy + D, PieChartPixel(image, 2, cy + D - 1));
    PieChartLine(image, W - 2, cy + 6, W - 2, cy + D, PieChartPixel(image, W - 3, cy + D - 1));
    for (int y = cy; y <= cy + D + 2; ++y) {
        if (y >= 0 && y < H) {
            image.setPixel(0, y, line);
            image.setPixel(W - 1, y, line);
        }
    }
    return image;
}

C_TPieChart::C_TPieChart(QWidget* owner) : QWidget(owner)
{
    resize(135, 75);
    look_.Color = palette().color(QPalette::Window);
}

void C_TPieChart::SetValue(int value)
{
    if (value < 0)
        return;
    look_.Value = value;
    update();
}

void C_TPieChart::SetMaximum(int maximum)
{
    if (maximum <= 0)
        return;
    look_.Maximum = maximum;
    update();
}

void C_TPieChart::SetDepth(int depth)
{
    if (depth < 0)
        return;
    look_.Depth = depth;
    update();
}

void C_TPieChart::SetUsedColor(const QColor& colour)
{
    look_.UsedColor = colour;
    update();
}

void C_TPieChart::SetUsedShadowColor(const QColor& colour)
{
    look_.UsedShadowColor = colour;
    update();
}

void C_TPieChart::SetFreeColor(const QColor& colour)
{
    look_.FreeColor = colour;
    update();
}

void C_TPieChart::SetFreeShadowColor(const QColor& colour)
{
    look_.FreeShadowColor = colour;
    update();
}

void C_TPieChart::SetLineColor(const QColor& colour)
{
    look_.LineColor = colour;
    update();
}

void C_TPieChart::SetColor(const QColor& colour)
{
    look_.Color = colour;
    update();
}

QImage C_TPieChart::Picture() const { return DrawPieChart(width(), height(), look_); }

std::string C_TPieChart::ValidateRename(const QObject* component, const std::string& currentName,
                                        const std::string& newName) const
{
    const QString wanted = QString::fromLatin1(newName.c_str());
    if (component == nullptr || QString::fromLatin1(currentName.c_str()).compare(wanted, Qt::CaseInsensitive) == 0)
        return {};
    for (const QObject* child : children()) {
        if (child != component && child->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
            return "A component named " + newName + " already exists.";
    }
    return {};
}

void C_TPieChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Picture());
}
