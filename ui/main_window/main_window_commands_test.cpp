// The main window's commands, toolbars, status bar and placement: every menu item as the player
// sees it, the commands that switch together, the menu hints and panels of the bars, and the
// window's place across runs and full-screen mode.

// own
#include "core/files/data_folder.h"
#include "core/files/ini_file.h"
#include "core/pictures/resource_library.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/game_engine.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "platform/input_gate.h"
#include "platform/status_panel_bar.h"
#include "table/places/card_size.h"
#include "tests/support/fake_advice_boxes.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_files_fixture.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/scoped_data_folder.h"
#include "ui/main_window/main_commands.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/table_widget.h"
#include "ui/startup/main_program.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

// std
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

std::string Latin1(const QString& text) { return text.toLatin1().toStdString(); }

// The main window started on fixture games with the image library the build makes, the routes of
// its commands recorded.
class MainWindowCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreateMainWindow());
        // The routes start-up installed, each call recorded on its way to the program's routine.
        CommandRoutes routes = form_->GetCommandRoutes();
        ASSERT_TRUE(routes.undo && routes.redo && routes.autoplayToFoundations && routes.autoFillTableaus);
        routes.undo = [this, undo = routes.undo] { calls_.push_back("Undo"), undo(); };
        routes.redo = [this, redo = routes.redo] { calls_.push_back("Redo"), redo(); };
        routes.autoplayToFoundations = [this, autoplay = routes.autoplayToFoundations] {
            calls_.push_back("AutoplayToFoundations");
            return autoplay();
        };
        routes.autoFillTableaus = [this, fill = routes.autoFillTableaus] { calls_.push_back("AutoFillTableaus"), fill(); };
        form_->SetCommandRoutes(routes);
        ShowMainWindow(1000, 700);
        form_->m_AppActivate();
        calls_.clear();
    }
    void Key(int key, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(form_.get(), &press);
    }
    std::string Cfg() const { return DataFolder() + "Cfg.dat"; }

    Lines calls_;
};

struct MenuItemCase {
    const char* name;
    const char* caption;
    const char* shortcut;
    const char* hint;
};

