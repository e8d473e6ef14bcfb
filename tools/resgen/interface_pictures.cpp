// own
#include "interface_pictures.h"
#include "pixel_art.h"
#include "ui/game_choice/game_type_table.h"

// Qt
#include <QPainter>
#include <QPainterPath>

// std
#include <cmath>
#include <cstdio>

namespace {

// Tree pictures are masked by the colour of their top-left pixel; fuchsia is in no picture.
const QRgb kTreeKey = qRgb(255, 0, 255);
constexpr int kTreeSize = 16;

QImage TransparentCanvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A picture with alpha made opaque for a colour-keyed list: nearly transparent pixels take the
// key, the others are laid over white.
QImage KeyedPicture(const QImage& picture, QRgb key)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            const int a = qAlpha(p);
            if (a < 96) {
                out.setPixel(x, y, key);
                continue;
            }
            const auto over = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
            out.setPixel(x, y, qRgb(over(qRed(p)), over(qGreen(p)), over(qBlue(p))));
        }
    // The mask colour must stand in the top-left corner.
    out.setPixel(0, 0, key);
    return out;
}

QImage TangoIcon(const QString& folder, int size, const QString& path)
{
    QImage icon(folder + "/" + QString::number(size) + "x" + QString::number(size) + "/" + path);
    if (icon.isNull()) {
        std::fprintf(stderr, "qv_resgen: missing icon %s/%dx%d/%s\n", qPrintable(folder), size, size, qPrintable(path));
        return {};
    }
    return icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The colour of a game type's card: hues spread over the circle so that neighbouring types differ.
QColor TypeColour(int type)
{
    if (type == CustomizedGameType)
        return QColor(128, 64, 160);
    const int hue = ((type - 2) * 137) % 360;
    return QColor::fromHsv(hue, 170, 190);
}

// A game type's card: a small card leaning on a second one in the type's colour, with a suit.
QImage TypeCard(int type, bool faded)
{
    QImage image = TransparentCanvas(kTreeSize, kTreeSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QColor colour = TypeColour(type);
    QColor outline(70, 70, 70);
    QColor paper(255, 255, 255);
    if (faded) {
        colour = Mix(colour, QColor(235, 235, 235), 0.65);
        outline = QColor(165, 165, 165);
        paper = QColor(250, 250, 250);
    }
    // The card behind, in the type's colour.
    p.setPen(QPen(outline, 1));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1.5, 0.5, 9, 12), 1.5, 1.5);
    // The card in front, with the suit.
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(4.5, 2.5, 9, 12.5), 1.5, 1.5);
    const QColor suitColour = faded ? colour : colour.darker(125);
    if (type == CustomizedGameType) {
        // A pencil across the card: a game of the player's own rules.
        p.setPen(QPen(suitColour, 2.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(6.5, 12.5), QPointF(11.5, 5.5));
        p.setPen(QPen(faded ? outline : QColor(40, 40, 40), 1));
        p.drawPoint(QPointF(6, 13.2));
    } else {
        DrawSuit(p, type, QRectF(6.2, 5.2, 5.6, 6.8), suitColour);
    }
    return image;
}

// The round mark of a result in the bottom-right corner: a tick or a cross.
void DrawResultMark(QImage& image, bool won)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(11.5, 11.5);
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.setBrush(won ? QColor(34, 150, 34) : QColor(200, 30, 30));
    p.drawEllipse(centre, 4.3, 4.3);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (won) {
        QPainterPath tick;
        tick.moveTo(9.3, 11.6);
        tick.lineTo(11.0, 13.3);
        tick.lineTo(13.8, 9.8);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    } else {
        p.drawLine(QPointF(9.9, 9.9), QPointF(13.1, 13.1));
        p.drawLine(QPointF(13.1, 9.9), QPointF(9.9, 13.1));
    }
}

// A folder with a small emblem in its bottom-right corner.
QImage FolderWithEmblem(const QImage& folder, const QImage& emblem)
{
    QImage image = folder.isNull() ? TransparentCanvas(kTreeSize, kTreeSize) : folder;
    if (emblem.isNull())
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(7, 7, 9, 9), emblem);
    return image;
}

// A five-pointed star about the centre, its first point straight up.
QPainterPath FivePointedStar(QPointF centre, double outer, double inner)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF point(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

QImage StarEmblem(QColor colour)
{
    QImage image = TransparentCanvas(kTreeSize, kTreeSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath star = FivePointedStar({8, 8.5}, 7.5, 3.4);
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawPath(star);
    return image;
}

QImage CardEmblem()
{
    QImage image = TransparentCanvas(kTreeSize, kTreeSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 1, 10, 14), 2, 2);
    DrawSuit(p, 1, QRectF(4.8, 4, 6.4, 8), QColor(200, 20, 20));
    return image;
}

QImage GaugeEmblem()
{
    QImage image = TransparentCanvas(kTreeSize, kTreeSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 90), 1));
    const QColor bars[] = {QColor(60, 170, 60), QColor(230, 180, 30), QColor(210, 50, 40)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bars[i]);
        const double h = 5 + 4.5 * i;
        p.drawRect(QRectF(1.5 + i * 4.6, 15 - h, 3.6, h));
    }
    return image;
}

