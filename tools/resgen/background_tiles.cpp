// own
#include "background_tiles.h"
#include "pixel_art.h"

// Qt
#include <QPainter>

// std
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kTile = 128;

enum class Style { Marble, Wood, Weave, Surface, Bricks, Plasma, Metal, Parquet, Zigzag, Dots, Letters, Stones };

struct BackgroundRecipe {
    int number;
    Style style;
    QRgb dark;
    QRgb light;
};

// Numbers and looks follow the names the customize dialog shows for them.
const BackgroundRecipe kRecipes[] = {
    {101, Style::Parquet, qRgb(120, 70, 30), qRgb(200, 150, 90)},     // Parquet
    {102, Style::Weave, qRgb(90, 30, 40), qRgb(160, 70, 80)},         // Moquette
    {103, Style::Weave, qRgb(40, 60, 110), qRgb(110, 140, 190)},      // Cloth
    {104, Style::Weave, qRgb(150, 120, 60), qRgb(230, 200, 130)},     // Cane-brake
    {105, Style::Zigzag, qRgb(30, 70, 40), qRgb(70, 130, 80)},        // Thousand rows
    {257, Style::Plasma, qRgb(10, 60, 120), qRgb(90, 170, 220)},      // Water
    {258, Style::Weave, qRgb(170, 140, 60), qRgb(230, 210, 120)},     // Straw
    {259, Style::Dots, qRgb(200, 190, 160), qRgb(230, 222, 200)},     // Wall-paper
    {260, Style::Marble, qRgb(40, 40, 45), qRgb(150, 150, 160)},      // Marble 03
    {261, Style::Marble, qRgb(120, 100, 80), qRgb(225, 215, 200)},    // Marble 02
    {262, Style::Surface, qRgb(60, 60, 60), qRgb(170, 160, 150)},     // Granite
    {263, Style::Marble, qRgb(30, 80, 50), qRgb(170, 210, 180)},      // Marble
    {264, Style::Surface, qRgb(50, 80, 60), qRgb(110, 150, 110)},     // Surface
    {265, Style::Dots, qRgb(20, 60, 110), qRgb(140, 190, 240)},       // Bubbles
    {266, Style::Weave, qRgb(40, 70, 40), qRgb(90, 130, 80)},         // Moquette 03
    {267, Style::Weave, qRgb(110, 20, 20), qRgb(180, 60, 50)},        // Carpet
    {268, Style::Weave, qRgb(170, 160, 130), qRgb(220, 212, 190)},    // Linen
    {269, Style::Wood, qRgb(170, 120, 70), qRgb(220, 180, 120)},      // Light
    {270, Style::Wood, qRgb(80, 40, 20), qRgb(140, 80, 40)},          // Carved wood
    {271, Style::Plasma, qRgb(90, 20, 90), qRgb(240, 140, 60)},       // Fantasy 02
    {272, Style::Metal, qRgb(40, 60, 100), qRgb(140, 170, 210)},      // Metal blue
    {273, Style::Zigzag, qRgb(20, 40, 60), qRgb(60, 110, 140)},       // Reticular
    {274, Style::Plasma, qRgb(70, 120, 200), qRgb(240, 245, 255)},    // Clouds
    {275, Style::Plasma, qRgb(20, 90, 60), qRgb(200, 220, 90)},       // Fantasy 04
    {276, Style::Zigzag, qRgb(100, 30, 30), qRgb(200, 120, 60)},      // Zigzag
    {278, Style::Parquet, qRgb(30, 50, 30), qRgb(90, 140, 90)},       // Labyrinth
    {279, Style::Plasma, qRgb(30, 30, 110), qRgb(220, 90, 160)},      // Fantasy
    {281, Style::Stones, qRgb(70, 70, 65), qRgb(170, 160, 140)},      // River's stones
    {282, Style::Dots, qRgb(5, 10, 40), qRgb(240, 240, 200)},         // Starry sky
    {283, Style::Plasma, qRgb(110, 40, 10), qRgb(250, 200, 60)},      // Fantasy 03
    {284, Style::Letters, qRgb(200, 190, 160), qRgb(120, 100, 80)},   // Letters
    {285, Style::Parquet, qRgb(90, 90, 90), qRgb(170, 170, 165)},     // Floor
    {286, Style::Plasma, qRgb(10, 40, 30), qRgb(120, 230, 200)},      // Fractal 02
    {287, Style::Metal, qRgb(120, 90, 20), qRgb(240, 210, 110)},      // Metal gold
    {288, Style::Surface, qRgb(80, 60, 40), qRgb(150, 120, 90)},      // Surface 06
    {289, Style::Wood, qRgb(150, 110, 60), qRgb(210, 170, 110)},      // Ply-wood
    {290, Style::Surface, qRgb(40, 50, 90), qRgb(100, 120, 170)},     // Surface 04
    {291, Style::Surface, qRgb(90, 40, 40), qRgb(160, 90, 80)},       // Surface 03
    {292, Style::Surface, qRgb(60, 90, 90), qRgb(130, 170, 160)},     // Surface 05
    {293, Style::Surface, qRgb(70, 70, 30), qRgb(150, 150, 80)},      // Surface 02
    {295, Style::Surface, qRgb(50, 30, 70), qRgb(120, 90, 150)},      // Surface 07
    {296, Style::Weave, qRgb(20, 50, 80), qRgb(60, 100, 140)},        // Moquette
    {297, Style::Marble, qRgb(120, 170, 180), qRgb(220, 240, 245)},   // Glass
    {299, Style::Plasma, qRgb(180, 120, 40), qRgb(250, 220, 150)},    // Wax
    {301, Style::Metal, qRgb(100, 20, 30), qRgb(220, 120, 130)},      // Ribbon
    {302, Style::Zigzag, qRgb(40, 40, 90), qRgb(120, 120, 190)},      // Pattern
    {303, Style::Surface, qRgb(200, 195, 180), qRgb(245, 240, 225)},  // Fold paper
    {304, Style::Bricks, qRgb(110, 40, 25), qRgb(170, 80, 50)},       // Brick wall
    {305, Style::Bricks, qRgb(90, 60, 40), qRgb(150, 110, 80)},       // Brick wall 02
    {306, Style::Surface, qRgb(20, 60, 40), qRgb(60, 120, 90)},       // Surface 08
    {307, Style::Dots, qRgb(60, 110, 190), qRgb(230, 240, 255)},      // Spheres in the sky
    {308, Style::Stones, qRgb(80, 80, 80), qRgb(150, 145, 135)},      // Stone wall
    {309, Style::Surface, qRgb(150, 100, 50), qRgb(200, 150, 90)},    // Cork
    {310, Style::Plasma, qRgb(60, 10, 60), qRgb(90, 200, 220)},       // Fantasy
    {311, Style::Parquet, qRgb(110, 60, 25), qRgb(180, 120, 60)},     // Parquet
    {312, Style::Wood, qRgb(130, 80, 40), qRgb(190, 140, 80)},        // Light brown
    {313, Style::Wood, qRgb(190, 150, 100), qRgb(235, 205, 160)},     // Light 02
    {314, Style::Wood, qRgb(50, 25, 10), qRgb(100, 55, 25)},          // Dark brown 02
    {315, Style::Wood, qRgb(60, 30, 15), qRgb(115, 65, 35)},          // Dark brown
    {316, Style::Parquet, qRgb(50, 90, 140), qRgb(200, 160, 60)},     // Puzzle
    {317, Style::Weave, qRgb(60, 30, 60), qRgb(130, 80, 130)},        // Cloth
    {318, Style::Dots, qRgb(30, 80, 50), qRgb(200, 220, 150)},        // Pattern 02
    {319, Style::Zigzag, qRgb(80, 40, 20), qRgb(210, 170, 90)},       // Pattern 03
    {320, Style::Parquet, qRgb(20, 70, 80), qRgb(90, 170, 170)},      // Pattern 04
    {321, Style::Weave, qRgb(70, 50, 20), qRgb(140, 110, 60)},        // Moquette 02
    {322, Style::Plasma, qRgb(20, 10, 60), qRgb(250, 120, 40)},       // Fractal
    {324, Style::Surface, qRgb(40, 100, 30), qRgb(120, 180, 60)},     // Meadow
};

