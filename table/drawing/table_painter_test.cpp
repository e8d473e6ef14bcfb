// own
#include "table/drawing/table_painter.h"
#include "core/sounds/sounds.h"
#include "platform/input_gate.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/background.h"
#include "table/drawing/card_painting.h"
#include "table/drawing/pile_drawing.h"
#include "table/places/card_places.h"
#include "table/table_services.h"
#include "tests/support/fake_sound_output.h"
#include "tests/support/painting_fixture.h"

// Qt
#include <QCoreApplication>
#include <QEvent>

// std
#include <functional>

namespace {

// A Klondike-like table: stock and waste in the first row, four foundations right of them, seven
// tableau piles below with their face-down cards.
class TablePainter : public PaintingFixture {
protected:
    void SetUp() override
    {
        PaintingFixture::SetUp();
        LayKlondikeLikeTable();
        PaintConfiguredBackground(TableBuffer.GetCanvas());
    }

    // The back buffer of a fresh whole-table drawing of the model as it is now.
    QImage FreshDrawing()
    {
        const QImage kept = TableBuffer.Image();
        PaintConfiguredBackground(TableBuffer.GetCanvas());
        DrawTable(TableBuffer.GetCanvas(), false);
        const QImage fresh = TableBuffer.Image();
        TableBuffer.AssignImage(kept);
        return fresh;
    }
};

TEST_F(TablePainter, NoGameInProgressDrawsNothing)
{
    SetSharedFlag(SharedFlags::GameInProgress, 0);
    const QImage before = TableBuffer.Image();
    const QImage windowBefore = window.Image();
    neighbours.log.Clear();
    DrawTable(TableBuffer.GetCanvas(), false);
    DrawTable(window.GetCanvas(), true);
    EXPECT_EQ(TableBuffer.Image(), before);
    EXPECT_EQ(window.Image(), windowBefore);
    EXPECT_EQ(MainGame->TableReady(), 0);
    EXPECT_TRUE(neighbours.log.Lines().empty());
}

TEST_F(TablePainter, WholeTableShowsEveryPile)
{
    DrawTable(TableBuffer.GetCanvas(), false);
    EXPECT_EQ(MainGame->TableReady(), 1);
    // The top card of each tableau pile shows its face; the stock its back, moved by its depth.
    for (int i = 0; i < 7; ++i) {
        const int top = PileTopCard(TableauPiles[i]);
        const int y = PileCardTop(NumberedPileName("Fila", i + 1), i, 0, false);
        EXPECT_EQ(BufferPixel(TableauX[i] + 5, y + 5), FaceColour(top)) << "pile " << i;
    }
    EXPECT_EQ(MainGame->StockLeft(0), 10 - StackDepthFor(0, 24 * 3));
    EXPECT_EQ(BufferPixel(30, 30),
              CardBackImage.GetCanvas().Pixel(30 - MainGame->StockLeft(0), 30 - MainGame->StockTop(0)));
    // Empty foundations show their place holder.
    Bitmap foundation;
    LoadPilePlaceholder(foundation, "Foundation");
    const int fx = MainGame->FoundationLeft(0);
    EXPECT_EQ(BufferPixel(fx + 20, 30), foundation.GetCanvas().Pixel(20, 30 - MainGame->FoundationTop(0)));
    EXPECT_EQ(MainGame->TableBottom(), TableauY[6] + 6 * MainGame->FanStepFaceDown() + CardHeight);
}

TEST_F(TablePainter, AnimatedDealAtSpeedZeroEndsWithTheSameBackBuffer)
{
    const QImage expected = FreshDrawing();
    // The window shows what the new deal presented: the background.
    PresentBackBuffer();
    ScopedFakeSoundOutput sound;
    {
        ScopedInputMode dropInput(InputMode::DropInput);
        DrawTable(window.GetCanvas(), true);
    }
    EXPECT_EQ(ImageDifference(TableBuffer.Image(), expected), "");
    EXPECT_EQ(MainGame->TableReady(), 1);
    // The window shows the back buffer.
    for (int y = 0; y < ClientH; y += 7)
        for (int x = 0; x < ClientW; x += 7)
            ASSERT_EQ(WindowPixel(x, y), BufferPixel(x, y)) << x << "," << y;
}

TEST_F(TablePainter, RedrawsOfPilesAgreeWithAFreshDrawing)
{
    DrawTable(TableBuffer.GetCanvas(), false);
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"redraw a pile as it is", [] { RedrawPile("Fila04", TableBuffer.GetCanvas()); }},
        {"a card dealt to the waste",
         [] {
             const int card = PileTopCard(StockPiles[0]);
             StockPiles[0].resize(StockPiles[0].size() - 3);
             StockPiles[1] += Pile({card});
             DrawPileTop("Mazzo", -1, TableBuffer.GetCanvas());
             DrawPileTop("Mazzo_Vis", -1, TableBuffer.GetCanvas());
         }},
        {"an ace played to a foundation",
         [] {
             TableauPiles[0].clear();
             FoundationPiles[0] = Pile({1});
             RepaintChangedPile("", Pile({1}), TableauX[0], "Fila01", TableBuffer.GetCanvas());
             DrawPileTop("Dest01", 0, TableBuffer.GetCanvas());
         }},
        {"a card moved onto another pile",
         [] {
             const std::string before = TableauPiles[6];
             const int card = PileTopCard(before);
             TableauPiles[6].resize(before.size() - 3);
             SetCardFace(PileTopCard(TableauPiles[6]), ::FaceUp);
             TableauPiles[3] += Pile({card});
             RepaintChangedPile(TableauPiles[6], before, TableauX[6], "Fila07", TableBuffer.GetCanvas());
             RedrawPile("Fila07", TableBuffer.GetCanvas());
             RedrawPile("Fila04", TableBuffer.GetCanvas());
         }},
        {"a card taken off a pile through the table model",
         [] {
             InstallTableServices(true);
             TakeCardAndRedraw(PileTopCard(TableauPiles[4]), true);
             InstallTableServices(false);
         }},
        {"every pile redrawn in reverse order",
         [] {
             for (int i = 7; i >= 1; --i)
                 RedrawPile(NumberedPileName("Fila", i), TableBuffer.GetCanvas());
             for (int i = 4; i >= 1; --i)
                 RedrawPile(NumberedPileName("Dest", i), TableBuffer.GetCanvas());
         }},
    };
    for (const Step& step : steps) {
        step.change();
        ASSERT_EQ(ImageDifference(TableBuffer.Image(), FreshDrawing()), "") << step.what;
    }
}

