// own
#include "core/counter.h"
#include "platform/waits.h"
#include "tests/support/fake_services.h"

// Qt
#include <QTimer>

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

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

TEST(Waits, BothWaitsSpendExactlyTheirTimeOnTheClock)
{
    ScopedFakeServices services;
    for (int ms : {0, 1, 2, 25, 500}) {
        const auto before = services.clock.now;
        BusyWait(ms);
        EXPECT_EQ(services.clock.now - before, ms) << "BusyWait " << ms;
        const auto middle = services.clock.now;
        BusyWaitAlt(ms);
        EXPECT_EQ(services.clock.now - middle, ms) << "BusyWaitAlt " << ms;
        const auto after = services.clock.now;
        WaitWithMessages(ms);
        EXPECT_EQ(services.clock.now - after, ms) << "WaitWithMessages " << ms;
    }
    BusyWait(-5);
    WaitWithMessages(-5);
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
    SetPaintFlush(nullptr);
    Services::SetClock(&services.clock);
    EXPECT_EQ(events, (std::vector<std::string>{"flush", "sleep 40", "flush", "flush", "sleep 3"}));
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
