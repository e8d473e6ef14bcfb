// own
#include "table/motion/drag_image.h"
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "engine/play/drag_state.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "table/cards/card_images.h"
#include "table/cards/card_sets.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/card_corners.h"
#include "table/drawing/table_surfaces.h"
#include "table/places/card_size.h"

// std
#include <algorithm>
#include <cstdlib>

// Moves a picture of cards over the window without redrawing the whole table. SetDragRects fixes
// place and size, BuildDragImage paints the picture, and MoveDragImage then repairs the old place
// from the back buffer, draws the new one and records it in DragRect. Each move relies on DragRect
// and DragHeight still describing what the window shows, because the strips to repair are worked
// out from them. The shadow painters and ShadowStrips must agree on their area, or a moved picture
// leaves shadow pixels behind.
PixelRect DragImageRect{0, 0, 71, 96};

namespace {

bool DragShadowOn() { return GetSetting(SettingsRecord::Cards_Shadowed) != "N"; }

}  // namespace

DragStrips UncoveredStrips(const PixelRect& from, int x, int y, int width, int height)
{
    const int L = from.left, T = from.top, R = from.right, B = from.bottom;
    // A picture that left its old place altogether (a flight's frame shows a step further on than
    // the picture's size) uncovers that place and nothing else: the table between the two places
    // was never covered. The place is given with the widest margins the strips have.
    if (x >= R || x + width <= L || y >= B || y + height <= T)
        return {{L, T, R + 2, B}, {}};
    // The right-hand margins matter even without sideways movement: from (100,100,171,196)
    // straight up to y 95, the right strip is still columns 171 to 173.
    const PixelRect top{L, T, R + 1, y};
    const PixelRect bottom{L, y + height, R + 1, B};
    const PixelRect left{L, T, x, B};
    const PixelRect right{x + width, T, R + 2, B};
    // The order of these tests settles straight moves: one to the right or down counts as right
    // and down, one to the left as left and down, and one upwards as left and up.
    if (x >= L && y >= T)
        return {top, left};
    if (x <= L && y >= T)
        return {top, right};
    if (x <= L && y <= T)
        return {bottom, right};
    return {bottom, left};
}

DragStrips ShadowStrips(const PixelRect& rect, int offset)
{
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    // The two strips overlap in the bottom right corner. For (100,100,171,196) and offset 9 they
    // are (108,196,180,205) and (171,107,180,205).
    return {{L + offset - 1, B, R + offset, B + offset}, {R, T + offset - 2, R + offset, B + offset}};
}

void SetDragRects(int left, int top, int right, int bottom)
{
    DragRect = {left, top, right, bottom};
    // Takes its height from DragHeight, not from bottom - top, so DragHeight has to be set before
    // this call.
    DragImageRect = {0, 0, CardWidth, DragHeight};
}

void BuildDragImage()
{
    const int card = MainGame ? MainGame->MovingCard() : 0;
    // The height of DragRect decides between one card and a run, so SetDragRects has to come
    // first.
    if (DragRect.Height() == CardHeight) {
        DragImage.SetSize(CardWidth, CardHeight);
        // A code outside 1 to LastCardCode leaves the picture sized but paints no face;
        // AnimateCardMove draws the card back itself for -1.
        if (card < 1 || card > LastCardCode)
            return;
        Bitmap& face = CardImages[static_cast<std::size_t>(IndexInDeck(card))];
        DragImage.GetCanvas().CopyRect(0, 0, CardWidth, CardHeight, face.GetCanvas(), 0, 0);
        return;
    }
    PileList run;
    CollectRunFromCard(run, card);
    const int step = MainGame->FanStepFaceUp();
    DragImage.SetSize(CardWidth, std::max(DragHeight, CardHeight));
    Canvas& target = DragImage.GetCanvas();
    int y = 0;
    for (const std::string& code : run) {
        const int runCard = ParseCardCode(code);
        // A skipped code does not advance y, so the next card closes up without a gap.
        if (runCard < 1 || runCard > LastCardCode)
            continue;
        Bitmap& face = CardImages[static_cast<std::size_t>(IndexInDeck(runCard))];
        Canvas& faceCanvas = face.GetCanvas();
        // The top corners of the face show the card below it in the picture.
        if (y > 0)
            CopyTopCornerPixels(target, RectAt(0, y, CardWidth, CardHeight), faceCanvas, CardRect);
        // Each face covers the one before it except for its top fan step, so the run has to be
        // painted from its lowest card upwards.
        target.CopyRect(0, y, CardWidth, CardHeight, faceCanvas, 0, 0);
        y += step;
    }
}