TEST_F(TablePainter, AnEmptyWasteAsTheDealSourceShowsItsOwnPlaceHolder)
{
    PlaceStockGroup(0, NoPosition, NoPosition, "");
    ASSERT_EQ(ChooseDealSource().source, DealSource::Waste);
    const QImage expected = FreshDrawing();
    PresentBackBuffer();
    {
        ScopedInputMode dropInput(InputMode::DropInput);
        DrawTable(window.GetCanvas(), true);
    }
    EXPECT_EQ(ImageDifference(TableBuffer.Image(), expected), "");
    Bitmap waste;
    LoadPilePlaceholder(waste, "StockVisible");
    const int x = MainGame->StockLeft(1) + CardWidth / 2;
    const int y = MainGame->StockTop(1) + CardHeight / 2;
    EXPECT_EQ(BufferPixel(x, y), waste.GetCanvas().Pixel(CardWidth / 2, CardHeight / 2));
    EXPECT_EQ(WindowPixel(x, y), BufferPixel(x, y));
}

TEST_F(TablePainter, DealSourceChain)
{
    struct Case {
        const char* what;
        std::function<void()> setUp;
        int source;
    };
    const auto offTable = [](int i) { PlaceStockGroup(i, NoPosition, NoPosition, ""); };
    const Case cases[] = {
        {"the stock", [] {}, DealSource::Stock},
        {"stock off the table: the waste", [&] { offTable(0); }, DealSource::Waste},
        {"stock empty, cards on the waste: the waste",
         [] {
             StockPiles[1] = StockPiles[0];
             StockPiles[0].clear();
         },
         DealSource::Waste},
        {"no stock group: reserve 0 of one card",
         [&] {
             offTable(0), offTable(1);
             PlaceReserve(0, 600, 10, Pile({52}));
         },
         DealSource::FirstReserve},
        {"reserve 0 of two cards is never the source: the second waste",
         [&] {
             offTable(0), offTable(1);
             PlaceReserve(0, 600, 10, Pile({51, 52}));
             PlaceStockGroup(2, 700, 10, "");
         },
         DealSource::SecondWaste},
        {"then foundation 0",
         [&] {
             offTable(0), offTable(1), offTable(2);
             PlaceReserve(0, 600, 10, Pile({51, 52}));
         },
         DealSource::FirstFoundation},
        {"then tableau pile 0",
         [&] {
             offTable(0), offTable(1), offTable(2);
             for (int f = 0; f < 4; ++f)
                 PlaceFoundation(f, NoPosition, NoPosition, "");
         },
         DealSource::FirstTableauPile},
        {"nothing on the table: the search ends without a source",
         [&] {
             offTable(0), offTable(1), offTable(2);
             for (int f = 0; f < 4; ++f)
                 PlaceFoundation(f, NoPosition, NoPosition, "");
             SetTableauLeft(0, -20);
         },
         DealSource::None},
    };
    for (const Case& c : cases) {
        SetUp();
        c.setUp();
        EXPECT_EQ(ChooseDealSource().source, c.source) << c.what;
    }
}

