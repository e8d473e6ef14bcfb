// own
#include "table/cards/card_images.h"
#include "core/files/data_folder.h"
#include "core/services/message_box.h"
#include "core/settings/picked_look.h"
#include "core/settings/preferences.h"
#include "core/files/safe_file.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/model/table_model.h"
#include "platform/canvas.h"
#include "table/cards/card_art_library.h"
#include "table/cards/card_sets.h"
#include "table/places/card_size.h"

// Qt
#include <QBuffer>
#include <QFile>
#include <QFileInfo>

// std
#include <cctype>
#include <set>

std::array<Bitmap, 53> CardImages;
Bitmap CardBackImage;
Bitmap EmptyPositionJQKImage;
Bitmap ShadowRightImage;
Bitmap ShadowBottomImage;
Bitmap StackEdgeRightImage;
Bitmap StackEdgeBottomImage;
Bitmap DragImage;
Bitmap PlaceholderImage;

namespace {

std::set<std::string> g_reportedMissingPictures;
// Set while the extra-large fallback runs, so that it cannot start again from inside itself.
bool g_extraLargeFallbackRunning = false;
// Counts the rebuilds of the card pictures; a rebuild that sees it move under it was overtaken by
// a fallback that already rebuilt everything.
int g_cardBitmapsGeneration = 0;

std::string CardArtLower(std::string text)
{
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 128)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool CardArtStartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool IsExtraLargeAddOnName(const std::string& name)
{
    for (const char* prefix : {"WX", "DX", "SHADOW_X", "3D_BORDER_X", "JOKER_X"})
        if (CardArtStartsWith(name, prefix))
            return true;
    return false;
}

// A card picture the table cannot do without: a missing one is reported (once per name and run)
// rather than leaving a blank where the player expects a card.
bool LoadRequiredCardPicture(Bitmap& bitmap, const std::string& name)
{
    if (LoadLibraryImage(bitmap, name))
        return true;
    // The extra-large fallback has already told the player and changed the size.
    if (IsExtraLargeAddOnName(name) && CurrentCardSizeLetter() != 'X')
        return false;
    if (g_reportedMissingPictures.insert(name).second)
        ShowInfo("The picture " + name + " is missing from the image library.");
    return false;
}

// A face that could not be cut shows as a framed white card, never as a stale or empty picture.
void PaintMissingFace(Bitmap& face)
{
    face.SetSize(CardWidth, CardHeight);
    Canvas& canvas = face.GetCanvas();
    const Pen savedPen = canvas.pen;
    const Brush savedBrush = canvas.brush;
    canvas.pen = {ColourBlack, PenStyle::Solid, 1};
    canvas.brush = {ColourWhite, BrushStyle::Solid};
    canvas.Rectangle(0, 0, CardWidth, CardHeight);
    canvas.pen = savedPen;
    canvas.brush = savedBrush;
}

std::string SizeText() { return std::string(1, CurrentCardSizeLetter()); }

// The strip or sheet suit that the mono-colour mode draws a suit with.
char StripSuitFor(char suitLetter)
{
    switch (GameParams.MonoColourSuits()) {
        case 1:
            return 'S';
        case 2:
            return (suitLetter == 'H' || suitLetter == 'D') ? 'H' : 'S';
        default:
            return suitLetter;
    }
}

int FirstFaceIndex(char suitLetter)
{
    switch (suitLetter) {
        case 'D':
            return 13;
        case 'C':
            return 26;
        case 'S':
            return 39;
        default:
            return 0;
    }
}

// Copies 13 cells (rows of five, the third row three) from the picture, starting at a cell row.
void CutThirteenFaces(Bitmap& source, int firstIndex, int firstRow)
{
    for (int k = 0; k < 13; ++k) {
        const int row = firstRow + k / 5;
        const int cell = k % 5;
        Bitmap& face = CardImages[firstIndex + k];
        face.SetSize(CardWidth, CardHeight);
        face.GetCanvas().CopyRect(0, 0, CardWidth, CardHeight, source.GetCanvas(), cell * CardWidth, row * CardHeight);
    }
}

void LoadTransparentPicture(Bitmap& bitmap, const std::string& name, QRgb key)
{
    LoadRequiredCardPicture(bitmap, name);
    bitmap.SetTransparent(true);
    bitmap.SetTransparentColour(key);
}

std::string CatalogueFile(const std::string& kind)
{
    const std::string lower = CardArtLower(kind);
    if (lower == "backgrounds")
        return "plus/b01.dat";
    if (lower == "decks")
        return "plus/d01.dat";
    if (lower == "cards")
        return "plus/c01.dat";
    return {};
}

// The catalogue's lines split at their first "="; nothing for a missing catalogue.
std::vector<std::pair<std::string, std::string>> CatalogueEntries(const std::string& kind)
{
    std::vector<std::pair<std::string, std::string>> entries;
    const std::string file = CatalogueFile(kind);
    if (file.empty()) {
        ShowInfo("File not found:");
        return entries;
    }
    const auto bytes = ReadFileBytes(ProgramFolder() + file, FileLinks::Follow, FileReadLimit::Preferences);
    if (!bytes)
        return entries;
    QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
    QBuffer catalogue(&data);
    catalogue.open(QIODevice::ReadOnly);
    while (!catalogue.atEnd()) {
        QByteArray line = catalogue.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        const int equals = line.indexOf('=');
        if (equals < 0)
            entries.emplace_back(line.toStdString(), std::string());
        else
            entries.emplace_back(line.left(equals).toStdString(), line.mid(equals + 1).toStdString());
    }
    return entries;
}

}  // namespace

