#pragma once
// The waits that pace the animations. Both run on the program clock (Services::Clock()), so a
// test's fake clock makes them return at once without sleeping: they sleep through the clock.

// Waits without letting any event through: sleeps until just before the time is up, then spins
// on the microsecond counter. Card flights and the deal's card steps use it.
void BusyWait(int ms);
// The same wait; the deal's drawing uses this one.
void BusyWaitAlt(int ms);
// Lets waiting events through (timers, paints, the input that the input gate admits) until at
// least ms milliseconds have passed; events are processed at least once.
void WaitWithMessages(int ms);