void AddTreePicture(ResourceList& list, const std::string& name, const QImage& picture)
{
    list.AddBitmap(QString::fromStdString(name), KeyedPicture(picture, kTreeKey));
}

// A rating meter of five cells, `filled` of them in the colour; `disabled` greys all.
QImage RatingMeter(int filled, QColor colour, bool disabled)
{
    constexpr int cells = 5;
    constexpr int cell = 9;
    constexpr int gap = 2;
    const int w = cells * cell + (cells - 1) * gap + 2;
    const int h = cell + 4;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int i = 0; i < cells; ++i) {
        const QRect box(1 + i * (cell + gap), 2, cell - 1, cell - 1);
        const bool on = !disabled && i < filled;
        p.setPen(on ? colour.darker(150) : QColor(170, 170, 170));
        p.setBrush(on ? colour : (disabled ? QColor(225, 225, 225) : QColor(240, 240, 240)));
        p.drawRect(box);
        if (on) {
            p.setPen(colour.lighter(140));
            p.drawLine(box.left() + 1, box.top() + 1, box.right() - 1, box.top() + 1);
        }
    }
    return image;
}

void AddRatingMeters(ResourceList& list)
{
    struct Meter {
        const char* name;
        int filled;
        QColor colour;
    };
    const QColor blue(50, 110, 200);
    const QColor green(50, 160, 60);
    const QColor amber(230, 160, 20);
    const QColor red(205, 45, 35);
    const QColor violet(120, 80, 180);
    const Meter meters[] = {
        {"PROG_TIME_LONG", 5, blue},
        {"PROG_TIME_MEDIUM", 3, blue},
        {"PROG_TIME_QUICK", 1, blue},
        {"PROG_DIFF_EASY", 1, green},
        {"PROG_DIFF_MEDIUM", 3, amber},
        {"PROG_DIFF_HARD", 5, red},
        {"PROG_CHAN_VERYHIGH", 5, green},
        {"PROG_CHAN_HIGH", 4, green},
        {"PROG_CHAN_MEDIUM", 3, amber},
        {"PROG_CHAN_LOW", 2, red},
        {"PROG_CHAN_VERYLOW", 1, red},
        {"PROG_SKILL_DIFFICULT", 5, violet},
        {"PROG_SKILL_MOSTLYSKILL", 4, violet},
        {"PROG_SKILL_MODERATE", 3, violet},
        {"PROG_SKILL_MOSTLYCHANCE", 2, violet},
        {"PROG_SKILL_CHANCEONLY", 1, violet},
    };
    for (const Meter& m : meters)
        list.AddBitmap(m.name, RatingMeter(m.filled, m.colour, false));
    list.AddBitmap("PROG_DISABLED", RatingMeter(0, Qt::gray, true));
}

// The tile shown where no game is selected: faint suits on a light grey ground.
QImage NoGameTile()
{
    constexpr int size = 48;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(214, 214, 214));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor mark(200, 200, 200);
    DrawSuit(p, 0, QRectF(6, 6, 10, 12), mark);
    DrawSuit(p, 1, QRectF(30, 6, 10, 12), mark);
    DrawSuit(p, 2, QRectF(18, 30, 10, 12), mark);
    DrawSuit(p, 3, QRectF(42, 30, 10, 12), mark);
    DrawSuit(p, 3, QRectF(-6, 30, 10, 12), mark);
    return image;
}

}  // namespace

// The hi-score dialog's cup: gold on a dark base; a new entry's cup carries a red star.
QImage TrophyPicture(bool newEntry)
{
    constexpr int size = 48;
    QImage image = TransparentCanvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor gold(238, 190, 40);
    const QColor goldEdge(150, 105, 10);
    QLinearGradient shine(8, 0, 40, 0);
    shine.setColorAt(0, gold.darker(115));
    shine.setColorAt(0.35, QColor(255, 240, 170));
    shine.setColorAt(1, gold.darker(130));
    p.setPen(QPen(goldEdge, 1.5));
    p.setBrush(Qt::NoBrush);
    // The handles.
    p.drawArc(QRectF(5, 8, 12, 16), 90 * 16, 180 * 16);
    p.drawArc(QRectF(31, 8, 12, 16), -90 * 16, 180 * 16);
    // The bowl, the stem and the foot.
    QPainterPath bowl;
    bowl.moveTo(11, 5);
    bowl.lineTo(37, 5);
    bowl.cubicTo(37, 22, 31, 29, 24, 30);
    bowl.cubicTo(17, 29, 11, 22, 11, 5);
    p.setBrush(shine);
    p.drawPath(bowl);
    p.drawRect(QRectF(21.5, 30, 5, 6));
    p.drawRect(QRectF(15, 36, 18, 4));
    p.setBrush(QColor(90, 60, 40));
    p.setPen(QPen(QColor(50, 30, 20), 1));
    p.drawRect(QRectF(12, 40, 24, 6));
    if (newEntry) {
        const QPainterPath star = FivePointedStar({36, 13}, 11.0, 5.0);
        p.setPen(QPen(QColor(120, 0, 0), 1));
        p.setBrush(QColor(220, 30, 30));
        p.drawPath(star);
    }
    return image;
}