void ResetMissingPictureReports() { g_reportedMissingPictures.clear(); }

bool LoadLibraryImage(Bitmap& bitmap, const std::string& name)
{
    ICardArtLibrary& library = Services::CardArt();
    QImage picture;
    if (IsExtraLargeAddOnName(name)) {
        if (!library.CanOpenLibrary(ExtraLargeLibraryFile)) {
            // One message, then back to the built-in set at size B, which asks for no
            // extra-large picture; a failure inside that fallback only answers false.
            if (!g_extraLargeFallbackRunning) {
                g_extraLargeFallbackRunning = true;
                Services::Messages().Show("Can't find/load " + CardArtLower(ProgramFolder() + ExtraLargeLibraryFile),
                                          ProgramTitle, MessageButtons::Ok, MessageIcon::None);
                ResetCardSet();
                g_extraLargeFallbackRunning = false;
            }
            return false;
        }
        picture = library.LibraryBitmap(ExtraLargeLibraryFile, name);
    } else {
        picture = library.MainLibraryBitmap(name);
    }
    bitmap.AssignImage(picture);
    return bitmap.HasImage();
}

void DrawLibraryImage(Canvas& canvas, const std::string& name)
{
    Bitmap picture;
    if (LoadLibraryImage(picture, name))
        canvas.Draw(0, 0, picture);
}

void LoadCardBitmaps()
{
    if (CardStates.empty())
        return;
    const int generation = ++g_cardBitmapsGeneration;
    // A fallback inside one of the steps has rebuilt everything for the new size already.
    const auto overtaken = [generation] { return generation != g_cardBitmapsGeneration; };

    if (SettingIsYes(SettingsRecord::HasCustomizedCardsSet) || SettingIsYes(SettingsRecord::HasAdditionalCardsSet)) {
        LoadCustomCardSet("", true);
    } else {
        for (char suit : {'H', 'D', 'C', 'S'})
            BuildSuitBitmaps(suit);
    }
    if (overtaken())
        return;
    LoadRequiredCardPicture(EmptyPositionJQKImage, "W" + SizeText() + "009");
    if (overtaken())
        return;
    LoadCardBack();
    if (overtaken())
        return;
    LoadTransparentPicture(ShadowRightImage, "SHADOW_" + SizeText() + "1", ColourWhite);
    LoadTransparentPicture(ShadowBottomImage, "SHADOW_" + SizeText() + "2", ColourWhite);
    if (overtaken())
        return;
    LoadTransparentPicture(StackEdgeRightImage, "3D_BORDER_" + SizeText() + "1", ColourBlue);
    LoadTransparentPicture(StackEdgeBottomImage, "3D_BORDER_" + SizeText() + "2", ColourBlue);
    if (overtaken())
        return;
    LoadRequiredCardPicture(CardImages[JokerImageIndex], "JOKER_" + SizeText());
}

void BuildSuitBitmaps(char suitLetter)
{
    const std::string name = "C" + SizeText() + GetSetting(SettingsRecord::Card) + StripSuitFor(suitLetter);
    const int first = FirstFaceIndex(suitLetter);
    Bitmap strip;
    if (!LoadRequiredCardPicture(strip, name)) {
        for (int k = 0; k < 13; ++k)
            PaintMissingFace(CardImages[first + k]);
        return;
    }
    // The strip is read through a scratch picture of 6 x 4 cards, so that a strip smaller than
    // its five cells leaves white, not garbage, in the missing part.
    Bitmap scratch(6 * CardWidth, 4 * CardHeight);
    scratch.GetCanvas().CopyRect(0, 0, strip.Width(), strip.Height(), strip.GetCanvas(), 0, 0);
    CutThirteenFaces(scratch, first, 0);
}

