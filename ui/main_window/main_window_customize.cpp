// The main window's side of the customize dialog: what the dialog asks of the window (the table's
// look rebuilt, toolbars, panels, the pointer, the winning-animation preview) and the opening of
// the dialog with the skin chosen there applied afterwards.

// own
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "table/cards/card_images.h"
#include "table/cards/card_sets.h"
#include "table/drawing/table_painter.h"
#include "table/motion/winning_animation.h"
#include "table/places/fan_steps.h"
#include "ui/customizing/customize_dialog.h"
#include "ui/main_window/main_window.h"

namespace {

class MainWindowCustomizeHost : public ICustomizeHost {
public:
    explicit MainWindowCustomizeHost(TfrmMain& form) : form_(form) {}

    void RebuildTableLook() override
    {
        ApplyCardSet();
        SetFanSteps();
        LoadCardBack();
        RedrawTable();
        form_.UpdateGameWindows();
    }
    void ApplyToolbarLook(bool large, bool flat) override
    {
        form_.SetToolbarSize(large, false);
        form_.SetToolbarFlat(flat, false);
    }
    void ShowStatusPanels(bool time, bool score, bool moves) override
    {
        form_.SetShowTime(time);
        form_.SetShowScore(score);
        form_.SetShowMoves(moves);
    }
    void SetMainPointer(int pointerNumber) override
    {
        form_.SetScreenPointer(pointerNumber == 10 ? PointerDefault : pointerNumber);
    }
    void PlayWinningPreview(const std::string& style, int seconds, int speed) override
    {
        const AppMessageFilter saved = form_.CurrentAppMessageFilter();
        form_.SetAppMessageFilter(AppMessageFilter::StopOnInput);
        SetSharedFlag(SharedFlags::WinAnimationRunning, 1);
        form_.UpdateGameWindows();
        const std::string keptSpeed = GetSetting(SettingsRecord::Speed_Move_Card);
        SetSettingInt(SettingsRecord::Speed_Move_Card, speed);
        PlayWinningAnimation(style, seconds);
        SetSetting(SettingsRecord::Speed_Move_Card, keptSpeed);
        // The stamps do not stay behind the dialog when it comes back.
        RebuildTableLook();
        form_.SetAppMessageFilter(saved);
    }
    void ApplySkin(const std::string& name) override { form_.SetSkinsActive(!name.empty(), true, name); }

private:
    TfrmMain& form_;
};

}  // namespace

void TfrmMain::ShowCustomizeAndSkins(int page)
{
    MainWindowCustomizeHost host(*this);
    ShowCustomizeDialog(host, page, this);
    std::string name = ReadPreference("Preference", "Skin_name", "");
    if (ReadPreference("Preference", "Use_Skins", "N") != "Y")
        name.clear();
    SetSkinsActive(!name.empty(), true, name);
}
