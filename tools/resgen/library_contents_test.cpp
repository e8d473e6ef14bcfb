// The generated resource libraries hold every resource the program asks for, at the sizes the
// drawing code relies on (tools/resgen/required_resources.txt), and their card faces cut cleanly.

// own
#include "core/pictures/resource_library.h"
#include "table/cards/card_images.h"
#include "tests/support/fake_services.h"

// Qt
#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

// std
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Expands {a,b} alternatives and {001..028} ranges, nested or in sequence.
std::vector<std::string> ExpandNamePattern(const std::string& pattern)
{
    const auto open = pattern.find('{');
    if (open == std::string::npos)
        return {pattern};
    int depth = 0;
    std::size_t close = open;
    std::vector<std::string> alternatives;
    std::size_t start = open + 1;
    for (std::size_t i = open; i < pattern.size(); ++i) {
        if (pattern[i] == '{')
            ++depth;
        else if (pattern[i] == '}' && --depth == 0) {
            alternatives.push_back(pattern.substr(start, i - start));
            close = i;
            break;
        } else if (pattern[i] == ',' && depth == 1) {
            alternatives.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    const std::string head = pattern.substr(0, open);
    const std::string tail = pattern.substr(close + 1);
    std::vector<std::string> result;
    for (const std::string& alternative : alternatives) {
        std::vector<std::string> choices;
        const auto dots = alternative.find("..");
        if (dots != std::string::npos && alternative.find('{') == std::string::npos) {
            const std::string low = alternative.substr(0, dots);
            const int high = std::stoi(alternative.substr(dots + 2));
            for (int n = std::stoi(low); n <= high; ++n) {
                std::string text = std::to_string(n);
                choices.push_back(std::string(low.size() > text.size() ? low.size() - text.size() : 0, '0') + text);
            }
        } else {
            choices = ExpandNamePattern(alternative);
        }
        for (const std::string& choice : choices)
            for (const std::string& rest : ExpandNamePattern(tail))
                result.push_back(head + choice + rest);
    }
    return result;
}

struct RequiredResource {
    std::string library;
    std::string kind;
    std::string name;
    int width = -1;  // -1: any size
    int height = -1;
};

std::vector<RequiredResource> ReadRequiredResources()
{
    std::vector<RequiredResource> required;
    QFile file(QV_SOURCE_DIR "/tools/resgen/required_resources.txt");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList f = line.split(QRegularExpression("\\s+"));
        EXPECT_EQ(f.size(), 4) << line.toStdString();
        if (f.size() != 4)
            continue;
        int w = -1;
        int h = -1;
        if (f[3] != "-") {
            const QStringList wh = f[3].split('x');
            w = wh.value(0).toInt();
            h = wh.value(1).toInt();
        }
        for (const std::string& name : ExpandNamePattern(f[2].toStdString()))
            required.push_back({f[0].toStdString(), f[1].toStdString(), name, w, h});
    }
    return required;
}

std::string BuiltLibrary(const std::string& relative) { return std::string(QV_BIN_DIR) + "/" + relative; }

class LibraryContents : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = LoadResourceLibrary(BuiltLibrary(kMainLibraryFile));
        addOn = LoadResourceLibrary(BuiltLibrary(kExtraLargeLibraryFile));
        ASSERT_NE(main, 0) << "the build writes " << BuiltLibrary(kMainLibraryFile);
        ASSERT_NE(addOn, 0);
    }
    void TearDown() override
    {
        FreeResourceLibrary(main);
        FreeResourceLibrary(addOn);
    }
    int HandleOf(const std::string& library) const { return library == kMainLibraryFile ? main : addOn; }

    int main = 0;
    int addOn = 0;
};