void LoadCustomCardSet(const std::string& givenName, bool resetOnFailure)
{
    const bool isFile = !SettingIsYes(SettingsRecord::HasAdditionalCardsSet);
    std::string name = givenName;
    if (name.empty()) {
        if (SettingIsYes(SettingsRecord::HasCustomizedCardsSet)) {
            const std::string chosen = LookName("Customized_Cards_Set");
            name = CustomCardSetPath(chosen);
            // A name that would lead out of the folder is not looked for anywhere else.
            if (name.empty() && !chosen.empty()) {
                ShowInfo("Customized cards set image not found: " + chosen);
                if (resetOnFailure)
                    ResetCardSet();
                return;
            }
        } else {
            name = LookName("Additional_Cards_Set");
        }
    }
    if (name.empty())
        return;
    ICardArtLibrary& library = Services::CardArt();
    Bitmap sheet;
    if (isFile) {
        if (!library.IsValidPictureFile(name)) {
            ShowInfo((QFileInfo::exists(QString::fromLatin1(name)) ? "Image is not valid: "
                                                                   : "Customized cards set image not found: ") +
                     name);
            if (resetOnFailure)
                ResetCardSet();
            return;
        }
        char letter = ' ';
        if (!GetCardSetSize(name, letter)) {
            ShowInfo("The format of the Customized card set image is not valid.\r" + name);
            if (resetOnFailure)
                ResetCardSet();
            return;
        }
        sheet.AssignImage(library.LoadPictureFile(name));
    } else {
        sheet.AssignImage(library.LibraryBitmap(AddOnCardSetLibraryFile, name));
        if (!sheet.HasImage()) {
            ShowInfo("Error loading the Card Set: " + name + "\r" + "Please install again Quorvane Plus!");
            QFile::remove(QString::fromLatin1(DataFolder() + "Rnd_read.dat"));
            // The faces must not stay blank: back to the built-in set when allowed.
            if (resetOnFailure)
                ResetCardSet();
            return;
        }
    }
    // Suits in sheet order; the mono-colour modes start some suits on the heart or spade rows.
    const int mode = GameParams.MonoColourSuits();
    int row = mode == 1 ? 9 : 0;
    const char suits[] = {'H', 'D', 'C', 'S'};
    for (int s = 0; s < 4; ++s) {
        CutThirteenFaces(sheet, s * 13, row);
        if (mode == 1)
            row = 9;
        else if (mode == 2)
            row = suits[s] == 'H' ? 0 : 9;
        else
            row += 3;
    }
}

void LoadCardBack()
{
    if (SettingIsYes(SettingsRecord::HasCustomizedDeck)) {
        LoadCustomCardBack(CardBackImage, true);
        return;
    }
    if (SettingIsYes(SettingsRecord::HasAdditionalDeck)) {
        LoadCustomCardBack(CardBackImage, false);
        return;
    }
    const std::string back = GetSetting(SettingsRecord::Back_Card);
    const char size = CurrentCardSizeLetter();
    if (size != 'B' && back != "011") {
        Bitmap scratch;
        LoadRequiredCardPicture(scratch, "DB" + back);
        int width = 0, height = 0;
        CardSizeDimensions(size, width, height);
        CardBackImage.SetSize(width, height);
        CardBackImage.GetCanvas().StretchDraw(RectAt(0, 0, width, height), scratch);
    } else {
        LoadRequiredCardPicture(CardBackImage, "D" + SizeText() + back);
    }
    RoundBackCorners(CardBackImage);
}

void LoadCustomCardBack(Bitmap& target, bool customized)
{
    const std::string key = customized ? "Customized_Deck" : "Additional_Deck";
    std::string name = LookName(key);
    if (name.empty())
        return;
    ICardArtLibrary& library = Services::CardArt();
    QImage picture;
    bool usable = true;
    if (customized) {
        // A name that would lead out of the folder is reported as it stands.
        const std::string path = CustomDeckPath(name);
        if (!path.empty())
            name = path;
        if (path.empty() || !library.IsValidPictureFile(path)) {
            ShowInfo((!path.empty() && QFileInfo::exists(QString::fromLatin1(path))
                          ? "Image is not valid: "
                          : "Customized deck image not found: ") +
                     name);
            usable = false;
        } else {
            picture = library.LoadPictureFile(name);
        }
    } else {
        picture = library.LibraryBitmap(AddOnDeckLibraryFile, name);
        if (picture.isNull()) {
            ShowInfo("Error loading the Deck: " + name + "\r" + "Please install again Quorvane Plus!");
            QFile::remove(QString::fromLatin1(DataFolder() + "Rnd_read.dat"));
            usable = false;
        }
    }
    if (usable) {
        Bitmap loaded;
        loaded.AssignImage(picture);
        target.SetSize(CardWidth, CardHeight);
        target.GetCanvas().StretchDraw(RectAt(0, 0, CardWidth, CardHeight), loaded);
    } else {
        SetSetting(SettingsRecord::HasCustomizedDeck, "N");
        SetSetting(SettingsRecord::HasAdditionalDeck, "N");
        SetSetting(SettingsRecord::Back_Card, "011");
        ForgetLookPreferences({"Customized_Deck", "Additional_Deck"});
        LoadRequiredCardPicture(target, "D" + SizeText() + "011");
    }
    RoundBackCorners(target);
}

