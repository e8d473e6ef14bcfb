// own
#include "table/table_services.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/model/table_model.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/background.h"
#include "table/drawing/card_painting.h"
#include "table/drawing/highlight_marks.h"
#include "table/drawing/move_drawing.h"
#include "table/drawing/pile_drawing.h"
#include "table/drawing/table_boxes.h"
#include "table/drawing/table_painter.h"
#include "table/drawing/table_surfaces.h"
#include "table/game_preparation.h"
#include "table/motion/card_flight.h"
#include "table/motion/drag_image.h"
#include "table/motion/scroll_view.h"
#include "table/motion/winning_animation.h"
#include "table/places/card_places.h"
#include "table/places/card_size.h"
#include "table/places/hit_testing.h"
#include "table/places/irregular_offsets.h"
#include "table/places/pile_origins.h"
#include "table/table_metrics.h"

// std
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

TableLayerServices g_tableLayerServices;

Canvas& BufferCanvas() { return TableBuffer.GetCanvas(); }

const char* StockGroupPileName(int pile) { return pile == 0 ? "Mazzo" : (pile == 1 ? "Mazzo_Vis" : "Mazzo_Waste"); }

// The window area of a pile from its origin to the lower right of its last card.
PixelRect PileExtent(const std::string& pileName, int pileIndex, int left, int top)
{
    const int lastLeft = ::PileCardLeft(pileName, pileIndex, 0, false);
    const int lastTop = ::PileCardTop(pileName, pileIndex, 0, false);
    return {std::min(left, lastLeft), std::min(top, lastTop), std::max(left, lastLeft) + ::CardWidth,
            std::max(top, lastTop) + ::CardHeight};
}

void RepaintReserveAfterTake(int index, const std::string& pileBefore)
{
    if (index < 0 || index >= 16 || !MainGame)
        return;
    const std::string name = NumberedPileName("Appogg", index + 1);
    std::string& pile = ReservePiles[static_cast<std::size_t>(index)];
    const int left = MainGame->ReserveLeft(index);
    const int top = MainGame->ReserveTop(index);
    if (GameParams.ReservePickUpRule() == -11) {
        const std::string now = pile;
        pile = pileBefore;
        const PixelRect extent = PileExtent(name, index, left, top);
        pile = now;
        EraseFromBackground(BufferCanvas(), extent);
        ::RedrawPile(name, BufferCanvas());
        ::PresentBackBuffer();
        return;
    }
    // Where the table was drawn again (a reserve fanned onto a column), its top is already there
    // in the table's own order.
    if (!RepaintChangedPile(pile, pileBefore, left, name, BufferCanvas()))
        DrawPileTop(name, index, BufferCanvas());
    const int fan = GameParams.ReserveFanType();
    if (fan != 3 && fan != 13)
        return;
    // A column fanned down onto the reserve lost the part of it that the reserve's repaint covered. A
    // column that ends above the reserve lost nothing, and drawn again on its own it would lie over
    // the neighbour whose cards the whole table draws over it (columns fanned sideways).
    const int reserveTop = top + TableScrollPosition();
    const std::string now = pile;
    pile = pileBefore;
    const PixelRect reserveArea = PileExtent(name, index, left, top);
    pile = now;
    for (int j = 0; j < std::min(GameParams.TableauCount(), 40); ++j) {
        if (TableauY[static_cast<std::size_t>(j)] < reserveTop && std::abs(TableauSlotLeft(j) - left) < ::CardWidth) {
            const std::string column = NumberedPileName("Fila", j + 1);
            if (!PileExtent(column, j, TableauSlotLeft(j), TableauSlotTop(j)).Intersected(reserveArea).IsEmpty())
                ::RedrawPile(column, BufferCanvas());
            break;
        }
    }
}

