// own
#include "table/drawing/back_buffer.h"
#include "core/services/main_window_services.h"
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

}  // namespace

void PresentBackBuffer()
{
    Canvas* window = WindowCanvas();
    if (!window)
        return;
    // Most presents show a table of which little changed since the last one (a deal's end, a closed
    // dialog): only the parts that differ go to the window and so to the screen.
    window->CopyChangedRect(0, 0, PresentWidth(*window), PresentHeight(*window), TableBuffer.GetCanvas(), 0,
                            TableScrollPosition());
}

void PresentBackBufferCopy() { PresentBackBuffer(); }

void PresentBackBufferArea(const PixelRect& windowRect)
{
    Canvas* window = WindowCanvas();
    if (!window || windowRect.IsEmpty())
        return;
    window->CopyRect(windowRect.left, windowRect.top, windowRect.Width(), windowRect.Height(), TableBuffer.GetCanvas(),
                     windowRect.left, windowRect.top + TableScrollPosition());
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
