// The main window's menus and popup menus, built from the command table, and the handlers of
// their commands.

// own
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/settings/preferences.h"
#include "core/services/records_services.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/sounds/sounds.h"
#include "core/text/text_helpers.h"
#include "engine/game/change_game.h"
#include "engine/game/end_game.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/mouse_play.h"
#include "engine/game/new_game.h"
#include "engine/model/table_model.h"
#include "platform/busy_guard.h"
#include "platform/links.h"
#include "platform/waits.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/table_surfaces.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/comments_dialog.h"
#include "ui/dialogs/game_info_dialog.h"
#include "ui/dialogs/help_viewer.h"
#include "ui/dialogs/news_dialogs.h"
#include "ui/dialogs/tips_dialog.h"
#include "ui/game_choice/game_number_dialog.h"
#include "ui/game_choice/open_game_dialog.h"
#include "ui/main_window/card_counter.h"
#include "ui/main_window/demo_window.h"
#include "ui/main_window/main_commands.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/table_widget.h"
#include "ui/record_dialogs/game_log_dialog.h"
#include "ui/record_dialogs/hi_score_dialog.h"
#include "ui/record_dialogs/multi_player_dialogs.h"
#include "ui/record_dialogs/overall_score_dialog.h"
#include "ui/record_dialogs/players_dialog.h"
#include "ui/record_dialogs/series_hi_score_dialog.h"
#include "ui/record_dialogs/series_manager.h"
#include "ui/record_dialogs/series_windows.h"
#include "ui/record_dialogs/statistics_dialog.h"
#include "ui/rules_wizard/custom_game_help.h"
#include "ui/rules_wizard/rules_wizard.h"
#include "ui/startup/main_program.h"

// Qt
#include <QToolBar>
#include <QTimer>
#include <QFrame>
#include <QAction>
#include <QTimer>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

// The handler of each menu item that is not connected in a way of its own.
using CommandHandler = void (TfrmMain::*)();

struct CommandBinding {
    const char* name;
    CommandHandler handler;
};