// True when a selected card lies at the rectangle (where a click finds it).
bool IsSelectedCardPlace(const PixelRect& rect)
{
    if (FoundationPiles.empty())
        return false;
    const std::string& selection = FoundationPiles[0];
    for (int k = 0; k < static_cast<int>(selection.size() / 3); ++k) {
        int left = 0, top = 0, right = 0, bottom = 0;
        const int code = PileCardAt(selection, k);
        if (code > 0 && GetCardRect(code, left, top, right, bottom) && PixelRect{left, top, right, bottom} == rect)
            return true;
    }
    return false;
}

void RepaintTableauAfterTake(int index, const std::string& pileBefore)
{
    if (index < 0 || index >= 40)
        return;
    const std::string name = NumberedPileName("Fila", index + 1);
    const std::string& pile = TableauPiles[static_cast<std::size_t>(index)];
    const int fan = TableauPileFanType(index);
    const int x = TableauSlotLeft(index);
    const int tableauCount = std::min(GameParams.TableauCount(), 40);
    if (fan == FanType::SideBySide) {
        // The whole row is laid out anew, from the leftmost place of any row (a pyramid's lower rows
        // reach further left than its first) to the rightmost.
        int left = x;
        int right = x + ::CardWidth;
        for (int j = 0; j < tableauCount; ++j) {
            if (IsOnTable(TableauSlotLeft(j)))
                left = std::min(left, TableauSlotLeft(j));
            right = std::max(right, ::PileCardLeft(NumberedPileName("Fila", j + 1), j, 0, false) + ::CardWidth);
        }
        EraseFromBackground(BufferCanvas(),
                            {left, TableauSlotTop(index), right + ::CardWidth, TableauSlotTop(index) + ::CardHeight});
        DrawTable(BufferCanvas(), false);
        return;
    }
    if (fan == FanType::Grid || fan == FanType::Slots)
        return;
    if (RepaintChangedPile(pile, pileBefore, x, name, BufferCanvas()))
        return;
    DrawPileTop(name, index, BufferCanvas());
    if (fan == FanType::Down || fan == FanType::DoubleDown) {
        // A pile above in the same column whose fan reaches down into this one.
        for (int j = index - 1; j >= 0; --j) {
            if (std::abs(TableauSlotLeft(j) - x) < ::CardWidth &&
                TableauY[static_cast<std::size_t>(j)] < TableauY[static_cast<std::size_t>(index)]) {
                ::RedrawPile(NumberedPileName("Fila", j + 1), BufferCanvas());
                break;
            }
        }
    } else if (fan == FanType::Right || fan == FanType::ShortRight) {
        // The nearest pile on the left whose fan reaches this one.
        for (int j = index - 1; j >= 0; --j) {
            const std::string other = NumberedPileName("Fila", j + 1);
            if (TableauSlotLeft(j) < x &&
                TableauY[static_cast<std::size_t>(j)] == TableauY[static_cast<std::size_t>(index)] &&
                ::PileCardLeft(other, j, 0, false) + ::CardWidth > x) {
                ::RedrawPile(other, BufferCanvas());
                if (Canvas* window = WindowCanvas())
                    DrawPileTop(other, j, *window);
                break;
            }
        }
    } else if (fan == FanType::LongDown) {
        ::RedrawPile(name, BufferCanvas());
    }
    if (GetSetting(SettingsRecord::Piles_TT) != "N") {
        const PixelRect extent = PileExtent(name, index, x, TableauSlotTop(index));
        ::PresentBackBufferArea({extent.left - ::CardWidth, extent.top, extent.left, extent.bottom + ::CardHeight});
        ::PresentBackBufferArea({extent.right, extent.top, extent.right + ::CardWidth, extent.bottom + ::CardHeight});
    }
}

// A pile of the stock group drawn again where a pile lies over or under its place (a column
// reaching over the stock): which card shows where they meet follows the whole table's drawing
// order, so the table is drawn again over it.
void RedrawTableOverStockGroupPlace(int pile)
{
    const int x = MainGame->StockLeft(pile);
    const int y = MainGame->StockTop(pile);
    if (IsOnTable(x) && IsOnTable(y))
        RedrawTableIfPlaceOverlapped(CardRectAt(x, y));
}

