// own
#include "platform/surface_widget.h"
#include "platform/waits.h"

// Qt
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

// std
#include <algorithm>
#include <vector>

namespace {

constexpr int kMostPendingRects = 16;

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

}  // namespace

SurfaceWidget::SurfaceWidget(WindowSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface)
{
    // The surface paints every pixel: no background erase, no double work.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    surface_.SetRepaintHandler([this](const PixelRect& rect) {
        if (!isVisible())
            return;
        const QRect area(rect.left, rect.top, rect.Width(), rect.Height());
        pending_ += area;
        // Many small changes (single pixels, card corners) are painted as their bounding box: one
        // copy of a larger rectangle costs less than keeping a region of hundreds of pieces.
        if (pending_.rectCount() > kMostPendingRects)
            pending_ = pending_.boundingRect();
        update(area);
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

void SurfaceWidget::FlushPendingPaint()
{
    if (pending_.isEmpty())
        return;
    const QRegion area = pending_;
    pending_ = QRegion();
    if (isVisible())
        repaint(area);
}

void SurfaceWidget::paintEvent(QPaintEvent* event)
{
    pending_ -= event->region();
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
