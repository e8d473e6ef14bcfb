#pragma once
// The drawing primitives of the table: a card face, a card back, a card-sized bitmap, the place
// holder of an empty pile, the stack-depth edges of the stock group and the foundations, and the
// restoring of rounded card corners.
//
// Every drawer takes window coordinates (the scroll position already subtracted) and draws on the
// canvas it is given: the window's or TableBuffer's. Whatever it writes into TableBuffer, or reads
// from TableBuffer or TableBackground, is addressed in table coordinates (table/drawing/table_surfaces.h).
// Positions below -9999 mark piles that are not on the table: nothing is drawn there.
//
// Each card face, card back and empty place drawn raises the game object's TableBottom to the
// table y of its lower edge, so that the scroll view knows how tall the table is.

// own
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/pixel_rect.h"

// std
#include <string>

// What DrawEmptyPosition draws.
namespace EmptyPlaceKind {
inline constexpr int Stock = 1;
inline constexpr int Waste = 2;
inline constexpr int Foundation = 3;
inline constexpr int None = 4;
inline constexpr int Reserve = 5;
inline constexpr int Tableau = 6;
inline constexpr int SecondWaste = 7;
}  // namespace EmptyPlaceKind

// Stack-depth groups.
namespace StackGroup {
inline constexpr int StockGroup = 0;
inline constexpr int Foundations = 5;
}  // namespace StackGroup

// The card-sized rectangle at (x, y).
PixelRect CardRectAt(int x, int y);

// A card face. The picture's corner groups are first taken from what lies under it: for the cards
// of a sideways fan from the canvas and the back buffer, otherwise the top corners from the canvas
// and the bottom ones from the clean table (silver bottom-right with the depth flag, where the
// card lies on the stack's edge). Pile kind 4 (tableau) with pile index selects the fan. A code
// without a picture draws nothing but still raises TableBottom.
void DrawCard(int code, int x, int y, int pileKind, int pileIndex, Canvas& canvas, bool depth);
// The top height rows of the card back, corners as for a face that is not in a sideways fan.
void DrawCardBack(int x, int y, int height, Canvas& canvas, bool depth);
// A card-sized bitmap copied as it is.
void DrawCardBitmap(Bitmap& bitmap, int x, int y, Canvas& canvas);
// The place holder of an empty pile of the kind (EmptyPlaceKind) at (x, y), laid over the table's
// background there (LayPlaceholderOverTable).
void DrawEmptyPosition(int kind, int x, int y, int pileIndex, Canvas& canvas);
// A place-holder picture laid over the clean table (TableBackground) at (x, y) in window
// coordinates, into PlaceholderImage (which may be the picture itself): its key pixels
// (table/cards/card_images.h) take the background's pixels there, plain or shaded; a key pixel
// beyond the background keeps its colour.
void LayPlaceholderOverTable(const Bitmap& picture, int x, int y);
// The place holder that shows the rank a pile starts with; false, drawing nothing, for a code
// that has none.
bool DrawFoundationBaseMark(int baseCode, int x, int y, Canvas& canvas);
// The place holders of every tableau pile and reserve on the table (none for a tableau pile whose
// first place is a gap).
void DrawEmptyTableauAndReserves(Canvas& canvas);
// The library name of the place holder DrawEmptyPosition chooses ("StockUp", "W" + size + "021"
// for the families' own stock, "EmptyPositionJQK", ...); empty when it draws nothing or only
// bare table.
std::string EmptyPositionPlaceholder(int kind, int pileIndex);

// The stock pressed and raised on the window (the raised one waits 50 ms).
void StockImageDown();
void StockImageUp();

// The stack-depth effect of a stock-group pile (group 0, pile 0 to 2) or a foundation (group 5):
// the pile's origin moves up and left of its undisplaced copy by the depth its card count gives
// (1 pixel for 2 cards, n / 7 + 1 from 3, at most 15 for the stock group and 2 for a foundation),
// the edge strips are drawn below and right of it and what a deeper stack covered is erased.
// Without force nothing happens when the origin already has that depth. The edges go on the
// canvas and, when asked, into TableBuffer too.
void DrawStackDepth(Canvas& canvas, int group, int pileIndex, int pileStringLength, bool force, bool alsoIntoBuffer);
// The depth a pile string of that length gives in the group.
int StackDepthFor(int group, int pileStringLength);

// The corner groups of a rectangle (window coordinates) restored from TableBackground, on the
// window and in TableBuffer, or on one canvas.
void RestoreCardCorners(int left, int top, int right, int bottom);
void RestoreCardCornersOnCanvas(Canvas& canvas, const PixelRect& windowRect);
// After the cards above a tableau pile's first card have gone: its corners from the clean table
// (all four for a pile of one card, else the top two unless the pile fans sideways).
void RestoreTableauCardCorners(int pileIndex);

// Raises TableBottom to the lower edge of a card-sized place at window y.
void RaiseTableBottom(int windowY);