// The places a stock-group pile's top drew: its own, and with the waste the emptied stock's place
// holder beside it.
std::vector<int> StockGroupPlacesDrawn(int pile)
{
    std::vector<int> places{pile};
    if (pile == 1 && !StockPiles.empty() && StockPiles[0].empty() && IsOnTable(MainGame->StockLeft(0)) &&
        IsOnTable(MainGame->StockTop(0)))
        places.push_back(0);
    return places;
}

}  // namespace

void TableLayerServices::RedrawCardSlot(int card)
{
    const int fan = GameParams.TableauFanType();
    if (fan != FanType::Grid && fan != FanType::Slots)
        return;
    const int piles = fan == FanType::Grid ? 1 : std::min(GameParams.TableauCount(), 40);
    for (int i = 0; i < piles; ++i) {
        int x = -1, y = -1;
        if (::FindGridCardPlace(i, card, x, y)) {
            EraseFromBackground(BufferCanvas(), CardRectAt(x, y));
            return;
        }
    }
}

void TableLayerServices::RepaintAfterCardTaken(int card, int location, bool single, const std::string& pileBefore)
{
    if (location <= -1 && location >= -16) {
        const int index = -location - 1;
        DrawPileTop(NumberedPileName("Dest", index + 1), index, BufferCanvas());
    } else if (location <= -21 && location >= -36) {
        RepaintReserveAfterTake(-location - 21, pileBefore);
    } else if (location == LocationCode::Stock || location == LocationCode::Waste ||
               location == LocationCode::SecondWaste) {
        const int pile = location - LocationCode::Stock;
        DrawPileTop(StockGroupPileName(pile), -1, BufferCanvas());
        for (int place : StockGroupPlacesDrawn(pile))
            RedrawTableOverStockGroupPlace(place);
    } else if (location >= 1 && location <= 40) {
        RepaintTableauAfterTake(location - 1, pileBefore);
    }
}

void TableLayerServices::PaintBackgroundAndPresent()
{
    ::PaintConfiguredBackground(BufferCanvas());
    ::PresentBackBuffer();
}

void TableLayerServices::DrawTable() { ::DrawTable(BufferCanvas(), false); }

namespace {

// The measures the layout reads that a window can change while a deal is drawn.
std::array<int, 4> DealTableMeasures()
{
    const ITableMetrics& metrics = TableMetrics();
    return {metrics.ClientWidth(), metrics.ClientHeight(), metrics.OuterHeight(),
            metrics.VerticalScrollBarVisible() ? 1 : 0};
}

}  // namespace

void TableLayerServices::DrawTableWithDeal()
{
    // A window resized while the cards fly (a window manager maximizing it at the first start)
    // finds the table not ready and leaves the layout alone: the dealt table is then laid out
    // again for the size the window ended with.
    const std::array<int, 4> measures = DealTableMeasures();
    if (Canvas* window = WindowCanvas())
        ::DrawTable(*window, true);
    else
        ::DrawTable(BufferCanvas(), false);
    if (DealTableMeasures() != measures)
        ::RedrawTable();
}

void TableLayerServices::FlyCardToPile(int card, const std::string& pileName, int pileIndex, int slot, int startX,
                                       int startY, bool faceDown)
{
    const int count = static_cast<int>(PileStringByName(pileName).size() / 3);
    const int n = slot > 0 ? count - (slot - 1) : 0;
    const int toX = ::PileCardLeft(pileName, pileIndex, n, true);
    const int toY = ::PileCardTop(pileName, pileIndex, n, true);
    ::AnimateCardMove(faceDown ? -1 : card, startX, startY, toX, toY, true, false, false, true);
}

