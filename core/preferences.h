#pragma once
// The preferences file Cfg.dat in the data folder. Nothing holds it open: every routine opens the
// file, reads or writes its keys and lets it go, so every write is in the file at once. A write
// that fails is reported to the player (once until a write works again) and answers false.

// std
#include <string>

// DataFolder() + the file name of the settings record ("Cfg.dat").
std::string PreferencesPath();

std::string ReadPreference(const std::string& section, const std::string& key, const std::string& fallback);
int ReadPreferenceInt(const std::string& section, const std::string& key, int fallback);
bool WritePreference(const std::string& section, const std::string& key, const std::string& value);
bool WritePreferenceInt(const std::string& section, const std::string& key, int value);

// The key "Run_Exe" of "Parameters" (default 0): how many times the program was started.
int RunExeCount();
// The key "Statusbar" of "Preference" is "Y" (default "Y").
bool ShowStatusBarPreference();
