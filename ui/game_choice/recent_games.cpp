// own
#include "ui/game_choice/recent_games.h"
#include "core/files/ini_file.h"
#include "core/services/message_box.h"
#include "core/text/number_format.h"
#include "core/settings/preferences.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/text/text_helpers.h"
#include "engine/game/change_game.h"
#include "engine/game/end_game.h"
#include "engine/game/main_game.h"
#include "engine/game/new_game.h"
#include "ui/game_choice/favorites.h"
#include "ui/game_choice/game_images.h"
#include "ui/game_choice/game_type_table.h"

// Qt
#include <QTreeWidget>

// std
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kLastPlayedSection = "Last Played Games";
const char* const kGameNumbersSection = "Game_Numbers";

std::string RecentKey(int position)
{
    char key[16];
    std::snprintf(key, sizeof key, "Game0%02d", position);
    return key;
}

void WriteRecentList(const std::string& section, const std::vector<std::string>& values)
{
    PreferencesWriteBatch batch;
    for (int i = 0; i < RecentListLength; ++i)
        WritePreference(section, RecentKey(i + 1), i < static_cast<int>(values.size()) ? values[i] : "");
}

int RandomItem(const std::vector<int>& codes)
{
    if (codes.empty())
        return -1;
    const int index = Services::Rng().Random(static_cast<int>(codes.size()));
    return codes[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(codes.size()) - 1))];
}

// The code of a game-list line (columns 5-7).
int RecentGameListCode(const std::string& line) { return line.size() >= 7 ? std::atoi(line.substr(4, 3).c_str()) : -1; }

}  // namespace

std::vector<std::string> ReadRecentList(const std::string& section)
{
    const IniFile ini = PreferencesSnapshot();
    std::vector<std::string> values;
    for (int i = 1; i <= RecentListLength; ++i)
        values.push_back(TrimRightSpaces(ini.ReadString(section, RecentKey(i), "")));
    return values;
}

bool AddLastPlayedGameToList(int code)
{
    if (code < 0)
        return false;
    std::vector<std::string> values = ReadRecentList(kLastPlayedSection);
    const std::string padded = IntToStrPadded(code, 4);
    if (std::find(values.begin(), values.end(), padded) != values.end())
        return false;
    values.insert(values.begin(), padded);
    values.resize(RecentListLength);
    WriteRecentList(kLastPlayedSection, values);
    return true;
}

void RemoveLastPlayedGame(int code)
{
    std::vector<std::string> values = ReadRecentList(kLastPlayedSection);
    const auto found = std::find(values.begin(), values.end(), IntToStrPadded(code, 4));
    if (found == values.end())
        return;
    values.erase(found);
    values.emplace_back();
    WriteRecentList(kLastPlayedSection, values);
}

void AddRecentGameNumberToList(const std::string& number)
{
    std::vector<std::string> values = ReadRecentList(kGameNumbersSection);
    const std::string trimmed = TrimRightSpaces(number);
    std::erase(values, trimmed);
    values.insert(values.begin(), trimmed);
    values.resize(RecentListLength);
    WriteRecentList(kGameNumbersSection, values);
}

std::vector<int> LastPlayedGameCodes()
{
    std::vector<int> codes;
    for (const std::string& value : ReadRecentList(kLastPlayedSection)) {
        if (value.empty())
            break;
        if (IsAllDigits(value))
            codes.push_back(std::atoi(value.c_str()));
    }
    return codes;
}

void FillRecentGamesInto(QTreeWidget* tree, bool showResults)
{
    tree->clear();
    if (MainGame == nullptr)
        return;
    struct Recent {
        std::string name;
        int code;
    };
    std::vector<Recent> recents;
    for (const int code : LastPlayedGameCodes()) {
        const std::string name = TrimLeftSpaces(TrimRightSpaces(MainGame->GameNameByCode(code)));
        if (name.empty())
            continue;
        if (std::none_of(recents.begin(), recents.end(), [&](const Recent& r) { return r.name == name; }))
            recents.push_back({name, code});
    }
    std::sort(recents.begin(), recents.end(), [](const Recent& a, const Recent& b) { return a.name < b.name; });
    for (const Recent& recent : recents) {
        auto* node = new QTreeWidgetItem;
        node->setText(0, QString::fromLatin1(recent.name));
        SetNodeStateIndex(node, recent.code);
        tree->addTopLevelItem(node);
        SetGameNodeImage(recent.code, GameTypeRowOfType(MainGame->GameTypeOfGame(recent.code)), node, showResults);
    }
}

int RandomFavoriteCode() { return RandomItem(FavoriteGameCodes()); }

int RandomGameOfType(int type)
{
    std::vector<int> codes;
    if (MainGame != nullptr)
        for (const std::string& line : MainGame->GameList)
            if (line.size() >= 3 && std::atoi(line.substr(0, 3).c_str()) == type)
                codes.push_back(RecentGameListCode(line));
    return RandomItem(codes);
}

int RandomGameOfAll()
{
    std::vector<int> codes;
    if (MainGame != nullptr)
        for (const std::string& line : MainGame->GameList)
            codes.push_back(RecentGameListCode(line));
    return RandomItem(codes);
}

void PlayRandomGame(int mode, const std::function<void()>& organizeFavorites)
{
    if (MainGame == nullptr)
        return;
    int code = -1;
    if (mode == RandomFromFavorites) {
        code = RandomFavoriteCode();
        if (code < 0) {
            if (Services::Messages().Show(NoFavoritesQuestion, ProgramTitle, MessageButtons::YesNo,
                                          MessageIcon::Information) == MessageResult::Yes &&
                organizeFavorites)
                organizeFavorites();
            return;
        }
    } else if (mode == RandomFromAllGames) {
        code = RandomGameOfAll();
    } else {
        code = RandomGameOfType(-mode);
    }
    const std::string name = code >= 0 ? MainGame->GameNameByCode(code) : std::string();
    if (name.empty())
        return;
    if (!QueryQuitGame() || EndGame())
        return;
    MainGame->RandomGameType() = static_cast<std::int16_t>(mode);
    ChangeGame(code, name, TrimRightSpaces(GetSetting(SettingsRecord::UserDefault)), true, NewGameNumberMode);
}