const CommandBinding kCommandBindings[] = {
    {"mnuNew", &TfrmMain::mnuNewClick},
    {"mnuOpen", &TfrmMain::mnuOpenClick},
    {"mnuGamesFastSearch", &TfrmMain::mnuGamesFastSearchClick},
    {"mnuRestartGame", &TfrmMain::mnuRestartGameClick},
    {"mnuSelect", &TfrmMain::mnuSelectClick},
    {"mnuRandomFavorites", &TfrmMain::mnuRandomFavoritesClick},
    {"mnuRandomAll", &TfrmMain::mnuRandomAllClick},
    {"mnuSave", &TfrmMain::mnuSaveClick},
    {"mnuPlayers", &TfrmMain::mnuPlayersClick},
    {"mnuHoldAndExit", &TfrmMain::mnuHoldAndExitClick},
    {"mnuEsci", &TfrmMain::mnuEsciClick},
    {"mnuUndo", &TfrmMain::mnuUndoClick},
    {"mnuRedo", &TfrmMain::mnuRedoClick},
    {"mnuSnapshotPosition", &TfrmMain::mnuSnapshotPositionClick},
    {"mnuUndoToSnapshot", &TfrmMain::mnuUndoToSnapshotClick},
    {"mnuPause", &TfrmMain::mnuPauseClick},
    {"mnuQuitGame", &TfrmMain::mnuQuitGameClick},
    {"mnuAutoPlay", &TfrmMain::mnuAutoPlayClick},
    {"mnuMultiPlayersStart", &TfrmMain::mnuMultiPlayersStartClick},
    {"mnuMultiPlayersStatistics", &TfrmMain::mnuMultiPlayersStatisticsClick},
    {"mnuMultiPlayersQuit", &TfrmMain::mnuMultiPlayersQuitClick},
    {"mnuTutorSuggestMove", &TfrmMain::mnuTutorSuggestMoveClick},
    {"mnuTutorDemo", &TfrmMain::mnuTutorDemoClick},
    {"mnuShowPilesInfo", &TfrmMain::mnuShowPilesInfoClick},
    {"mnuShowHiddenCards", &TfrmMain::mnuShowHiddenCardsClick},
    {"mnuFullScreen", &TfrmMain::mnuFullScreenClick},
    {"mnuSeriesManager", &TfrmMain::mnuSeriesManagerClick},
    {"mnuSeriesNextGame", &TfrmMain::mnuSeriesNextGameClick},
    {"mnuSeriesDisplay", &TfrmMain::mnuSeriesDisplayClick},
    {"mnuSeriesSituation", &TfrmMain::mnuSeriesSituationClick},
    {"mnuSeriesStatistics", &TfrmMain::mnuSeriesStatisticsClick},
    {"mnuSeriesEnd", &TfrmMain::mnuSeriesEndClick},
    {"mnuGameStatistics", &TfrmMain::mnuGameStatisticsClick},
    {"mnuHiScores", &TfrmMain::mnuHiScoresClick},
    {"mnuLogStatistics", &TfrmMain::mnuLogStatisticsClick},
    {"mnuGameInformation", &TfrmMain::mnuPopGameInformationClick},
    {"mnuOverallScore", &TfrmMain::mnuOverallScoreClick},
    {"mnuSingleGame", &TfrmMain::mnuSingleGameClick},
    {"mnuAddFavorites", &TfrmMain::mnuAddFavoritesClick},
    {"mnuOrganizeFavorite", &TfrmMain::mnuOrganizeFavoriteClick},
    {"mnuCustomize", &TfrmMain::mnuCustomizeClick},
    {"mnuCustomizeRules", &TfrmMain::mnuCustomizeRulesClick},
    {"mnuCardCounter", &TfrmMain::mnuCardCounterClick},
    {"mnuComments", &TfrmMain::mnuCommentsClick},
    {"mnuRules", &TfrmMain::mnuRulesClick},
    {"mnuContents", &TfrmMain::mnuContentsClick},
    {"mnuTips", &TfrmMain::mnuTipsClick},
    {"mnuNewsletter", &TfrmMain::mnuNewsletterClick},
    {"mnuQuorvaneHomePage", &TfrmMain::mnuQuorvaneHomePageClick},
    {"mnuProductNews", &TfrmMain::mnuProductNewsClick},
    {"mnuUpdate", &TfrmMain::mnuUpdateClick},
    {"mnuAbout", &TfrmMain::mnuAboutClick},
    {"mnuPopGameInformation", &TfrmMain::mnuPopGameInformationClick},
    {"mnuPopFavoriteGames", &TfrmMain::mnuOrganizeFavoriteClick},
    {"mnuPopChangeCardSet", &TfrmMain::mnuPopChangeCardSetClick},
    {"mnuPopChangeDeck", &TfrmMain::mnuPopChangeDeckClick},
    {"mnuPopChangebackground", &TfrmMain::mnuPopChangebackgroundClick},
    {"mnuPopPause", &TfrmMain::mnuPauseClick},
    {"mnuPopQuitGame", &TfrmMain::mnuQuitGameClick},
    {"mnuPopCardCounter", &TfrmMain::mnuCardCounterClick},
};

// Items whose tick is their state.
const char* const kTickedItems[] = {
    "mnuPause",    "mnuAutoPlay", "mnuFullScreen", "mnuSeriesDisplay", "mnuMultiPlayersStart", "mnuCardCounter",
    "Largeicons1", "Smallicons1", "Buttonflat1",   "Buttonnoflat1",    "popXPstyle",           "popWin98style"};

// The caption of a command, for its "not available" message.
std::string CaptionOf(const char* name)
{
    const MainCommandRow* row = FindCommandRow(name);
    return row != nullptr ? row->caption : name;
}

void NotAvailable(const char* name) { ShowCommandNotAvailable(CaptionOf(name)); }

bool GameInProgress() { return GetSharedFlag(SharedFlags::GameInProgress) == 1; }

// The commands that need the statistics: while they are switched off the player is told how to
// switch them on, and nothing else happens. True when the command may go on.
bool StatisticsOn()
{
    if (MainGame != nullptr && MainGame->StatisticsDisabled() == 1) {
        ShowInfo(StatisticsDisabledText);
        return false;
    }
    return true;
}

}  // namespace

