// own
#include "platform/surface_widget.h"
#include "platform/waits.h"
#include "tests/support/fake_services.h"

// Qt
#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>

// std
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Records the areas of the paint events the widget receives.
class PaintRecorder : public QObject {
public:
    std::vector<QRect> areas;
    std::vector<QRegion> regions;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            areas.push_back(static_cast<QPaintEvent*>(event)->rect());
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        return false;
    }
};

class SurfaceWidgetPaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        widget.resize(40, 30);
        widget.show();
        // Let the window be exposed; from then on only the test lets events through.
        QCoreApplication::processEvents();
        ASSERT_EQ(surface.Width(), 40);
        ASSERT_EQ(surface.Height(), 30);
        widget.installEventFilter(&recorder);
    }
    // A few changes of different sizes, as a drawing step makes them.
    void DrawAStep()
    {
        Canvas& canvas = surface.GetCanvas();
        canvas.brush = {ColourGreen, BrushStyle::Solid};
        canvas.FillRect({0, 0, 40, 20});
        canvas.brush = {ColourBlue, BrushStyle::DiagCross};
        canvas.FillRect({5, 5, 25, 20});
        canvas.SetPixel(39, 29, ColourWhite);
        canvas.InvertRect({30, 25, 50, 40});
    }
    // What the widget shows (a grab paints the widget anew: the recorder does not count it).
    bool ShowsTheSurface()
    {
        widget.removeEventFilter(&recorder);
        const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        widget.installEventFilter(&recorder);
        return shown.size() == surface.GetBitmap().Image().size() && shown == surface.GetBitmap().Image();
    }

    WindowSurface surface;
    SurfaceWidget widget{surface};
    PaintRecorder recorder;
};

TEST_F(SurfaceWidgetPaintTest, AStepOfChangesIsPaintedOnceAtTheFlushOfItsWait)
{
    DrawAStep();
    EXPECT_TRUE(recorder.areas.empty()) << "drawing only marks the changed areas";
    FlushPaints();
    ASSERT_EQ(recorder.areas.size(), 1u) << "the whole step is one paint";
    EXPECT_EQ(recorder.regions[0], QRegion(0, 0, 40, 30))
        << "changes that lie together are painted as the one rectangle around them";
    EXPECT_TRUE(ShowsTheSurface());

    // Nothing left to paint: neither the next flush nor the event loop paints again.
    FlushPaints();
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.areas.size(), 1u);
}

TEST_F(SurfaceWidgetPaintTest, WithoutAWaitTheEventLoopPaintsTheChangesOnce)
{
    DrawAStep();
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.areas.size(), 1u);
    FlushPaints();
    EXPECT_EQ(recorder.areas.size(), 1u) << "what the event loop painted is no longer pending";
    EXPECT_TRUE(ShowsTheSurface());
}

TEST_F(SurfaceWidgetPaintTest, ManySmallChangesArePaintedAsAFewRectanglesAroundThem)
{
    QRegion changed;
    for (int i = 0; i < 30; ++i) {
        surface.GetCanvas().SetPixel(i, i % 7 * 3, ColourBlue);
        changed += QRect(i, i % 7 * 3, 1, 1);
    }
    FlushPaints();
    ASSERT_EQ(recorder.areas.size(), 1u);
    const QRegion painted = recorder.regions[0];
    EXPECT_TRUE((changed - painted).isEmpty()) << "every change is painted";
    EXPECT_LE(painted.rectCount(), 16) << "as a few rectangles";
    EXPECT_TRUE(ShowsTheSurface());
}

TEST_F(SurfaceWidgetPaintTest, FarApartChangesAreNotPaintedAsTheirBoundingBox)
{
    widget.resize(400, 300);
    QCoreApplication::processEvents();
    recorder.areas.clear();
    recorder.regions.clear();
    // Two small areas at opposite corners, each of many pieces, as a card's corners and its flight.
    for (int i = 0; i < 20; ++i) {
        surface.GetCanvas().SetPixel(i, i, ColourBlue);
        surface.GetCanvas().SetPixel(399 - i, 299 - i, ColourBlue);
    }
    FlushPaints();
    ASSERT_EQ(recorder.areas.size(), 1u);
    long paintedPixels = 0;
    for (const QRect& rect : recorder.regions[0])
        paintedPixels += static_cast<long>(rect.width()) * rect.height();
    EXPECT_LT(paintedPixels, 400L * 300L / 10) << "what lies between them is not painted";
    EXPECT_TRUE(ShowsTheSurface());
}

TEST_F(SurfaceWidgetPaintTest, EachGroupOfOverlappingChangesIsPaintedAsTheOneRectangleAroundIt)
{
    widget.resize(400, 300);
    QCoreApplication::processEvents();
    recorder.areas.clear();
    recorder.regions.clear();
    // Two far-apart trails of a card's steps within one frame: each overlaps the one before it
    // askew, which a region would cut into a band per edge.
    Canvas& canvas = surface.GetCanvas();
    canvas.brush = {ColourGreen, BrushStyle::Solid};
    QRegion changed;
    for (int step = 0; step < 4; ++step) {
        const PixelRect nearCorner{10 + 12 * step, 10 + 9 * step, 80 + 12 * step, 100 + 9 * step};
        const PixelRect farCorner{300 - 11 * step, 190 - 7 * step, 370 - 11 * step, 280 - 7 * step};
        for (const PixelRect& card : {nearCorner, farCorner}) {
            canvas.FillRect(card);
            changed += QRect(card.left, card.top, card.Width(), card.Height());
        }
    }
    FlushPaints();
    ASSERT_EQ(recorder.areas.size(), 1u);
    const QRegion painted = recorder.regions[0];
    EXPECT_TRUE((changed - painted).isEmpty()) << "every change is painted";
    EXPECT_LE(painted.rectCount(), 3) << "a rectangle a group (and a band where they share rows), not a band an edge";
    long paintedPixels = 0;
    for (const QRect& rect : painted)
        paintedPixels += static_cast<long>(rect.width()) * rect.height();
    EXPECT_LT(paintedPixels, 400L * 300L / 3) << "what lies between the groups is not painted";
    EXPECT_TRUE(ShowsTheSurface());
}

