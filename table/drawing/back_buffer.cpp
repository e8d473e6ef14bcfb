// own
#include "table/drawing/back_buffer.h"
#include "core/services/main_window_services.h"
#include "platform/surface_changes.h"
#include "table/drawing/table_surfaces.h"
#include "table/table_metrics.h"

// std
#include <algorithm>

Canvas* WindowCanvas() { return Services::MainWindow().MainCanvas(); }

namespace {

// The area a present covers: the screen's size, or the window's where the window is larger (a table
// widened to hold its piles may reach past the screen's width).
int PresentWidth(const Canvas& window) { return std::max(TableMetrics().ScreenWidth(), window.Width()); }
int PresentHeight(const Canvas& window) { return std::max(TableMetrics().ScreenHeight(), window.Height()); }

// Where the window may differ from the back buffer since the last present, in window coordinates:
// the rectangle around every change drawn on either since then (a copy from the buffer that covers
// it all clears it). A present compares only there, so that its cost follows what changed, not the
// window's size. Whatever it cannot vouch for (a picture changed past its canvas, a new scroll
// position, another window) makes the next present compare the whole window again. One rectangle,
// not a region: a card's flight marks and copies several strips a step, and each must cost next to
// nothing.
class PresentTracker {
public:
    // Whether the next present must compare the whole window; otherwise the area to compare.
    bool WholeWindow(const Canvas& window) const
    {
        return !installed_ || whole_ || &window != window_ || TableScrollPosition() != scroll_ ||
               TableBuffer.Image().cacheKey() != bufferKey_ || window.Target().Image().cacheKey() != windowKey_;
    }
    const PixelRect& Area() const { return area_; }

    // After a present of the whole window, or of the area: the window shows the buffer.
    void Presented(const Canvas& window)
    {
        Install();
        area_ = {};
        whole_ = false;
        window_ = &window;
        scroll_ = TableScrollPosition();
        bufferKey_ = TableBuffer.Image().cacheKey();
        windowKey_ = window.Target().Image().cacheKey();
    }
    // After the buffer's rectangle was copied to the same place of the window.
    void Copied(const Canvas& window, const PixelRect& windowRect)
    {
        if (&window == window_ && !area_.IsEmpty() && windowRect.Intersected(area_) == area_)
            area_ = {};
    }
    // Changes made while a copy of the tracker's own runs are not differences.
    bool copying = false;

    std::optional<PixelRect> DrawnSinceClean() const
    {
        if (!cleanKnown_ || TableBuffer.Image().cacheKey() != cleanKey_)
            return std::nullopt;
        return drawnSinceClean_;
    }
    void MarkClean()
    {
        Install();
        cleanKnown_ = true;
        drawnSinceClean_ = {};
        cleanKey_ = TableBuffer.Image().cacheKey();
    }

private:
    void Install()
    {
        if (installed_)
            return;
        installed_ = true;
        TableBuffer.GetCanvas().SetChangeHandler([this](const PixelRect& rect) {
            const int scroll = TableScrollPosition();
            if (scroll != scroll_)
                whole_ = true;
            Mark(rect.Translated(0, -scroll));
            bufferKey_ = TableBuffer.Image().cacheKey();
            drawnSinceClean_ = drawnSinceClean_.United(rect);
            cleanKey_ = bufferKey_;
        });
        SetSurfaceChangeObserver([this](const Canvas& canvas, const PixelRect& rect) {
            if (&canvas != window_)
                return;
            if (!copying)
                Mark(rect);
            windowKey_ = canvas.Target().Image().cacheKey();
        });
    }
    void Mark(const PixelRect& rect) { area_ = area_.United(rect); }

    bool installed_ = false;
    bool whole_ = true;
    const Canvas* window_ = nullptr;
    int scroll_ = 0;
    qint64 bufferKey_ = 0;
    qint64 windowKey_ = 0;
    PixelRect area_;
    // What was drawn on the buffer (table coordinates) since it last held the clean table, and the
    // buffer's key after the last change seen (another key: changed past its canvas).
    bool cleanKnown_ = false;
    PixelRect drawnSinceClean_;
    qint64 cleanKey_ = 0;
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
        const PixelRect area = tracker.Area().Intersected({0, 0, PresentWidth(*window), PresentHeight(*window)});
        if (!area.IsEmpty())
            window->CopyChangedRect(area.left, area.top, area.Width(), area.Height(), buffer, area.left,
                                    area.top + scroll);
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

std::optional<PixelRect> TableBufferDrawnSinceClean() { return Tracker().DrawnSinceClean(); }

void MarkTableBufferClean() { Tracker().MarkClean(); }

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
