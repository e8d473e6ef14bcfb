#pragma once
// The preferences file Cfg.dat in the data folder. It is read once and kept in memory; every write
// goes through to the file at once (written whole and renamed into place), or at the end of a
// PreferencesWriteBatch. The copy in memory is
// read again only when the file is no longer the one it holds (a writer that opened the file
// itself, another data folder), which a look at the file's inode, size and time tells without
// reading it. A write that fails is reported to the player (once until a write works again),
// answers false and leaves what the disk holds to be read again.

// own
#include "core/files/ini_file.h"

// std
#include <string>

// DataFolder() + the file name of the settings record ("Cfg.dat").
std::string PreferencesPath();

std::string ReadPreference(const std::string& section, const std::string& key, const std::string& fallback);
int ReadPreferenceInt(const std::string& section, const std::string& key, int fallback);
// A copy of the preferences as kept in memory, for readers of many keys at once; writes to the
// copy go nowhere (write with WritePreference, or an IniFile of the file's own).
IniFile PreferencesSnapshot();
bool WritePreference(const std::string& section, const std::string& key, const std::string& value);
bool WritePreferenceInt(const std::string& section, const std::string& key, int value);

// While one is alive, WritePreference keeps its writes in memory (where reads see them) and the last
// one to end saves Cfg.dat once, whole and renamed into place like every write. A step that sets
// several keys holds one, so that the file is written once for all of them. A file changed on the
// disk meanwhile by another writer is read again and the held writes are put on it.
class PreferencesWriteBatch {
public:
    PreferencesWriteBatch();
    ~PreferencesWriteBatch();
    PreferencesWriteBatch(const PreferencesWriteBatch&) = delete;
    PreferencesWriteBatch& operator=(const PreferencesWriteBatch&) = delete;
};

// The multi-player mode's section: its players, options and totals.
inline constexpr char MultiPlayerSection[] = "Multi_Player_Mode";

// The key "Run_Exe" of "Parameters" (default 0): how many times the program was started.
int RunExeCount();
// The key "Statusbar" of "Preference" is "Y" (default "Y").
bool ShowStatusBarPreference();