// Every item of the menu bar as the player sees it (captions after the product macros).
const MenuItemCase kMenuItems[] = {
    {"mnuNew", "&New game", "F2", " Start a new game."},
    {"mnuOpen", "&Open a game...", "Ctrl+F12", " Select a new game to play."},
    {"mnuGamesFastSearch", "Games &Fast Search...", "", " Quickly opens and plays a preferred game."},
    {"mnuRestartGame", "&Restart game", "Ctrl+F2", " Restart the current game."},
    {"mnuSelect", "S&elect a game number...", "F3", " Select a game number to play."},
    {"mnuRandomGame", "R&andom game", "", " Contains commands for playing random games."},
    {"mnuRandomFavorites", "From &favorite games", "Ctrl+Shift+F",
     " Randomly select a game to play from your list of favorites."},
    {"mnuRandomAll", "From &all games", "Ctrl+Shift+A", " Randomly select a game to play from all games."},
    {"mnuRandomGameType", "From game type", "", ""},
    {"mnuSave", "&Save...", "Ctrl+Shift+F12", " Save the current game as a file."},
    {"mnuPlayers", "&Players...", "Ctrl+L", " Select the current player."},
    {"mnuHoldAndExit", "&Hold and exit...", "", " Allows you to exit and \"hold\" the current unfinished game."},
    {"mnuEsci", "E&xit", "", " Exit the game."},
    {"mnuUndo", "&Undo", "Ctrl+Z", " Undo the previous move."},
    {"mnuRedo", "&Redo", "Ctrl+Y", " Redo the previously undone moves."},
    {"mnuSnapshotPosition", "Insert &bookmark", "", " Place a bookmark at the current state of the game."},
    {"mnuUndoToSnapshot", "Go &to bookmark", "", " Restore the game to a previously saved state."},
    {"mnuPause", "P&ause", "Ctrl+P", " Pause current game."},
    {"mnuQuitGame", "&Quit game", "Ctrl+Q", " Stop playing the current game."},
    {"mnuAutoPlay", "Auto&play", "F7", " Automatically move cards that can be played to the foundations."},
    {"mnuTwoPlayersMode", "Multi-Player Mode", "", ""},
    {"mnuMultiPlayersStart", "Start Multi-Player Mode", "", ""},
    {"mnuMultiPlayersStatistics", "Statistics", "", ""},
    {"mnuMultiPlayersQuit", "Quit Multi-Player Mode", "", ""},
    {"mnuTutor", "Tut&or", "", " Contains commands for tutor mode."},
    {"mnuTutorSuggestMove", "Show a legal &move", "M", " Shows all the legal moves in the game."},
    {"mnuTutorDemo", "Game &Demo", "", " Runs a game demo."},
    {"mnuShowPilesInfo", "Show piles' info", "", " Shows information about piles."},
    {"mnuShowHiddenCards", "Show hidden cards", "", " Shows the hidden cards in  the piles."},
    {"mnuFullScreen", "Full Screen", "F11", " Maximizes windows to full screen."},
    {"mnuSeriesManager", "Series &Manager...", "", " Allows you to add, edit or delete a series of games."},
    {"mnuSeriesNextGame", "&Next game", "", " Stops the current game and start the next."},
    {"mnuSeriesDisplay", "Series &Display", "", " Shows all the games played, scores and times."},
    {"mnuSeriesSituation", "S&ituation...", "",
     " Shows a dialog box with the most important information about the current series."},
    {"mnuSeriesStatistics", "Se&ries Hi-Scores...", "",
     " Shows a dialog box that contains the names of the twenty best scores."},
    {"mnuSeriesEnd", "&Quit Series", "", " Allows to end a series."},
    {"mnuGameStatistics", "&Game statistics...", "F4", " Displays graphs of game results."},
    {"mnuHiScores", "&Hi-Scores...", "F9", " Displays high scores."},
    {"mnuLogStatistics", "&Log statistics...", "", " Displays the statistical log of played games."},
    {"mnuGameInformation", "Game &information...", "F5", " Provides information about the current game."},
    {"Publishingyouscore1", "Publish statistics on the &Web", "",
     " Contains commands for publishing statistics on the Web."},
    {"mnuOverallScore", "\"&Overall Score\" Champions...", "",
     " Allows to publish the \"Overall Scores\" Champions on the Web."},
    {"mnuSingleGame", "\"&Single Game\" Champions...", "",
     " Allows to publish the \"Single Game\" Champions on the Web."},
    {"mnuAddFavorites", "&Add to Favorites...", "Ctrl+A", " Adds the current game to your Favorites list."},
    {"mnuOrganizeFavorite", "&Organize Favorites...", "Ctrl+F", " Opens the Favorites folder."},
    {"mnuCustomize", "C&ustomize...", "Ctrl+U", " Enables you to change settings."},
    {"mnuCustomizeRules", "&Rules Wizard...", "Ctrl+R", " Allows you to customize the rules of the games."},
    {"mnuCardCounter", "&Card Counter...", "F8", " Display or hide the card counter."},
    {"mnuComments", "Co&mments...", "", " Allows you to add, edit or delete comments about games."},
    {"mnuRules", "&Rules", "F1", " Displays the rules of the game."},
    {"mnuContents", "&Contents", "", " Opens Help."},
    {"mnuTips", "&Tip of the Day...", "", " Displays the Tip of the Day."},
    {"mnuNewsletter", "&Free Newsletter...", "", " Instructions to sign-up for free newsletter."},
    {"mnuQuorvaneontheWeb", "Quorvane 2004 on the &Web...", "",
     " Gets help and other product information on the Internet."},
    {"mnuQuorvaneHomePage", "Quorvane 2004 &Home Page", "", " Opens the Quorvane 2004 home page on the Web."},
    {"mnuProductNews", "&Product News", "", " Displays information about Quorvane."},
    {"mnuUpdate", "Quorvane 2004 &Update", "", " Opens the Quorvane 2004 download page on the Web."},
    {"mnuAbout", "A&bout Quorvane 2004...", "", " Displays program information, version number, and copyright."},
    {"mnuFile", "&File", "", " "},
    {"mnuGame", "&Game", "", " "},
    {"mnuSeries", "S&eries", "", " "},
    {"mnuStatistics", "&Statistics", "", " "},
    {"mnuFavorites", "F&avorites", "", " "},
    {"mnuTools", "&Tools", "", " "},
    {"mnuHelp", "&Help", "", " "},
};

