// own
#include "table/drawing/highlight_marks.h"
#include "core/settings/preferences.h"
#include "table/drawing/card_painting.h"
#include "tests/support/painting_fixture.h"
#include "tests/support/scoped_data_folder.h"

// std
#include <vector>

namespace {

class HighlightMarks : public PaintingFixture {
protected:
    void SetUp() override
    {
        PaintingFixture::SetUp();
        ASSERT_EQ(CardWidth, 71);
        ASSERT_EQ(CardHeight, 96);
    }
    Canvas& Buffer() { return TableBuffer.GetCanvas(); }
    // A plain grey field under the mark, so that every pixel the mark paints shows.
    void GreyField()
    {
        Buffer().brush = Brush{qRgb(90, 90, 90), BrushStyle::Solid};
        Buffer().FillRect({0, 0, 600, 600});
        window.GetCanvas().brush = Buffer().brush;
        window.GetCanvas().FillRect({0, 0, 600, 600});
    }
    ScopedDataFolder dataFolder;
};

constexpr QRgb Grey = qRgb(90, 90, 90);

TEST_F(HighlightMarks, ColoursByIndexAndFallback)
{
    struct Case {
        int index;
        QRgb colour;
    };
    const std::vector<Case> cases = {
        {0, qRgb(0, 0, 0)},       {1, qRgb(0, 0, 255)},      {4, qRgb(255, 185, 220)},
        {5, qRgb(255, 70, 70)},   {9, qRgb(0, 128, 64)},     {14, qRgb(192, 192, 192)},
        {15, qRgb(1, 2, 3)},      {-1, qRgb(1, 2, 3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HighlightColor(c.index, qRgb(1, 2, 3)), c.colour)
            << "index " << c.index;
}

// Where each mark type paints on a 71 x 96 card at (100, 100), with the one-pixel inset: the
// extent of the painted pixels, and whether the area inside is filled solid.
TEST_F(HighlightMarks, MarkRectanglesByType)
{
    struct Case {
        int type;
        int right;   // last painted column, -1 when nothing is painted
        int bottom;  // last painted row
        bool solid;
    };
    const std::vector<Case> cases = {
        {HighlightMark::None, -1, -1, false},
        // The hatch bitmap is 69 x 94 at (101, 101).
        {HighlightMark::Hatched, 169, 194, false},
        {HighlightMark::Solid, 170, 195, true},
        {HighlightMark::BDiagonal, 170, 195, false},
        {HighlightMark::Cross, 170, 195, false},
        {HighlightMark::DiagCross, 170, 195, false},
    };
    const QRgb red = HighlightColor(5, 0);
    for (const Case& c : cases) {
        GreyField();
        Buffer().pen = Pen{qRgb(7, 7, 7), PenStyle::Dot, 3};
        Buffer().brush = Brush{qRgb(8, 8, 8), BrushStyle::Solid};
        DrawHighlightMark(100, 100, CardWidth, CardHeight, Buffer(), c.type, 5, false);
        int left = 1000, top = 1000, right = -1, bottom = -1, painted = 0;
        for (int y = 90; y < 210; ++y)
            for (int x = 90; x < 190; ++x) {
                const QRgb pixel = BufferPixel(x, y);
                if (pixel == Grey)
                    continue;
                ASSERT_EQ(pixel, red) << "type " << c.type << " at " << x << "," << y;
                ++painted;
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x), bottom = std::max(bottom, y);
            }
        EXPECT_EQ(right, c.right) << "type " << c.type;
        EXPECT_EQ(bottom, c.bottom) << "type " << c.type;
        if (c.type != HighlightMark::None) {
            EXPECT_GE(left, 101) << "type " << c.type;
            EXPECT_GE(top, 101) << "type " << c.type;
        }
        if (c.solid) {
            EXPECT_EQ(painted, 70 * 95);
        } else if (c.type != HighlightMark::None) {
            EXPECT_LT(painted, 70 * 95) << "type " << c.type;
        }
        // The canvas's pen and brush are as they were.
        EXPECT_EQ(Buffer().pen.colour, qRgb(7, 7, 7));
        EXPECT_EQ(Buffer().pen.style, PenStyle::Dot);
        EXPECT_EQ(Buffer().brush.colour, qRgb(8, 8, 8));
        EXPECT_EQ(Buffer().brush.style, BrushStyle::Solid);
    }
}

TEST_F(HighlightMarks, HatchedMarkLeavesItsTopLeftCornerGroupClear)
{
    GreyField();
    DrawHighlightMark(100, 100, CardWidth, CardHeight, Buffer(), HighlightMark::Hatched, 5, false);
    const QRgb red = HighlightColor(5, 0);
    // Every second diagonal, from the bitmap's origin at (101, 101).
    EXPECT_EQ(BufferPixel(103, 101), red);
    EXPECT_EQ(BufferPixel(102, 102), red);
    EXPECT_EQ(BufferPixel(104, 101), Grey);
    // The corner group: the corner pixel and the two beside it.
    for (auto [x, y] : {std::pair{101, 101}, {102, 101}, {101, 102}})
        EXPECT_EQ(BufferPixel(x, y), Grey) << x << "," << y;
}

TEST_F(HighlightMarks, InvertingTwiceRestoresTheFaceWithTheTableInTheCorners)
{
    // One card lies on another, so the corners of the top card first show the card below.
    PlaceTableau(0, 200, 150, Pile({3, 4}));
    GameParams.Set(Param::TableauCount, 1);
    DrawCard(3, 200, 150, PileKind::Tableau, 0, Buffer(), false);
    DrawCard(4, 200, 160, PileKind::Tableau, 0, Buffer(), false);
    const QImage drawn = TableBuffer.Image();
    const PixelRect card = CardRectAt(200, 160);

    InvertCardArea(Buffer(), false, card);
    const QRgb face = drawn.pixel(235, 200);
    EXPECT_EQ(BufferPixel(235, 200), qRgb(255 - qRed(face), 255 - qGreen(face), 255 - qBlue(face)));
    InvertCardArea(Buffer(), false, card);
    // The face is back; the corner groups show the clean table, not the card below.
    for (int y = card.top; y < card.bottom; ++y)
        for (int x = card.left; x < card.right; ++x) {
            const bool corner = (y == card.top || y == card.bottom - 1 || y == card.top + 1 || y == card.bottom - 2) &&
                                (x <= card.left + 2 || x >= card.right - 3);
            if (!corner) {
                ASSERT_EQ(BufferPixel(x, y), drawn.pixel(x, y)) << x << "," << y;
            }
        }
    for (auto [x, y] : {std::pair{200, 160}, {201, 160}, {200, 161}, {270, 255}, {269, 255}, {270, 254}})
        EXPECT_EQ(BufferPixel(x, y), PatternAt(x, y)) << x << "," << y;

    // On the window the same inversion, and the corners from the clean table there too.
    window.GetCanvas().Draw(0, 0, TableBuffer);
    const QRgb before = WindowPixel(235, 200);
    InvertCardArea(window.GetCanvas(), true, card);
    EXPECT_EQ(WindowPixel(235, 200), qRgb(255 - qRed(before), 255 - qGreen(before), 255 - qBlue(before)));
    EXPECT_EQ(WindowPixel(200, 160), PatternAt(200, 160));
}

TEST_F(HighlightMarks, FullFoundationsAreMarkedByTheirFullCount)
{
    ASSERT_TRUE(WritePreferenceInt("Preference", "HighLights_Foundations_Mark", HighlightMark::Solid));
    ASSERT_TRUE(WritePreferenceInt("Preference", "HighLights_Foundations_Color", 3));
    GameParams.Set(Param::FoundationCount, 2);
    GameParams.Set(Param::MaxFoundationCards, 13);
    std::string thirteen;
    for (int rank = 1; rank <= 13; ++rank)
        thirteen += Pile({rank});
    PlaceFoundation(0, 100, 20, thirteen);
    PlaceFoundation(1, 300, 20, thirteen);
    struct Case {
        int fullCount;
        bool marked;
    };
    for (const Case& c : std::vector<Case>{{-1, true}, {13, true}, {26, false}, {12, false}}) {
        GreyField();
        GameParams.At(Param::FoundationFullCount, 0) = static_cast<std::int16_t>(c.fullCount);
        GameParams.At(Param::FoundationFullCount, 1) = static_cast<std::int16_t>(26);
        MarkFullFoundations(-1);
        const QRgb green = qRgb(0, 255, 0);
        EXPECT_EQ(BufferPixel(101 + 30, 21 + 40) == green, c.marked) << "full count " << c.fullCount;
        EXPECT_EQ(WindowPixel(101 + 30, 21 + 40) == green, c.marked) << "full count " << c.fullCount;
        EXPECT_NE(BufferPixel(301 + 30, 21 + 40), green);
    }
    // One foundation by index; the other is left alone.
    GreyField();
    GameParams.At(Param::FoundationFullCount, 1) = static_cast<std::int16_t>(-1);
    MarkFullFoundations(1);
    EXPECT_EQ(BufferPixel(331, 61), qRgb(0, 255, 0));
    EXPECT_EQ(BufferPixel(131, 61), Grey);
    // Mark type 0 in the preferences: nothing.
    ASSERT_TRUE(WritePreferenceInt("Preference", "HighLights_Foundations_Mark", HighlightMark::None));
    GreyField();
    MarkFullFoundations(-1);
    EXPECT_EQ(BufferPixel(331, 61), Grey);
}

class SelectedCards : public HighlightMarks {
protected:
    void SetUp() override
    {
        HighlightMarks::SetUp();
        GameParams.Set(Param::TableauCount, 2);
        GameParams.Set(Param::TableauFanType, FanType::Down);
        PlaceTableau(0, 100, 150, Pile({3}));
        PlaceTableau(1, 300, 150, Pile({5}));
        DrawCard(3, 100, 150, PileKind::Tableau, 0, Buffer(), false);
        DrawCard(5, 300, 150, PileKind::Tableau, 1, Buffer(), false);
        window.GetCanvas().Draw(0, 0, TableBuffer);
        plain = TableBuffer.Image();
    }
    static QRgb Inverted(QRgb c) { return qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)); }
    QImage plain;
};

