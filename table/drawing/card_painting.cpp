// own
#include "table/drawing/card_painting.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/stock_actions.h"
#include "engine/model/table_model.h"
#include "platform/waits.h"
#include "table/cards/card_images.h"
#include "table/cards/card_sets.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/card_corners.h"
#include "table/drawing/table_surfaces.h"
#include "table/places/card_places.h"
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"

// std
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Draws cards, card backs, empty-place pictures and the visible thickness of stacked piles, and
// puts clean table back at card corners. Before a card or back is copied to a canvas, the corner
// pixels of its shared picture are overwritten from what lies beneath, so lower cards must be
// drawn first. Empty places go by name from the game's rules to PlaceholderImage, where key
// colours become table pixels, and then to the canvas. DrawStackDepth moves a pile's origin and
// erases around it, so the top card is drawn after it. TableBackground supplies the clean table
// throughout.
std::string CardPaintingFilaName(int index)
{
    char name[16];
    // Indexes count from 0 and names from 1, so index 0 gives "Fila01".
    std::snprintf(name, sizeof name, "Fila%02d", index + 1);
    return name;
}

const std::string& CardPaintingPileString(int list, int index)
{
    // The result is a reference, so an index out of range needs a string that outlives the call.
    static const std::string empty;
    const PileList& piles = list == 0 ? StockPiles : FoundationPiles;
    if (index < 0 || index >= static_cast<int>(piles.size()))
        return empty;
    return piles[static_cast<std::size_t>(index)];
}

// The corner groups of a picture taken from what lies under R (window coordinates) on the canvas:
// the top ones from the canvas itself, the bottom ones from the clean table.
void TakeCornersFromPlace(Bitmap& picture, const PixelRect& windowRect, Canvas& canvas, bool depth)
{
    Canvas& image = picture.GetCanvas();
    // The picture's rectangle takes the height of the place, not of a whole card: for a back cut
    // to 20 rows the bottom corners are set in row 19, the last one copied.
    const PixelRect imageRect = RectAt(0, 0, windowRect.Width(), windowRect.Height());
    CopyTopCornerPixels(canvas, CanvasRect(canvas, windowRect), image, imageRect);
    Canvas& background = TableBackground.GetCanvas();
    const PixelRect backgroundRect = CanvasRect(background, windowRect);
    if (depth)
        CopyBottomCornersSilverRight(background, backgroundRect, image, imageRect);
    else
        CopyBottomCornerPixels(background, backgroundRect, image, imageRect);
}

// A named place holder loaded into PlaceholderImage and drawn over the table.
void DrawNamedPlaceholder(const std::string& logicalName, int x, int y, Canvas& canvas)
{
    // PlaceholderImage is both source and result here. That works because LayPlaceholderOverTable
    // edits a copy and assigns it back as its last step.
    LoadPilePlaceholder(PlaceholderImage, logicalName);
    LayPlaceholderOverTable(PlaceholderImage, x, y);
    DrawCardBitmap(PlaceholderImage, x, y, canvas);
}

// A place-holder picture of another bitmap drawn over the table.
void DrawPlaceholderPicture(const Bitmap& picture, int x, int y, Canvas& canvas)
{
    LayPlaceholderOverTable(picture, x, y);
    DrawCardBitmap(PlaceholderImage, x, y, canvas);
}

// A background pixel scaled by numerator / denominator in each colour.
QRgb ShadedPixel(QRgb pixel, int numerator, int denominator)
{
    // Multiplying before the integer division keeps the precision: 200 at 13 / 16 gives 162, while
    // dividing first would give 0 for a fraction below 1.
    return qRgb(qRed(pixel) * numerator / denominator, qGreen(pixel) * numerator / denominator,
                qBlue(pixel) * numerator / denominator);
}

// The reserve's place holder by the reserve rules; "" for the shared JQK picture.
std::string ReservePlaceholderName(int pileIndex)
{
    // Reserves outside the rule array read its first entry.
    const int rule = GameParams.ReserveRule(std::clamp(pileIndex, 0, 15));
    const int firstRule = GameParams.ReserveRule(0);
    // The order of the tests matters. A pile's own rule 4 wins; after that a first reserve with
    // rule 9 or 8 decides for the other reserves too. With first rule 8, a pile of rule 88 gets
    // "Foundation13", not "Foundation11".
    if (rule == 4)
        return "Position";
    if (firstRule == 9)
        return "";
    if (firstRule == 8)
        return "Foundation13";
    switch (rule) {
        case 88:
            return "Foundation11";
        case 89:
        case 119:
            return "Foundation12";
        case 90:
            return "Foundation13";
        case 107:
        case 147:
            return "FoundationA";
        case 148:
            return "Foundation2";
        default:
            return "EmptyPosition";
    }
}

