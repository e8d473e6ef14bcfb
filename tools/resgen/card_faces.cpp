// own
#include "card_faces.h"
#include "pixel_art.h"

// Qt
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

// std
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// Turns SVG decks into framed card bitmaps and hands them to resource lists, driven by a text
// table. ReadDeckTable fills the list of uses; GenerateCardFaces and GenerateCardSheets each walk
// that list and act only on the kinds they know. Both get their cards from RenderDeckCard, which
// crops the drawing, clears the deck's own corners and adds the frame. Parsed decks and their
// paper colour are shared between calls through DeckFor. A card that cannot be rendered makes the
// generator return false at the end, but the remaining cards are still made.
struct LoadedDeck {
    std::unique_ptr<QSvgRenderer> renderer;
    // Stays invalid until RenderDeckCard has drawn the first card of this deck.
    QColor paper;
};

// Parsing a big deck takes a while: every deck is read once per run.
LoadedDeck& DeckFor(const QString& svgPath)
{
    static std::map<QString, LoadedDeck> decks;
    auto it = decks.find(svgPath);
    if (it != decks.end())
        return it->second;
    LoadedDeck deck;
    deck.renderer = std::make_unique<QSvgRenderer>(svgPath);
    // Map nodes do not move on later inserts, so references handed out earlier stay valid. A deck
    // that failed to load is kept too and is not read again.
    return decks.emplace(svgPath, std::move(deck)).first->second;
}

QString ElementOf(int rank, char suit)
{
    static const char* const suitNames[] = {"heart", "diamond", "club", "spade"};
    // Any letter other than H, D or C counts as spades.
    const int suitIndex = suit == 'H' ? 0 : suit == 'D' ? 1 : suit == 'C' ? 2 : 3;
    const QString s = suitNames[suitIndex];
    if (rank == 11)
        return "jack_" + s;
    if (rank == 12)
        return "queen_" + s;
    if (rank == 13)
        return "king_" + s;
    return QString::number(rank) + "_" + s;
}

const QColor kFaceOutline{60, 60, 60};

// A deck whose corners are rounder than our bevel leaves its own arc inside our frame. The arc is
// measured on the diagonal of each corner (where the transparent outside ends) and everything from
// its inner edge outwards is painted as paper, so only our frame shows.
void ClearDeckCorners(QImage& card, const QImage& art, double cropPx, QColor paper)
{
    const int w = card.width();
    const int h = card.height();
    const double stroke = std::max(1.0, w / 60.0);
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of the corner number selects right, bit 1 bottom, so corner 2 is bottom left.
        const bool right = corner & 1;
        const bool bottom = corner & 2;
        // Mirrors offsets counted inwards from the corner, so the code below treats each corner as
        // if it were top left.
        auto at = [&](int dx, int dy) { return QPoint(right ? w - 1 - dx : dx, bottom ? h - 1 - dy : dy); };
        int gap = 0;
        // Alpha below 250 still counts as outside, which carries the walk past the soft
        // antialiased edge. It has to look at the art, because the card is already opaque.
        while (gap < w / 4 && qAlpha(art.pixel(at(gap, gap))) < 250)
            ++gap;
        if (gap <= 1)
            continue;
        // An arc of radius r touching both edges crosses the diagonal r * (1 - sqrt(0.5)) in from
        // each edge. The gap was measured after cropping, so the crop is added back: gap 3 and
        // crop 1 give 4 / 0.293, a radius of about 13.7 with its centre 12.7 pixels into the
        // visible card.
        const double radius = (gap + cropPx) / (1 - std::sqrt(0.5));
        const double centre = radius - cropPx;
        const int extent = static_cast<int>(std::ceil(centre));
        // Only the quadrant between the corner and the arc's centre is painted, and never past the
        // middle of the card, so the corners cannot overwrite each other.
        for (int dy = 0; dy <= extent && dy < h / 2; ++dy)
            for (int dx = 0; dx <= extent && dx < w / 2; ++dx)
                if (std::hypot(dx + 0.5 - centre, dy + 0.5 - centre) > radius - stroke - 0.8 && dx < centre &&
                    dy < centre)
                    card.setPixel(at(dx, dy), paper.rgb());
    }
}

}  // namespace

// Rows are appended to uses. Reading stops at the first bad line, and the rows before it remain in
// the list.
bool ReadDeckTable(const QString& path, std::vector<DeckUse>& uses)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "qv_resgen: cannot read %s\n", qPrintable(path));
        return false;
    }
    QTextStream in(&file);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Fields are split on whitespace, so a file or element name cannot contain spaces.
        const QStringList f = line.split(QRegularExpression("\\s+"));
        DeckUse use;
        bool ok = f.size() >= 4;
        if (ok && (f[0] == "set" || f[0] == "sheet") && f.size() == 4) {
            // The element stays empty here, because the generators build one name per rank and
            // suit.
            use = {f[0], f[1], f[2], QString(), f[3].toDouble(&ok)};
        } else if (ok && f[0] == "joker" && f.size() == 4) {
            use = {f[0], QString(), f[1], f[2], f[3].toDouble(&ok)};
        } else if (ok && f[0] == "back" && f.size() == 5) {
            use = {f[0], f[1], f[2], f[3], f[4].toDouble(&ok)};
        } else {
            // Reached for an unknown kind or a wrong number of fields; a crop that is not a number
            // clears ok in the branches above.
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "%s:%d: cannot read this line\n", qPrintable(path), lineNumber);
            return false;
        }
        uses.push_back(use);
    }
    return true;
}