TEST_F(MainWindowCommandsTest, EveryMenuItemHasItsCaptionShortcutAndHint)
{
    std::set<std::string> checked;
    for (const MenuItemCase& c : kMenuItems) {
        QAction* item = form_->Action(c.name);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(Latin1(item->text()), c.caption) << c.name;
        EXPECT_EQ(Latin1(item->shortcut().toString(QKeySequence::PortableText)), c.shortcut) << c.name;
        EXPECT_EQ(Latin1(item->statusTip()), c.hint) << c.name;
        checked.insert(c.name);
    }
    // Nothing on the menu bar escapes the table above except the random-by-type items and the
    // item that never shows.
    int randomTypes = 0;
    for (QAction* top : form_->menuBar()->actions()) {
        std::vector<QMenu*> menus{top->menu()};
        while (!menus.empty()) {
            QMenu* menu = menus.back();
            menus.pop_back();
            for (QAction* item : menu->actions()) {
                if (item->menu() != nullptr)
                    menus.push_back(item->menu());
                if (item->isSeparator() || checked.count(Latin1(item->objectName())) > 0)
                    continue;
                if (menu->objectName() == "mnuRandomGameType")
                    ++randomTypes;
                else
                    EXPECT_EQ(Latin1(item->objectName()), "Selectthemes1") << "unexpected item";
            }
        }
    }
    EXPECT_EQ(randomTypes, 26);
    EXPECT_FALSE(form_->Action("Selectthemes1")->isVisible());
}

TEST_F(MainWindowCommandsTest, TheRandomGameTypesCarryTheirGameTypes)
{
    const std::map<std::string, int> expected = {{"mnuRandom_Adding", 15},      {"mnuRandom_Canfield", 2},
                                                 {"mnuRnaodm_FaerieQueen", 25}, {"mnuRandom_SlyFox", 27},
                                                 {"mnuRandom_Stripped", 23},    {"mnuRandom_Yukon", 19}};
    for (const auto& [name, type] : expected) {
        ASSERT_NE(form_->Action(name), nullptr) << name;
        EXPECT_EQ(form_->Action(name)->data().toInt(), type) << name;
    }
    EXPECT_EQ(Latin1(form_->Action("mnuRandom_BakersDozen")->text()), "Baker's Dozen type");
}

TEST_F(MainWindowCommandsTest, ThePopupMenusHoldTheirItemsInOrder)
{
    auto captions = [](QMenu* menu) {
        Lines out;
        for (QAction* item : menu->actions())
            out.push_back(item->isSeparator() ? "-" : Latin1(item->text()));
        return out;
    };
    EXPECT_EQ(captions(form_->popMain),
              (Lines{"Game information...", "Favorite games...", "-", "Change card set", "Change deck",
                     "Change background", "-", "Pause", "Quit game", "-", "Card counter"}));
    EXPECT_EQ(captions(form_->popTB),
              (Lines{"Large icons", "Small icons", "-", "Flat button", "No flat button", "-", "XP style",
                     "Win 98 style", "-", "Show time", "Show Moves", "Show score"}));
    EXPECT_EQ(captions(form_->popTime), Lines{"&Hide"});
    EXPECT_EQ(captions(form_->popScore), Lines{"Hide"});
    EXPECT_EQ(Latin1(form_->Action("mnuPopPause")->shortcut().toString(QKeySequence::PortableText)), "Ctrl+P");
    EXPECT_TRUE(form_->Action("Largeicons1")->isChecked());
    EXPECT_TRUE(form_->Action("Buttonflat1")->isChecked());
    EXPECT_TRUE(form_->Action("popXPstyle")->isChecked());
}

