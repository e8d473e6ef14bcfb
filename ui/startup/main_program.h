#pragma once
// The program's start-up and shut-down pieces that need no window: the texts of the caption and
// the caption macros, the version marker, and the start-up steps that read the preferences, the
// player, the run counter and the game list. The main window (ui/main_window/main_window.h) runs them in
// order from its creation (InitMainProgram) and its close.

// own
#include "ui/startup/preference_keys.h"

// std
#include <string>

class TfrmMain;

// The application title, which stands for "[Program]" in captions.
inline constexpr char ApplicationTitle[] = "Quorvane 2004";
// The image library whose name starts the version marker's name.
inline constexpr char MainImageLibraryName[] = "ZUB.RGF";

// The version as the caption shows it: two numbers joined by a point, from VersionStamp.
std::string ProgramVersionText();
// The main window's caption from the game name, the player and the game number.
std::string MainCaptionText();
// Replaces the first "[Program]", "[Program_sw]", "[GameNum_sw]" and "[GameNum_fw]" each once.
std::string ExpandTextMacros(const std::string& text);

// The version marker: a one-line file that says which version last ran with this data folder.
std::string VersionMarkerFileName();  // e.g. "ZUBV0100.DAT"
std::string VersionMarkerLine();      // e.g. "Quorvane version: 01.00"
// Writes the marker in the folder unless it is there; false when it could not be written.
bool WriteVersionMarker(const std::string& folder);

// The first start: no player yet gives "Player 1" and three entries in [Users]. The run counter
// [Parameters] Run_Exe goes up by one while it is below 51.
void EnsureDefaultPlayers();
void CountProgramRun();
// Whether every player of [Users] and the current player has a name that can name the records
// files.
bool PlayerNamesValid();
// The one-time check of the player names at the first activation: while [Parameters]
// Players_Names_V01 is "N" (its default) it is set to "Y"; true when a name then needs putting
// right in the players dialog.
bool CheckPlayerNamesOnce();

// InitMainProgram without the window's controls: the preferences read into the settings record
// and the game object (StartupPreferences for the controls), the run values reset, the player, the
// run counter, the card states and pile lists, the game list, the version marker and the removal
// of temporaries that interrupted saves left in the data folder. False, after
// the player was told, when the program cannot run (games file missing or damaged).
bool InitMainProgramState(StartupPreferences& windowPrefs);

// The image library ZUB.RGF of the program folder: opened (its handle kept with
// SetResourceLibrary) or, when it cannot be loaded, reported with "Can't find/load " and its path
// in lower case; false then. Closing lets it go.
bool OpenMainImageLibrary();
void CloseMainImageLibrary();

// The whole of InitMainProgram: the image library, the state above and the window's controls.
// False when the program must end (the player has been told why).
bool InitMainProgram(TfrmMain& form);
