// own
#include "table/cards/card_picture_cut.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "table/cards/card_images.h"
#include "table/drawing/card_corners.h"

// Qt
#include <QPainter>

// std
#include <algorithm>
#include <cstdlib>

namespace {

struct FaceBorderRow {
    char letter;
    QSize pips;
    QSize courts;
};

constexpr FaceBorderRow kFaceBorders[] = {
    {'X', {19, 12}, {19, 17}}, {'S', {16, 10}, {16, 14}}, {'B', {14, 8}, {13, 12}},
    {'M', {11, 7}, {8, 7}},    {'N', {8, 4}, {6, 4}},
};

constexpr int kLargestZoom = 400;

}  // namespace

int CardPictureSizeItem(char sizeLetter)
{
    for (int item = 0; item < 5; ++item)
        if (CardPictureSizes[item].letter == sizeLetter)
            return item;
    return 0;
}

QSize FaceBorderDefault(char sizeLetter, int faceIndex)
{
    const int suit = faceIndex / 13;
    const bool court = faceIndex % 13 + 1 > 10;
    for (const FaceBorderRow& row : kFaceBorders) {
        if (row.letter != sizeLetter)
            continue;
        // The normal diamonds' corner indices are narrower.
        if (sizeLetter == 'B' && suit == 1 && !court)
            return {13, 7};
        return court ? row.courts : row.pips;
    }
    return FaceBorderDefault('B', faceIndex);
}

QSize FaceBorderMaximum(QSize card) { return {card.width() / 2 + 1, card.height() / 2 + 1}; }

std::optional<int> ParseZoom(const std::string& text, std::string& shown)
{
    shown = text;
    const std::string number = text.substr(0, text.find('%'));
    std::size_t first = number.find_first_not_of(' ');
    std::size_t last = number.find_last_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const std::string digits = number.substr(first, last - first + 1);
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int zoom = std::atoi(digits.c_str());
    if (zoom == 0)
        return std::nullopt;
    if (zoom > kLargestZoom) {
        shown = std::to_string(kLargestZoom) + "%";
        return kLargestZoom;
    }
    return zoom;
}

QImage ZoomPicture(const QImage& picture, int percent)
{
    const int width = picture.width() * percent / 100;
    const int height = picture.height() * percent / 100;
    if (width <= 0 || height <= 0)
        return {};
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage TilePicture(const QImage& picture, QSize area)
{
    if (picture.isNull() || area.isEmpty())
        return picture;
    Bitmap tile;
    tile.AssignImage(picture);
    Bitmap tiled(area.width(), area.height());
    TileBackgroundImage(tiled.GetCanvas(), area.width(), area.height(), "", false, tile);
    return tiled.Image();
}

QImage CutCardPicture(const QImage& base, const QImage& loaded, QPoint pointer, QSize border, QRgb formColour)
{
    QImage picture = base.convertToFormat(QImage::Format_RGB32);
    const int width = picture.width();
    const int height = picture.height();
    const int bw = std::clamp(border.width(), 0, width / 2 + 1);
    const int bh = std::clamp(border.height(), 0, height / 2 + 1);
    {
        QPainter painter(&picture);
        painter.fillRect(QRect(bw, bh, width - 2 * bw + 1, height - 2 * bh + 1), Qt::white);
        const QRect inside(bw, bh, width - 2 * bw, height - 2 * bh);
        if (!loaded.isNull() && inside.isValid())
            painter.drawImage(inside.topLeft(), loaded, QRect(pointer + QPoint(bw, bh), inside.size()));
    }
    Bitmap card;
    card.AssignImage(picture);
    PaintCornerPixels(formColour | 0xFF000000u, card.GetCanvas(), PixelRect{0, 0, width, height});
    return card.Image();
}
