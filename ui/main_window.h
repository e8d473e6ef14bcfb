#pragma once
// The main window TfrmMain: the menu bar, the table (a widget of its own that shows the window
// surface), the status bar with the time, moves and score, the one-second timer and the routing
// of the player's mouse, keys and wheel to the engine. It is the engine's main-window service
// (IMainWindowServices) while it lives.
//
// Commands whose dialogs are not built yet leave their menu items in place without an action.

// own
#include "core/main_window_services.h"
#include "platform/window_surface.h"
#include "table/table_metrics.h"
#include "ui/preference_keys.h"
#include "ui/engine_routes.h"

// Qt
#include <QMainWindow>
#include <QPointer>

// std
#include <map>
#include <string>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QScrollBar;
class QTimer;
class SurfaceWidget;
class TableWidget;

class TfrmMain : public QMainWindow, public IMainWindowServices {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The creation step: InitMainProgram and the services installed. False when the program must
    // end (the player has been told why).
    bool FormCreate();
    // The application's activation; the first one finishes start-up.
    void m_AppActivate();

    // --- Controls, named as the form names them
    TableWidget* imgSfondo = nullptr;
    QScrollBar* scrBarMain = nullptr;
    QLabel* lblTempo = nullptr;
    QLabel* lblMoves = nullptr;
    QLabel* lblScore = nullptr;
    QLabel* lblStatusText = nullptr;
    QFrame* pnlPilesSize = nullptr;
    QLabel* lblPilesType = nullptr;
    QLabel* lblPilesSize = nullptr;
    QFrame* pnlShowRedeals = nullptr;
    QLabel* lblShowRedeals = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuGame = nullptr;
    QMenu* mnuHelp = nullptr;
    // The menu item (or tool button) of that name; nullptr when there is none.
    QAction* Action(const std::string& name) const;

    // --- Input routing
    void imgSfondoMouseDown(TableMouseButton button, const TableShiftState& shift, int x, int y);
    void imgSfondoMouseMove(int x, int y);
    void imgSfondoMouseUp(int x, int y);
    void imgSfondoDblClick();
    // A character key (space, Escape, "m").
    void FormKeyPress(char key);
    // A key down; only full-screen mode acts on it.
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FullScreenShortcut(int key, Qt::KeyboardModifiers modifiers);
    // A wheel step: true when the scroll bar took it.
    bool FormMouseWheel(bool down);
    void FormPaint();
    // TfrmMain.CancelTimedDisplay: ends a winning animation or pile display.
    bool CancelTimedDisplay();
    bool IsFullScreen() const;
    void SetFullScreen(bool on);

    // The routes to the engine (tests install recording ones).
    void SetPlayRoutes(EngineRoutes routes) { routes_ = std::move(routes); }
    const EngineRoutes& PlayRoutes() const { return routes_; }

    // The window surface of the table.
    WindowSurface& Surface() { return surface_; }

    // Menu commands the window runs itself.
    void mnuNewClick();
    void mnuFullScreenClick();
    void mnuRulesClick();
    void mnuContentsClick();

    // Applies what start-up read for the window's controls.
    void ApplyStartupPreferences(const StartupPreferences& prefs);
    void SetShowTime(bool on);
    void SetShowScore(bool on);
    void SetShowMoves(bool on);

    // --- IMainWindowServices
    void AddLastPlayedGame(int code) override;
    void AddRecentGameNumber(const std::string& number) override;
    void ApplyRandomLook() override;
    void NewGameNumber() override;
    void RemoveFastSearchGame(int code) override;
    void DecMoveCounter(int n) override;
    void IncMoveCounter() override;
    void SetMovesLabel(int moves) override;
    void SetScoreLabel(const std::string& score) override;
    void SetTimeLabel(const std::string& time) override;
    std::string TimeLabel() override;
    void UpdateMainCaption() override;
    void EnableAutoplayButtons(bool enabled) override;
    void EnableGameCommands(bool on) override;
    void EnableSaveButtons(bool enabled) override;
    void EnableUndoButtons(bool enabled) override;
    void SetMenuItemEnabled(MainMenuItem item, bool enabled) override;
    bool IsMenuItemEnabled(MainMenuItem item) override;
    void SetMenuItemChecked(MainMenuItem item, bool checked) override;
    bool IsMenuItemChecked(MainMenuItem item) override;
    bool IsAutoplayButtonDown() override;
    void mnuAutoPlayClick() override;
    void mnuOpenClick() override;
    void ShowMainPopup(int x, int y) override;
    Canvas* MainCanvas() override;
    int WindowWidth() override;
    int WindowHeight() override;
    int ClientWidth() override;
    int ClientHeight() override;
    int ScreenWidth() override;
    int ScreenHeight() override;
    int GetPlayAreaTop() override;
    bool IsStatusBarVisible() override;
    int StatusBarHeight() override;
    int StatusBarTop() override;
    ScrollBarState GetTableScrollBar() override;
    void SetTableScrollBar(const ScrollBarState& state) override;
    bool IsCursorInPlayArea() override;
    void RelayoutMainWindow() override;
    void UpdateMainWindow() override;
    void FocusMainWindow() override;
    void UpdateGameWindows() override;
    void CloseMainWindow() override;
    void SetAppMessageFilter(AppMessageFilter filter) override;
    AppMessageFilter CurrentAppMessageFilter() override;
    void SetScreenPointer(int pointer) override;
    int ScreenPointer() override;
    void SetTimerEnabled(bool enabled) override;
    void Timer1Timer() override;
    void ShowPileDetails(int mode, int x, int y) override;
    bool IsPileHintVisible() override;
    void HidePileHints() override;
    bool IsWonLostChecked() override;
    void chkWonLostClick() override;
    void RefreshGameImages(int code) override;
    bool IsCardCounterVisible() override;
    void CardCounterDrawLayout() override;
    void CardCounterRecount() override;
    void CardCounterRecountIfPlaying() override;
    void CardCounterRemoveHighlight() override;
    void CardCounterUpdateCard(int card, int pileKind, int faceUp, int mode) override;
    void CardCounterUpdateWasteTop(int pileKind) override;
    void CardCounterRepaint() override;
    bool IsDemoWindowVisible() override;
    void CloseDemoWindow() override;
    void SetDemoDescription(const std::string& text) override;
    void ShowDemoStep(int step) override;
    void SetDemoPlayButtonDown(bool down) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class TableWidget;
    void CreateMenus();
    void CreateStatusBar();
    QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption, const char* hint,
                         const QKeySequence& shortcut = {});
    QAction* MenuAction(MainMenuItem item) const;
    void RunMenuCommand(const std::string& name);
    bool IsToolButtonEnabled(const std::string& name) const;
    // TfrmMain.FormCloseQuery: whether the window may close now.
    bool FormCloseQuery();
    // TfrmMain.FormClose: the run ends.
    void FormClose();
    void RefreshMovesLabel();
    void SizeTableBitmaps();

    WindowSurface surface_;
    EngineRoutes routes_;
    MainWindowTableMetrics tableMetrics_;
    std::map<std::string, QAction*> actions_;
    bool closing_ = false;
    bool closed_ = false;
    bool servicesInstalled_ = false;
    int pointer_ = PointerDefault;
};

// The table: shows the window surface and passes the player's mouse to the main window.
class TableWidget;

// The one main window of the run (nullptr before start-up and after the close).
TfrmMain* MainForm();
