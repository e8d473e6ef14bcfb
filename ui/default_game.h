#pragma once
// Starting a game from the main window until the engine's own life cycle (StartNewGame) is in
// place: the stored game (or Spider, or the first listed game) is loaded, dealt from a game
// number, laid out and drawn into the back buffer, and the clock starts. This is the one place
// the New and Open commands and the first activation go through; it gives way to StartNewGame
// and the table's painter when they exist.

// Deals the current game; with a new number a fresh game number is drawn first. False when no
// game of the game list can be loaded.
bool StartDefaultGame(bool newNumber);

// Draws the dealt table into TableBuffer (background, then every pile's cards bottom first) and
// presents it on the window.
void DrawDealtTable();