using PixelFn = std::function<double(int x, int y)>;

QImage Shade(const PixelFn& f, QColor dark, QColor light)
{
    QImage img(kTile, kTile, QImage::Format_RGB32);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            img.setPixel(x, y, Mix(dark, light, f(x, y)).rgb());
    return img;
}

double Wrap(double v) { return v - std::floor(v); }

QImage Draw(const BackgroundRecipe& r)
{
    const QColor dark = QColor::fromRgb(r.dark);
    const QColor light = QColor::fromRgb(r.light);
    const TileNoise noise(static_cast<std::uint32_t>(r.number) * 2654435761u, 4);
    const double k = 2 * M_PI / kTile;
    auto n = [&](int x, int y, int octaves) { return noise.Fractal(x * 4.0 / kTile, y * 4.0 / kTile, octaves); };
    switch (r.style) {
        case Style::Marble:
            return Shade(
                [&](int x, int y) {
                    const double v = std::sin((x + y) * k * 2 + n(x, y, 5) * 9);
                    return 0.15 + 0.85 * std::pow(std::abs(v), 0.35);
                },
                dark, light);
        case Style::Wood:
            return Shade(
                [&](int x, int y) {
                    const double v = Wrap(y * 6.0 / kTile + n(x, y, 4) * 2.0 + 0.3 * std::sin(x * k));
                    return 0.25 + 0.75 * std::pow(v, 2.5) * (0.8 + 0.2 * n(x, y * 8, 2));
                },
                dark, light);
        case Style::Weave:
            return Shade(
                [&](int x, int y) {
                    const int cell = 8;
                    const bool over = ((x / cell) + (y / cell)) % 2 == 0;
                    const double t = over ? (x % cell) / double(cell) : (y % cell) / double(cell);
                    return 0.2 + 0.6 * std::sin(t * M_PI) + 0.2 * n(x, y, 3);
                },
                dark, light);
        case Style::Surface:
            return Shade([&](int x, int y) { return std::clamp((n(x, y, 6) - 0.25) * 1.8, 0.0, 1.0); }, dark, light);
        case Style::Bricks:
            return Shade(
                [&](int x, int y) {
                    const int bh = 16;
                    const int bw = 32;
                    const int row = y / bh;
                    const int xs = (x + (row % 2) * bw / 2) % bw;
                    const bool mortar = y % bh < 2 || xs < 2;
                    return mortar ? 1.0 : 0.15 + 0.5 * n(x, y, 4);
                },
                dark, light);
        case Style::Plasma:
            return Shade(
                [&](int x, int y) {
                    const double v =
                        std::sin(x * k * 2) + std::sin(y * k * 3) + std::sin((x + y) * k) + std::sin(n(x, y, 3) * 6);
                    return Wrap(v / 4 + 0.5) * 0.8 + 0.2 * n(x, y, 4);
                },
                dark, light);
        case Style::Metal:
            return Shade(
                [&](int x, int y) {
                    return 0.5 + 0.3 * std::sin(y * k * 2) +
                           0.2 * (noise.Fractal(x * 4.0 / kTile, y * 32.0 / kTile, 2) - 0.5);
                },
                dark, light);
        case Style::Parquet:
            return Shade(
                [&](int x, int y) {
                    const int block = 32;
                    const bool vertical = ((x / block) + (y / block)) % 2 == 0;
                    const int along = vertical ? y : x;
                    const int across = vertical ? x : y;
                    const bool seam = across % (block / 4) == 0 || along % block == 0;
                    return seam ? 0.0 : 0.35 + 0.45 * n(vertical ? x * 4 : x, vertical ? y : y * 4, 3);
                },
                dark, light);
        case Style::Zigzag:
            return Shade(
                [&](int x, int y) {
                    const double zig = std::abs(Wrap(x / 32.0) - 0.5) * 32;
                    return Wrap((y + zig) / 16.0) < 0.5 ? 0.2 + 0.2 * n(x, y, 2) : 0.7 + 0.3 * n(x, y, 2);
                },
                dark, light);
        case Style::Dots:
            return Shade(
                [&](int x, int y) {
                    const double cx = Wrap(x / 32.0 + (int(y / 32.0) % 2) * 0.5) - 0.5;
                    const double cy = Wrap(y / 32.0) - 0.5;
                    const double d = std::hypot(cx, cy);
                    return d < 0.22 ? 1.0 - d * 2 : 0.15 * n(x, y, 3);
                },
                dark, light);
        case Style::Stones:
            return Shade(
                [&](int x, int y) {
                    // Cells of a jittered grid; the distance to the nearest centre shapes each stone.
                    const int cell = 32;
                    double best = 1e9;
                    for (int j = -1; j <= 1; ++j)
                        for (int i = -1; i <= 1; ++i) {
                            const int gx = x / cell + i;
                            const int gy = y / cell + j;
                            const int wx = ((gx % 4) + 4) % 4;
                            const int wy = ((gy % 4) + 4) % 4;
                            const double px = gx * cell + cell * (0.2 + 0.6 * noise.At(wx * 3.1, wy * 1.7));
                            const double py = gy * cell + cell * (0.2 + 0.6 * noise.At(wx * 1.3, wy * 2.9));
                            best = std::min(best, std::hypot(x - px, y - py));
                        }
                    return best < cell * 0.45 ? 0.9 - best / cell + 0.2 * n(x, y, 3) : 0.05;
                },
                dark, light);
        case Style::Letters: {
            QImage img(kTile, kTile, QImage::Format_RGB32);
            img.fill(dark);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(light);
            const QString text = "QUORVANE";
            for (int i = 0; i < 16; ++i) {
                p.setFont(LabelFont(20 + (i % 3) * 6, i % 2));
                const int x = (i * 37) % kTile;
                const int y = (i * 53) % kTile;
                for (int dx : {-kTile, 0, kTile})
                    for (int dy : {-kTile, 0, kTile})
                        p.drawText(x + dx, y + dy + 24, QString(text[i % text.size()]));
            }
            return img;
        }
    }
    return {};
}

}  // namespace

std::vector<int> BackgroundNumbers()
{
    std::vector<int> numbers;
    for (const auto& r : kRecipes)
        numbers.push_back(r.number);
    return numbers;
}

QImage BackgroundTile(int number)
{
    for (const auto& r : kRecipes)
        if (r.number == number)
            return Draw(r);
    return {};
}

bool GenerateBackgrounds(ResourceList& main)
{
    for (const auto& r : kRecipes)
        main.AddBitmap(QString("B%1").arg(r.number, 3, 10, QChar('0')), Draw(r));
    return true;
}
