// own
#include "table/motion/winning_animation.h"
#include "core/services/main_window_services.h"
#include "core/settings/preferences.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/main_game.h"
#include "platform/waits.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/card_painting.h"
#include "table/drawing/table_surfaces.h"
#include "table/places/card_size.h"
#include "table/table_metrics.h"

// std
#include <algorithm>
#include <cmath>

namespace {

// Every card of the deck may be stamped: codes 1 to 52.
constexpr int kWinningDeckCards = 52;
// The pause after each row of Left to right and each column of Up to down.
constexpr int kWinningRowPauseMs = 700;
constexpr int kWinningRowPauseSliceMs = 10;
// A clock that has not moved over this many stamps is a test's fake clock at speed 0: it is
// moved on by a millisecond so that the animation still reaches its end. On a real clock no
// drawing is that fast.
constexpr int kWinningStampsBeforeClockMoves = 50;

bool WinningFlagSet() { return GetSharedFlag(SharedFlags::WinAnimationRunning) == 1; }

// One run of a style: the stage, the end and the stamp that every style shares.
class WinningShow {
public:
    WinningShow(const WinningStage& stage, std::int64_t endTick) : s(stage), end_(endTick)
    {
        lastTick_ = Services::Clock().TickMs();
    }

    const WinningStage& s;

    bool TimeUp() const { return Services::Clock().TickMs() >= end_; }
    // The flag cleared and false when the time is up.
    bool GoOn()
    {
        if (TimeUp()) {
            SetSharedFlag(SharedFlags::WinAnimationRunning, 0);
            return false;
        }
        return WinningFlagSet();
    }
    static int RandomCard() { return Services::Rng().Random(kWinningDeckCards) + 1; }
    // A random card stamped; after every fifth stamp (counted in `count`) half a step's wait and
    // the waiting events let through. False once the flag is cleared.
    bool StampPaced(int x, int y, int& count)
    {
        if (!Stamp(RandomCard(), x, y))
            return false;
        if (++count == 5) {
            count = 0;
            Wait(HalfSpeed());
            Messages();
        }
        return true;
    }
    // The card on the window and into the back buffer, the flag tested before each; false once
    // the flag is cleared.
    bool Stamp(int code, int x, int y)
    {
        if (!WinningFlagSet())
            return false;
        s.draw(code, x, y, true);
        if (!WinningFlagSet())
            return false;
        s.draw(code, x, y, false);
        KeepClockMoving();
        return true;
    }
    void Wait(int ms) const
    {
        if (ms > 0)
            s.wait(ms);
    }
    void Messages() const { s.processMessages(); }
    int HalfSpeed() const { return s.speed / 2; }
    // Waits with events let through; false (at once) when the flag is cleared meanwhile.
    bool PauseWithMessages(int ms) const
    {
        IClock& clock = Services::Clock();
        const std::int64_t until = clock.TickMs() + ms;
        for (;;) {
            s.processMessages();
            if (!WinningFlagSet())
                return false;
            const std::int64_t left = until - clock.TickMs();
            if (left <= 0)
                return true;
            s.wait(static_cast<int>(std::min<std::int64_t>(left, kWinningRowPauseSliceMs)));
        }
    }

private:
    void KeepClockMoving()
    {
        IClock& clock = Services::Clock();
        const std::int64_t now = clock.TickMs();
        if (now != lastTick_) {
            lastTick_ = now;
            stillStamps_ = 0;
            return;
        }
        if (++stillStamps_ >= kWinningStampsBeforeClockMoves) {
            clock.SleepMs(1);
            lastTick_ = clock.TickMs();
            stillStamps_ = 0;
        }
    }