// The base-mark place holder of a base code; "" for none, "-" for bare table.
std::string BaseMarkName(int baseCode)
{
    switch (baseCode) {
        case 1:
        case 58:
        case 81:
        case 85:
            return "FoundationA";
        case 2:
        case 90:
            return "Foundation2";
        case 13:
        case 64:
        case 84:
            return "Foundation13";
        case 94:
            return "-";
        default:
            break;
    }
    // 2 and 13 are handled in the switch because other codes share their pictures; a code such as
    // 7 gives "Foundation7".
    if (baseCode >= 3 && baseCode <= 12)
        return "Foundation" + std::to_string(baseCode);
    return "";
}

bool UsesFamilyStockPicture()
{
    // Five of the families use the picture unconditionally. KingQueenJackPiles uses it while no
    // code 4 is counted in the undo log, so its answer can change as that log changes.
    const int family = GameParams.SpecialFamily();
    return family == Family::AdjacentPairsA || family == Family::SameRowOrColumnPairs ||
           family == Family::SwapAndFill || family == Family::AdjacentPairsB || family == Family::AdjacentPairsC ||
           (family == Family::KingQueenJackPiles && CountCodeInGroups(CodeLog::Undo, 4) == 0);
}

std::string StockPlaceholderName()
{
    const int redeals = GameParams.RedealsAllowed();
    const bool passesLeft = StockPassRemains();
    if (GameParams.RedealMethod() > 0 && passesLeft)
        return "StockUp";
    // A pile string holds three characters a card, so this asks for an empty first pile and at
    // most one card in the second. It comes before the pass test: with a redeal method of 0 the
    // stop sign shows here even if a pass remains or redeals is negative.
    if (CardPaintingPileString(0, 0).empty() && CardPaintingPileString(0, 1).size() <= 3)
        return "StockStop";
    if (passesLeft || redeals < 0)
        return "StockUp";
    return "StockStop";
}

std::string WastePlaceholderName()
{
    if (GameParams.StockShown() == 1)
        return "StockVisible";
    // A hidden stock is turned by a press on its empty waste: the place to press while the stock
    // holds cards, the empty stock's sign after.
    if (StockHiddenBehindWaste())
        return CardPaintingPileString(0, 0).empty() ? StockPlaceholderName() : "StockVisible";
    // No redeals at all gives the stop sign before the method is looked at. An empty name from the
    // next test means that nothing is drawn on the waste's place.
    const int redeals = GameParams.RedealsAllowed();
    if (redeals == 0)
        return "StockStop";
    if (GameParams.RedealMethod() <= 0 || GameParams.StockShown() != 0)
        return "";
    return StockPassRemains() ? "StockUp" : "StockStop";
}

// The places of the other stacked piles (the stock group and the foundations): from the
// displaced origin to the lower right of the undisplaced card, in window coordinates.
std::vector<PixelRect> OtherStackedPiles(int group, int pileIndex)
{
    // The pile being drawn is left out, since a kept place is not erased and its own old picture
    // would stay. With 71 pixel wide cards and a depth of 3, a place runs from cx - 3 to cx + 71,
    // 74 pixels in all.
    std::vector<PixelRect> places;
    for (int i = 0; i < 3; ++i)
        if (!(group == StackGroup::StockGroup && i == pileIndex) && IsOnTable(MainGame->StockLeft(i)) &&
            IsOnTable(MainGame->StockTop(i)))
            places.push_back({MainGame->StockLeft(i), MainGame->StockTop(i), MainGame->StockCopyX(i) + CardWidth,
                              MainGame->StockCopyScrolledY(i) + CardHeight});
    for (int i = 0; i < 16; ++i)
        if (!(group == StackGroup::Foundations && i == pileIndex) && IsOnTable(MainGame->FoundationLeft(i)) &&
            IsOnTable(MainGame->FoundationTop(i)))
            places.push_back({MainGame->FoundationLeft(i), MainGame->FoundationTop(i),
                              MainGame->FoundationCopyX(i) + CardWidth,
                              MainGame->FoundationCopyScrolledY(i) + CardHeight});
    return places;
}