TEST(ResourceNamePattern, ExpandsAlternativesRangesAndNesting)
{
    EXPECT_EQ(ExpandNamePattern("CB001H"), std::vector<std::string>{"CB001H"});
    EXPECT_EQ(ExpandNamePattern("C{N,M}{H,S}"), (std::vector<std::string>{"CNH", "CNS", "CMH", "CMS"}));
    EXPECT_EQ(ExpandNamePattern("DB{008..011}"), (std::vector<std::string>{"DB008", "DB009", "DB010", "DB011"}));
    EXPECT_EQ(ExpandNamePattern("W{_WASTE,{019..020}}"), (std::vector<std::string>{"W_WASTE", "W019", "W020"}));
}

TEST_F(LibraryContents, HoldsEveryResourceTheProgramAsksForAtItsSize)
{
    const auto required = ReadRequiredResources();
    ASSERT_GT(required.size(), 300u);
    for (const RequiredResource& r : required) {
        const int handle = HandleOf(r.library);
        ASSERT_TRUE(r.library == kMainLibraryFile || r.library == kExtraLargeLibraryFile) << r.library;
        EXPECT_TRUE(FindLibraryResource(handle, r.kind, r.name)) << r.library << " lacks " << r.kind << " " << r.name;
        if (r.kind == ResourceKind::Bitmap && r.width > 0) {
            const QImage image = LoadBitmapResource(handle, r.name);
            EXPECT_EQ(image.size(), QSize(r.width, r.height)) << r.name;
        }
    }
}

TEST_F(LibraryContents, KeepsTheExtraLargePicturesOtherThanFacesInTheAddOnOnly)
{
    for (const char* name : {"JOKER_X", "DX011", "WX004", "SHADOW_X1", "3D_BORDER_X2"}) {
        EXPECT_FALSE(FindLibraryResource(main, ResourceKind::Bitmap, name)) << name;
        EXPECT_TRUE(FindLibraryResource(addOn, ResourceKind::Bitmap, name)) << name;
    }
    EXPECT_TRUE(FindLibraryResource(main, ResourceKind::Bitmap, "CX001H"));
}

TEST_F(LibraryContents, MatchesNamesWithoutRegardToCase)
{
    EXPECT_TRUE(FindLibraryResource(main, "bitmap", "cb001h"));
    EXPECT_TRUE(FindLibraryResource(main, ResourceKind::Wave, "CARD_UP"));
    EXPECT_TRUE(FindLibraryResource(main, ResourceKind::Wave, "Hi-Scor"));
    EXPECT_FALSE(FindLibraryResource(main, ResourceKind::Wave, "_tmp_stop_"));
    EXPECT_FALSE(FindLibraryResource(main, ResourceKind::Wave, "_t1dz"));
    EXPECT_FALSE(FindLibraryResource(main, ResourceKind::Bitmap, ""));
}

// Cuts the 13 faces of a strip as the card-image code does: 5 cells a row, the third row stops
// after three cells.
std::vector<QImage> CutStrip(const QImage& strip, int w, int h)
{
    std::vector<QImage> faces;
    for (int rank = 0; rank < 13; ++rank)
        faces.push_back(strip.copy((rank % 5) * w, (rank / 5) * h, w, h));
    return faces;
}

TEST_F(LibraryContents, CutsFiftyTwoDistinctFacesOfEachSetAtEachSize)
{
    const struct {
        char letter;
        int w, h;
    } sizes[] = {{'N', 49, 66}, {'M', 59, 80}, {'B', 71, 96}, {'S', 85, 115}, {'X', 102, 138}};
    for (const char* set : {"001", "002", "003"})
        for (const auto& size : sizes) {
            std::set<QByteArray> seen;
            for (const char suit : {'H', 'D', 'C', 'S'}) {
                const std::string name = std::string("C") + size.letter + set + suit;
                const QImage strip = LoadBitmapResource(main, name);
                ASSERT_FALSE(strip.isNull()) << name;
                for (const QImage& face : CutStrip(strip, size.w, size.h)) {
                    ASSERT_EQ(face.size(), QSize(size.w, size.h));
                    // A face is opaque card: its middle is not the table's green.
                    EXPECT_NE(face.pixel(size.w / 2, 3), qRgb(0, 128, 0)) << name;
                    seen.insert(QCryptographicHash::hash(
                        QByteArray(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes()),
                        QCryptographicHash::Sha1));
                }
            }
            EXPECT_EQ(seen.size(), 52u) << "set " << set << " size " << size.letter;
        }
}

