// own
#include "table_pictures.h"
#include "preview_pictures.h"
#include "pixel_art.h"

// Qt
#include <QPainter>
#include <QPainterPath>

// std
#include <cmath>

namespace {

// The place holders are drawn on the table green, filled with the slot green (the pressed stock's
// with a darker one): the program lays them over the table's background, showing that background
// for the table green and shaded for the slot greens (PlaceholderTableKey and the slot keys of
// table/cards/card_images.h), so these colours stay as they are.
const QColor kSlotFill{0, 104, 0};
const QColor kSlotPressedFill{0, 74, 0};
const QColor kSlotLine{120, 190, 120};
const QColor kSlotMark{150, 215, 150};
const QColor kStackEdge{192, 192, 192};
const QColor kStackEdgeShade{170, 170, 170};
const QColor kStackEdgeOutline{96, 96, 96};
const QRgb kShadowPixel = qRgb(0, 0, 0);
const QRgb kWhiteKey = qRgb(255, 255, 255);
const QRgb kBlueKey = qRgb(0, 0, 255);

struct PlaceholderKind {
    const char* code;
    const char* mark;  // a rank to write, or a symbol name in brackets
};

const PlaceholderKind kPlaceholders[] = {
    {"_WASTE", "[waste]"}, {"_TABLEAU", "[plain]"},
    {"001", "[dashed]"},   {"003", "Q"},
    {"004", "[ring]"},     {"005", "[down]"},
    {"006", "J"},          {"008", "[stop]"},
    {"009", "JQK"},        {"010", "A"},
    {"011", "K"},          {"012", "2"},
    {"013", "3"},          {"014", "4"},
    {"015", "5"},          {"016", "6"},
    {"017", "7"},          {"018", "8"},
    {"019", "9"},          {"020", "10"},
    {"021", "[diamond]"},  {"022", "[redeal]"},
};

void DrawRedealArrow(QPainter& p, QPointF c, double r, QColor colour, double width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.drawArc(box, 100 * 16, 290 * 16);
    // The arrow head at the end of the arc (at 30 degrees past the start, clockwise).
    const double a = (100 + 290) * M_PI / 180;
    const QPointF tip(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    QPainterPath head;
    head.moveTo(tip + QPointF(-width * 2.2, -width * 1.6));
    head.lineTo(tip + QPointF(width * 2.2, -width * 0.4));
    head.lineTo(tip + QPointF(-width * 0.2, width * 2.4));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
}

}  // namespace

std::vector<QString> PlaceholderCodes()
{
    std::vector<QString> codes;
    for (const auto& kind : kPlaceholders)
        codes.push_back(kind.code);
    return codes;
}

QImage Placeholder(const QString& code, int w, int h)
{
    QString mark;
    for (const auto& kind : kPlaceholders)
        if (code == kind.code)
            mark = kind.mark;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kTableGreen);
    QPainter p(&img);
    const bool pressed = mark == "[down]";
    p.fillRect(QRect(1, 1, w - 2, h - 2), pressed ? kSlotPressedFill : kSlotFill);
    p.setRenderHint(QPainter::Antialiasing);
    const double line = std::max(1.0, w / 50.0);
    const QPointF centre(w / 2.0 + (pressed ? 1 : 0), h / 2.0 + (pressed ? 1 : 0));
    if (mark == "[dashed]" || mark == "[waste]") {
        QPen pen(kSlotLine, line, mark == "[dashed]" ? Qt::DashLine : Qt::DotLine);
        p.setPen(pen);
        p.drawRect(QRectF(w * 0.12, w * 0.12, w * 0.76, h - w * 0.24));
    } else if (mark == "[ring]") {
        p.setPen(QPen(kSlotMark, line * 2));
        p.drawEllipse(centre, w * 0.28, w * 0.28);
    } else if (mark == "[stop]") {
        p.setPen(QPen(kSlotMark, line * 2.5));
        p.drawEllipse(centre, w * 0.28, w * 0.28);
        const double d = w * 0.28 * std::sqrt(0.5);
        p.drawLine(centre + QPointF(-d, d), centre + QPointF(d, -d));
    } else if (mark == "[redeal]" || mark == "[down]") {
        DrawRedealArrow(p, centre, w * 0.27, pressed ? kSlotMark.darker(120) : kSlotMark, line * 2.5);
    } else if (mark == "[diamond]") {
        QPainterPath d;
        d.moveTo(centre + QPointF(0, -w * 0.3));
        d.lineTo(centre + QPointF(w * 0.22, 0));
        d.lineTo(centre + QPointF(0, w * 0.3));
        d.lineTo(centre + QPointF(-w * 0.22, 0));
        d.closeSubpath();
        p.fillPath(d, kSlotMark);
    } else if (!mark.startsWith('[')) {
        p.setPen(kSlotMark);
        const bool court = mark == "JQK";
        p.setFont(LabelFont(static_cast<int>(court ? h * 0.2 : (mark.size() > 1 ? h * 0.36 : h * 0.45))));
        p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, court ? "J\nQ\nK" : mark);
    }
    p.end();
    ApplyCardFrame(img, kSlotLine, pressed ? kSlotPressedFill : kSlotFill);
    return img;
}

