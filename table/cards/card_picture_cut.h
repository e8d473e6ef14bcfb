#pragma once
// The card picture editor's arithmetic, apart from its widgets: the card sizes it offers, the
// border it leaves around a face, the zoom typed by the player, and the card-sized picture cut out
// of a loaded image under the pointer frame.

// Qt
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>

// std
#include <optional>
#include <string>

struct CardPictureSize {
    const char* caption;
    char letter;
    int width;
    int height;
};

// The size list in its order (item 0 to 4).
inline constexpr CardPictureSize CardPictureSizes[] = {
    {"Normal (71x96)", 'B', 71, 96},         {"Small (49x66)", 'N', 49, 66},
    {"Medium (59x80)", 'M', 59, 80},         {"Large (85x115)", 'S', 85, 115},
    {"Extra Large (102x138)", 'X', 102, 138},
};
// The item of a size letter; 0 (Normal) for a letter that is none of them.
int CardPictureSizeItem(char sizeLetter);

// The border kept around a new picture of a face (index suit x 13 + rank - 1) at a card size, so
// that the corner indices stay visible.
QSize FaceBorderDefault(char sizeLetter, int faceIndex);
// The largest border the fields accept for a card size.
QSize FaceBorderMaximum(QSize card);

// The zoom of a typed text: the number before "%" (a text without "%" is the number itself).
// Nothing for a text that is no number or 0 (the zoom then stays). Above 400 the zoom is 400 and
// `shown` says what the box shows then ("400%"); otherwise `shown` is the text as typed.
std::optional<int> ParseZoom(const std::string& text, std::string& shown);
// The picture stretched to trunc(percent x size / 100).
QImage ZoomPicture(const QImage& picture, int percent);
// A picture of the area filled with copies of the picture from the top-left corner.
QImage TilePicture(const QImage& picture, QSize area);

// The card picture: `base` (the card's own picture inside which the new one is laid, card-sized),
// its inside inset by `border` emptied to white and filled from `loaded` at pointer + border, and
// its corner pixel groups in the form colour.
QImage CutCardPicture(const QImage& base, const QImage& loaded, QPoint pointer, QSize border, QRgb formColour);