void TableLayerServices::RedrawStockGroupTop(int pile)
{
    if (!MainGame || pile < 0 || pile > 2)
        return;
    DrawPileTop(StockGroupPileName(pile), -1, BufferCanvas());
    for (int drawn : StockGroupPlacesDrawn(pile)) {
        RedrawTableOverStockGroupPlace(drawn);
        const int x = MainGame->StockLeft(drawn);
        const int y = MainGame->StockTop(drawn);
        ::PresentBackBufferArea({x - 15, y - 15, x + ::CardWidth + 15, y + ::CardHeight + 15});
    }
}

void TableLayerServices::RedrawPileAndPresent(const std::string& pileName, int pileIndex)
{
    if (pileName.rfind("Mazzo", 0) == 0) {
        DrawPileTop(pileName, pileIndex, BufferCanvas());
        if (MainGame && pileIndex >= 0 && pileIndex <= 2)
            RedrawTableOverStockGroupPlace(pileIndex);
    } else {
        ::RedrawPile(pileName, BufferCanvas());
        // A pile fanned over or under another (a pocket fanned down onto the first column): which
        // card shows where they meet follows the whole table's drawing order.
        RedrawTableIfPlaceOverlapped(PileExtent(pileName));
    }
    ::PresentBackBuffer();
}

bool TableLayerServices::CardPlace(int card, int& x, int& y)
{
    if (::FindCardPoint(card, x, y))
        return true;
    if (!MainGame)
        return false;
    for (int pile = 0; pile < 3; ++pile) {
        if (PileTopCard(StockPiles[static_cast<std::size_t>(pile)]) == card) {
            x = MainGame->StockLeft(pile);
            y = MainGame->StockTop(pile);
            return true;
        }
    }
    return false;
}

void TableLayerServices::ShowCardTurnedUp(int card, int x, int y, int pileIndex, bool tableWithoutCardFirst,
                                          bool onlyCard)
{
    // The card's place shows what lies under it before the face is drawn there, so that the face's
    // corners take the table or the card below as a full redraw gives them (a card turned up where
    // its back lay would keep the back's corners).
    (void)tableWithoutCardFirst;
    DrawPilesWithoutCard(card, true);
    if (Canvas* window = WindowCanvas()) {
        if (GetSetting(SettingsRecord::Cards_Shadowed) != "N") {
            const int lift = ::ShadowOffset - 2;
            DrawCard(card, x - lift, y - lift, PileKind::Tableau, pileIndex, *window, false);
            ::AnimateCardMove(card, x - lift, y - lift, x, y, false, false, false, true);
        } else {
            DrawCard(card, x, y, PileKind::Tableau, pileIndex, *window, false);
        }
    }
    DrawCard(card, x, y, PileKind::Tableau, pileIndex, BufferCanvas(), false);
    if (onlyCard)
        ::RestoreTableauCardCorners(pileIndex);
    // The lifted card's flight ends with its shadow drawn on the window: show the buffer under it too.
    ::PresentBackBufferArea({x, y, x + ::CardWidth + ::ShadowOffset, y + ::CardHeight + ::ShadowOffset});
}

void TableLayerServices::PaintConfiguredBackground() { ::PaintConfiguredBackground(BufferCanvas()); }

void TableLayerServices::PresentBackBuffer() { ::PresentBackBuffer(); }

void TableLayerServices::HideTableScrollBar() { ::HideTableScrollBar(); }

void TableLayerServices::PlayWinningAnimation() { ::PlayWinningAnimation(); }

void TableLayerServices::DrawBackgroundImage()
{
    if (Canvas* window = WindowCanvas())
        ::DrawBackgroundImage(*window);
    ::DrawBackgroundImage(BufferCanvas());
}

void TableLayerServices::DrawHintArrow(int fromX, int fromY, int toX, int toY)
{
    if (Canvas* window = WindowCanvas())
        ::DrawHintArrow(*window, fromX, fromY, toX, toY);
}

