// own
#include "platform/input_times.h"

// std
#include <algorithm>

namespace {

// No event waits this long to be handled: a larger difference means one of the clocks jumped
// (the window system's stamp wraps after some 49 days), and the difference is learnt afresh.
constexpr std::int64_t kLongestWaitMs = 60 * 1000;

}  // namespace

std::int64_t InputEventTimes::MadeAt(std::uint64_t stamp, std::int64_t now)
{
    if (stamp == 0)
        return now;
    const std::int64_t difference = now - static_cast<std::int64_t>(stamp);
    if (!known_ || difference < difference_ || difference > difference_ + kLongestWaitMs) {
        difference_ = difference;
        known_ = true;
    }
    return std::min(now, static_cast<std::int64_t>(stamp) + difference_);
}
