// own
#include "platform/window_surface.h"

WindowSurface::WindowSurface()
{
    bitmap_.GetCanvas().SetChangeHandler([this](const PixelRect& rect) {
        if (repaint_)
            repaint_(rect);
    });
}

void WindowSurface::Resize(int width, int height) { bitmap_.SetSize(width, height); }

void WindowSurface::SetRepaintHandler(std::function<void(const PixelRect&)> handler) { repaint_ = std::move(handler); }