TEST_F(MainWindowCommandsTest, TheToolbarsHoldTheirButtonsWithTheirHints)
{
    EXPECT_TRUE(form_->coolBarToolBarLarge->isVisible()) << "large icons by default";
    EXPECT_FALSE(form_->coolBarToolBarSmall->isVisible());
    EXPECT_FALSE(form_->ToolBarLarge_Skin->isVisible());
    const std::map<std::string, std::string> hints = {{"tbNew", "Start a new game"},
                                                      {"tbOpen", "Select a new game"},
                                                      {"tbRestart", "Restart the current game"},
                                                      {"tbUndo", "Undo"},
                                                      {"tbRedo", "Redo"},
                                                      {"tbAutoplay", "Autoplay"},
                                                      {"tbStats", "Statistics"},
                                                      {"tbRules", "Game Rules"},
                                                      {"tbExit", "Exit"}};
    for (const char* suffix : {"_Large", "_Small", "_Large_Skin", "_Small_Skin"}) {
        for (const auto& [button, hint] : hints)
            EXPECT_EQ(Latin1(form_->Action(button + suffix)->toolTip()), hint) << button << suffix;
    }
    EXPECT_EQ(Latin1(form_->Action("tbSave_Small")->toolTip()), "Save");
    EXPECT_EQ(form_->Action("tbSave_Large"), nullptr) << "the large toolbars have no Save button";
    EXPECT_EQ(form_->ToolButton("tbOpen_Large")->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(form_->ToolButton("tbNew_Large")->size(), QSize(50, 45));
    EXPECT_FALSE(form_->ToolButton("tbNew_Large")->icon().isNull()) << "pictures from the image library";
    EXPECT_FALSE(form_->Action("mnuNew")->icon().isNull()) << "menu icons from start-up on";
    EXPECT_FALSE(form_->Action("mnuQuorvaneHomePage")->icon().isNull());
}

TEST_F(MainWindowCommandsTest, EnableGameCommandsSwitchesExactlyItsCommands)
{
    GameParams[47] = 1;
    form_->EnableGameCommands(true);
    for (const char* name : {"mnuSnapshotPosition", "mnuUndoToSnapshot"})
        form_->Action(name)->setEnabled(true);
    std::map<std::string, bool> before;
    for (const MainCommandRow& row : MainMenuRows())
        if (form_->Action(row.name) != nullptr)
            before[row.name] = form_->Action(row.name)->isEnabled();
    const char* const buttons[] = {"tbNew",  "tbOpen",     "tbRestart", "tbSave",  "tbUndo",
                                   "tbRedo", "tbAutoplay", "tbStats",   "tbRules", "tbExit"};
    for (const char* button : buttons)
        for (const char* suffix : {"_Large", "_Small", "_Large_Skin", "_Small_Skin"})
            if (QAction* action = form_->Action(std::string(button) + suffix))
                before[std::string(button) + suffix] = action->isEnabled();

    form_->EnableGameCommands(false);

    std::set<std::string> switchedOff;
    for (const auto& [name, enabled] : before) {
        EXPECT_TRUE(enabled || !form_->Action(name)->isEnabled()) << name << " was switched on";
        if (enabled && !form_->Action(name)->isEnabled())
            switchedOff.insert(name);
    }
    std::set<std::string> expected = {"mnuNew",
                                      "mnuRestartGame",
                                      "mnuSelect",
                                      "mnuQuitGame",
                                      "mnuSave",
                                      "mnuSnapshotPosition",
                                      "mnuUndoToSnapshot",
                                      "mnuUndo",
                                      "mnuRedo",
                                      "mnuPause",
                                      "mnuAutoPlay",
                                      "mnuCustomizeRules",
                                      "mnuRules",
                                      "mnuGameInformation",
                                      "mnuTutorSuggestMove",
                                      "mnuTutorDemo",
                                      "tbSave_Small",
                                      "tbSave_Small_Skin"};
    for (const char* button : {"tbNew", "tbRestart", "tbUndo", "tbRedo", "tbAutoplay", "tbRules"})
        for (const char* suffix : {"_Large", "_Small", "_Large_Skin", "_Small_Skin"})
            expected.insert(std::string(button) + suffix);
    EXPECT_EQ(switchedOff, expected);
    EXPECT_EQ(form_->ToolButtonImage("tbUndo_Large"), 10) << "the disabled look";
    EXPECT_EQ(form_->ToolButtonImage("tbRedo_Small"), 13);
    EXPECT_EQ(form_->ToolButtonImage("tbRestart_Small"), 10);
    EXPECT_EQ(form_->ToolButtonImage("tbSave_Small"), 11);
    EXPECT_EQ(form_->ToolButtonImage("tbAutoplay_Large_Skin"), 12);
    EXPECT_FALSE(form_->ToolButton("tbAutoplay_Large")->icon().isNull()) << "a disabled button keeps a picture";

    GameParams[47] = 0;
    form_->EnableGameCommands(true);
    EXPECT_TRUE(form_->Action("tbUndo_Small")->isEnabled());
    EXPECT_EQ(form_->ToolButtonImage("tbUndo_Small"), 4);
    EXPECT_FALSE(form_->Action("mnuTutorSuggestMove")->isEnabled()) << "the game allows no tutor";
    EXPECT_FALSE(form_->Action("mnuTutorDemo")->isEnabled());
}

TEST_F(MainWindowCommandsTest, ToolbarSizeAndLookKeepTheDisabledLook)
{
    form_->EnableUndoButtons(false);
    form_->Action("Smallicons1")->trigger();
    EXPECT_TRUE(form_->coolBarToolBarSmall->isVisible());
    EXPECT_FALSE(form_->coolBarToolBarLarge->isVisible());
    EXPECT_EQ(IniFile(Cfg()).ReadString("Preference", "ToolBar_Large", ""), "N");
    EXPECT_EQ(form_->ToolButtonImage("tbUndo_Small"), 12);
    EXPECT_FALSE(form_->Action("tbUndo_Small")->isEnabled());
    form_->Action("popWin98style")->trigger();
    EXPECT_EQ(form_->CurrentLook(), ToolbarLook::Classic);
    EXPECT_EQ(IniFile(Cfg()).ReadString("Preference", "ToolBar_XP", ""), "N");
    EXPECT_TRUE(form_->Action("popWin98style")->isChecked());
    EXPECT_FALSE(form_->Action("popXPstyle")->isChecked());
    EXPECT_EQ(form_->ToolButtonImage("tbUndo_Small"), 12) << "still the disabled picture";
    EXPECT_FALSE(form_->ToolButton("tbUndo_Small")->icon().isNull());
    EXPECT_FALSE(form_->Action("mnuUndo")->icon().isNull()) << "menu icons in the older look";
    EXPECT_TRUE(form_->Action("mnuHiScores")->icon().isNull()) << "an item without a picture";
    EXPECT_TRUE(form_->Action("mnuComments")->icon().isNull()) << "an index beyond the list shows none";
}

TEST_F(MainWindowCommandsTest, AMenuHintReplacesTheStatusPanelsUntilTheMenuIsLeft)
{
    ASSERT_TRUE(form_->sbStatusBar->isVisible());
    EXPECT_EQ(form_->sbStatusBar->PanelCount(), 6);
    EXPECT_EQ(form_->sbStatusBar->PanelWidth(3), 350);
    QAction* undo = form_->Action("mnuUndo");
    // A menu reports its hints to the menu bar, from which they reach the window.
    undo->showStatusText(form_->menuBar());
    EXPECT_TRUE(form_->sbStatusBar->IsSimplePanel());
    EXPECT_EQ(Latin1(form_->sbStatusBar->SimpleText()), " Undo the previous move.");
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(form_->menuBar(), &leave);
    EXPECT_FALSE(form_->sbStatusBar->IsSimplePanel()) << "the panels come back";
    undo->showStatusText(form_->menuBar());
    QMetaObject::invokeMethod(form_->mnuGame, "aboutToHide");
    EXPECT_FALSE(form_->sbStatusBar->IsSimplePanel()) << "a closed menu gives the panels back";
    form_->AppHintToStatusBar(" Exit the game.");
    form_->AppHintToStatusBar("Undo");
    EXPECT_FALSE(form_->sbStatusBar->IsSimplePanel()) << "a tool tip is no menu hint";
}

TEST_F(MainWindowCommandsTest, TheStatusPanelsNameThemselvesUnderTheMouse)
{
    EXPECT_EQ(Latin1(form_->StatusPanelHint(10)), "Type of card pile");
    EXPECT_EQ(Latin1(form_->StatusPanelHint(77)), "Type of card pile");
    EXPECT_EQ(Latin1(form_->StatusPanelHint(78)), "Number of piles");
    EXPECT_EQ(Latin1(form_->StatusPanelHint(200)), "Rule");
    EXPECT_EQ(Latin1(form_->StatusPanelHint(600)), "Number of redeals");
    EXPECT_EQ(Latin1(form_->StatusPanelHint(605)), "") << "the last panel has none";
}

TEST_F(MainWindowCommandsTest, ANarrowWindowHidesThePanelsThatWouldCoverTheExitButton)
{
    form_->SetShowMoves(true, true);
    form_->resize(1000, 700);
    QApplication::processEvents();
    form_->ArrangeStatusPanels();
    EXPECT_TRUE(form_->pnlTempo->isVisible());
    EXPECT_TRUE(form_->pnlMoves->isVisible());
    EXPECT_TRUE(form_->pnlScore->isVisible());
    EXPECT_LT(form_->pnlScore->x(), form_->pnlMoves->x()) << "time, moves, score from the right";
    EXPECT_LT(form_->pnlMoves->x(), form_->pnlTempo->x());

    form_->resize(640, 700);
    QApplication::processEvents();
    form_->ArrangeStatusPanels();
    const QToolButton* exit = form_->ToolButton("tbExit_Large");
    const int exitRight = exit->mapTo(form_->centralWidget(), QPoint(exit->width(), 0)).x();
    for (QFrame* panel : {form_->pnlTempo, form_->pnlMoves, form_->pnlScore})
        EXPECT_EQ(panel->isVisible(), panel->x() > exitRight + 3) << Latin1(panel->objectName());
    EXPECT_FALSE(form_->pnlScore->isVisible());

    form_->resize(1000, 700);
    QApplication::processEvents();
    form_->ArrangeStatusPanels();
    EXPECT_TRUE(form_->pnlScore->isVisible()) << "widening shows them again";

    form_->Action("mnuHideTime")->trigger();
    EXPECT_FALSE(form_->pnlTempo->isVisible());
    EXPECT_EQ(form_->pnlMoves->x(), form_->centralWidget()->width() - form_->pnlMoves->width() - 15)
        << "the moves panel moves to the rightmost place";
    EXPECT_TRUE(form_->Action("mnuShowTime")->isEnabled());
    EXPECT_EQ(IniFile(Cfg()).ReadString("Preference", "Show_Time", ""), "N");
}

TEST_F(MainWindowCommandsTest, TheMoveCounterShowsMovesAndUndos)
{
    SetSharedInt(SharedInts::MoveCount, 4);
    SetSharedInt(SharedInts::UndoCount, 2);
    form_->IncMoveCounter();
    EXPECT_EQ(form_->lblMoves->text(), "7");
    form_->DecMoveCounter(3);
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 2);
    EXPECT_EQ(form_->lblMoves->text(), "4");
    form_->DecMoveCounter(5);
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 0) << "taking back more moves than were made stops at none";
    EXPECT_EQ(form_->lblMoves->text(), "2");
    EXPECT_EQ(Latin1(form_->lblTempo2->text()), "Time:");
    EXPECT_TRUE(form_->lblTempo2->font().bold());
}

