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

void WaitOnCounter(int ms)
{
    if (ms <= 0)
        return;
    IClock& clock = Services::Clock();
    C_TCounter counter;
    counter.Start();
    const std::int64_t target = static_cast<std::int64_t>(ms) * 1000;
    for (;;) {
        const std::int64_t remaining = target - counter.ElapsedMicroseconds();
        if (remaining <= 0)
            return;
        // Sleep whole milliseconds while at least one is left (keeping one in hand when more are),
        // then spin through the last fraction.
        if (remaining >= 1000)
            clock.SleepMs(static_cast<int>(std::max<std::int64_t>(1, remaining / 1000 - 1)));
    }
}

}  // namespace

void BusyWait(int ms) { WaitOnCounter(ms); }

void BusyWaitAlt(int ms) { WaitOnCounter(ms); }

void WaitWithMessages(int ms)
{
    IClock& clock = Services::Clock();
    const std::int64_t deadline = clock.TickMs() + std::max(ms, 0);
    for (;;) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const std::int64_t remaining = deadline - clock.TickMs();
        if (remaining <= 0)
            return;
        clock.SleepMs(static_cast<int>(std::min(remaining, kWaitSliceMs)));
    }
}
