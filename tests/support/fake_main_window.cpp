// own
#include "tests/support/fake_main_window.h"
#include "core/settings/shared_tables.h"

void FakeMainWindow::AddLastPlayedGame(int code) { log_.Add(CallLine("AddLastPlayedGame").Arg("code", code)); }

void FakeMainWindow::AddRecentGameNumber(const std::string& number)
{
    log_.Add(CallLine("AddRecentGameNumber").Arg("number", number));
}

void FakeMainWindow::ApplyRandomLook() { log_.Add(CallLine("ApplyRandomLook")); }

void FakeMainWindow::NewGameNumber()
{
    log_.Add(CallLine("NewGameNumber"));
    DrawNewGameNumber();
}

void FakeMainWindow::RemoveFastSearchGame(int code) { log_.Add(CallLine("RemoveFastSearchGame").Arg("code", code)); }

void FakeMainWindow::DecMoveCounter(int n)
{
    log_.Add(CallLine("DecMoveCounter").Arg("n", n));
    SetSharedInt(SharedInts::MoveCount, GetSharedInt(SharedInts::MoveCount) - n);
}

void FakeMainWindow::IncMoveCounter()
{
    log_.Add(CallLine("IncMoveCounter"));
    SetSharedInt(SharedInts::MoveCount, GetSharedInt(SharedInts::MoveCount) + 1);
}

void FakeMainWindow::SetMovesLabel(int moves) { log_.Add(CallLine("SetMovesLabel").Arg("moves", moves)); }

void FakeMainWindow::SetScoreLabel(const std::string& score)
{
    log_.Add(CallLine("SetScoreLabel").Arg("score", score));
}

void FakeMainWindow::SetTimeLabel(const std::string& time)
{
    log_.Add(CallLine("SetTimeLabel").Arg("time", time));
    timeLabel = time;
}

std::string FakeMainWindow::TimeLabel()
{
    log_.Add(CallLine("TimeLabel"));
    return timeLabel;
}

void FakeMainWindow::UpdateMainCaption() { log_.Add(CallLine("UpdateMainCaption")); }

void FakeMainWindow::EnableAutoplayButtons(bool enabled)
{
    log_.Add(CallLine("EnableAutoplayButtons").Arg("enabled", enabled));
}

void FakeMainWindow::EnableGameCommands(bool on) { log_.Add(CallLine("EnableGameCommands").Arg("on", on)); }

void FakeMainWindow::EnableSaveButtons(bool enabled)
{
    log_.Add(CallLine("EnableSaveButtons").Arg("enabled", enabled));
}

void FakeMainWindow::EnableUndoButtons(bool enabled)
{
    log_.Add(CallLine("EnableUndoButtons").Arg("enabled", enabled));
}

void FakeMainWindow::SetMenuItemEnabled(MainMenuItem item, bool enabled)
{
    log_.Add(CallLine("SetMenuItemEnabled").Arg("item", item).Arg("enabled", enabled));
    menuEnabled[item] = enabled;
}

bool FakeMainWindow::IsMenuItemEnabled(MainMenuItem item)
{
    log_.Add(CallLine("IsMenuItemEnabled").Arg("item", item));
    return menuEnabled[item];
}

void FakeMainWindow::SetMenuItemChecked(MainMenuItem item, bool checked)
{
    log_.Add(CallLine("SetMenuItemChecked").Arg("item", item).Arg("checked", checked));
    menuChecked[item] = checked;
}

bool FakeMainWindow::IsMenuItemChecked(MainMenuItem item)
{
    log_.Add(CallLine("IsMenuItemChecked").Arg("item", item));
    return menuChecked[item];
}

bool FakeMainWindow::IsAutoplayButtonDown()
{
    log_.Add(CallLine("IsAutoplayButtonDown"));
    return results.Next("IsAutoplayButtonDown", 0) != 0;
}

void FakeMainWindow::mnuAutoPlayClick() { log_.Add(CallLine("mnuAutoPlayClick")); }

void FakeMainWindow::mnuOpenClick() { log_.Add(CallLine("mnuOpenClick")); }

void FakeMainWindow::ShowMainPopup(int x, int y) { log_.Add(CallLine("ShowMainPopup").Arg("x", x).Arg("y", y)); }

Canvas* FakeMainWindow::MainCanvas()
{
    log_.Add(CallLine("MainCanvas"));
    return canvas;
}

int FakeMainWindow::WindowWidth()
{
    log_.Add(CallLine("WindowWidth"));
    return static_cast<int>(results.Next("WindowWidth", 0));
}

int FakeMainWindow::WindowHeight()
{
    log_.Add(CallLine("WindowHeight"));
    return static_cast<int>(results.Next("WindowHeight", 0));
}

int FakeMainWindow::ClientWidth()
{
    log_.Add(CallLine("ClientWidth"));
    return static_cast<int>(results.Next("ClientWidth", 0));
}

int FakeMainWindow::ClientHeight()
{
    log_.Add(CallLine("ClientHeight"));
    return static_cast<int>(results.Next("ClientHeight", 0));
}

int FakeMainWindow::ScreenWidth()
{
    log_.Add(CallLine("ScreenWidth"));
    return static_cast<int>(results.Next("ScreenWidth", 0));
}

int FakeMainWindow::ScreenHeight()
{
    log_.Add(CallLine("ScreenHeight"));
    return static_cast<int>(results.Next("ScreenHeight", 0));
}

int FakeMainWindow::GetPlayAreaTop()
{
    log_.Add(CallLine("GetPlayAreaTop"));
    return static_cast<int>(results.Next("GetPlayAreaTop", 0));
}