// The card places of the tableau piles and reserves (an empty pile's place holder at its origin),
// in window coordinates: the whole table draws them after the stacked piles, so a stack's bands and
// edges never show over them.
std::vector<PixelRect> TableauAndReservePlaces()
{
    std::vector<PixelRect> places;
    const auto add = [&places](const std::string& name, const std::string& pile, int index, int left, int top) {
        if (!IsOnTable(left) || !IsOnTable(top))
            return;
        const int count = static_cast<int>(pile.size() / 3);
        if (count == 0)
            places.push_back(CardRectAt(left, top));
        // Gaps hold no card and are not kept, so bands may be erased there. The place functions
        // get the position counted from the pile's end: in a pile of five, p = 0 passes 5 and the
        // last card passes 1.
        for (int p = 0; p < count; ++p)
            if (PileCardAt(pile, p) > 0)
                places.push_back(
                    CardRectAt(PileCardLeft(name, index, count - p, true), PileCardTop(name, index, count - p, true)));
    };
    // The smallest of the three limits is used, so neither the rule's count nor the fixed 40 can
    // index past the piles that exist.
    for (int i = 0; i < std::min({GameParams.TableauCount(), 40, static_cast<int>(TableauPiles.size())}); ++i)
        add(CardPaintingFilaName(i), TableauPiles[static_cast<std::size_t>(i)], i, TableauSlotLeft(i),
            TableauSlotTop(i));
    for (int j = 0; j < std::min({GameParams.ReserveCount(), 16, static_cast<int>(ReservePiles.size())}); ++j) {
        char name[24];
        std::snprintf(name, sizeof name, "Appogg%02d", j + 1);
        add(name, ReservePiles[static_cast<std::size_t>(j)], j, MainGame->ReserveLeft(j), MainGame->ReserveTop(j));
    }
    return places;
}

// Erases a band of what a deeper stack covered, leaving out the places of the other stacked piles:
// piles that lie closer together than the deepest stack would otherwise lose an edge of their
// cards to their neighbour's band.
void EraseStackBand(Canvas& target, const PixelRect& band, const std::vector<PixelRect>& keep)
{
    // The rows between two edges of the kept places keep the same columns: each such run of rows
    // is erased as rectangles, not row by row.
    if (band.top >= band.bottom)
        return;
    // A band from 10 to 30 with a kept place from 15 to 20 gives the edges 10, 15, 20 and 30,
    // hence three runs of rows. Edges outside the band are not added.
    std::vector<int> edges{band.top, band.bottom};
    for (const PixelRect& place : keep) {
        if (place.top > band.top && place.top < band.bottom)
            edges.push_back(place.top);
        if (place.bottom > band.top && place.bottom < band.bottom)
            edges.push_back(place.bottom);
    }
    std::sort(edges.begin(), edges.end());
    // Places often share an edge; without removing duplicates there would be runs with no rows.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::pair<int, int>> kept;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e];
        const int bottom = edges[e + 1];
        kept.clear();
        // No kept place starts or ends inside a run, so testing the run's top row answers for its
        // other rows too.
        for (const PixelRect& place : keep)
            if (top >= place.top && top < place.bottom && place.right > band.left && place.left < band.right)
                kept.push_back({std::max(place.left, band.left), std::min(place.right, band.right)});
        std::sort(kept.begin(), kept.end());
        // Sweeps from left to right over the sorted spans, erasing the gaps between them. In a
        // band from 0 to 100 with kept spans 20 to 40 and 30 to 60, it erases 0 to 20 and 60 to
        // 100. Taking the maximum keeps x from moving back when one span lies inside an earlier
        // one.
        int x = band.left;
        for (const auto& [from, to] : kept) {
            if (from > x)
                EraseFromBackground(target, {x, top, from, bottom});
            x = std::max(x, to);
        }
        if (x < band.right)
            EraseFromBackground(target, {x, top, band.right, bottom});
    }
}

std::string FamilyStockPictureName() { return std::string("W") + CurrentCardSizeLetter() + "021"; }

}  // namespace