QMenu* TfrmMain::MenuOf(const std::string& name) const
{
    const auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

void TfrmMain::CreateMenus()
{
    menus_["MainMenu1"] = nullptr;
    for (const MainCommandRow& row : MainMenuRows()) {
        QMenu* parent = MenuOf(row.parent);
        switch (row.kind) {
            case CommandRowKind::Menu: {
                QMenu* menu = parent == nullptr ? menuBar()->addMenu(QString::fromLatin1(row.caption))
                                                : parent->addMenu(QString::fromLatin1(row.caption));
                menu->setObjectName(row.name);
                menu->menuAction()->setObjectName(row.name);
                menu->menuAction()->setStatusTip(QString::fromLatin1(row.hint));
                menus_[row.name] = menu;
                actions_[row.name] = menu->menuAction();
                break;
            }
            case CommandRowKind::Separator: {
                QAction* line = parent->addSeparator();
                if (*row.name != '\0') {
                    line->setObjectName(row.name);
                    actions_[row.name] = line;
                }
                break;
            }
            case CommandRowKind::Item: {
                QAction* item = parent->addAction(QString::fromLatin1(row.caption));
                item->setObjectName(row.name);
                item->setStatusTip(QString::fromLatin1(row.hint));
                if (*row.shortcut != '\0')
                    item->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
                item->setData(row.tag);
                actions_[row.name] = item;
                break;
            }
        }
    }
    // A menu that closes takes its hint with it: the status bar shows its panels again.
    for (const auto& [name, menu] : menus_) {
        if (menu != nullptr)
            connect(menu, &QMenu::aboutToHide, this, [this] { AppHintToStatusBar(QString()); });
    }
    mnuFile = MenuOf("mnuFile");
    mnuGame = MenuOf("mnuGame");
    mnuHelp = MenuOf("mnuHelp");
    Action("Selectthemes1")->setVisible(false);
    // Nothing to go back to, no multi-player mode and no series yet.
    for (const char* name :
         {"mnuSnapshotPosition", "mnuUndoToSnapshot", "mnuMultiPlayersStatistics", "mnuMultiPlayersQuit",
          "mnuSeriesNextGame", "mnuSeriesDisplay", "mnuSeriesSituation", "mnuSeriesEnd"})
        Action(name)->setEnabled(false);
}

void TfrmMain::CreatePopupMenus()
{
    for (const char* name : {"popMain", "popTB", "popTime", "popMoves", "popScore"}) {
        auto* menu = new QMenu(this);
        menu->setObjectName(name);
        menus_[name] = menu;
    }
    popMain = MenuOf("popMain");
    popTB = MenuOf("popTB");
    popTime = MenuOf("popTime");
    popMoves = MenuOf("popMoves");
    popScore = MenuOf("popScore");
    for (const MainCommandRow& row : PopupMenuRows()) {
        QMenu* menu = MenuOf(row.parent);
        if (row.kind == CommandRowKind::Separator) {
            menu->addSeparator();
            continue;
        }
        QAction* item = menu->addAction(QString::fromLatin1(row.caption));
        item->setObjectName(row.name);
        if (*row.shortcut != '\0') {
            // Shown in the popup only: the main menu's items own these keys.
            item->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
            item->setShortcutContext(Qt::WidgetShortcut);
        }
        actions_[row.name] = item;
    }
    for (QMenu* menu : {popMain, popTB, popTime, popMoves, popScore})
        connect(menu, &QMenu::aboutToHide, this, [this] { AppHintToStatusBar(QString()); });
    popFastSearch = new QMenu(this);
    popFastSearch->setObjectName("popFastSearch");
    // Opening the empty drop-down shows the quick search in its place.
    connect(popFastSearch, &QMenu::aboutToShow, this, [this] {
        QMetaObject::invokeMethod(popFastSearch, "close", Qt::QueuedConnection);
        QTimer::singleShot(0, this, [this] { mnuGamesFastSearchClick(); });
    });
}

void TfrmMain::OnCommand(const std::string& name, void (TfrmMain::*handler)())
{
    QAction* item = Action(name);
    connect(item, &QAction::triggered, this, [this, item, handler] {
        // A ticked item keeps its tick until its handler changes it.
        if (item->isCheckable())
            item->setChecked(!item->isChecked());
        (this->*handler)();
    });
}

void TfrmMain::ConnectCommands()
{
    for (const char* name : kTickedItems)
        Action(name)->setCheckable(true);
    for (const CommandBinding& binding : kCommandBindings)
        OnCommand(binding.name, binding.handler);
    for (const MainCommandRow& row : MainMenuRows()) {
        if (std::string(row.parent) == "mnuRandomGameType") {
            const int type = row.tag;
            connect(Action(row.name), &QAction::triggered, this, [this, type] { mnuRandom_FromGameTypeClick(type); });
        }
    }
    connect(Action("Largeicons1"), &QAction::triggered, this, [this] { SetToolbarSize(true, true); });
    connect(Action("Smallicons1"), &QAction::triggered, this, [this] { SetToolbarSize(false, true); });
    connect(Action("Buttonflat1"), &QAction::triggered, this, [this] { SetToolbarFlat(true, true); });
    connect(Action("Buttonnoflat1"), &QAction::triggered, this, [this] { SetToolbarFlat(false, true); });
    connect(Action("popXPstyle"), &QAction::triggered, this, [this] {
        WriteToolBarXP(true);
        SetToolbarSize(ReadToolBarLarge() == "Y", false);
        LoadMenuImages();
    });
    connect(Action("popWin98style"), &QAction::triggered, this, [this] {
        WriteToolBarXP(false);
        SetToolbarSize(ReadToolBarLarge() == "Y", false);
        LoadMenuImages();
    });
    connect(Action("mnuShowTime"), &QAction::triggered, this, [this] { SetShowTime(true, true); });
    connect(Action("mnuShowMoves"), &QAction::triggered, this, [this] { SetShowMoves(true, true); });
    connect(Action("mnuShowScore"), &QAction::triggered, this, [this] { SetShowScore(true, true); });
    connect(Action("mnuHideTime"), &QAction::triggered, this, [this] { SetShowTime(false, true); });
    connect(Action("mnuHideMoves"), &QAction::triggered, this, [this] { SetShowMoves(false, true); });
    connect(Action("mnuHideScore"), &QAction::triggered, this, [this] { SetShowScore(false, true); });
}

// --- File

void TfrmMain::mnuNewClick()
{
    if (MainGame == nullptr || IsTableBusy())
        return;
    if (SettingInt(SettingsRecord::Game, -1) < 0) {
        mnuOpenClick();
        return;
    }
    // A running game is left only when the player agrees, and is recorded; a won one hands over
    // to its own dialogs.
    if (!QueryQuitGame() || EndGame())
        return;
    SetScreenPointer(PointerHourglass);
    PlaySoundNoStop("New", SettingIsYes(SettingsRecord::Sounds_NewGame));
    SetScreenPointer(PointerDefault);
    StartNewGame(true, true, NewGameNumberMode, false);
}

void TfrmMain::mnuOpenClick()
{
    // Asked for while an action runs (the end of a won game, when no game-won dialog follows it),
    // the dialog opens once the action has ended.
    if (MainGame == nullptr || DeferUntilIdle([this] { mnuOpenClick(); }))
        return;
    // The dialog may switch the player to show another's results; the switch counts only for the
    // game chosen there. A player chosen or renamed in the players dialog opened from it stays.
    const std::string player = TrimRightSpaces(GetSetting(SettingsRecord::UserDefault));
    const std::string storedPlayer = ReadPreference("Preference", "UserDefault", "");
    const OpenGameChoice choice = ShowOpenGameDialog(this);
    const std::string storedAfter = ReadPreference("Preference", "UserDefault", "");
    SetSetting(SettingsRecord::UserDefault, storedAfter != storedPlayer ? storedAfter : player);
    if (choice.chosen)
        ChangeGame(choice.code, choice.name, choice.player, false, NewGameNumberMode);
}

void TfrmMain::mnuRestartGameClick()
{
    // A series game is not restarted: its abandoned deal would count as the series' next result.
    if (!GameInProgress() || IsTableBusy() || (MainGame != nullptr && MainGame->SeriesPosition() > 0))
        return;
    if (!commands_.restartGame)
        return NotAvailable("mnuRestartGame");
    commands_.restartGame();
}

void TfrmMain::mnuSelectClick()
{
    if (MainGame == nullptr || IsTableBusy())
        return;
    ShowSelectGameNumber(this);
}

void TfrmMain::mnuRandomFavoritesClick()
{
    if (!commands_.playRandomGame)
        return NotAvailable("mnuRandomFavorites");
    commands_.playRandomGame(1);
}

void TfrmMain::mnuRandomAllClick()
{
    if (!commands_.playRandomGame)
        return NotAvailable("mnuRandomAll");
    commands_.playRandomGame(2);
}

void TfrmMain::mnuRandom_FromGameTypeClick(int gameType)
{
    if (!commands_.playRandomGame)
        return NotAvailable("mnuRandomGameType");
    commands_.playRandomGame(-gameType);
}

void TfrmMain::mnuSaveClick()
{
    if (IsTableBusy())
        return;
    if (!commands_.saveGame)
        return NotAvailable("mnuSave");
    commands_.saveGame();
}

void TfrmMain::PaintEmptyTable()
{
    if (Canvas* canvas = MainCanvas())
        DrawBackgroundImage(*canvas);
    DrawBackgroundImage(TableBuffer.GetCanvas());
}

void TfrmMain::mnuPlayersClick()
{
    if (MainGame == nullptr || IsTableBusy() || !ShowPlayersDialog(this))
        return;
    // The game of the player before has ended: an empty table, and a game for the new player.
    PaintEmptyTable();
    if (frmOpenGame() != nullptr && frmOpenGame()->isVisible())
        return;
    if (frmOpenGame() != nullptr)
        frmOpenGame()->chkWonLostClick();
    mnuOpenClick();
}

void TfrmMain::mnuHoldAndExitClick()
{
    SetSharedFlag(SharedFlags::HoldAndExitRequested, 1);
    close();
}

void TfrmMain::mnuEsciClick() { close(); }

// --- Game

void TfrmMain::mnuUndoClick()
{
    if (IsTableBusy())
        return;
    if (!commands_.undo)
        return NotAvailable("mnuUndo");
    commands_.undo();
}

void TfrmMain::mnuRedoClick()
{
    if (IsTableBusy())
        return;
    if (!commands_.redo)
        return NotAvailable("mnuRedo");
    commands_.redo();
}

void TfrmMain::mnuSnapshotPositionClick()
{
    if (!commands_.insertBookmark)
        return NotAvailable("mnuSnapshotPosition");
    commands_.insertBookmark();
}

void TfrmMain::mnuUndoToSnapshotClick()
{
    if (!commands_.goToBookmark)
        return NotAvailable("mnuUndoToSnapshot");
    commands_.goToBookmark();
}

void TfrmMain::mnuPauseClick()
{
    QAction* pause = Action("mnuPause");
    pause->setChecked(!pause->isChecked());
    routes_.setPause(pause->isChecked());
}

void TfrmMain::mnuQuitGameClick()
{
    if (MainGame == nullptr || IsTableBusy() || !QueryQuitGame())
        return;
    // QuitCurrentGame: a won game goes on through its own dialogs; otherwise the table is cleared
    // and another game chosen.
    if (routes_.endGame())
        return;
    PaintEmptyTable();
    mnuOpenClick();
}

void TfrmMain::mnuMultiPlayersStartClick()
{
    // The item's tick shows the mode; a click only opens the set-up.
    QAction* start = Action("mnuMultiPlayersStart");
    start->setChecked(MainGame != nullptr && MainGame->MultiPlayerTurn() > 0);
    if (MainGame == nullptr || IsTableBusy())
        return;
    StartMultiPlayerMode(this);
}

void TfrmMain::mnuMultiPlayersStatisticsClick() { ShowMultiPlayerStatistics(this); }

void TfrmMain::mnuMultiPlayersQuitClick() { EndMultiPlayerMode(this); }

void TfrmMain::mnuTutorSuggestMoveClick()
{
    if (IsTableBusy())
        return;
    if (IsDemoWindowVisible())
        CloseDemoWindow();
    if (!commands_.suggestMove)
        return NotAvailable("mnuTutorSuggestMove");
    commands_.suggestMove(0);
}

void TfrmMain::mnuTutorDemoClick()
{
    if (MainGame == nullptr || IsTableBusy() || tmrDemo->isActive())
        return;
    if (!commands_.suggestMove)
        return NotAvailable("mnuTutorDemo");
    if (MainGame->TutorMode() != 0)
        routes_.stopHintMode(true);
    Action("mnuTutorDemo")->setEnabled(false);
    // A demo that was paused goes on with its count; any other starts from the first move.
    const bool resumed = frmDemo->isVisible() && MainGame->DemoStep() > 0 && GameInProgress();
    if (!frmDemo->isVisible())
        frmDemo->show();
    if (!GameInProgress())
        StartNewGame(true, true, NewGameNumberMode, false);
    if (!resumed) {
        demoRun_ = DemoRun();
        MainGame->DemoStep() = 0;
    }
    SetDemoPlayButtonDown(true);
    MainGame->TutorMode() = 3;
    ShowDemoStep(MainGame->DemoStep() + 1);
    demoStopAsked_ = false;
    tmrDemo->start();
}

void TfrmMain::tmrDemoTimer()
{
    if (MainGame == nullptr || demoStepRunning_)
        return;
    if (demoStopAsked_ || MainGame->TutorMode() != 3 || !GameInProgress())
        return EndDemo();
    demoStepRunning_ = true;
    const DemoStepResult result = demoRun_.Step();
    demoStepRunning_ = false;
    if (result == DemoStepResult::Moved)
        MainGame->DemoStep() = static_cast<std::int16_t>(demoRun_.Steps());
    if (result == DemoStepResult::Stuck)
        SetDemoDescription("The demo is stuck: it makes no progress");
    if (result != DemoStepResult::Moved || demoStopAsked_ || MainGame->TutorMode() != 3 || !GameInProgress())
        return EndDemo();
    ShowDemoStep(MainGame->DemoStep() + 1);
}

void TfrmMain::AskDemoToStop(bool closeWindow)
{
    demoStopAsked_ = true;
    demoCloseAsked_ = demoCloseAsked_ || closeWindow;
    if (MainGame != nullptr && MainGame->TutorMode() == 3)
        MainGame->TutorMode() = 0;
    if (!demoStepRunning_)
        EndDemo();
}

void TfrmMain::EndDemo()
{
    if (demoStepRunning_)
        return;
    tmrDemo->stop();
    demoStopAsked_ = false;
    if (MainGame == nullptr)
        return;
    if (demoCloseAsked_) {
        demoCloseAsked_ = false;
        routes_.stopHintMode(true);
    }
    if (MainGame->TutorMode() == 3)
        MainGame->TutorMode() = 0;
    // Whatever the demo's last step pressed or selected comes up again.
    ReleasePendingGesture();
    // In the demo a face-up is a step of its own: a card its last move uncovered is turned up now,
    // as it would be after the player's own move, rather than left face down for a click.
    if (MainGame->TutorMode() == 0 && GameInProgress())
        AutoFaceUpTableau();
    if (frmDemo->isVisible() && !frmDemo->IsPaused())
        SetDemoPlayButtonDown(false);
    Action("mnuTutorDemo")->setEnabled(GameParams[47] == 1 && GameInProgress());
    update();
    routes_.presentBackBuffer();
}

void TfrmMain::mnuShowPilesInfoClick()
{
    if (!commands_.showPilesInfo)
        return NotAvailable("mnuShowPilesInfo");
    commands_.showPilesInfo();
}

void TfrmMain::mnuShowHiddenCardsClick()
{
    if (!commands_.showHiddenCards)
        return NotAvailable("mnuShowHiddenCards");
    commands_.showHiddenCards(1);
}

// --- Series

void TfrmMain::mnuSeriesManagerClick() { ShowSeriesManager(this); }

void TfrmMain::mnuSeriesNextGameClick()
{
    if (commands_.playNextSeriesGame)
        commands_.playNextSeriesGame(true);
}

void TfrmMain::mnuSeriesDisplayClick()
{
    if (seriesWindows_ == nullptr)
        return;
    TfrmSeriesDisplay* display = seriesWindows_->Display();
    if (display->isVisible())
        display->HideAndRemember();
    else
        display->ShowAtPlace();
    UpdateGameWindows();
}

void TfrmMain::mnuSeriesSituationClick() { ShowSeriesSituation(this); }

void TfrmMain::mnuSeriesStatisticsClick()
{
    if (StatisticsOn())
        ShowSeriesHiScores(true, 0, "", -1);
}

void TfrmMain::mnuSeriesEndClick()
{
    if (commands_.quitSeries)
        commands_.quitSeries(true, true);
}

// --- Statistics

void TfrmMain::mnuGameStatisticsClick()
{
    if (StatisticsOn())
        ShowStatisticsDialog(this);
}

void TfrmMain::mnuHiScoresClick()
{
    if (StatisticsOn())
        ShowHiScores(true, 0, "", -1);
}

void TfrmMain::mnuLogStatisticsClick()
{
    if (StatisticsOn())
        ShowLogStatistics(this);
}

void TfrmMain::mnuPopGameInformationClick()
{
    if (!StatisticsOn())
        return;
    ShowGameInformation(this);
    UpdateGameWindows();
}

void TfrmMain::mnuOverallScoreClick()
{
    if (StatisticsOn())
        ShowOverallScoreDialog(this);
}

void TfrmMain::mnuSingleGameClick()
{
    if (StatisticsOn())
        ShowSingleGameChampions(this);
}

// --- Tools

void TfrmMain::mnuCustomizeClick() { ShowCustomizeAndSkins(0); }
void TfrmMain::mnuCustomizeRulesClick() { RunRulesWizard(this); }
void TfrmMain::mnuCardCounterClick()
{
    TfrmCardCounter* counter = frmCardCounter();
    if (counter == nullptr)
        return NotAvailable("mnuCardCounter");
    const bool wasVisible = counter->isVisible();
    counter->hide();
    UpdateMainWindow();
    counter->DrawLayout();
    counter->RecountIfPlaying();
    if (!wasVisible && !counter->Placed())
        counter->PlaceBesideTable(frameGeometry(), mapToGlobal(QPoint(0, GetPlayAreaTop())).y());
    counter->setVisible(!wasVisible);
    Action("mnuCardCounter")->setChecked(!wasVisible);
}
void TfrmMain::mnuCommentsClick()
{
    ShowComments(this);
    UpdateGameWindows();
}
void TfrmMain::mnuPopChangeCardSetClick() { ShowCustomizeAndSkins(1); }
void TfrmMain::mnuPopChangeDeckClick() { ShowCustomizeAndSkins(2); }
void TfrmMain::mnuPopChangebackgroundClick() { ShowCustomizeAndSkins(3); }

// --- Help

void TfrmMain::mnuRulesClick() { ShowGameRules(-1); }

void TfrmMain::ShowGameRules(int code, const std::string& name)
{
    if (code == -1)
        code = SettingInt(SettingsRecord::Game, -1);
    if (code < 0)
        return;
    if (code < 8000) {
        ShowHelpContext(this, 3000 + code);
        return;
    }
    ShowCustomGameRules(this, code, name);
}

void TfrmMain::mnuContentsClick() { ShowHelpContents(this); }
void TfrmMain::mnuTipsClick()
{
    ShowTipOfTheDay(this);
    UpdateGameWindows();
}

void TfrmMain::mnuNewsletterClick()
{
    // The menu's invitation has no "don't show again" box: that belongs to the start-up reminder.
    ShowNewsletterInvitation(this, false);
    UpdateGameWindows();
}
void TfrmMain::mnuQuorvaneHomePageClick() { OpenLink("HTTP", ProductHomePage); }
void TfrmMain::mnuProductNewsClick() { OpenLink("HTTP", ProductNewsPage); }
void TfrmMain::mnuUpdateClick() { OpenLink("HTTP", ProductDownloadPage); }
void TfrmMain::mnuAboutClick()
{
    ShowAboutBox(this);
    UpdateGameWindows();
}

// --- The table's popup menu

void TfrmMain::ShowMainPopup(int x, int y)
{
    if (!SettingIsYes(SettingsRecord::Show_Main_Popup_Menu))
        return;
    // The point is the mouse-down's, in the table's coordinates.
    popMain->popup(imgSfondo->mapToGlobal(QPoint(x, y)));
}
