// own
#include "table/motion/scroll_view.h"
#include "core/services/main_window_services.h"
#include "core/settings/settings_record.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/table_painter.h"
#include "table/drawing/table_surfaces.h"
#include "table/places/card_size.h"
#include "table/table_metrics.h"

// std
#include <cstdint>

namespace {
// Set while the redraw of a grown table runs: its own adjustment at the end finds the bitmaps
// grown and must not grow them again.
bool g_adjustingScrollBar = false;
// Set while a ScrollBarHold lives.
bool g_scrollBarHeld = false;
}  // namespace

ScrollBarHold::ScrollBarHold() : held_(g_scrollBarHeld) { g_scrollBarHeld = true; }

ScrollBarHold::~ScrollBarHold() { g_scrollBarHeld = held_; }

void ApplyTableScroll(bool useCopy, bool presentFirst)
{
    IMainWindowServices& window = Services::MainWindow();
    const int position = window.GetTableScrollBar().position;
    if (!MainGame)
        return;
    // The presenters read the scroll position from ScrollShift, so it is taken over first.
    MainGame->ScrollShift() = static_cast<std::int16_t>(position);
    if (presentFirst) {
        if (useCopy)
            PresentBackBufferCopy();
        else
            PresentBackBuffer();
    }
    for (int i = 0; i < 3; ++i)
        MainGame->StockCopyScrolledY(i) = static_cast<std::int16_t>(MainGame->StockCopyY(i) - position);
    for (int i = 0; i < 16; ++i)
        MainGame->FoundationCopyScrolledY(i) = static_cast<std::int16_t>(MainGame->FoundationCopyY(i) - position);
    MainGame->PokerPanelTop() = static_cast<std::int16_t>(MainGame->PokerPanelTableTop() - position);
}

bool TableMayScroll()
{
    const int fan = GameParams.TableauFanType();
    return GetSetting(SettingsRecord::VertScrollBar) == "Y" &&
           (fan == 1 || fan == 8 || fan == 12 || GameParams.ReserveFanType() == 13 ||
            GameParams.SpecialFamily() == Family::ClickRangesA);
}

void HideTableScrollBar()
{
    IMainWindowServices& window = Services::MainWindow();
    ScrollBarState bar = window.GetTableScrollBar();
    bar.position = 0;
    bar.visible = false;
    window.SetTableScrollBar(bar);
}

void AdjustTableScrollBar()
{
    if (!MainGame || g_scrollBarHeld)
        return;
    IMainWindowServices& window = Services::MainWindow();
    ScrollBarState bar = window.GetTableScrollBar();
    const bool allowed = TableMayScroll();
    const int margin = 2 * CardHeight;
    const int clientHeight = TableMetrics().ClientHeight();
    const int tableBottom = MainGame->TableBottom();
    const bool need =
        (!bar.visible && clientHeight < tableBottom) || (bar.visible && TableBuffer.Height() - margin < tableBottom);
    const int extra = margin + tableBottom - clientHeight;
    if (bar.visible && (!allowed || clientHeight >= tableBottom)) {
        bar.position = 0;
        bar.max = 100;
        window.SetTableScrollBar(bar);
        ApplyTableScroll(false, false);
        bar.visible = false;
        window.SetTableScrollBar(bar);
        window.RelayoutMainWindow();
    }
    // Without a window that keeps the scroll bar shown there is nothing to scroll, and a redraw
    // would only ask again.
    if (need && allowed && !g_adjustingScrollBar) {
        TableBackground.SetSize(TableBackground.Width(), TableBackground.Height() + extra);
        TableBuffer.SetSize(TableBuffer.Width(), TableBuffer.Height() + extra);
        bar = window.GetTableScrollBar();
        bar.max += extra - 30;
        if (!bar.visible) {
            bar.left = -1000;
            bar.top = -1000;
            window.SetTableScrollBar(bar);
            bar.visible = true;
        }
        window.SetTableScrollBar(bar);
        PlaceTableScrollBar();
        if (!window.GetTableScrollBar().visible)
            return;
        g_adjustingScrollBar = true;
        RedrawTable();
        g_adjustingScrollBar = false;
    }
}

void PlaceTableScrollBar()
{
    IMainWindowServices& window = Services::MainWindow();
    ScrollBarState bar = window.GetTableScrollBar();
    bar.left = TableMetrics().ClientWidth() - bar.width;
    bar.top = window.GetPlayAreaTop() + 1;
    bar.height = TableMetrics().ClientHeight() - bar.top;
    window.SetTableScrollBar(bar);
}
