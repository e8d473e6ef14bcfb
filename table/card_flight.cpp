// own
#include "table/card_flight.h"
#include "core/card_numbers.h"
#include "core/settings_record.h"
#include "engine/drag_state.h"
#include "engine/main_game.h"
#include "platform/canvas.h"
#include "platform/waits.h"
#include "table/back_buffer.h"
#include "table/card_corners.h"
#include "table/card_images.h"
#include "table/card_sets.h"
#include "table/card_size.h"
#include "table/pile_origins.h"
#include "table/table_surfaces.h"

// std
#include <cmath>
#include <cstdlib>

namespace {

bool FlightDemonstrationRuns() { return MainGame && MainGame->TutorMode() == 3 && MainGame->AutoMoveActive() == 0; }

// Copies a window rectangle from the back buffer to the window, one pixel wider and higher.
void RepaintStripFromBuffer(Canvas& window, int left, int top, int right, int bottom)
{
    PresentBackBufferArea({left, top, right + 1, bottom + 1});
}

void BuildFlightPicture(int code)
{
    DragImage.SetSize(CardWidth, CardHeight);
    DragImage.SetTransparent(false);
    Canvas& picture = DragImage.GetCanvas();
    if (code == -1) {
        picture.CopyRect(0, 0, CardWidth, CardHeight, CardBackImage.GetCanvas(), 0, 0);
    } else if (code >= 1 && code <= LastCardCode) {
        picture.CopyRect(0, 0, CardWidth, CardHeight,
                         CardImages[static_cast<std::size_t>(IndexInDeck(code))].GetCanvas(), 0, 0);
    }
}

void StampIntoBuffer(int x, int y)
{
    Canvas& buffer = TableBuffer.GetCanvas();
    buffer.CopyRect(x, CanvasY(buffer, y), CardWidth, DragRect.Height(), DragImage.GetCanvas(), 0, 0);
}

}  // namespace

bool MoveDragImage(int x, int y, bool stamp, bool fixCorners)
{
    if (!MainGame)
        return false;
    if (std::abs(MainGame->LastDragX() - x) < 1 && std::abs(MainGame->LastDragY() - y) < 1)
        return false;
    const PixelRect next = RectAt(x, y, CardWidth, DragHeight);
    const PixelRect old = DragRect;
    Canvas* window = WindowCanvas();
    if (window) {
        const int l = old.left, t = old.top, r = old.right, b = old.bottom;
        if (x >= l && y >= t) {
            RepaintStripFromBuffer(*window, l, t, r + 1, y);
            RepaintStripFromBuffer(*window, l, t, x, b);
        } else if (x <= l && y >= t) {
            RepaintStripFromBuffer(*window, l, t, r + 1, y);
            RepaintStripFromBuffer(*window, x + CardWidth, t, r + 2, b);
        } else if (x <= l && y <= t) {
            RepaintStripFromBuffer(*window, l, y + DragHeight, r + 1, b);
            RepaintStripFromBuffer(*window, x + CardWidth, t, r + 2, b);
        } else {
            RepaintStripFromBuffer(*window, l, y + DragHeight, r + 1, b);
            RepaintStripFromBuffer(*window, l, t, x, b);
        }
    }
    if (fixCorners) {
        Canvas& buffer = TableBuffer.GetCanvas();
        CopyCornerPixels(buffer, CanvasRect(buffer, next), DragImage.GetCanvas(), RectAt(0, 0, CardWidth, DragHeight));
    }
    if (window)
        window->CopyRect(x, y, CardWidth, DragHeight, DragImage.GetCanvas(), 0, 0);
    DragRect = next;
    if (stamp)
        StampIntoBuffer(x, y);
    MainGame->LastDragX() = static_cast<std::int16_t>(x);
    MainGame->LastDragY() = static_cast<std::int16_t>(y);
    return true;
}

int FlightStep(int distance, bool fast, bool demonstration)
{
    if (distance == 0)
        return 0;
    int step = static_cast<int>(std::trunc(distance / (0.0128 * distance + 4) + 0.5));
    if (fast)
        step = static_cast<int>(std::trunc(step * 0.9));
    if (demonstration)
        step = static_cast<int>(std::trunc(step * 0.5));
    if (step == 0)
        step = 1;
    return std::min(step, distance);
}

void AnimateCardMove(int code, int fromX, int fromY, int toX, int toY, bool stampAtEnd, bool fast,
                     bool shadowAdjustment, bool build)
{
    if (!MainGame)
        return;
    const bool demonstration = FlightDemonstrationRuns();
    int delay = SettingInt(SettingsRecord::Speed_Move_Card, 0);
    if (demonstration)
        delay *= 3;
    if (shadowAdjustment) {
        toX -= ShadowOffset;
        toY -= ShadowOffset;
    }
    if (!IsOnTable(toX))
        toX = -3 * CardWidth;
    if (!IsOnTable(toY))
        toY = -3 * CardHeight;

    const bool majorIsX = std::abs(toX - fromX) >= std::abs(toY - fromY);
    const int distance = majorIsX ? std::abs(toX - fromX) : std::abs(toY - fromY);
    int step = FlightStep(distance, fast, demonstration);
    if ((majorIsX ? toX - fromX : toY - fromY) < 0)
        step = -step;

    if (build) {
        MainGame->MovingCard() = static_cast<std::int16_t>(code);
        DragHeight = CardHeight;
        DragRect = RectAt(fromX, fromY, CardWidth, CardHeight);
        BuildFlightPicture(code);
        MainGame->MovingCard() = 0;
        MainGame->MovingRunTop() = 0;
        MainGame->LastDragX() = 0;
        MainGame->LastDragY() = 0;
    }

    int x = fromX;
    int y = fromY;
    bool xDone = false;
    bool yDone = false;
    const auto settle = [&] {
        if ((toX >= fromX && x >= toX) || (toX < fromX && x <= toX)) {
            x = toX;
            xDone = true;
        }
        if ((toY >= fromY && y >= toY) || (toY < fromY && y <= toY)) {
            y = toY;
            yDone = true;
        }
    };
    while (step != 0) {
        if (majorIsX)
            x += step;
        else
            y += step;
        settle();
        const int major = majorIsX ? x : y;
        const int fromMajor = majorIsX ? fromX : fromY;
        const int percent = static_cast<int>(std::trunc(std::abs(major - fromMajor) * 100.0 / distance + 0.5));
        if (majorIsX)
            y = fromY + (toY - fromY) * percent / 100;
        else
            x = fromX + (toX - fromX) * percent / 100;
        settle();
        if (fast)
            BusyWait(delay / 4);
        else if (delay > 0)
            BusyWait(delay);
        if (xDone && yDone)
            break;
        MoveDragImage(x, y, false, false);
    }
    if (shadowAdjustment) {
        MoveDragImage(toX, toY, false, true);
        toX += ShadowOffset;
        toY += ShadowOffset;
        if (delay > 0)
            BusyWait(2 * delay);
    }
    if (!MoveDragImage(toX, toY, stampAtEnd, true) && stampAtEnd)
        StampIntoBuffer(toX, toY);
}
