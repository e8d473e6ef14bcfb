// own
#include "table/drawing/pile_drawing.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "platform/waits.h"
#include "table/cards/card_sets.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/background.h"
#include "table/drawing/card_corners.h"
#include "table/drawing/card_painting.h"
#include "table/drawing/highlight_marks.h"
#include "table/drawing/table_painter.h"
#include "table/drawing/table_surfaces.h"
#include "table/motion/card_flight.h"
#include "table/places/card_places.h"
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"

// std
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool PileNameStarts(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

// The pile number (from 1) written after the prefix; 0 when none.
int PileNumberAfter(const std::string& name, std::size_t prefixLength)
{
    if (name.size() <= prefixLength)
        return 0;
    return std::atoi(name.substr(prefixLength, 2).c_str());
}

const std::string& PileOfList(const PileList& piles, int index)
{
    static const std::string empty;
    if (index < 0 || index >= static_cast<int>(piles.size()))
        return empty;
    return piles[static_cast<std::size_t>(index)];
}

int CardCountOf(const std::string& pile) { return static_cast<int>(pile.size() / 3); }

// Draws on the window and into TableBuffer when animating, else on the canvas.
template <typename Draw>
void OnTargets(bool animate, Canvas& canvas, Draw draw)
{
    if (!animate) {
        draw(canvas);
        return;
    }
    if (Canvas* window = WindowCanvas())
        draw(*window);
    draw(TableBuffer.GetCanvas());
}

// The stock group's piles and the foundations whose place, stack edges included, meets the
// rectangle (window coordinates), drawn again with their edges: an erase that reached into them
// (the margin beside a fanned pile) must not leave them cut.
void RedrawStackedPilesMeeting(const PixelRect& rect, Canvas& canvas)
{
    constexpr int margin = 15;
    const auto meets = [&rect](int copyX, int copyY) {
        if (!IsOnTable(copyX) || !IsOnTable(copyY))
            return false;
        const PixelRect area{copyX - margin, copyY - margin, copyX + CardWidth + 2, copyY + CardHeight + 2};
        return !area.Intersected(rect).IsEmpty();
    };
    static const char* const stockNames[] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"};
    for (int i = 0; i < 3; ++i) {
        if (!IsOnTable(MainGame->StockLeft(i)) || !meets(MainGame->StockCopyX(i), MainGame->StockCopyScrolledY(i)))
            continue;
        DrawStackDepth(canvas, StackGroup::StockGroup, i, static_cast<int>(PileOfList(StockPiles, i).size()), true,
                       false);
        DrawPileTop(stockNames[i], -1, canvas);
    }
    const int fan = GameParams.FoundationFanType();
    for (int i = 0; i < std::min(GameParams.FoundationCount(), 16); ++i) {
        if (!IsOnTable(MainGame->FoundationLeft(i)) ||
            !meets(MainGame->FoundationCopyX(i), MainGame->FoundationCopyScrolledY(i)))
            continue;
        if (fan != 2 && fan != 7)
            DrawStackDepth(canvas, StackGroup::Foundations, i, static_cast<int>(PileOfList(FoundationPiles, i).size()),
                           true, false);
        RedrawPile(NumberedPileName("Dest", i + 1), canvas);
    }
}

// The window area of a tableau pile on the table that holds cards, from its place to the lower
// right of its last card; empty for an empty pile or one off the table.
PixelRect TableauPileExtent(int j)
{
    if (!IsOnTable(TableauSlotLeft(j)) || PileOfList(TableauPiles, j).empty())
        return {};
    const std::string name = NumberedPileName("Fila", j + 1);
    const int lastLeft = PileCardLeft(name, j, 0, false);
    const int lastTop = PileCardTop(name, j, 0, false);
    return {std::min(TableauSlotLeft(j), lastLeft), std::min(TableauSlotTop(j), lastTop),
            std::max(TableauSlotLeft(j), lastLeft) + CardWidth, std::max(TableauSlotTop(j), lastTop) + CardHeight};
}

// The window area of a reserve on the table: its place, and down or across to its last card where
// it fans; empty for a reserve off the table.
PixelRect ReservePileExtent(int j)
{
    const int left = MainGame->ReserveLeft(j);
    const int top = MainGame->ReserveTop(j);
    if (!IsOnTable(left) || !IsOnTable(top))
        return {};
    if (PileOfList(ReservePiles, j).empty())
        return CardRectAt(left, top);
    const std::string name = NumberedPileName("Appogg", j + 1);
    const int lastLeft = PileCardLeft(name, j, 0, false);
    const int lastTop = PileCardTop(name, j, 0, false);
    return {std::min(left, lastLeft), std::min(top, lastTop), std::max(left, lastLeft) + CardWidth,
            std::max(top, lastTop) + CardHeight};
}

// True when another tableau pile on the table covers part of the rectangle (window coordinates).
bool OtherTableauPileReaches(int pileIndex, const PixelRect& rect)
{
    for (int j = 0; j < std::min(GameParams.TableauCount(), 40); ++j) {
        if (j != pileIndex && !TableauPileExtent(j).Intersected(rect).IsEmpty())
            return true;
    }
    return false;
}

// True when a reserve holding cards reaches into `rect` (a pocket fanned down over a column).
bool ReservePileReaches(const PixelRect& rect)
{
    for (int j = 0; j < std::min(GameParams.ReserveCount(), 16); ++j) {
        if (!PileOfList(ReservePiles, j).empty() && !ReservePileExtent(j).Intersected(rect).IsEmpty())
            return true;
    }
    return false;
}

int ReserveTopInTable(int j) { return MainGame->ReserveTop(j) + TableScrollPosition(); }
int FoundationTopInTable(int j) { return MainGame->FoundationTop(j) + TableScrollPosition(); }

// The stock-group pile's top: stack depth, back or face, and the bottom-right corner of its
// undisplaced place from the clean table (the corner the depth edge does not reach). The edges are
// drawn again also when the depth stays: the top card takes its top corners from what lies under
// it, and the card drawn there before may have left other pixels (a selected card's inversion
// takes the clean table's), where the whole table shows the edge strip.
void DrawStockGroupTop(int pile, int card, bool faceDown, int pileKind, int pileIndex, Canvas& canvas)
{
    DrawStackDepth(canvas, StackGroup::StockGroup, pile, static_cast<int>(PileOfList(StockPiles, pile).size()), true,
                   false);
    const int x = MainGame->StockLeft(pile);
    const int y = MainGame->StockTop(pile);
    if (faceDown)
        DrawCardBack(x, y, CardHeight, canvas, true);
    else
        DrawCard(card, x, y, pileKind, pileIndex, canvas, true);
    const PixelRect copy = CardRectAt(MainGame->StockCopyX(pile), MainGame->StockCopyScrolledY(pile));
    Canvas& background = TableBackground.GetCanvas();
    // A single card lies on the bare table: all its corners show it, as the whole table draws it.
    const bool singleCard = PileOfList(StockPiles, pile).size() == 3 && (pile == 0 || !faceDown);
    CopyCornerGroups(background, CanvasRect(background, copy), canvas, CanvasRect(canvas, copy),
                     singleCard ? CardCorner::All : CardCorner::BottomRight);
}

}  // namespace

