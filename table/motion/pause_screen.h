#pragma once
// The pause: the game clock stands still and the table is hidden behind a green fade with two
// pictures ("BMP_PAUSE_1" sliding to and fro above "BMP_PAUSE_2") until the player clicks or
// presses a key, which the input gate swallows (its EndPause mode) and which ends the pause.
//
// Entering paints the pause screen and returns at once; the picture then moves 3 pixels every
// 80 ms of the program clock (Services::Clock()), stepped by a timer, so a test's fake clock moves
// it without waiting. Leaving redraws the whole table and runs the clock on from where it stood.
//
// The pause screen is drawn at the table's visible place: on a scrolled table the fade and the
// pictures lie where the window shows TableBuffer.

// own
#include "platform/pixel_rect.h"

// Enters (on) or leaves the pause; the Pause menu item is ticked while it lasts.
void SetPause(bool on);
// True while the pause screen is shown.
bool PauseScreenShown();
// Moves the sliding picture when 80 ms have passed on the program clock since its last step;
// the pause's timer calls it. Nothing happens outside a pause.
void PauseScreenTick();
// One step of the sliding picture: 3 pixels towards the end it is heading for, or a turn.
void PauseScreenStep();

// Where the pause screen's pictures lie, in window coordinates: the sliding picture's place now,
// and the area each step repaints.
struct PausePictures {
    PixelRect sliding;
    PixelRect lower;
    PixelRect repaintArea;
};
PausePictures PauseScreenPictures();
