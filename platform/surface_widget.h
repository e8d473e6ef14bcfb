#pragma once
// A widget that shows a window surface: painting copies the surface out, nothing else. Changes
// drawn on the surface mark their rectangles; the marked area reaches the screen as one frame, at
// most once per display refresh, whatever number of steps drew it: at the next FlushPaints()
// (platform/waits.h: every animation step's wait) once a refresh interval has passed since the
// last frame, or from the event loop when the interval is up, whichever comes first. A frame
// paints only the marked rectangles (when they are many, the closest ones joined into the
// rectangle around them; changes that lie together as the one rectangle around them), never the
// whole widget for a few changes. Resizing the widget resizes the surface. The main window's
// table builds on it (mouse handling is the table's own).

// own
#include "platform/window_surface.h"

// Qt
#include <QRegion>
#include <QTimer>
#include <QWidget>

// std
#include <cstdint>
#include <vector>

class SurfaceWidget : public QWidget {
public:
    explicit SurfaceWidget(WindowSurface& surface, QWidget* parent = nullptr);
    ~SurfaceWidget() override;

    WindowSurface& Surface() { return surface_; }
    // Paints the area changed since the last frame now, in one paint, when a display refresh has
    // passed since the last frame; otherwise it stays marked for the frame that is due. Nothing
    // when no area is marked.
    void FlushPendingPaint();
    // The time between two frames, in microseconds: one refresh of the widget's screen.
    std::int64_t FrameIntervalUs() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MarkChanged(const QRect& area);
    void PaintFrame();

    WindowSurface& surface_;
    // The rectangles changed since the last frame, at most a few (see MarkChanged).
    std::vector<QRect> pending_;
    // The program clock's time of the last frame; a first change is shown at once.
    std::int64_t lastFrameUs_ = INT64_MIN / 2;
    // Shows the marked area from the event loop when its frame is due.
    QTimer frameTimer_;
};
