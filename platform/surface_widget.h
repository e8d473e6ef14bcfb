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
//
// On X11 the widget has a window of its own and puts its frames there itself (X11Presenter), past
// Qt's backing store: no copy into the backing store and no wait for the server a frame. Qt still
// paints the widget for what it asks (a first show, a resize, an update); what the frames put
// since is repainted before Qt shows its older pixels of the backing store again (when the window
// is uncovered). The panels lying on the table are Qt's: frames leave their places. Where that
// cannot be had, Qt paints every frame as for any widget.

// own
#include "platform/window_surface.h"

// Qt
#include <QRegion>
#include <QTimer>
#include <QWidget>

// std
#include <cstdint>
#include <memory>
#include <vector>

class X11Presenter;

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
    // Whether a frame painted marginUs microseconds from now would be due.
    bool FrameDueWithin(std::int64_t marginUs) const;
    // The owner paints every pixel a resize adds to the surface at once (from its own resize
    // handler), so the surface does not paint it white first.
    void SetOwnerPaintsResizedArea(bool paints) { ownerPaintsResizedArea_ = paints; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void MarkChanged(const QRect& area);
    void PaintFrame();
    // Puts the area of the surface into the widget's own window, but for the places of the child
    // widgets lying on it. False when the widget has no presenter (then Qt paints every frame).
    bool PresentDirectly(const QRegion& area);


    WindowSurface& surface_;
    // The rectangles changed since the last frame, at most a few (see MarkChanged): each the
    // rectangle around the changes joined into it, with the area those changes cover.
    struct PendingArea {
        QRect box;
        long long covered = 0;
    };
    std::vector<PendingArea> pending_;
    // The program clock's time of the last frame; a first change is shown at once.
    std::int64_t lastFrameUs_ = INT64_MIN / 2;
    // Shows the marked area from the event loop when its frame is due.
    QTimer frameTimer_;
    // Whether frames go to the window past Qt's painting, and what puts them there (made at the
    // first frame, when the window exists).
    bool direct_ = false;
    std::unique_ptr<X11Presenter> presenter_;
    // The rectangle around what frames put into the window since Qt last painted it: Qt's backing
    // store may hold older pixels there.
    QRect putPastQt_;
    // A resize has made Qt owe the widget a paint of its own: the next frame is that paint (with
    // the frame's area added), so that a resize reaches the screen once, not once through the
    // window and again through Qt's backing store.
    bool qtPaintOwed_ = false;
    bool ownerPaintsResizedArea_ = false;
};