bool CardPlaceOverlapsOtherPiles(const PixelRect& card)
{
    if (!MainGame)
        return false;
    // A pile's area meets the place without holding it whole.
    const auto overlaps = [&card](const PixelRect& extent) {
        const PixelRect met = extent.Intersected(card);
        return !met.IsEmpty() && met != card;
    };
    for (int j = 0; j < std::min(GameParams.TableauCount(), 40); ++j) {
        if (overlaps(TableauPileExtent(j)))
            return true;
    }
    // A reserve fanned from its place (a pocket fanned down onto the first column).
    for (int i = 0; i < std::min(GameParams.ReserveCount(), 16); ++i) {
        if (overlaps(ReservePileExtent(i)))
            return true;
    }
    // The single places: the stock group and the foundations.
    const auto placeOverlaps = [&overlaps](int left, int top) {
        return IsOnTable(left) && IsOnTable(top) && overlaps(CardRectAt(left, top));
    };
    for (int i = 0; i < 3; ++i) {
        if (placeOverlaps(MainGame->StockLeft(i), MainGame->StockTop(i)))
            return true;
    }
    for (int i = 0; i < std::min(GameParams.FoundationCount(), 16); ++i) {
        if (placeOverlaps(MainGame->FoundationLeft(i), MainGame->FoundationTop(i)))
            return true;
    }
    return false;
}

