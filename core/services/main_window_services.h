#pragma once
// What the engine and the table need of the main window and its companions (the open-a-game
// dialog, the quick-search window, the card counter and the demonstration window). The engine
// reaches them only through this interface; the main window installs its implementation at
// start-up, tests install tests/support/fake_main_window.h. Until then the built-in default acts as
// a closed window: every call does nothing and every question answers 0, false or empty.
//
// The other direction, the engine's own entry points that the main window calls, is not part of
// this interface; the window calls them directly:
//   - table mouse handlers: mouse-down -> PlayMouseDown (after hiding the quick-search window and
//     StopHintMode(true)), mouse-move -> TableMouseMove, mouse-up -> PlayMouseUp, double click ->
//     DoubleClickMove(true, true), the space key -> PlayMouseDown on the stock then PlayMouseUp(0, 0);
//   - the first activation -> ResumeHeldGame(true); the paint handler -> StopHintMode(false) while a
//     hint shows, then PresentBackBuffer; the scroll bar's change -> ApplyTableScroll;
//   - the Undo and Redo commands -> UndoRedoMove; the demonstration window's Previous button ->
//     UndoRedoMove(true) three times; the hint and demonstration commands -> SuggestMove;
//   - the customize dialog's preview -> ApplyCardSet, LoadCardBack, SetFanSteps, LayoutTable,
//     PaintConfiguredBackground, DrawTable, PresentBackBuffer, ReadGameParameters;
//   - the open-a-game dialog -> ChangeGame; the start-up (InitMainProgram) -> SetResourceLibrary,
//     the settings record, the game list, the pile lists and ApplyCardSet;
//   - the one-second timer: the clock label, the hint's end (StopHintMode(false)), the delayed pile
//     details and the timed steps of the special families.

// std
#include <string>

// The drawing surface of the platform layer; the engine only passes it along.
class Canvas;

// The menu items whose state the engine sets or reads.
enum class MainMenuItem {
    AutoPlay,  // ticked and enabled together: automatic play after every mouse-up
    TutorDemo,
    TutorSuggestMove,
    SnapshotPosition,
    UndoToSnapshot,
    HoldAndExit,
    Pause,  // ticked while the game is paused
    QuitGame,
    Save,
    Undo,
    Redo,
};

// The application message handler in force. The engine puts one of the window's filters in place
// for the length of an action and the handler saved at start-up back afterwards.
enum class AppMessageFilter {
    Saved,        // the application's own handler (SavedOnMessage)
    BlockInput,   // AppMessageBlockInput: drops mouse buttons and keys (deal, redeal, removals)
    EndPause,     // AppMessageEndPause: a button or key ends the pause (SetPause(false))
    StopOnInput,  // AppMessageStopOnInput: a button or key ends a winning animation or pile display
    HoldInput,    // keeps mouse buttons and keys and hands them on, in order, once the filter changes
};

// The table's vertical scroll bar.
struct ScrollBarState {
    int position = 0;
    int max = 100;
    int largeChange = 90;
    bool visible = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Screen pointers: the program's own are numbered 10 to 15 (their drag forms 20 to 25) and the
// link hand 30.
inline constexpr int PointerDefault = 0;
inline constexpr int PointerHourglass = -11;

class IMainWindowServices {
public:
    virtual ~IMainWindowServices() = default;

    // --- Game choice and the lists of the preferences file
    // Puts a game code first in "Last Played Games" (unless listed) and rebuilds the recent tree.
    virtual void AddLastPlayedGame(int code) = 0;
    // Puts a 13-digit game number first in "Game_Numbers", dropping its other entries.
    virtual void AddRecentGameNumber(const std::string& number) = 0;
    // Random background, back and card set where the preferences ask for them.
    virtual void ApplyRandomLook() = 0;
    // DrawNewGameNumber, then the caption refreshed.
    virtual void NewGameNumber() = 0;
    // Removes a won game from the quick-search window's list of lost games.
    virtual void RemoveFastSearchGame(int code) = 0;

    // --- Counters and labels (each repainted at once)
    // SharedInts.MoveCount -= n, and lblMoves shows moves + undos. The count changes also while
    // no window exists (the closed-window default and the fake keep it).
    virtual void DecMoveCounter(int n) = 0;
    // SharedInts.MoveCount += 1, and lblMoves shows moves + undos.
    virtual void IncMoveCounter() = 0;
    // lblMoves shows the given count.
    virtual void SetMovesLabel(int moves) = 0;
    // lblScore shows the text.
    virtual void SetScoreLabel(const std::string& score) = 0;
    // lblTempo: the clock as "h:nn:ss". The engine writes it from its game clock
    // (engine/game/game_clock.h) and never reads it back for the elapsed time.
    virtual void SetTimeLabel(const std::string& time) = 0;
    virtual std::string TimeLabel() = 0;
    // The caption from the product, game name, player and game number; set only when it differs.
    virtual void UpdateMainCaption() = 0;

    // --- Commands, menus and toolbars
    virtual void EnableAutoplayButtons(bool enabled) = 0;
    virtual void EnableGameCommands(bool on) = 0;
    virtual void EnableSaveButtons(bool enabled) = 0;
    virtual void EnableUndoButtons(bool enabled) = 0;
    virtual void SetMenuItemEnabled(MainMenuItem item, bool enabled) = 0;
    virtual bool IsMenuItemEnabled(MainMenuItem item) = 0;
    virtual void SetMenuItemChecked(MainMenuItem item, bool checked) = 0;
    virtual bool IsMenuItemChecked(MainMenuItem item) = 0;
    // Whether the small Autoplay tool button is down (the per-game automatic-play choice).
    virtual bool IsAutoplayButtonDown() = 0;
    // The Autoplay command: toggles menu and buttons, runs automatic play when switched on.
    virtual void mnuAutoPlayClick() = 0;
    // The Open command: the open-a-game dialog, then ChangeGame when it is confirmed.
    virtual void mnuOpenClick() = 0;
    // The pop-up menu at a mouse-down point, when Show_Main_Popup_Menu is "Y".
    virtual void ShowMainPopup(int x, int y) = 0;

