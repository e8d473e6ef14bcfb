// own
#include "ui/main_window/main_window.h"
#include "core/files/ini_file.h"
#include "core/settings/preferences.h"
#include "core/services/records_services.h"
#include "core/pictures/resource_library.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/text/text_helpers.h"
#include "engine/game/change_game.h"
#include "engine/game/end_game.h"
#include "engine/game/game_clock.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/game/new_game.h"
#include "platform/busy_guard.h"
#include "platform/clock_label.h"
#include "platform/input_gate.h"
#include "platform/waits.h"
#include "records/hi_scores/hi_scores.h"
#include "special/family_windows.h"
#include "table/cards/random_look.h"
#include "table/drawing/table_surfaces.h"
#include "table/table_services.h"
#include "ui/dialogs/help_viewer.h"
#include "ui/dialogs/hold_and_exit_dialog.h"
#include "ui/dialogs/news_dialogs.h"
#include "ui/game_choice/fast_search_window.h"
#include "ui/game_choice/open_game_dialog.h"
#include "ui/main_window/card_counter.h"
#include "ui/main_window/demo_window.h"
#include "ui/main_window/full_screen_keys.h"
#include "ui/main_window/table_widget.h"
#include "ui/record_dialogs/players_dialog.h"
#include "ui/record_dialogs/series_windows.h"
#include "ui/startup/main_program.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>

// std
#include <algorithm>
#include <string>

namespace {

TfrmMain* g_mainForm = nullptr;

QString FromLatin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

const char* MenuItemName(MainMenuItem item)
{
    switch (item) {
        case MainMenuItem::AutoPlay:
            return "mnuAutoPlay";
        case MainMenuItem::TutorDemo:
            return "mnuTutorDemo";
        case MainMenuItem::TutorSuggestMove:
            return "mnuTutorSuggestMove";
        case MainMenuItem::SnapshotPosition:
            return "mnuSnapshotPosition";
        case MainMenuItem::UndoToSnapshot:
            return "mnuUndoToSnapshot";
        case MainMenuItem::HoldAndExit:
            return "mnuHoldAndExit";
        case MainMenuItem::Pause:
            return "mnuPause";
        case MainMenuItem::QuitGame:
            return "mnuQuitGame";
        case MainMenuItem::Save:
            return "mnuSave";
        case MainMenuItem::Undo:
            return "mnuUndo";
        case MainMenuItem::Redo:
            return "mnuRedo";
    }
    return "";
}

}  // namespace

