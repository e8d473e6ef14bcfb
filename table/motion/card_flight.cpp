// own
#include "table/motion/card_flight.h"
#include "core/settings/settings_record.h"
#include "engine/play/drag_state.h"
#include "engine/game/main_game.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/waits.h"
#include "table/cards/card_images.h"
#include "table/cards/card_sets.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/card_corners.h"
#include "table/drawing/table_surfaces.h"
#include "table/motion/drag_image.h"
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"

// std
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// A step drawn this close before its frame is due is shown by it (the drawing takes about that long).
constexpr int kFrameMarginUs = 2000;

// The demonstration moves cards itself (not by automatic play): its flights are slower.
bool FlightInDemonstration() { return MainGame->TutorMode() == 3 && MainGame->AutoMoveActive() == 0; }

// One coordinate of a flight: where it goes and whether it has arrived.
struct FlightAxis {
    int from = 0;
    int to = 0;
    int now = 0;
    bool done = false;

    // A coordinate that has reached or passed its target in the direction of travel (or has no way
    // to go) stays at the target.
    void Settle()
    {
        if ((to >= from && now >= to) || (to < from && now <= to)) {
            now = to;
            done = true;
        }
    }
};

// Advances the flight by one step: the major axis by the step, the minor one by the same share of
// its way in whole percent. False when both have arrived.
bool StepFlight(FlightAxis& major, FlightAxis& minor, int step, int distance)
{
    major.now += step;
    major.Settle();
    minor.Settle();
    const int percent = static_cast<int>(std::abs(major.now - major.from) * 100.0 / distance + 0.5);
    minor.now = minor.from + (minor.to - minor.from) * percent / 100;
    major.Settle();
    minor.Settle();
    return !(major.done && minor.done);
}

}  // namespace

int FlightStep(int distance, bool fast, bool demonstration)
{
    if (distance <= 0)
        return 0;
    int step = static_cast<int>(distance / (0.0128 * distance + 4) + 0.5);
    if (fast)
        step = static_cast<int>(step * 0.9);
    if (demonstration)
        step = static_cast<int>(step * 0.5);
    if (step == 0)
        step = 1;
    return std::min(step, distance);
}

std::vector<std::pair<int, int>> FlightPath(int fromX, int fromY, int toX, int toY, int step)
{
    std::vector<std::pair<int, int>> points;
    const bool majorIsX = std::abs(toX - fromX) >= std::abs(toY - fromY);
    FlightAxis x{fromX, toX, fromX}, y{fromY, toY, fromY};
    FlightAxis& major = majorIsX ? x : y;
    FlightAxis& minor = majorIsX ? y : x;
    const int distance = std::abs(major.to - major.from);
    if (distance == 0 || step == 0)
        return points;
    const int signedStep = major.to >= major.from ? step : -step;
    while (StepFlight(major, minor, signedStep, distance))
        points.emplace_back(x.now, y.now);
    return points;
}

void AnimateCardMove(int code, int fromX, int fromY, int toX, int toY, bool stampAtEnd, bool fast, bool shadowAdjust,
                     bool build)
{
    TMainGame& game = *MainGame;
    const bool demonstration = FlightInDemonstration();
    int delay = SettingInt(SettingsRecord::Speed_Move_Card, 0);
    if (demonstration)
        delay *= 3;

    if (shadowAdjust) {
        toX -= ShadowOffset;
        toY -= ShadowOffset;
    }
    if (!IsOnTable(toX))
        toX = -3 * CardWidth;
    if (!IsOnTable(toY))
        toY = -3 * CardHeight;

    const bool majorIsX = std::abs(toX - fromX) >= std::abs(toY - fromY);
    const int distance = majorIsX ? std::abs(toX - fromX) : std::abs(toY - fromY);
    const int step = FlightStep(distance, fast, demonstration);

    if (build) {
        game.MovingCard() = static_cast<std::int16_t>(code);
        DragHeight = CardHeight;
        SetDragRects(fromX, fromY, fromX + CardWidth, fromY + CardHeight);
        if (code == -1) {
            DragImage.SetSize(CardWidth, CardHeight);
            DragImage.GetCanvas().Draw(0, 0, CardBackImage);
        } else {
            BuildDragImage();
        }
        game.MovingCard() = 0;
        game.MovingRunTop() = 0;
        game.LastDragX() = 0;
        game.LastDragY() = 0;
    }

    // The player's own moves fly without shadow.
    const std::string savedShadow = GetSetting(SettingsRecord::Cards_Shadowed);
    if (game.TutorMode() != 3 && game.AutoMoveActive() != 1)
        SetSetting(SettingsRecord::Cards_Shadowed, "N");
    RestoreShadowStrips();

    // Every step waits before it is drawn, the step that arrives included.
    const auto waitOneStep = [&] {
        if (fast)
            BusyWait(delay / 4);
        else if (delay > 0)
            BusyWait(delay);
    };
    // A step that the next one replaces before any frame shows it is not drawn: the steps keep their
    // pace, and the drawing follows the frames the screen shows rather than the flight's length.
    const std::vector<std::pair<int, int>> path = FlightPath(fromX, fromY, toX, toY, step);
    for (std::size_t i = 0; i < path.size(); ++i) {
        waitOneStep();
        if (i + 1 < path.size() && !FrameDueWithin(kFrameMarginUs))
            continue;
        MoveDragImage(path[i].first, path[i].second, false, false);
    }
    if (step != 0)
        waitOneStep();
    SetSetting(SettingsRecord::Cards_Shadowed, savedShadow);

    int endX = toX, endY = toY;
    if (shadowAdjust) {
        MoveDragImage(toX, toY, false, true);
        endX += ShadowOffset;
        endY += ShadowOffset;
        if (delay > 0)
            BusyWait(2 * delay);
    }
    if (!MoveDragImage(endX, endY, stampAtEnd, true) && stampAtEnd) {
        // The last step already drew the picture at its end, without taking its corners from the
        // table under it: they are taken now, and the picture goes into the back buffer and shows
        // on the window as the stamp of a moving picture does.
        Canvas& buffer = TableBuffer.GetCanvas();
        const PixelRect end = RectAt(endX, endY, CardWidth, DragRect.Height());
        CopyCornerPixels(buffer, CanvasRect(buffer, end), DragImage.GetCanvas(),
                         RectAt(DragImageRect.left, DragImageRect.top, CardWidth, DragRect.Height()));
        buffer.CopyRect(endX, endY + TableScrollPosition(), CardWidth, DragRect.Height(), DragImage.GetCanvas(),
                        DragImageRect.left, DragImageRect.top);
        PresentBackBufferArea(end);
    }
    // The steps' short waits are slept together; the flight ends when all of them have passed.
    SettleWaits();
}