TEST_F(MainWindowCommandsTest, CommandsReachTheirRoutinesFromMenusAndToolButtons)
{
    // The stock's place with its depth edges, as the player sees it.
    const QRect stock(MainGame->StockLeft(0), MainGame->StockTop(0), CardWidth + 10, CardHeight + 10);
    const auto stockLook = [&] { return form_->imgSfondo->grab().toImage().copy(stock); };
    const QImage dealtLook = stockLook();
    const PileList dealt = TableauPiles;
    Key(Qt::Key_Space, " ");
    const PileList afterDeal = TableauPiles;
    ASSERT_NE(afterDeal, dealt) << "the stock dealt a row";
    ASSERT_NE(stockLook(), dealtLook) << "the stock shows fewer cards";

    form_->Action("tbUndo_Small")->trigger();
    EXPECT_EQ(TableauPiles, dealt);
    EXPECT_EQ(stockLook(), dealtLook) << "the row's cards are back on the stock";
    form_->Action("tbRedo_Large")->trigger();
    EXPECT_EQ(TableauPiles, afterDeal);
    form_->Action("mnuUndo")->trigger();
    EXPECT_EQ(TableauPiles, dealt);
    EXPECT_EQ(calls_, (Lines{"Undo", "Redo", "Undo"}));
    EXPECT_EQ(services_.messages.Texts(), Lines{}) << "no command said it is not available";
}

