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
#include <climits>
#include <cstddef>
#include <vector>

namespace {

// A frame's area is kept as up to this many rectangles; one more, and the two whose joining adds
// the least area become the one rectangle around them. One copy of a somewhat larger rectangle
// costs less than many small ones, and the area painted stays near what changed. The rectangles
// are plain values (no region arithmetic for each change: a flight step marks several).
constexpr int kMostPendingRects = 16;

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

long long RectArea(const QRect& rect) { return static_cast<long long>(rect.width()) * rect.height(); }

// Joins the two rectangles whose bounding rectangle adds the least area to what they cover.
void JoinClosestPair(std::vector<QRect>& rects)
{
    std::size_t bestA = 0;
    std::size_t bestB = 1;
    long long bestGrowth = LLONG_MAX;
    for (std::size_t a = 0; a < rects.size(); ++a) {
        for (std::size_t b = a + 1; b < rects.size(); ++b) {
            const long long growth = RectArea(rects[a] | rects[b]) - RectArea(rects[a]) - RectArea(rects[b]);
            if (growth < bestGrowth) {
                bestGrowth = growth;
                bestA = a;
                bestB = b;
            }
        }
    }
    rects[bestA] |= rects[bestB];
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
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
    if (area.isEmpty())
        return;
    bool covered = false;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->contains(area)) {
            covered = true;
            break;
        }
        if (area.contains(*it))
            it = pending_.erase(it);
        else
            ++it;
    }
    if (!covered) {
        pending_.push_back(area);
        if (static_cast<int>(pending_.size()) > kMostPendingRects)
            JoinClosestPair(pending_);
    }
    if (frameTimer_.isActive())
        return;
    // The event loop shows the change when its frame is due, unless a wait shows it first.
    const std::int64_t dueInUs = lastFrameUs_ + FrameIntervalUs() - Services::Clock().TickUs();
    frameTimer_.start(static_cast<int>(std::clamp<std::int64_t>((dueInUs + 999) / 1000, 0, 1000)));
}

void SurfaceWidget::FlushPendingPaint()
{
    if (pending_.empty())
        return;
    if (Services::Clock().TickUs() - lastFrameUs_ < FrameIntervalUs())
        return;
    PaintFrame();
}

void SurfaceWidget::PaintFrame()
{
    frameTimer_.stop();
    if (pending_.empty())
        return;
    QRegion area;
    for (const QRect& rect : pending_)
        area += rect;
    pending_.clear();
    lastFrameUs_ = Services::Clock().TickUs();
    if (isVisible())
        repaint(FrameArea(area));
}

void SurfaceWidget::paintEvent(QPaintEvent* event)
{
    // What this paint covers is no longer pending (a rectangle it only partly covers stays whole).
    const QRegion& painted = event->region();
    std::erase_if(pending_, [&painted](const QRect& rect) { return QRegion(rect).subtracted(painted).isEmpty(); });
    if (pending_.empty())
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