bool FakeMainWindow::IsStatusBarVisible()
{
    log_.Add(CallLine("IsStatusBarVisible"));
    return results.Next("IsStatusBarVisible", 0) != 0;
}

int FakeMainWindow::StatusBarHeight()
{
    log_.Add(CallLine("StatusBarHeight"));
    return static_cast<int>(results.Next("StatusBarHeight", 0));
}

int FakeMainWindow::StatusBarTop()
{
    log_.Add(CallLine("StatusBarTop"));
    return static_cast<int>(results.Next("StatusBarTop", 0));
}

ScrollBarState FakeMainWindow::GetTableScrollBar()
{
    log_.Add(CallLine("GetTableScrollBar"));
    return scrollBar;
}

void FakeMainWindow::SetTableScrollBar(const ScrollBarState& state)
{
    log_.Add(CallLine("SetTableScrollBar").Arg("state", state));
    scrollBar = state;
}

bool FakeMainWindow::IsCursorInPlayArea()
{
    log_.Add(CallLine("IsCursorInPlayArea"));
    return results.Next("IsCursorInPlayArea", 0) != 0;
}

void FakeMainWindow::RelayoutMainWindow() { log_.Add(CallLine("RelayoutMainWindow")); }

void FakeMainWindow::UpdateMainWindow() { log_.Add(CallLine("UpdateMainWindow")); }

void FakeMainWindow::FocusMainWindow() { log_.Add(CallLine("FocusMainWindow")); }

void FakeMainWindow::UpdateGameWindows() { log_.Add(CallLine("UpdateGameWindows")); }

void FakeMainWindow::CloseMainWindow() { log_.Add(CallLine("CloseMainWindow")); }

void FakeMainWindow::SetAppMessageFilter(AppMessageFilter filter)
{
    log_.Add(CallLine("SetAppMessageFilter").Arg("filter", filter));
    messageFilter = filter;
}

AppMessageFilter FakeMainWindow::CurrentAppMessageFilter()
{
    log_.Add(CallLine("CurrentAppMessageFilter"));
    return messageFilter;
}

void FakeMainWindow::SetScreenPointer(int pointer)
{
    log_.Add(CallLine("SetScreenPointer").Arg("pointer", pointer));
    this->pointer = pointer;
}

int FakeMainWindow::ScreenPointer()
{
    log_.Add(CallLine("ScreenPointer"));
    return pointer;
}

void FakeMainWindow::SetTimerEnabled(bool enabled) { log_.Add(CallLine("SetTimerEnabled").Arg("enabled", enabled)); }

void FakeMainWindow::Timer1Timer() { log_.Add(CallLine("Timer1Timer")); }

void FakeMainWindow::ShowPileDetails(int mode, int x, int y)
{
    log_.Add(CallLine("ShowPileDetails").Arg("mode", mode).Arg("x", x).Arg("y", y));
}

bool FakeMainWindow::IsPileHintVisible()
{
    log_.Add(CallLine("IsPileHintVisible"));
    return results.Next("IsPileHintVisible", 0) != 0;
}

void FakeMainWindow::HidePileHints() { log_.Add(CallLine("HidePileHints")); }

bool FakeMainWindow::IsWonLostChecked()
{
    log_.Add(CallLine("IsWonLostChecked"));
    return results.Next("IsWonLostChecked", 0) != 0;
}

void FakeMainWindow::chkWonLostClick() { log_.Add(CallLine("chkWonLostClick")); }

void FakeMainWindow::RefreshGameImages(int code) { log_.Add(CallLine("RefreshGameImages").Arg("code", code)); }

bool FakeMainWindow::IsCardCounterVisible()
{
    log_.Add(CallLine("IsCardCounterVisible"));
    return results.Next("IsCardCounterVisible", 0) != 0;
}

void FakeMainWindow::CardCounterDrawLayout() { log_.Add(CallLine("CardCounterDrawLayout")); }

void FakeMainWindow::CardCounterRecount() { log_.Add(CallLine("CardCounterRecount")); }

void FakeMainWindow::CardCounterRecountIfPlaying() { log_.Add(CallLine("CardCounterRecountIfPlaying")); }

void FakeMainWindow::CardCounterRemoveHighlight() { log_.Add(CallLine("CardCounterRemoveHighlight")); }

void FakeMainWindow::CardCounterUpdateCard(int card, int pileKind, int faceUp, int mode)
{
    log_.Add(CallLine("CardCounterUpdateCard")
                 .Arg("card", card)
                 .Arg("pileKind", pileKind)
                 .Arg("faceUp", faceUp)
                 .Arg("mode", mode));
}

void FakeMainWindow::CardCounterUpdateWasteTop(int pileKind)
{
    log_.Add(CallLine("CardCounterUpdateWasteTop").Arg("pileKind", pileKind));
}

void FakeMainWindow::CardCounterRepaint() { log_.Add(CallLine("CardCounterRepaint")); }

bool FakeMainWindow::IsDemoWindowVisible()
{
    log_.Add(CallLine("IsDemoWindowVisible"));
    return results.Next("IsDemoWindowVisible", 0) != 0;
}

void FakeMainWindow::CloseDemoWindow() { log_.Add(CallLine("CloseDemoWindow")); }

void FakeMainWindow::SetDemoDescription(const std::string& text)
{
    log_.Add(CallLine("SetDemoDescription").Arg("text", text));
}

void FakeMainWindow::ShowDemoStep(int step) { log_.Add(CallLine("ShowDemoStep").Arg("step", step)); }

void FakeMainWindow::SetDemoPlayButtonDown(bool down) { log_.Add(CallLine("SetDemoPlayButtonDown").Arg("down", down)); }
