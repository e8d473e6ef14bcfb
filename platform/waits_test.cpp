// own
#include "core/counter.h"
#include "platform/waits.h"
#include "tests/support/fake_services.h"

// Qt
#include <QTimer>

// std
#include <gtest/gtest.h>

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
