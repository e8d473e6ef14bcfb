// own
#include "core/widgets/pie_chart.h"

// std
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// The chart at its made size, 135 x 75 with a rim of 10: the top face spans rows 0 to 64 with its
// centre line at row 32; the rim shows below it down to row 74.
constexpr int kW = 135;
constexpr int kH = 75;

char PieColourName(const PieChartLook& look, QRgb pixel)
{
    if (pixel == look.UsedColor.rgb())
        return 'U';
    if (pixel == look.UsedShadowColor.rgb())
        return 'u';
    if (pixel == look.FreeColor.rgb())
        return 'F';
    if (pixel == look.FreeShadowColor.rgb())
        return 'f';
    if (pixel == look.LineColor.rgb())
        return '#';
    if (pixel == look.Color.rgb())
        return '.';
    return '?';
}

TEST(PieChart, SegmentBoundariesForValueSets)
{
    struct Probe {
        int x, y;
        char colour;
    };
    struct Case {
        const char* what;
        int value;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"0: the whole top face is free, the rim free shadow",
         0,
         {{67, 5, 'F'}, {10, 32, 'F'}, {125, 32, 'F'}, {67, 60, 'F'}, {30, 20, 'F'}, {100, 50, 'F'}, {120, 60, 'f'}}},
        {"100: the whole top face is used, the rim used shadow", 100, {}},
        {"25: used from the left end to the top point",
         25,
         {{30, 15, 'U'}, {65, 3, 'U'}, {70, 3, 'F'}, {100, 15, 'F'}, {10, 30, 'U'}, {10, 35, 'F'}, {30, 50, 'F'},
          {100, 50, 'F'}, {67, 70, 'f'}}},
        {"50: the upper half used",
         50,
         {{30, 20, 'U'}, {100, 20, 'U'}, {30, 45, 'F'}, {100, 45, 'F'}, {67, 70, 'f'}, {120, 60, 'f'}}},
        {"75: all but the front-left quarter used, its rim in used shadow",
         75,
         {{30, 20, 'U'}, {100, 20, 'U'}, {100, 50, 'U'}, {30, 50, 'F'}, {64, 60, 'F'}, {70, 60, 'U'}, {40, 68, 'f'},
          {100, 68, 'u'}}},
    };
    for (const Case& c : cases) {
        PieChartLook look;
        look.Value = c.value;
        const QImage image = DrawPieChart(kW, kH, look);
        ASSERT_EQ(image.size(), QSize(kW, kH));
        std::set<char> seen;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x)
                seen.insert(PieColourName(look, image.pixel(x, y)));
        }
        EXPECT_EQ(seen.count('?'), 0u) << c.what << ": only the chart's own colours, no blending";
        for (const Probe& p : c.probes)
            EXPECT_EQ(PieColourName(look, image.pixel(p.x, p.y)), p.colour)
                << c.what << " at " << p.x << "," << p.y;
        if (c.value == 0) {
            EXPECT_EQ(seen, (std::set<char>{'.', '#', 'F', 'f'})) << c.what;
            EXPECT_EQ(PieColourName(look, image.pixel(67, 70)), 'f');
        }
        if (c.value == 100) {
            EXPECT_EQ(seen, (std::set<char>{'.', '#', 'U', 'u'})) << c.what;
            for (const Probe p : {Probe{67, 5, 'U'}, Probe{10, 32, 'U'}, Probe{67, 60, 'U'}, Probe{67, 70, 'u'},
                                  Probe{8, 48, 'u'}, Probe{127, 48, 'u'}})
                EXPECT_EQ(PieColourName(look, image.pixel(p.x, p.y)), p.colour) << c.what << " at " << p.x << "," << p.y;
        }
    }
}

TEST(PieChart, RefusesOutOfRangeValues)
{
    C_TPieChart chart;
    EXPECT_EQ(chart.size(), QSize(kW, kH));
    EXPECT_EQ(chart.Value(), 80);
    chart.SetValue(-1);
    chart.SetMaximum(0);
    chart.SetDepth(-3);
    EXPECT_EQ(chart.Value(), 80);
    EXPECT_EQ(chart.Maximum(), 100);
    EXPECT_EQ(chart.Depth(), 10);
    chart.SetMaximum(200);
    chart.SetValue(50);
    // A quarter of the whole: used from the left end to the top point, as with 25 of 100.
    EXPECT_EQ(chart.Picture().pixel(30, 15), chart.Look().UsedColor.rgb());
    EXPECT_EQ(chart.Picture().pixel(100, 15), chart.Look().FreeColor.rgb());
}

TEST(PieChart, RenameToAnotherChildsNameIsRefused)
{
    C_TPieChart chart;
    QObject first(&chart);
    first.setObjectName("Legend");
    QObject second(&chart);
    second.setObjectName("Label1");
    EXPECT_EQ(chart.ValidateRename(&second, "Label1", "legend"), "A component named legend already exists.");
    EXPECT_EQ(chart.ValidateRename(&second, "Label1", "LABEL1"), "");
    EXPECT_EQ(chart.ValidateRename(&second, "Label1", "Title"), "");
    EXPECT_EQ(chart.ValidateRename(nullptr, "Label1", "Legend"), "");
}

}  // namespace