// More changes than the frame keeps apart, in two far-apart trails of a card's steps and a lone
// pixel: each trail still reaches the screen as about the rectangle around it, nothing between.
TEST_F(SurfaceWidgetPaintTest, LongTrailsOfStepsStayTheirOwnRectangles)
{
    widget.resize(400, 300);
    QCoreApplication::processEvents();
    recorder.areas.clear();
    recorder.regions.clear();
    Canvas& canvas = surface.GetCanvas();
    canvas.brush = {ColourGreen, BrushStyle::Solid};
    QRegion changed;
    QRect nearTrail, farTrail;
    for (int step = 0; step < 24; ++step) {
        const PixelRect nearCard{10 + 2 * step, 10 + 2 * step, 40 + 2 * step, 50 + 2 * step};
        const PixelRect farCard{340 - 2 * step, 240 - step, 370 - 2 * step, 280 - step};
        for (const PixelRect& card : {nearCard, farCard}) {
            // A step marks the card's picture and the strips it uncovered.
            canvas.FillRect(card);
            canvas.FillRect({card.left, card.top, card.left + 2, card.bottom});
            changed += QRect(card.left, card.top, card.Width(), card.Height());
        }
        nearTrail |= QRect(nearCard.left, nearCard.top, nearCard.Width(), nearCard.Height());
        farTrail |= QRect(farCard.left, farCard.top, farCard.Width(), farCard.Height());
    }
    canvas.SetPixel(390, 5, ColourBlue);
    changed += QRect(390, 5, 1, 1);
    FlushPaints();
    ASSERT_EQ(recorder.areas.size(), 1u);
    const QRegion painted = recorder.regions[0];
    EXPECT_TRUE((changed - painted).isEmpty()) << "every change is painted";
    EXPECT_LE(painted.rectCount(), 5);
    long paintedPixels = 0;
    for (const QRect& rect : painted)
        paintedPixels += static_cast<long>(rect.width()) * rect.height();
    const long trails = static_cast<long>(nearTrail.width()) * nearTrail.height() +
                        static_cast<long>(farTrail.width()) * farTrail.height();
    EXPECT_LE(paintedPixels, trails + 64 * 64) << "about the two trails, not what lies between them";
    EXPECT_TRUE(ShowsTheSurface());
}

// The program clock stands still unless a test moves it: frames are paced by it.
class PacedSurfaceWidgetTest : public SurfaceWidgetPaintTest {
protected:
    ScopedFakeServices services;
    std::int64_t interval = widget.FrameIntervalUs();
};

TEST_F(PacedSurfaceWidgetTest, StepsFasterThanTheDisplayReachTheScreenOnceARefresh)
{
    ASSERT_GE(interval, 4'000);
    ASSERT_LE(interval, 42'000);
    // Steps two milliseconds apart for a fifth of a second, each waiting as a flight's steps do.
    const int steps = 100;
    for (int i = 0; i < steps; ++i) {
        surface.GetCanvas().SetPixel(i % 40, i % 30, i % 2 == 0 ? ColourBlue : ColourGreen);
        BusyWait(2);
    }
    const std::int64_t elapsedUs = 2'000LL * steps;
    EXPECT_LE(static_cast<std::int64_t>(recorder.areas.size()), elapsedUs / interval + 1)
        << "no more than one frame a refresh";
    EXPECT_GE(static_cast<std::int64_t>(recorder.areas.size()), elapsedUs / interval - 1)
        << "and a frame every refresh while the steps go on";
}

TEST_F(PacedSurfaceWidgetTest, AChangeInsideTheRefreshWaitsForItsFrameAndIsThenShown)
{
    DrawAStep();
    FlushPaints();
    ASSERT_EQ(recorder.areas.size(), 1u) << "the first change is shown at once";
    surface.GetCanvas().SetPixel(3, 3, ColourWhite);
    FlushPaints();
    EXPECT_EQ(recorder.areas.size(), 1u) << "the next one waits for the next refresh";
    services.clock.SleepMs(static_cast<int>(interval / 1000) + 1);
    FlushPaints();
    ASSERT_EQ(recorder.areas.size(), 2u);
    EXPECT_EQ(recorder.regions[1], QRegion(3, 3, 1, 1)) << "only its own small area is painted";
    EXPECT_TRUE(ShowsTheSurface());
}

TEST(SurfaceWidget, ResizingKeepsWhatFitsAndReportsChangesClipped)
{
    WindowSurface surface;
    std::vector<PixelRect> changes;
    surface.SetRepaintHandler([&](const PixelRect& r) { changes.push_back(r); });
    surface.Resize(10, 10);
    surface.GetCanvas().SetPixel(2, 3, ColourBlue);
    surface.GetCanvas().brush = {ColourGreen, BrushStyle::Solid};
    surface.GetCanvas().FillRect({-5, 8, 4, 20});
    surface.Resize(20, 5);
    EXPECT_EQ(surface.GetCanvas().Pixel(2, 3), ColourBlue);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], (PixelRect{2, 3, 3, 4}));
    EXPECT_EQ(changes[1], (PixelRect{0, 8, 4, 10}));
}

}  // namespace