TEST_F(TablePainter, FamiliesDealtFromBelowTheWindow)
{
    GameParams.Set(Param::SpecialFamily, 46);
    for (int i = 0; i < 3; ++i)
        PlaceStockGroup(i, NoPosition, NoPosition, "");
    for (int f = 0; f < 4; ++f)
        PlaceFoundation(f, NoPosition, NoPosition, "");
    neighbours.mainWindow.results.Always("WindowWidth", 800);
    neighbours.mainWindow.results.Always("WindowHeight", 600);
    const DealStart start = ChooseDealSource();
    EXPECT_EQ(start.source, DealSource::FirstTableauPile);
    EXPECT_EQ(start.x, (800 - CardWidth) / 2);
    EXPECT_EQ(start.y, 610);
}

TEST_F(TablePainter, ShuffleSoundPlaysDuringTheDealOnly)
{
    ScopedFakeSoundOutput sound;
    SetSetting(SettingsRecord::Sounds_Enabled, "Y");
    SetSetting(SettingsRecord::Sounds_Shuffle, "Y");
    DrawTable(TableBuffer.GetCanvas(), false);
    EXPECT_TRUE(sound.output.requests.empty());
    ScopedInputMode dropInput(InputMode::DropInput);
    DrawTable(window.GetCanvas(), true);
    ASSERT_FALSE(sound.output.requests.empty());
    EXPECT_TRUE(sound.output.requests.back().stop);
}

// Counts the events it receives.
class EventCounter : public QObject {
public:
    int count = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            ++count;
        return QObject::event(e);
    }
};

TEST_F(TablePainter, WaitingEventsGoThroughOnlyWhileInputIsDropped)
{
    EventCounter counter;
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    DrawTable(TableBuffer.GetCanvas(), false);
    EXPECT_EQ(counter.count, 0);
    {
        ScopedInputMode dropInput(InputMode::DropInput);
        DrawTable(TableBuffer.GetCanvas(), false);
    }
    EXPECT_EQ(counter.count, 1);
}

TEST_F(TablePainter, RedrawTableDropsAHalfMadeClickMove)
{
    MainGame->ClickToMoveNow() = 1;
    MainGame->ClickSelectedCard() = 14;
    MainGame->ClickStep() = 1;
    RedrawTable();
    EXPECT_EQ(MainGame->ClickSelectedCard(), 0);
    EXPECT_EQ(MainGame->ClickStep(), 0);
}

}  // namespace

TEST_F(TablePainter, LayoutOneSeventyTwoDrawsAnArrowRightOfTheSixthPile)
{
    TableauX[6] = NoPosition;  // the arrow's room, as the layout leaves it
    const int x = TableauX[5] + CardWidth + 15, y = TableauY[5] + CardHeight / 2;
    DrawTable(TableBuffer.GetCanvas(), false);
    EXPECT_NE(BufferPixel(x, y), ColourWhite) << "no arrow for another layout";

    GameParams.Set(Param::TableauLayout, 172);
    DrawTable(TableBuffer.GetCanvas(), false);
    EXPECT_EQ(BufferPixel(x, y), ColourWhite);
}
