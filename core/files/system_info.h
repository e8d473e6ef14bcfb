#pragma once
// Tests of the system the program runs on. The desktop we run on counts as a modern system: the
// routines that chose between an old and a new behaviour take the new one.

// std
#include <string>

// Number of colours of a display of that depth: 999999999 above 24 bits per pixel, else
// 2 to the power of the bits per pixel, raised to the number of colour planes.
long long ColourCount(int bitsPerPixel, int planes = 1);
// The primary screen's colour count (999999999 when there is no screen to ask), or the count
// set with OverrideScreenColourCount (0 asks the screen again).
long long ScreenColourCount();
void OverrideScreenColourCount(long long count);

// Always true here: the system offers what the newer code paths need (fine timers, flat toolbars,
// a status bar by default).
bool IsWindowsXP();
// Always false here.
bool IsWindows95();