QImage ShadowRight(int w, int h)
{
    // Drawn at the card's right edge, 7 pixels below its top; covers what the drag code restores
    // (9 pixels wide, the card's height + 2). Rows end above the card's bottom: the bottom strip
    // carries the shadow from there.
    QImage img(9, h + 2, QImage::Format_RGB32);
    img.fill(kWhiteKey);
    for (int c = 0; c < 7; ++c) {
        const int first = c == 6 ? 2 : c % 2;
        for (int r = first; r <= h - 8; r += 2)
            img.setPixel(c, r, kShadowPixel);
    }
    return img;
}

QImage ShadowBottom(int w, int h)
{
    // Drawn below the card, 8 pixels right of its left edge: the card's width + 1 by 9 pixels.
    QImage img(w + 1, 9, QImage::Format_RGB32);
    img.fill(kWhiteKey);
    for (int r = 0; r < 7; ++r) {
        const int first = r == 6 ? 2 : (r % 2 == 0 ? 0 : 1);
        const int last = r >= 5 ? w - 4 : w - 2;
        for (int c = first; c <= last; c += 2)
            img.setPixel(c, r, kShadowPixel);
    }
    return img;
}

QImage StackEdgeRight(int w, int h)
{
    // Column c shows the right edge of the card lying 15 - c pixels below the top card's place,
    // from row c - 2 for the card's height: any depth d reads columns 15 - d to 15.
    QImage img(16, h + 13, QImage::Format_RGB32);
    img.fill(kBlueKey);
    for (int c = 0; c < 16; ++c) {
        const QColor colour = c == 15 ? kStackEdgeOutline : (c % 2 ? kStackEdgeShade : kStackEdge);
        for (int r = std::max(0, c - 2); r <= c - 2 + h - 1 && r < img.height(); ++r)
            img.setPixel(c, r, colour.rgb());
    }
    return img;
}

QImage StackEdgeBottom(int w, int h)
{
    QImage img(w + 11, 16, QImage::Format_RGB32);
    img.fill(kBlueKey);
    for (int r = 0; r < 16; ++r) {
        const QColor colour = r == 15 ? kStackEdgeOutline : (r % 2 ? kStackEdgeShade : kStackEdge);
        for (int c = std::max(0, r - 2); c <= r - 2 + w - 1 && c < img.width(); ++c)
            img.setPixel(c, r, colour.rgb());
    }
    return img;
}