PixelRect CardRectAt(int x, int y) { return RectAt(x, y, CardWidth, CardHeight); }

// Records how far down the table cards reach. The value is raised here and not lowered.
void RaiseTableBottom(int windowY)
{
    if (!MainGame || !IsOnTable(windowY))
        return;
    // Adding the scroll position turns a window position into a table position: 300 with a card
    // height of 96 and a scroll of 50 gives 446. The clamp comes before the cast, as the stored
    // value has 16 bits.
    const int bottom = std::clamp(windowY + CardHeight + TableScrollPosition(), -32768, 32767);
    if (bottom > MainGame->TableBottom())
        MainGame->TableBottom() = static_cast<std::int16_t>(bottom);
}

void DrawCard(int code, int x, int y, int pileKind, int pileIndex, Canvas& canvas, bool depth)
{
    if (!IsOnTable(x) || !IsOnTable(y))
        return;
    // A code outside the deck, such as a gap's 0, draws nothing, but the table bottom below is
    // still raised for its place.
    if (code >= 1 && code <= LastCardCode) {
        // This is the deck's shared picture, not a copy. Its corners still hold what the last
        // drawing put there, so they must be set anew for each place.
        Bitmap& picture = CardImages[static_cast<std::size_t>(IndexInDeck(code))];
        const PixelRect place = CardRectAt(x, y);
        const int fanType = GameParams.TableauFanType();
        if (pileKind == PileKind::Tableau &&
            (fanType == 2 || fanType == 6 || fanType == 10 || GameParams.TableauFanPattern() != 0)) {
            // Type 11 means that each pile has its own fan type. It reaches this point through a
            // fan pattern other than 0, as the type alone does not pass the test above.
            const int fan = fanType == 11 ? TableauPileFanType(std::max(pileIndex, 0)) : fanType;
            const PixelRect imageRect = RectAt(0, 0, CardWidth, CardHeight);
            // For types 2 and 6 the left corners come from the canvas, where the neighbouring card
            // is already drawn, and the right ones from TableBuffer; other types here take the two
            // sides the other way round.
            if (fan == 2 || fan == 6)
                CopyCornersRightFromBuffer(canvas, place, picture.GetCanvas(), imageRect);
            else
                CopyCornersLeftFromBuffer(canvas, place, picture.GetCanvas(), imageRect);
        } else {
            TakeCornersFromPlace(picture, place, canvas, depth);
        }
        // The whole rectangle is copied, corners included, so the corner pixels must be in the
        // picture by now.
        canvas.CopyRect(x, CanvasY(canvas, y), CardWidth, CardHeight, picture.GetCanvas(), 0, 0);
    }
    RaiseTableBottom(y);
}

void DrawCardBack(int x, int y, int height, Canvas& canvas, bool depth)
{
    if (!IsOnTable(x) || !IsOnTable(y))
        return;
    const PixelRect place = RectAt(x, y, CardWidth, height);
    // With a height of 0 or less no back is drawn, yet the table bottom is raised, by a full card
    // height whatever the height drawn.
    if (height > 0) {
        TakeCornersFromPlace(CardBackImage, place, canvas, depth);
        canvas.CopyRect(x, CanvasY(canvas, y), CardWidth, height, CardBackImage.GetCanvas(), 0, 0);
    }
    RaiseTableBottom(y);
}

void DrawCardBitmap(Bitmap& bitmap, int x, int y, Canvas& canvas)
{
    if (!IsOnTable(x) || !IsOnTable(y))
        return;
    canvas.CopyRect(x, CanvasY(canvas, y), CardWidth, CardHeight, bitmap.GetCanvas(), 0, 0);
}

