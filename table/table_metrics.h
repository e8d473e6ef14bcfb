#pragma once
// The window and screen measures the table's layout reads. They come in through this one interface,
// never from the windowing system inside layout code, so that a game lays out the same way on X11,
// on Wayland and in tests.
//
// Frame of reference: the table is a widget of its own under the menu and the toolbars. Its own
// coordinates start at (0, 0) in its top-left corner, so the play area's top is 0 and the status
// bar never lies inside it. "Client" below means the table widget's visible area; the outer height
// is the whole main window's (caption, frame, menu, toolbars and status bar included), so that
// outer height - client height is everything around the table.

class ITableMetrics {
public:
    virtual ~ITableMetrics() = default;

    // The screen the main window is on, in device-independent pixels.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;

    // The table's visible area: its width includes the vertical scroll bar when that bar is shown
    // inside it (see VerticalScrollBarWidth).
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // The main window's outer height.
    virtual int OuterHeight() const = 0;

    virtual bool VerticalScrollBarVisible() const = 0;
    virtual int VerticalScrollBarWidth() const = 0;
    // How far the table is scrolled down, in pixels (0 = not scrolled).
    virtual int ScrollPosition() const = 0;

    // A status bar drawn over the table's area; with the table as a widget of its own this is false.
    virtual bool StatusBarVisible() const = 0;
    virtual int StatusBarTop() const = 0;
    virtual int StatusBarHeight() const = 0;

    // The first row of the table below any toolbar drawn over it: 0 for the table widget.
    virtual int PlayAreaTop() const = 0;

    // Dots per inch of the screen; the layout works in device-independent pixels and does not
    // scale by it.
    virtual int Dpi() const = 0;
};

// A fixed set of measures: what the program uses before the main window installs its own, and
// what tests fill in.
class FixedTableMetrics : public ITableMetrics {
public:
    int screenWidth = 1024;
    int screenHeight = 768;
    int clientWidth = 1024;
    int clientHeight = 640;
    int outerHeight = 740;
    bool scrollBarVisible = false;
    int scrollBarWidth = 0;
    int scrollPosition = 0;
    bool statusBarVisible = false;
    int statusBarTop = 0;
    int statusBarHeight = 0;
    int playAreaTop = 0;
    int dpi = 96;

    int ScreenWidth() const override { return screenWidth; }
    int ScreenHeight() const override { return screenHeight; }
    int ClientWidth() const override { return clientWidth; }
    int ClientHeight() const override { return clientHeight; }
    int OuterHeight() const override { return outerHeight; }
    bool VerticalScrollBarVisible() const override { return scrollBarVisible; }
    int VerticalScrollBarWidth() const override { return scrollBarWidth; }
    int ScrollPosition() const override { return scrollPosition; }
    bool StatusBarVisible() const override { return statusBarVisible; }
    int StatusBarTop() const override { return statusBarTop; }
    int StatusBarHeight() const override { return statusBarHeight; }
    int PlayAreaTop() const override { return playAreaTop; }
    int Dpi() const override { return dpi; }
};

// The measures as the main-window services give them (Services::MainWindow()), for a main window
// that answers those in the table's frame: client size = the table widget's, play-area top 0, no
// status bar over the table. The DPI is taken as 96.
class MainWindowTableMetrics : public ITableMetrics {
public:
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    int OuterHeight() const override;
    bool VerticalScrollBarVisible() const override;
    int VerticalScrollBarWidth() const override;
    int ScrollPosition() const override;
    bool StatusBarVisible() const override;
    int StatusBarTop() const override;
    int StatusBarHeight() const override;
    int PlayAreaTop() const override;
    int Dpi() const override { return 96; }
};

// The measures in force. The main window installs its own; nullptr puts the fixed default back.
// The caller keeps ownership.
const ITableMetrics& TableMetrics();
void SetTableMetrics(const ITableMetrics* metrics);
