// own
#include "table/drawing/highlight_marks.h"
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "core/settings/preferences.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "platform/bitmap.h"
#include "table/cards/card_images.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/card_corners.h"
#include "table/drawing/card_painting.h"
#include "table/drawing/pile_drawing.h"
#include "table/drawing/table_surfaces.h"
#include "table/places/card_places.h"
#include "table/places/card_size.h"
#include "table/places/hit_testing.h"

// std
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

QRgb HighlightColor(int index, QRgb fallback)
{
    // The stored values, 0x00BBGGRR.
    static constexpr std::array<std::uint32_t, 15> values = {
        0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0xDCB9FF, 0x4646FF, 0x80FFFF, 0xA00000,
        0x808000, 0x408000, 0xFF80FF, 0x400080, 0x008080, 0x000080, 0xC0C0C0,
    };
    if (index < 0 || index >= static_cast<int>(values.size()))
        return fallback;
    return ColourFromWindowsValue(values[static_cast<std::size_t>(index)]);
}

void DrawHighlightMark(int x, int y, int width, int height, Canvas& canvas, int markType, int colourIndex,
                       bool withoutInset)
{
    if (markType == HighlightMark::None)
        return;
    y = CanvasY(canvas, y);
    const Pen savedPen = canvas.pen;
    const Brush savedBrush = canvas.brush;
    if (!withoutInset) {
        x += 1;
        y += 1;
        width -= 1;
        height -= 1;
    }
    switch (markType) {
        case HighlightMark::Solid:
            canvas.brush.style = BrushStyle::Solid;
            break;
        case HighlightMark::BDiagonal:
            canvas.brush.style = BrushStyle::BDiagonal;
            break;
        case HighlightMark::Cross:
            canvas.brush.style = BrushStyle::Cross;
            break;
        case HighlightMark::DiagCross:
            canvas.brush.style = BrushStyle::DiagCross;
            break;
        default:
            break;
    }
    const QRgb colour = HighlightColor(colourIndex, ColourBlack);
    if (markType == HighlightMark::Hatched) {
        const int w = width - 1;
        const int h = height - 1;
        if (w > 0 && h > 0) {
            Bitmap hatch(w, h);
            hatch.SetTransparent(true);
            hatch.SetTransparentColour(ColourWhite);
            Canvas& pattern = hatch.GetCanvas();
            pattern.pen = Pen{colour, PenStyle::Solid, 1};
            for (int i = 0; i <= h; i += 2) {
                pattern.MoveTo(0, i);
                pattern.LineTo(h, i + h);
            }
            for (int i = 0; i <= w; i += 2) {
                pattern.MoveTo(i, 0);
                pattern.LineTo(i + h, h);
            }
            if (!withoutInset)
                PaintCornerPixels(ColourWhite, pattern, RectAt(0, 0, CardWidth, CardHeight));
            canvas.Draw(x, y, hatch);
        }
    } else {
        canvas.pen.colour = colour;
        canvas.brush.colour = colour;
        canvas.pen.style = PenStyle::Clear;
        canvas.FillRect(RectAt(x, y, width, height));
    }
    canvas.pen = savedPen;
    canvas.brush = savedBrush;
}

void InvertCardKeepCorners(Canvas& canvas, bool onWindow, const PixelRect& rect)
{
    Canvas& buffer = TableBuffer.GetCanvas();
    const PixelRect inBuffer = CanvasRect(buffer, rect);
    const SavedCornerPixels top = SaveTopCornerPixels(buffer, inBuffer);
    const SavedCornerPixels bottom = SaveBottomCornerPixels(buffer, inBuffer);
    const PixelRect target = onWindow ? rect : CanvasRect(canvas, rect);
    canvas.InvertRect(target);
    SetTopCornerPixels(canvas, target, top);
    SetBottomCornerPixels(canvas, target, bottom);
}

void InvertCardArea(Canvas& canvas, bool onWindow, const PixelRect& rect)
{
    const PixelRect target = onWindow ? rect : CanvasRect(canvas, rect);
    canvas.InvertRect(target);
    Canvas& background = TableBackground.GetCanvas();
    const PixelRect inBackground = CanvasRect(background, rect);
    Canvas& buffer = TableBuffer.GetCanvas();
    const PixelRect inBuffer = CanvasRect(buffer, rect);
    CopyTopCornerPixels(background, inBackground, buffer, inBuffer);
    CopyBottomCornerPixels(background, inBackground, buffer, inBuffer);
    if (&canvas != &buffer) {
        CopyTopCornerPixels(background, inBackground, canvas, target);
        CopyBottomCornerPixels(background, inBackground, canvas, target);
    }
}

