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
