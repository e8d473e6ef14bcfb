// own
#include "ui/main_window/main_window.h"
#include "core/files/data_folder.h"
#include "core/files/ini_file.h"
#include "core/services/records_services.h"
#include "core/pictures/resource_library.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/game_clock.h"
#include "engine/game/game_engine.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "platform/busy_guard.h"
#include "platform/clock_label.h"
#include "platform/input_gate.h"
#include "platform/toolbar_looks.h"
#include "tests/support/fake_advice_boxes.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_files_fixture.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/scoped_data_folder.h"
#include "tests/support/scoped_modal_runner.h"
#include "ui/dialogs/hold_and_exit_dialog.h"
#include "ui/main_window/full_screen_keys.h"
#include "ui/main_window/table_widget.h"
#include "ui/startup/main_program.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QIcon>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QWheelEvent>

// std
#include <functional>
#include <initializer_list>
#include <map>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The whole main window started on a program folder of fixture games and an empty data folder,
// with the engine's routes recorded.
class MainWindowTest : public MainWindowFixture {
protected:
    // The order matters: the window must exist before its routes can be copied and replaced, and
    // the recorders must be in place before it is shown and activated. Whatever start-up recorded
    // is cleared at the end, so each test begins with an empty list.
    void SetUp() override
    {
        ASSERT_TRUE(CreateMainWindow());
        EngineRoutes routes = form_->PlayRoutes();
        // Records the press without playing it and reports it as handled. A left press with Ctrl
        // at 30, 40 reads "PlayMouseDown(0,left+ctrl,30,40)".
        routes.playMouseDown = [this](TableMouseButton button, const TableShiftState& shift, int x, int y) {
            calls_.push_back("PlayMouseDown(" + std::to_string(static_cast<int>(button)) + "," +
                             (shift.left ? "left" : "-") + (shift.ctrl ? "+ctrl" : "") + "," + std::to_string(x) + "," +
                             std::to_string(y) + ")");
            return true;
        };
        routes.playMouseUp = [this](int x, int y) {
            calls_.push_back("PlayMouseUp(" + std::to_string(x) + "," + std::to_string(y) + ")");
        };
        routes.doubleClickMove = [this] { calls_.push_back("DoubleClickMove"); };
        // Besides recording the call, this clears the tutor mode, so that code running afterwards
        // sees the hint as ended.
        routes.stopHintMode = [this](bool force) {
            calls_.push_back(std::string("StopHintMode(") + (force ? "true" : "false") + ")");
            MainGame->TutorMode() = 0;
        };
        // The result is read from the fixture at the time of the call, so a test can still change
        // holdSucceeds_ after SetUp.
        routes.holdCurrentGame = [this] {
            calls_.push_back("HoldCurrentGame");
            return holdSucceeds_;
        };
        routes.endGame = [this] {
            calls_.push_back("EndGame");
            return false;
        };
        form_->SetPlayRoutes(routes);
        ShowMainWindow(900, 700);
        form_->m_AppActivate();
        // Drops the calls made while the window was being shown and activated.
        calls_.clear();
    }
    // The event goes straight to the table widget, whatever has the focus, and sendEvent returns
    // after it is handled, so a test can check calls_ on the next line.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(form_->imgSfondo, &press);
    }
    void Click(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // Qt reports the buttons still held after the event, so a release carries none, while a
        // press or double click includes its own button.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, form_->imgSfondo->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(form_->imgSfondo, &event);
    }
    std::string Cfg() const { return DataFolder() + "Cfg.dat"; }

    std::vector<std::string> calls_;
    bool holdSucceeds_ = true;
};

using Lines = std::vector<std::string>;