bool MoveDragImage(int x, int y, bool stamp, bool fixCorners)
{
    TMainGame& game = *MainGame;
    // On whole numbers this means both coordinates are equal. It returns before the stamp, so a
    // caller that needs the picture in the back buffer must handle false, as AnimateCardMove does.
    if (std::abs(game.LastDragX() - x) < 1 && std::abs(game.LastDragY() - y) < 1)
        return false;
    const bool shadowOn = DragShadowOn();
    const PixelRect next{x, y, x + CardWidth, y + DragHeight};
    const PixelRect old = DragRect;

    // Repairs come before the picture is drawn: the widened strips reach one pixel into its new
    // place, and the old shadow may lie under it too.
    const DragStrips strips = UncoveredStrips(old, x, y, CardWidth, DragHeight);
    // Each strip one pixel wider and higher than stated.
    for (const PixelRect& strip : {strips.first, strips.second})
        PresentBackBufferArea({strip.left, strip.top, strip.right + 1, strip.bottom + 1});
    if (shadowOn) {
        const DragStrips shadow = ShadowStrips(old, ShadowOffset);
        PresentBackBufferArea(shadow.first);
        PresentBackBufferArea(shadow.second);
    }

    Canvas& picture = DragImage.GetCanvas();
    if (fixCorners) {
        Canvas& buffer = TableBuffer.GetCanvas();
        // Refreshes the picture's own corners from the table at the new place; without this they
        // keep the pixels of an earlier one.
        CopyCornerPixels(buffer, CanvasRect(buffer, next), picture, RectAt(0, 0, CardWidth, DragHeight));
    }
    if (Canvas* window = WindowCanvas())
        window->CopyRect(x, y, CardWidth, DragHeight, picture, DragImageRect.left, DragImageRect.top);
    DragRect = next;

    if (stamp) {
        // The buffer is addressed in table coordinates: with the table scrolled by 57, window row
        // 200 is written to buffer row 257.
        TableBuffer.GetCanvas().CopyRect(x, y + TableScrollPosition(), CardWidth, DragHeight, picture,
                                         DragImageRect.left, DragImageRect.top);
        PresentBackBufferArea(strips.first);
        PresentBackBufferArea(strips.second);
        PresentBackBufferArea(next);
    } else if (shadowOn) {
        if (Canvas* window = WindowCanvas()) {
            if (DragRect.Height() > CardHeight)
                DrawDitherShadow(*window, next);
            else
                DrawDragShadow(*window, next);
        }
    }
    // Stored in 16 bits, so positions must fit that range for the next comparison to hold.
    game.LastDragX() = static_cast<std::int16_t>(x);
    game.LastDragY() = static_cast<std::int16_t>(y);
    return true;
}

void RestoreShadowStrips()
{
    // AnimateCardMove needs this after switching shadows off, because MoveDragImage then no longer
    // repairs the shadow strips.
    const DragStrips shadow = ShadowStrips(DragRect, ShadowOffset);
    PresentBackBufferArea(shadow.first);
    PresentBackBufferArea(shadow.second);
}

void DrawDragShadow(Canvas& canvas, const PixelRect& rect)
{
    // These corners match the top left corners of the strips from ShadowStrips, which is how the
    // next move finds the shadow to remove.
    canvas.Draw(rect.right, rect.top + ShadowOffset - 2, ShadowRightImage);
    canvas.Draw(rect.left + ShadowOffset - 1, rect.bottom, ShadowBottomImage);
    if (rect.Width() >= 50) {
        canvas.SetPixel(rect.right - 1, rect.bottom - 2, ColourBlack);
        canvas.SetPixel(rect.right - 2, rect.bottom - 1, ColourBlack);
    }
}

void DrawDitherShadow(Canvas& canvas, const PixelRect& rect)
{
    // The numbers below are fixed, not derived from ShadowOffset. At an offset of 9 the dots
    // outside the picture fall inside ShadowStrips, which start at T + 7 and L + 8; a smaller
    // offset would leave dots behind.
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    // Right of the picture: every second pixel of each column, the columns starting one row apart.
    const int columnStart[7] = {T + 7, T + 8, T + 7, T + 8, T + 7, T + 8, T + 9};
    for (int c = 0; c < 7; ++c)
        for (int yy = columnStart[c]; yy <= B; yy += 2)
            canvas.SetPixel(R + c, yy, ColourBlack);
    // Below it: every second pixel of each row.
    const int rowStart[7] = {L + 8, L + 9, L + 8, L + 9, L + 8, L + 9, L + 10};
    // The last two rows stop two pixels earlier, which takes the corner off the shadow.
    const int rowEnd[7] = {R + 6, R + 6, R + 6, R + 6, R + 6, R + 4, R + 4};
    for (int r = 0; r < 7; ++r)
        for (int xx = rowStart[r]; xx <= rowEnd[r]; xx += 2)
            canvas.SetPixel(xx, B + r, ColourBlack);
    canvas.SetPixel(R - 1, B - 2, ColourBlack);
    canvas.SetPixel(R - 2, B - 1, ColourBlack);
}

void ShiftDragImageByShadow()
{
    MoveDragImage(DragRect.left - ShadowOffset + 2, DragRect.top - ShadowOffset + 2, false, true);
    // The grab point grows by what the picture was lifted: at offset 9 the left edge goes from 100
    // to 93 and a grab offset of 10 becomes 17, so the sum stays 110.
    GrabOffsetX += ShadowOffset - 2;
    GrabOffsetY += ShadowOffset - 2;
}
