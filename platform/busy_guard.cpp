// own
#include "platform/busy_guard.h"

// Qt
#include <QCoreApplication>
#include <QTimer>

// std
#include <vector>

namespace {

int g_busyDepth = 0;
std::vector<std::function<void()>> g_idleRequests;

void RunIdleRequests()
{
    // Another action may have started before this turn came; its end schedules them again.
    if (g_busyDepth > 0)
        return;
    std::vector<std::function<void()>> requests;
    requests.swap(g_idleRequests);
    for (auto& request : requests)
        request();
}

}  // namespace

ScopedBusy::ScopedBusy() { ++g_busyDepth; }

ScopedBusy::~ScopedBusy()
{
    if (--g_busyDepth > 0 || g_idleRequests.empty())
        return;
    if (QCoreApplication* app = QCoreApplication::instance())
        QTimer::singleShot(0, app, &RunIdleRequests);
    else
        RunIdleRequests();
}

bool IsTableBusy() { return g_busyDepth > 0; }

bool DeferUntilIdle(std::function<void()> request)
{
    if (g_busyDepth == 0)
        return false;
    g_idleRequests.push_back(std::move(request));
    return true;
}

int PendingIdleRequests() { return static_cast<int>(g_idleRequests.size()); }