PixelRect PileExtent(const std::string& pileName)
{
    if (!MainGame)
        return {};
    if (PileNameStarts(pileName, "Fila")) {
        const int i = PileNumberAfter(pileName, 4) - 1;
        return i >= 0 && i < std::min(GameParams.TableauCount(), 40) ? TableauPileExtent(i) : PixelRect{};
    }
    if (PileNameStarts(pileName, "Appogg")) {
        const int i = PileNumberAfter(pileName, 6) - 1;
        return i >= 0 && i < std::min(GameParams.ReserveCount(), 16) ? ReservePileExtent(i) : PixelRect{};
    }
    return {};
}

void RedrawTableWithMarks(bool fromBackground)
{
    Canvas& buffer = TableBuffer.GetCanvas();
    if (fromBackground)
        PaintConfiguredBackground(buffer);
    DrawTable(buffer, false);
    DrawSelectedCards(buffer, false);
}

bool RedrawTableIfPlaceOverlapped(const PixelRect& card)
{
    if (!CardPlaceOverlapsOtherPiles(card))
        return false;
    RedrawTableWithMarks(false);
    return true;
}

std::string NumberedPileName(const std::string& prefix, int number)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return prefix + digits;
}

std::string PileStringByName(const std::string& pileName)
{
    if (pileName == "Mazzo")
        return PileOfList(StockPiles, 0);
    if (pileName == "Mazzo_Vis")
        return PileOfList(StockPiles, 1);
    if (pileName == "Mazzo_Waste")
        return PileOfList(StockPiles, 2);
    if (PileNameStarts(pileName, "Fila"))
        return PileOfList(TableauPiles, PileNumberAfter(pileName, 4) - 1);
    if (PileNameStarts(pileName, "Dest"))
        return PileOfList(FoundationPiles, PileNumberAfter(pileName, 4) - 1);
    if (PileNameStarts(pileName, "Appogg"))
        return PileOfList(ReservePiles, PileNumberAfter(pileName, 6) - 1);
    return {};
}

void DrawPileCard(const std::string& prefix, const std::string& pileString, int pileKind, int pileIndex, int position,
                  int flyX, int flyY, int originX, int originY, bool animate, Canvas& canvas, bool restoreStart,
                  bool depth)
{
    if (!MainGame)
        return;
    const std::string name = NumberedPileName(prefix, pileIndex + 1);
    const int count = CardCountOf(pileString);
    const int code = position < count ? PileCardAt(pileString, position) : 0;
    const bool isTableau = prefix == "Fila";
    int placeX = 0;
    int placeY = 0;
    if (code >= 1 || position < count) {
        placeX = PileCardLeft(name, pileIndex, count - position, true);
        placeY = PileCardTop(name, pileIndex, count - position, true);
    }

    if (code < 1) {
        // A free slot of a long-step tableau: its part of the table is bare again.
        if (isTableau && GameParams.TableauFanType() == FanType::LongDown && position < count) {
            const int rows = position > 0 ? std::min<int>(MainGame->FanStepFaceUp(), CardHeight) : CardHeight;
            EraseFromBackground(canvas, RectAt(placeX, placeY + CardHeight - rows, CardWidth, rows));
            DrawPileTop(name, pileIndex, canvas);
        }
    } else {
        const bool faceShown = !IsCardFaceDown(code) || MainGame->HiddenCardsShown() != 0;
        Canvas* window = WindowCanvas();
        Canvas& flightCanvas = window ? *window : canvas;
        const int liftX = CardWidth / 7;
        const int liftY = CardHeight / 7;
        const PixelRect start = CardRectAt(flyX, flyY);
        if (faceShown && animate) {
            BusyWait(2);
            DrawCard(code, flyX, flyY, pileKind, pileIndex, flightCanvas, true);
            if (restoreStart)
                RestoreCardCornersOnCanvas(TableBuffer.GetCanvas(), start);
            BusyWait(2);
            DrawCardBack(flyX, flyY, CardHeight, flightCanvas, true);
            DrawCard(code, flyX + liftX, flyY + liftY, pileKind, pileIndex, flightCanvas, true);
            BusyWait(1);
            AnimateCardMove(code, flyX + liftX, flyY + liftY, placeX, placeY, true, true, false, true);
            DrawCard(code, placeX, placeY, pileKind, pileIndex, TableBuffer.GetCanvas(), depth);
        } else if (faceShown) {
            DrawCard(code, placeX, placeY, pileKind, pileIndex, canvas, depth);
            const std::string& reserve = PileOfList(ReservePiles, pileIndex);
            const bool coveredReserveCard = prefix == "Appogg" && GameParams.ReserveFanType() == 5 &&
                                            !reserve.empty() && code != PileTopCard(reserve);
            if (MainGame->HiddenCardsShown() > 0 && (IsCardFaceDown(code) || coveredReserveCard)) {
                DrawHighlightMark(placeX, placeY, CardWidth, CardHeight, canvas, HighlightMark::Hatched, 11, false);
                MainGame->HiddenCardsShown() = 2;
            }
        } else if (animate) {
            BusyWait(2);
            if (restoreStart)
                RestoreCardCornersOnCanvas(TableBuffer.GetCanvas(), start);
            DrawCardBack(flyX + liftX, flyY + liftY, CardHeight, flightCanvas, true);
            BusyWait(1);
            AnimateCardMove(-1, flyX + liftX, flyY + liftY, placeX, placeY, true, true, false, true);
            DrawCardBack(placeX, placeY, CardHeight, TableBuffer.GetCanvas(), depth);
        } else {
            DrawCardBack(placeX, placeY, CardHeight, canvas, depth);
        }
    }

    if (position != 0)
        return;
    if (pileString.empty()) {
        const int kind = isTableau ? EmptyPlaceKind::Tableau
                                   : (prefix == "Dest" ? EmptyPlaceKind::Foundation : EmptyPlaceKind::Reserve);
        OnTargets(animate, canvas,
                  [&](Canvas& target) { DrawEmptyPosition(kind, originX, originY, pileIndex, target); });
    } else {
        const PixelRect first = CardRectAt(isTableau ? TableauSlotLeft(pileIndex) : originX,
                                           isTableau ? PileCardTop(name, pileIndex, count, true) : originY);
        OnTargets(animate, canvas, [&](Canvas& target) { RestoreCardCornersOnCanvas(target, first); });
    }
}

