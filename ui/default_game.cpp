// own
#include "ui/default_game.h"
#include "core/settings_record.h"
#include "engine/change_game.h"
#include "engine/main_game.h"
#include "engine/new_game.h"

// std
#include <cstdlib>

int PlayableGameCode()
{
    const int stored = SettingInt(SettingsRecord::Game, -1);
    if (stored >= 0 && !MainGame->GameNameByCode(stored).empty())
        return stored;
    if (!MainGame->GameNameByCode(18).empty())
        return 18;
    if (!MainGame->GameList.empty() && MainGame->GameList.front().size() >= 7)
        return std::atoi(MainGame->GameList.front().substr(4, 3).c_str());
    return -1;
}

bool OpenPlayableGame()
{
    const int code = PlayableGameCode();
    if (code < 0)
        return false;
    return ChangeGame(code, MainGame->GameNameByCode(code), GetSetting(SettingsRecord::UserDefault), true,
                      NewGameNumberMode);
}
