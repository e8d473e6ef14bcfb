// The main window's ways to choose a game besides the open-a-game dialog: the Favorites menu and
// its two dialogs, the quick-search window, the lists of recent games and game numbers, and the
// random-game pictures. Also the hooks through which the open-a-game dialog reaches them.

// own
#include "core/settings/settings_record.h"
#include "core/text/text_helpers.h"
#include "engine/game/change_game.h"
#include "engine/game/main_game.h"
#include "engine/game/new_game.h"
#include "platform/busy_guard.h"
#include "records/statistics/stat_store.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/game_choice/fast_search_window.h"
#include "ui/game_choice/favorite_dialogs.h"
#include "ui/game_choice/favorites.h"
#include "ui/game_choice/game_images.h"
#include "ui/game_choice/game_type_table.h"
#include "ui/game_choice/open_game_dialog.h"
#include "ui/game_choice/recent_games.h"
#include "ui/main_window/main_commands.h"
#include "ui/main_window/main_window.h"
#include "ui/record_dialogs/players_dialog.h"
#include "ui/record_dialogs/statistics_dialog.h"
#include "ui/rules_wizard/custom_game_deletion.h"

// Qt
#include <QAction>
#include <QMenu>

namespace {

// Marks the Favorites menu's generated items, which each rebuild deletes.
const char* const kGeneratedFavoriteItem = "generatedFavorite";

// A menu caption shows "&" only when it is doubled.
QString FavoriteMenuCaption(const std::string& name) { return QString::fromLatin1(name).replace("&", "&&"); }

QIcon FavoriteGameIcon(int code, bool showResults)
{
    if (MainGame == nullptr)
        return {};
    std::string picture = GameTypeTreeName(MainGame->GameTypeOfGame(code));
    if (picture.empty())
        return {};
    if (showResults) {
        switch (GetGameResultForPlayer(code)) {
            case 1:
                picture += "_WIN";
                break;
            case 2:
                picture += "_NOWIN";
                break;
            case 0:
                picture += "_NOPLAYED";
                break;
            default:
                break;
        }
    }
    const QPixmap pixmap = KeyedLibraryPicture(picture);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

}  // namespace

void TfrmMain::BuildFavoritesMenu()
{
    QMenu* menu = MenuOf("mnuFavorites");
    if (menu == nullptr)
        return;
    for (QAction* item : menu->actions())
        if (item->property(kGeneratedFavoriteItem).toBool()) {
            menu->removeAction(item);
            item->deleteLater();
        }
    const std::vector<FavoriteEntry> entries = ReadFavoriteEntries();
    const bool showResults = IsWonLostChecked();
    QMenu* parent = menu;
    for (const FavoriteEntry& entry : entries) {
        if (entry.IsFolder()) {
            auto* folder = new QMenu(FavoriteMenuCaption(entry.text), menu);
            const QPixmap picture = KeyedLibraryPicture("S_TREE1");
            if (!picture.isNull())
                folder->setIcon(QIcon(picture));
            QAction* item = menu->addMenu(folder);
            item->setProperty(kGeneratedFavoriteItem, true);
            parent = folder;
            continue;
        }
        if (!entry.nested)
            parent = menu;
        QAction* item = parent->addAction(FavoriteGameIcon(entry.stateIndex, showResults), FavoriteMenuCaption(entry.text));
        item->setProperty(kGeneratedFavoriteItem, true);
        item->setProperty("gameName", QString::fromLatin1(entry.text));
        connect(item, &QAction::triggered, this, [this, item] { FavoriteMenuItemClick(item); });
    }
    if (QAction* separator = Action("mnuSepFavorites")) {
        separator->setVisible(!entries.empty());
        separator->setEnabled(!entries.empty());
    }
}

void TfrmMain::FavoriteMenuItemClick(QAction* item)
{
    if (MainGame == nullptr || item == nullptr || IsTableBusy())
        return;
    const std::string name = item->property("gameName").toString().toLatin1().toStdString();
    const int code = MainGame->GameCodeByName(name);
    if (code < 0 || !MainGame->CheckGameFitsScreen(code))
        return;
    ChangeGame(code, name, TrimRightSpaces(GetSetting(SettingsRecord::UserDefault)), true, NewGameNumberMode);
}

void TfrmMain::mnuAddFavoritesClick()
{
    if (MainGame == nullptr || SettingInt(SettingsRecord::Game, -1) < 0)
        return;
    TfrmFavoriteAdd dialog(this);
    ExecModalDialog(dialog);
}

void TfrmMain::mnuOrganizeFavoriteClick() { ShowFavoritesOrganizer(this); }

void TfrmMain::ShowFavoritesOrganizer(QWidget* owner)
{
    if (MainGame == nullptr)
        return;
    TfrmFavorite dialog(owner != nullptr ? owner : this);
    ExecModalDialog(dialog);
}

void TfrmMain::mnuGamesFastSearchClick()
{
    if (MainGame == nullptr)
        return;
    CreateFastSearch(this);
    frmFastSearch()->show();
    frmFastSearch()->raise();
    frmFastSearch()->activateWindow();
    frmFastSearch()->trvFastSearch->setFocus();
}

void TfrmMain::SetRandomGameTypeIcons()
{
    for (const MainCommandRow& row : MainMenuRows()) {
        if (std::string(row.parent) != "mnuRandomGameType")
            continue;
        const QPixmap picture = KeyedLibraryPicture(GameTypeTreeName(row.tag));
        if (QAction* item = Action(row.name); item != nullptr && !picture.isNull())
            item->setIcon(QIcon(picture));
    }
}

void TfrmMain::InstallGameChoiceHooks()
{
    // The hooks outlive this window: they reach the window of the moment, never this one.
    OpenGameDialogHooks hooks = OpenGameHooks();
    hooks.showStatistics = [](QWidget* owner, int code, const std::string&, const std::string& player) {
        ShowStatisticsDialog(owner, code, player);
    };
    hooks.showFavorites = [](QWidget* owner) {
        if (MainForm() != nullptr)
            MainForm()->ShowFavoritesOrganizer(owner);
    };
    hooks.loadFavoritesTree = [](QTreeWidget* tree, int select) {
        LoadFavoritesTree(tree, select, FavoriteTreesShowResults());
    };
    hooks.buildFavoritesMenu = [] {
        if (MainForm() != nullptr)
            MainForm()->BuildFavoritesMenu();
    };
    hooks.recreateFastSearch = [] {
        if (frmFastSearch() != nullptr && frmFastSearch()->isVisible())
            RecreateFastSearch();
    };
    hooks.deleteCustomGame = [](QWidget*, int code, const std::string& name) { DeleteCustomGame(code, name); };
    hooks.showPlayers = [](QWidget* owner) {
        if (!ShowPlayersDialog(owner))
            return;
        // The game of the player before has ended; the dialog shows the new player's results.
        if (MainForm() != nullptr)
            MainForm()->PaintEmptyTable();
        if (frmOpenGame() != nullptr)
            frmOpenGame()->chkWonLostClick();
    };
    SetOpenGameDialogHooks(std::move(hooks));
}

// --- IMainWindowServices: the lists of what was played

void TfrmMain::AddLastPlayedGame(int code)
{
    if (!AddLastPlayedGameToList(code))
        return;
    if (MainGame != nullptr && MainGame->FastSearchType() == FastSearchRecent && frmFastSearch() != nullptr)
        frmFastSearch()->FillTree();
    if (frmOpenGame() != nullptr && !frmOpenGame()->trvRecents->isHidden())
        frmOpenGame()->FillRecentGamesTree(-1);
}

void TfrmMain::AddRecentGameNumber(const std::string& number) { AddRecentGameNumberToList(number); }

void TfrmMain::RemoveFastSearchGame(int code)
{
    if (MainGame == nullptr || MainGame->FastSearchType() != FastSearchLost || frmFastSearch() == nullptr)
        return;
    frmFastSearch()->RemoveGame(MainGame->GameNameByCode(code));
}
