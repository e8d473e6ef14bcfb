// own
#include "ui/rules_wizard/custom_game_deletion.h"
#include "core/files/data_folder.h"
#include "core/files/ini_file.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/settings/preferences.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "engine/game/change_game.h"
#include "engine/catalogue/custom_games.h"
#include "records/hi_scores/hi_scores.h"
#include "records/statistics/stat_store.h"
#include "ui/game_choice/favorites.h"
#include "ui/game_choice/open_game_dialog.h"
#include "ui/game_choice/recent_games.h"

// std
#include <algorithm>
#include <cstdio>

namespace {

std::string CustomCodeText(int code)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04d", code);
    return text;
}

void RemoveCustomGameFavorites(int code, const std::string& name)
{
    std::vector<FavoriteEntry> entries = ReadFavoriteEntries();
    const auto kept = std::remove_if(entries.begin(), entries.end(), [&](const FavoriteEntry& entry) {
        return !entry.IsFolder() && (entry.text == name || entry.stateIndex == code);
    });
    if (kept == entries.end())
        return;
    entries.erase(kept, entries.end());
    WriteFavoriteEntries(entries);
}

void RemoveCustomGameAutoplay(int code)
{
    IniFile preferences(PreferencesPath());
    const std::string key = "Cust_" + CustomCodeText(code);
    if (preferences.ValueExists("Autoplay", key))
        preferences.DeleteKey("Autoplay", key);
}

}  // namespace

bool DeleteCustomGame(int code, const std::string& name)
{
    const bool current = SettingInt(SettingsRecord::Game, -1) == code;
    const std::string question =
        current ? "You are now playing " + name + "." + "\r" +
                      "Are you sure you want to delete this game?\rNote: the statistics for this game will also be "
                      "deleted."
                : "Are you sure you want to delete this customized game\r" + name + "?" + "\r" +
                      "Note: the statistics for this game will also be deleted.";
    if (Services::Messages().Show(question, ProgramTitle, MessageButtons::YesNo, MessageIcon::Warning) !=
        MessageResult::Yes)
        return false;
    if (current)
        CloseCurrentGame();

    ScopedHourglassPointer pointer;
    // The game's records go only with its block: a file that could not be read or written keeps the
    // game, and its statistics, hi-scores, favourites and autoplay stay with it.
    std::string problem;
    if (!RemoveCustomGameRecord(code, &problem) && !problem.empty()) {
        ShowInfo(problem);
        return false;
    }
    RemoveCustomGameFavorites(code, name);
    RemoveCustomGameAutoplay(code);
    ResetStatistics(GetDataFolder(), CustomCodeText(code), "", false, true);
    ClearGameHiScoreList(code, GetSetting(SettingsRecord::ScoringMode));
    ResetSessionCounters();
    RemoveLastPlayedGame(code);
    // The next start must not look for the deleted game (a later customized game may reuse its
    // code).
    if (ReadPreferenceInt("Preference", "Game", -1) == code) {
        WritePreferenceInt("Preference", "Game", -1);
        WritePreference("Preference", "Game_Name", "");
    }

    const OpenGameDialogHooks& hooks = OpenGameHooks();
    if (hooks.recreateFastSearch)
        hooks.recreateFastSearch();
    if (TfrmOpenGame* dialog = frmOpenGame(); dialog != nullptr) {
        dialog->RebuildCustomGames();
        dialog->RebuildFavorites();
    }
    if (hooks.buildFavoritesMenu)
        hooks.buildFavoritesMenu();
    return true;
}
