#pragma once
// A widget that shows a window surface: painting copies the surface out, nothing else. Changes
// drawn on the surface mark their rectangles and ask for a paint; the marked area is painted once,
// when the event loop comes round or at the next FlushPaints() (platform/waits.h: every animation
// step's wait), whichever comes first. Resizing the widget resizes the surface. The main window's
// table builds on it (mouse handling is the table's own).

// own
#include "platform/window_surface.h"

// Qt
#include <QRegion>
#include <QWidget>

class SurfaceWidget : public QWidget {
public:
    explicit SurfaceWidget(WindowSurface& surface, QWidget* parent = nullptr);
    ~SurfaceWidget() override;

    WindowSurface& Surface() { return surface_; }
    // Paints the area changed since the last paint now, in one paint; nothing when none is.
    void FlushPendingPaint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    WindowSurface& surface_;
    QRegion pending_;
};