namespace {

// Text on the pause screen's green, which is the pictures' transparent colour.
QImage PauseText(const QString& text, int pixelSize, QColor colour)
{
    const QFont font = LabelFont(pixelSize);
    const QFontMetrics metrics(font);
    const int margin = pixelSize / 6 + 3;
    QImage img(metrics.horizontalAdvance(text) + 2 * margin, metrics.height() + 2 * margin, QImage::Format_RGB32);
    img.fill(kTableGreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addText(margin, margin + metrics.ascent(), font, text);
    p.setPen(QPen(QColor(0, 50, 0), std::max(2.0, pixelSize / 14.0)));
    p.setBrush(colour);
    p.drawPath(path);
    p.end();
    return img;
}

}  // namespace

namespace {

// The mouse pointers, 32 x 32 with alpha. Each comes in a first form (A) and the form shown
// while cards are dragged (B): the arrows carry a small card, the hands close to a fist.
QPainterPath ArrowPath()
{
    QPainterPath path;
    path.moveTo(1, 1);
    path.lineTo(1, 22);
    path.lineTo(6, 17);
    path.lineTo(10, 26);
    path.lineTo(13.5, 24.5);
    path.lineTo(9.5, 16);
    path.lineTo(16, 16);
    path.closeSubpath();
    return path;
}

QImage ArrowCursor(bool dark, bool dragging)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (dragging) {
        const QRectF card(14, 12, 13, 18);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(card, 2, 2);
        p.setPen(QColor(200, 0, 0));
        p.setFont(LabelFont(9));
        p.drawText(card, Qt::AlignCenter, QString::fromUtf8("\u2665"));
    }
    p.setPen(QPen(dark ? Qt::white : Qt::black, 1.2));
    p.setBrush(dark ? Qt::black : Qt::white);
    p.drawPath(ArrowPath());
    return img;
}

// A right hand: the pointing hand (index finger up), or the fist that holds dragged cards.
QImage HandCursor(QColor skin, bool fist, bool mirrored)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (mirrored) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(skin);
    QPainterPath hand;
    hand.setFillRule(Qt::WindingFill);
    if (fist) {
        for (int i = 0; i < 4; ++i)
            hand.addRoundedRect(QRectF(8 + i * 4.5, 9, 5, 8), 2.4, 2.4);
        hand.addRoundedRect(QRectF(8, 13, 18, 14), 4, 4);
        hand.addRoundedRect(QRectF(3.5, 15, 8, 5), 2.4, 2.4);
    } else {
        hand.addRoundedRect(QRectF(10, 1, 5, 17), 2.4, 2.4);  // index finger
        for (int i = 0; i < 3; ++i)
            hand.addRoundedRect(QRectF(14.5 + i * 4.2, 11 + i, 4.6, 8), 2.2, 2.2);
        hand.addRoundedRect(QRectF(9, 15, 18, 13), 4, 4);
        hand.addRoundedRect(QRectF(4, 15, 8, 5), 2.4, 2.4);  // thumb
    }
    p.drawPath(hand.simplified());
    return img;
}

void AddCursors(ResourceList& main)
{
    const QColor glove(250, 250, 250);
    const QColor skin(240, 200, 160);
    for (bool dragging : {false, true}) {
        const QString form = dragging ? "B" : "A";
        main.AddCursor("CUR_ARROW1" + form, ArrowCursor(false, dragging), QPoint(1, 1));
        main.AddCursor("CUR_ARROW2" + form, ArrowCursor(true, dragging), QPoint(1, 1));
        const QPoint rightTip = dragging ? QPoint(16, 16) : QPoint(12, 1);
        const QPoint leftTip = dragging ? QPoint(15, 16) : QPoint(19, 1);
        main.AddCursor("CUR_RIGHT_HAND1" + form, HandCursor(glove, dragging, false), rightTip);
        main.AddCursor("CUR_RIGHT_HAND2" + form, HandCursor(skin, dragging, false), rightTip);
        main.AddCursor("CUR_LEFT_HAND1" + form, HandCursor(glove, dragging, true), leftTip);
        main.AddCursor("CUR_LEFT_HAND2" + form, HandCursor(skin, dragging, true), leftTip);
    }
}

