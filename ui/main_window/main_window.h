#pragma once
// The main window TfrmMain: the menu bar and popup menus with every command, the four toolbars
// (large and small, plain and skinned; one shows) with the time, moves and score panels at their
// right end, the table (a widget of its own that shows the window surface), the status bar with
// its pile panels and the menu hints, the one-second timer, the window's placement and full-screen
// mode, and the routing of the player's mouse, keys and wheel to the engine. It is the engine's
// main-window service (IMainWindowServices) while it lives.
//
// Every command has its handler (mnu...Click); a command whose window is not part of the program
// yet tells the player so (ShowCommandNotAvailable, ui/main_window/main_commands.h). The routines of other
// parts that commands call go through CommandRoutes (ui/main_window/command_routes.h).

// own
#include "core/widgets/full_screen.h"
#include "core/services/main_window_services.h"
#include "engine/hints/hints.h"
#include "platform/toolbar_looks.h"
#include "platform/window_surface.h"
#include "table/table_metrics.h"
#include "ui/main_window/command_routes.h"
#include "ui/main_window/engine_routes.h"
#include "ui/startup/preference_keys.h"

// Qt
#include <QMainWindow>
#include <QCursor>
#include <QPointer>

// std
#include <map>
#include <memory>
#include <string>
#include <vector>