TEST_F(SelectedCards, DrawnInvertedOnlyInSelectionGames)
{
    FoundationPiles[0] = Pile({5});
    // Neither a selection game nor a removal family: nothing is drawn.
    DrawSelectedCards(Buffer(), false);
    EXPECT_EQ(ImageDifference(TableBuffer.Image(), plain), "");

    GameParams.Set(Param::SelectionSum, 13);
    DrawSelectedCards(Buffer(), false);
    DrawSelectedCards(window.GetCanvas(), true);
    EXPECT_EQ(BufferPixel(335, 200), Inverted(FaceColour(5)));
    EXPECT_EQ(WindowPixel(335, 200), Inverted(FaceColour(5)));
    EXPECT_EQ(BufferPixel(135, 200), FaceColour(3));

    // Drawn again, the card is still marked once (it is drawn plain before it is inverted).
    DrawSelectedCards(Buffer(), false);
    EXPECT_EQ(BufferPixel(335, 200), Inverted(FaceColour(5)));

    // Cleared: plain again, and the selection is empty.
    ClearSelectedCards();
    EXPECT_EQ(BufferPixel(335, 200), FaceColour(5));
    EXPECT_EQ(WindowPixel(335, 200), FaceColour(5));
    EXPECT_TRUE(FoundationPiles[0].empty());
}

TEST_F(SelectedCards, RemovalFamilyOfInvertedPicturesAndUnplacedCards)
{
    GameParams.Set(Param::SpecialFamily, 67);
    // A card that is on no pile of the table is skipped.
    FoundationPiles[0] = Pile({3, 40});
    DrawSelectedCards(Buffer(), false);
    EXPECT_EQ(BufferPixel(135, 200), Inverted(FaceColour(3)));
    EXPECT_EQ(WindowPixel(135, 200), Inverted(FaceColour(3)));
    EXPECT_EQ(BufferPixel(335, 200), FaceColour(5));
    ClearSelectedCards();
    EXPECT_EQ(BufferPixel(135, 200), FaceColour(3));
    EXPECT_TRUE(FoundationPiles[0].empty());
}

}  // namespace
