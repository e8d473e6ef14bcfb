// own
#include "platform/waits.h"
#include "core/counter.h"
#include "core/services.h"

// Qt
#include <QCoreApplication>

// std
#include <algorithm>

namespace {

// Slices of the event-processing wait: short enough for smooth animations, long enough not to
// keep a processor busy.
constexpr std::int64_t kWaitSliceMs = 2;
// Spins without the clock moving before the busy wait decides that the clock counts whole milliseconds.
constexpr int kStillSpinsBeforeSleep = 1000;

void WaitOnCounter(int ms)
{
    if (ms <= 0)
        return;
    IClock& clock = Services::Clock();
    C_TCounter counter;
    counter.Start();
    const std::int64_t target = static_cast<std::int64_t>(ms) * 1000;
    std::int64_t lastElapsed = -1;
    int stillSpins = 0;
    for (;;) {
        const std::int64_t elapsed = counter.ElapsedMicroseconds();
        const std::int64_t remaining = target - elapsed;
        if (remaining <= 0)
            return;
        if (remaining >= 2000) {
            // Sleep until about a millisecond is left, then spin: a sleep may overshoot.
            clock.SleepMs(static_cast<int>(remaining / 1000 - 1));
            continue;
        }
        // A clock that does not move while we spin counts whole milliseconds only (a test's
        // fake clock): sleep through it instead.
        stillSpins = elapsed == lastElapsed ? stillSpins + 1 : 0;
        lastElapsed = elapsed;
        if (stillSpins >= kStillSpinsBeforeSleep) {
            clock.SleepMs(1);
            stillSpins = 0;
        }
    }
}

}  // namespace

void BusyWait(int ms) { WaitOnCounter(ms); }

void BusyWaitAlt(int ms) { WaitOnCounter(ms); }

void WaitWithMessages(int ms)
{
    IClock& clock = Services::Clock();
    const std::int64_t deadlineUs = clock.TickUs() + static_cast<std::int64_t>(std::max(ms, 0)) * 1000;
    for (;;) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const std::int64_t remainingUs = deadlineUs - clock.TickUs();
        if (remainingUs <= 0)
            return;
        clock.SleepMs(static_cast<int>(std::min((remainingUs + 999) / 1000, kWaitSliceMs)));
    }
}