TfrmMain* MainForm() { return g_mainForm; }

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmMain");
    setWindowTitle(ApplicationTitle);
    // The program's own routes; tests may put recording ones in their place.
    SetPlayRoutes(DefaultEngineRoutes());
    SetCommandRoutes(DefaultCommandRoutes());

    // The look's style sheet is set before the window has children: set later, it would restyle
    // every menu, bar and button made by then (the look set below is this one and sets nothing).
    setStyleSheet(LookStyleSheet());
    auto* central = new QWidget(this);
    central->setObjectName("central");
    setCentralWidget(central);
    CreateMenus();
    CreatePopupMenus();
    CreateToolbars();
    CreateStatusBar();

    auto* tableRow = new QHBoxLayout;
    tableRow->setContentsMargins(0, 0, 0, 0);
    tableRow->setSpacing(0);
    imgSfondo = new TableWidget(surface_, *this, central);
    scrBarMain = new QScrollBar(Qt::Vertical, central);
    scrBarMain->setObjectName("scrBarMain");
    scrBarMain->setPageStep(90);
    scrBarMain->setSingleStep(30);
    scrBarMain->hide();
    tableRow->addWidget(imgSfondo, 1);
    tableRow->addWidget(scrBarMain);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QWidget* bar : {static_cast<QWidget*>(pnlToolBarTop), static_cast<QWidget*>(coolBarToolBarLarge),
                         static_cast<QWidget*>(coolBarToolBarSmall), static_cast<QWidget*>(ToolBarLarge_Skin),
                         static_cast<QWidget*>(toolBarSmall_Skin), static_cast<QWidget*>(pnlTBGrayLine),
                         static_cast<QWidget*>(pnlTBBlackLine)})
        column->addWidget(bar);
    column->addLayout(tableRow, 1);
    column->addWidget(coolBarStatusBar);
    connect(scrBarMain, &QScrollBar::valueChanged, this, [this](int position) { routes_.applyTableScroll(position); });

    // The pile hint panels float over the table.
    pnlPilesSize = new QFrame(imgSfondo);
    pnlPilesSize->setObjectName("pnlPilesSize");
    pnlPilesSize->setFrameShape(QFrame::Box);
    pnlPilesSize->setAutoFillBackground(true);
    auto* pilesColumn = new QVBoxLayout(pnlPilesSize);
    pilesColumn->setContentsMargins(4, 2, 4, 2);
    lblPilesType = new QLabel(pnlPilesSize);
    lblPilesType->setObjectName("lblPilesType");
    lblPilesSize = new QLabel(pnlPilesSize);
    lblPilesSize->setObjectName("lblPilesSize");
    pilesColumn->addWidget(lblPilesType);
    pilesColumn->addWidget(lblPilesSize);
    pnlPilesSize->hide();
    pnlShowRedeals = new QFrame(imgSfondo);
    pnlShowRedeals->setObjectName("pnlShowRedeals");
    pnlShowRedeals->setFrameShape(QFrame::Box);
    pnlShowRedeals->setAutoFillBackground(true);
    lblShowRedeals = new QLabel(pnlShowRedeals);
    lblShowRedeals->setObjectName("lblShowRedeals");
    pnlShowRedeals->hide();

    CreatePanels();
    ConnectCommands();
    SetToolbarFlat(true, false);
    SetToolbarSize(true, false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    tmrDemo = new QTimer(this);
    tmrDemo->setObjectName("tmrDemo");
    tmrDemo->setInterval(500);
    connect(tmrDemo, &QTimer::timeout, this, [this] { tmrDemoTimer(); });
    frmDemo = new TfrmDemo(this);
    frmDemo->hide();
    frmDemo->play = [this] { mnuTutorDemoClick(); };
    frmDemo->halt = [this] { AskDemoToStop(); };
    frmDemo->closed = [this] {
        if (MainGame != nullptr && MainGame->TutorMode() != 0)
            routes_.stopHintMode(true);
        EndDemo();
    };

    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(std::max(640, screen.width() - 150), std::max(480, screen.height() - 150));
}

TfrmMain::~TfrmMain()
{
    if (servicesInstalled_) {
        InstallTableServices(false);
        Services::SetMainWindow(nullptr);
        SetTableMetrics(nullptr);
    }
    InputGate::Instance().RemoveGuardedWindow(this);
    SetCardCounterWindow(nullptr);
    if (seriesWindows_ != nullptr)
        SetSeriesWindows(nullptr);
    if (g_mainForm == this)
        g_mainForm = nullptr;
}

