// own
#include "platform/waits.h"
#include "core/services.h"

// Qt
#include <QCoreApplication>

// std
#include <algorithm>

namespace {

// Slices of the event-processing wait: short enough for smooth animations, long enough not to
// keep a processor busy.
constexpr std::int64_t kWaitSliceMs = 2;

std::function<void()>& PaintFlush()
{
    static std::function<void()> flush;
    return flush;
}

void SleepWithoutEvents(int ms)
{
    FlushPaints();
    if (ms <= 0)
        return;
    IClock& clock = Services::Clock();
    clock.SleepUntilUs(clock.TickUs() + static_cast<std::int64_t>(ms) * 1000);
}

}  // namespace

void FlushPaints()
{
    if (PaintFlush())
        PaintFlush()();
}

void SetPaintFlush(std::function<void()> flush) { PaintFlush() = std::move(flush); }

void BusyWait(int ms) { SleepWithoutEvents(ms); }

void BusyWaitAlt(int ms) { SleepWithoutEvents(ms); }

void WaitWithMessages(int ms)
{
    IClock& clock = Services::Clock();
    const std::int64_t deadlineUs = clock.TickUs() + static_cast<std::int64_t>(std::max(ms, 0)) * 1000;
    for (;;) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const std::int64_t nowUs = clock.TickUs();
        if (nowUs >= deadlineUs)
            return;
        clock.SleepUntilUs(std::min(deadlineUs, nowUs + kWaitSliceMs * 1000));
    }
}
