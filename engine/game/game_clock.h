#pragma once
// The game clock. The running game's elapsed time lives here, on the program's monotonic clock
// (Services::Clock().TickMs()), so that nothing is lost past midnight and nothing wraps after a
// day. The main window's time label only shows it: the one-second timer and RefreshTimeLabel
// write the label, and nothing reads the label back.
//
// SharedFlags.ClockRunning is 1 while the clock runs; SharedDoubles.ClockStart keeps the time of
// day at which the running clock (as it now reads) started, for the code that shows it.

// std
#include <string>

// Starts the clock from zero.
void StartGameClock();
// The clock reads that many seconds now and runs on from there (a resumed or loaded game, the end
// of a pause).
void RunGameClockFrom(int seconds);
// Stops the clock; it keeps the seconds it reached (the end of a game, a pause).
void StopGameClock();
// The pause: on stops a running clock, off runs it on from where it stood. A clock that was not
// running when the pause began (no game, a game ended) stays as it is.
void PauseGameClock(bool on);
// Stops the clock at zero and shows "0:00:00" (a new deal).
void ResetGameClock();
// Moves the start so that the clock reads that many seconds now; whether it runs does not change.
void SetGameClockSeconds(int seconds);
// Whole seconds on the clock: while it runs, since its start; while it stands, where it stopped.
int GameClockSeconds();

// "h:nn:ss" for a number of seconds (hours not limited; below zero counts as zero).
std::string ClockText(int seconds);

// Writes the clock into the time label at once.
void RefreshTimeLabel();

// The game's elapsed seconds (the clock's, never the label's).
int ElapsedSeconds();

// The seconds of a "h:nn:ss" or "h:nn" text (hours 0-23, minutes and seconds 0-59, surrounding
// blanks allowed); 0 for anything else.
int SecondsOfTimeText(const std::string& text);
