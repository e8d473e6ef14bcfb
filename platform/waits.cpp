// own
#include "platform/waits.h"
#include "core/services/services.h"

// Qt
#include <QCoreApplication>
#include <QTimer>

// std
#include <algorithm>
#include <cstdint>

namespace {

// Slices of the event-processing wait on a clock that moves only when slept on (a test's).
constexpr std::int64_t kWaitSliceMs = 2;

std::function<void()>& PaintFlush()
{
    static std::function<void()> flush;
    return flush;
}

// The screen shows at most one frame a display refresh, so the steps of an animation drawn within
// one refresh need not be apart in time: their waits are added up to one deadline and slept in one
// go once they reach a refresh, instead of one sleep a step (each a trip through the scheduler).
// The pace is kept: every step's wait counts, and the deadline is absolute.
constexpr std::int64_t kLongestUnsleptWaitUs = 16'667;  // one refresh of a 60 Hz display

// The end of the waits owed so far on the program clock (in the past when none is owed), and the
// clock it was reckoned on.
struct OwedWaits {
    std::int64_t endUs = 0;
    const IClock* clock = nullptr;
};

OwedWaits& CurrentOwedWaits()
{
    static OwedWaits owed;
    return owed;
}

// The thread sleeps in the event loop until an event arrives or the time is up (a timer of its own
// wakes it then), instead of waking every slice to look.
void SleepUntilEventOrDeadline(std::int64_t remainingUs)
{
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(static_cast<int>(std::min<std::int64_t>((remainingUs + 999) / 1000, INT32_MAX)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void SleepWithoutEvents(int ms)
{
    FlushPaints();
    if (ms <= 0)
        return;
    IClock& clock = Services::Clock();
    const std::int64_t nowUs = clock.TickUs();
    OwedWaits& owed = CurrentOwedWaits();
    // What is owed is less than a refresh ahead of the clock it was reckoned on, never more.
    if (owed.clock != &clock)
        owed = {nowUs, &clock};
    owed.endUs = std::clamp(owed.endUs, nowUs, nowUs + kLongestUnsleptWaitUs) + static_cast<std::int64_t>(ms) * 1000;
    if (owed.endUs - nowUs >= kLongestUnsleptWaitUs)
        clock.SleepUntilUs(owed.endUs);
}

}  // namespace

void FlushPaints()
{
    if (PaintFlush())
        PaintFlush()();
}

void SetPaintFlush(std::function<void()> flush) { PaintFlush() = std::move(flush); }

namespace {

std::function<bool(int)>& FrameDueQuery()
{
    static std::function<bool(int)> query;
    return query;
}

}  // namespace

bool FrameDueWithin(int marginUs) { return !FrameDueQuery() || FrameDueQuery()(marginUs); }

void SetFrameDueQuery(std::function<bool(int marginUs)> query) { FrameDueQuery() = std::move(query); }

void BusyWait(int ms) { SleepWithoutEvents(ms); }

void SettleWaits()
{
    FlushPaints();
    IClock& clock = Services::Clock();
    const OwedWaits& owed = CurrentOwedWaits();
    if (owed.clock == &clock && owed.endUs > clock.TickUs())
        clock.SleepUntilUs(owed.endUs);
}

void BusyWaitAlt(int ms) { SleepWithoutEvents(ms); }

void WaitWithMessages(int ms)
{
    IClock& clock = Services::Clock();
    const std::int64_t deadlineUs = clock.TickUs() + static_cast<std::int64_t>(std::max(ms, 0)) * 1000;
    const bool eventLoop = QCoreApplication::instance() != nullptr;
    for (;;) {
        if (eventLoop)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const std::int64_t nowUs = clock.TickUs();
        if (nowUs >= deadlineUs)
            return;
        if (eventLoop && clock.PassesWhileWaiting())
            SleepUntilEventOrDeadline(deadlineUs - nowUs);
        else
            clock.SleepUntilUs(std::min(deadlineUs, nowUs + kWaitSliceMs * 1000));
    }
}