// Makes the same choices as DrawEmptyPosition but returns the name and draws nothing, so a change
// of rule in one must be made in the other. An empty name stands for a place with no picture.
std::string EmptyPositionPlaceholder(int kind, int pileIndex)
{
    const int index = std::max(pileIndex, 0);
    switch (kind) {
        case EmptyPlaceKind::Stock:
            return UsesFamilyStockPicture() ? FamilyStockPictureName() : StockPlaceholderName();
        case EmptyPlaceKind::Waste:
            return WastePlaceholderName();
        case EmptyPlaceKind::Foundation: {
            // Build rule 10 overrides the pile's base and is treated as base 12, giving
            // "Foundation12".
            const std::string mark =
                BaseMarkName(GameParams.FoundationBuildRule(index) == 10 ? 12 : GameParams.FoundationBase(index));
            if (mark == "-")
                return "";
            return mark.empty() ? "Foundation" : mark;
        }
        case EmptyPlaceKind::Reserve: {
            const std::string name = ReservePlaceholderName(pileIndex);
            return name.empty() ? "EmptyPositionJQK" : name;
        }
        case EmptyPlaceKind::Tableau: {
            const int firstCard = GameParams.TableauFirstCard(index);
            const std::string mark = BaseMarkName(firstCard);
            if (mark == "-")
                return "";
            if (!mark.empty())
                return mark;
            return firstCard != 0 ? "FirstTableauAll" : "Position";
        }
        case EmptyPlaceKind::SecondWaste:
            return "StockVisible";
        default:
            return "";
    }
}

void DrawEmptyPosition(int kind, int x, int y, int pileIndex, Canvas& canvas)
{
    if (!IsOnTable(x) || !IsOnTable(y))
        return;
    // These settings stay on the canvas after the call; a place off the table has returned before
    // they are touched.
    canvas.pen.colour = ColourBlack;
    canvas.pen.style = PenStyle::Solid;
    canvas.brush.colour = ColourBlack;
    // Pile rule arrays are read at entry 0 for a pile index below 0 (a pile that is not one of its
    // group's, such as the stock group's).
    const int index = std::max(pileIndex, 0);
    switch (kind) {
        case EmptyPlaceKind::Stock:
            if (UsesFamilyStockPicture()) {
                // The local picture may go at the end of the block, since DrawPlaceholderPicture
                // leaves the finished result in PlaceholderImage.
                Bitmap picture;
                LoadLibraryImage(picture, FamilyStockPictureName());
                DrawPlaceholderPicture(picture, x, y, canvas);
            } else {
                DrawNamedPlaceholder(StockPlaceholderName(), x, y, canvas);
            }
            break;
        case EmptyPlaceKind::Waste: {
            const std::string name = WastePlaceholderName();
            if (!name.empty())
                DrawNamedPlaceholder(name, x, y, canvas);
            break;
        }
        case EmptyPlaceKind::Foundation: {
            const int base = GameParams.FoundationBuildRule(index) == 10 ? 12 : GameParams.FoundationBase(index);
            // False means that the code has no mark, and the general picture follows. Bare table
            // counts as drawn and returns true, so nothing is laid over it.
            if (!DrawFoundationBaseMark(base, x, y, canvas))
                DrawNamedPlaceholder("Foundation", x, y, canvas);
            break;
        }
        case EmptyPlaceKind::Reserve: {
            const std::string name = ReservePlaceholderName(pileIndex);
            if (name.empty())
                DrawPlaceholderPicture(EmptyPositionJQKImage, x, y, canvas);
            else
                DrawNamedPlaceholder(name, x, y, canvas);
            break;
        }
        case EmptyPlaceKind::Tableau: {
            const int firstCard = GameParams.TableauFirstCard(index);
            if (!DrawFoundationBaseMark(firstCard, x, y, canvas))
                DrawNamedPlaceholder(firstCard != 0 ? "FirstTableauAll" : "Position", x, y, canvas);
            break;
        }
        case EmptyPlaceKind::SecondWaste:
            DrawNamedPlaceholder("StockVisible", x, y, canvas);
            break;
        default:
            break;
    }
    canvas.brush.style = BrushStyle::Solid;
    RaiseTableBottom(y);
}