TEST_F(MainWindowTest, StartsWithTheDefaultGameDealtAndTheCaptionOfARunningGame)
{
    EXPECT_EQ(GetSharedFlag(SharedFlags::FirstActivation), 0);
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1);
    EXPECT_EQ(GetSetting(SettingsRecord::Game), "0018");
    const std::string number = GetSetting(SettingsRecord::GameNumber);
    // Asserted, not just expected: the number is always 13 characters, padded with zeros, and the
    // caption below is built from it.
    ASSERT_EQ(number.size(), 13u);
    EXPECT_EQ(form_->windowTitle().toStdString(),
              "Quorvane 2004 " + ProgramVersionText() + "  [Spider]  [Player 1]  [" + number + "]");
    EXPECT_FALSE(TableauPiles[0].empty()) << "the tableau is dealt";
    EXPECT_FALSE(StockPiles[0].empty()) << "the stock holds the rest";
    EXPECT_EQ(form_->lblTempo->Text(), "0:00:00");
    EXPECT_EQ(form_->Action("mnuAbout")->text(), "A&bout Quorvane 2004...") << "menu captions expanded";
    EXPECT_FALSE(form_->Action("mnuUndoToSnapshot")->isEnabled()) << "no bookmark yet";
    EXPECT_TRUE(form_->Action("mnuAutoPlay")->isChecked()) << "Autoplay on by default";
    EXPECT_EQ(&Services::MainWindow(), form_.get());
    ASSERT_NE(form_->MainCanvas(), nullptr);
    EXPECT_NE(form_->MainCanvas()->Pixel(2, 2), 0u) << "the table is drawn on the window surface";
    EXPECT_NE(GetResourceLibrary(), 0) << "the image library is open";
}

TEST_F(MainWindowTest, SpaceClicksTheStockAsAPlainLeftClick)
{
    // One pixel inside the top left corner of the stock, which is where the space key is expected
    // to press.
    const int x = MainGame->StockLeft(0) + 1;
    const int y = MainGame->StockTop(0) + 1;
    Key(Qt::Key_Space, Qt::ControlModifier, " ");
    Key(Qt::Key_Space, Qt::NoModifier, " ");
    const std::string down = "PlayMouseDown(0,left," + std::to_string(x) + "," + std::to_string(y) + ")";
    // Two key events but one press and release: the Ctrl+space sent first must leave no trace. The
    // release carries 0,0 and not the stock's point.
    EXPECT_EQ(calls_, (Lines{down, "PlayMouseUp(0,0)"})) << "Ctrl+space is no key press";
}

