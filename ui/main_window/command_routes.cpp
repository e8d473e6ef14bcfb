// own
#include "ui/main_window/command_routes.h"
#include "core/services/records_services.h"
#include "engine/game/change_game.h"
#include "engine/hints/hints.h"
#include "engine/play/play_steps.h"
#include "engine/model/undo_redo.h"
#include "records/saved_games/saved_games.h"
#include "ui/game_choice/recent_games.h"
#include "ui/main_window/main_window.h"
#include "ui/record_dialogs/clear_values_dialog.h"

// Qt
#include <QApplication>

CommandRoutes DefaultCommandRoutes()
{
    CommandRoutes routes;
    routes.undo = [] { UndoRedoMove(true); };
    routes.redo = [] { UndoRedoMove(false); };
    // Without game files the restart deals the same number again; with them it puts the deal's
    // first position back.
    routes.restartGame = [] {
        if (Services::Records().SavedGamesAvailable())
            Services::Records().LoadGame(LoadModeRestart, false, "");
        else
            RestartCurrentDeal();
    };
    routes.saveGame = [] { Services::Records().SaveGame(GameFileModeUser); };
    routes.insertBookmark = InsertBookmark;
    routes.goToBookmark = GoToBookmark;
    routes.autoplayToFoundations = [] { return PlaySteps::Get().AutoplayToFoundations(false); };
    routes.autoFillTableaus = [] { PlaySteps::Get().AutoFillTableaus(); };
    routes.suggestMove = [](int mode) { return SuggestMove(mode == 1); };
    routes.playNextSeriesGame = [](bool skip) { Services::Records().PlayNextSeriesGame(skip); };
    routes.quitSeries = [](bool confirm, bool openManager) { Services::Records().QuitSeries(confirm, openManager); };
    routes.playRandomGame = [](int mode) {
        PlayRandomGame(mode, [] {
            if (MainForm() != nullptr)
                MainForm()->mnuOrganizeFavoriteClick();
        });
    };
    routes.showPilesInfo = [] {
        if (MainForm() != nullptr)
            MainForm()->ShowPilesInfo();
    };
    routes.showHiddenCards = [](int show) {
        if (MainForm() != nullptr)
            MainForm()->ShowHiddenCards(show != 0);
    };
    routes.showClearValues = [] { ShowClearValuesDialog(QApplication::activeWindow()); };
    return routes;
}
