// own
#include "table/drawing/move_drawing.h"
#include "core/cards/card_numbers.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "table/cards/card_images.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/card_painting.h"
#include "table/drawing/pile_drawing.h"
#include "table/drawing/table_surfaces.h"
#include "table/motion/card_flight.h"
#include "table/motion/drag_image.h"
#include "table/places/card_size.h"

// std
#include <string>

namespace {

std::string MoveStockGroupPileName(int index)
{
    static const char* const names[] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"};
    return index >= 0 && index < 3 ? names[index] : "Mazzo";
}

// A card set down on a foundation, or its corners, covered the foundations that a block's rows
// lay over it: they are drawn again over it, as the whole table draws them.
void RedrawFoundationsOver(int x, int y)
{
    const PixelRect area = RedrawFoundationsOverPlace(x, y, TableBuffer.GetCanvas());
    if (!area.IsEmpty())
        PresentBackBufferArea(area);
}

// A card set down where other piles lie over or under its place (a staircase of columns, a column
// reaching over the stock): the picture went on top with its corners taken from what lay under
// it, while the whole table draws the piles in their order and a card's bottom corners from the
// clean table. The table is drawn again and the place shown.
void RedrawPilesOverlappingPlace(int x, int y)
{
    const PixelRect place = CardRectAt(x, y);
    if (RedrawTableIfPlaceOverlapped(place))
        PresentBackBufferArea(place);
}

class TableMoveDrawingImpl final : public IMoveDrawing {
public:
    void SetDownDragImage(int x, int y) override
    {
        // The picture is already there when its flight ended at this point; it goes into the back
        // buffer all the same.
        if (!MoveDragImage(x, y, true, true)) {
            Canvas& buffer = TableBuffer.GetCanvas();
            buffer.CopyRect(x, CanvasY(buffer, y), CardWidth, DragImageRect.Height(), DragImage.GetCanvas(),
                            DragImageRect.left, DragImageRect.top);
            PresentBackBufferArea(RectAt(x, y, CardWidth, DragImageRect.Height()));
        }
        RedrawFoundationsOver(x, y);
        RedrawPilesOverlappingPlace(x, y);
    }

    void RedrawStackDepth(int group, int index, bool) override
    {
        // The whole pile, edges and top card included, into the back buffer, then shown.
        if (group == PileKind::Foundation)
            TableServices::Get().RedrawPileAndPresent("Dest" + std::to_string(index + 1), index);
        else
            TableServices::Get().RedrawPileAndPresent(MoveStockGroupPileName(index), index);
    }

    void RestoreCardCorners(int x, int y) override
    {
        ::RestoreCardCorners(x, y, x + CardWidth, y + CardHeight);
        RedrawFoundationsOver(x, y);
        RedrawPilesOverlappingPlace(x, y);
    }

    void RestoreTableauCardCorners(int index) override { ::RestoreTableauCardCorners(index); }

    void DrawCardAt(int card, int x, int y, int pileIndex) override
    {
        if (card < 1 || card > LastCardCode)
            return;
        DrawCard(card, x, y, PileKind::Tableau, pileIndex, TableBuffer.GetCanvas(), false);
        PresentBackBufferArea(CardRectAt(x, y));
    }

    void InvalidateArea(int left, int top, int right, int bottom) override
    {
        PresentBackBufferArea({left, top, right, bottom});
    }

    void RedrawPile(const std::string& pileName, int pileIndex) override
    {
        TableServices::Get().RedrawPileAndPresent(pileName, pileIndex);
    }

    void DrawEmptyStockPlace() override { TableServices::Get().RedrawPileAndPresent("Mazzo", 0); }

    void FlyCard(int card, int fromX, int fromY, int toX, int toY) override
    {
        AnimateCardMove(card, fromX, fromY, toX, toY, true, false, false, true);
    }

    void StockImageDown() override { ::StockImageDown(); }

    void StockImageUp() override { ::StockImageUp(); }

    void FlyCardShowing(int card, bool faceDown, int fromX, int fromY, int toX, int toY, bool stampAtEnd) override
    {
        AnimateCardMove(faceDown ? -1 : card, fromX, fromY, toX, toY, stampAtEnd, false, false, true);
    }
};

}  // namespace

IMoveDrawing& TableMoveDrawing()
{
    static TableMoveDrawingImpl drawing;
    return drawing;
}