// The poker squares' score panel: a white card for three lines of text in a grey frame with a
// light top-left and a dark bottom-right edge.
QImage PokerPanel()
{
    QImage panel(120, 60, QImage::Format_RGB32);
    panel.fill(QColor(192, 192, 192));
    QPainter painter(&panel);
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(0, 0, panel.width() - 1, 0);
    painter.drawLine(0, 0, 0, panel.height() - 1);
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(0, panel.height() - 1, panel.width() - 1, panel.height() - 1);
    painter.drawLine(panel.width() - 1, 0, panel.width() - 1, panel.height() - 1);
    painter.fillRect(QRect(3, 3, panel.width() - 6, panel.height() - 6), Qt::white);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(4, 38, panel.width() - 5, 38);
    return panel;
}

// The club of the table labels, pixel by pixel: at 9 x 11 pixels drawn curves run its three
// leaves together into a spade-like blob, so the leaves are set apart by hand, each round, with
// the stem between the two lower ones and a foot under it.
constexpr const char* kLabelClubPixels[] = {
    ".........",
    "...###...",
    "..#####..",
    "..#####..",
    "...###...",
    ".##.#.##.",
    "#########",
    "#########",
    ".##.#.##.",
    "....#....",
    "...###...",
};

QImage LabelClub()
{
    QImage picture(9, 11, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (kLabelClubPixels[y][x] == '#')
                picture.setPixel(x, y, qRgb(0, 0, 0));
    return picture;
}

// The suit of a table label, on the labels' white: 9 x 11 pixels, red hearts and diamonds, black
// clubs and spades.
QImage LabelSuit(int suit)
{
    constexpr int kLabelClubs = 2;
    if (suit == kLabelClubs)
        return LabelClub();
    QImage picture(9, 11, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // DrawSuit counts spade, heart, club, diamond; the labels count hearts, diamonds, clubs, spades.
    static constexpr int kDrawnSuit[] = {1, 3, 2, 0};
    const QColor colour = suit < 2 ? QColor(192, 0, 0) : QColor(0, 0, 0);
    DrawSuit(painter, kDrawnSuit[suit], QRectF(0.5, 1.0, 8.0, 9.0), colour);
    return picture;
}

}  // namespace

bool GenerateTablePictures(ResourceList& main, ResourceList& addOn)
{
    AddCursors(main);
    AddPreviewPictures(main);
    for (const CardSize& size : kCardSizes) {
        ResourceList& lib = IsAddOnSize(size.letter) ? addOn : main;
        const QString s(size.letter);
        for (const QString& code : PlaceholderCodes())
            lib.AddBitmap("W" + s + code, Placeholder(code, size.width, size.height));
        lib.AddBitmap("SHADOW_" + s + "1", ShadowRight(size.width, size.height));
        lib.AddBitmap("SHADOW_" + s + "2", ShadowBottom(size.width, size.height));
        lib.AddBitmap("3D_BORDER_" + s + "1", StackEdgeRight(size.width, size.height));
        lib.AddBitmap("3D_BORDER_" + s + "2", StackEdgeBottom(size.width, size.height));
    }
    // The first picture slides to and fro within the width of the second, so it is the narrower.
    main.AddBitmap("BMP_PAUSE_1", PauseText("Paused", 64, QColor(255, 230, 120)));
    main.AddBitmap("Panel_pk", PokerPanel());
    static const char* const kSuitNames[] = {"SUIT_HEARTS", "SUIT_DIAMONDS", "SUIT_CLUBS", "SUIT_SPADES"};
    for (int suit = 0; suit < 4; ++suit)
        main.AddBitmap(kSuitNames[suit], LabelSuit(suit));
    main.AddBitmap("BMP_PAUSE_2", PauseText("Click or press a key to go on playing", 30, QColor(230, 245, 230)));
    return true;
}
