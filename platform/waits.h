#pragma once
// The waits that pace the animations. They run on the program clock (Services::Clock()), so a
// test's fake clock makes them return at once without sleeping: they sleep through the clock.
//
// An animation draws a step, then waits: every wait first offers what was drawn since the last frame
// to the screen (FlushPaints). It is shown there as one frame once a display refresh has passed
// since the last one, so the steps keep their pace while the screen gets one paint a refresh.

// std
#include <functional>

// Waits without letting any event through: the step's drawing is offered to the screen, then the
// thread sleeps to the absolute deadline (no spinning). Waits shorter than a display refresh are
// added up and slept together once they reach one (the screen would not show the steps between
// anyway), so a run of waits takes its whole time while a single short one may return at once.
// Card flights and the deal's card steps use it.
void BusyWait(int ms);
// Shows what is due and sleeps the short waits still owed, so that a run of them (a card's flight)
// ends when all its time has passed.
void SettleWaits();
// The same wait; the deal's drawing uses this one.
void BusyWaitAlt(int ms);
// Lets waiting events through (timers, paints, the input that the input gate admits) until at
// least ms milliseconds have passed; events are processed at least once. On the system's clock the
// thread sleeps in the event loop between events, waking for the next event or the deadline.
void WaitWithMessages(int ms);

// Shows what was drawn on the windows and not yet painted, when its frame is due (a display refresh
// after the last frame; until then the event loop or a later wait shows it). The surface widgets
// install the flush (without one it does nothing).
void FlushPaints();
void SetPaintFlush(std::function<void()> flush);
// Whether a frame would show what is drawn now: a display refresh has passed since the last frame
// of a shown window, or will have within marginUs microseconds. An animation whose steps come
// faster than the frames draws only the steps a frame shows. True when no window answers (the
// surface widgets install the question).
bool FrameDueWithin(int marginUs);
void SetFrameDueQuery(std::function<bool(int marginUs)> query);