void RedrawPile(const std::string& pileName, int flyX, int flyY, bool animate, Canvas& canvas)
{
    if (!MainGame)
        return;
    if (PileNameStarts(pileName, "Appogg")) {
        const int i = PileNumberAfter(pileName, 6) - 1;
        if (i < 0 || i >= 16 || !IsOnTable(MainGame->ReserveLeft(i)))
            return;
        const std::string pile = PileOfList(ReservePiles, i);
        for (int p = 0; p <= CardCountOf(pile); ++p)
            DrawPileCard("Appogg", pile, PileKind::Reserve, i, p, flyX, flyY, MainGame->ReserveLeft(i),
                         MainGame->ReserveTop(i), animate, canvas, false, false);
    } else if (PileNameStarts(pileName, "Fila")) {
        const int i = PileNumberAfter(pileName, 4) - 1;
        if (i < 0 || i >= 40 || !IsOnTable(TableauSlotLeft(i)))
            return;
        const std::string pile = PileOfList(TableauPiles, i);
        for (int p = 0; p <= CardCountOf(pile); ++p)
            DrawPileCard("Fila", pile, PileKind::Tableau, i, p, flyX, flyY, TableauSlotLeft(i), TableauSlotTop(i),
                         animate, canvas, false, false);
    } else if (PileNameStarts(pileName, "Dest")) {
        const int i = PileNumberAfter(pileName, 4) - 1;
        if (i >= 0 && i < 16 && GameParams.FoundationFanType() != 2)
            DrawPileTop(NumberedPileName("Dest", i + 1), i, canvas);
    }
}

void RedrawPile(const std::string& pileName, Canvas& canvas) { RedrawPile(pileName, 0, 0, false, canvas); }