void TableLayerServices::DrawCardBack(int x, int y)
{
    if (Canvas* window = WindowCanvas())
        ::DrawCardBack(x, y, ::CardHeight, *window, false);
    ::DrawCardBack(x, y, ::CardHeight, BufferCanvas(), false);
}

int TableLayerServices::CardWidth() { return ::CardWidth; }

int TableLayerServices::CardHeight() { return ::CardHeight; }

int TableLayerServices::ShadowOffset() { return ::ShadowOffset; }

PileView TableLayerServices::DescribePile(const std::string& pileName) { return ::DescribePile(pileName); }

int TableLayerServices::PileCardTop(const std::string& pileName, int pileIndex, int n, bool flag)
{
    return ::PileCardTop(pileName, pileIndex, n, flag);
}

int TableLayerServices::PileCardLeft(const std::string& pileName, int pileIndex, int n, bool flag)
{
    return ::PileCardLeft(pileName, pileIndex, n, flag);
}

int TableLayerServices::PileBottom(const std::string& pileName) { return ::PileBottom(pileName); }

int TableLayerServices::TableauLeft(int i) { return TableauSlotLeft(i); }

int TableLayerServices::TableauTop(int i) { return TableauSlotTop(i); }

int TableLayerServices::TableauFanCardLeft(int k, int pileIndex) { return ::TableauFanCardLeft(k, pileIndex); }

bool TableLayerServices::FindTableauFanCardLeft(int& x, int card, int pileIndex)
{
    return ::FindTableauFanCardLeft(x, card, pileIndex);
}

void TableLayerServices::GridCardPlace(int& x, int& y, int& code, int position, int pileIndex)
{
    ::GridCardPlace(x, y, code, position, pileIndex);
}

bool TableLayerServices::FindGridCardPlace(int pileIndex, int card, int& x, int& y)
{
    return ::FindGridCardPlace(pileIndex, card, x, y);
}

void TableLayerServices::HitTestTable(int x, int y, int& card, std::string& name, bool emptyAllowed, int& bottom,
                                      int& right, int& top, int& left)
{
    ::HitTestTable(x, y, card, name, emptyAllowed, bottom, right, top, left);
}

bool TableLayerServices::GetCardRect(int card, int& left, int& top, int& right, int& bottom)
{
    return ::GetCardRect(card, left, top, right, bottom);
}

bool TableLayerServices::FindCardPoint(int card, int& x, int& y) { return ::FindCardPoint(card, x, y); }

void TableLayerServices::MakeRandomOffsetTables() { ::MakeRandomOffsetTables(); }

void TableLayerServices::SetDragRects(int left, int top, int right, int bottom)
{
    ::SetDragRects(left, top, right, bottom);
}

void TableLayerServices::BuildDragImage() { ::BuildDragImage(); }

bool TableLayerServices::MoveDragImage(int x, int y, bool stamp, bool fixCorners)
{
    return ::MoveDragImage(x, y, stamp, fixCorners);
}

void TableLayerServices::ShiftDragImageByShadow() { ::ShiftDragImageByShadow(); }

void TableLayerServices::AnimateCardMove(int code, int fromX, int fromY, int toX, int toY, bool stampAtEnd, bool fast,
                                         bool shadowAdjust, bool build)
{
    ::AnimateCardMove(code, fromX, fromY, toX, toY, stampAtEnd, fast, shadowAdjust, build);
}

void TableLayerServices::DrawCardOnWindow(int card, int x, int y, int pileKind, int pileIndex)
{
    if (Canvas* window = WindowCanvas())
        DrawCard(card, x, y, pileKind, pileIndex, *window, false);
}

void TableLayerServices::InvertCard(const PixelRect& rect)
{
    if (Canvas* window = WindowCanvas())
        InvertCardKeepCorners(*window, true, rect);
    InvertCardKeepCorners(BufferCanvas(), false, rect);
}

