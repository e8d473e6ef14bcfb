// own
#include "tests/support/fake_open_game.h"
#include "core/settings/settings_record.h"
#include "engine/game/main_game.h"

// Qt
#include <QTreeWidget>

// std
#include <cstdlib>

namespace {

// The stored game when the game list holds it, else Spider, else the first listed game.
int PlayableGameCode()
{
    if (MainGame == nullptr)
        return -1;
    const int stored = SettingInt(SettingsRecord::Game, -1);
    if (stored >= 0 && !MainGame->GameNameByCode(stored).empty())
        return stored;
    if (!MainGame->GameNameByCode(18).empty())
        return 18;
    if (!MainGame->GameList.empty() && MainGame->GameList.front().size() >= 7)
        return std::atoi(MainGame->GameList.front().substr(4, 3).c_str());
    return -1;
}

}  // namespace

bool ChooseGameInDialog(TfrmOpenGame& dialog, int code)
{
    dialog.show();
    dialog.tbAllGamesClick();
    QTreeWidgetItem* node = TfrmOpenGame::FindNode(dialog.trvAllGames, code);
    if (node == nullptr) {
        dialog.btnCancelClick();
        return false;
    }
    dialog.SelectNode(node);
    dialog.btnOKClick();
    if (dialog.isVisible())
        dialog.btnCancelClick();
    return true;
}

void ChoosePlayableGameInDialog(TfrmOpenGame& dialog) { ChooseGameInDialog(dialog, PlayableGameCode()); }

ScopedOpenGameRunner::ScopedOpenGameRunner(OpenGameDialogRunner runner) { SetOpenGameDialogRunner(std::move(runner)); }

ScopedOpenGameRunner::~ScopedOpenGameRunner() { InstallDefaultOpenGameRunner(); }

void InstallDefaultOpenGameRunner() { SetOpenGameDialogRunner(ChoosePlayableGameInDialog); }