TEST(AddOnCardSets, EveryCatalogueLineNamesASheetOfFiftyTwoDistinctFacesAtSizeB)
{
    const QString catalogue = QString::fromStdString(BuiltLibrary("plus/c01.dat"));
    QFile file(catalogue);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << "the build copies " << catalogue.toStdString();
    const int sheets = LoadResourceLibrary(BuiltLibrary("plus/c01.rgf"));
    ASSERT_NE(sheets, 0);
    int lines = 0;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('['))
            continue;
        ++lines;
        const std::string key = line.section('=', 0, 0).toStdString();
        const QImage sheet = LoadBitmapResource(sheets, key);
        ASSERT_EQ(sheet.size(), QSize(355, 1152)) << key;
        std::set<QByteArray> seen;
        for (int suit = 0; suit < 4; ++suit)
            for (const QImage& face : CutStrip(sheet.copy(0, suit * 288, 355, 288), 71, 96)) {
                EXPECT_NE(face.pixel(35, 3), qRgb(0, 128, 0)) << key;
                seen.insert(QCryptographicHash::hash(
                    QByteArray(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes()),
                    QCryptographicHash::Sha1));
            }
        EXPECT_EQ(seen.size(), 52u) << key;
    }
    FreeResourceLibrary(sheets);
    EXPECT_GE(lines, 2);
}

// The pixels the table replaces when it draws a card: one at each corner below 50 pixels of
// width, three (the corner and its two neighbours along the edges) from 50 up.
bool IsReplacedCornerPixel(int x, int y, int w, int h)
{
    const int cx = x < w / 2 ? x : w - 1 - x;
    const int cy = y < h / 2 ? y : h - 1 - y;
    return (cx == 0 && cy == 0) || (w >= 50 && cx + cy == 1);
}

TEST_F(LibraryContents, ShapesCardCornersForTheTablesCornerPixels)
{
    // Inside the replaced pixels every card picture is opaque card: the outline, never the green
    // the corners are stored in.
    for (const char* name : {"CN001H", "CB002S", "CX003D", "DB011", "DB007", "JOKER_B", "DN011"}) {
        const QImage strip = LoadBitmapResource(main, name);
        ASSERT_FALSE(strip.isNull()) << name;
        const bool isStrip = name[0] == 'C';
        const int w = isStrip ? strip.width() / 5 : strip.width();
        const int h = isStrip ? strip.height() / 3 : strip.height();
        const QImage card = strip.copy(0, 0, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool green = card.pixel(x, y) == qRgb(0, 128, 0);
                EXPECT_EQ(green, IsReplacedCornerPixel(x, y, w, h)) << name << " at " << x << "," << y;
            }
    }
}

TEST_F(LibraryContents, DrawsStackEdgesAsADiagonalStairWithBlueElsewhere)
{
    // Column c of the right edge carries the edge of the card c - 15 below the top card: rows
    // c - 2 to c - 2 + card height - 1; every other pixel is the transparent blue.
    const QImage right = LoadBitmapResource(main, "3D_BORDER_B1");
    ASSERT_FALSE(right.isNull());
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < right.height(); ++r) {
            const bool edge = r >= c - 2 && r <= c - 2 + 96 - 1;
            EXPECT_EQ(right.pixel(c, r) != qRgb(0, 0, 255), edge) << c << "," << r;
        }
    const QImage bottom = LoadBitmapResource(main, "3D_BORDER_B2");
    ASSERT_FALSE(bottom.isNull());
    EXPECT_EQ(bottom.pixel(0, 0) != qRgb(0, 0, 255), true);  // row 0 starts at column -2, clipped
    EXPECT_EQ(bottom.pixel(13, 15), qRgb(96, 96, 96));       // the outermost card's edge is the outline
    EXPECT_EQ(bottom.pixel(12, 15), qRgb(0, 0, 255));
}