TEST_F(MainWindowCommandsTest, AutoplayPressesTheFourButtonsAndPlaysWhatItCan)
{
    form_->SetMenuItemChecked(MainMenuItem::AutoPlay, false);
    form_->mnuAutoPlayClick();
    form_->mnuAutoPlayClick();
    EXPECT_FALSE(form_->Action("tbAutoplay_Small")->isChecked());
    form_->EnableAutoplayButtons(true);
    calls_.clear();
    form_->Action("tbAutoplay_Large")->trigger();
    EXPECT_TRUE(form_->Action("mnuAutoPlay")->isChecked());
    for (const char* name : {"tbAutoplay_Large", "tbAutoplay_Small", "tbAutoplay_Large_Skin", "tbAutoplay_Small_Skin"})
        EXPECT_TRUE(form_->Action(name)->isChecked()) << name;
    EXPECT_TRUE(form_->IsAutoplayButtonDown());
    // Ticked on mid-game, automatic play makes its pass at once through the program's routines
    // (nothing of the fixture's Spider deal goes up).
    ASSERT_FALSE(calls_.empty());
    EXPECT_EQ(calls_.front(), "AutoplayToFoundations");
    EXPECT_EQ(services_.messages.Texts(), Lines{});
}

TEST_F(MainWindowCommandsTest, ACommandWhoseWindowIsMissingSaysSo)
{
    MainGame->StatisticsDisabled() = 1;
    form_->Action("mnuGameStatistics")->trigger();
    form_->Action("mnuHiScores")->trigger();
    EXPECT_EQ(services_.messages.Texts(),
              (Lines{StatisticsDisabledText, StatisticsDisabledText}));
    EXPECT_EQ(CommandNotAvailableText("A&bout [Program]..."),
              "\"About Quorvane 2004\" is not available in this version of Quorvane 2004.");
    // A caption with quotes of its own is not quoted twice.
    EXPECT_EQ(CommandNotAvailableText("\"&Overall Score\" Champions..."),
              "\"Overall Score\" Champions is not available in this version of Quorvane 2004.");
}