// Replaces the key colours of a place-holder picture by the table under the window position x, y.
// The result goes to PlaceholderImage, overwriting what that held.
void LayPlaceholderOverTable(const Bitmap& picture, int x, int y)
{
    // Bitmaps hold RGB32 pictures: whole rows are read and written in place.
    QImage laid = picture.Image().copy();
    const QImage& background = TableBackground.Image();
    const int top = CanvasY(TableBackground.GetCanvas(), y);
    // Clips the columns to the background. At x = -5 the first column is 5; at x = 750 on a
    // background 800 wide, a picture of 71 columns ends at 50. Pixels outside keep their key
    // colours.
    const int firstColumn = std::max(0, -x);
    const int endColumn = std::min(laid.width(), background.width() - x);
    for (int row = 0; row < laid.height(); ++row) {
        const int backgroundRow = top + row;
        if (backgroundRow < 0 || backgroundRow >= background.height())
            continue;
        auto* pixels = reinterpret_cast<QRgb*>(laid.scanLine(row));
        const auto* under = reinterpret_cast<const QRgb*>(background.constScanLine(backgroundRow));
        for (int column = firstColumn; column < endColumn; ++column) {
            // The top byte of an RGB32 pixel carries no colour and may differ, so it is set to FF
            // before comparing with the keys.
            const QRgb pixel = pixels[column] | 0xFF000000u;
            // The table key shows the table unchanged, the slot key at 13/16 of its brightness and
            // the pressed key at 37/64. Other colours stay as the picture has them.
            if (pixel == PlaceholderTableKey)
                pixels[column] = under[x + column];
            else if (pixel == PlaceholderSlotKey)
                pixels[column] = ShadedPixel(under[x + column], 13, 16);
            else if (pixel == PlaceholderPressedKey)
                pixels[column] = ShadedPixel(under[x + column], 37, 64);
        }
    }
    PlaceholderImage.AssignImage(laid);
}

bool DrawFoundationBaseMark(int baseCode, int x, int y, Canvas& canvas)
{
    const std::string name = BaseMarkName(baseCode);
    if (name.empty())
        return false;
    if (name == "-") {
        // No picture: the place shows bare table.
        PlaceholderImage.SetSize(CardWidth, CardHeight);
        // The patch of table goes through PlaceholderImage, so that image holds what was last
        // drawn here just as it does for a named mark.
        Canvas& background = TableBackground.GetCanvas();
        PlaceholderImage.GetCanvas().CopyRect(0, 0, CardWidth, CardHeight, background, x, CanvasY(background, y));
        DrawCardBitmap(PlaceholderImage, x, y, canvas);
        return true;
    }
    DrawNamedPlaceholder(name, x, y, canvas);
    return true;
}

void DrawEmptyTableauAndReserves(Canvas& canvas)
{
    for (int i = 0; i < std::min(GameParams.TableauCount(), 40); ++i) {
        // A pile whose first place is a gap (the grids dealt with gaps) shows no empty place: no
        // card will come to cover it, and the whole table draws none there.
        const bool firstPlaceIsGap =
            i < static_cast<int>(TableauPiles.size()) && TableauPiles[static_cast<std::size_t>(i)].rfind("000", 0) == 0;
        if (IsOnTable(TableauSlotLeft(i)) && !firstPlaceIsGap)
            DrawEmptyPosition(EmptyPlaceKind::Tableau, TableauSlotLeft(i), TableauSlotTop(i), i, canvas);
    }
    // Reserve positions are read from MainGame, so without a game the function ends after the
    // tableau.
    if (!MainGame)
        return;
    for (int j = 0; j < std::min(GameParams.ReserveCount(), 16); ++j)
        if (IsOnTable(MainGame->ReserveLeft(j)))
            DrawEmptyPosition(EmptyPlaceKind::Reserve, MainGame->ReserveLeft(j), MainGame->ReserveTop(j), j, canvas);
}

namespace {

void DrawStockStateImage(const std::string& name)
{
    Canvas* window = WindowCanvas();
    if (!MainGame)
        return;
    if (window) {
        // The picture goes on the stock's place if the stock is shown and empty, otherwise on the
        // second pile's place if the stock deals to the waste and that is empty. If neither holds,
        // nothing is drawn. It goes to the window and not to TableBuffer.
        if (GameParams.StockShown() == 1 && CardPaintingPileString(0, 0).empty())
            DrawNamedPlaceholder(name, MainGame->StockLeft(0), MainGame->StockTop(0), *window);
        else if (GameParams.StockToWaste() == 1 && CardPaintingPileString(0, 1).empty())
            DrawNamedPlaceholder(name, MainGame->StockLeft(1), MainGame->StockTop(1), *window);
    }
}

}  // namespace

void StockImageDown()
{
    DrawStockStateImage("StockDown");
    // The pressed state is set even when no picture was drawn.
    if (MainGame)
        MainGame->StockPressed() = 1;
}

void StockImageUp()
{
    DrawStockStateImage("StockUp");
    BusyWait(50);
}