TEST_F(LibraryContents, PausePicturesKeepTheirTextOnTheTransparentGreen)
{
    const QImage first = LoadBitmapResource(main, "BMP_PAUSE_1");
    const QImage second = LoadBitmapResource(main, "BMP_PAUSE_2");
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_LT(first.width(), second.width());  // the first slides within the second's width
    EXPECT_EQ(first.pixel(0, 0), qRgb(0, 128, 0));
    EXPECT_EQ(second.pixel(0, 0), qRgb(0, 128, 0));
}

TEST_F(LibraryContents, PlaceHoldersAreDrawnOnTheGreensTheTableLaysOverItsBackground)
{
    // Outside the frame the table green, inside it the slot green (the pressed stock's darker
    // one), both away from the mark; the frame itself is no key, so it stays on every background.
    const struct {
        char letter;
        int w, h;
    } sizes[] = {{'N', 49, 66}, {'M', 59, 80}, {'B', 71, 96}, {'S', 85, 115}, {'X', 102, 138}};
    const char* codes[] = {"_WASTE", "_TABLEAU", "001", "003", "004", "005", "006", "008", "009", "010", "011",
                           "012",    "013",      "014", "015", "016", "017", "018", "019", "020", "021", "022"};
    for (const auto& size : sizes)
        for (const char* code : codes) {
            const std::string name = std::string("W") + size.letter + code;
            const QImage picture = LoadBitmapResource(size.letter == 'X' ? addOn : main, name);
            ASSERT_EQ(picture.size(), QSize(size.w, size.h)) << name;
            const QRgb inside = std::string(code) == "005" ? PlaceholderPressedKey : PlaceholderSlotKey;
            EXPECT_EQ(picture.pixel(0, 0), PlaceholderTableKey) << name;
            EXPECT_EQ(picture.pixel(size.w - 1, size.h - 1), PlaceholderTableKey) << name;
            EXPECT_EQ(picture.pixel(2, size.h / 2), inside) << name;
            EXPECT_EQ(picture.pixel(size.w / 2, size.h - 3), inside) << name;
            for (const QRgb frame : {picture.pixel(0, size.h / 2), picture.pixel(size.w / 2, 0)}) {
                EXPECT_NE(frame, PlaceholderTableKey) << name;
                EXPECT_NE(frame, inside) << name;
            }
        }
}

// The share of the art's pixels (inside the back's white margin and its inner border) whose
// colour is far from the field's (the colour at the art's top-left, just inside the border),
// how far the picture is from its mirror image, and whether the figure is in one piece.
struct BackFigure {
    double share = 0;
    double asymmetry = 0;  // share of figure pixels whose mirror pixel is field
    int runsAcrossTheMiddle = 0;
    double largestPiece = 0;  // share of the figure pixels in its largest connected piece
};

BackFigure FigureOfBack(const QImage& back)
{
    const int left = back.width() / 8, right = back.width() - back.width() / 8;
    const int top = back.width() / 8, bottom = back.height() - back.width() / 8;
    const auto isFigure = [&](int x, int y) {
        // The field is a gentle gradient: compare with the field at the same height.
        const QColor field = back.pixelColor(left, y);
        const QColor c = back.pixelColor(x, y);
        return std::abs(c.red() - field.red()) + std::abs(c.green() - field.green()) +
                   std::abs(c.blue() - field.blue()) >
               120;
    };
    BackFigure figure;
    int pixels = 0, figurePixels = 0, unmatched = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            ++pixels;
            if (!isFigure(x, y))
                continue;
            ++figurePixels;
            unmatched += !isFigure(left + right - 1 - x, y);
        }
    bool inFigure = false;
    for (int x = left; x < right; ++x) {
        const bool now = isFigure(x, back.height() / 2);
        figure.runsAcrossTheMiddle += now && !inFigure;
        inFigure = now;
    }
    figure.share = double(figurePixels) / pixels;
    figure.asymmetry = figurePixels ? double(unmatched) / figurePixels : 0;
    std::vector<bool> seen(std::size_t(back.width()) * back.height());
    int largest = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            if (seen[y * back.width() + x] || !isFigure(x, y))
                continue;
            int size = 0;
            std::vector<QPoint> todo{{x, y}};
            seen[y * back.width() + x] = true;
            while (!todo.empty()) {
                const QPoint at = todo.back();
                todo.pop_back();
                ++size;
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = at + step;
                    if (next.x() < left || next.x() >= right || next.y() < top || next.y() >= bottom ||
                        seen[next.y() * back.width() + next.x()] || !isFigure(next.x(), next.y()))
                        continue;
                    seen[next.y() * back.width() + next.x()] = true;
                    todo.push_back(next);
                }
            }
            largest = std::max(largest, size);
        }
    figure.largestPiece = figurePixels ? double(largest) / figurePixels : 0;
    return figure;
}