class ClockLabel;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPainter;
class QRect;
class QString;
class QScrollBar;
class QTimer;
class QToolBar;
class QToolButton;
class StatusPanelBar;
class SurfaceWidget;
class TableWidget;
class TfrmDemo;
class SeriesWindows;
class SkinTexturePainter;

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
    ClockLabel* lblTempo = nullptr;
    QLabel* lblMoves = nullptr;
    QLabel* lblScore = nullptr;
    QLabel* lblStatusText = nullptr;
    QFrame* pnlPilesSize = nullptr;
    QLabel* lblPilesType = nullptr;
    QLabel* lblPilesSize = nullptr;
    QFrame* pnlShowRedeals = nullptr;
    QLabel* lblShowRedeals = nullptr;
    QTimer* Timer1 = nullptr;
    // The demonstration window and the timer of the demo's steps (one complete step per tick).
    TfrmDemo* frmDemo = nullptr;
    QTimer* tmrDemo = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuGame = nullptr;
    QMenu* mnuHelp = nullptr;
    // The popup menus: the table's, the toolbars' and the three panels'.
    QMenu* popMain = nullptr;
    QMenu* popTB = nullptr;
    QMenu* popTime = nullptr;
    QMenu* popMoves = nullptr;
    QMenu* popScore = nullptr;
    // The drop-down of the Open buttons (no items: opening it shows the quick search).
    QMenu* popFastSearch = nullptr;
    // The toolbars; the two plain ones sit in cool bars.
    QFrame* coolBarToolBarLarge = nullptr;
    QFrame* coolBarToolBarSmall = nullptr;
    QToolBar* toolBarLarge = nullptr;
    QToolBar* toolBarSmall = nullptr;
    QToolBar* ToolBarLarge_Skin = nullptr;
    QToolBar* toolBarSmall_Skin = nullptr;
    QFrame* pnlToolBarTop = nullptr;
    QFrame* pnlTBGrayLine = nullptr;
    QFrame* pnlTBBlackLine = nullptr;
    // The time, moves and score panels on the toolbar line.
    QFrame* pnlTempo = nullptr;
    QFrame* pnlMoves = nullptr;
    QFrame* pnlScore = nullptr;
    QLabel* lblTempo2 = nullptr;
    QLabel* lblMoves2 = nullptr;
    QLabel* lblScore2 = nullptr;
    // The restore buttons of full-screen mode.
    QToolButton* tbRestoreAfterFS_Large = nullptr;
    QToolButton* tbRestoreAfterFS_Small = nullptr;
    // The status bar: six panels or the single text panel of a menu hint.
    QFrame* coolBarStatusBar = nullptr;
    StatusPanelBar* sbStatusBar = nullptr;
    // The menu item or tool button of that name (tool buttons: "tbUndo_Small" and so on);
    // nullptr when there is none.
    QAction* Action(const std::string& name) const;
    // The tool button widget of a tool button's name; nullptr when there is none.
    QToolButton* ToolButton(const std::string& name) const;
    // The index of the image a tool button shows in its size's image list (-1 when unknown).
    int ToolButtonImage(const std::string& name) const;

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

    // --- Pile information
    // ShowPilesInfo: a label with its name and cards on every pile until the next click or key.
    void ShowPilesInfo();
    // The labels ShowPilesInfo draws, in drawing order: where the pile's first card lies, the
    // name the player reads and the pile's cards.
    struct PileInfoLabel {
        int x = 0;
        int y = 0;
        std::string name;
        int count = 0;
    };
    std::vector<PileInfoLabel> PileInfoLabels() const;
    // ShowHiddenCards (show): every face-down card shown face up until the next click or key
    // (true); false ends the display. With nothing hidden the player is told so.
    void ShowHiddenCards(bool show);
    // DrawPileLabel: the labelled box of a pile whose first card lies at (x, y).
    void DrawPileLabel(int x, int y, const std::string& name, int count);
    // Ends a running "Show piles' info" or "Show hidden cards".
    void EndPileDisplays();

    // The routes to the engine (tests install recording ones).
    void SetPlayRoutes(EngineRoutes routes) { routes_ = std::move(routes); }
    const EngineRoutes& PlayRoutes() const { return routes_; }
    // The routes of the commands to other parts (tests install recording ones).
    void SetCommandRoutes(CommandRoutes routes) { commands_ = std::move(routes); }
    const CommandRoutes& GetCommandRoutes() const { return commands_; }

    // The window surface of the table.
    WindowSurface& Surface() { return surface_; }

    // --- Commands (one handler per menu item; the tool buttons run the same handlers)
    // File
    void mnuNewClick();
    void mnuGamesFastSearchClick();
    void mnuRestartGameClick();
    void mnuSelectClick();
    void mnuRandomFavoritesClick();
    void mnuRandomAllClick();
    void mnuRandom_FromGameTypeClick(int gameType);
    void mnuSaveClick();
    void mnuPlayersClick();
    void mnuHoldAndExitClick();
    void mnuEsciClick();
    // Game
    void mnuUndoClick();
    void mnuRedoClick();
    void mnuSnapshotPositionClick();
    void mnuUndoToSnapshotClick();
    void mnuPauseClick();
    void mnuQuitGameClick();
    void mnuMultiPlayersStartClick();
    void mnuMultiPlayersStatisticsClick();
    void mnuMultiPlayersQuitClick();
    void mnuTutorSuggestMoveClick();
    void mnuTutorDemoClick();
    // One demo step, then the demo ends when it found no move, is stuck or was asked to stop.
    void tmrDemoTimer();
    // Pause, Stop, or a click or a key while the demo runs: the demo ends after the step it is
    // making; closeWindow (a click or a key on the table) then also closes the demo window.
    void AskDemoToStop(bool closeWindow = false);
    void mnuShowPilesInfoClick();
    void mnuShowHiddenCardsClick();
    void mnuFullScreenClick();
    // Series
    void mnuSeriesManagerClick();
    void mnuSeriesNextGameClick();
    void mnuSeriesDisplayClick();
    void mnuSeriesSituationClick();
    void mnuSeriesStatisticsClick();
    void mnuSeriesEndClick();
    // The series window and the rest of the series' windows (created with the window).
    SeriesWindows* frmSeries() const { return seriesWindows_.get(); }
    // Statistics
    void mnuGameStatisticsClick();
    void mnuHiScoresClick();
    void mnuLogStatisticsClick();
    void mnuPopGameInformationClick();
    void mnuOverallScoreClick();
    void mnuSingleGameClick();
    // Favorites
    void mnuAddFavoritesClick();
    void mnuOrganizeFavoriteClick();
    // The favourites organizer over a window (the open-a-game dialog opens it over itself).
    void ShowFavoritesOrganizer(QWidget* owner);
    // The configured background over the whole table, on the window and in the back buffer: the
    // table once a game has ended without another being dealt.
    void PaintEmptyTable();
    // Rebuilds the generated items of the Favorites menu from the stored favourites.
    void BuildFavoritesMenu();
    // A generated item: starts the game it names.
    void FavoriteMenuItemClick(QAction* item);
    // The pictures of the "From game type" items.
    void SetRandomGameTypeIcons();
    // What the open-a-game dialog reaches here: the organizer, the favourites tree, the menu and
    // the quick-search window.
    void InstallGameChoiceHooks();
    // Tools
    void mnuCustomizeClick();
    void mnuCustomizeRulesClick();
    void mnuCardCounterClick();
    void mnuCommentsClick();
    // Help
    void mnuRulesClick();
    void mnuContentsClick();
    void mnuTipsClick();
    void mnuNewsletterClick();
    void mnuQuorvaneHomePageClick();
    void mnuProductNewsClick();
    void mnuUpdateClick();
    void mnuAboutClick();
    // The table's popup menu
    void mnuPopChangeCardSetClick();
    void mnuPopChangeDeckClick();
    void mnuPopChangebackgroundClick();
    // ShowGameRules (code or -1 for the current game): the help page of a built-in game's rules.
    void ShowGameRules(int code, const std::string& name = {});
    // ShowCustomizeAndSkins (page): the customize dialog on a page (0 general, 1 card set, 2 deck,
    // 3 background), then the skin chosen there.
    void ShowCustomizeAndSkins(int page);

    // --- Toolbars, panels and status bar
    void ShowActiveToolbar();
    void SetToolbarSize(bool large, bool store);
    void SetToolbarFlat(bool flat, bool store);
    void ArrangeToolbars();
    void PaintToolbarGradient();
    void LoadMenuImages();
    void ArrangeStatusPanels();
    void SetShowTime(bool show, bool store = false);
    void SetShowScore(bool show, bool store = false);
    void SetShowMoves(bool show, bool store = false);
    void EnableRestartButtons(bool enabled);
    // The status bar follows the application's hint: a text that begins with a blank (a menu
    // hint) takes the whole bar, anything else gives the panels back.
    void AppHintToStatusBar(const QString& hint);
    // The hint of the status bar's panel under x ("Type of card pile", ...); empty for none.
    QString StatusPanelHint(int x) const;
    // Whether the toolbars show large icons and the XP look.
    bool IsLargeToolbar() const { return largeToolbar_; }
    ToolbarLook CurrentLook() const { return look_; }
    // The window's bottom of the visible toolbar, in the central area's coordinates.
    int ToolbarBottom() const;

    // --- Placement and full screen
    // RestoreMainWindowState: bounds, maximized and full-screen state from the preferences.
    void RestoreMainWindowState();
    // TfrmMain.imgRestoreAfterFSClick: the restore button of full-screen mode.
    void imgRestoreAfterFSClick();
    // The bounds a normal window has (kept while maximized or in full screen).
    QRect NormalBounds() const;

    // --- Skins
    // SetSkinsActive (active, recreate the open-a-game dialog, skin name): skins on or off, the
    // toolbar that goes with them, the skin applied by name, the look commands that a skin rules
    // out, and the status bar's colour.
    void SetSkinsActive(bool active, bool recreate, const std::string& name);
    // The status bar's colour: the skin's bar colour while a skin is applied, else the face of the
    // toolbar look.
    QColor SkinStatusColor() const;
    bool IsSkinApplied() const { return skinApplied_; }
    // The skinned toolbars' picture and the skin's colours on the bars (the window's own look
    // while no skin is applied).
    void ApplySkinLook();

    // Applies what start-up read for the window's controls.
    void ApplyStartupPreferences(const StartupPreferences& prefs);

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
    // Loads the program's pointers from the image library.
    void LoadCursors();
    // The pointer that a pointer number shows on the table.
    QCursor PointerCursor(int pointer) const;
    int ScreenPointer() override;
    void SetTimerEnabled(bool enabled) override;
    void Timer1Timer() override;
    void ShowPileDetails(int mode, int x, int y) override;
    void ShowPileDetailsUnderPointer() override;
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
    bool event(QEvent* event) override;

