#pragma once
// The table of the main window: a widget of its own below the menu and the toolbars that shows
// the window surface and passes the player's mouse, wheel and keys to the main window. Its
// coordinates are the table's: (0, 0) is its top-left corner.

// own
#include "platform/input_times.h"
#include "platform/surface_widget.h"

class TfrmMain;

class TableWidget : public SurfaceWidget {
public:
    TableWidget(WindowSurface& surface, TfrmMain& form, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A press made while another button is held is no gesture of its own: it and its release are
    // not passed on.
    bool IsChordPress(const QMouseEvent* event) const;
    // When the player made the event, on the program's clock; every mouse event teaches it.
    std::int64_t MadeAt(const QMouseEvent* event);

    TfrmMain& form_;
    // The button whose press was passed on; only its release ends the gesture.
    Qt::MouseButton gestureButton_ = Qt::NoButton;
    InputEventTimes eventTimes_;
};