    // --- The window and the table's surface
    virtual Canvas* MainCanvas() = 0;  // nullptr while there is no window
    virtual int WindowWidth() = 0;
    virtual int WindowHeight() = 0;  // outer height: caption and borders included
    virtual int ClientWidth() = 0;
    virtual int ClientHeight() = 0;
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    // The first client y below the toolbars; 0 when no toolbar shows.
    virtual int GetPlayAreaTop() = 0;
    virtual bool IsStatusBarVisible() = 0;
    virtual int StatusBarHeight() = 0;
    virtual int StatusBarTop() = 0;
    virtual ScrollBarState GetTableScrollBar() = 0;
    virtual void SetTableScrollBar(const ScrollBarState& state) = 0;
    // The mouse pointer lies in the main window below the play area's top.
    virtual bool IsCursorInPlayArea() = 0;
    // Places the panels, the scroll bar and the back buffers after a resize, then redraws.
    virtual void RelayoutMainWindow() = 0;
    virtual void UpdateMainWindow() = 0;  // paint the table's pending areas at once (not the whole window)
    virtual void FocusMainWindow() = 0;
    // Repaints the main window, the card counter and the quick-search window at once.
    virtual void UpdateGameWindows() = 0;
    // Closes the main window (the player closed it during a winning animation).
    virtual void CloseMainWindow() = 0;

    // --- Input, pointer and timer
    virtual void SetAppMessageFilter(AppMessageFilter filter) = 0;
    virtual AppMessageFilter CurrentAppMessageFilter() = 0;
    virtual void SetScreenPointer(int pointer) = 0;
    virtual int ScreenPointer() = 0;
    // Timer1, the one-second timer.
    virtual void SetTimerEnabled(bool enabled) = 0;
    // One step of the one-second timer, run at once.
    virtual void Timer1Timer() = 0;

    // --- Pile information
    // Mode 0: the status bar shows the pile under (x, y); mode 1: the hint panels at the last
    // mouse position. Nothing while no game is in progress.
    virtual void ShowPileDetails(int mode, int x, int y) = 0;
    // The status bar shows the pile under the pointer where it rests now, when that is on the
    // table: a new deal's table is described at once, without waiting for the mouse to move.
    virtual void ShowPileDetailsUnderPointer() {}
    // The hint panels pnlPilesSize and pnlShowRedeals.
    virtual bool IsPileHintVisible() = 0;
    virtual void HidePileHints() = 0;

    // --- The open-a-game dialog
    // Its box chkWonLost ("&Show won and lost") is ticked.
    virtual bool IsWonLostChecked() = 0;
    // Re-images every game node for the current player (its click handler).
    virtual void chkWonLostClick() = 0;
    // Re-images the nodes of one game after it finished, when chkWonLost is ticked.
    virtual void RefreshGameImages(int code) = 0;

    // --- The card counter (TfrmCardCounter)
    virtual bool IsCardCounterVisible() = 0;
    virtual void CardCounterDrawLayout() = 0;
    virtual void CardCounterRecount() = 0;
    virtual void CardCounterRecountIfPlaying() = 0;
    virtual void CardCounterRemoveHighlight() = 0;
    // A departure (faceUp 0, mode 2) from or an arrival (faceUp 1, mode 1) on a pile kind; card -1
    // recounts everything (kind 1: the stock was rebuilt); a card below -1 is ignored.
    virtual void CardCounterUpdateCard(int card, int pileKind, int faceUp, int mode) = 0;
    virtual void CardCounterUpdateWasteTop(int pileKind) = 0;
    virtual void CardCounterRepaint() = 0;

    // --- The demonstration window (frmDemo)
    virtual bool IsDemoWindowVisible() = 0;
    // Closes and hides it, and repaints.
    virtual void CloseDemoWindow() = 0;
    // Its description label lblDescription, repainted at once.
    virtual void SetDemoDescription(const std::string& text) = 0;
    // Shows the demonstration's step number.
    virtual void ShowDemoStep(int step) = 0;
    // Its Play button tbPlay shown down or up.
    virtual void SetDemoPlayButtonDown(bool down) = 0;
};

// The number part of NewGameNumber, which needs no window: the product of two random numbers below
// 9999999 and 999999, zero-padded to 13 digits, into SettingsRecord.GameNumber; a draw of
// 0 counts as 1, so the number is never 0. The window's
// NewGameNumber calls it and then refreshes the caption; the closed-window default calls it alone,
// so a new deal gets a new number also without a window.
void DrawNewGameNumber();

namespace Services {
IMainWindowServices& MainWindow();
}  // namespace Services

// Shows the hourglass pointer for its lifetime and puts the pointer that was showing back, also
// when the scope is left early or by an exception.
class ScopedHourglassPointer {
public:
    ScopedHourglassPointer() : saved_(Services::MainWindow().ScreenPointer())
    {
        Services::MainWindow().SetScreenPointer(PointerHourglass);
    }
    ~ScopedHourglassPointer() { Services::MainWindow().SetScreenPointer(saved_); }
    ScopedHourglassPointer(const ScopedHourglassPointer&) = delete;
    ScopedHourglassPointer& operator=(const ScopedHourglassPointer&) = delete;

private:
    int saved_;
};

namespace Services {
// Installs the main window's services; nullptr puts the closed-window default back. The caller
// keeps ownership.
void SetMainWindow(IMainWindowServices* mainWindow);
}  // namespace Services