bool GenerateInterfacePictures(const QString& iconFolder, ResourceList& main)
{
    const QImage folder = TangoIcon(iconFolder, 16, "places/folder.png");
    const QImage folderOpen = TangoIcon(iconFolder, 16, "status/folder-open.png");
    const QImage info = TangoIcon(iconFolder, 16, "status/dialog-information.png");
    const QImage gear = TangoIcon(iconFolder, 16, "emblems/emblem-system.png");
    const QImage heart = TangoIcon(iconFolder, 16, "emblems/emblem-favorite.png");
    if (folder.isNull() || folderOpen.isNull() || info.isNull() || gear.isNull() || heart.isNull())
        return false;

    // Groups, folders and hints.
    const QImage newStar = StarEmblem(QColor(255, 200, 0));
    const QImage blueStar = StarEmblem(QColor(80, 140, 230));
    const struct {
        const char* closed;
        const char* open;
        QImage emblem;
    } folders[] = {
        {"TREE1", "TREE2", QImage()},          {"F_TREE1", "F_TREE2", gear},    {"S_TREE1", "S_TREE2", heart},
        {"D_TREE1", "D_TREE2", CardEmblem()},  {"C_TREE1", "C_TREE2", newStar}, {"T_TREE1", "T_TREE2", blueStar},
        {"I_TREE1", "I_TREE2", GaugeEmblem()},
    };
    for (const auto& f : folders) {
        AddTreePicture(main, f.closed, FolderWithEmblem(folder, f.emblem));
        AddTreePicture(main, f.open, FolderWithEmblem(folderOpen, f.emblem));
    }
    for (const char* hint : {"N_TREE3", "N_TREE4", "N_TREE5"})
        AddTreePicture(main, hint, info);
    AddTreePicture(main, "TREE5_ORIGINAL_TYPE", StarEmblem(QColor(230, 120, 30)));

    // Every game type, plain and with the three results.
    std::vector<int> types;
    for (const GameTypeRow& row : GameTypeTable())
        types.push_back(row.type);
    for (int type : types) {
        const std::string base = GameTypeTreeName(type);
        const QImage plain = TypeCard(type, false);
        AddTreePicture(main, base, plain);
        QImage won = plain;
        DrawResultMark(won, true);
        AddTreePicture(main, base + "_WIN", won);
        QImage notWon = plain;
        DrawResultMark(notWon, false);
        AddTreePicture(main, base + "_NOWIN", notWon);
        AddTreePicture(main, base + "_NOPLAYED", TypeCard(type, true));
    }

    AddRatingMeters(main);

    // The dialog's small buttons (both toolbar styles) and its view buttons.
    const QImage viewAll = TangoIcon(iconFolder, 32, "categories/applications-games.png");
    const QImage viewTypes = TangoIcon(iconFolder, 32, "places/folder.png");
    const QImage viewSelected = TangoIcon(iconFolder, 32, "actions/bookmark-new.png");
    const QImage viewFavorites = TangoIcon(iconFolder, 32, "emblems/emblem-favorite.png");
    const QImage viewRecent = TangoIcon(iconFolder, 32, "apps/office-calendar.png");
    if (viewAll.isNull() || viewTypes.isNull() || viewSelected.isNull() || viewFavorites.isNull() ||
        viewRecent.isNull())
        return false;
    // Its small Statistics and Rules buttons show the main toolbar's pictures (toolbar_pictures.cpp).
    main.AddBitmap("OPEN_VIEW_ALL", KeyedPicture(viewAll, kTreeKey));
    main.AddBitmap("OPEN_VIEW_TYPES", KeyedPicture(viewTypes, kTreeKey));
    main.AddBitmap("OPEN_VIEW_SELECTED", KeyedPicture(viewSelected, kTreeKey));
    main.AddBitmap("OPEN_VIEW_FAVORITES", KeyedPicture(viewFavorites, kTreeKey));
    main.AddBitmap("OPEN_VIEW_RECENT", KeyedPicture(viewRecent, kTreeKey));
    main.AddBitmap("OPEN_NO_GAME", NoGameTile());
    main.AddBitmap("HISCORE_VIEW", KeyedPicture(TrophyPicture(false), kTreeKey));
    main.AddBitmap("HISCORE_NEW", KeyedPicture(TrophyPicture(true), kTreeKey));
    return !main.Failed();
}
