// qv_card_montage: writes a PNG of what the built libraries hold, for a person to look at.
//
//   qv_card_montage OUTPUT.png [faces|backs|table]
//
// faces (the default): the 52 faces and the joker of the card sets 001, 002 and 003 at sizes N,
// B and X, on the table green, each card with its corner pixels replaced by the table as the
// program draws it. backs: the 28 backs and back 011 at every size. table: place holders,
// shadows, stack edges and the pause pictures at every size.

// own
#include "core/pictures/resource_library.h"

// Qt
#include <QGuiApplication>
#include <QPainter>

// std
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct MontageSize {
    char letter;
    int w, h;
};
const MontageSize kMontageSizes[] = {{'N', 49, 66}, {'M', 59, 80}, {'B', 71, 96}, {'S', 85, 115}, {'X', 102, 138}};
const QColor kMontageGreen(0, 128, 0);

int g_main = 0;
int g_addOn = 0;

QImage Picture(const std::string& name)
{
    const bool addOn = name.rfind("WX", 0) == 0 || name.rfind("DX", 0) == 0 || name.rfind("SHADOW_X", 0) == 0 ||
                       name.rfind("3D_BORDER_X", 0) == 0 || name.rfind("JOKER_X", 0) == 0;
    const QImage image = LoadBitmapResource(addOn ? g_addOn : g_main, name);
    if (image.isNull())
        std::fprintf(stderr, "missing: %s\n", name.c_str());
    return image;
}

// Draws a card as the table does: its corner pixels show what lies under it.
void DrawCard(QPainter& p, const QImage& card, int x, int y)
{
    QImage copy = card;
    const int w = copy.width();
    const int h = copy.height();
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx) {
            const int dx = cx < w / 2 ? cx : w - 1 - cx;
            const int dy = cy < h / 2 ? cy : h - 1 - cy;
            if ((dx == 0 && dy == 0) || (w >= 50 && dx + dy == 1))
                copy.setPixel(cx, cy, qRgb(0, 90, 0));  // a darker table, so the corners show
        }
    p.drawImage(x, y, copy);
}

QImage Faces()
{
    const MontageSize sizes[] = {kMontageSizes[0], kMontageSizes[2], kMontageSizes[4]};
    int width = 0;
    int height = 0;
    for (const auto& s : sizes) {
        width = std::max(width, 14 * (s.w + 4) + 8);
        height += 3 * (4 * (s.h + 4) + 8);
    }
    QImage out(width, height, QImage::Format_RGB32);
    out.fill(QColor(0, 90, 0));
    QPainter p(&out);
    int y = 4;
    for (const auto& s : sizes)
        for (const char* set : {"001", "002", "003"}) {
            for (int suit = 0; suit < 4; ++suit) {
                const std::string name = std::string("C") + s.letter + set + "HDCS"[suit];
                const QImage strip = Picture(name);
                for (int rank = 0; rank < 13 && !strip.isNull(); ++rank)
                    DrawCard(p, strip.copy((rank % 5) * s.w, (rank / 5) * s.h, s.w, s.h), 4 + rank * (s.w + 4),
                             y + suit * (s.h + 4));
            }
            const QImage joker = Picture(std::string("JOKER_") + s.letter);
            if (!joker.isNull())
                DrawCard(p, joker, 4 + 13 * (s.w + 4), y);
            y += 4 * (s.h + 4) + 8;
        }
    return out;
}

QImage Backs()
{
    QImage out(10 * 75 + 8, 3 * 100 + 150 + 8, QImage::Format_RGB32);
    out.fill(QColor(0, 90, 0));
    QPainter p(&out);
    for (int n = 1; n <= 28; ++n) {
        char name[8];
        std::snprintf(name, sizeof name, "DB%03d", n);
        const QImage back = Picture(name);
        if (!back.isNull())
            DrawCard(p, back, 4 + ((n - 1) % 10) * 75, 4 + ((n - 1) / 10) * 100);
    }
    int x = 4;
    for (const auto& s : kMontageSizes) {
        const QImage back = Picture(std::string("D") + s.letter + "011");
        if (!back.isNull())
            DrawCard(p, back, x, 310);
        x += s.w + 6;
    }
    return out;
}

void DrawKeyed(QPainter& p, const QImage& image, int x, int y, QRgb key)
{
    if (image.isNull())
        return;
    QImage copy = image.convertToFormat(QImage::Format_ARGB32);
    for (int cy = 0; cy < copy.height(); ++cy)
        for (int cx = 0; cx < copy.width(); ++cx)
            if (copy.pixel(cx, cy) == (key | 0xff000000u))
                copy.setPixel(cx, cy, qRgba(0, 0, 0, 0));
    p.drawImage(x, y, copy);
}

QImage Table()
{
    const char* codes[] = {"_WASTE", "_TABLEAU", "001", "003", "004", "005", "006", "008", "009", "010", "011",
                           "012",    "013",      "014", "015", "016", "017", "018", "019", "020", "021", "022"};
    QImage out(24 * 106 + 200, 5 * 170 + 200, QImage::Format_RGB32);
    out.fill(kMontageGreen);
    QPainter p(&out);
    int y = 4;
    for (const auto& s : kMontageSizes) {
        int x = 4;
        for (const char* code : codes) {
            const QImage holder = Picture(std::string("W") + s.letter + code);
            if (!holder.isNull())
                p.drawImage(x, y, holder);
            x += s.w + 4;
        }
        // A card with its shadow, and a stock 8 cards deep with its edges.
        DrawKeyed(p, Picture(std::string("SHADOW_") + s.letter + "1"), x + s.w, y + 7, qRgb(255, 255, 255));
        DrawKeyed(p, Picture(std::string("SHADOW_") + s.letter + "2"), x + 8, y + s.h, qRgb(255, 255, 255));
        p.fillRect(x, y, s.w, s.h, Qt::white);
        x += s.w + 30;
        const int d = 8;
        const QImage edgeRight = Picture(std::string("3D_BORDER_") + s.letter + "1");
        const QImage edgeBottom = Picture(std::string("3D_BORDER_") + s.letter + "2");
        if (!edgeRight.isNull() && !edgeBottom.isNull()) {
            const int cx = x + 15;
            const int cy = y + 15;
            DrawKeyed(p, edgeBottom.copy(0, 15 - d, s.w + 11, d + 1), cx - 13, cy + s.h - d - 1, qRgb(0, 0, 255));
            DrawKeyed(p, edgeRight.copy(15 - d, 0, d + 1, s.h + 13), cx + s.w - d - 1, cy - 13, qRgb(0, 0, 255));
            p.fillRect(cx - d, cy - d, s.w, s.h, QColor(250, 250, 250));
        }
        y += s.h + 20;
    }
    const QImage pause1 = Picture("BMP_PAUSE_1");
    const QImage pause2 = Picture("BMP_PAUSE_2");
    p.drawImage(4, y, pause1);
    p.drawImage(4, y + pause1.height() + 15, pause2);
    return out;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: qv_card_montage OUTPUT.png [faces|backs|table]\n");
        return 2;
    }
    const std::string bin = QCoreApplication::applicationDirPath().toStdString() + "/../bin/";
    g_main = LoadResourceLibraryOrReport(bin + kMainLibraryFile);
    g_addOn = LoadResourceLibraryOrReport(bin + kExtraLargeLibraryFile);
    if (!g_main || !g_addOn)
        return 1;
    const std::string what = argc > 2 ? argv[2] : "faces";
    const QImage montage = what == "backs" ? Backs() : what == "table" ? Table() : Faces();
    return montage.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
