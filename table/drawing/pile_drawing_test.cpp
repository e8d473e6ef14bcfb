// own
#include "table/drawing/pile_drawing.h"
#include "table/drawing/card_painting.h"
#include "table/drawing/highlight_marks.h"
#include "table/places/card_places.h"
#include "tests/support/painting_fixture.h"

namespace {

class PileDrawing : public PaintingFixture {
protected:
    void SetUp() override
    {
        PaintingFixture::SetUp();
        GameParams.Set(Param::TableauCount, 4);
        GameParams.Set(Param::FoundationCount, 2);
        GameParams.Set(Param::TableauFanType, 1);
    }
    Canvas& Buffer() { return TableBuffer.GetCanvas(); }
    QRgb PlaceholderColour(const std::string& logicalName)
    {
        Bitmap picture;
        LoadPilePlaceholder(picture, logicalName);
        return picture.GetCanvas().Pixel(CardWidth / 2, CardHeight / 2);
    }
};

TEST_F(PileDrawing, APileThatOnlyGrewIsNotRepainted)
{
    PlaceTableau(0, 100, 150, Pile({1, 2}));
    RedrawPile("Fila01", Buffer());
    const QImage before = TableBuffer.Image();
    RepaintChangedPile(Pile({1, 2, 3}), Pile({1, 2}), 100, "Fila01", Buffer());
    EXPECT_EQ(ImageDifference(TableBuffer.Image(), before), "");
    // A pile that lost its top card loses it on the table too.
    RepaintChangedPile(Pile({1}), Pile({1, 2}), 100, "Fila01", Buffer());
    EXPECT_NE(ImageDifference(TableBuffer.Image(), before), "");
}

TEST_F(PileDrawing, EmptyAndOffTablePiles)
{
    PlaceTableau(1, 300, 150, "");
    RedrawPile("Fila02", Buffer());
    EXPECT_EQ(BufferPixel(300 + CardWidth / 2, 150 + CardHeight / 2), PlaceholderColour("Position"));
    EXPECT_EQ(MainGame->TableBottom(), 150 + CardHeight);
    // Below the place holder nothing was drawn.
    EXPECT_EQ(BufferPixel(300 + CardWidth / 2, 150 + CardHeight + 5),
              PatternAt(300 + CardWidth / 2, 150 + CardHeight + 5));

    const QImage before = TableBuffer.Image();
    PlaceTableau(2, NoPosition, NoPosition, Pile({5, 6}));
    PlaceReserve(0, NoPosition, NoPosition, Pile({7}));
    RedrawPile("Fila03", Buffer());
    RedrawPile("Appogg01", Buffer());
    RedrawPile("Fila77", Buffer());
    RedrawPile("Nothing", Buffer());
    EXPECT_EQ(ImageDifference(TableBuffer.Image(), before), "");
}

TEST_F(PileDrawing, FoundationOfOneCardLiesOnTheBareTable)
{
    window.GetCanvas().brush = Brush{ColourBlack, BrushStyle::Solid};
    window.GetCanvas().FillRect({0, 0, ClientW, ClientH});
    PlaceFoundation(1, 400, 20, Pile({14}));
    DrawPileTop("Dest02", 1, Buffer());
    EXPECT_EQ(BufferPixel(401, 21), FaceColour(14));
    for (auto [x, y] : {std::pair{400, 20}, {401, 20}, {400 + CardWidth - 1, 20 + CardHeight - 1}}) {
        EXPECT_EQ(BufferPixel(x, y), PatternAt(x, y));
        EXPECT_EQ(WindowPixel(x, y), PatternAt(x, y));
    }
    // The window only got the corners.
    EXPECT_EQ(WindowPixel(402, 20), ColourBlack);
}

TEST_F(PileDrawing, HiddenCardsAreShownUnderTheHatchedMark)
{
    MainGame->FanStepFaceDown() = 10;
    MainGame->FanStepFaceUp() = 20;
    PlaceTableau(0, 100, 150, Pile({3, 4}));
    TurnFaceDown({3});
    MainGame->HiddenCardsShown() = 1;
    RedrawPile("Fila01", Buffer());
    EXPECT_EQ(MainGame->HiddenCardsShown(), 2);
    // The face shows; the hatch lies on it in colour 11, every second line.
    EXPECT_EQ(BufferPixel(100 + CardWidth / 2, 152), FaceColour(3));
    const QRgb hatch = HighlightColor(11, 0);
    bool hatched = false;
    for (int x = 101; x < 100 + CardWidth - 1; ++x)
        hatched = hatched || BufferPixel(x, 153) == hatch;
    EXPECT_TRUE(hatched);
    // The card on top is face up: not marked.
    const int topY = PileCardTop("Fila01", 0, 0, false);
    for (int x = 101; x < 100 + CardWidth - 1; ++x)
        ASSERT_NE(BufferPixel(x, topY + 10), hatch);
}

TEST_F(PileDrawing, FreeSlotOfLongStepPiles)
{
    GameParams.Set(Param::TableauFanType, FanType::LongDown);
    MainGame->FanStepFaceUp() = 20;
    MainGame->FixedFanStep() = 20;
    Buffer().brush = Brush{ColourBlack, BrushStyle::Solid};

    // A free slot above the top: only the lowest step's rows of its place are bare again.
    PlaceTableau(0, 100, 150, Pile({1, 0}));
    Buffer().FillRect({0, 0, 600, 600});
    DrawPileCard("Fila", TableauPiles[0], PileKind::Tableau, 0, 1, 0, 0, 100, 150, false, Buffer(), false, false);
    const int slotY = PileCardTop("Fila01", 0, 1, true);
    const int lastRow = slotY + CardHeight - 1;
    EXPECT_EQ(BufferPixel(120, lastRow), PatternAt(120, lastRow));
    EXPECT_EQ(BufferPixel(120, lastRow - 19), PatternAt(120, lastRow - 19));
    EXPECT_EQ(BufferPixel(120, lastRow - 20), ColourBlack);

    // A free slot at the bottom: its whole place, and the pile's top drawn again over it.
    PlaceTableau(0, 100, 150, Pile({0, 2}));
    Buffer().FillRect({0, 0, 600, 600});
    DrawPileCard("Fila", TableauPiles[0], PileKind::Tableau, 0, 0, 0, 0, 100, 150, false, Buffer(), false, false);
    const int bottomY = PileCardTop("Fila01", 0, 2, true);
    const int topY = PileCardTop("Fila01", 0, 0, false);
    ASSERT_LT(bottomY, topY);
    EXPECT_EQ(BufferPixel(120, bottomY + 1), PatternAt(120, bottomY + 1));
    EXPECT_EQ(BufferPixel(120, topY + 5), FaceColour(2));
}

TEST_F(PileDrawing, FaceDownSecondWasteIsDrawnAtItsOwnPlace)
{
    PlaceStockGroup(0, 10, 10, Pile({40}));
    PlaceStockGroup(2, 300, 10, Pile({20, 21}));
    TurnFaceDown({20, 21});
    const QImage before = TableBuffer.Image();
    DrawPileTop("Mazzo_Waste", -1, Buffer());
    EXPECT_EQ(BufferPixel(300 + CardWidth / 2, 10 + CardHeight / 2),
              CardBackImage.GetCanvas().Pixel(CardWidth / 2 + 1, CardHeight / 2 + 1));
    // The stock's place is left as it was.
    EXPECT_EQ(BufferPixel(10 + CardWidth / 2, 10 + CardHeight / 2),
              before.pixel(10 + CardWidth / 2, 10 + CardHeight / 2));
}

TEST_F(PileDrawing, FaceUpSecondWasteIsDrawnWithItsStackDepthAsTheWholeTableDrawsIt)
{
    PlaceStockGroup(0, 10, 10, Pile({40}));
    PlaceStockGroup(2, 300, 10, Pile({20, 21}));
    DrawPileTop("Mazzo_Waste", -1, Buffer());
    // Two cards: one pixel of depth, the top card moved up and left by it, the edges drawn.
    EXPECT_EQ(MainGame->StockLeft(2), 299);
    EXPECT_EQ(MainGame->StockTop(2), 9);
    EXPECT_EQ(BufferPixel(299 + CardWidth / 2, 9 + CardHeight / 2), FaceColour(21));
}

}  // namespace
