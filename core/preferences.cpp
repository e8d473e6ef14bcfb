// own
#include "core/preferences.h"
#include "core/data_folder.h"
#include "core/ini_file.h"
#include "core/message_box.h"
#include "core/settings_record.h"
#include "core/system_info.h"

namespace {

bool g_preferenceWriteFailureShown = false;

bool ReportPreferenceWrite(const IniFile& ini, bool written)
{
    if (written) {
        g_preferenceWriteFailureShown = false;
    } else if (!g_preferenceWriteFailureShown) {
        g_preferenceWriteFailureShown = true;
        ShowInfo("Error saving the file: " + ini.Path() + "\r" + ini.LastError());
    }
    return written;
}

}  // namespace

std::string PreferencesPath() { return DataFolder() + GetSetting(SettingsRecord::IniFileName); }

std::string ReadPreference(const std::string& section, const std::string& key, const std::string& fallback)
{
    return IniFile(PreferencesPath()).ReadString(section, key, fallback);
}

int ReadPreferenceInt(const std::string& section, const std::string& key, int fallback)
{
    return IniFile(PreferencesPath()).ReadInteger(section, key, fallback);
}

bool WritePreference(const std::string& section, const std::string& key, const std::string& value)
{
    IniFile ini(PreferencesPath());
    return ReportPreferenceWrite(ini, ini.WriteString(section, key, value));
}

bool WritePreferenceInt(const std::string& section, const std::string& key, int value)
{
    return WritePreference(section, key, std::to_string(value));
}

int RunExeCount() { return ReadPreferenceInt("Parameters", "Run_Exe", 0); }

bool ShowStatusBarPreference() { return ReadPreference("Preference", "Statusbar", IsWindowsXP() ? "Y" : "N") == "Y"; }