TEST_F(MainWindowCommandsTest, FullScreenAndBackRestoresTheWindowExactly)
{
    form_->setGeometry(120, 90, 820, 600);
    QApplication::processEvents();
    const QRect before = form_->geometry();
    ASSERT_TRUE(form_->coolBarStatusBar->isVisible());
    advice_.boxes.shown.clear();
    // F11 is the item's shortcut while the menu bar shows.
    EXPECT_EQ(form_->Action("mnuFullScreen")->shortcut(), QKeySequence(Qt::Key_F11));
    form_->Action("mnuFullScreen")->trigger();
    ASSERT_TRUE(form_->IsFullScreen());
    EXPECT_TRUE(form_->Action("mnuFullScreen")->isChecked());
    EXPECT_FALSE(form_->menuBar()->isVisible());
    EXPECT_FALSE(form_->coolBarStatusBar->isVisible());
    EXPECT_TRUE(form_->tbRestoreAfterFS_Large->isVisible());
    ASSERT_EQ(advice_.boxes.shown.size(), 1u);
    EXPECT_EQ(advice_.boxes.shown[0].text,
              "To turn off full-screen mode and switch to the regular view, press F11 or Esc.");

    Key(Qt::Key_Escape, QString(QChar(27)));
    EXPECT_FALSE(form_->IsFullScreen());
    EXPECT_FALSE(form_->Action("mnuFullScreen")->isChecked());
    EXPECT_TRUE(form_->menuBar()->isVisible());
    EXPECT_TRUE(form_->coolBarStatusBar->isVisible());
    EXPECT_FALSE(form_->tbRestoreAfterFS_Large->isVisible());
    EXPECT_EQ(form_->geometry(), before);

    // Without the menu bar F11 leaves through the full-screen key map.
    form_->Action("mnuFullScreen")->trigger();
    ASSERT_TRUE(form_->IsFullScreen());
    Key(Qt::Key_F11);
    EXPECT_FALSE(form_->IsFullScreen());
    EXPECT_EQ(form_->geometry(), before);

    // The restore button leaves full-screen mode too, and a status bar hidden before stays hidden.
    form_->coolBarStatusBar->hide();
    form_->mnuFullScreenClick();
    form_->tbRestoreAfterFS_Large->click();
    EXPECT_FALSE(form_->IsFullScreen());
    EXPECT_FALSE(form_->coolBarStatusBar->isVisible());
}

