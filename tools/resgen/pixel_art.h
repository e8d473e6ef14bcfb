#pragma once
// Shared drawing helpers of the generator: the five card sizes, the card frame that fits the
// table's corner scheme, and a small tileable noise for the procedural pictures.

// Qt
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// std
#include <array>
#include <cstdint>

struct CardSize {
    char letter;
    int width;
    int height;
};

inline constexpr std::array<CardSize, 5> kCardSizes{{
    {'N', 49, 66},
    {'M', 59, 80},
    {'B', 71, 96},
    {'S', 85, 115},
    {'X', 102, 138},
}};

// The extra-large pictures other than the face strips live in the add-on library.
inline bool IsAddOnSize(char letter) { return letter == 'X'; }

// The default table colour: the corner pixels of a card image are replaced by the table when the
// card is drawn, so they are stored in the table's own green.
inline const QColor kTableGreen{0, 128, 0};

// Gives a card-sized opaque picture its frame: a one-pixel outline in `outline` with bevelled
// corners. The corner pixel groups (one pixel a corner below 50 pixels of width, three from 50
// up) are the only pixels outside the card; they get the table green. The pixels just inside the
// bevel take `paper`, which hides what a rounder drawing left there.
void ApplyCardFrame(QImage& card, QColor outline, QColor paper);

// True for the pixels of the corner groups of a w x h card.
bool IsCornerGroupPixel(int x, int y, int w, int h);

// The most frequent opaque colour of a picture (the paper of a card face).
QColor DominantColour(const QImage& image);

// A suit filled in `colour` within the box (whose width sets its size); suit 0 spade, 1 heart,
// 2 club, 3 diamond.
void DrawSuit(QPainter& p, int suit, QRectF box, QColor colour);

// A bold sans-serif font of the given pixel size for labels drawn into pictures.
QFont LabelFont(int pixelSize, bool bold = true);

// Tileable value noise in [0, 1] over a period of `period` cells; octaves add finer detail.
class TileNoise {
public:
    TileNoise(std::uint32_t seed, int period);
    double At(double x, double y) const;  // x, y in cells; repeats every `period`
    double Fractal(double x, double y, int octaves) const;

private:
    double Lattice(int x, int y) const;
    std::uint32_t seed_;
    int period_;
};

// Linear mix of two colours, t in [0, 1].
QColor Mix(QColor a, QColor b, double t);
