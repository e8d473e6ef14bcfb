#pragma once
// The busy state of the table: while an action runs (a deal, a card's flight, a redeal, automatic
// play), the table's mouse handlers, the game commands and the timer's table actions check
// IsTableBusy() and start nothing, because the waits of the action let events through and a
// second action would run inside the first. A request that must not be lost, such as closing the
// main window, is kept with DeferUntilIdle and carried out when the action has ended.

// std
#include <functional>

class ScopedBusy {
public:
    ScopedBusy();
    // The outermost guard's end schedules the kept requests for the next turn of the event loop.
    ~ScopedBusy();
    ScopedBusy(const ScopedBusy&) = delete;
    ScopedBusy& operator=(const ScopedBusy&) = delete;
};

bool IsTableBusy();
// While busy: keeps the request for the end of the action and answers true (the caller leaves it
// to then). When idle: answers false and the caller acts at once.
bool DeferUntilIdle(std::function<void()> request);
// Requests kept and not yet carried out (for tests and diagnostics).
int PendingIdleRequests();