TEST_F(MainWindowCommandsTest, TheWindowsPlaceSurvivesARestart)
{
    form_->setWindowState(Qt::WindowNoState);
    form_->setGeometry(70, 60, 830, 610);
    QApplication::processEvents();
    const QRect bounds = form_->geometry();
    ASSERT_TRUE(form_->close());
    {
        TfrmMain next;
        next.RestoreMainWindowState();
        EXPECT_FALSE(next.isMaximized());
        EXPECT_EQ(next.geometry(), bounds);
    }
    // Closed in full screen: the next start comes back in full screen, over the same normal place.
    IniFile(Cfg()).WriteString("Preference", "Full_Screen", "Y");
    TfrmMain fullScreen;
    fullScreen.RestoreMainWindowState();
    EXPECT_TRUE(fullScreen.IsFullScreen());
    EXPECT_EQ(fullScreen.NormalBounds(), bounds);
}

TEST_F(MainWindowCommandsTest, WithSkinsTheSkinnedToolbarShowsAndFullScreenKeepsTheMenuBar)
{
    form_->SetSkinsActive(true, true, "");
    EXPECT_TRUE(form_->ToolBarLarge_Skin->isVisible());
    EXPECT_FALSE(form_->coolBarToolBarLarge->isVisible());
    EXPECT_EQ(MainGame->UseSkins(), 1);
    EXPECT_FALSE(form_->IsSkinApplied()) << "no skin named";
    EXPECT_FALSE(form_->Action("Buttonnoflat1")->isEnabled());
    EXPECT_TRUE(form_->Action("popXPstyle")->isEnabled());
    EXPECT_EQ(form_->sbStatusBar->BarColour(), form_->SkinStatusColor());

    form_->mnuFullScreenClick();
    EXPECT_TRUE(form_->menuBar()->isVisible()) << "with skins the menu bar stays";
    form_->imgRestoreAfterFSClick();
    EXPECT_TRUE(form_->IsFullScreen()) << "the restore button only explains the keys";
    EXPECT_EQ(services_.messages.Texts().back(),
              "To turn off full-screen mode and switch to the regular view, press F11 or Esc.");
    form_->mnuFullScreenClick();

    form_->SetSkinsActive(false, true, "");
    EXPECT_TRUE(form_->coolBarToolBarLarge->isVisible());
    EXPECT_FALSE(form_->ToolBarLarge_Skin->isVisible());
}

TEST_F(MainWindowCommandsTest, TheTablePopupOpensAtTheMouseDownPointWhenThePreferencesAllowIt)
{
    SetSetting(SettingsRecord::Show_Main_Popup_Menu, "N");
    form_->ShowMainPopup(30, 40);
    EXPECT_FALSE(form_->popMain->isVisible());
    SetSetting(SettingsRecord::Show_Main_Popup_Menu, "Y");
    form_->ShowMainPopup(30, 40);
    EXPECT_TRUE(form_->popMain->isVisible());
    EXPECT_EQ(form_->popMain->pos(), form_->imgSfondo->mapToGlobal(QPoint(30, 40)));
    form_->popMain->close();
}

TEST(MainWindowPlacement, AFirstStartOpensMaximized)
{
    ScopedFakeServices services;
    ScopedFakeAdviceBoxes advice;
    ScopedDataFolder folders;
    InitGameEngine();
    {
        TfrmMain form;
        form.RestoreMainWindowState();
        EXPECT_TRUE(form.windowState().testFlag(Qt::WindowMaximized));
        EXPECT_FALSE(form.IsFullScreen());
        EXPECT_EQ(form.NormalBounds().topLeft(), QPoint(50, 50)) << "the place it takes when restored";
    }
    DoneGameEngine();
    ResetSharedTables();
}

}  // namespace
