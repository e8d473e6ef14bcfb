// own
#include "table/drawing/background.h"
#include "core/files/data_folder.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/settings/picked_look.h"
#include "core/pictures/picture_files.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "core/files/system_info.h"
#include "platform/bitmap.h"
#include "table/cards/card_art_library.h"
#include "table/cards/card_images.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/table_surfaces.h"

// Qt
#include <QFile>
#include <QFileInfo>

// std
#include <cstdio>
#include <cstdlib>
#include <optional>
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
    const bool fade = ScreenColourCount() > 256 && GetSetting(SettingsRecord::Fade_Background) == "Y";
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

// A colour background as the last whole paint of both table bitmaps laid it, with TableBackground's
// key after it: the same paint again (a new deal, an undo) finds TableBackground as it would paint
// it and TableBuffer different only where it was drawn on since.
struct ColourLook {
    QRgb colour = 0;
    bool fade = false;
    bool scrolling = false;
    int bufferWidth = 0;
    int bufferHeight = 0;
    int backgroundWidth = 0;
    int backgroundHeight = 0;
    bool operator==(const ColourLook&) const = default;
};

struct LaidColourLook {
    ColourLook look;
    qint64 backgroundKey = 0;
};

std::optional<LaidColourLook>& LastLaidColourLook()
{
    static std::optional<LaidColourLook> laid;
    return laid;
}

// Paints a colour background on TableBuffer and TableBackground: when both hold it already but for
// what was drawn on TableBuffer since, only that is copied back from TableBackground, so that the
// cost of a new deal follows the cards drawn, not the window's size.
void PaintColourBackgroundOnBoth(QRgb colour)
{
    const ColourLook look{colour,
                          ScreenColourCount() > 256 && GetSetting(SettingsRecord::Fade_Background) == "Y",
                          Services::MainWindow().GetTableScrollBar().visible,
                          TableBuffer.Width(),
                          TableBuffer.Height(),
                          TableBackground.Width(),
                          TableBackground.Height()};
    std::optional<LaidColourLook>& laid = LastLaidColourLook();
    if (laid && laid->look == look && laid->backgroundKey == TableBackground.Image().cacheKey()) {
        if (const std::optional<PixelRect> drawn = TableBufferDrawnSinceClean()) {
            if (!drawn->IsEmpty())
                TableBuffer.GetCanvas().CopyRect(drawn->left, drawn->top, drawn->Width(), drawn->Height(),
                                                 TableBackground.GetCanvas(), drawn->left, drawn->top);
            MarkTableBufferClean();
            return;
        }
    }
    PaintColourBackground({&TableBuffer.GetCanvas(), &TableBackground.GetCanvas()}, colour);
    laid = LaidColourLook{look, TableBackground.Image().cacheKey()};
    MarkTableBufferClean();
}

void TilePicture(const std::vector<Canvas*>& targets, const Bitmap& picture)
{
    for (Canvas* target : targets)
        TileBackgroundImage(*target, TableBuffer.Width(), TableBuffer.Height(), "", false, picture);
}

void PaintLibraryPicture(const std::vector<Canvas*>& targets, int type)
{
    char name[16];
    std::snprintf(name, sizeof name, type < 500 ? "B%03d" : "B%d", type);
    Bitmap picture;
    // A picture the library lacks leaves the bitmaps as they were.
    if (!LoadLibraryImage(picture, name))
        return;
    if (type < 500) {
        TilePicture(targets, picture);
        return;
    }
    // A picture drawn once may be smaller than the table: the rest is green, not what was there.
    for (Canvas* target : targets) {
        target->brush = Brush{ColourGreen, BrushStyle::Solid};
        target->pen.style = PenStyle::Clear;
        target->FillRect({0, 0, TableBuffer.Width() + 1, TableBuffer.Height() + 1});
        target->Draw(0, 0, picture);
    }
}

// The player's picture file, JPEG or bitmap; a null image after its message when it cannot be used.
QImage CustomizedPicture(const std::string& argument)
{
    const std::string name =
        argument.empty() ? LookName("Customized_Background") : argument;
    const std::string path = PicturePath(name);
    ICardArtLibrary& library = Services::CardArt();
    if (!name.empty() && library.IsValidPictureFile(path)) {
        QImage picture = library.LoadPictureFile(path);
        if (!picture.isNull())
            return picture;
    }
    ShowInfo((QFileInfo(QString::fromLatin1(path)).isFile() ? "Image is not valid: "
                                                             : "Customized background image not found: ") +
             path);
    return {};
}

// The add-on library's picture; a null image after its message when the library lacks it.
QImage AddOnPicture(const std::string& argument)
{
    const std::string name =
        argument.empty() ? LookName("Additional_Background") : argument;
    QImage picture = Services::CardArt().LibraryJpeg(AddOnBackgroundLibraryFile, name);
    if (picture.isNull()) {
        ShowInfo("Error loading the Background: " + name + "\r" + "Please install again Quorvane Plus!");
        QFile::remove(QString::fromLatin1(DataFolder() + "Rnd_read.dat"));
    }
    return picture;
}

// After a picture that could not be used the default background is chosen for good, unless the
// picture was the random pick of the deal: then only the deal falls back, and the player's own
// choice stays stored.
void ChooseDefaultBackground()
{
    SetSetting(SettingsRecord::HasCustomizedBackground, "N");
    SetSetting(SettingsRecord::HasAdditionalBackground, "N");
    SetSetting(SettingsRecord::Background_def, "Y");
    if (ForgetLookPreferences({"Customized_Background", "Additional_Background"}))
        return;
    SetSetting(SettingsRecord::Fade_Background, "Y");
    WritePreference("Preference", "Background_Def", "Y");
    WritePreference("Preference", "Fade_Background", "Y");
}

}  // namespace

void PaintBackground(Canvas& canvas, int type, QRgb colour, QRgb fixedColour, bool withoutBackgroundCopy,
                     const std::string& pictureName)
{
    const std::vector<Canvas*> targets = BackgroundTargets(canvas, withoutBackgroundCopy);
    const bool hasFixedColour = (fixedColour & 0xFFFFFFu) != 0;
    if (type == 1 || hasFixedColour || type == 0) {
        const QRgb fill = hasFixedColour ? fixedColour : (type == 0 ? ColourGreen : colour);
        if (&canvas == &TableBuffer.GetCanvas() && targets.size() == 2)
            PaintColourBackgroundOnBoth(fill);
        else
            PaintColourBackground(targets, fill);
        return;
    }
    if (type == 2 || type == 3) {
        const QImage image = type == 2 ? CustomizedPicture(pictureName) : AddOnPicture(pictureName);
        if (image.isNull()) {
            ChooseDefaultBackground();
            PaintConfiguredBackground(canvas);
            return;
        }
        Bitmap picture;
        picture.AssignImage(image);
        TilePicture(targets, picture);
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