QImage RenderDeckCard(const QString& svgPath, const QString& element, int w, int h, double crop)
{
    LoadedDeck& deck = DeckFor(svgPath);
    QSvgRenderer& svg = *deck.renderer;
    if (!svg.isValid() || !svg.elementExists(element)) {
        std::fprintf(stderr, "qv_resgen: %s has no element %s\n", qPrintable(svgPath), qPrintable(element));
        return {};
    }
    const QRectF bounds = svg.boundsOnElement(element);
    // The deck's own outline and rounded corners are cut off; our frame replaces them.
    const double cropX = crop * w / bounds.width();
    // The crop is given in the deck's own units. With crop 2, an element 200 units wide and a 100
    // pixel card, cropX is 1 pixel.
    const double cropY = crop * h / bounds.height();
    QImage art(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and ClearDeckCorners relies on the outside staying
    // transparent.
    art.fill(Qt::transparent);
    {
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The target is larger than the image on every side, so the deck's outer edge falls
        // outside and is clipped.
        svg.render(&p, element, QRectF(-cropX, -cropY, w + 2 * cropX, h + 2 * cropY));
    }
    // Taken from the first card rendered and then reused, so all cards of a deck share one paper
    // colour.
    if (!deck.paper.isValid())
        deck.paper = DominantColour(art);
    QImage card(w, h, QImage::Format_RGB32);
    card.fill(deck.paper);
    {
        QPainter p(&card);
        p.drawImage(0, 0, art);
    }
    // Must come before the frame, or the paper would be painted over it.
    ClearDeckCorners(card, art, std::min(cropX, cropY), deck.paper);
    ApplyCardFrame(card, kFaceOutline, deck.paper);
    return card;
}

bool GenerateCardFaces(const QString& decksFolder, const std::vector<DeckUse>& uses, ResourceList& main,
                       ResourceList& addOn)
{
    static const char suits[] = {'H', 'D', 'C', 'S'};
    bool ok = true;
    for (const DeckUse& use : uses) {
        const QString svgPath = decksFolder + "/" + use.file;
        for (const CardSize& size : kCardSizes) {
            if (use.what == "set") {
                for (char suit : suits) {
                    QImage strip(5 * size.width, 3 * size.height, QImage::Format_RGB32);
                    // Thirteen cards leave two of the fifteen cells empty; these, and the cell of
                    // any failed card, stay table green.
                    strip.fill(kTableGreen);
                    QPainter p(&strip);
                    for (int rank = 1; rank <= 13; ++rank) {
                        const QImage face =
                            RenderDeckCard(svgPath, ElementOf(rank, suit), size.width, size.height, use.crop);
                        if (face.isNull()) {
                            ok = false;
                            continue;
                        }
                        // Rank 13 lands in column 2 of row 2, counted from zero.
                        const int cell = (rank - 1) % 5;
                        const int row = (rank - 1) / 5;
                        p.drawImage(cell * size.width, row * size.height, face);
                    }
                    p.end();
                    main.AddBitmap(QString("C%1%2%3").arg(size.letter).arg(use.number).arg(suit), strip);
                }
            } else if (use.what == "joker") {
                const QImage joker = RenderDeckCard(svgPath, use.element, size.width, size.height, use.crop);
                if (joker.isNull()) {
                    // A failed joker adds no bitmap at all, unlike a suit strip, which is added
                    // with a gap.
                    ok = false;
                    continue;
                }
                (IsAddOnSize(size.letter) ? addOn : main).AddBitmap(QString("JOKER_%1").arg(size.letter), joker);
            }
        }
    }
    return ok;
}

bool GenerateCardSheets(const QString& decksFolder, const std::vector<DeckUse>& uses, ResourceList& sheets)
{
    static const char suits[] = {'H', 'D', 'C', 'S'};
    // Sheets are made at size B only, so kCardSizes has to keep an entry with that letter.
    const CardSize& size = *std::find_if(kCardSizes.begin(), kCardSizes.end(),
                                         [](const CardSize& candidate) { return candidate.letter == 'B'; });
    bool ok = true;
    for (const DeckUse& use : uses) {
        if (use.what != "sheet")
            continue;
        const QString svgPath = decksFolder + "/" + use.file;
        // Twelve rows are three for each of the four suits.
        QImage sheet(5 * size.width, 12 * size.height, QImage::Format_RGB32);
        sheet.fill(kTableGreen);
        QPainter p(&sheet);
        for (int s = 0; s < 4; ++s)
            for (int rank = 1; rank <= 13; ++rank) {
                const QImage face = RenderDeckCard(svgPath, ElementOf(rank, suits[s]), size.width, size.height, use.crop);
                if (face.isNull()) {
                    ok = false;
                    continue;
                }
                // The jack of clubs (s 2, rank 11) goes to column 0, row 3 * 2 + 2 = 8.
                p.drawImage((rank - 1) % 5 * size.width, (3 * s + (rank - 1) / 5) * size.height, face);
            }
        p.end();
        // The number from the table is the whole resource name here, without prefix or size
        // letter.
        sheets.AddBitmap(use.number, sheet);
    }
    return ok;
}
