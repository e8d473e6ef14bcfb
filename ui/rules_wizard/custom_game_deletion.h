#pragma once
// Deleting a customized game with everything that refers to it: its block of the customized games
// file, its favourites entries, its autoplay choice, its statistics and hi-scores, its entry among
// the recent games; the game is closed first when it is the one on the table. The open-a-game
// dialog's "Delete" reaches it through its hooks.

// std
#include <string>

// Asks the player first; true when the game was deleted.
bool DeleteCustomGame(int code, const std::string& name);