    std::int64_t end_;
    std::int64_t lastTick_ = 0;
    int stillStamps_ = 0;
};

void AnimateOpenOrder(WinningShow& show)
{
    const WinningStage& s = show.s;
    const int hw = s.cardWidth / 2;
    const int hh = s.cardHeight / 2;
    int count = 0;
    while (show.GoOn()) {
        const int y = Services::Rng().Random(hh + s.windowHeight) - hh;
        const int x = Services::Rng().Random(hw + s.windowWidth) - hw;
        if (!show.StampPaced(x, y, count))
            return;
    }
}

void AnimateLeftToRight(WinningShow& show)
{
    const WinningStage& s = show.s;
    int x = -20;
    int y = s.top;
    int wraps = 0;
    int count = 0;
    const auto wrapX = [&] { return wraps % 2 == 1 ? -(s.cardWidth / 3) : -(s.cardWidth / 4); };
    while (show.GoOn()) {
        if (!show.StampPaced(x, y, count))
            return;
        x += static_cast<int>(s.cardWidth / 5.8);
        if (x >= s.windowWidth) {
            ++wraps;
            x = wrapX();
            if (!show.PauseWithMessages(kWinningRowPauseMs))
                return;
            y += 35;
            if (y + s.cardHeight >= s.windowHeight) {
                x = wrapX();
                y = s.top;
            }
        }
    }
}

void AnimateUpToDown(WinningShow& show)
{
    const WinningStage& s = show.s;
    int x = -10;
    int y = s.top;
    int wraps = 0;
    int shift = 0;
    int count = 0;
    const auto wrapY = [&] { return wraps % 2 == 1 ? -(s.cardHeight / 3) : -(s.cardHeight / 4); };
    while (show.GoOn()) {
        if (!show.Stamp(WinningShow::RandomCard(), x, y))
            return;
        ++count;
        if (count % 2 == 0)
            show.Wait(show.HalfSpeed());
        if (count == 5) {
            count = 0;
            show.Messages();
        }
        y += static_cast<int>(s.cardHeight / 5.3);
        if (y >= s.windowHeight) {
            ++wraps;
            y = wrapY();
            if (!show.PauseWithMessages(kWinningRowPauseMs))
                return;
            x += static_cast<int>(s.cardWidth / 1.5);
            if (x >= s.windowWidth) {
                y = wrapY();
                shift += 35;
                x = shift;
                if (shift >= s.windowWidth)
                    shift = 35;
            }
        }
    }
}

struct FestoonSegment {
    int step;
    int repeats;  // the count of steps
};

std::vector<FestoonSegment> FestoonFall()
{
    const int steps[] = {0, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    const int repeats[] = {1, 4, 6, 8, 10, 12, 14, 16, 18, 101};
    std::vector<FestoonSegment> fall;
    for (int i = 0; i < 10; ++i)
        fall.push_back({steps[i], repeats[i]});
    return fall;
}

// The bounce along the bottom: arcs of falling height, each a run of rising steps, two level
// ones and the falling steps; n (2 or 3) sets the length of the first arc.
std::vector<FestoonSegment> FestoonBounce(int n)
{
    std::vector<FestoonSegment> bounce;
    const auto arc = [&bounce](int highest, const std::vector<int>& entries) {
        std::vector<int> steps;
        for (int v = -highest; v <= -1; v += 2)
            steps.push_back(v);
        steps.push_back(0);
        steps.push_back(0);
        for (int v = 1; v <= highest; v += 2)
            steps.push_back(v);
        for (std::size_t i = 0; i < steps.size(); ++i)
            bounce.push_back({steps[i], entries[i] + 1});
    };
    arc(19, {0, 0, n, n + 1, n + 2, n + 3, n + 2, n + 1, n, n - 1, n - 2, n - 2, n - 1, n, n + 1, n + 2, n + 3, n + 2,
             n + 1, n, 0, 0});
    arc(15, {1, 3, 4, 5, 5, 4, 3, 1, 0, 0, 1, 3, 4, 5, 4, 4, 3, 1});
    arc(11, {0, 1, 3, 4, 3, 1, 0, 0, 1, 3, 4, 3, 1, 0});
    arc(7, {0, 1, 3, 4, 3, 0, 1, 3, 4, 3});
    bounce.push_back({0, 1001});
    return bounce;
}

void AnimateFestoons(WinningShow& show)
{
    const WinningStage& s = show.s;
    const int w2 = show.HalfSpeed();
    const std::vector<FestoonSegment> fall = FestoonFall();
    IRandomSource& rng = Services::Rng();
    for (;;) {
        int d = rng.Random(10) + 1;
        const int code = WinningShow::RandomCard();
        int y = rng.Random(40) + s.top - 50;
        int x = rng.Random(s.windowWidth);
        if (x + s.cardWidth > s.clientWidth)
            x = s.clientWidth - s.cardWidth;
        if (!WinningFlagSet())
            return;
        const int vx = d % 2 == 1 ? -(rng.Random(5) + 2) : rng.Random(5) + 2;

        bool landed = false;
        for (const FestoonSegment& segment : fall) {
            for (int i = 0; i < segment.repeats && !landed; ++i) {
                if (!show.Stamp(code, x, y))
                    return;
                y += segment.step;
                if (i % 4 == 0) {
                    show.Wait(w2);
                    show.Messages();
                }
                x += vx;
                landed = y + s.cardHeight >= s.bottom;
            }
            if (landed)
                break;
        }
        show.Messages();
        if (!show.GoOn())
            return;

        d = rng.Random(10) + 1;
        bool gone = false;
        for (const FestoonSegment& segment : FestoonBounce(d % 2 == 1 ? 2 : 3)) {
            for (int i = 0; i < segment.repeats && !gone; ++i) {
                if (!show.Stamp(code, x, y))
                    return;
                y += segment.step;
                if (i % 4 == 0) {
                    show.Wait(w2);
                    show.Messages();
                }
                x += vx;
                gone = x > s.windowWidth || x < -s.cardWidth;
            }
            show.Messages();
            if (!WinningFlagSet())
                return;
            if (gone)
                break;
        }
        if (!show.GoOn())
            return;
    }
}

void AnimateLines(WinningShow& show)
{
    const WinningStage& s = show.s;
    IRandomSource& rng = Services::Rng();
    int y = s.top;
    int x = rng.Random(s.windowWidth);
    if (x + s.cardWidth > s.clientWidth)
        x = s.clientWidth - s.cardWidth;
    // The first line runs to the right and down; each later one keeps the directions of the line
    // before it until an edge turns them.
    int vx = 1;
    int vy = 1;
    while (show.GoOn()) {
        const int length = rng.Random(8) + 4;
        vx = vx < 0 ? -length : length;
        vy = vy < 0 ? -length : length;
        const int code = WinningShow::RandomCard();
        if (x + vx <= 0 || x + vx + s.cardWidth >= s.clientWidth)
            vx = -vx;
        if (y + vy <= s.top || y + vy + s.cardHeight >= s.bottom)
            vy = -vy;
        int steps = 0;
        for (;;) {
            if (!show.Stamp(code, x, y))
                return;
            x += vx;
            y += vy;
            if (x <= 0 || x + s.cardWidth >= s.clientWidth || y <= s.top || y + s.cardHeight >= s.bottom)
                break;
            ++steps;
            if (steps % 2 == 0)
                show.Wait(s.speed);
            show.Wait(5);
            if (steps == 4) {
                steps = 0;
                show.Messages();
            }
            if (!WinningFlagSet())
                return;
        }
        show.Messages();
        if (!WinningFlagSet())
            return;
    }
}

void AnimateCircles(WinningShow& show)
{
    const WinningStage& s = show.s;
    const int w2 = show.HalfSpeed();
    std::vector<int> xs, ys;
    CircleOutlinePoints(150, 299, xs, ys);
    IRandomSource& rng = Services::Rng();
    const auto between = [](int v, int low, int high) { return v >= low && v <= high; };
    while (show.GoOn()) {
        int cy = rng.Random(s.clientHeight);
        if (cy > s.clientHeight - 150)
            cy = s.clientHeight - 150 - cy;
        int cx = rng.Random(s.clientWidth);
        if (cx > s.clientWidth - 150)
            cx = s.clientWidth - 150 - cx;
        const int code = WinningShow::RandomCard();
        bool stamped = false;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            if (xs[i] == NoCirclePoint)
                continue;
            const int x = cx + xs[i];
            const int y = cy + ys[i];
            const bool inside = (between(x, 0, s.clientWidth) || between(x + s.cardWidth, 0, s.clientWidth)) &&
                                (between(y, 0, s.clientHeight) || between(y + s.cardHeight, 0, s.clientHeight));
            if (inside) {
                if (!show.Stamp(code, x, y))
                    return;
                stamped = true;
                if (i % 4 == 0)
                    show.Wait(w2);
            }
            if (i % 4 == 0)
                show.Messages();
            if (!WinningFlagSet())
                return;
        }
        // A circle wholly outside the table still takes its time.
        if (!stamped)
            show.Wait(1);
    }
}

}  // namespace