TEST_F(LibraryContents, TheFigureBacksShowTheirFigureOnAPlainField)
{
    // A back named after one thing shows that thing alone on a plain field, not a pattern that
    // runs across the back: the figures that face the player are drawn evenly about the middle,
    // those seen from the side are not.
    const struct {
        const char* name;
        const char* what;
        bool symmetric;
    } backs[] = {{"DB003", "Snowman", true}, {"DB004", "Dragon", false},        {"DB013", "Teddy bear", true},
                 {"DB014", "Roses", true},   {"DB018", "Eagle", true},          {"DB019", "Tropical fish", false},
                 {"DB027", "Horse", false}};
    for (const auto& back : backs) {
        const QImage picture = LoadBitmapResource(main, back.name);
        ASSERT_EQ(picture.size(), QSize(71, 96)) << back.what;
        const BackFigure figure = FigureOfBack(picture);
        EXPECT_GT(figure.share, 0.12) << back.what;
        EXPECT_LT(figure.share, 0.6) << back.what;
        EXPECT_LE(figure.runsAcrossTheMiddle, 3) << back.what << ": one figure across the middle";
        EXPECT_GT(figure.largestPiece, 0.85) << back.what << ": one figure, not scattered marks";
        if (back.symmetric)
            EXPECT_LT(figure.asymmetry, 0.1) << back.what;
        else
            EXPECT_GT(figure.asymmetry, 0.2) << back.what;
    }
}

TEST_F(LibraryContents, TheSeaBackShowsRowsOfWavesUnderASky)
{
    // "Sea" (back 22): below a pale sky the back is sea blue, crossed from top to bottom by rows of
    // white foam on the crests of the waves.
    const QImage picture = LoadBitmapResource(main, "DB022");
    ASSERT_EQ(picture.size(), QSize(71, 96));
    const int left = 6, right = picture.width() - 6, top = 6, bottom = picture.height() - 6;
    const auto isFoam = [&](int x, int y) {
        const QColor c = picture.pixelColor(x, y);
        return c.red() > 225 && c.green() > 225 && c.blue() > 225;
    };
    int seaPixels = 0, pixels = 0, foamRows = 0;
    bool inFoam = false;
    for (int y = top; y < bottom; ++y) {
        bool foam = false;
        for (int x = left; x < right; ++x) {
            foam = foam || isFoam(x, y);
            if (y < picture.height() / 3)
                continue;
            const QColor c = picture.pixelColor(x, y);
            ++pixels;
            seaPixels += c.blue() > c.red() + 60 && c.blue() > c.green();
        }
        foamRows += foam && !inFoam;
        inFoam = foam;
    }
    EXPECT_GT(double(seaPixels) / pixels, 0.7);
    EXPECT_GE(foamRows, 4) << "rows of foam";
    const QColor sky = picture.pixelColor(picture.width() / 2, top + 4);
    EXPECT_GT(sky.red() + sky.green(), 250) << "a pale sky above the sea";
}

// The runs of dark pixels along one row of a small picture: their number and the widest.
struct InkRuns {
    int count = 0;
    int widest = 0;
};

