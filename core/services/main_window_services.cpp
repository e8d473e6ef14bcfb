// own
#include "core/services/main_window_services.h"
#include "core/services/game_number.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"

// std
#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

// Stands in while no window exists: nothing shows, nothing is ticked or enabled, sizes are 0.
class ClosedMainWindow final : public IMainWindowServices {
public:
    void AddLastPlayedGame(int) override {}
    void AddRecentGameNumber(const std::string&) override {}
    void ApplyRandomLook() override {}
    void NewGameNumber() override { DrawNewGameNumber(); }
    void RemoveFastSearchGame(int) override {}
    // Moves are counted with or without a window: only the label is the window's.
    void DecMoveCounter(int n) override
    {
        SetSharedInt(SharedInts::MoveCount, std::max(0, GetSharedInt(SharedInts::MoveCount) - n));
    }
    void IncMoveCounter() override { SetSharedInt(SharedInts::MoveCount, GetSharedInt(SharedInts::MoveCount) + 1); }
    void SetMovesLabel(int) override {}
    void SetScoreLabel(const std::string&) override {}
    void SetTimeLabel(const std::string&) override {}
    std::string TimeLabel() override { return {}; }
    void UpdateMainCaption() override {}
    void EnableAutoplayButtons(bool) override {}
    void EnableGameCommands(bool) override {}
    void EnableSaveButtons(bool) override {}
    void EnableUndoButtons(bool) override {}
    void SetMenuItemEnabled(MainMenuItem, bool) override {}
    bool IsMenuItemEnabled(MainMenuItem) override { return false; }
    void SetMenuItemChecked(MainMenuItem, bool) override {}
    bool IsMenuItemChecked(MainMenuItem) override { return false; }
    bool IsAutoplayButtonDown() override { return false; }
    void mnuAutoPlayClick() override {}
    void mnuOpenClick() override {}
    void ShowMainPopup(int, int) override {}
    Canvas* MainCanvas() override { return nullptr; }
    int WindowWidth() override { return 0; }
    int WindowHeight() override { return 0; }
    int ClientWidth() override { return 0; }
    int ClientHeight() override { return 0; }
    int ScreenWidth() override { return 0; }
    int ScreenHeight() override { return 0; }
    int GetPlayAreaTop() override { return 0; }
    bool IsStatusBarVisible() override { return false; }
    int StatusBarHeight() override { return 0; }
    int StatusBarTop() override { return 0; }
    ScrollBarState GetTableScrollBar() override { return {}; }
    void SetTableScrollBar(const ScrollBarState&) override {}
    bool IsCursorInPlayArea() override { return false; }
    void RelayoutMainWindow() override {}
    void UpdateMainWindow() override {}
    void FocusMainWindow() override {}
    void UpdateGameWindows() override {}
    void CloseMainWindow() override {}
    void SetAppMessageFilter(AppMessageFilter) override {}
    AppMessageFilter CurrentAppMessageFilter() override { return AppMessageFilter::Saved; }
    void SetScreenPointer(int) override {}
    int ScreenPointer() override { return 0; }
    void SetTimerEnabled(bool) override {}
    void Timer1Timer() override {}
    void ShowPileDetails(int, int, int) override {}
    bool IsPileHintVisible() override { return false; }
    void HidePileHints() override {}
    bool IsWonLostChecked() override { return false; }
    void chkWonLostClick() override {}
    void RefreshGameImages(int) override {}
    bool IsCardCounterVisible() override { return false; }
    void CardCounterDrawLayout() override {}
    void CardCounterRecount() override {}
    void CardCounterRecountIfPlaying() override {}
    void CardCounterRemoveHighlight() override {}
    void CardCounterUpdateCard(int, int, int, int) override {}
    void CardCounterUpdateWasteTop(int) override {}
    void CardCounterRepaint() override {}
    bool IsDemoWindowVisible() override { return false; }
    void CloseDemoWindow() override {}
    void SetDemoDescription(const std::string&) override {}
    void ShowDemoStep(int) override {}
    void SetDemoPlayButtonDown(bool) override {}
};

ClosedMainWindow g_defaultMainWindow;
IMainWindowServices* g_mainWindow = &g_defaultMainWindow;

}  // namespace

std::string DrawGameNumber(IRandomSource& rng)
{
    // A draw of 0 counts as 1, so that no deal gets the number 0.
    const std::int64_t a = std::max(1, rng.Random(9999999));
    const std::int64_t b = std::max(1, rng.Random(999999));
    char number[32];
    std::snprintf(number, sizeof number, "%013lld", static_cast<long long>(a * b));
    return number;
}

void DrawNewGameNumber() { SetSetting(SettingsRecord::GameNumber, DrawGameNumber(Services::Rng())); }

namespace Services {
IMainWindowServices& MainWindow() { return *g_mainWindow; }
void SetMainWindow(IMainWindowServices* mainWindow) { g_mainWindow = mainWindow ? mainWindow : &g_defaultMainWindow; }
}  // namespace Services