namespace {

// The empty stock's place holder tells whether the waste may go back (it depends on how many cards
// the waste holds): drawn again whenever the waste is.
void DrawEmptyStockBesideWaste(Canvas& canvas)
{
    if (PileOfList(StockPiles, 0).empty() && IsOnTable(MainGame->StockLeft(0)) && IsOnTable(MainGame->StockTop(0)))
        DrawEmptyPosition(EmptyPlaceKind::Stock, MainGame->StockLeft(0), MainGame->StockTop(0), -1, canvas);
}

// The top card of foundation i (its face, pile not empty), with its stack depth.
void DrawFoundationTopCard(int pileIndex, const std::string& pile, int card, Canvas& canvas)
{
    bool depth = false;
    const int fan = GameParams.FoundationFanType();
    if (fan != 2 && fan != 7) {
        DrawStackDepth(canvas, StackGroup::Foundations, pileIndex, static_cast<int>(pile.size()), false, false);
        depth = true;
        // The corners under the stacked cards show the clean table, as the whole table leaves them
        // after the pile's first card (so the edge strip does not show at the top card's corner).
        RestoreCardCornersOnCanvas(canvas,
                                   CardRectAt(MainGame->FoundationLeft(pileIndex), MainGame->FoundationTop(pileIndex)));
    }
    DrawCard(card, MainGame->FoundationLeft(pileIndex), MainGame->FoundationTop(pileIndex), PileKind::Foundation,
             pileIndex, canvas, depth);
    if (CardCountOf(pile) == 1) {
        const PixelRect copy =
            CardRectAt(MainGame->FoundationCopyX(pileIndex), MainGame->FoundationCopyScrolledY(pileIndex));
        RestoreCardCorners(copy.left, copy.top, copy.right, copy.bottom);
    }
}

// Foundation i's place with the reach of its stack edges, in window coordinates.
PixelRect FoundationReach(int i)
{
    constexpr int edges = 2;
    const int x = MainGame->FoundationCopyX(i);
    const int y = MainGame->FoundationCopyScrolledY(i);
    return {x - edges, y - edges, x + CardWidth + edges, y + CardHeight + edges};
}

// The foundations that the whole table draws after foundation i and that lie over it (a block's
// rows that overlap on purpose), drawn again in that order over what was just drawn: a step shows
// which card lies on top as the whole table does. A foundation that meets one drawn again is drawn
// again too. The area drawn again; empty when none.
PixelRect RedrawFoundationsDrawnOver(int pileIndex, Canvas& canvas)
{
    PixelRect area{};
    const int count = std::min(GameParams.FoundationCount(), 16);
    if (pileIndex < 0 || pileIndex >= count || !IsOnTable(MainGame->FoundationCopyX(pileIndex)))
        return area;
    std::vector<PixelRect> drawn{FoundationReach(pileIndex)};
    for (int j = pileIndex + 1; j < count; ++j) {
        if (!IsOnTable(MainGame->FoundationCopyX(j)) || !IsOnTable(MainGame->FoundationCopyScrolledY(j)))
            continue;
        const PixelRect reach = FoundationReach(j);
        if (std::none_of(drawn.begin(), drawn.end(),
                         [&reach](const PixelRect& r) { return !r.Intersected(reach).IsEmpty(); }))
            continue;
        const std::string& pile = PileOfList(FoundationPiles, j);
        const int card = pile.empty() ? 0 : PileTopCard(pile);
        if (pile.empty())
            DrawEmptyPosition(EmptyPlaceKind::Foundation, MainGame->FoundationLeft(j), MainGame->FoundationTop(j), j,
                              canvas);
        else if (card < 1)
            continue;
        else if (IsCardFaceDown(card))
            DrawCardBack(MainGame->FoundationLeft(j), MainGame->FoundationTop(j), CardHeight, canvas, false);
        else
            DrawFoundationTopCard(j, pile, card, canvas);
        drawn.push_back(reach);
        area = area.United(reach);
    }
    return area;
}

}  // namespace

