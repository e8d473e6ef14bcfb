#pragma once
// Leaving a running game and opening another: the question whether the game may be left, the
// change of game or player, the empty table, holding the game at exit and resuming it at the next
// start (through the records' saved-game services), and the per-game automatic-play choice.

// std
#include <string>

// True when the running game may be left. question: the text of the confirmation box ("Quit this
// game?" when empty). While a series runs, the series question decides instead.
bool QueryQuitGame(const std::string& question = {});

// Switches to the game (code, name) for the player and deals it (numberMode as StartNewGame's).
// False when nothing changed: the same game and player while a game is in progress, or the player
// kept the running game. True otherwise, also when the game that ended was won (its own dialogs
// then took over and no new deal is started here).
bool ChangeGame(int code, const std::string& name, const std::string& player, bool saveChoice, int numberMode);

// The five "Preference" keys of the current game choice: "Game", "Game_Name", "Game_TreeNum",
// "Game_TreePos", "Game_TreeType".
void SaveCurrentGameChoice(int code, const std::string& name, int treeNum, int treePos, int treeType);

// Ends the game and leaves an empty table with no game chosen (SettingsRecord.Game "-1") and the
// game commands disabled.
void CloseCurrentGame();

// The Restart command: the current deal again from its start. While a game is in progress and not
// won the player confirms first; the abandoned deal is recorded (as lost) by EndGame, and a game
// that EndGame reports as won is not restarted. Nothing happens while a winning animation runs.
void RestartCurrentDeal();

// Keeps the running game for the next program start: it is saved as the held game and then ended
// without being recorded. When the save fails the player is told, the game stays on the table and
// the answer is false (the caller must not go on as if it were kept).
bool HoldCurrentGame();

// The held game's file: the data folder + HeldGameFileName; empty while no data folder is set.
std::string HeldGameFilePath();

// resume false: whether a held game exists. resume true: puts the held game back on the table
// through the records' loader (which deletes the file once the game is back) and resumes its
// series when one runs; without a held game a left-over series file is deleted. True only when
// the loader really put a game on the table.
bool ResumeHeldGame(bool resume);

// The per-game automatic-play choice, kept in the preferences while AutoPlayAllGames is 2.
bool ReadGameAutoplay(int code);
void ApplyGameAutoplay(int code);
void WriteGameAutoplay(int code);