QAction* TfrmMain::Action(const std::string& name) const
{
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QAction* TfrmMain::MenuAction(MainMenuItem item) const { return Action(MenuItemName(item)); }

void TfrmMain::RunMenuCommand(const std::string& name)
{
    if (QAction* action = Action(name); action != nullptr && action->isEnabled())
        action->trigger();
}

bool TfrmMain::IsToolButtonEnabled(const std::string& name) const
{
    QAction* button = Action(name);
    return button != nullptr && button->isEnabled();
}

// --- Creation and activation

bool TfrmMain::FormCreate()
{
    g_mainForm = this;
    Services::SetMainWindow(this);
    SetTableMetrics(&tableMetrics_);
    servicesInstalled_ = true;
    InputGate& gate = InputGate::Instance();
    gate.AddGuardedWindow(this);
    gate.SetPressAction(InputMode::EndDisplay, [this] { CancelTimedDisplay(); });
    gate.SetPressAction(InputMode::EndPause, [this] { routes_.setPause(false); });
    InstallTableServices(true);
    InstallGameChoiceHooks();
    SetCardCounterWindow(new TfrmCardCounter(this));
    seriesWindows_ = std::make_unique<SeriesWindows>(this);
    SetSeriesWindows(seriesWindows_.get());
    if (!InitMainProgram(*this))
        return false;
    Timer1->start();
    return true;
}

void TfrmMain::m_AppActivate()
{
    if (GetSharedFlag(SharedFlags::FirstActivation) == 0) {
        imgSfondo->setFocus();
        return;
    }
    SetSharedFlag(SharedFlags::FirstActivation, 0);
    CreateFastSearch(this);
    UpdateMainCaption();
    // What waits to be painted is painted now; the window the show painted a moment ago is not
    // painted whole again (the caption is the window manager's), so the table under the
    // open-a-game dialog reaches the screen once.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    SetRandomGameTypeIcons();
    BuildFavoritesMenu();
    UpgradeScoreFile();
    // The newsletter reminder from the fifth run on, until the player turns it off; its "don't
    // show again" box is offered from the second reminder on.
    if (RunExeCount() >= 5 && ReadPreference("Preference", "News_Question", "Y") != "N") {
        const bool firstReminder = ReadPreference("Preference", "News_First_Display", "Y") == "Y";
        if (ShowNewsletterInvitation(this, !firstReminder))
            WritePreference("Preference", "News_Question", "N");
        WritePreference("Preference", "News_First_Display", "N");
        update();
    }
    if (ReadPreference("Preference", "Tips_StartUp", "N") != "N")
        mnuTipsClick();
    // Player names that cannot name the records files are put right once.
    if (CheckPlayerNamesOnce())
        ShowPlayersDialog(this, true);
    const bool counterWasOpen = frmCardCounter() != nullptr && frmCardCounter()->LoadSettings();
    if (!ResumeHeldGame(true))
        mnuOpenClick();
    if (counterWasOpen)
        mnuCardCounterClick();
    // Without a window manager no window is ever activated, and the menu's shortcuts reach only
    // the active window: the main window asks for the focus itself.
    activateWindow();
    imgSfondo->setFocus();
}

void TfrmMain::ApplyStartupPreferences(const StartupPreferences& prefs)
{
    SetSkinsActive(prefs.useSkins, false, prefs.skinName);
    LoadMenuImages();
    SetToolbarSize(prefs.toolBarLarge, false);
    SetToolbarFlat(true, false);
    SetShowTime(prefs.showTime, false);
    SetShowScore(prefs.showScore, false);
    SetShowMoves(prefs.showMoves, false);
    if (prefs.autoPlayOn) {
        SetMenuItemChecked(MainMenuItem::AutoPlay, false);
        mnuAutoPlayClick();
    }
    SetScreenPointer(SettingInt(SettingsRecord::Cursor, 10) == 10 ? PointerDefault
                                                                  : SettingInt(SettingsRecord::Cursor));
}

// --- Input routing

void TfrmMain::imgSfondoMouseDown(TableMouseButton button, const TableShiftState& shift, int x, int y)
{
    if (MainGame == nullptr)
        return;
    if (MainGame->TutorMode() == 3) {
        // The click only ends the demo; it plays nothing.
        AskDemoToStop(true);
        return;
    }
    if (IsTableBusy())
        return;
    if (MainGame->TutorMode() != 0)
        routes_.stopHintMode(true);
    if (frmFastSearch() != nullptr && frmFastSearch()->isVisible() && !frmFastSearch()->StaysOnTop())
        frmFastSearch()->hide();
    routes_.playMouseDown(button, shift, x, y);
}

void TfrmMain::imgSfondoMouseMove(int x, int y)
{
    if (MainGame != nullptr)
        routes_.tableMouseMove(x, y);
}

void TfrmMain::imgSfondoMouseUp(int x, int y)
{
    if (MainGame == nullptr || IsTableBusy())
        return;
    const int cursor = SettingInt(SettingsRecord::Cursor, 10);
    SetScreenPointer(cursor == 10 ? PointerDefault : cursor);
    routes_.playMouseUp(x, y);
}

void TfrmMain::imgSfondoDblClick()
{
    if (MainGame != nullptr && !IsTableBusy())
        routes_.doubleClickMove();
}

void TfrmMain::FormKeyPress(char key)
{
    if (pnlPilesSize->isVisible())
        HidePileHints();
    if (MainGame == nullptr)
        return;
    if (key == ' ') {
        // While a card is dragged the key's press would be ignored but its release would drop it.
        if (IsTableBusy() || MainGame->MovingCard() != 0)
            return;
        // The press lands where the player would click to turn the stock.
        int x = 0, y = 0;
        if (!routes_.stockPressPoint || !routes_.stockPressPoint(x, y))
            return;
        TableShiftState leftButton;
        leftButton.left = true;
        routes_.playMouseDown(TableMouseButton::Left, leftButton, x, y);
        routes_.playMouseUp(0, 0);
    } else if (key == 27) {
        if (IsFullScreen())
            mnuFullScreenClick();
    } else if (key == 'm' || key == 'M') {
        if (GameParams[47] == 1)
            RunMenuCommand("mnuTutorSuggestMove");
    }
}

void TfrmMain::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (IsFullScreen())
        FullScreenShortcut(key, modifiers);
}

