// own
#include "tests/support/fake_open_game.h"
#include "ui/default_game.h"

// Qt
#include <QTreeWidget>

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
