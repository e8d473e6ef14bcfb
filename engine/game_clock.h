#pragma once
// The game clock as the player sees it: the main window's time label, which the one-second timer
// writes as "h:nn:ss" and the end of a game reads back.

// std
#include <string>

// Runs the main window's timer step once, so the time label shows the clock now.
void RefreshTimeLabel();

// The time label read back in seconds; 0 when it does not hold a time of day (no window, an empty
// or damaged label).
int ElapsedSeconds();

// The seconds of a "h:nn:ss" or "h:nn" text (hours 0-23, minutes and seconds 0-59, surrounding
// blanks allowed); 0 for anything else.
int SecondsOfTimeText(const std::string& text);

// The running game's clock on the program's monotonic clock (Services::Clock()), so that no
// second is lost past midnight and nothing wraps after a day. StartGameClock also sets
// SharedFlags.ClockRunning and keeps the time of day of the start in SharedDoubles.ClockStart.
void StartGameClock();
// Whole seconds since the clock started; 0 when it never ran.
int GameClockSeconds();
// Moves the start so that the clock reads that many seconds now (a resumed game, the end of a
// pause).
void SetGameClockSeconds(int seconds);
// "h:nn:ss" for a number of seconds (hours not limited).
std::string ClockText(int seconds);
