// own
#include "platform/busy_guard.h"

// Qt
#include <QCoreApplication>

// std
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(BusyGuard, ACloseRequestDuringAnActionIsCarriedOutWhenItEnds)
{
    int closed = 0;
    auto requestClose = [&closed] {
        if (!DeferUntilIdle([&closed] { ++closed; }))
            ++closed;
    };
    EXPECT_FALSE(IsTableBusy());
    {
        ScopedBusy deal;
        EXPECT_TRUE(IsTableBusy());
        {
            ScopedBusy flight;  // nested actions
            requestClose();
        }
        EXPECT_TRUE(IsTableBusy());
        QCoreApplication::processEvents();
        EXPECT_EQ(closed, 0) << "still busy";
    }
    EXPECT_FALSE(IsTableBusy());
    EXPECT_EQ(closed, 0) << "carried out on the next turn of the event loop, not inside the action's handler";
    QCoreApplication::processEvents();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(PendingIdleRequests(), 0);

    requestClose();
    EXPECT_EQ(closed, 2) << "idle: at once";
}

TEST(BusyGuard, AnActionThatThrowsStillEnds)
{
    try {
        ScopedBusy redeal;
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(IsTableBusy());
}

TEST(BusyGuard, ARequestWaitsForAnActionThatStartsBeforeItsTurn)
{
    int runs = 0;
    {
        ScopedBusy first;
        DeferUntilIdle([&runs] { ++runs; });
    }
    {
        ScopedBusy second;  // started by an event that came first
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, 0);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

}  // namespace
