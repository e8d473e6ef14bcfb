// own
#include "table/motion/pause_screen.h"
#include "core/services/main_window_services.h"
#include "core/services/services.h"
#include "core/files/system_info.h"
#include "engine/game/game_clock.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "table/cards/card_images.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/table_painter.h"
#include "table/drawing/table_surfaces.h"
#include "table/table_metrics.h"

// Qt
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

// std
#include <algorithm>
#include <cstdint>

namespace {

constexpr int kPauseStepMs = 80;
constexpr int kPauseSlidePixels = 3;
// How often the timer looks at the clock; the picture moves only every 80 ms of it.
constexpr int kPauseTimerMs = 20;

struct PauseScreenState {
    bool shown = false;
    int x1 = 0, x2 = 0, y = 0;
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    int g = 0;  // where the sliding picture lies now
    bool movingRight = true;
    std::int64_t lastStep = 0;
    QPointer<QTimer> timer;  // the application's child
};

PauseScreenState& Pause()
{
    static PauseScreenState state;
    return state;
}

// The right end of the slide: as far right of the picture's centred place as the lower picture
// reaches left of it.
int PauseSlideRightEnd(const PauseScreenState& p) { return 2 * p.x1 - p.x2 + 2; }
int PauseSlideLeftEnd(const PauseScreenState& p) { return p.x2 - 2; }

PixelRect PauseRepaintArea(const PauseScreenState& p)
{
    return {p.x2 - 2, p.y, PauseSlideRightEnd(p) + p.w1, p.y + p.h1 + 15 + p.h2};
}

// The green fade over the visible table in TableBackground (plain green on 256 colours or fewer,
// and everywhere outside the window), copied whole to TableBuffer and shown.
void PaintPauseBackground(int width, int height)
{
    Canvas& background = TableBackground.GetCanvas();
    background.brush = Brush{ColourGreen, BrushStyle::Solid};
    background.pen.style = PenStyle::Clear;
    background.FillRect({0, 0, TableBackground.Width(), TableBackground.Height()});
    if (ScreenColourCount() > 256)
        GradientFillVertical(background, CanvasRect(background, {0, 0, width + 1, height + 1}), ColourGreen,
                             ColourBlack);
    TableBuffer.GetCanvas().CopyRect(0, 0, TableBuffer.Width(), TableBuffer.Height(), background, 0, 0);
    PresentBackBuffer();
}

void DrawPausePictures(int width, int height)
{
    PauseScreenState& p = Pause();
    Bitmap upper, lower;
    LoadLibraryImage(upper, "BMP_PAUSE_1");
    LoadLibraryImage(lower, "BMP_PAUSE_2");
    for (Bitmap* picture : {&upper, &lower}) {
        picture->SetTransparent(true);
        picture->SetTransparentColour(ColourGreen);
    }
    p.w1 = upper.Width();
    p.h1 = upper.Height();
    p.w2 = lower.Width();
    p.h2 = lower.Height();
    p.x1 = std::max((width - p.w1) / 2, 5);
    p.y = std::max((height - p.h1 - p.h2 - 45) / 2, 100);
    p.x2 = std::max((width - p.w2) / 2, 5);
    p.g = p.x1;
    p.movingRight = true;
    Canvas& buffer = TableBuffer.GetCanvas();
    buffer.Draw(p.x1, CanvasY(buffer, p.y), upper);
    buffer.Draw(p.x2, CanvasY(buffer, p.y + p.h1 + 15), lower);
    PresentBackBufferArea(PauseRepaintArea(p));
}

void StartPauseTimer()
{
    PauseScreenState& p = Pause();
    p.lastStep = Services::Clock().TickMs();
    if (!p.timer && QCoreApplication::instance() != nullptr) {
        p.timer = new QTimer(QCoreApplication::instance());
        p.timer->setInterval(kPauseTimerMs);
        QObject::connect(p.timer, &QTimer::timeout, [] { PauseScreenTick(); });
    }
    if (p.timer)
        p.timer->start();
}

// The slide's end: the timer stops and the window is brought up to date.
void EndPauseSlide()
{
    PauseScreenState& p = Pause();
    if (p.timer)
        p.timer->stop();
    p.shown = false;
}

}  // namespace

bool PauseScreenShown() { return Pause().shown; }

PausePictures PauseScreenPictures()
{
    const PauseScreenState& p = Pause();
    return {{p.g, p.y, p.g + p.w1, p.y + p.h1},
            {p.x2, p.y + p.h1 + 15, p.x2 + p.w2, p.y + p.h1 + 15 + p.h2},
            PauseRepaintArea(p)};
}

void PauseScreenStep()
{
    PauseScreenState& p = Pause();
    if (!p.shown)
        return;
    // The slide runs while the menu item is ticked; a pause ended elsewhere stops it.
    if (!Services::MainWindow().IsMenuItemChecked(MainMenuItem::Pause)) {
        EndPauseSlide();
        Services::MainWindow().UpdateGameWindows();
        return;
    }
    PixelRect strip;
    int to = p.g;
    if (p.movingRight) {
        strip = {p.g, p.y, p.g + kPauseSlidePixels, p.y + p.h1};
        if (p.g + kPauseSlidePixels <= PauseSlideRightEnd(p))
            to = p.g + kPauseSlidePixels;
        else
            p.movingRight = false;
    } else {
        strip = {p.g + p.w1 - kPauseSlidePixels, p.y, p.g + p.w1, p.y + p.h1};
        if (p.g - kPauseSlidePixels >= PauseSlideLeftEnd(p))
            to = p.g - kPauseSlidePixels;
        else
            p.movingRight = true;
    }
    // The picture's rectangle moves within the buffer (the copy reads the rectangle as it was
    // before, however the two places overlap); the strip it uncovered comes from the clean fade.
    // In a step that only turns the picture stays whole: its edge is not wiped.
    if (to != p.g) {
        Canvas& buffer = TableBuffer.GetCanvas();
        buffer.CopyRect(to, CanvasY(buffer, p.y), p.w1, p.h1, buffer, p.g, CanvasY(buffer, p.y));
        const PixelRect uncovered = CanvasRect(buffer, strip);
        buffer.CopyRect(uncovered.left, uncovered.top, uncovered.Width(), uncovered.Height(),
                        TableBackground.GetCanvas(), uncovered.left, uncovered.top);
        p.g = to;
    }
    PresentBackBufferArea(PauseRepaintArea(p));
}

void PauseScreenTick()
{
    PauseScreenState& p = Pause();
    if (!p.shown)
        return;
    const std::int64_t now = Services::Clock().TickMs();
    if (now - p.lastStep < kPauseStepMs)
        return;
    p.lastStep = now;
    PauseScreenStep();
}

void SetPause(bool on)
{
    IMainWindowServices& window = Services::MainWindow();
    window.SetMenuItemChecked(MainMenuItem::Pause, on);
    window.UpdateGameWindows();
    RefreshTimeLabel();
    if (!on) {
        const bool wasShown = PauseScreenShown();
        EndPauseSlide();
        {
            ScopedHourglassPointer hourglass;
            if (wasShown)
                RedrawTable();
            PauseGameClock(false);
            window.SetAppMessageFilter(AppMessageFilter::Saved);
        }
        window.UpdateGameWindows();
        return;
    }
    PauseGameClock(true);
    window.SetAppMessageFilter(AppMessageFilter::EndPause);
    const ITableMetrics& metrics = TableMetrics();
    const int width = metrics.ClientWidth();
    const int height = metrics.ClientHeight();
    PaintPauseBackground(width, height);
    DrawPausePictures(width, height);
    Pause().shown = true;
    StartPauseTimer();
}
