// own
#include "core/pie_chart.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

// Qt
#include <QPainter>
#include <QPainterPath>

// std
#include <cmath>
#include <vector>

namespace {

constexpr double kPieChartPi = 3.14159265358979323846;

// A line with the canvas's pen from (x0, y0) towards (x1, y1); the end point is not drawn.
void PieChartLine(Canvas& canvas, int x0, int y0, int x1, int y1, QRgb colour)
{
    canvas.pen.colour = colour;
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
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
void PieChartPie(Canvas& canvas, int left, int top, int right, int bottom, QPoint from, QPoint to, QRgb pen, QRgb brush)
{
    const QRectF box(left, top, right - left - 1, bottom - top - 1);
    const double start = PieChartAngle(box, from.x(), from.y());
    double sweep = PieChartAngle(box, to.x(), to.y()) - start;
    if (sweep <= 0)
        sweep += 360;
    canvas.PaintWith({0, 0, canvas.Width(), canvas.Height()}, [&](QPainter& painter) {
        painter.setPen(QPen(QColor::fromRgb(pen), 0));
        painter.setBrush(QColor::fromRgb(brush));
        if (from == to)
            painter.drawEllipse(box);
        else
            painter.drawPie(box, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(sweep * 16)));
    });
}

// Fills the 4-connected region around the point that is bounded by pixels of the border colour.
// The fills aim at the rim below the top face's outline; a point that falls on the outline itself
// (where the outline runs a pixel lower than the fill's point expects) starts just below it.
void PieChartFloodFill(Canvas& canvas, int x, int y, QRgb border, QRgb colour)
{
    const QRect area(0, 0, canvas.Width(), canvas.Height());
    for (int step = 0; step < 3 && area.contains(x, y) && canvas.Pixel(x, y) == border; ++step)
        ++y;
    if (!area.contains(x, y) || canvas.Pixel(x, y) == border)
        return;
    std::vector<bool> seen(static_cast<std::size_t>(area.width()) * area.height(), false);
    std::vector<QPoint> pending{{x, y}};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        if (!area.contains(p))
            continue;
        const std::size_t at = static_cast<std::size_t>(p.y()) * area.width() + p.x();
        if (seen[at] || canvas.Pixel(p.x(), p.y()) == border)
            continue;
        seen[at] = true;
        canvas.SetPixel(p.x(), p.y(), colour);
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

    Bitmap bitmap(W, H);
    Canvas& canvas = bitmap.GetCanvas();
    canvas.brush = Brush{look.Color.rgb(), BrushStyle::Solid};
    canvas.FillRect({0, 0, W, H});
    // The front of the rim, a little more than half of it.
    const int rimPointY = (H + D) / 2 - 20;
    PieChartPie(canvas, 0, D, W, H, {0, rimPointY}, {W, rimPointY}, line, freeShadow);
    PieChartLine(canvas, 1, cy + D, W - 2, cy + D, freeShadow);
    PieChartLine(canvas, 0, cy, 0, cy + D, line);
    PieChartLine(canvas, W - 1, cy, W - 1, cy + D, line);
    if (p.y() > cy)
        PieChartLine(canvas, p.x(), p.y(), p.x(), p.y() + D, line);
    PieChartPie(canvas, 0, 0, W, E, p, {0, cy}, line, used);
    PieChartPie(canvas, 0, 0, W, E, {0, cy}, p, line, free);
    if (look.Value >= 99) {
        PieChartFloodFill(canvas, W / 2, H / 2 + 1, line, used);
        PieChartFloodFill(canvas, W - 4, H / 2 + D / 2, line, usedShadow);
    } else if (p.y() > cy) {
        PieChartFloodFill(canvas, p.x() - 1, p.y() + D / 2, line, freeShadow);
        if (look.Value >= 54)
            PieChartFloodFill(canvas, W - 2, H / 2 + D / 2, line, usedShadow);
    } else {
        PieChartFloodFill(canvas, W / 2, H - D / 2, line, freeShadow);
    }
    // The rim's side edges take the colour next to them; the outer columns are outline.
    PieChartLine(canvas, 1, cy + 6, 1, cy + D, canvas.Pixel(2, cy + D - 1));
    PieChartLine(canvas, W - 2, cy + 6, W - 2, cy + D, canvas.Pixel(W - 3, cy + D - 1));
    for (int y = cy; y <= cy + D + 2; ++y) {
        canvas.SetPixel(0, y, line);
        canvas.SetPixel(W - 1, y, line);
    }
    return bitmap.Image().copy();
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
