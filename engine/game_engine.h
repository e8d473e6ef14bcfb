#pragma once
// The engine's objects for the whole run: InitGameEngine creates them before any window exists,
// DoneGameEngine frees them when the main window closes.

// Seeds the random source from the clock, creates the game object, sets up the data folder,
// gives the table model its lines and resets the settings record. False when the data folder
// cannot be used (the player has been told; the program still runs, keeping nothing).
bool InitGameEngine();
// Frees the game object. Safe to call twice.
void DoneGameEngine();