void RoundBackCorners(Bitmap& back)
{
    if (CurrentCardSizeLetter() != 'X')
        return;
    Canvas& canvas = back.GetCanvas();
    if (canvas.Pixel(3, 1) != ColourWhite)
        return;
    const int w = back.Width();
    const int h = back.Height();
    const int corners[12][2] = {
        {2, 1},     {2, 2},     {1, 2},     {w - 3, 1},     {w - 3, 2},     {w - 2, 2},
        {2, h - 2}, {2, h - 3}, {1, h - 3}, {w - 3, h - 2}, {w - 3, h - 3}, {w - 2, h - 3},
    };
    for (const auto& p : corners)
        canvas.SetPixel(p[0], p[1], ColourWhite);
}

void TileBackgroundImage(Canvas& canvas, int width, int height, const std::string& name, bool fromLibrary,
                         const Bitmap& bitmap)
{
    Bitmap picture;
    if (name.empty())
        picture.Assign(bitmap);
    else if (fromLibrary)
        LoadLibraryImage(picture, name);
    else
        picture.AssignImage(Services::CardArt().LoadPictureFile(name));
    const int w = picture.Width();
    const int h = picture.Height();
    if (w <= 0 || h <= 0)
        return;
    picture.SetTransparent(false);
    for (int x = 0; x <= width; x += w)
        canvas.Draw(x, 0, picture);
    // Then the whole first row downwards, a band at a time.
    for (int y = h; y <= height; y += h)
        canvas.CopyRect(0, y, width, h, canvas, 0, 0);
}

std::string PlaceholderLibraryName(const std::string& logicalName)
{
    const std::string name = CardArtLower(logicalName);
    const std::string size = SizeText();
    if (name == "deck")
        return "D" + size + GetSetting(SettingsRecord::Back_Card);
    static const std::pair<const char*, const char*> codes[] = {
        {"stockvisible", "_WASTE"},  {"firsttableauall", "004"}, {"stockup", "022"},       {"stockdown", "005"},
        {"stockstop", "008"},        {"foundation", "004"},      {"foundationa", "010"},   {"foundation11", "006"},
        {"foundation12", "003"},     {"foundation13", "011"},    {"position", "_TABLEAU"}, {"emptyposition", "001"},
        {"emptypositionjqk", "009"},
    };
    for (const auto& [logical, code] : codes)
        if (name == logical)
            return "W" + size + code;
    for (int n = 2; n <= 10; ++n)
        if (name == "foundation" + std::to_string(n))
            return "W" + size + "0" + std::to_string(10 + n);
    return {};
}

void LoadPilePlaceholder(Bitmap& bitmap, const std::string& logicalName)
{
    const std::string name = PlaceholderLibraryName(logicalName);
    if (name.empty()) {
        ShowInfo("Error: " + logicalName);
        return;
    }
    if (!LoadRequiredCardPicture(bitmap, name))
        return;
    if (CurrentCardSizeLetter() == 'X') {
        Bitmap scratch(CardWidth, CardHeight);
        scratch.GetCanvas().StretchDraw(RectAt(0, 0, CardWidth, CardHeight), bitmap);
        bitmap.SetSize(CardWidth, CardHeight);
        bitmap.GetCanvas().CopyRect(0, 0, CardWidth, CardHeight, scratch.GetCanvas(), 0, 0);
    }
}

std::string AddOnKeyByValue(const std::string& value, const std::string& kind)
{
    for (const auto& [key, text] : CatalogueEntries(kind))
        if (text.size() >= value.size() && text.compare(text.size() - value.size(), value.size(), value) == 0)
            return key;
    return {};
}

std::string AddOnValueByKey(const std::string& key, const std::string& kind)
{
    for (const auto& [entryKey, text] : CatalogueEntries(kind))
        if (CardArtStartsWith(entryKey, key))
            return text;
    return {};
}

std::string SwapNameAndGroup(const std::string& text)
{
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.pop_back();
    const std::size_t open = trimmed.find(" (");
    if (open == std::string::npos)
        return trimmed;
    trimmed.pop_back();  // the closing bracket
    return trimmed.substr(open + 2) + trimmed.substr(0, open);
}
