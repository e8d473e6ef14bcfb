// own
#include "core/timing/counter.h"
#include "platform/waits.h"
#include "tests/support/fake_services.h"

// Qt
#include <QTimer>

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A clock that moves when slept on, and keeps what it was asked to sleep. With `passesWhileWaiting`
// it stands for the system's clock, whose time also passes while the thread waits for events.
class CountingClockForRuns final : public IClock {
public:
    std::int64_t now = 2'000'000;
    std::vector<int> sleeps;
    bool passesWhileWaiting = false;
    std::int64_t TickMs() override { return now; }
    LocalDateTime Now() override { return {}; }
    void SleepMs(int ms) override
    {
        sleeps.push_back(ms);
        now += ms;
    }
    bool PassesWhileWaiting() override { return passesWhileWaiting; }
};

TEST(Counter, MeasuresTheProgramClockInMicroseconds)
{
    ScopedFakeServices services;
    C_TCounter counter;
    counter.Start();
    EXPECT_EQ(counter.ElapsedMicroseconds(), 0);
    services.clock.SleepMs(3);
    EXPECT_EQ(counter.ElapsedMicroseconds(), 3000);
}

TEST(Counter, RightAfterStartOnTheRealClockIsSmallAndNotNegative)
{
    C_TCounter counter;
    counter.Start();
    const auto elapsed = counter.ElapsedMicroseconds();
    EXPECT_GE(elapsed, 0);
    EXPECT_LT(elapsed, 1'000'000);
}

TEST(Waits, WaitsOfARefreshOrLongerSpendExactlyTheirTimeOnTheClock)
{
    ScopedFakeServices services;
    for (int ms : {0, 17, 25, 500}) {
        const auto before = services.clock.now;
        BusyWait(ms);
        EXPECT_EQ(services.clock.now - before, ms) << "BusyWait " << ms;
        const auto middle = services.clock.now;
        BusyWaitAlt(ms);
        EXPECT_EQ(services.clock.now - middle, ms) << "BusyWaitAlt " << ms;
    }
    for (int ms : {0, 1, 2, 25, 500}) {
        const auto after = services.clock.now;
        WaitWithMessages(ms);
        EXPECT_EQ(services.clock.now - after, ms) << "WaitWithMessages " << ms;
    }
    BusyWait(-5);
    WaitWithMessages(-5);
}

// The steps of a flight wait a few milliseconds each: their waits are slept together, a refresh at
// a time, and the run takes its whole time, to the millisecond at each sleep.
TEST(Waits, ShortWaitsAreSleptTogetherOnceTheyReachARefresh)
{
    ScopedFakeServices services;
    CountingClockForRuns clock;
    Services::SetClock(&clock);
    const std::int64_t start = clock.now;
    int total = 0;
    for (int step = 0; step < 40; ++step) {
        const int ms = step % 3 == 0 ? 1 : 2;
        BusyWait(ms);
        total += ms;
        EXPECT_LE(clock.now - start, total) << "never ahead of the waits";
        EXPECT_GT(clock.now - start, total - 17) << "never behind them by a refresh";
    }
    EXPECT_LE(clock.sleeps.size(), static_cast<std::size_t>(total / 16 + 1)) << "one sleep a refresh, not one a step";
    EXPECT_GE(clock.sleeps.size(), static_cast<std::size_t>(total / 16 - 1));
    SettleWaits();
    EXPECT_EQ(clock.now - start, total) << "settled, the run took its whole time";
    SettleWaits();
    EXPECT_EQ(clock.now - start, total) << "and nothing more";
    Services::SetClock(&services.clock);
}

// Counts what a wait asks of the clock: a wait that spins reads the clock over and over.
class CountingClock final : public IClock {
public:
    std::int64_t now = 1'000'000;
    int reads = 0;
    std::vector<int> sleeps;
    std::vector<std::string>* events = nullptr;
    std::int64_t TickMs() override
    {
        ++reads;
        return now;
    }
    LocalDateTime Now() override { return {}; }
    void SleepMs(int ms) override
    {
        sleeps.push_back(ms);
        now += ms;
        if (events)
            events->push_back("sleep " + std::to_string(ms));
    }
};

TEST(Waits, ABusyWaitShowsTheStepThenSleepsOnceToItsDeadline)
{
    ScopedFakeServices services;
    CountingClock clock;
    std::vector<std::string> events;
    clock.events = &events;
    Services::SetClock(&clock);
    SetPaintFlush([&events] { events.push_back("flush"); });
    BusyWait(40);
    BusyWaitAlt(0);
    BusyWait(3);
    BusyWait(14);
    SetPaintFlush(nullptr);
    Services::SetClock(&services.clock);
    EXPECT_EQ(events, (std::vector<std::string>{"flush", "sleep 40", "flush", "flush", "flush", "sleep 17"}))
        << "a short wait is slept with the next ones once they make a refresh";
    EXPECT_LE(clock.reads, 6) << "the waits read the clock a few times, they do not spin on it";
}

TEST(Waits, WaitWithMessagesSleepsInSlicesThatEndOnItsDeadline)
{
    ScopedFakeServices services;
    CountingClock clock;
    Services::SetClock(&clock);
    WaitWithMessages(7);
    Services::SetClock(&services.clock);
    EXPECT_EQ(clock.sleeps, (std::vector<int>{2, 2, 2, 1}));
}

TEST(Waits, WaitWithMessagesOnARunningClockSleepsInTheEventLoopNotInSlices)
{
    ScopedFakeServices services;
    // Here each event that arrives moves the clock on; a wait that slept in slices would call SleepMs.
    CountingClockForRuns clock;
    clock.passesWhileWaiting = true;
    Services::SetClock(&clock);
    int events = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++events;
        clock.now += 300;
    });
    tick.start();
    WaitWithMessages(800);
    tick.stop();
    Services::SetClock(&services.clock);
    EXPECT_TRUE(clock.sleeps.empty()) << "no slice sleeps: the event loop waits";
    EXPECT_GE(clock.now - 2'000'000, 800) << "the wait lasts until its deadline";
    EXPECT_GE(events, 3) << "the events that arrive during the wait are handled";
}

TEST(Waits, ATimerFiresDuringWaitWithMessagesAndNotDuringBusyWait)
{
    ScopedFakeServices services;
    int fired = 0;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&fired] { ++fired; });

    timer.start(0);
    BusyWait(20);
    EXPECT_EQ(fired, 0) << "BusyWait lets no event through";
    WaitWithMessages(20);
    EXPECT_EQ(fired, 1);

    timer.start(0);
    WaitWithMessages(0);
    EXPECT_EQ(fired, 2) << "events are processed at least once";
}

}  // namespace
