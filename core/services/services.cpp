// own
#include "core/services/services.h"
#include "core/services/mersenne_random.h"

// std
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <thread>

namespace {

// Used until the main window installs the real boxes: tells on standard error, answers the first
// button.
class StderrMessages final : public IMessageBoxes {
public:
    MessageResult Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                       MessageIcon) override
    {
        std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageResult::Yes
                                                                                          : MessageResult::Ok;
    }
    void Beep() override {}
};

class SystemClock final : public IClock {
public:
    std::int64_t TickMs() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    std::int64_t TickUs() override
    {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }
    LocalDateTime Now() override
    {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const std::time_t t = system_clock::to_time_t(now);
        std::tm tm{};
        localtime_r(&t, &tm);
        LocalDateTime d;
        d.year = tm.tm_year + 1900;
        d.month = tm.tm_mon + 1;
        d.day = tm.tm_mday;
        d.hour = tm.tm_hour;
        d.minute = tm.tm_min;
        d.second = tm.tm_sec;
        d.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
        return d;
    }
    void SleepMs(int ms) override
    {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    // steady_clock is CLOCK_MONOTONIC: the deadline is slept to directly, a signal only resumes
    // the same sleep.
    bool PassesWhileWaiting() override { return true; }
    void SleepUntilUs(std::int64_t deadlineUs) override
    {
        if (deadlineUs <= TickUs())
            return;
        timespec deadline{};
        deadline.tv_sec = static_cast<time_t>(deadlineUs / 1'000'000);
        deadline.tv_nsec = static_cast<long>(deadlineUs % 1'000'000) * 1000;
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
        }
    }
};

StderrMessages g_defaultMessages;
SystemClock g_defaultClock;
MersenneRandom g_defaultRng;
IMessageBoxes* g_messages = &g_defaultMessages;
IClock* g_clock = &g_defaultClock;
IRandomSource* g_rng = &g_defaultRng;

}  // namespace

namespace Services {
IMessageBoxes& Messages() { return *g_messages; }
IClock& Clock() { return *g_clock; }
IRandomSource& Rng() { return *g_rng; }
void SetMessages(IMessageBoxes* messages) { g_messages = messages ? messages : &g_defaultMessages; }
void SetClock(IClock* clock) { g_clock = clock ? clock : &g_defaultClock; }
void SetRng(IRandomSource* rng) { g_rng = rng ? rng : &g_defaultRng; }
}  // namespace Services