// No card or one card gives 0, two to six cards give 1, and then one more for every seven: 24
// cards give 24 / 7 + 1 = 4. The limit is 15 for the stock group, reached at 98 cards, and 2 for
// the foundations, reached at 7.
int StackDepthFor(int group, int pileStringLength)
{
    const int cards = pileStringLength / 3;
    int depth = 0;
    if (cards == 2)
        depth = 1;
    else if (cards >= 3)
        depth = cards / 7 + 1;
    return std::min(depth, group == StackGroup::StockGroup ? 15 : 2);
}

// Shifts a stacked pile's origin up and left by its depth and draws the edges of the cards
// beneath. The erased bands take in the first row and column of the top card's place, so the
// caller has to draw that card afterwards.
void DrawStackDepth(Canvas& canvas, int group, int pileIndex, int pileStringLength, bool force, bool alsoIntoBuffer)
{
    const bool stockGroup = group == StackGroup::StockGroup;
    if (!MainGame || pileIndex < 0 || pileIndex >= (stockGroup ? 3 : 16))
        return;
    const int maxDepth = stockGroup ? 15 : 2;
    const int depth = StackDepthFor(group, pileStringLength);
    const int cx = stockGroup ? MainGame->StockCopyX(pileIndex) : MainGame->FoundationCopyX(pileIndex);
    const int cy = stockGroup ? MainGame->StockCopyScrolledY(pileIndex) : MainGame->FoundationCopyScrolledY(pileIndex);
    // The old origin is read before the setters below change it, as it is needed both for the
    // early return and for erasing the old place.
    const int left = stockGroup ? MainGame->StockLeft(pileIndex) : MainGame->FoundationLeft(pileIndex);
    const int top = stockGroup ? MainGame->StockTop(pileIndex) : MainGame->FoundationTop(pileIndex);
    if (!force && left == cx - depth && top == cy - depth)
        return;
    // The setters take table positions, while the comparison above uses window positions. With cy
    // = 40, a depth of 3 and a scroll of 100, 137 is stored for a window position of 37.
    const int tableTop = cy - depth + TableScrollPosition();
    if (stockGroup) {
        MainGame->SetStockLeft(pileIndex, cx - depth);
        MainGame->SetStockTop(pileIndex, tableTop);
    } else {
        MainGame->SetFoundationLeft(pileIndex, cx - depth);
        MainGame->SetFoundationTop(pileIndex, tableTop);
    }
    // The new origin is already stored at this point, so a pile off the table still keeps the
    // right depth.
    if (!IsOnTable(cx) || !IsOnTable(cy))
        return;

    // The strip is cut to the current depth from the far end of the edge picture: a depth of 3
    // takes the four rows 12 to 15. The right edge does the same with columns.
    Bitmap bottomEdge(CardWidth + 11, depth + 1);
    bottomEdge.SetTransparent(true);
    bottomEdge.SetTransparentColour(ColourBlue);
    bottomEdge.GetCanvas().CopyRect(0, 0, CardWidth + 11, depth + 1, StackEdgeBottomImage.GetCanvas(), 0, 15 - depth);
    Bitmap rightEdge(depth + 1, CardHeight + 13);
    rightEdge.SetTransparent(true);
    rightEdge.SetTransparentColour(ColourBlue);
    rightEdge.GetCanvas().CopyRect(0, 0, depth + 1, CardHeight + 13, StackEdgeRightImage.GetCanvas(), 15 - depth, 0);

    // The bands cover what the deepest stack could have reached above and left of the present one.
    // For the stock group at depth 3 the top band has 15 - 3 + 1 = 13 rows, from cy - 15 to cy -
    // 3.
    const PixelRect topBand = RectAt(cx - maxDepth, cy - maxDepth, CardWidth + maxDepth + 1, maxDepth - depth + 1);
    const PixelRect leftBand = RectAt(cx - maxDepth, cy - maxDepth + 1, maxDepth - depth + 1, CardHeight + maxDepth);
    // Nor do the edges reach into a neighbour's place.
    std::vector<PixelRect> neighbours = OtherStackedPiles(group, pileIndex);
    for (const PixelRect& place : TableauAndReservePlaces())
        neighbours.push_back(place);
    // Filling a neighbour's place with the transparent colour makes Draw leave the neighbour as it
    // is. The place is moved into the strip's own coordinates: a place at 200 over a strip at 180
    // starts at column 20.
    const auto keepNeighbours = [&](Bitmap& edge, int x, int y) {
        Canvas& edgeCanvas = edge.GetCanvas();
        edgeCanvas.brush = Brush{ColourBlue, BrushStyle::Solid};
        for (const PixelRect& place : neighbours)
            edgeCanvas.FillRect(place.Translated(-x, -y));
    };
    // These positions must match the ones given to Draw in drawOn, or the wrong part of a strip is
    // blanked.
    keepNeighbours(bottomEdge, cx - 13, cy + CardHeight - depth - 1);
    keepNeighbours(rightEdge, cx + CardWidth - depth - 1, cy - 13);
    // The top card's old and new places are bare table first, as a full redraw finds them: the top
    // card drawn at the old place would otherwise show beside the edges of a deeper stack, and the
    // edges of a deeper stack at the top-right corner of a shallower one (a card's corner pixels
    // come from what lies under it).
    const PixelRect oldPlace = RectAt(left, top, CardWidth, CardHeight);
    const PixelRect cardPlace = RectAt(cx - depth, cy - depth, CardWidth, CardHeight);
    const bool oldPlaceOnTable = IsOnTable(left) && IsOnTable(top);
    // Order matters: the places are cleared before the edges so as not to wipe them, and the bands
    // after, because the strips start 13 pixels left of and above the undisplaced card and can
    // reach into the bands.
    auto drawOn = [&](Canvas& target) {
        if (oldPlaceOnTable)
            EraseStackBand(target, oldPlace, neighbours);
        EraseStackBand(target, cardPlace, neighbours);
        target.Draw(cx - 13, CanvasY(target, cy + CardHeight - depth - 1), bottomEdge);
        target.Draw(cx + CardWidth - depth - 1, CanvasY(target, cy - 13), rightEdge);
        EraseStackBand(target, topBand, neighbours);
        EraseStackBand(target, leftBand, neighbours);
    };
    drawOn(canvas);
    // When the canvas is the buffer itself, the drawing is already done and is not repeated.
    if (alsoIntoBuffer && &canvas != &TableBuffer.GetCanvas())
        drawOn(TableBuffer.GetCanvas());
}