TEST_F(MainWindowTest, SpaceHidesThePileHintFirst)
{
    // The panel is shown by hand, with no pointer over a pile. The key both hides it and still
    // acts on the stock, hence the two calls below.
    form_->pnlPilesSize->show();
    Key(Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_FALSE(form_->pnlPilesSize->isVisible());
    EXPECT_EQ(calls_.size(), 2u);
}

TEST_F(MainWindowTest, TheTableRoutesItsMouseToTheEngine)
{
    Click(QEvent::MouseButtonPress, {30, 40});
    Click(QEvent::MouseButtonRelease, {32, 41});
    Click(QEvent::MouseButtonDblClick, {32, 41});
    Click(QEvent::MouseButtonPress, {5, 6}, Qt::RightButton);
    // The double click yields two entries, the double-click move and then an ordinary press at the
    // same point. The right button arrives as 1, with "-" in place of "left".
    EXPECT_EQ(calls_, (Lines{"PlayMouseDown(0,left,30,40)", "PlayMouseUp(32,41)", "DoubleClickMove",
                             "PlayMouseDown(0,left,32,41)", "PlayMouseDown(1,-,5,6)"}));
}

TEST_F(MainWindowTest, AMouseDownEndsAShownHintFirst)
{
    // Any tutor mode above 0 would do as a shown hint here; the press must end it with force and
    // then still reach the engine.
    MainGame->TutorMode() = 1;
    Click(QEvent::MouseButtonPress, {10, 10});
    EXPECT_EQ(calls_, (Lines{"StopHintMode(true)", "PlayMouseDown(0,left,10,10)"}));
}

TEST_F(MainWindowTest, KeysAndClicksAreDroppedDuringADeal)
{
    // Blocking drops presses, releases and keys alike, so nothing is recorded until the filter is
    // set back to Saved.
    form_->SetAppMessageFilter(AppMessageFilter::BlockInput);
    EXPECT_EQ(form_->CurrentAppMessageFilter(), AppMessageFilter::BlockInput);
    Key(Qt::Key_Space, Qt::NoModifier, " ");
    Click(QEvent::MouseButtonPress, {10, 10});
    Click(QEvent::MouseButtonRelease, {10, 10});
    EXPECT_TRUE(calls_.empty());
    form_->SetAppMessageFilter(AppMessageFilter::Saved);
    Key(Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(calls_.size(), 2u) << "input passes again after the deal";
}

TEST_F(MainWindowTest, TheFirstKeyEndsAStopOnInputDisplayAndIsSwallowed)
{
    // Two displays are marked as running at once, to show that a single key ends both the
    // animation and the pile labels.
    SetSharedFlag(SharedFlags::WinAnimationRunning, 1);
    MainGame->PilesInfoShown() = 1;
    form_->SetAppMessageFilter(AppMessageFilter::StopOnInput);
    Key(Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(GetSharedFlag(SharedFlags::WinAnimationRunning), 0);
    EXPECT_EQ(MainGame->PilesInfoShown(), 0);
    // The space key would otherwise press the stock, so an empty list proves that the key was used
    // up by ending the display.
    EXPECT_TRUE(calls_.empty()) << "the key did not deal";
}

TEST_F(MainWindowTest, AKeyEndsThePauseButAltKeysDoNot)
{
    form_->Action("mnuPause")->trigger();
    EXPECT_TRUE(form_->IsMenuItemChecked(MainMenuItem::Pause));
    EXPECT_EQ(form_->CurrentAppMessageFilter(), AppMessageFilter::EndPause);
    // A key with Alt held leaves the pause in force, so that the menu can still be reached from
    // the keyboard; the plain space then ends it.
    Key(Qt::Key_X, Qt::AltModifier, "x");
    EXPECT_TRUE(form_->IsMenuItemChecked(MainMenuItem::Pause));
    Key(Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_FALSE(form_->IsMenuItemChecked(MainMenuItem::Pause));
    EXPECT_EQ(form_->CurrentAppMessageFilter(), AppMessageFilter::Saved);
    // The key that ended the pause is swallowed too and does not go on to the stock.
    EXPECT_TRUE(calls_.empty());
}

TEST_F(MainWindowTest, TheWheelScrollsOnlyAVisibleScrollBar)
{
    // The freshly dealt table needs no scroll bar, so the wheel reports that it did nothing.
    EXPECT_FALSE(form_->FormMouseWheel(true));
    ScrollBarState bar = form_->GetTableScrollBar();
    bar.visible = true;
    // The range leaves room on both sides of 100, so the step is not cut off: one notch goes from
    // 100 to 160, the reverse notch back to 100.
    bar.max = 500;
    bar.position = 100;
    form_->SetTableScrollBar(bar);
    EXPECT_TRUE(form_->FormMouseWheel(true));
    EXPECT_EQ(form_->scrBarMain->value(), 160);
    // The game's scroll shift must follow the scroll bar, not just the widget's own value.
    EXPECT_EQ(MainGame->ScrollShift(), 160);
    EXPECT_TRUE(form_->FormMouseWheel(false));
    EXPECT_EQ(form_->scrBarMain->value(), 100);
}

TEST(MainWindowStart, AMissingImageLibraryStopsStartUpWithItsMessage)
{
    // This test builds its surroundings itself because FormCreate is meant to fail, while the
    // fixture's SetUp requires a window that was created.
    ScopedFakeServices services;
    ScopedFakeAdviceBoxes advice;
    ScopedDataFolder folders;
    ScopedGameFiles games;
    InitGameEngine();
    {
        // The inner block destroys the window before the engine is shut down below.
        TfrmMain form;
        EXPECT_FALSE(form.FormCreate());
    }
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_EQ(services.messages.Texts()[0],
              "Can't find/load " + QString::fromStdString(ProgramFolder() + "ZUB.RGF").toLower().toStdString());
    EXPECT_EQ(GetResourceLibrary(), 0);
    DoneGameEngine();
    // The shared tables outlive this test, so they are reset for the tests that run after it.
    ResetSharedTables();
}

TEST(FullScreenKeys, TheMapRunsTheFirstMatchingRow)
{
    // One key combination and the command expected for it. An empty item means that no command
    // runs; an empty guard means that no toolbar button has to be enabled for it.
    struct Case {
        const char* what;
        int key;
        bool ctrl;
        bool shift;
        const char* item;
        const char* guard;
    };
    // The pairs with and without Shift, such as Ctrl+F12 for open and Shift+Ctrl+F12 for save,
    // depend on the order of the rows in the map. F12 alone and Ctrl+M run nothing, while F11
    // works with or without Ctrl.
    const Case cases[] = {
        {"F2", Qt::Key_F2, false, false, "mnuNew", ""},
        {"Ctrl+F2", Qt::Key_F2, true, false, "mnuRestartGame", "tbRestart_Small"},
        {"Ctrl+F12", Qt::Key_F12, true, false, "mnuOpen", ""},
        {"Shift+Ctrl+F12", Qt::Key_F12, true, true, "mnuSave", "tbSave_Small"},
        {"F12 alone", Qt::Key_F12, false, false, "", ""},
        {"Shift+Ctrl+F", Qt::Key_F, true, true, "mnuRandomFavorites", ""},
        {"Ctrl+F", Qt::Key_F, true, false, "mnuOrganizeFavorite", ""},
        {"Shift+Ctrl+A", Qt::Key_A, true, true, "mnuRandomAll", ""},
        {"Ctrl+A", Qt::Key_A, true, false, "mnuAddFavorites", ""},
        {"Ctrl+Z", Qt::Key_Z, true, false, "mnuUndo", "tbUndo_Small"},
        {"Ctrl+Y", Qt::Key_Y, true, false, "mnuRedo", "tbRedo_Small"},
        {"F7", Qt::Key_F7, false, false, "mnuAutoPlay", "tbAutoplay_Small"},
        {"F11", Qt::Key_F11, false, false, "mnuFullScreen", ""},
        {"Ctrl+F11", Qt::Key_F11, true, false, "mnuFullScreen", ""},
        {"M", Qt::Key_M, true, false, "", ""},
        {"F1", Qt::Key_F1, false, false, "mnuRules", ""},
        {"a key without a row", Qt::Key_B, false, false, "", ""},
    };
    for (const Case& c : cases) {
        const FullScreenCommand command = FullScreenCommandFor(c.key, c.ctrl, c.shift);
        // The key is looked up without a window, so this checks the map alone; the test after it
        // covers when a command may run.
        EXPECT_EQ(command.menuItem, c.item) << c.what;
        EXPECT_EQ(command.guardButton, c.guard) << c.what;
    }
}

TEST_F(MainWindowTest, FullScreenKeysRunOnlyInFullScreenAndOnlyWhileTheirButtonIsEnabled)
{
    int restarts = 0;
    // Counts how often the action really fires, which the recorded engine routes would not show.
    QObject::connect(form_->Action("mnuRestartGame"), &QAction::triggered, [&restarts] { ++restarts; });
    form_->Action("mnuRestartGame")->setEnabled(true);
    // The same key is sent three times: outside full-screen mode, inside it, and inside it with
    // the action disabled. Only the second may raise the count.
    form_->FormKeyDown(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(restarts, 0) << "not in full-screen mode";
    form_->SetFullScreen(true);
    ASSERT_TRUE(form_->IsFullScreen());
    form_->FormKeyDown(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(restarts, 1);
    form_->Action("mnuRestartGame")->setEnabled(false);
    form_->FormKeyDown(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(restarts, 1) << "a disabled restart does nothing";
    // Escape goes through the table's key event, unlike the direct calls above, so the route from
    // the widget to the window is covered as well.
    Key(Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    EXPECT_FALSE(form_->IsFullScreen()) << "Escape leaves full-screen mode";
}

TEST_F(MainWindowTest, TheTimerShowsTheClockAndEndsAHintAtItsThirdTick)
{
    // The clock counts in milliseconds: 3,723 seconds are 1 hour, 2 minutes and 3 seconds.
    services_.clock.now += 3'723'000;
    form_->Timer1Timer();
    EXPECT_EQ(form_->lblTempo->Text(), "1:02:03");
    EXPECT_EQ(ElapsedSeconds(), 3723);
    MainGame->TutorMode() = 1;
    // The count starts from 0, so the tick already made for the clock does not shorten the hint.
    // Two ticks leave it standing; the third ends it without force and sets the count back to 0.
    MainGame->HintTicks() = 0;
    form_->Timer1Timer();
    form_->Timer1Timer();
    EXPECT_TRUE(calls_.empty());
    form_->Timer1Timer();
    EXPECT_EQ(calls_, Lines{"StopHintMode(false)"});
    EXPECT_EQ(MainGame->HintTicks(), 0);
}

namespace {

// Counts the paints each watched widget receives.
class ClockPaintCounter : public QObject {
public:
    std::map<QObject*, int> paints;
    // Sets the count back to 0 and puts this object in front of the widget's events.
    void Watch(QWidget* widget)
    {
        paints[widget] = 0;
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        // Returning false lets the event go on to the widget, so that counting does not stop it
        // from painting.
        return false;
    }
};

}  // namespace

TEST_F(MainWindowTest, ANewSecondOfTheClockPaintsOnlyItsLabel)
{
    ShowMainWindow(900, 700);
    // Paints still waiting from showing the window are worked off before the counters are
    // attached; otherwise they would be counted as the clock's.
    QApplication::processEvents();
    ClockPaintCounter counter;
    for (QWidget* widget : std::initializer_list<QWidget*>{form_->lblTempo, form_->pnlTempo, form_->lblTempo2,
                                                           form_->coolBarToolBarLarge, form_->coolBarToolBarSmall})
        counter.Watch(widget);
    services_.clock.now += 61'000;
    form_->Timer1Timer();
    // A changed label asks for its paint through the event loop, so the events must run before the
    // counts are read.
    QApplication::processEvents();
    EXPECT_EQ(form_->lblTempo->Text(), "0:01:01");
    EXPECT_EQ(counter.paints[form_->lblTempo], 1);
    EXPECT_EQ(counter.paints[form_->pnlTempo], 0) << "the panel behind the label";
    EXPECT_EQ(counter.paints[form_->lblTempo2], 0) << "the caption beside it";
    EXPECT_EQ(counter.paints[form_->coolBarToolBarLarge] + counter.paints[form_->coolBarToolBarSmall], 0);

    // The same second again paints nothing.
    form_->Timer1Timer();
    QApplication::processEvents();
    // The count is a running total, so staying at 1 means that the second tick added no paint.
    EXPECT_EQ(counter.paints[form_->lblTempo], 1);
}

TEST_F(MainWindowTest, TheClockRunsOnPastMidnightAndPastADay)
{
    StartGameClock();
    // The wall-clock hour is set close to midnight while the elapsed time is moved on separately,
    // which shows that the game time does not depend on the hour of the day.
    services_.clock.date.hour = 23;
    services_.clock.now += 20'000;
    form_->Timer1Timer();
    EXPECT_EQ(form_->lblTempo->Text(), "0:00:20");
    services_.clock.now += 25LL * 3600 * 1000;
    form_->Timer1Timer();
    // 20 seconds and 25 hours make 25:00:20: the hours run on beyond 24 and are not turned into
    // days.
    EXPECT_EQ(form_->lblTempo->Text(), "25:00:20");
}

TEST_F(MainWindowTest, ANewGameNumberIsNeverZero)
{
    // The first two scripted zeros would give number zero, which comes out as 1. The next pair
    // gives 7 unchanged. Both are padded to 13 digits, and the caption follows the new number.
    services_.rng.script = {0, 0, 7, 0};
    form_->NewGameNumber();
    EXPECT_EQ(GetSetting(SettingsRecord::GameNumber), "0000000000001");
    form_->NewGameNumber();
    EXPECT_EQ(GetSetting(SettingsRecord::GameNumber), "0000000000007");
    EXPECT_NE(form_->windowTitle().toStdString().find("[0000000000007]"), std::string::npos);
}

TEST_F(MainWindowTest, ClosingSavesThePlacementAndTheChoicesAndEndsTheGame)
{
    const std::string cfg = Cfg();
    // Autoplay is on by default, so it is switched off first; the "N" found in the file then
    // cannot be a default value.
    form_->mnuAutoPlayClick();
    EXPECT_FALSE(form_->Action("mnuAutoPlay")->isChecked());
    MainGame->RandomGameType() = 3;
    EXPECT_TRUE(form_->close());
    EXPECT_EQ(MainGame, nullptr) << "the engine is freed";
    EXPECT_EQ(GetResourceLibrary(), 0) << "and the image library closed";
    EXPECT_EQ(calls_, Lines{"EndGame"});
    // The file is opened after the close, so that it is read as the closing window left it.
    const IniFile ini(cfg);
    EXPECT_EQ(ini.ReadString("Preference", "MainWindowState_Maximized", ""), "N");
    // The window object still exists after the close, so its geometry can be compared with the
    // width that was saved.
    EXPECT_EQ(ini.ReadInteger("Preference", "MainWindowState_Width", 0), form_->geometry().width());
    EXPECT_EQ(ini.ReadString("Preference", "Full_Screen", ""), "N");
    EXPECT_EQ(ini.ReadString("Preference", "AutoPlay", ""), "N");
    EXPECT_EQ(ini.ReadInteger("Settings", "Random_Game_Type", 0), 3);
    EXPECT_EQ(ini.ReadInteger("Parameters", "Run_Exe", 0), 1);
    // The closed window must have withdrawn itself from the services, so that nothing reaches it
    // there any more.
    EXPECT_NE(&Services::MainWindow(), form_.get());
}

TEST_F(MainWindowTest, ACancelledQuitKeepsTheWindowAndClearsTheHoldRequest)
{
    IniFile(Cfg()).WriteString("Preference", "ConfirmQuit", "Y");
    services_.messages.answers = {MessageResult::Cancel};
    SetSharedFlag(SharedFlags::HoldAndExitRequested, 1);
    EXPECT_FALSE(form_->close());
    ASSERT_EQ(services_.messages.Texts(), Lines{"Exit Quorvane 2004?"});
    // A refused close must take back the hold request as well; if it stayed set, it would still be
    // in force at the next close.
    EXPECT_EQ(GetSharedFlag(SharedFlags::HoldAndExitRequested), 0);
    EXPECT_NE(MainGame, nullptr);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(MainWindowTest, ClosingDuringAWinningAnimationEndsItFirstWithoutAQuestion)
{
    // The question is switched on so that its absence below means something: the animation has to
    // be ended before any question is asked.
    IniFile(Cfg()).WriteString("Preference", "ConfirmQuit", "Y");
    SetSharedFlag(SharedFlags::WinAnimationRunning, 1);
    form_->SetAppMessageFilter(AppMessageFilter::StopOnInput);
    EXPECT_FALSE(form_->close());
    EXPECT_TRUE(services_.messages.shown.empty());
    EXPECT_EQ(GetSharedFlag(SharedFlags::WinAnimationRunning), 0);
    // The close is refused for now but remembered in this flag, as a close to be carried out after
    // the game.
    EXPECT_EQ(MainGame->CloseAfterGame(), 1);
    EXPECT_EQ(form_->CurrentAppMessageFilter(), AppMessageFilter::Saved);
}

// Records that keep games: the deal enables the hold command.
class RecordsKeepingGames final : public RecordsSwitchedOff {
public:
    // The deal has already taken place in SetUp, under records that keep no games, so the hold
    // command is enabled by hand here. Create this object after the window and keep it alive
    // during the close, as the services hold a plain pointer to it.
    explicit RecordsKeepingGames(TfrmMain& form)
    {
        Services::SetRecords(this);
        form.SetMenuItemEnabled(MainMenuItem::HoldAndExit, true);
    }
    // The pointer is withdrawn before the object is gone, so the services do not keep an address
    // that is no longer valid.
    ~RecordsKeepingGames() override { Services::SetRecords(nullptr); }
    bool SavedGamesAvailable() override { return true; }
};

TEST_F(MainWindowTest, AGameIsHeldSilentlyWhenThePreferencesSaySo)
{
    RecordsKeepingGames records(*form_);
    IniFile ini(Cfg());
    // With the question off, the type alone decides, and type 1 holds the game. The hold comes
    // before the end of the game, as the recorded order shows.
    ini.WriteString("Preference", "ConfirmSaveAndExit", "N");
    ini.WriteInteger("Preference", "ConfirmSaveAndExitType", 1);
    EXPECT_TRUE(form_->close());
    EXPECT_EQ(calls_, (Lines{"HoldCurrentGame", "EndGame"}));
}

TEST_F(MainWindowTest, WhileNoGameCanBeKeptTheHoldIsOffAndTheCloseEndsTheGameAsUsual)
{
    // The records in force keep no game files: the deal left the hold command disabled.
    EXPECT_FALSE(form_->IsMenuItemEnabled(MainMenuItem::HoldAndExit));
    form_->Action("mnuHoldAndExit")->trigger();
    EXPECT_TRUE(calls_.empty()) << "a disabled command does nothing";
    EXPECT_NE(MainGame, nullptr);

    // The same preferences as in the test before, so the difference in the calls comes from the
    // records alone: without a place to keep the game, the close goes straight to ending it.
    IniFile ini(Cfg());
    ini.WriteString("Preference", "ConfirmSaveAndExit", "N");
    ini.WriteInteger("Preference", "ConfirmSaveAndExitType", 1);
    EXPECT_TRUE(form_->close());
    EXPECT_EQ(calls_, (Lines{"EndGame"})) << "no hold that could not keep the game";
}

// The hold question at the close, answered by each of its ways out; the hold can also fail (the
// save did not work), which keeps the game and the window.
struct HoldQuestionCase {
    // Also used as the name of the test, so it may contain only letters, digits and underscores.
    const char* what;
    std::function<void(TfrmHoldAndExit&)> press;
    // What the recorded hold returns; it has no effect in the cases where the hold is not called.
    bool holdSucceeds;
    // Whether the game is gone afterwards, which is how the test recognises a window that has
    // closed.
    bool closed;
    Lines calls;
};

// GoogleTest finds this function by the type's namespace and prints the name of the case instead
// of its raw bytes.
void PrintTo(const HoldQuestionCase& c, std::ostream* os) { *os << c.what; }

class HoldQuestionTest : public MainWindowTest, public ::testing::WithParamInterface<HoldQuestionCase> {};

TEST_P(HoldQuestionTest, DecidesWhetherTheGameIsHeldLostOrKept)
{
    const HoldQuestionCase& c = GetParam();
    RecordsKeepingGames records(*form_);
    // Must be set before the dialog is answered, because the recorded hold reads it while the
    // close is under way.
    holdSucceeds_ = c.holdSucceeds;
    std::string caption;
    {
        // The runner has to exist before the click, as the click does not return until the dialog
        // has been answered. The cast to a reference throws if some other dialog appears.
        ScopedModalDialogRunner runner([&](QDialog& shown) {
            auto& dialog = dynamic_cast<TfrmHoldAndExit&>(shown);
            caption = dialog.windowTitle().toStdString();
            EXPECT_TRUE(dialog.btnSave->isDefault());
            c.press(dialog);
        });
        form_->mnuHoldAndExitClick();
    }
    // The caption stays empty if no dialog was shown, so this also proves that the question was
    // asked.
    EXPECT_EQ(caption, "Quorvane 2004");
    EXPECT_EQ(MainGame == nullptr, c.closed);
    EXPECT_EQ(calls_, c.calls);
    if (!c.closed) {
        EXPECT_EQ(GetSharedFlag(SharedFlags::HoldAndExitRequested), 0) << "the next close asks only when told";
    }
}

// Closing the question by its close box counts as leaving and ends the game, while Escape acts
// like Cancel and keeps it. A hold that fails stops before EndGame, so the game is not lost.
INSTANTIATE_TEST_SUITE_P(
    Answers, HoldQuestionTest,
    ::testing::Values(
        HoldQuestionCase{"hold", [](TfrmHoldAndExit& d) { d.btnSave->click(); }, true, true, {"HoldCurrentGame", "EndGame"}},
        HoldQuestionCase{"hold_that_fails", [](TfrmHoldAndExit& d) { d.btnSave->click(); }, false, false,
                         {"HoldCurrentGame"}},
        HoldQuestionCase{"exit_and_post_a_loss", [](TfrmHoldAndExit& d) { d.btnOK->click(); }, true, true, {"EndGame"}},
        HoldQuestionCase{"the_close_box", [](TfrmHoldAndExit& d) { d.close(); }, true, true, {"EndGame"}},
        HoldQuestionCase{"escape", [](TfrmHoldAndExit& d) { QTest::keyClick(&d, Qt::Key_Escape); }, true, false, {}},
        HoldQuestionCase{"cancel", [](TfrmHoldAndExit& d) { d.btnCancel->click(); }, true, false, {}}),
    [](const ::testing::TestParamInfo<HoldQuestionCase>& info) { return std::string(info.param.what); });

TEST_F(MainWindowTest, ThePreferenceOffersTheHoldQuestionAtEveryClose)
{
    RecordsKeepingGames records(*form_);
    // With this preference an ordinary close asks the hold question, without the hold command
    // having been chosen.
    IniFile(Cfg()).WriteString("Preference", "ConfirmSaveAndExit", "Y");
    int asked = 0;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            ++asked;
            dynamic_cast<TfrmHoldAndExit&>(dialog).btnCancel->click();
        });
        EXPECT_FALSE(form_->close());
    }
    // Counted because a runner that was never called would let the test pass without any question
    // having been asked.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(MainWindowTest, AHintShownKeepsTheWindowOpenAndEndsTheHint)
{
    // The close is spent on ending the hint with force: it is refused, and no EndGame follows.
    MainGame->TutorMode() = 2;
    EXPECT_FALSE(form_->close());
    EXPECT_EQ(calls_, Lines{"StopHintMode(true)"});
}

TEST_F(MainWindowTest, ACloseDuringABusyActionWaitsForItsEnd)
{
    {
        // While this object lives, the program counts as busy. The close is refused but
        // remembered, and it is carried out from the event loop after the block has ended, which
        // is why the events are run before the last check.
        ScopedBusy busy;
        EXPECT_FALSE(form_->close());
        EXPECT_NE(MainGame, nullptr);
    }
    QApplication::processEvents();
    EXPECT_EQ(MainGame, nullptr) << "closed once the action ended";
}

// The extension buttons keep the pictures Qt's default style gives them, in every size, though the
// program reads them itself; any other standard icon is the default style's.
TEST(ToolbarStyleTest, StandardIconsAreTheDefaultStylesPictures)
{
    // A separate Fusion style gives the pictures to compare with, independent of the style under
    // test.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    ASSERT_NE(fusion, nullptr);
    ToolbarStyle style;
    // The two extension buttons are the icons the program reads itself; the warning icon stands
    // for those passed on to the default style.
    const QStyle::StandardPixmap icons[] = {QStyle::SP_ToolBarHorizontalExtensionButton,
                                            QStyle::SP_ToolBarVerticalExtensionButton,
                                            QStyle::SP_MessageBoxWarning};
    for (const QStyle::StandardPixmap icon : icons) {
        SCOPED_TRACE(static_cast<int>(icon));
        const QIcon ours = style.standardIcon(icon);
        const QIcon theirs = fusion->standardIcon(icon);
        ASSERT_FALSE(ours.isNull());
        // The order of the sizes is not part of the comparison, so both lists are sorted by width
        // and then height: 16x16 becomes 160016 and sorts before 24x24 with 240024.
        const auto sorted = [](QList<QSize> sizes) {
            std::sort(sizes.begin(), sizes.end(),
                      [](const QSize& a, const QSize& b) { return a.width() * 10000 + a.height() < b.width() * 10000 + b.height(); });
            return sizes;
        };
        EXPECT_EQ(sorted(ours.availableSizes()), sorted(theirs.availableSizes()));
        // Both pictures are converted to one pixel format first, so that a difference in storage
        // alone does not count as a different picture.
        for (const QSize& size : theirs.availableSizes())
            EXPECT_EQ(ours.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                      theirs.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32))
                << size.width() << "x" << size.height();
    }
}

}  // namespace