InkRuns InkRunsOfRow(const QImage& picture, int y)
{
    InkRuns runs;
    int length = 0;
    for (int x = 0; x <= picture.width(); ++x) {
        if (x < picture.width() && qGray(picture.pixel(x, y)) < 128) {
            ++length;
            continue;
        }
        if (length > 0) {
            ++runs.count;
            runs.widest = std::max(runs.widest, length);
        }
        length = 0;
    }
    return runs;
}

TEST_F(LibraryContents, TheLabelClubShowsThreeRoundLeavesUnlikeTheSpadesPoint)
{
    // At 9 x 11 pixels the two black suits differ only by their outline. Going down, the club's
    // round top leaf narrows again before its two lower leaves widen it, which stand apart from
    // the stem; the spade widens from its point to its lobes in one piece.
    struct Suit {
        const char* name;
        bool topLeafNarrows;
        bool leavesApart;
    };
    for (const Suit& suit : {Suit{"SUIT_CLUBS", true, true}, Suit{"SUIT_SPADES", false, false}}) {
        const QImage picture = LoadBitmapResource(main, suit.name);
        ASSERT_EQ(picture.size(), QSize(9, 11)) << suit.name;
        std::vector<InkRuns> rows;
        for (int y = 0; y < picture.height(); ++y)
            rows.push_back(InkRunsOfRow(picture, y));
        // The widest row of the picture, and whether some row above it is narrower than a row
        // above that.
        const auto widest = std::max_element(rows.begin(), rows.end(),
                                             [](const InkRuns& a, const InkRuns& b) { return a.widest < b.widest; });
        bool narrows = false;
        int widestSoFar = 0;
        for (auto row = rows.begin(); row != widest; ++row) {
            narrows = narrows || row->widest < widestSoFar;
            widestSoFar = std::max(widestSoFar, row->widest);
        }
        EXPECT_EQ(narrows, suit.topLeafNarrows) << suit.name;
        const bool threeApart =
            std::any_of(rows.begin(), rows.end(), [](const InkRuns& row) { return row.count == 3; });
        EXPECT_EQ(threeApart, suit.leavesApart) << suit.name;
    }
}

TEST_F(LibraryContents, SoundsAreShortPcmWaves)
{
    for (const char* name : {"About", "card_up", "Shuffle", "Redeal", "Won", "Splash"}) {
        QByteArray wave;
        ASSERT_TRUE(FindLibraryResource(main, ResourceKind::Wave, name, &wave)) << name;
        ASSERT_GT(wave.size(), 44) << name;
        EXPECT_EQ(wave.left(4), "RIFF");
        EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
        const int bytesPerSecond = static_cast<unsigned char>(wave[28]) | static_cast<unsigned char>(wave[29]) << 8 |
                                   static_cast<unsigned char>(wave[30]) << 16;
        EXPECT_LT(double(wave.size() - 44) / bytesPerSecond, 2.0) << name;
    }
}

TEST_F(LibraryContents, CursorsCarryTheirHotSpots)
{
    for (const char* name : {"CUR_ARROW1A", "CUR_ARROW2B", "CUR_RIGHT_HAND1A", "CUR_LEFT_HAND2B"}) {
        const CursorPicture cursor = LoadCursorResource(main, name);
        ASSERT_EQ(cursor.image.size(), QSize(32, 32)) << name;
        EXPECT_TRUE(QRect(0, 0, 32, 32).contains(cursor.hotSpot)) << name;
        EXPECT_EQ(qAlpha(cursor.image.pixel(31, 0)), 0) << name << ": a pointer is not a square";
    }
    EXPECT_EQ(LoadCursorResource(main, "CUR_ARROW1A").hotSpot, QPoint(1, 1));
    EXPECT_TRUE(LoadCursorResource(main, "NO_SUCH_CURSOR").image.isNull());
}

TEST(ResourceLibraryFiles, ReportsAMissingLibraryWithItsPathInLowerCase)
{
    ScopedFakeServices services;
    EXPECT_EQ(LoadResourceLibraryOrReport("/No/Such/Folder/ZUB.RGF"), 0);
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"Can't find/load /no/such/folder/zub.rgf"});
}

}  // namespace