void TfrmMain::FullScreenShortcut(int key, Qt::KeyboardModifiers modifiers)
{
    const FullScreenCommand command =
        FullScreenCommandFor(key, modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::ShiftModifier));
    if (command.menuItem.empty())
        return;
    if (!command.guardButton.empty() && !IsToolButtonEnabled(command.guardButton))
        return;
    RunMenuCommand(command.menuItem);
}

void TfrmMain::keyPressEvent(QKeyEvent* event)
{
    if (MainGame != nullptr && MainGame->TutorMode() == 3) {
        AskDemoToStop(true);
        event->accept();
        return;
    }
    FormKeyDown(event->key(), event->modifiers());
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).unicode() < 128 && !event->modifiers().testFlag(Qt::ControlModifier))
        FormKeyPress(static_cast<char>(text.at(0).unicode()));
    event->accept();
}

bool TfrmMain::FormMouseWheel(bool down)
{
    if (!scrBarMain->isVisible())
        return false;
    scrBarMain->setValue(scrBarMain->value() + (down ? 60 : -60));
    return true;
}

void TfrmMain::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta != 0 && FormMouseWheel(delta < 0))
        event->accept();
    else
        QMainWindow::wheelEvent(event);
}

void TfrmMain::FormPaint()
{
    // The hint's arrow is drawn into the window's own picture, which every paint shows again, so
    // a paint does not end the hint: the timer, a click or a command does.
}

bool TfrmMain::CancelTimedDisplay()
{
    bool cancelled = false;
    if (GetSharedFlag(SharedFlags::WinAnimationRunning) == 1) {
        SetSharedFlag(SharedFlags::WinAnimationRunning, 0);
        cancelled = true;
    }
    EndPileDisplays();
    return cancelled;
}

