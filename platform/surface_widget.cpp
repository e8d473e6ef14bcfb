// own
#include "platform/surface_widget.h"

// Qt
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

SurfaceWidget::SurfaceWidget(WindowSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface)
{
    // The surface paints every pixel: no background erase, no double work.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    surface_.SetRepaintHandler([this](const PixelRect& rect) {
        if (isVisible())
            repaint(rect.left, rect.top, rect.Width(), rect.Height());
    });
}

SurfaceWidget::~SurfaceWidget() { surface_.SetRepaintHandler(nullptr); }

void SurfaceWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    if (surface_.GetBitmap().HasImage())
        painter.drawImage(area, surface_.GetBitmap().Image(), area);
}

void SurfaceWidget::resizeEvent(QResizeEvent* event)
{
    surface_.Resize(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}
