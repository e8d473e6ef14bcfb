#pragma once
// The part of the table's services (ITableServices, engine/model/table_services.h) that move execution
// draws with: setting the moving picture down where a card lands, the stack-depth edges of the
// stock group and the foundations, rounded corners, single cards of a run, showing an area of the
// back buffer, a whole pile, the empty stock place and a card's flight. It is installed with the
// rest of the table (TableServices::Set); the table of no size draws nothing. All positions are
// window coordinates.

// std
#include <string>

class IMoveDrawing {
public:
    virtual ~IMoveDrawing() = default;

    // The moving picture goes to (x, y), on the window and into the back buffer.
    virtual void SetDownDragImage(int x, int y) {}
    // The stack-depth edges and the top card of a stock-group pile (group 0: 0 stock, 1 waste,
    // 2 second waste) or a foundation (group 5). intoBuffer: drawn into the back buffer and shown
    // with a 15-pixel margin; otherwise drawn on the window only.
    virtual void RedrawStackDepth(int group, int index, bool intoBuffer) {}
    // The corner pixel groups of the card rectangle at (x, y) from the table background, on the
    // window and in the back buffer.
    virtual void RestoreCardCorners(int x, int y) {}
    // The corners of the first card of tableau pile `index` (from 0).
    virtual void RestoreTableauCardCorners(int index) {}
    // A card face at (x, y) on the window and in the back buffer (one card of a run set down at
    // its own place).
    virtual void DrawCardAt(int card, int x, int y, int pileIndex) {}
    // The rectangle of the back buffer shown on the window at once.
    virtual void InvalidateArea(int left, int top, int right, int bottom) {}
    // The whole pile redrawn on the window and in the back buffer.
    virtual void RedrawPile(const std::string& pileName, int pileIndex) {}
    // The stock's place, now empty, on the window and in the back buffer.
    virtual void DrawEmptyStockPlace() {}
    // The card's face (card -1: a card back) flies from one point to another and is stamped into
    // the back buffer there.
    virtual void FlyCard(int card, int fromX, int fromY, int toX, int toY) {}
    // The stock place shown pressed (a click on a stock that is to be redealt or turned over) and
    // raised again, on the window. The engine keeps StockPressed itself.
    virtual void StockImageDown() {}
    virtual void StockImageUp() {}
    // The card flies showing its face, or its back when faceDown; stampAtEnd sets it into the back
    // buffer at the end (a first leg of a two-leg flight is not stamped).
    virtual void FlyCardShowing(int card, bool faceDown, int fromX, int fromY, int toX, int toY, bool stampAtEnd) {}
};