void DrawPileTop(const std::string& pileName, int pileIndex, Canvas& canvas)
{
    if (!MainGame)
        return;
    if (pileName == "Mazzo_Vis")
        DrawEmptyStockBesideWaste(canvas);
    const std::string pile = PileStringByName(pileName);
    const int x = PileCardLeft(pileName, pileIndex, 0, false);
    const int y = PileCardTop(pileName, pileIndex, 0, false);
    const bool stock = pileName == "Mazzo";
    const bool waste = pileName == "Mazzo_Vis";
    const bool secondWaste = pileName == "Mazzo_Waste";
    const bool foundation = PileNameStarts(pileName, "Dest");
    if (pile.empty()) {
        if (stock) {
            DrawEmptyPosition(EmptyPlaceKind::Stock, MainGame->StockLeft(0), MainGame->StockTop(0), -1, canvas);
        } else if (waste) {
            DrawEmptyPosition(EmptyPlaceKind::Waste, MainGame->StockLeft(1), MainGame->StockTop(1), -1, canvas);
        } else if (foundation) {
            DrawEmptyPosition(EmptyPlaceKind::Foundation, x, y, pileIndex, canvas);
            RedrawFoundationsDrawnOver(pileIndex, canvas);
        } else if (PileNameStarts(pileName, "Appogg")) {
            DrawEmptyPosition(EmptyPlaceKind::Reserve, x, y, pileIndex, canvas);
        }
        return;
    }
    const int card = PileTopCard(pile);
    // A top slot that is a gap has no card to show.
    if (card < 1)
        return;
    const bool faceDown = IsCardFaceDown(card);
    if (stock || waste || secondWaste) {
        const int group = stock ? 0 : (waste ? 1 : 2);
        if (!faceDown) {
            if (stock)
                DrawStockGroupTop(0, card, GameParams.StockFaceDown() != 0, PileKind::Stock, pileIndex, canvas);
            else if (waste)
                DrawStockGroupTop(1, card, GameParams.WasteFaceDown() != 0, PileKind::Waste, pileIndex, canvas);
            else
                // As the whole table draws it (its stack depth and its top), so that a card laid on
                // the second waste shows what a full redraw shows.
                DrawStockGroupTop(2, card, GameParams.SecondWasteFaceDown() != 0, PileKind::SecondWaste, pileIndex,
                                  canvas);
        } else {
            // A face-down second waste is drawn at its own place.
            DrawStockGroupTop(group, card, true, 0, pileIndex, canvas);
        }
        return;
    }
    if (faceDown) {
        DrawCardBack(x, y, CardHeight, canvas, false);
        if (foundation)
            RedrawFoundationsDrawnOver(pileIndex, canvas);
        return;
    }
    if (!foundation) {
        const int kind = PileNameStarts(pileName, "Fila") ? PileKind::Tableau : PileKind::Reserve;
        DrawCard(card, x, y, kind, pileIndex, canvas, false);
        return;
    }
    if (pileIndex < 0 || pileIndex >= 16)
        return;
    DrawFoundationTopCard(pileIndex, pile, card, canvas);
    RedrawFoundationsDrawnOver(pileIndex, canvas);
}