void RestoreCardCornersOnCanvas(Canvas& canvas, const PixelRect& windowRect)
{
    Canvas& background = TableBackground.GetCanvas();
    CopyCornerPixels(background, CanvasRect(background, windowRect), canvas, CanvasRect(canvas, windowRect));
}

void RestoreCardCorners(int left, int top, int right, int bottom)
{
    const PixelRect rect{left, top, right, bottom};
    // There may be no window canvas; the buffer is restored in either case, so that it does not
    // keep the old corners.
    if (Canvas* window = WindowCanvas())
        RestoreCardCornersOnCanvas(*window, rect);
    RestoreCardCornersOnCanvas(TableBuffer.GetCanvas(), rect);
}

void RestoreTableauCardCorners(int pileIndex)
{
    if (pileIndex < 0 || pileIndex >= 40)
        return;
    const PixelRect rect =
        CardRectAt(PileCardLeft(CardPaintingFilaName(pileIndex), pileIndex, 0, false), TableauSlotTop(pileIndex));
    const int count = PileCardCount(TableauPiles[static_cast<std::size_t>(pileIndex)]);
    const int fan = TableauPileFanType(pileIndex);
    // A single card gets its four corners back. Otherwise a pile that does not fan sideways gets
    // the top two, an empty one included, and a sideways fan gets none.
    int corners = 0;
    if (count == 1)
        corners = CardCorner::All;
    else if (fan != FanType::Right && fan != FanType::ShortRight && fan != FanType::Left)
        // A sideways fan's top card lies over the card before it, whose edge shows at its corner.
        corners = CardCorner::Top;
    if (corners == 0)
        return;
    Canvas& background = TableBackground.GetCanvas();
    auto restoreOn = [&](Canvas& target) {
        CopyCornerGroups(background, CanvasRect(background, rect), target, CanvasRect(target, rect), corners);
    };
    if (Canvas* window = WindowCanvas())
        restoreOn(*window);
    restoreOn(TableBuffer.GetCanvas());
}
