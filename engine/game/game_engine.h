#pragma once
// The engine's objects for the whole run: InitGameEngine creates them before any window exists,
// DoneGameEngine frees them when the main window closes.

// Seeds the random source from the clock, creates the game object, sets up the data folder, gives
// the table model its lines, empties the undo and redo histories, installs the engine's play steps
// (EnginePlaySteps), move execution with its stock actions, the win test and the score, and
// resets the settings record. False when the data folder cannot be used (the player has been told
// once; the program still runs, keeping nothing).
bool InitGameEngine();
// Gives the table model its lines, empties the undo and redo histories and installs the engine's
// play steps, move execution, the stock actions and the pile follow-ups (not the win test and the
// score). InitGameEngine calls it.
void ResetTableAndInstallPlay();
// Frees the game object and lets the settings record go. Safe to call twice.
void DoneGameEngine();

// Puts the sorting of foundations, the completed runs and the fill after the first move into move
// execution's follow-ups, and the redeal into the stock actions' steps, leaving the other steps as
// they are. InitGameEngine calls it.
void InstallPileFollowUps();