bool RepaintChangedPile(const std::string& newPile, const std::string& oldPile, int x, const std::string& pileName,
                        Canvas& canvas)
{
    if (!MainGame)
        return false;
    bool changed = newPile.size() < oldPile.size();
    for (std::size_t at = 0; !changed && at + 3 <= oldPile.size(); at += 3)
        changed = oldPile.compare(at, 3, newPile, at, 3) != 0;
    const bool tableau = PileNameStarts(pileName, "Fila");
    const bool reserve = PileNameStarts(pileName, "Appogg");
    int b = 0;
    int fan = 0;
    if (tableau) {
        b = std::clamp(PileNumberAfter(pileName, 4) - 1, 0, 39);
        fan = TableauPileFanType(b);
        if (fan == FanType::Stacked && !newPile.empty())
            return false;
    } else if (reserve) {
        b = std::clamp(PileNumberAfter(pileName, 6) - 1, 0, 15);
        fan = GameParams.ReserveFanType();
    }
    if (!changed)
        return false;

    const int tableauCount = std::min(GameParams.TableauCount(), 40);
    const int reserveCount = std::min(GameParams.ReserveCount(), 16);
    const int foundationCount = std::min(GameParams.FoundationCount(), 16);
    const int bx = TableauSlotLeft(b);
    const int by = TableauSlotTop(b) + TableScrollPosition();
    if (fan == 1 || fan == 5 || fan == 7 || fan == 12 || fan == 13) {
        const int y0 = PileCardTop(pileName, b, 0, true);
        const int step = (fan == 1 || fan == 7) ? MainGame->FanStepFaceUp() : MainGame->FixedFanStep();
        const PixelRect erased{x - 2, y0, x + CardWidth + 2, y0 + step + DragRect.Height()};
        EraseFromBackground(canvas, erased);
        RedrawStackedPilesMeeting(erased, canvas);
        if (OtherTableauPileReaches(tableau ? b : -1, erased) || (tableau && ReservePileReaches(erased))) {
            // Columns that lie over one another (a staircase, each column's foot under the next), or
            // a reserve fanned down onto a column (or a column under a reserve's fan, Deep Pocket's
            // pocket over the first column): the erased place cut into the piles both under and over
            // this one, and which card shows where they meet follows the whole table's drawing
            // order, so the table is drawn again over it, as for overlapping rows.
            DrawTable(canvas, false);
            if (&canvas != &TableBuffer.GetCanvas())
                DrawTable(TableBuffer.GetCanvas(), false);
            return true;
        }
        if (tableau && GetSetting(SettingsRecord::Piles_TT) != "N")
            RedrawPile(NumberedPileName("Fila", b + 1), TableBuffer.GetCanvas());
        if (tableau && (fan == 1 || fan == 7)) {
            for (int j = b + 1; j < tableauCount; ++j) {
                if (by < TableauY[static_cast<std::size_t>(j)] && bx <= TableauSlotLeft(j) &&
                    TableauSlotLeft(j) <= bx + CardWidth) {
                    RedrawPile(NumberedPileName("Fila", j + 1), canvas);
                    break;
                }
            }
            for (int j = 0; j < reserveCount; ++j) {
                if (IsOnTable(MainGame->ReserveLeft(j)) && ReserveTopInTable(j) > by &&
                    std::abs(MainGame->ReserveLeft(j) - bx) <= CardWidth) {
                    RedrawPile(NumberedPileName("Appogg", j + 1), canvas);
                    break;
                }
            }
        }
        if (reserve && GameParams.ReserveFanType() == 1) {
            const int reserveTop = ReserveTopInTable(b);
            for (int j = 0; j < foundationCount; ++j) {
                if (IsOnTable(MainGame->FoundationLeft(j)) && FoundationTopInTable(j) > reserveTop &&
                    std::abs(MainGame->FoundationLeft(j) - MainGame->ReserveLeft(b)) <= CardWidth) {
                    RedrawPile(NumberedPileName("Dest", j + 1), canvas);
                    break;
                }
            }
        }
    } else if (fan == 2 || fan == 4 || fan == 6 || fan == 10) {
        const int x0 = PileCardLeft(pileName, b, 0, true);
        const int y = tableau ? TableauSlotTop(b) : (reserve ? MainGame->ReserveTop(b) : 0);
        const PixelRect place = CardRectAt(x0, y);
        EraseFromBackground(canvas, place);
        if (&canvas != &TableBuffer.GetCanvas())
            EraseFromBackground(TableBuffer.GetCanvas(), place);
        const PixelRect first = CardRectAt(TableauSlotLeft(b), y);
        const PixelRect oldExtent = first.United(place);
        if (tableau && OtherTableauPileReaches(b, oldExtent)) {
            // Piles of a row that overlap one another (short steps, close piles): which card shows
            // where they meet follows the whole table's drawing order, so the table is drawn again
            // over the erased place (the rest of it draws over itself unchanged), and no neighbour
            // is drawn over the others afterwards.
            DrawTable(canvas, false);
            if (&canvas != &TableBuffer.GetCanvas())
                DrawTable(TableBuffer.GetCanvas(), false);
            return true;
        } else if (tableau) {
            for (int j = b + 1; j < tableauCount; ++j) {
                const int jy = TableauY[static_cast<std::size_t>(j)];
                if (bx < TableauSlotLeft(j) && by <= jy && jy <= by + CardHeight) {
                    RedrawPile(NumberedPileName("Fila", j + 1), canvas);
                    break;
                }
            }
            for (int j = 0; j < foundationCount; ++j) {
                const int top = FoundationTopInTable(j);
                if (IsOnTable(MainGame->FoundationLeft(j)) && MainGame->FoundationLeft(j) > bx && by <= top &&
                    top <= by + CardHeight) {
                    RedrawPile(NumberedPileName("Dest", j + 1), canvas);
                    break;
                }
            }
        }
    }
    if (tableau && newPile.empty())
        DrawEmptyPosition(EmptyPlaceKind::Tableau, PileCardLeft(pileName, b, 0, false), TableauSlotTop(b), b, canvas);
    if (SettingInt(SettingsRecord::Game, 0) == 3) {
        const int sx = MainGame->StockLeft(0);
        const int sy = MainGame->StockTop(0);
        if (PileOfList(StockPiles, 0).empty())
            DrawEmptyPosition(EmptyPlaceKind::Stock, sx, sy, -1, canvas);
        else
            DrawCardBack(sx, sy, CardHeight, canvas, true);
    }
    return false;
}

PixelRect RedrawFoundationsOverPlace(int x, int y, Canvas& canvas)
{
    if (!MainGame)
        return {};
    const int count = std::min(GameParams.FoundationCount(), 16);
    for (int i = 0; i < count; ++i) {
        if (MainGame->FoundationLeft(i) == x && MainGame->FoundationTop(i) == y)
            return RedrawFoundationsDrawnOver(i, canvas);
    }
    return {};
}
