#pragma once
// The waits that pace the animations. They run on the program clock (Services::Clock()), so a
// test's fake clock makes them return at once without sleeping: they sleep through the clock.
//
// An animation draws a step, then waits: every wait first shows what was drawn since the last one
// (FlushPaints), so a step reaches the screen in one paint, whatever number of drawing calls made it.

// std
#include <functional>

// Waits without letting any event through: the step's drawing is shown, then the thread sleeps to
// the absolute deadline (no spinning). Card flights and the deal's card steps use it.
void BusyWait(int ms);
// The same wait; the deal's drawing uses this one.
void BusyWaitAlt(int ms);
// Lets waiting events through (timers, paints, the input that the input gate admits) until at
// least ms milliseconds have passed; events are processed at least once.
void WaitWithMessages(int ms);

// Shows at once what was drawn on the windows and not yet painted; the surface widgets install
// the flush (without one it does nothing).
void FlushPaints();
void SetPaintFlush(std::function<void()> flush);