// --- Close

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (closed_) {
        event->accept();
        return;
    }
    QPointer<TfrmMain> self(this);
    if (DeferUntilIdle([self] {
            if (self)
                self->close();
        })) {
        event->ignore();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TfrmMain::FormCloseQuery()
{
    if (MainGame == nullptr)
        return true;
    if (MainGame->TutorMode() != 0) {
        routes_.stopHintMode(true);
        return false;
    }
    IniFile ini(PreferencesPath());
    const std::string confirmQuit = ini.ReadString("Preference", "ConfirmQuit", "N");
    const std::string confirmSaveAndExit = ini.ReadString("Preference", "ConfirmSaveAndExit", "N");
    const int confirmSaveAndExitType = ini.ReadInteger("Preference", "ConfirmSaveAndExitType", 0);
    ini.BeginBatch();
    // In full-screen mode the window's place is the one it will go back to.
    if (IsFullScreen() ? C_TFullScreen1.SavedMaximized() : isMaximized()) {
        ini.WriteString("Preference", "MainWindowState_Maximized", "Y");
    } else {
        const QRect bounds = NormalBounds();
        ini.WriteString("Preference", "MainWindowState_Maximized", "N");
        ini.WriteInteger("Preference", "MainWindowState_Left", bounds.left());
        ini.WriteInteger("Preference", "MainWindowState_Top", bounds.top());
        ini.WriteInteger("Preference", "MainWindowState_Width", bounds.width());
        ini.WriteInteger("Preference", "MainWindowState_Height", bounds.height());
    }
    ini.WriteString("Preference", "Full_Screen", IsFullScreen() ? "Y" : "N");
    ini.EndBatch();

    bool canClose = true;
    if (GetSharedFlag(SharedFlags::WinAnimationRunning) == 1) {
        // The close waits for the animation's end, which closes the window again.
        CancelTimedDisplay();
        SetAppMessageFilter(AppMessageFilter::Saved);
        MainGame->CloseAfterGame() = 1;
        canClose = false;
    } else {
        if (confirmQuit != "N") {
            canClose = Services::Messages().Show(std::string("Exit ") + ApplicationTitle + "?", ApplicationTitle,
                                                 MessageButtons::OkCancel, MessageIcon::Question) == MessageResult::Ok;
        }
        if (!canClose)
            MainGame->CloseAfterGame() = 0;
    }
    if (canClose && GetSharedFlag(SharedFlags::GameInProgress) == 1 && IsMenuItemEnabled(MainMenuItem::HoldAndExit)) {
        const bool offerHold = GetSharedFlag(SharedFlags::HoldAndExitRequested) == 1 || confirmSaveAndExit == "Y";
        if (offerHold) {
            const HoldAndExitChoice choice = AskHoldAndExit(this);
            UpdateGameWindows();
            // A game that could not be held stays on the table: the player has been told.
            if (choice == HoldAndExitChoice::Cancel ||
                (choice == HoldAndExitChoice::Hold && !routes_.holdCurrentGame()))
                canClose = false;
        } else if (confirmSaveAndExit == "N" && confirmSaveAndExitType == 1 && !routes_.holdCurrentGame()) {
            canClose = false;
        }
    }
    if (!canClose)
        SetSharedFlag(SharedFlags::HoldAndExitRequested, 0);
    return canClose;
}

void TfrmMain::FormClose()
{
    Services::Records().EnableSeriesMenus(false);
    // The series window keeps its place for the next run.
    if (seriesWindows_ != nullptr && seriesWindows_->IsDisplayVisible())
        seriesWindows_->Display()->HideAndRemember();
    if (frmCardCounter() != nullptr)
        frmCardCounter()->SaveSettings();
    // The game the close ends is recorded without its windows (a family's result, the hi-scores
    // it entered): nobody is left to read them, and a modal window would hold the closing program
    // open until answered.
    FamilyWindows().showMemoryEnd = nullptr;
    SetHiScoreWindow(nullptr);
    routes_.endGame();
    Timer1->stop();
    FreeFastSearch();
    UpdateGameWindows();
    routes_.stopSounds();
    if (MainGame->AutoPlayAllGames() == 1)
        WritePreference("Preference", "AutoPlay", IsMenuItemChecked(MainMenuItem::AutoPlay) ? "Y" : "N");
    WritePreferenceInt("Settings", "Random_Game_Type", MainGame->RandomGameType());
    routes_.doneGameEngine();
    Services::SetMainWindow(nullptr);
    SetTableMetrics(nullptr);
    servicesInstalled_ = false;
    closed_ = true;
}

// --- IMainWindowServices

void TfrmMain::ApplyRandomLook()
{
    ApplyRandomLookChoices();
    TableServices::Get().PaintConfiguredBackground();
}

void TfrmMain::NewGameNumber()
{
    DrawNewGameNumber();
    UpdateMainCaption();
}

void TfrmMain::RefreshMovesLabel()
{
    lblMoves->setText(QString::number(GetSharedInt(SharedInts::MoveCount) + GetSharedInt(SharedInts::UndoCount)));
}

void TfrmMain::DecMoveCounter(int n)
{
    // Only moves that were counted are taken back: the count never shows fewer than none.
    SetSharedInt(SharedInts::MoveCount, std::max(0, GetSharedInt(SharedInts::MoveCount) - n));
    RefreshMovesLabel();
}

void TfrmMain::IncMoveCounter()
{
    SetSharedInt(SharedInts::MoveCount, GetSharedInt(SharedInts::MoveCount) + 1);
    RefreshMovesLabel();
}

void TfrmMain::SetMovesLabel(int moves)
{
    lblMoves->setText(QString::number(moves));
}

void TfrmMain::SetScoreLabel(const std::string& score)
{
    lblScore->setText(FromLatin1(score));
}

void TfrmMain::SetTimeLabel(const std::string& time)
{
    // The clock ticks every second: only a changed text repaints, and only the clock's own widget.
    lblTempo->SetText(FromLatin1(time));
}

std::string TfrmMain::TimeLabel() { return lblTempo->Text().toLatin1().toStdString(); }

void TfrmMain::UpdateMainCaption()
{
    const QString caption = FromLatin1(MainCaptionText());
    if (windowTitle() != caption)
        setWindowTitle(caption);
}

void TfrmMain::SetMenuItemEnabled(MainMenuItem item, bool enabled)
{
    if (QAction* action = MenuAction(item))
        action->setEnabled(enabled);
}

bool TfrmMain::IsMenuItemEnabled(MainMenuItem item)
{
    QAction* action = MenuAction(item);
    return action != nullptr && action->isEnabled();
}

void TfrmMain::SetMenuItemChecked(MainMenuItem item, bool checked)
{
    if (QAction* action = MenuAction(item)) {
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

bool TfrmMain::IsMenuItemChecked(MainMenuItem item)
{
    QAction* action = MenuAction(item);
    return action != nullptr && action->isChecked();
}

Canvas* TfrmMain::MainCanvas() { return surface_.Width() > 0 ? &surface_.GetCanvas() : nullptr; }
int TfrmMain::WindowWidth() { return frameGeometry().width(); }
int TfrmMain::WindowHeight() { return frameGeometry().height(); }
int TfrmMain::ClientWidth() { return imgSfondo->width() + (scrBarMain->isVisible() ? scrBarMain->width() : 0); }
int TfrmMain::ClientHeight() { return imgSfondo->height(); }

int TfrmMain::ScreenWidth()
{
    const QScreen* screen = this->screen();
    return screen ? screen->geometry().width() : 1024;
}

int TfrmMain::ScreenHeight()
{
    const QScreen* screen = this->screen();
    return screen ? screen->geometry().height() : 768;
}

int TfrmMain::GetPlayAreaTop() { return 0; }
bool TfrmMain::IsStatusBarVisible() { return false; }
int TfrmMain::StatusBarHeight() { return 0; }
// The status bar lies below the table, outside the table's client area (so it takes no room from
// the table): its top in table coordinates is where the table ends.
int TfrmMain::StatusBarTop()
{
    if (!coolBarStatusBar->isVisible())
        return ClientHeight();
    return imgSfondo->mapFrom(this, coolBarStatusBar->mapTo(this, QPoint(0, 0))).y();
}

ScrollBarState TfrmMain::GetTableScrollBar()
{
    ScrollBarState state;
    state.position = scrBarMain->value();
    state.max = scrBarMain->maximum();
    state.largeChange = scrBarMain->pageStep();
    state.visible = scrBarMain->isVisible();
    state.left = scrBarMain->x();
    state.top = scrBarMain->y();
    state.width = scrBarMain->isVisible() ? scrBarMain->width() : scrBarMain->sizeHint().width();
    state.height = scrBarMain->height();
    return state;
}

void TfrmMain::SetTableScrollBar(const ScrollBarState& state)
{
    const QSignalBlocker quiet(scrBarMain);
    scrBarMain->setMaximum(state.max);
    scrBarMain->setPageStep(state.largeChange);
    scrBarMain->setValue(state.position);
    scrBarMain->setVisible(state.visible);
    // Every deal and every drawing of a new layout passes here.
    FitTableMinimumWidth();
}

bool TfrmMain::IsCursorInPlayArea() { return imgSfondo->rect().contains(imgSfondo->mapFromGlobal(QCursor::pos())); }

void TfrmMain::UpdateMainWindow() { FlushPaints(); }

void TfrmMain::FocusMainWindow()
{
    activateWindow();
    imgSfondo->setFocus();
}

void TfrmMain::UpdateGameWindows()
{
    // Every deal and every change of game comes here first: the status bar forgets a game that
    // has left the table.
    ForgetPileDetailsOfAnotherGame();
    // What waits to be painted is painted now (the bars' new values, the place a dialog left), not
    // the whole window again: the table's own changes reach the screen as its frames, and a full
    // repaint would copy the whole table into the window at every deal.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    FlushPaints();
    if (frmFastSearch() != nullptr && frmFastSearch()->isVisible())
        frmFastSearch()->repaint();
}

void TfrmMain::CloseMainWindow()
{
    QPointer<TfrmMain> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->close();
    });
}

void TfrmMain::SetAppMessageFilter(AppMessageFilter filter)
{
    InputMode mode = InputMode::Normal;
    switch (filter) {
        case AppMessageFilter::Saved:
            mode = InputMode::Normal;
            break;
        case AppMessageFilter::BlockInput:
            mode = InputMode::DropInput;
            break;
        case AppMessageFilter::StopOnInput:
            mode = InputMode::EndDisplay;
            break;
        case AppMessageFilter::EndPause:
            mode = InputMode::EndPause;
            break;
        case AppMessageFilter::HoldInput:
            mode = InputMode::HoldInput;
            break;
    }
    InputGate::Instance().SetMode(mode);
}

AppMessageFilter TfrmMain::CurrentAppMessageFilter()
{
    switch (InputGate::Instance().Mode()) {
        case InputMode::DropInput:
            return AppMessageFilter::BlockInput;
        case InputMode::EndDisplay:
            return AppMessageFilter::StopOnInput;
        case InputMode::EndPause:
            return AppMessageFilter::EndPause;
        case InputMode::HoldInput:
            return AppMessageFilter::HoldInput;
        case InputMode::Normal:
            break;
    }
    return AppMessageFilter::Saved;
}

void TfrmMain::LoadCursors()
{
    static const char* const kPointerNames[] = {"ARROW1", "ARROW2", "RIGHT_HAND1", "RIGHT_HAND2", "LEFT_HAND1",
                                                "LEFT_HAND2"};
    cursors_.clear();
    for (int i = 0; i < 6; ++i) {
        for (const auto& [form, base] : {std::pair<const char*, int>{"A", 10}, {"B", 20}}) {
            const CursorPicture picture =
                LoadCursorResource(GetResourceLibrary(), std::string("CUR_") + kPointerNames[i] + form);
            if (!picture.image.isNull())
                cursors_[base + i] =
                    QCursor(QPixmap::fromImage(picture.image), picture.hotSpot.x(), picture.hotSpot.y());
        }
    }
}

QCursor TfrmMain::PointerCursor(int pointer) const
{
    if (pointer == PointerHourglass)
        return Qt::WaitCursor;
    if (pointer == 30)
        return Qt::PointingHandCursor;
    const auto it = cursors_.find(pointer);
    return it != cursors_.end() ? it->second : QCursor(Qt::ArrowCursor);
}

void TfrmMain::SetScreenPointer(int pointer)
{
    pointer_ = pointer;
    imgSfondo->setCursor(PointerCursor(pointer));
}

int TfrmMain::ScreenPointer() { return pointer_; }

void TfrmMain::SetTimerEnabled(bool enabled)
{
    if (enabled)
        Timer1->start();
    else
        Timer1->stop();
}

void TfrmMain::Timer1Timer()
{
    if (MainGame == nullptr)
        return;
    if (GetSharedFlag(SharedFlags::ClockRunning) == 1)
        SetTimeLabel(ClockText(GameClockSeconds()));

    const int lastMove = GetSharedInt(SharedInts::LastMouseMoveTick);
    if (SettingIsYes(SettingsRecord::ShowPilesSize) && lastMove != -1 && !pnlPilesSize->isVisible()) {
        const int now = static_cast<int>(Services::Clock().TickMs());
        const long long due = static_cast<long long>(lastMove) + 500;
        if (now >= due || due < 0) {
            SetSharedInt(SharedInts::LastMouseMoveTick, -1);
            ShowPileDetails(1, -1, -1);
        }
    }

    routes_.specialFamilyTimerStep();

    if (MainGame->TutorMode() == 1 || MainGame->TutorMode() == 2) {
        MainGame->HintTicks() += 1;
        if (MainGame->HintTicks() >= 3) {
            MainGame->HintTicks() = 0;
            routes_.stopHintMode(false);
        }
    }
}

bool TfrmMain::IsPileHintVisible() { return pnlPilesSize->isVisible() || pnlShowRedeals->isVisible(); }

void TfrmMain::HidePileHints()
{
    pnlPilesSize->hide();
    pnlShowRedeals->hide();
    imgSfondo->repaint();
}

bool TfrmMain::IsWonLostChecked() { return frmOpenGame() != nullptr && frmOpenGame()->ShowsWonLost(); }
void TfrmMain::chkWonLostClick()
{
    if (frmOpenGame() != nullptr)
        frmOpenGame()->chkWonLostClick();
}
void TfrmMain::RefreshGameImages(int code)
{
    if (frmOpenGame() != nullptr)
        frmOpenGame()->RefreshGameImages(code);
}
bool TfrmMain::IsCardCounterVisible() { return frmCardCounter() != nullptr && frmCardCounter()->isVisible(); }
void TfrmMain::CardCounterDrawLayout()
{
    if (frmCardCounter() != nullptr)
        frmCardCounter()->DrawLayout();
}
void TfrmMain::CardCounterRecount()
{
    if (frmCardCounter() != nullptr)
        frmCardCounter()->Recount();
}
void TfrmMain::CardCounterRecountIfPlaying()
{
    if (frmCardCounter() != nullptr)
        frmCardCounter()->RecountIfPlaying();
}
void TfrmMain::CardCounterRemoveHighlight()
{
    if (frmCardCounter() != nullptr)
        frmCardCounter()->RemoveHighlight();
}
void TfrmMain::CardCounterUpdateCard(int card, int pileKind, int faceUp, int mode)
{
    if (frmCardCounter() != nullptr)
        frmCardCounter()->UpdateCard(card, pileKind, faceUp, mode);
}
void TfrmMain::CardCounterUpdateWasteTop(int pileKind)
{
    if (frmCardCounter() != nullptr)
        frmCardCounter()->UpdateWasteTop(pileKind);
}
void TfrmMain::CardCounterRepaint()
{
    if (frmCardCounter() != nullptr)
        frmCardCounter()->update();
}
bool TfrmMain::IsDemoWindowVisible() { return frmDemo != nullptr && frmDemo->isVisible(); }
void TfrmMain::CloseDemoWindow()
{
    if (frmDemo != nullptr)
        frmDemo->close();
    imgSfondo->update();
}
void TfrmMain::SetDemoDescription(const std::string& text)
{
    if (frmDemo != nullptr)
        frmDemo->SetDescription(text);
}
void TfrmMain::ShowDemoStep(int step)
{
    if (frmDemo != nullptr)
        frmDemo->SetStep(step);
}
void TfrmMain::SetDemoPlayButtonDown(bool down)
{
    if (frmDemo != nullptr)
        frmDemo->SetPlayDown(down);
}

// --- Window events

void TfrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    SizeTableBitmaps();
    if (GetSharedFlag(SharedFlags::FirstActivation) == 0)
        RelayoutMainWindow();
    else
        ArrangeStatusPanels();
}

void TfrmMain::imgSfondoResize()
{
    SizeTableBitmaps();
    // The table widget may take its size after the window's own resize was handled (the layout
    // runs later): what it gained is painted from the back buffer at once, never left blank. A
    // maximised first start grows the window after it showed, under the open-a-game dialog.
    if (isVisible() && imgSfondo->isVisible() && routes_.presentBackBuffer)
        routes_.presentBackBuffer();
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    ArrangeStatusPanels();
    // The table's bitmaps are made now, at the size the table shows, painted with its background.
    const bool made = SizeTableBitmaps();
    // Until the first activation has run, the table is shown here, so that the open-a-game dialog
    // of a first start opens over the table's background rather than an unpainted window.
    if (GetSharedFlag(SharedFlags::FirstActivation) == 1) {
        if (made && GetSharedFlag(SharedFlags::GameInProgress) == 0)
            routes_.presentBackBuffer();
        else
            routes_.redrawTable();
        update();
    }
}

bool TfrmMain::event(QEvent* event)
{
    // The application's hint: menu items report theirs here as they are highlighted.
    if (event->type() == QEvent::StatusTip) {
        AppHintToStatusBar(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && MainGame != nullptr)
        m_AppActivate();
}