void CircleOutlinePoints(int radius, int maxIndex, std::vector<int>& xs, std::vector<int>& ys)
{
    xs.assign(static_cast<std::size_t>(std::max(maxIndex + 1, 0)), NoCirclePoint);
    ys.assign(xs.size(), NoCirclePoint);
    const int size = 2 * radius;
    // How far the outline lies from the centre column on a pixel row (the row's middle).
    const auto reach = [radius](int row) {
        const double dy = row + 0.5 - radius;
        const double squared = static_cast<double>(radius) * radius - dy * dy;
        return squared <= 0 ? 0 : std::min(static_cast<int>(std::sqrt(squared)), radius - 1);
    };
    int met = 0;
    int stored = 0;
    const auto take = [&](int x, int y) {
        if (met++ % 4 == 0 && stored <= maxIndex) {
            xs[static_cast<std::size_t>(stored)] = x;
            ys[static_cast<std::size_t>(stored)] = y;
            ++stored;
        }
    };
    for (int row = 0; row < size; ++row)
        take(radius + reach(row), row);
    for (int row = size - 1; row >= 0; --row)
        take(radius - 1 - reach(row), row);
}

void RunWinningStyle(const std::string& style, const WinningStage& stage, std::int64_t endTick)
{
    WinningShow show(stage, endTick);
    if (style == "Festoons")
        AnimateFestoons(show);
    else if (style == "Circles")
        AnimateCircles(show);
    else if (style == "Lines")
        AnimateLines(show);
    else if (style == "Open order")
        AnimateOpenOrder(show);
    else if (style == "Left to right")
        AnimateLeftToRight(show);
    else if (style == "Up to down")
        AnimateUpToDown(show);
}

