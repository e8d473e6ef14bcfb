// own
#include "core/timing/counter.h"
#include "core/services/services.h"

void C_TCounter::Start() { start_ = Services::Clock().TickUs(); }

std::int64_t C_TCounter::ElapsedMicroseconds() const
{
    const std::int64_t elapsed = Services::Clock().TickUs() - start_;
    return elapsed > 0 ? elapsed : 0;
}
