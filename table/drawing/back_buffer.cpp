// own
#include "table/drawing/back_buffer.h"
#include "core/services/main_window_services.h"
#include "platform/surface_changes.h"
#include "table/drawing/table_surfaces.h"
#include "table/table_metrics.h"

// Qt
#include <QRegion>

// std
#include <algorithm>

Canvas* WindowCanvas() { return Services::MainWindow().MainCanvas(); }

namespace {

// The area a present covers: the screen's size, or the window's where the window is larger (a table
// widened to hold its piles may reach past the screen's width).
int PresentWidth(const Canvas& window) { return std::max(TableMetrics().ScreenWidth(), window.Width()); }
int PresentHeight(const Canvas& window) { return std::max(TableMetrics().ScreenHeight(), window.Height()); }

// Where the window may differ from the back buffer since the last present, in window coordinates:
// every change drawn on either since then, less what was copied from the buffer to the window
// since. A present compares only there, so that its cost follows what changed, not the window's
// size. Whatever it cannot vouch for (a picture changed past its canvas, a new scroll position, a
// window of its own, too many pieces) makes the next present compare the whole window again.
class PresentTracker {
public:
    // Whether the next present must compare the whole window; otherwise the area to compare.
    bool WholeWindow(const Canvas& window) const
    {
        return !installed_ || whole_ || &window != window_ || TableScrollPosition() != scroll_ ||
               TableBuffer.Image().cacheKey() != bufferKey_ || window.Target().Image().cacheKey() != windowKey_;
    }
    const QRegion& Area() const { return area_; }

    // After a present of the whole window, or of the area: the window shows the buffer.
    void Presented(const Canvas& window)
    {
        Install();
        area_ = QRegion();
        whole_ = false;
        window_ = &window;
        scroll_ = TableScrollPosition();
        Seen(window);
    }
    // After the buffer's rectangle was copied to the same place of the window.
    void Copied(const Canvas& window, const PixelRect& windowRect)
    {
        if (!installed_ || &window != window_)
            return;
        area_ -= QRect(windowRect.left, windowRect.top, windowRect.Width(), windowRect.Height());
    }
    // Changes made while a copy of the tracker's own runs are not differences.
    bool copying = false;

private:
    void Install()
    {
        if (installed_)
            return;
        installed_ = true;
        TableBuffer.GetCanvas().SetChangeHandler([this](const PixelRect& rect) {
            if (TableScrollPosition() != scroll_)
                whole_ = true;
            Mark(rect.Translated(0, -TableScrollPosition()));
            bufferKey_ = TableBuffer.Image().cacheKey();
        });
        SetSurfaceChangeObserver([this](const Canvas& canvas, const PixelRect& rect) {
            if (&canvas != window_)
                return;
            if (!copying)
                Mark(rect);
            windowKey_ = canvas.Target().Image().cacheKey();
        });
    }
    void Seen(const Canvas& window)
    {
        bufferKey_ = TableBuffer.Image().cacheKey();
        windowKey_ = window.Target().Image().cacheKey();
    }
    void Mark(const PixelRect& rect)
    {
        if (whole_ || copying || rect.IsEmpty())
            return;
        area_ += QRect(rect.left, rect.top, rect.Width(), rect.Height());
        // Many pieces cost more to keep than the rectangle around them costs to compare.
        if (area_.rectCount() > kMostPieces)
            area_ = QRegion(area_.boundingRect());
    }

    static constexpr int kMostPieces = 48;
    bool installed_ = false;
    bool whole_ = true;
    const Canvas* window_ = nullptr;
    int scroll_ = 0;
    qint64 bufferKey_ = 0;
    qint64 windowKey_ = 0;
    QRegion area_;
};

PresentTracker& Tracker()
{
    static PresentTracker tracker;
    return tracker;
}

}  // namespace

void PresentBackBuffer()
{
    Canvas* window = WindowCanvas();
    if (!window)
        return;
    // Most presents show a table of which little changed since the last one (a deal's end, a closed
    // dialog): only the parts that differ go to the window and so to the screen.
    PresentTracker& tracker = Tracker();
    const int scroll = TableScrollPosition();
    const Canvas& buffer = TableBuffer.GetCanvas();
    tracker.copying = true;
    if (tracker.WholeWindow(*window)) {
        window->CopyChangedRect(0, 0, PresentWidth(*window), PresentHeight(*window), buffer, 0, scroll);
    } else {
        const QRegion area = tracker.Area().intersected(QRect(0, 0, PresentWidth(*window), PresentHeight(*window)));
        for (const QRect& rect : area)
            window->CopyChangedRect(rect.left(), rect.top(), rect.width(), rect.height(), buffer, rect.left(),
                                    rect.top() + scroll);
    }
    tracker.copying = false;
    tracker.Presented(*window);
}

void PresentBackBufferCopy() { PresentBackBuffer(); }

void PresentBackBufferArea(const PixelRect& windowRect)
{
    Canvas* window = WindowCanvas();
    if (!window || windowRect.IsEmpty())
        return;
    PresentTracker& tracker = Tracker();
    tracker.copying = true;
    window->CopyRect(windowRect.left, windowRect.top, windowRect.Width(), windowRect.Height(), TableBuffer.GetCanvas(),
                     windowRect.left, windowRect.top + TableScrollPosition());
    tracker.copying = false;
    tracker.Copied(*window, windowRect);
}

void DrawBackgroundImage(Canvas& canvas)
{
    if (&canvas == WindowCanvas())
        canvas.CopyChangedRect(0, 0, PresentWidth(canvas), PresentHeight(canvas), TableBackground.GetCanvas(), 0, 0);
    else
        canvas.CopyRect(0, 0, PresentWidth(canvas), PresentHeight(canvas), TableBackground.GetCanvas(), 0, 0);
}

void DrawBackgroundArea(Canvas& canvas, const PixelRect& rect)
{
    if (rect.IsEmpty())
        return;
    canvas.CopyRect(rect.left, rect.top, rect.Width(), rect.Height(), TableBackground.GetCanvas(), rect.left, rect.top);
}

void EraseFromBackground(Canvas& canvas, const PixelRect& windowRect)
{
    if (windowRect.IsEmpty())
        return;
    const int tableTop = windowRect.top + TableScrollPosition();
    canvas.CopyRect(windowRect.left, CanvasY(canvas, windowRect.top), windowRect.Width(), windowRect.Height(),
                    TableBackground.GetCanvas(), windowRect.left, tableTop);
}
