#pragma once
// Records every call of the engine to the main window in the shared call log. Questions answer
// from the script, else as the closed-window default; the window's own state (labels, menu items,
// scroll bar, message filter, pointer) reads back what was last set, so the engine can set and
// read it as it would on the real window.

// own
#include "core/services/main_window_services.h"
#include "tests/support/call_log.h"

class FakeMainWindow final : public IMainWindowServices {
public:
    explicit FakeMainWindow(CallLog& log) : log_(log) {}
    // The window's state as last set; tests may also set it directly.
    std::string timeLabel;
    std::map<MainMenuItem, bool> menuEnabled;
    std::map<MainMenuItem, bool> menuChecked;
    ScrollBarState scrollBar;
    AppMessageFilter messageFilter = AppMessageFilter::Saved;
    int pointer = PointerDefault;
    Canvas* canvas = nullptr;

    ScriptedResults results;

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

private:
    CallLog& log_;
};
