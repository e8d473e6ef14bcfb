// own
#include "platform/surface_widget.h"
#include "core/services.h"
#include "platform/waits.h"

// Qt
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>

// std
#include <algorithm>
#include <vector>

namespace {

// A frame's area is kept as rectangles up to this count; beyond it they are widened to a grid,
// coarser step by step, and only then to their bounding box. One copy of a somewhat larger
// rectangle costs less than many small ones, and the area painted stays near what changed.
constexpr int kMostPendingRects = 16;
constexpr int kCoarseGridSteps[] = {16, 32, 64, 128};

constexpr double kDefaultRefreshHz = 60.0;
constexpr double kSlowestRefreshHz = 24.0;
constexpr double kFastestRefreshHz = 240.0;

std::vector<SurfaceWidget*>& LiveSurfaceWidgets()
{
    static std::vector<SurfaceWidget*> widgets;
    return widgets;
}

void FlushEverySurfaceWidget()
{
    // A paint may run code that creates or destroys a widget: walk a copy.
    const std::vector<SurfaceWidget*> widgets = LiveSurfaceWidgets();
    for (SurfaceWidget* widget : widgets) {
        const auto& live = LiveSurfaceWidgets();
        if (std::find(live.begin(), live.end(), widget) != live.end())
            widget->FlushPendingPaint();
    }
}

QRect SnapRectToGrid(const QRect& rect, int step)
{
    const int left = rect.left() / step * step;
    const int top = rect.top() / step * step;
    const int right = (rect.right() + step) / step * step;
    const int bottom = (rect.bottom() + step) / step * step;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRegion CoarsenedArea(const QRegion& area)
{
    for (int step : kCoarseGridSteps) {
        QRegion snapped;
        for (const QRect& rect : area)
            snapped += SnapRectToGrid(rect, step);
        if (snapped.rectCount() <= kMostPendingRects)
            return snapped;
    }
    return area.boundingRect();
}

// A frame's area as the screen gets it: the bounding rectangle when it is not much larger than the
// rectangles themselves (a flying card's strips and picture lie together), since every rectangle
// costs a request to the display of its own; far-apart changes stay apart.
QRegion FrameArea(const QRegion& area)
{
    if (area.rectCount() <= 1)
        return area;
    const QRect bounds = area.boundingRect();
    long long covered = 0;
    for (const QRect& rect : area)
        covered += static_cast<long long>(rect.width()) * rect.height();
    const long long boundsArea = static_cast<long long>(bounds.width()) * bounds.height();
    constexpr long long kSlackPixels = 64 * 64;
    return boundsArea <= 2 * covered + kSlackPixels ? QRegion(bounds) : area;
}

}  // namespace

SurfaceWidget::SurfaceWidget(WindowSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface)
{
    // The surface paints every pixel: no background erase, no double work.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { PaintFrame(); });
    surface_.SetRepaintHandler([this](const PixelRect& rect) {
        if (isVisible())
            MarkChanged(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
    });
    LiveSurfaceWidgets().push_back(this);
    SetPaintFlush(FlushEverySurfaceWidget);
}

SurfaceWidget::~SurfaceWidget()
{
    surface_.SetRepaintHandler(nullptr);
    auto& live = LiveSurfaceWidgets();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

std::int64_t SurfaceWidget::FrameIntervalUs() const
{
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    double hz = shown != nullptr ? shown->refreshRate() : kDefaultRefreshHz;
    if (!(hz >= kSlowestRefreshHz && hz <= kFastestRefreshHz))
        hz = kDefaultRefreshHz;
    return static_cast<std::int64_t>(1e6 / hz);
}

void SurfaceWidget::MarkChanged(const QRect& area)
{
    pending_ += area;
    if (pending_.rectCount() > kMostPendingRects)
        pending_ = CoarsenedArea(pending_);
    if (frameTimer_.isActive())
        return;
    // The event loop shows the change when its frame is due, unless a wait shows it first.
    const std::int64_t dueInUs = lastFrameUs_ + FrameIntervalUs() - Services::Clock().TickUs();
    frameTimer_.start(static_cast<int>(std::clamp<std::int64_t>((dueInUs + 999) / 1000, 0, 1000)));
}

void SurfaceWidget::FlushPendingPaint()
{
    if (pending_.isEmpty())
        return;
    if (Services::Clock().TickUs() - lastFrameUs_ < FrameIntervalUs())
        return;
    PaintFrame();
}

void SurfaceWidget::PaintFrame()
{
    frameTimer_.stop();
    if (pending_.isEmpty())
        return;
    const QRegion area = pending_;
    pending_ = QRegion();
    lastFrameUs_ = Services::Clock().TickUs();
    if (isVisible())
        repaint(FrameArea(area));
}

void SurfaceWidget::paintEvent(QPaintEvent* event)
{
    pending_ -= event->region();
    if (pending_.isEmpty())
        frameTimer_.stop();
    if (!surface_.GetBitmap().HasImage())
        return;
    QPainter painter(this);
    const QImage& image = surface_.GetBitmap().Image();
    for (const QRect& area : event->region())
        painter.drawImage(area, image, area);
}

void SurfaceWidget::resizeEvent(QResizeEvent* event)
{
    surface_.Resize(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}
