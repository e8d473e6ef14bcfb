#pragma once
// Where the program's files live. The program folder (beside the executable) is read only; the
// player's records live in the data folder, by default the user's application-data folder +
// "Quorvane/". Another data folder can be named in the pointer file "zub_fold.dat" in the user's
// configuration folder (~/.config/Quorvane/): its first line is a folder or the marker
// "[Default Data Folder]". Every folder path here ends with "/".
//
// Tests set the roots to temporary folders (SetFolderRoots) and never touch the real home folders.

// std
#include <string>

inline constexpr char DefaultDataFolderMarker[] = "[Default Data Folder]";
inline constexpr char DataFolderPointerName[] = "zub_fold.dat";

// Replacements of the folders the system would give; an empty field keeps the system's answer.
struct FolderRoots {
    std::string config;     // the user's configuration folder (normally $XDG_CONFIG_HOME or ~/.config)
    std::string appData;    // the user's application-data folder (normally $XDG_DATA_HOME or ~/.local/share)
    std::string documents;  // the user's documents folder
    std::string program;    // the program folder
};
void SetFolderRoots(const FolderRoots& roots);
void ResetFolderRoots();

// The program folder: the executable's folder.
std::string ProgramFolder();
// The user's application-data folder; empty when it cannot be found.
std::string AppDataFolder();
// The user's documents folder (the home folder when there is none); for the save and open dialogs.
std::string PersonalFolder();
// Our folder in the user's configuration folder, which holds the data-folder pointer.
std::string ConfigFolder();
std::string DataFolderPointerFile();

// AppDataFolder + "Quorvane/"; the program folder + "Data/" when there is no application-data folder.
std::string DefaultDataFolder();

// The data folder this run should use. Creates the pointer file at the first start (with the
// marker, or the program folder + "data/" when that holds a "cfg.dat" of an older installation).
// A pointer that names no absolute folder that exists or can be created and can be written is
// reported (once per run) and the default folder is used.
std::string GetDataFolder();
// Rewrites the pointer: the folder, or the marker for an empty folder. False (with the reason in
// `error`) when it cannot be written.
bool WriteDataFolderPointer(const std::string& folder, std::string* error = nullptr);

// The data folder of this run, set once at start-up before any record is read or written.
std::string DataFolder();
void SetDataFolder(const std::string& folder);
// The start-up step: resolves the data folder (GetDataFolder), creates it with its parents, tries
// to write a probe file in it and makes it the data folder of the run. A folder that cannot be
// created or written is reported once; the answer is false then.
bool SetUpDataFolder();

// True when the folder exists or could be created, and a file can be written in it.
bool IsWritableFolder(const std::string& folder);
