// own
#include "table/cards/card_sets.h"
#include "core/files/data_folder.h"
#include "core/services/message_box.h"
#include "core/settings/picked_look.h"
#include "core/settings/preferences.h"
#include "core/text/record_name.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/files/system_info.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "table/cards/card_art_library.h"
#include "table/cards/card_images.h"
#include "table/places/card_size.h"
#include "table/table_metrics.h"

// Qt
#include <QFile>

PixelRect CardRect{0, 0, 71, 96};

namespace {

struct CardSheetSize {
    char letter;
    int width;
    int height;
};

constexpr CardSheetSize kCardSheetSizes[] = {
    {'N', 245, 792}, {'M', 295, 960}, {'B', 355, 1152}, {'S', 425, 1380}, {'X', 510, 1656},
};

// Sets that were once customized sheets and now ship in the add-on library.
constexpr const char* kCardSetsMovedToAddOn[] = {
    "Children's Card Set",
    "Small (16 colors)",
    "Traditional English Playing Cards",
};

bool IsCardSizeLetter(char letter) { return letter && std::string("NMBSX").find(letter) != std::string::npos; }

}  // namespace

char CurrentCardSizeLetter()
{
    const std::string stored = GetSetting(SettingsRecord::Card_Size);
    return stored.size() == 1 && IsCardSizeLetter(stored[0]) ? stored[0] : 'B';
}

std::string DefaultCardSetForScreen() { return ScreenColourCount() > 256 ? "001" : "003"; }

std::string CustomCardSetPath(const std::string& name)
{
    if (name.empty())
        return {};
    return PathInFolder(DataFolder() + "custom card sets", name + ".crs").value_or(std::string());
}

std::string CustomDeckPath(const std::string& name)
{
    if (name.empty())
        return {};
    return PathInFolder(DataFolder() + "custom decks", name + ".bmp").value_or(std::string());
}

bool GetCardSetSize(const std::string& sheetName, char& sizeLetter)
{
    sizeLetter = ' ';
    bool isFile = !SettingIsYes(SettingsRecord::HasAdditionalCardsSet);
    std::string name = sheetName;
    if (name.empty()) {
        const bool customized = SettingIsYes(SettingsRecord::HasCustomizedCardsSet);
        name = LookName(customized ? "Customized_Cards_Set" : "Additional_Cards_Set");
        if (isFile) {
            for (const char* moved : kCardSetsMovedToAddOn) {
                if (name != moved || QFile::exists(QString::fromLatin1(CustomCardSetPath(name))))
                    continue;
                name = AddOnKeyByValue(name, "Cards");
                SetSetting(SettingsRecord::HasCustomizedCardsSet, "N");
                SetSetting(SettingsRecord::HasAdditionalCardsSet, "Y");
                WritePreference("Preference", "Customized_Cards_Set", "");
                WritePreference("Preference", "Additional_Cards_Set", name);
                isFile = false;
                break;
            }
        }
        if (isFile && SettingIsYes(SettingsRecord::HasCustomizedCardsSet))
            name = CustomCardSetPath(name);
    }
    if (name.empty())
        return false;

    ICardArtLibrary& library = Services::CardArt();
    QImage sheet;
    if (isFile) {
        if (!library.IsValidPictureFile(name))
            return false;
        sheet = library.LoadPictureFile(name);
    } else {
        sheet = library.LibraryBitmap(AddOnCardSetLibraryFile, name);
        if (sheet.isNull()) {
            ShowInfo("Error loading the Card Set: " + name + "\r" + "Please install again Quorvane Plus!");
            QFile::remove(QString::fromLatin1(DataFolder() + "Rnd_read.dat"));
            return false;
        }
    }
    for (const CardSheetSize& size : kCardSheetSizes)
        if (sheet.width() == size.width && sheet.height() == size.height) {
            sizeLetter = size.letter;
            return true;
        }
    return false;
}

void ApplyCardSet()
{
    if (SettingIsYes(SettingsRecord::HasCustomizedCardsSet) || SettingIsYes(SettingsRecord::HasAdditionalCardsSet)) {
        char letter = ' ';
        if (GetCardSetSize("", letter)) {
            SetSetting(SettingsRecord::Card_Size, std::string(1, letter));
        } else {
            SetSetting(SettingsRecord::HasCustomizedCardsSet, "N");
            SetSetting(SettingsRecord::HasAdditionalCardsSet, "N");
            if (TableMetrics().ScreenWidth() > 649) {
                SetSetting(SettingsRecord::Card_Size, "B");
                SetSetting(SettingsRecord::Card, DefaultCardSetForScreen());
            } else {
                SetSetting(SettingsRecord::Card, "003");
                SetSetting(SettingsRecord::Card_Size, "M");
            }
            // A random pick that fails changes the deal only; the player's own set is stored anew.
            if (!ForgetLookPreferences({"Customized_Cards_Set", "Additional_Cards_Set"})) {
                WritePreference("Preference", "Card", GetSetting(SettingsRecord::Card));
                WritePreference("Preference", "Card_Size", GetSetting(SettingsRecord::Card_Size));
            }
        }
    }
    SetCardSize(CurrentCardSizeLetter());
    CardRect = {0, 0, CardWidth, CardHeight};
    DragRect = CardRect;
    LoadCardBitmaps();
    DragImage.Assign(CardImages[0]);
    // The faces now follow the game's mono-colour mode: preparing that game need not build them again.
    if (MainGame)
        MainGame->MonoSuitModeApplied() = static_cast<std::int16_t>(GameParams.MonoColourSuits());
}

void UsePredefinedCardSize(char sizeLetter)
{
    SetSetting(SettingsRecord::HasCustomizedCardsSet, "N");
    SetSetting(SettingsRecord::HasAdditionalCardsSet, "N");
    SetSetting(SettingsRecord::Card_Size, std::string(1, sizeLetter));
    SetSetting(SettingsRecord::Card, sizeLetter == 'M' || sizeLetter == 'N' ? "003" : DefaultCardSetForScreen());
}

void ResetCardSet()
{
    SetSetting(SettingsRecord::Card_Size, "B");
    for (SettingField flag : {SettingsRecord::HasCustomizedCardsSet, SettingsRecord::HasAdditionalCardsSet,
                              SettingsRecord::HasCustomizedDeck, SettingsRecord::HasAdditionalDeck})
        SetSetting(flag, "N");
    SetSetting(SettingsRecord::Card, DefaultCardSetForScreen());
    if (!ForgetLookPreferences({"Customized_Cards_Set", "Additional_Cards_Set", "Customized_Deck", "Additional_Deck"}))
        WritePreference("Preference", "Card", GetSetting(SettingsRecord::Card));
    ApplyCardSet();
}

void CheckCardSet004()
{
    if (GetSetting(SettingsRecord::Card) == "004" && Services::CardArt().MainLibraryBitmap("CB004H").isNull())
        SetSetting(SettingsRecord::Card, "001");
}