WinningStage ProgramWinningStage()
{
    const ITableMetrics& metrics = TableMetrics();
    WinningStage stage;
    stage.top = metrics.PlayAreaTop();
    stage.windowWidth = metrics.ClientWidth();
    stage.windowHeight = metrics.ClientHeight();
    stage.clientWidth = metrics.ClientWidth();
    stage.clientHeight = metrics.ClientHeight();
    stage.bottom = metrics.StatusBarVisible() ? metrics.ClientHeight() - metrics.StatusBarHeight()
                                              : metrics.ClientHeight();
    stage.cardWidth = CardWidth;
    stage.cardHeight = CardHeight;
    stage.speed = SettingInt(SettingsRecord::Speed_Move_Card, 0);
    stage.draw = [](int code, int x, int y, bool onWindow) {
        if (onWindow) {
            if (Canvas* window = WindowCanvas())
                DrawCard(code, x, y, -1, -1, *window, false);
        } else {
            DrawCard(code, x, y, -1, -1, TableBuffer.GetCanvas(), false);
        }
    };
    stage.processMessages = [] { WaitWithMessages(0); };
    stage.wait = [](int ms) { BusyWait(ms); };
    return stage;
}

void PlayWinningAnimation(const std::string& style, int seconds)
{
    SetSharedFlag(SharedFlags::WinAnimationRunning, 1);
    Services::MainWindow().FocusMainWindow();
    std::string chosen = style;
    if (chosen.empty()) {
        chosen = ReadPreference("Preference", "Winning_Animations", RandomWinningAnimation);
        seconds = ReadPreferenceInt("Preference", "Winning_Animations_Time", 30);
    }
    const WinningStage stage = ProgramWinningStage();
    // A minimised window has no room for a card: nothing is drawn and nothing drawn at random.
    if (stage.HasArea()) {
        if (chosen == RandomWinningAnimation)
            chosen = WinningAnimationStyles[static_cast<std::size_t>(Services::Rng().Random(6))];
        // The stamps stay on the table as pictures only: they must not make the table taller.
        const int tableBottom = MainGame != nullptr ? MainGame->TableBottom() : 0;
        RunWinningStyle(chosen, stage, Services::Clock().TickMs() + static_cast<std::int64_t>(seconds) * 1000);
        if (MainGame != nullptr)
            MainGame->TableBottom() = static_cast<std::int16_t>(tableBottom);
    }
    SetSharedFlag(SharedFlags::WinAnimationRunning, 0);
}