private:
    std::unique_ptr<SeriesWindows> seriesWindows_;
    // The table's minimum width: the right edge of the piles of the current layout.
    void FitTableMinimumWidth();
    // The narrowest table the game's layout fits, by what it was measured for (game, card size,
    // heights, screen): a window resized back and forth measures each size once.
    std::map<std::string, int> narrowestTableWidths_;
    friend class TableWidget;
    void CreateMenus();
    void CreatePopupMenus();
    void ConnectCommands();
    void CreateToolbars();
    void CreatePanels();
    void CreateStatusBar();
    QMenu* MenuOf(const std::string& name) const;
    QAction* AddToolButton(QToolBar* bar, const std::string& name, const char* hint, bool large);
    void SetToolButtonImage(const std::string& name, int index);
    void RefreshToolButtonIcons();
    void SetButtonsState(const std::vector<std::string>& names, bool enabled);
    void OnCommand(const std::string& name, void (TfrmMain::*handler)());
    void ApplyLook();
    // The main window's style sheet for the look, the buttons' flatness and the skin.
    QString LookStyleSheet() const;
    void sbStatusBarDrawPanel(QPainter& painter, int panel, const QRect& rect);
    // Empties the pile panels of the status bar when they describe another game than the one on
    // the table.
    void ForgetPileDetailsOfAnotherGame();
    QAction* MenuAction(MainMenuItem item) const;
    void RunMenuCommand(const std::string& name);
    bool IsToolButtonEnabled(const std::string& name) const;
    // TfrmMain.FormCloseQuery: whether the window may close now.
    bool FormCloseQuery();
    // TfrmMain.FormClose: the run ends.
    void FormClose();
    void RefreshMovesLabel();
    // The table widget took a new size: its bitmaps follow, and what the window gained shows the
    // table at once.
    void imgSfondoResize();
    // Makes or grows the table's bitmaps to the shown table's size; true when they grew.
    bool SizeTableBitmaps();
    void EndDemo();

    WindowSurface surface_;
    EngineRoutes routes_;
    CommandRoutes commands_;
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, QToolButton*> toolButtons_;
    // The image index each tool button shows.
    std::map<std::string, int> buttonImages_;
    // The image lists: img_Toolbar_Large, img_Toolbar_Small and imgListMenu by index.
    std::map<int, QPixmap> imgToolbarLarge_;
    // The look, size and library the toolbar's pictures were read for: the start sets the size
    // twice, and pictures already read are not read again.
    std::string toolbarPicturesKey_;
    std::map<int, QPixmap> imgToolbarSmall_;
    std::map<int, QPixmap> imgListMenu_;
    bool largeToolbar_ = true;
    bool flatToolbar_ = true;
    ToolbarLook look_ = ToolbarLook::XP;
    bool useSkins_ = false;
    // Whether a skin is applied (the skin painter's Active flag).
    bool skinApplied_ = false;
    SkinTexturePainter* skinTexture_ = nullptr;
    // Full-screen mode: the switch keeps the window's place; the status bar is given back here.
    C_TFullScreen C_TFullScreen1;
    bool statusBarBeforeFullScreen_ = true;
    MainWindowTableMetrics tableMetrics_;
    std::map<std::string, QAction*> actions_;
    bool closing_ = false;
    // The game whose piles the status bar panels describe (-1: none).
    int pileDetailsGame_ = -1;
    bool closed_ = false;
    bool servicesInstalled_ = false;
    int pointer_ = PointerDefault;
    // The program's own pointers by number (10 to 15, their drag forms 20 to 25), from the image
    // library; a number without a picture shows the arrow.
    std::map<int, QCursor> cursors_;
    DemoRun demoRun_;
    bool demoStepRunning_ = false;
    bool demoStopAsked_ = false;
    bool demoCloseAsked_ = false;
};

// The table: shows the window surface and passes the player's mouse to the main window.
class TableWidget;

// The one main window of the run (nullptr before start-up and after the close).
TfrmMain* MainForm();

// DrawSuitText: a text whose suit marks "[h]", "[d]", "[c]", "[s]" are drawn as suit symbols
// (status bar panel 3). DrawStatusBarPanel: a pile kind's icon and the text (status bar panel 0
// and the pile labels).
void DrawSuitText(QPainter& painter, const QString& text, const QRect& rect);
void DrawStatusBarPanel(QPainter& painter, const QString& text, const QRect& rect);
