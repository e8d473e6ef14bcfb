// The main window's placement between runs, full-screen mode with its restore button, and the
// relayout after every change of size.

// own
#include "core/services/advice_boxes.h"
#include "core/files/ini_file.h"
#include "core/services/message_box.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/main_game.h"
#include "platform/status_panel_bar.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/background.h"
#include "table/drawing/table_surfaces.h"
#include "table/layouts/pile_layout.h"
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"
#include "table/table_metrics.h"
#include "ui/customizing/skins.h"
#include "ui/game_choice/open_game_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/table_widget.h"

// Qt
#include <QToolBar>
#include <QFrame>
#include <QLayout>
#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QLayout>

namespace {

constexpr char kFullScreenHelpText[] = "To turn off full-screen mode and switch to the regular view, press F11 or Esc.";

}  // namespace

QRect TfrmMain::NormalBounds() const
{
    if (IsFullScreen())
        return C_TFullScreen1.SavedBounds();
    return isMaximized() ? normalGeometry() : geometry();
}

void TfrmMain::RestoreMainWindowState()
{
    const IniFile ini = PreferencesSnapshot();
    const QScreen* screen = this->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect whole = screen ? screen->geometry() : available;
    const int left = ini.ReadInteger("Preference", "MainWindowState_Left", 50);
    const int top = ini.ReadInteger("Preference", "MainWindowState_Top", 50);
    const int width = ini.ReadInteger("Preference", "MainWindowState_Width", whole.width() - 150);
    const int height = ini.ReadInteger("Preference", "MainWindowState_Height", whole.height() - 150);
    QRect bounds(left, top, std::max(width, 320), std::max(height, 240));
    // A window stored on a screen that is gone comes back onto this one.
    if (!available.intersects(bounds))
        bounds.moveTopLeft(available.topLeft() + QPoint(50, 50));
    setGeometry(bounds);
    if (ini.ReadString("Preference", "MainWindowState_Maximized", "Y") == "Y")
        setWindowState((windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    if (ini.ReadString("Preference", "Full_Screen", "N") == "Y")
        mnuFullScreenClick();
    RelayoutMainWindow();
}

bool TfrmMain::IsFullScreen() const { return C_TFullScreen1.m_bFullscreen(); }

void TfrmMain::SetFullScreen(bool on)
{
    if (on != IsFullScreen())
        mnuFullScreenClick();
}

void TfrmMain::mnuFullScreenClick()
{
    const bool entering = !IsFullScreen();
    QAction* tick = Action("mnuFullScreen");
    tick->setChecked(entering);
    // With skins the menu bar stays; without, the key map stands in for its shortcuts.
    if (!useSkins_)
        menuBar()->setVisible(!entering);
    if (entering) {
        statusBarBeforeFullScreen_ = !coolBarStatusBar->isHidden();
        coolBarStatusBar->hide();
    } else {
        coolBarStatusBar->setVisible(statusBarBeforeFullScreen_);
    }
    C_TFullScreen1.SetForm(this);
    C_TFullScreen1.SetFullscreen(entering);
    const bool large = !coolBarToolBarSmall->isHidden() || !toolBarSmall_Skin->isHidden() ? false : true;
    tbRestoreAfterFS_Large->setVisible(IsFullScreen() && large);
    tbRestoreAfterFS_Small->setVisible(IsFullScreen() && !large);
    // The bars that came or went change the table's height even where the desktop does not
    // resize the window itself.
    if (auto* layout = centralWidget()->layout())
        layout->activate();
    RelayoutMainWindow();
    ArrangeStatusPanels();
    ArrangeToolbars();
    if (isVisible()) {
        raise();
        activateWindow();
    }
    if (entering)
        ConfirmAdvice(kFullScreenHelpText, "Full_Screen_Help", false);
}

void TfrmMain::imgRestoreAfterFSClick()
{
    if (useSkins_) {
        ShowInfo(kFullScreenHelpText);
        return;
    }
    mnuFullScreenClick();
}

bool TfrmMain::SizeTableBitmaps()
{
    // The table's bitmaps are made when the table first shows, at its size and a margin, and grow
    // when it grows (never shrink); the scroll view makes them taller. Nothing is made for a window
    // that is not shown. What a growth adds is painted with the table's background at once, so no
    // part of the table shows an unpainted bitmap, not even before the first deal.
    if (!imgSfondo->isVisible())
        return false;
    const int width = imgSfondo->width() + 30;
    const int height = imgSfondo->height() + 30;
    const int oldWidth = TableBuffer.Width();
    const int oldHeight = TableBuffer.Height();
    if (oldWidth >= width && oldHeight >= height)
        return false;
    // The back buffer's new area is painted below, every pixel of it: not made white first.
    TableBuffer.SetSize(std::max(width, oldWidth), std::max(height, oldHeight), Bitmap::NewArea::Unpainted);
    TableBackground.SetSize(std::max(width, TableBackground.Width()), std::max(height, TableBackground.Height()));
    // The clean table holds no cards: it is painted anew at its new size (the pause screen keeps
    // its own). Without a game the back buffer is that clean table (a fade follows the new
    // height); with one it keeps its cards and takes the part it gained (the relayout after a
    // resize draws the whole table again).
    if (!IsMenuItemChecked(MainMenuItem::Pause))
        PaintConfiguredBackground(TableBackground.GetCanvas());
    Canvas& buffer = TableBuffer.GetCanvas();
    if (GetSharedFlag(SharedFlags::GameInProgress) == 0) {
        DrawBackgroundArea(buffer, {0, 0, TableBuffer.Width(), TableBuffer.Height()});
        return true;
    }
    if (oldWidth < TableBuffer.Width())
        DrawBackgroundArea(buffer, {oldWidth, 0, TableBuffer.Width(), TableBuffer.Height()});
    if (oldHeight < TableBuffer.Height())
        DrawBackgroundArea(buffer, {0, oldHeight, std::min(oldWidth, TableBuffer.Width()), TableBuffer.Height()});
    return true;
}

void TfrmMain::RelayoutMainWindow()
{
    ArrangeStatusPanels();
    SizeTableBitmaps();
    if (IsMenuItemChecked(MainMenuItem::Pause))
        return;
    PaintToolbarGradient();
    if (MainGame != nullptr && SettingInt(SettingsRecord::Game, -1) >= 0 && MainGame->TableReady() == 1)
        routes_.redrawTable();
    else
        routes_.presentBackBuffer();
    FitTableMinimumWidth();
}

void TfrmMain::FitTableMinimumWidth()
{
    // The table is never narrower than the narrowest width at which the game's layout keeps its
    // piles apart and inside the table; a screen narrower than that caps it. The layout spreads its
    // piles over the width it is given, so that width is found by laying the game out at the widths
    // in question, once for each game, card size and height of the table.
    const ITableMetrics& metrics = TableMetrics();
    const std::string key = GetSetting(SettingsRecord::Game) + "/" + std::to_string(CardWidth) + "x" +
                            std::to_string(CardHeight) + "/" + std::to_string(metrics.OuterHeight()) + "/" +
                            std::to_string(metrics.ClientHeight()) + "/" + std::to_string(metrics.ScreenWidth());
    if (MainGame == nullptr || SettingInt(SettingsRecord::Game, -1) < 0) {
        if (imgSfondo->minimumWidth() != 0)
            imgSfondo->setMinimumWidth(0);
        return;
    }
    // A handful of sizes are kept: a window dragged through many sizes does not grow the list.
    constexpr std::size_t kMostMeasuredSizes = 32;
    auto found = narrowestTableWidths_.find(key);
    if (found == narrowestTableWidths_.end()) {
        if (narrowestTableWidths_.size() >= kMostMeasuredSizes)
            narrowestTableWidths_.clear();
        found = narrowestTableWidths_.emplace(key, NarrowestTableWidth()).first;
    }
    const int narrowest = found->second;
    const int scrollBar = metrics.VerticalScrollBarVisible() ? metrics.VerticalScrollBarWidth() : 0;
    const int screenWidth = screen() != nullptr ? screen()->availableGeometry().width() : 1024;
    const int minimum =
        std::max(0, std::min(narrowest + scrollBar, screenWidth - (width() - imgSfondo->width())));
    if (imgSfondo->minimumWidth() != minimum)
        imgSfondo->setMinimumWidth(minimum);
}

// --- Skins

void TfrmMain::SetSkinsActive(bool active, bool recreate, const std::string& name)
{
    const int pointer = ScreenPointer();
    SetScreenPointer(PointerHourglass);
    useSkins_ = active;
    if (MainGame != nullptr)
        MainGame->UseSkins() = active ? 1 : 0;
    ShowActiveToolbar();
    // The open-a-game dialog is built again when skins come or go, so that it takes the new look.
    if (recreate && active != SkinData1().active)
        RebuildOpenGameDialog(this);
    std::string trimmed = name;
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.pop_back();
    if (active && !trimmed.empty())
        ApplySkinByName(trimmed);
    else
        ClearSkin();
    skinApplied_ = SkinData1().active;
    ApplySkinLook();
    // Raised buttons are not offered on this system; the look commands only while no skin rules.
    Action("Buttonnoflat1")->setEnabled(false);
    Action("popXPstyle")->setEnabled(!skinApplied_);
    Action("popWin98style")->setEnabled(!skinApplied_);
    sbStatusBar->SetBarColour(SkinStatusColor());
    UpdateGameWindows();
    SetScreenPointer(pointer);
}

void TfrmMain::ApplySkinLook()
{
    if (skinTexture_ == nullptr) {
        skinTexture_ = new SkinTexturePainter(this);
        ToolBarLarge_Skin->installEventFilter(skinTexture_);
        toolBarSmall_Skin->installEventFilter(skinTexture_);
    }
    skinTexture_->SetTexture(skinApplied_ && useSkins_ ? SkinData1().look.texture : QImage());
    ApplyLook();
    for (QToolBar* bar : {ToolBarLarge_Skin, toolBarSmall_Skin})
        bar->update();
}

QColor TfrmMain::SkinStatusColor() const
{
    return skinApplied_ && useSkins_ ? SkinData1().look.bar : ToolbarFaceColour(look_);
}