void TableLayerServices::ToggleCardMark(const PixelRect& rect)
{
    // A card whose place other piles lie over or under: inverting its place would invert them too,
    // while the full redraw draws a selected card whole over the table.
    const bool overlapped = CardPlaceOverlapsOtherPiles(rect);
    if (!overlapped) {
        if (Canvas* window = WindowCanvas())
            InvertCardArea(*window, true, rect);
        InvertCardArea(BufferCanvas(), false, rect);
    }
    // A card that has left the selection: inverted back its face is whole, but its corners took the
    // clean table where it lies on another card. The table is drawn anew, as a full redraw shows
    // it, the cards still selected marked again.
    if (overlapped || !IsSelectedCardPlace(rect)) {
        RedrawTableWithMarks(true);
        ::PresentBackBuffer();
    }
}

void TableLayerServices::DrawSelectedCards()
{
    ::DrawSelectedCards(BufferCanvas(), false);
    if (Canvas* window = WindowCanvas())
        ::DrawSelectedCards(*window, true);
}

void TableLayerServices::DrawSelectedCardsInverted() { ::DrawSelectedCardsInverted(); }

void TableLayerServices::ClearSelectedCards() { ::ClearSelectedCards(); }

void TableLayerServices::MarkFullFoundations(int foundation) { ::MarkFullFoundations(foundation); }

void TableLayerServices::PresentBackBufferArea(const PixelRect& windowRect) { ::PresentBackBufferArea(windowRect); }

void TableLayerServices::ApplyTableScroll(bool useCopy, bool presentFirst)
{
    ::ApplyTableScroll(useCopy, presentFirst);
}

void TableLayerServices::PrepareGame() { ::PrepareGame(); }

void TableLayerServices::SetDownDragImage(int x, int y) { TableMoveDrawing().SetDownDragImage(x, y); }

void TableLayerServices::RedrawStackDepth(int group, int index, bool intoBuffer)
{
    TableMoveDrawing().RedrawStackDepth(group, index, intoBuffer);
}

void TableLayerServices::RestoreCardCorners(int x, int y) { TableMoveDrawing().RestoreCardCorners(x, y); }

void TableLayerServices::RestoreTableauCardCorners(int index) { TableMoveDrawing().RestoreTableauCardCorners(index); }

void TableLayerServices::DrawCardAt(int card, int x, int y, int pileIndex)
{
    TableMoveDrawing().DrawCardAt(card, x, y, pileIndex);
}

void TableLayerServices::InvalidateArea(int left, int top, int right, int bottom)
{
    TableMoveDrawing().InvalidateArea(left, top, right, bottom);
}

void TableLayerServices::RedrawPile(const std::string& pileName, int pileIndex)
{
    TableMoveDrawing().RedrawPile(pileName, pileIndex);
}

void TableLayerServices::DrawEmptyStockPlace() { TableMoveDrawing().DrawEmptyStockPlace(); }

void TableLayerServices::FlyCard(int card, int fromX, int fromY, int toX, int toY)
{
    TableMoveDrawing().FlyCard(card, fromX, fromY, toX, toY);
}

void TableLayerServices::StockImageDown() { TableMoveDrawing().StockImageDown(); }

void TableLayerServices::StockImageUp() { TableMoveDrawing().StockImageUp(); }

void TableLayerServices::FlyCardShowing(int card, bool faceDown, int fromX, int fromY, int toX, int toY,
                                        bool stampAtEnd)
{
    TableMoveDrawing().FlyCardShowing(card, faceDown, fromX, fromY, toX, toY, stampAtEnd);
}

void InstallTableServices(bool on)
{
    TableServices::Set(on ? &g_tableLayerServices : nullptr);
    // A move that lengthens a pile below the window's bottom lengthens the scroll bar.
    CurrentMoveFollowUps().adjustTableScrollBar = on ? std::function<void()>(&AdjustTableScrollBar) : nullptr;
    CurrentMoveFollowUps().markFullFoundations = on ? std::function<void(int)>(&::MarkFullFoundations) : nullptr;
}
