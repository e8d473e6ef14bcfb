#pragma once
// Drawing the whole table: the stock group with its stack depth, the foundations, the reserves and
// the tableau card by card, the special families' decorations, and then the scroll view's
// adjustment. With the animated deal the cards fly one by one, in dealing order, from a source
// pile to their places while the shuffle sound plays.

// own
#include "platform/canvas.h"

// The stock group and the foundations.
void DrawStockAndFoundations(Canvas& canvas);
// The stock, the waste and the second waste with their stack depth.
void DrawStockGroupPiles(Canvas& canvas);
// Draws every pile of the running game onto the canvas (TableBuffer's, or the window's for the
// animated deal). Nothing happens while no game is in progress. Between the cards, waiting events
// are let through only while the input gate drops the player's input.
void DrawTable(Canvas& canvas, bool animate);
// The full redraw after a change of size, layout or background: layout, background, the table
// into TableBuffer, and the copy to the window.
void RedrawTable();

// The pile the animated deal flies the cards from (0 when none is on the table).
namespace DealSource {
inline constexpr int None = 0;
inline constexpr int Stock = 1;
inline constexpr int FirstReserve = 2;
inline constexpr int SecondWaste = 3;
inline constexpr int FirstFoundation = 4;
inline constexpr int Waste = 5;
inline constexpr int FirstTableauPile = 6;
}  // namespace DealSource
struct DealStart {
    int source = DealSource::None;
    int x = 0;
    int y = 0;
};
// The source of the animated deal and its start point (window coordinates).
DealStart ChooseDealSource();
