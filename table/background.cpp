// own
#include "table/background.h"
#include "core/main_window_services.h"
#include "core/settings_record.h"
#include "platform/bitmap.h"
#include "table/card_images.h"
#include "table/table_surfaces.h"

// std
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Every canvas the background goes on.
std::vector<Canvas*> BackgroundTargets(Canvas& canvas, bool withoutBackgroundCopy)
{
    std::vector<Canvas*> targets{&canvas};
    if (!withoutBackgroundCopy && &canvas != &TableBackground.GetCanvas())
        targets.push_back(&TableBackground.GetCanvas());
    return targets;
}

void PaintColourBackground(const std::vector<Canvas*>& targets, QRgb colour)
{
    const bool fade = GetSetting(SettingsRecord::Fade_Background) == "Y";
    const bool scrolling = Services::MainWindow().GetTableScrollBar().visible;
    for (Canvas* target : targets) {
        target->brush = Brush{colour, BrushStyle::Solid};
        target->pen.style = PenStyle::Clear;
        target->FillRect({0, 0, TableBuffer.Width() + 1, TableBuffer.Height() + 1});
        if (fade)
            GradientFillVertical(*target, {0, 0, TableBuffer.Width() + 1, TableBuffer.Height() + (scrolling ? 80 : 1)},
                                 colour, ColourBlack);
    }
}

void PaintLibraryPicture(const std::vector<Canvas*>& targets, int type)
{
    char name[16];
    std::snprintf(name, sizeof name, type < 500 ? "B%03d" : "B%d", type);
    Bitmap picture;
    // A picture the library lacks leaves the bitmaps as they were.
    if (!LoadLibraryImage(picture, name))
        return;
    for (Canvas* target : targets) {
        if (type >= 500)
            target->Draw(0, 0, picture);
        else
            TileBackgroundImage(*target, TableBuffer.Width(), TableBuffer.Height(), "", false, picture);
    }
}

}  // namespace

void PaintBackground(Canvas& canvas, int type, QRgb colour, QRgb fixedColour, bool withoutBackgroundCopy,
                     const std::string& pictureName)
{
    const std::vector<Canvas*> targets = BackgroundTargets(canvas, withoutBackgroundCopy);
    const bool hasFixedColour = (fixedColour & 0xFFFFFFu) != 0;
    if (type == 1 || hasFixedColour) {
        PaintColourBackground(targets, hasFixedColour ? fixedColour : colour);
        return;
    }
    // Picture files of the player's and the add-on pictures are not read yet: they show the
    // default.
    if (type == 0 || type == 2 || type == 3) {
        PaintColourBackground(targets, ColourGreen);
        return;
    }
    PaintLibraryPicture(targets, type);
}

void PaintConfiguredBackground(Canvas& canvas)
{
    if (GetSetting(SettingsRecord::Background_bmp).empty())
        SetSetting(SettingsRecord::Background_bmp, "0");
    if (GetSetting(SettingsRecord::Background_Col).empty())
        SetSetting(SettingsRecord::Background_Col, std::to_string(WindowsValueFromColour(0xFFF0F0F0u)));
    if (GetSetting(SettingsRecord::Background_Fixed_Col).empty())
        SetSetting(SettingsRecord::Background_Fixed_Col, "32768");
    int type = 1;
    if (GetSetting(SettingsRecord::Background_def) == "Y")
        type = 0;
    else if (GetSetting(SettingsRecord::HasCustomizedBackground) == "Y")
        type = 2;
    else if (GetSetting(SettingsRecord::HasAdditionalBackground) == "Y")
        type = 3;
    else if (SettingInt(SettingsRecord::Background_bmp, 0) != 0)
        type = SettingInt(SettingsRecord::Background_bmp, 0);
    QRgb colour = 0;
    QRgb fixedColour = 0;
    if (type == 1) {
        colour = ColourFromWindowsValue(
            static_cast<std::uint32_t>(std::strtoul(GetSetting(SettingsRecord::Background_Col).c_str(), nullptr, 10)));
        const unsigned long fixed = std::strtoul(GetSetting(SettingsRecord::Background_Fixed_Col).c_str(), nullptr, 10);
        fixedColour = fixed > 0 ? ColourFromWindowsValue(static_cast<std::uint32_t>(fixed)) : 0;
    }
    PaintBackground(canvas, type, colour, fixedColour, false, "");
}
