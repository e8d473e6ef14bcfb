// own
#include "platform/surface_widget.h"

// Qt
#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>

// std
#include <gtest/gtest.h>
#include <vector>

namespace {

// Records the areas of the paint events the widget receives.
class PaintRecorder : public QObject {
public:
    std::vector<QRect> areas;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            areas.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

TEST(SurfaceWidget, ShowsExactlyTheSurfaceAndRepaintsEachChangeAtOnce)
{
    WindowSurface surface;
    SurfaceWidget widget(surface);
    widget.resize(40, 30);
    widget.show();
    // Let the window be exposed; from then on nothing below processes events.
    QCoreApplication::processEvents();
    ASSERT_EQ(surface.Width(), 40);
    ASSERT_EQ(surface.Height(), 30);

    PaintRecorder recorder;
    widget.installEventFilter(&recorder);
    Canvas& canvas = surface.GetCanvas();
    canvas.brush = {ColourGreen, BrushStyle::Solid};
    canvas.FillRect({0, 0, 40, 30});
    canvas.brush = {ColourBlue, BrushStyle::DiagCross};
    canvas.FillRect({5, 5, 25, 20});
    canvas.SetPixel(39, 29, ColourWhite);
    canvas.InvertRect({30, 0, 50, 10});
    // Each change was painted before the drawing call returned, no event loop involved.
    ASSERT_EQ(recorder.areas.size(), 4u);
    EXPECT_EQ(recorder.areas[1], QRect(5, 5, 20, 15));
    EXPECT_EQ(recorder.areas[2], QRect(39, 29, 1, 1));
    EXPECT_EQ(recorder.areas[3], QRect(30, 0, 10, 10));

    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), surface.GetBitmap().Image().size());
    EXPECT_TRUE(shown == surface.GetBitmap().Image());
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
