#pragma once
// A widget that shows a window surface: painting copies the surface out, nothing else. Changes
// drawn on the surface repaint the widget's area at once; resizing the widget resizes the
// surface. The main window's table builds on it (mouse handling is the table's own).

// own
#include "platform/window_surface.h"

// Qt
#include <QWidget>

class SurfaceWidget : public QWidget {
public:
    explicit SurfaceWidget(WindowSurface& surface, QWidget* parent = nullptr);
    ~SurfaceWidget() override;

    WindowSurface& Surface() { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    WindowSurface& surface_;
};
