// own
#include "table/drawing/card_painting.h"
#include "core/text/code_logs.h"
#include "engine/model/table_geometry.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/card_corners.h"
#include "platform/window_surface.h"
#include "tests/support/painting_fixture.h"

// std
#include <functional>
#include <vector>

namespace {

// The tests draw through the functions of card_painting.h and read single pixels back, from the
// window and from TableBuffer. They tell the clean table from a card by colour: PatternAt gives
// the table's pixel at a table place, FaceColour the plain colour of a card's picture. Pixels of
// the window are read in window coordinates and those of TableBuffer in table coordinates, so with
// a scrolled table the two differ by the scroll position.
class CardPainting : public PaintingFixture {
protected:
    // The picture DrawEmptyPosition must show for a place holder name.
    QRgb PlaceholderColour(const std::string& logicalName)
    {
        // Reads the picture as it was loaded, not laid over the table. The colour is therefore a
        // fair expectation only while the centre is not a key pixel, because a key pixel is
        // replaced by the background when the place holder is drawn.
        Bitmap picture;
        LoadPilePlaceholder(picture, logicalName);
        return picture.GetCanvas().Pixel(CardWidth / 2, CardHeight / 2);
    }
};

// StackDepthFor takes the length of a pile string, not a number of cards. A card is three
// characters in that string, so 7 cards are passed as 21 and must give 7 / 7 + 1 = 2, while 6
// cards still give 6 / 7 + 1 = 1.
TEST_F(CardPainting, StackDepthByCardCount)
{
    struct Case {
        const char* what;
        int group;
        int cards;
        int depth;
    };
    // The rows stand on both sides of each step: 1 and 2 cards, 6 and 7 cards. A stock of 52 gives
    // 52 / 7 + 1 = 8; the same count on a foundation is cut to 2.
    const Case cases[] = {
        {"one card has no depth", StackGroup::StockGroup, 1, 0},
        {"two cards give a pixel", StackGroup::StockGroup, 2, 1},
        {"three cards", StackGroup::StockGroup, 3, 1},
        {"six cards", StackGroup::StockGroup, 6, 1},
        {"seven cards", StackGroup::StockGroup, 7, 2},
        {"thirteen cards", StackGroup::StockGroup, 13, 2},
        {"a full deck", StackGroup::StockGroup, 52, 8},
        {"98 cards reach the stock's limit", StackGroup::StockGroup, 98, 15},
        {"beyond the limit", StackGroup::StockGroup, 104, 15},
        {"a foundation of 13", StackGroup::Foundations, 13, 2},
        {"a foundation of 52", StackGroup::Foundations, 52, 2},
        {"an empty foundation", StackGroup::Foundations, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StackDepthFor(c.group, c.cards * 3), c.depth) << c.what;
}

TEST_F(CardPainting, CornerGroupsShowWhatLiesUnderTheCard)
{
    struct Case {
        char size;
        // The number of pixels that make up one corner group at this card size: the corner alone,
        // or the corner with its neighbour along each of the two edges.
        int groupSize;
    };
    for (const Case c : {Case{'N', 1}, Case{'M', 3}, Case{'B', 3}, Case{'X', 3}}) {
        UseSize(c.size);
        // Starts each size from a buffer equal to the clean table. The top corners are taken from
        // the canvas and the bottom ones from TableBackground, so after this both sources hold the
        // same pattern and all four corners can be checked alike.
        TableBuffer.AssignImage(TableBackground.Image());
        const int x = 100, y = 50;
        DrawCard(1, x, y, PileKind::Waste, 0, TableBuffer.GetCanvas(), false);
        // The last column and row that belong to the card, hence the - 1. CardWidth and CardHeight
        // are read after UseSize, as the size decides them.
        const int r = x + CardWidth - 1, b = y + CardHeight - 1;
        const std::string what = std::string("size ") + c.size;
        // The corner pixels show the table, the pixels next to them the card when the group is one
        // pixel a corner.
        for (auto [px, py] : {std::pair{x, y}, {r, y}, {x, b}, {r, b}})
            EXPECT_EQ(BufferPixel(px, py), PatternAt(px, py)) << what;
        // Compares two truth values, so it checks both ways: with a group of three the neighbour
        // must show the table, and with a group of one it must not.
        EXPECT_EQ(BufferPixel(x + 1, y) == PatternAt(x + 1, y), c.groupSize == 3) << what;
        EXPECT_EQ(BufferPixel(r, b - 1) == PatternAt(r, b - 1), c.groupSize == 3) << what;
        // The diagonal neighbour belongs to the card at every size, and so does the second pixel
        // along the edge in the check after it. A group of three is thus an L, not a square.
        EXPECT_EQ(BufferPixel(x + 1, y + 1), FaceColour(1)) << what;
        EXPECT_EQ(BufferPixel(x + 2, y), FaceColour(1)) << what;
    }
}

// The second card lies 20 rows below the first and overlaps it. Its top corners must let the first
// card's face show through; taking them from the clean table would punch table-coloured dots into
// the card beneath.
TEST_F(CardPainting, TopCornersShowTheCardBelowAndBottomCornersTheCleanTable)
{
    Canvas& buffer = TableBuffer.GetCanvas();
    DrawCard(14, 200, 100, PileKind::Tableau, 0, buffer, false);
    DrawCard(2, 200, 120, PileKind::Tableau, 0, buffer, false);
    EXPECT_EQ(BufferPixel(200, 120), FaceColour(14));
    EXPECT_EQ(BufferPixel(201, 120), FaceColour(14));
    // This row is below the first card's lower edge, which ends 20 rows higher, so nothing but the
    // table lies under the bottom corners.
    const int b = 120 + CardHeight - 1;
    EXPECT_EQ(BufferPixel(200, b), PatternAt(200, b));
}

// With the depth flag the card lies on the edge strips of its stack, so table pixels in the
// bottom-right corner would look like a hole in the stack. All three pixels of that group turn
// silver; the bottom-left group still comes from the clean table.
TEST_F(CardPainting, DepthFlagPaintsTheBottomRightCornerSilver)
{
    DrawCard(5, 300, 60, PileKind::Stock, -1, TableBuffer.GetCanvas(), true);
    const int r = 300 + CardWidth - 1, b = 60 + CardHeight - 1;
    EXPECT_EQ(BufferPixel(r, b), ColourSilver);
    EXPECT_EQ(BufferPixel(r - 1, b), ColourSilver);
    EXPECT_EQ(BufferPixel(r, b - 1), ColourSilver);
    EXPECT_EQ(BufferPixel(300, b), PatternAt(300, b));
}

TEST_F(CardPainting, WindowAndBackBufferAgreeOnceTheScrollIsAdded)
{
    // The same window coordinates are passed for both canvases. Only the drawers add the scroll
    // position for TableBuffer, so a card at window y 200 must land in row 240 there.
    MainGame->ScrollShift() = 40;
    DrawCard(27, 120, 200, PileKind::Tableau, 0, window.GetCanvas(), false);
    DrawCard(27, 120, 200, PileKind::Tableau, 0, TableBuffer.GetCanvas(), false);
    DrawCardBack(300, 200, CardHeight, window.GetCanvas(), false);
    DrawCardBack(300, 200, CardHeight, TableBuffer.GetCanvas(), false);
    // The window showed the back buffer before, as the window is repainted from it.
    for (int y = 195; y < 200 + CardHeight + 5; y += 3)
        for (int x = 115; x < 300 + CardWidth + 5; x += 3) {
            // Walks every third pixel of an area that takes in both cards and a margin of 5.
            // Window pixels of the one colour tested below are left out; any other must equal the
            // buffer's pixel 40 rows further down.
            const QRgb onWindow = WindowPixel(x, y);
            if (onWindow == 0xFF123456u)
                continue;
            ASSERT_EQ(onWindow, BufferPixel(x, y + 40)) << x << "," << y;
        }
    EXPECT_EQ(WindowPixel(121, 201), FaceColour(27));
    EXPECT_EQ(BufferPixel(121, 241), FaceColour(27));
    // The bottom corners come from the clean table at the same table place for both.
    EXPECT_EQ(WindowPixel(120, 200 + CardHeight - 1), PatternAt(120, 240 + CardHeight - 1));
    // TableBottom is kept in table coordinates: 200 + 40 for the upper edge, then the height of
    // the card. Drawing on the window raises it just as drawing into the buffer does, and to the
    // same value.
    EXPECT_EQ(MainGame->TableBottom(), 240 + CardHeight);
}

TEST_F(CardPainting, PresentingCopiesTheVisiblePartOfTheBackBuffer)
{
    // Window row y must show buffer row y + 25. The first and the last pixel of the window are
    // among those checked, so a copy that is a row or column short is noticed.
    MainGame->ScrollShift() = 25;
    PresentBackBuffer();
    for (auto [x, y] : {std::pair{0, 0}, {500, 300}, {ClientW - 1, ClientH - 1}})
        EXPECT_EQ(WindowPixel(x, y), PatternAt(x, y + 25));
}

// A present compares only where the window may differ from the buffer: every way the two can come
// apart between two presents must still show on the window after the second.
TEST_F(CardPainting, EveryPresentShowsTheBackBufferWhateverChangedSinceTheLast)
{
    // Each change runs between two presents and is handed the surface being shown. It may alter
    // the window, the buffer, the scroll position or the window's size.
    const struct {
        const char* what;
        std::function<void(WindowSurface&)> change;
    } cases[] = {
        {"a card drawn into the buffer alone",
         [](WindowSurface&) { DrawCard(3, 200, 150, PileKind::Tableau, 0, TableBuffer.GetCanvas(), false); }},
        {"a picture left on the window alone",
         [](WindowSurface& shown) {
             // Paints straight on the window, so the buffer holds nothing new. A present that
             // looked only at what was drawn into the buffer would leave this rectangle standing.
             shown.GetCanvas().brush = Brush{0xFF0000FFu, BrushStyle::Solid};
             shown.GetCanvas().FillRect({300, 320, 380, 420});
         }},
        {"part of a window change copied back, part left",
         [](WindowSurface& shown) {
             // The green runs from column 40 to 240, and the partial present puts back columns 40
             // to 140 only. The columns from 140 on still differ, so the partial present must not
             // make the whole rectangle count as up to date.
             shown.GetCanvas().brush = Brush{0xFF00FF00u, BrushStyle::Solid};
             shown.GetCanvas().FillRect({40, 40, 240, 90});
             PresentBackBufferArea({40, 40, 140, 90});
         }},
        {"the buffer's picture replaced past its canvas",
         [](WindowSurface&) {
             // Swaps the whole picture through AssignImage instead of drawing on the buffer's
             // canvas. Keeping track of canvas drawing alone would miss this change.
             QImage picture = TableBuffer.Image();
             picture.fill(0xFFABCDEFu);
             TableBuffer.AssignImage(picture);
         }},
        {"the table scrolled", [](WindowSurface&) { MainGame->ScrollShift() = 40; }},
        {"a window of another size",
         [](WindowSurface& shown) {
             // After the resize the surface is filled with a colour of its own, so what the second
             // present fails to cover stays visible in the comparison.
             shown.Resize(ClientW - 100, ClientH - 50);
             shown.GetCanvas().brush = Brush{0xFF777777u, BrushStyle::Solid};
             shown.GetCanvas().FillRect({0, 0, ClientW, ClientH});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new surface for each case, so nothing painted or presented in an earlier one can hide
        // a missing copy. It lives only until the end of this pass of the loop.
        WindowSurface shown;
        shown.Resize(ClientW, ClientH);
        neighbours.mainWindow.canvas = &shown.GetCanvas();
        // Undoes what the previous case did to the scroll position and the buffer, then presents
        // once, so that the window and the buffer agree before the change is made.
        MainGame->ScrollShift() = 0;
        CopyBackgroundToBuffer();
        PresentBackBuffer();
        c.change(shown);
        PresentBackBuffer();
        const int scroll = MainGame->ScrollShift();
        // The scroll position and the size are read after the change. For the scrolled case the
        // expected picture starts at buffer row 40, and for the resized one it has the smaller
        // measures.
        const QImage expected = TableBuffer.Image().copy(0, scroll, shown.Width(), shown.Height());
        EXPECT_EQ(ImageDifference(shown.GetBitmap().Image().convertToFormat(QImage::Format_RGB32),
                                  expected.convertToFormat(QImage::Format_RGB32)),
                  "");
        // Must come before the end of the pass: the main window would otherwise keep pointing at
        // the canvas of a surface that has been destroyed.
        neighbours.mainWindow.canvas = &window.GetCanvas();
    }
}

TEST_F(CardPainting, PlacesOffTheTableAndCodesWithoutPicturesDrawNothing)
{
    const QImage before = TableBuffer.Image();
    Canvas& buffer = TableBuffer.GetCanvas();
    // One drawer each gets a coordinate below -9999, three times as x and once as y. Either one is
    // enough to mean off the table, and then TableBottom stays at 0 as well.
    DrawCardBack(-10000, 100, CardHeight, buffer, false);
    DrawCard(3, 100, -10000, PileKind::Tableau, 0, buffer, false);
    DrawCardBitmap(CardBackImage, -10001, 5, buffer);
    DrawEmptyPosition(EmptyPlaceKind::Tableau, -10002, 5, 0, buffer);
    EXPECT_EQ(MainGame->TableBottom(), 0);
    // Codes 0 and 213 have no picture but do have a place on the table. The pixels stay as they
    // were, yet TableBottom rises to the lower edge the card would have had.
    DrawCard(0, 100, 300, PileKind::Tableau, 0, buffer, false);
    DrawCard(213, 100, 300, PileKind::Tableau, 0, buffer, false);
    EXPECT_EQ(TableBuffer.Image(), before);
    EXPECT_EQ(MainGame->TableBottom(), 300 + CardHeight);
    // Partly off the canvas: clipped, nothing outside touched.
    DrawCard(3, -30, -20, PileKind::Tableau, 0, buffer, false);
    DrawCardBack(ScreenW + 20, ScreenH + 20, CardHeight, buffer, true);
    // The card starts at (-30, -20), so this pixel is column 35, row 25 of its face: the part that
    // is on the canvas is drawn at its right place.
    EXPECT_EQ(BufferPixel(5, 5), FaceColour(3));
}

TEST_F(CardPainting, ChoiceOfPlaceHolder)
{
    struct Case {
        const char* what;
        int kind;
        int pileIndex;
        std::function<void()> setUp;
        std::string expected;
    };
    const auto param = [](int number, int value) { GameParams.Set(number, value); };
    // The two positions are kept because hideStock overwrites them. They are put back before every
    // case and once more after the loop, so a hidden stock cannot reach the next case.
    const int stockLeft = MainGame->StockLeft(0);
    const int wasteLeft = MainGame->StockLeft(1);
    // The stock off the table, turned at its waste.
    const auto hideStock = [&] {
        param(Param::StockToWaste, 1);
        MainGame->SetStockLeft(0, NoPosition);
        MainGame->SetStockLeft(1, 100);
    };
    // Each row sets only what its choice depends on; the loop clears the rest first. An index of
    // -1 goes with kinds that are not chosen by pile, and the rows that use it for a foundation or
    // a reserve show that it then reads entry 0.
    const Case cases[] = {
        {"stock without redeals, waste empty", EmptyPlaceKind::Stock, -1, [] {}, "StockStop"},
        {"stock without redeals, one card on the waste", EmptyPlaceKind::Stock, -1, [] { StockPiles[1] = "001"; },
         "StockStop"},
        {"stock, two on the waste, unlimited passes", EmptyPlaceKind::Stock, -1,
         [&] {
             // Two cards at three digits each. The row above has a single card on the waste.
             StockPiles[1] = "001002";
             param(Param::RedealsAllowed, -1);
         },
         "StockUp"},
        {"stock, two on the waste, no passes", EmptyPlaceKind::Stock, -1, [] { StockPiles[1] = "001002"; },
         "StockStop"},
        {"stock with a redeal method and a pass left", EmptyPlaceKind::Stock, -1,
         [&] {
             // Two redeals allowed and one pass used leaves one, which is what the sign for
             // turning the stock over needs here together with a redeal method.
             param(Param::RedealMethod, 1);
             param(Param::RedealsAllowed, 2);
             MainGame->StockPass() = 1;
         },
         "StockUp"},
        {"stock of family 73 before any event 4", EmptyPlaceKind::Stock, -1, [&] { param(Param::SpecialFamily, 73); },
         "WB021"},
        {"stock of family 73 after an event 4", EmptyPlaceKind::Stock, -1,
         [&] {
             param(Param::SpecialFamily, 73);
             // Puts an event 4 into the undo log as a three-digit group. The same family without
             // it shows its own stock picture, so the log alone makes the difference between the
             // two rows.
             AppendCodeGroup(CodeLog::Undo, "004");
         },
         "StockStop"},
        {"waste of a shown stock", EmptyPlaceKind::Waste, -1, [&] { param(Param::StockShown, 1); }, "StockVisible"},
        {"waste without redeals", EmptyPlaceKind::Waste, -1, [] {}, "StockStop"},
        {"waste without a redeal method", EmptyPlaceKind::Waste, -1, [&] { param(Param::RedealsAllowed, 3); }, ""},
        {"waste of a hidden stock that holds cards", EmptyPlaceKind::Waste, -1,
         [&] {
             hideStock();
             StockPiles[0] = "001";
         },
         "StockVisible"},
        {"waste of a hidden stock run out, no passes", EmptyPlaceKind::Waste, -1, [&] { hideStock(); }, "StockStop"},
        {"waste of a hidden stock run out, a redeal method and a pass left", EmptyPlaceKind::Waste, -1,
         [&] {
             hideStock();
             param(Param::RedealMethod, 1);
             param(Param::RedealsAllowed, 2);
             MainGame->StockPass() = 1;
         },
         "StockUp"},
        {"foundation by its base", EmptyPlaceKind::Foundation, 2, [&] { GameParams.At(Param::FoundationBase, 2) = 1; },
         "FoundationA"},
        {"foundation of rule 10 shows a queen", EmptyPlaceKind::Foundation, 0,
         [&] { GameParams.At(Param::FoundationBuildRule, 0) = 10; }, "Foundation12"},
        {"foundation without a base mark", EmptyPlaceKind::Foundation, 1, [] {}, "Foundation"},
        {"a pile index of -1 reads the first foundation", EmptyPlaceKind::Foundation, -1,
         [&] { GameParams.At(Param::FoundationBase, 0) = 13; }, "Foundation13"},
        {"foundation of base 94 shows bare table", EmptyPlaceKind::Foundation, 0,
         [&] { GameParams.At(Param::FoundationBase, 0) = 94; }, ""},
        {"reserve of rule 4", EmptyPlaceKind::Reserve, 1,
         [&] {
             // The first reserve's rule 9 would give every reserve the JQK picture, as the next
             // row shows. Here reserve 1 has rule 4 of its own, and that is looked at first.
             GameParams.At(Param::ReserveRule, 0) = 9;
             GameParams.At(Param::ReserveRule, 1) = 4;
         },
         "Position"},
        {"reserve when the first reserve's rule is 9", EmptyPlaceKind::Reserve, 1,
         [&] { GameParams.At(Param::ReserveRule, 0) = 9; }, "EmptyPositionJQK"},
        {"reserve of rule 89", EmptyPlaceKind::Reserve, 3, [&] { GameParams.At(Param::ReserveRule, 3) = 89; },
         "Foundation12"},
        {"plain reserve", EmptyPlaceKind::Reserve, 0, [] {}, "EmptyPosition"},
        {"reserve index -1 reads the first rule", EmptyPlaceKind::Reserve, -1,
         [&] { GameParams.At(Param::ReserveRule, 0) = 148; }, "Foundation2"},
        {"tableau of a king", EmptyPlaceKind::Tableau, 4, [&] { GameParams.At(Param::TableauFirstCard, 4) = 13; },
         "Foundation13"},
        {"tableau of any card", EmptyPlaceKind::Tableau, 0, [] {}, "Position"},
        {"tableau of some other rule", EmptyPlaceKind::Tableau, 0,
         [&] { GameParams.At(Param::TableauFirstCard, 0) = 91; }, "FirstTableauAll"},
        {"second waste", EmptyPlaceKind::SecondWaste, -1, [] {}, "StockVisible"},
    };
    for (const Case& c : cases) {
        // The resets must run before setUp, as they would wipe what it prepares. The undo log has
        // to be emptied too, or the event added for family 73 would still be there for later rows.
        GameParams.Clear();
        ResetTableModel();
        ClearCodeList(CodeLog::Undo);
        MainGame->StockPass() = 0;
        MainGame->SetStockLeft(0, stockLeft);
        MainGame->SetStockLeft(1, wasteLeft);
        c.setUp();
        EXPECT_EQ(EmptyPositionPlaceholder(c.kind, c.pileIndex), c.expected) << c.what;
    }
    MainGame->SetStockLeft(0, stockLeft);
    MainGame->SetStockLeft(1, wasteLeft);
}

TEST_F(CardPainting, EmptyPlacesDrawTheirPictureAndRaiseTheTableBottom)
{
    Canvas& buffer = TableBuffer.GetCanvas();
    GameParams.At(Param::ReserveRule, 0) = 9;
    // Draws reserve 2 while only the rule of reserve 0 is set, so the shared JQK picture must come
    // from the first reserve's rule.
    DrawEmptyPosition(EmptyPlaceKind::Reserve, 100, 100, 2, buffer);
    EXPECT_EQ(BufferPixel(100 + CardWidth / 2, 100 + CardHeight / 2),
              EmptyPositionJQKImage.GetCanvas().Pixel(CardWidth / 2, CardHeight / 2));
    DrawEmptyPosition(EmptyPlaceKind::Tableau, 300, 100, 0, buffer);
    EXPECT_EQ(BufferPixel(300 + CardWidth / 2, 100 + CardHeight / 2), PlaceholderColour("Position"));
    GameParams.At(Param::FoundationBase, 0) = 94;
    DrawEmptyPosition(EmptyPlaceKind::Foundation, 500, 100, 0, buffer);
    EXPECT_EQ(BufferPixel(500 + CardWidth / 2, 100 + CardHeight / 2),
              PatternAt(500 + CardWidth / 2, 100 + CardHeight / 2));
    // This kind draws bare table but still counts as a place. It lies at y 400 and the others at
    // 100, so the TableBottom checked next can only come from this call.
    DrawEmptyPosition(EmptyPlaceKind::None, 700, 400, 0, buffer);
    EXPECT_EQ(BufferPixel(700 + CardWidth / 2, 400 + CardHeight / 2),
              PatternAt(700 + CardWidth / 2, 400 + CardHeight / 2));
    EXPECT_EQ(MainGame->TableBottom(), 400 + CardHeight);
}

// A place holder drawn as the library draws them: table green outside its frame, slot green
// inside, a pressed slot's darker green in one spot and a mark of its own colour.
class PlaceholderOverBackground : public CardPainting {
protected:
    static constexpr QRgb Mark = 0xFFA0D0A0u;
    // Positions inside the picture, one for each kind of pixel: plain slot, pressed slot and mark.
    // They are kept apart from each other and from the corners, so every check reads one effect
    // alone.
    static constexpr int SlotX = 10, SlotY = 12, PressedX = 20, PressedY = 30, MarkX = 35, MarkY = 48;

    // The base class sets up first, then the test picture takes the place of three library
    // pictures of size B.
    void SetUp() override
    {
        CardPainting::SetUp();
        QImage picture(CardWidth, CardHeight, QImage::Format_RGB32);
        picture.fill(PlaceholderSlotKey);
        // Three pixels of the top-left corner and one of the bottom-right get the table key,
        // standing for the part outside the frame where the background must appear unshaded.
        for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {CardWidth - 1, CardHeight - 1}})
            picture.setPixel(x, y, PlaceholderTableKey);
        picture.setPixel(PressedX, PressedY, PlaceholderPressedKey);
        picture.setPixel(MarkX, MarkY, Mark);
        for (const char* code : {"_TABLEAU", "009", "021"})
            art.mainLibrary[std::string("WB") + code] = picture;
        // Loads the bitmaps again after the library was changed, so that pictures held ready, such
        // as the JQK one, are the test picture too.
        LoadCardBitmaps();
    }
    // What the place at (x, y) of the window must show: the clean table (table y = y + scroll).
    static void ExpectLaidOverTable(const std::function<QRgb(int, int)>& shown, int x, int y, int scroll,
                                    const char* what)
    {
        const auto under = [&](int dx, int dy) { return PatternAt(x + dx, y + dy + scroll); };
        // Multiplies before dividing, in whole numbers, so the result is rounded down: 200 at 13 /
        // 16 becomes 2600 / 16 = 162, and at 37 / 64 it becomes 7400 / 64 = 115.
        const auto shade = [](QRgb c, int n, int d) {
            return qRgb(qRed(c) * n / d, qGreen(c) * n / d, qBlue(c) * n / d);
        };
        EXPECT_EQ(shown(x, y), under(0, 0)) << what << ": the corner outside the frame shows the table";
        EXPECT_EQ(shown(x + CardWidth - 1, y + CardHeight - 1), under(CardWidth - 1, CardHeight - 1)) << what;
        EXPECT_EQ(shown(x + SlotX, y + SlotY), shade(under(SlotX, SlotY), 13, 16)) << what << ": the slot shades it";
        EXPECT_EQ(shown(x + PressedX, y + PressedY), shade(under(PressedX, PressedY), 37, 64)) << what;
        EXPECT_EQ(shown(x + MarkX, y + MarkY), Mark) << what << ": the mark is drawn as it is";
    }
};

TEST_F(PlaceholderOverBackground, EveryPlaceHolderShowsItsOutlineAndMarkOverTheBackground)
{
    struct Case {
        const char* what;
        int kind;
        std::function<void()> setUp;
    };
    // The rows take different ways to a picture: loaded by name, shared between reserves, and
    // belonging to a game family. The outcome must be the same for all of them.
    const Case cases[] = {
        {"named place holder of a tableau pile", EmptyPlaceKind::Tableau, [] {}},
        {"shared JQK picture of a reserve", EmptyPlaceKind::Reserve, [] { GameParams.At(Param::ReserveRule, 0) = 9; }},
        {"a family's own stock picture", EmptyPlaceKind::Stock, [] { GameParams.Set(Param::SpecialFamily, 8); }},
    };
    for (const Case& c : cases) {
        GameParams.Clear();
        c.setUp();
        SCOPED_TRACE(c.what);
        // Into the back buffer, then onto the window of a scrolled table: both read the clean
        // table at the table place.
        MainGame->ScrollShift() = 0;
        DrawEmptyPosition(c.kind, 300, 100, 0, TableBuffer.GetCanvas());
        ExpectLaidOverTable(BufferPixel, 300, 100, 0, "back buffer");
        // With a scroll of 30 the place at window y 200 lies over table row 230, and its key
        // pixels must be read there.
        MainGame->ScrollShift() = 30;
        DrawEmptyPosition(c.kind, 500, 200, 0, window.GetCanvas());
        ExpectLaidOverTable([&](int x, int y) { return WindowPixel(x, y); }, 500, 200, 30, "window");
    }
}

// Key pixels must come from the clean table and not from the canvas. Read from the canvas, the
// card drawn first would show through, and a second drawing would darken the slot again: 200 to
// 162, then to 131.
TEST_F(PlaceholderOverBackground, CoversWhatLayOnThePlaceAndShowsTheSameDrawnTwice)
{
    Canvas& buffer = TableBuffer.GetCanvas();
    DrawCard(1, 300, 100, PileKind::Waste, 0, buffer, false);
    DrawEmptyPosition(EmptyPlaceKind::Tableau, 300, 100, 0, buffer);
    const QImage once = TableBuffer.Image().copy(300, 100, CardWidth, CardHeight);
    ExpectLaidOverTable(BufferPixel, 300, 100, 0, "over a card");
    DrawEmptyPosition(EmptyPlaceKind::Tableau, 300, 100, 0, buffer);
    EXPECT_EQ(ImageDifference(TableBuffer.Image().copy(300, 100, CardWidth, CardHeight), once), "");
}

TEST_F(PlaceholderOverBackground, LaidAgainAtTheSamePlaceItShowsTheTableAsItIsNow)
{
    Canvas& buffer = TableBuffer.GetCanvas();
    DrawEmptyPosition(EmptyPlaceKind::Tableau, 300, 100, 0, buffer);
    ExpectLaidOverTable(BufferPixel, 300, 100, 0, "first");
    // The clean table painted anew (another background chosen): the same place holder at the same
    // place shows the new table, not the one it was first laid over.
    const QRgb red = qRgb(200, 40, 40);
    // Repaints the clean table itself, leaving the buffer as it is. A result kept from the first
    // drawing would still carry the old pattern at the same place.
    Canvas& table = TableBackground.GetCanvas();
    table.brush = Brush{red, BrushStyle::Solid};
    table.FillRect({0, 0, TableBackground.Width(), TableBackground.Height()});
    DrawEmptyPosition(EmptyPlaceKind::Tableau, 300, 100, 0, buffer);
    EXPECT_EQ(BufferPixel(300, 100), red);
    // The new red shaded by 13 / 16 and rounded down: 200 gives 162 and 40 gives 32.
    EXPECT_EQ(BufferPixel(300 + SlotX, 100 + SlotY), qRgb(200 * 13 / 16, 40 * 13 / 16, 40 * 13 / 16));
    EXPECT_EQ(BufferPixel(300 + MarkX, 100 + MarkY), Mark);
    // And a place a scrolled table puts elsewhere on the clean table reads it there.
    table.SetPixel(500, 230, qRgb(1, 2, 3));
    MainGame->ScrollShift() = 30;
    DrawEmptyPosition(EmptyPlaceKind::Tableau, 500, 200, 0, window.GetCanvas());
    EXPECT_EQ(WindowPixel(500, 200), qRgb(1, 2, 3));
}

// On a table painted in the table key colour the place holder must equal its own picture. That
// holds only while the slot key and the pressed key are the table key shaded by 13 / 16 and 37 /
// 64, so the three colours can't be changed one by one.
TEST_F(PlaceholderOverBackground, OnThePlainDefaultGreenShowsExactlyAsDrawn)
{
    TableBackground.GetCanvas().brush = Brush{PlaceholderTableKey, BrushStyle::Solid};
    TableBackground.GetCanvas().FillRect({0, 0, TableBackground.Width(), TableBackground.Height()});
    DrawEmptyPosition(EmptyPlaceKind::Tableau, 300, 100, 0, TableBuffer.GetCanvas());
    Bitmap picture;
    LoadPilePlaceholder(picture, "Position");
    EXPECT_EQ(ImageDifference(TableBuffer.Image().copy(300, 100, CardWidth, CardHeight), picture.Image()), "");
}

TEST_F(CardPainting, StackDepthMovesTheOriginAndDrawsTheEdges)
{
    PlaceStockGroup(0, 200, 100, std::string(52 * 3, '1'));
    Canvas& buffer = TableBuffer.GetCanvas();
    // Paints the buffer black first, so that places set back to bare table can be told from places
    // that were not touched.
    buffer.brush = Brush{ColourBlack, BrushStyle::Solid};
    buffer.FillRect({0, 0, 600, 400});
    DrawStackDepth(buffer, StackGroup::StockGroup, 0, 52 * 3, false, false);
    // 52 cards give a depth of 8, and the origin moves by it on both axes: 200 - 8 = 192 and 100 -
    // 8 = 92.
    EXPECT_EQ(MainGame->StockLeft(0), 192);
    EXPECT_EQ(MainGame->StockTop(0), 92);
    // What a deeper stack covered above and left of the new origin is bare table again, and so
    // are the top card's old and new places (the caller draws the card there), as a full redraw
    // finds them.
    EXPECT_EQ(BufferPixel(185, 85), PatternAt(185, 85));
    EXPECT_EQ(BufferPixel(185, 150), PatternAt(185, 150));
    EXPECT_EQ(BufferPixel(193, 93), PatternAt(193, 93));
    EXPECT_EQ(BufferPixel(230, 150), PatternAt(230, 150));
    // Beyond the places and the edges the table is left alone.
    EXPECT_EQ(BufferPixel(400, 300), ColourBlack);

    // Without force, the same depth again draws nothing.
    buffer.FillRect({0, 0, 600, 400});
    const QImage before = TableBuffer.Image();
    DrawStackDepth(buffer, StackGroup::StockGroup, 0, 52 * 3, false, false);
    EXPECT_EQ(TableBuffer.Image(), before);
    DrawStackDepth(buffer, StackGroup::StockGroup, 0, 52 * 3, true, false);
    EXPECT_NE(TableBuffer.Image(), before);

    // A foundation never goes deeper than 2; an index outside the groups does nothing.
    PlaceFoundation(3, 400, 100, "");
    DrawStackDepth(buffer, StackGroup::Foundations, 3, 52 * 3, true, false);
    // The 52 cards would give 8, but a foundation stops at 2: 400 - 2 = 398.
    EXPECT_EQ(MainGame->FoundationLeft(3), 398);
    DrawStackDepth(buffer, StackGroup::Foundations, 16, 52 * 3, true, false);
    DrawStackDepth(buffer, StackGroup::StockGroup, -1, 52 * 3, true, true);
}

TEST_F(CardPainting, CornerRestoringOnBothSurfaces)
{
    // With a scroll of 10 the corner at window row 100 is restored from table row 110, and in the
    // buffer it is written to row 110 as well.
    MainGame->ScrollShift() = 10;
    window.GetCanvas().brush = Brush{ColourBlack, BrushStyle::Solid};
    window.GetCanvas().FillRect({0, 0, ClientW, ClientH});
    TableBuffer.GetCanvas().brush = Brush{ColourBlack, BrushStyle::Solid};
    TableBuffer.GetCanvas().FillRect({0, 0, 600, 600});
    RestoreCardCorners(100, 100, 100 + CardWidth, 100 + CardHeight);
    EXPECT_EQ(WindowPixel(100, 100), PatternAt(100, 110));
    EXPECT_EQ(WindowPixel(101, 100), PatternAt(101, 110));
    // The third pixel along the edge stays black: only the corner group is restored, not the edge
    // between the corners.
    EXPECT_EQ(WindowPixel(102, 100), ColourBlack);
    // The right and bottom passed in lie one past the card, so the restored corner pixel is at
    // CardWidth - 1 and CardHeight - 1.
    EXPECT_EQ(BufferPixel(100 + CardWidth - 1, 110 + CardHeight - 1),
              PatternAt(100 + CardWidth - 1, 110 + CardHeight - 1));
    // Row 100 of the buffer must stay black. It would be overwritten if the window's row were used
    // there without adding the scroll position.
    EXPECT_EQ(BufferPixel(100, 100), ColourBlack);
}

}  // namespace
