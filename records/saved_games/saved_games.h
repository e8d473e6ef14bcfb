#pragma once
// Saving and loading the game on the table: the player's ".gam" files (mode 1), the bookmark of
// the deal (mode 2 of SaveGame), the held game (mode 3) and the restart of the deal from its first
// undo snapshot (mode 2 of LoadGame). Every file is written by a safe replacement and read whole
// and checked before the table is touched: a damaged file is named in one message and the game on
// the table stays as it was.

// own
#include "records/saved_games/saved_game.h"

// std
#include <optional>
#include <string>

inline constexpr int GameFileModeUser = 1;
inline constexpr int GameFileModeBookmark = 2;
inline constexpr int LoadModeRestart = 2;

// The running game as a saved game.
SavedGame CaptureSavedGame();

// Writes the game to the file of the mode (the player's choice, the bookmark, the held game).
// True only when a file was written.
bool SaveGame(int mode);

// The save dialog proposes the file a game was last opened from; this forgets it (a new run).
void ForgetOpenedGameFile();

// Mode 1 asks for a file, mode 3 loads `path` (the held game), mode 2 restarts the deal.
void LoadGame(int mode, const std::string& path);

// The restart of the running deal from its first snapshot (LoadGame mode 2).
void RestartGame();

// "Insert bookmark?" then the bookmark is written; "Go to bookmark?" then the table, its undo
// history and score go back to the bookmark (clock, counters and player stay).
void InsertBookmark();
void GoToBookmark();

// The bookmark's one file in the data folder; empty while no data folder is set.
std::string BookmarkFilePath();

// Reads and checks a saved-game file. The game, or nothing with the player's message in `problem`.
std::optional<SavedGame> ReadSavedGameFile(const std::string& path, std::string& problem);