void MarkFullFoundations(int index)
{
    const int mark = ReadPreferenceInt("Preference", "HighLights_Foundations_Mark", 0);
    const int colour = ReadPreferenceInt("Preference", "HighLights_Foundations_Color", 0);
    const int count = std::clamp(GameParams.FoundationCount(), 0, 16);
    const int first = index < 0 ? 0 : index;
    const int last = index < 0 ? count - 1 : std::min(index, count - 1);
    for (int i = first; i <= last; ++i) {
        const int full = GameParams.FoundationFullCount(i) == -1 ? GameParams.MaxFoundationCards()
                                                                 : GameParams.FoundationFullCount(i);
        if (static_cast<int>(FoundationPiles[static_cast<std::size_t>(i)].size() / 3) != full)
            continue;
        const std::string name = NumberedPileName("Dest", i + 1);
        const int x = PileCardLeft(name, i, 0, false);
        const int y = PileCardTop(name, i, 0, false);
        DrawHighlightMark(x, y, CardWidth, CardHeight, TableBuffer.GetCanvas(), mark, colour, false);
        if (Canvas* window = WindowCanvas())
            DrawHighlightMark(x, y, CardWidth, CardHeight, *window, mark, colour, false);
        PresentBackBufferArea(CardRectAt(x, y));
    }
}

namespace {

// The selected codes above 0 that lie where a click finds them, in selection order, with their
// rectangles.
struct PlacedSelectedCard {
    int code;
    PixelRect rect;
};
std::vector<PlacedSelectedCard> PlacedSelectedCards()
{
    std::vector<PlacedSelectedCard> cards;
    const std::string& selection = FoundationPiles[0];
    for (int k = 0; k < static_cast<int>(selection.size() / 3); ++k) {
        const int code = PileCardAt(selection, k);
        int left = 0, top = 0, right = 0, bottom = 0;
        if (code > 0 && GetCardRect(code, left, top, right, bottom))
            cards.push_back({code, PixelRect{left, top, right, bottom}});
    }
    return cards;
}

// A selected card that lies face down (a click may select one) shows its back, as the table shows
// it, unless the hidden cards are being shown.
bool ShowsItsBack(int code) { return IsCardFaceDown(code) && MainGame != nullptr && MainGame->HiddenCardsShown() == 0; }

void DrawSelectedCardPlain(int code, const PixelRect& rect, Canvas& canvas)
{
    if (ShowsItsBack(code))
        DrawCardBack(rect.left, rect.top, CardHeight, canvas, false);
    else
        DrawCard(code, rect.left, rect.top, PileKind::Tableau, -1, canvas, false);
}

}  // namespace

bool GameKeepsCardSelection()
{
    const int family = GameParams.SpecialFamily();
    return GameParams.SelectionSum() != 0 || family == Family::FourteenSelection ||
           family == Family::ThirteensCoveredJoker || IsPathFamily(family) ||
           family == Family::ThirteensCoveredA || family == Family::UncoveredRowsOfSeven ||
           family == Family::ThirteensCoveredB;
}

void DrawSelectedCards(Canvas& canvas, bool onWindow)
{
    const int family = GameParams.SpecialFamily();
    const bool plainInverted = GameParams.SelectionSum() != 0 || family == Family::FourteenSelection ||
                               family == Family::ThirteensCoveredJoker || IsPathFamily(family) ||
                               family == Family::UncoveredRowsOfSeven;
    if (!plainInverted) {
        // The two families whose click shows a selected card from its inverted picture (its top
        // corners showing the card it lies on) show it so again after a redraw.
        if (family == Family::ThirteensCoveredA || family == Family::ThirteensCoveredB)
            DrawSelectedCardsInverted();
        return;
    }
    const std::vector<PlacedSelectedCard> cards = PlacedSelectedCards();
    for (const PlacedSelectedCard& card : cards)
        DrawSelectedCardPlain(card.code, card.rect, canvas);
    Services::MainWindow().UpdateMainWindow();
    for (const PlacedSelectedCard& card : cards)
        InvertCardArea(canvas, onWindow, card.rect);
}

void DrawSelectedCardsInverted()
{
    const std::vector<PlacedSelectedCard> cards = PlacedSelectedCards();
    if (cards.empty())
        return;
    DragImage.SetSize(CardWidth, CardHeight);
    Canvas& image = DragImage.GetCanvas();
    const PixelRect whole = RectAt(0, 0, CardWidth, CardHeight);
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        image.Draw(
            0, 0,
            ShowsItsBack(card->code) ? CardBackImage : CardImages[static_cast<std::size_t>(IndexInDeck(card->code))]);
        image.InvertRect(whole);
        CopyTopCornerPixels(TableBuffer.GetCanvas(), CanvasRect(TableBuffer.GetCanvas(), card->rect), image, whole);
        CopyBottomCornerPixels(TableBackground.GetCanvas(), CanvasRect(TableBackground.GetCanvas(), card->rect), image,
                               whole);
        if (Canvas* window = WindowCanvas())
            DrawCardBitmap(DragImage, card->rect.left, card->rect.top, *window);
        DrawCardBitmap(DragImage, card->rect.left, card->rect.top, TableBuffer.GetCanvas());
    }
}

void ClearSelectedCards()
{
    if (!GameKeepsCardSelection())
        return;
    for (const PlacedSelectedCard& card : PlacedSelectedCards()) {
        DrawSelectedCardPlain(card.code, card.rect, TableBuffer.GetCanvas());
        if (Canvas* window = WindowCanvas())
            DrawSelectedCardPlain(card.code, card.rect, *window);
    }
    FoundationPiles[0].clear();
    Services::MainWindow().UpdateMainWindow();
}
