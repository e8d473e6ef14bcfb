// own
#include "preview_pictures.h"
#include "resource_list.h"

// Qt
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kMiniWidth = 25;
constexpr int kMiniHeight = 32;
const QColor kPreviewKey(255, 0, 255);

void MiniFrame(QPainter& p, QRectF cell, const QColor& fill, const QColor& edge)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
}

void SuitMark(QPainter& p, char suit, QPointF centre, double size)
{
    static const char* const marks[] = {"\u2665", "\u2666", "\u2663", "\u2660"};
    const int index = suit == 'H' ? 0 : suit == 'D' ? 1 : suit == 'C' ? 2 : 3;
    QFont font("DejaVu Sans");
    font.setPixelSize(static_cast<int>(size));
    p.setFont(font);
    p.drawText(QRectF(centre.x() - size, centre.y() - size, 2 * size, 2 * size), Qt::AlignCenter,
               QString::fromUtf8(marks[index]));
}

QImage MiniCard(char suit, int rank)
{
    QImage img(kMiniWidth, kMiniHeight, QImage::Format_RGB32);
    img.fill(kPreviewKey);
    QPainter p(&img);
    MiniFrame(p, QRectF(0, 0, kMiniWidth, kMiniHeight), Qt::white, QColor(90, 90, 90));
    const bool red = suit == 'H' || suit == 'D';
    p.setPen(red ? QColor(200, 0, 0) : Qt::black);
    static const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(1, 1, kMiniWidth - 2, 11), Qt::AlignLeft | Qt::AlignTop, ranks[rank]);
    SuitMark(p, suit, QPointF(kMiniWidth / 2.0, kMiniHeight * 0.64), 13);
    return img;
}

QImage SuitSheet(char suit)
{
    QImage sheet(5 * kMiniWidth, 3 * kMiniHeight, QImage::Format_RGB32);
    sheet.fill(kPreviewKey);
    QPainter p(&sheet);
    for (int rank = 0; rank < 13; ++rank)
        p.drawImage((rank % 5) * kMiniWidth, (rank / 5) * kMiniHeight, MiniCard(suit, rank));
    return sheet;
}

QImage MiniBack()
{
    QImage img(kMiniWidth, kMiniHeight, QImage::Format_RGB32);
    img.fill(kPreviewKey);
    QPainter p(&img);
    MiniFrame(p, QRectF(0, 0, kMiniWidth, kMiniHeight), QColor(30, 60, 150), QColor(20, 20, 60));
    p.setPen(QPen(QColor(120, 150, 230), 1));
    for (int d = -kMiniHeight; d < kMiniWidth; d += 4)
        p.drawLine(QPointF(d + 3, 3), QPointF(d + 3 + kMiniHeight, 3 + kMiniHeight));
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 2.5, kMiniWidth - 5, kMiniHeight - 5), 1.5, 1.5);
    return img;
}

QImage MiniEmptyPlace()
{
    QImage img(kMiniWidth, kMiniHeight, QImage::Format_RGB32);
    img.fill(kPreviewKey);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 230, 200), 1, Qt::SolidLine));
    p.setBrush(QColor(0, 90, 0));
    p.drawRoundedRect(QRectF(0.5, 0.5, kMiniWidth - 1, kMiniHeight - 1), 2.5, 2.5);
    return img;
}

QImage MiniJoker()
{
    QImage img(kMiniWidth, kMiniHeight, QImage::Format_RGB32);
    img.fill(kPreviewKey);
    QPainter p(&img);
    MiniFrame(p, QRectF(0, 0, kMiniWidth, kMiniHeight), Qt::white, QColor(90, 90, 90));
    p.setPen(QColor(120, 0, 160));
    QFont font("DejaVu Sans");
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 0, kMiniWidth, kMiniHeight), Qt::AlignCenter, "J");
    return img;
}

}  // namespace

void AddPreviewPictures(ResourceList& main)
{
    for (char suit : {'H', 'D', 'C', 'S'})
        main.AddBitmap(QString("CL003") + suit, SuitSheet(suit));
    main.AddBitmap("Joker_L", MiniJoker());
    main.AddBitmap("DL001", MiniBack());
    main.AddBitmap("SL001", MiniEmptyPlace());
}
