// own
#include "ui/startup/preference_keys.h"
#include "core/files/ini_file.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "core/files/system_info.h"
#include "engine/game/main_game.h"

// std
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>

namespace {

constexpr char kPreferenceSection[] = "Preference";

// A key whose value is copied as read into a settings field.
struct CopiedPreference {
    const char* key;
    const char* fallback;
    SettingField field;
};

// Rows that follow the card set and background keys, in the order start-up reads them.
constexpr CopiedPreference kLookAndPlayKeys[] = {
    {"Show_Time", "Y", SettingsRecord::Show_Time},
    {"Show_Score", "Y", SettingsRecord::Show_Score},
    {"Cards_Animate", "Y", SettingsRecord::Cards_Animate},
};

constexpr CopiedPreference kPlayKeys[] = {
    {"Piles_TT", "N", SettingsRecord::Piles_TT},
    {"Automatic_FaceUp", "Y", SettingsRecord::Automatic_FaceUp},
    {"Deal_Animation", "Y", SettingsRecord::Deal_Animation},
    {"Redeal_Animation", "Y", SettingsRecord::Redeal_Animation},
};

constexpr CopiedPreference kConfirmAndSoundKeys[] = {
    {"Undo_Enabled", "0", SettingsRecord::Undo_Enabled},
    {"ConfirmQuitGame", "N", SettingsRecord::ConfirmQuitGame},
    {"ConfirmEnterHiScores", "Y", SettingsRecord::ConfirmEnterHiScores},
    {"Sounds_Enabled", "Y", SettingsRecord::Sounds_Enabled},
    {"Sounds_About", "Y", SettingsRecord::Sounds_About},
    {"Sounds_Autoplay", "Y", SettingsRecord::Sounds_Autoplay},
    {"Sounds_CardDown", "Y", SettingsRecord::Sounds_CardDown},
    {"Sounds_CardUp", "Y", SettingsRecord::Sounds_CardUp},
    {"Sounds_NewHiScores", "Y", SettingsRecord::Sounds_NewHiScores},
    {"Sounds_FaceUp", "Y", SettingsRecord::Sounds_FaceUp},
    {"Sounds_GameWon", "Y", SettingsRecord::Sounds_GameWon},
    {"Sounds_HiScores", "Y", SettingsRecord::Sounds_HiScores},
    {"Sounds_NewGame", "N", SettingsRecord::Sounds_NewGame},
    {"Sounds_Pairing", "Y", SettingsRecord::Sounds_Pairing},
    {"Sounds_Redeal", "Y", SettingsRecord::Sounds_Redeal},
    {"Sounds_Redeal_Without_Animation", "Y", SettingsRecord::Sounds_Redeal_Without_Animation},
    {"Sounds_Redo", "Y", SettingsRecord::Sounds_Redo},
    {"Sounds_Restart", "Y", SettingsRecord::Sounds_Restart},
    {"Sounds_Shuffle", "Y", SettingsRecord::Sounds_Shuffle},
    {"Sounds_Splash", "Y", SettingsRecord::Sounds_Splash},
    {"Sounds_Stock", "Y", SettingsRecord::Sounds_Stock},
    {"Sounds_Foundation", "Y", SettingsRecord::Sounds_Foundation},
    {"Sounds_Tableau", "Y", SettingsRecord::Sounds_Tableau},
    {"Sounds_Undo", "Y", SettingsRecord::Sounds_Undo},
    {"Random_Background", "N", SettingsRecord::Random_Background},
    {"Random_Card", "N", SettingsRecord::Random_Card},
    {"Random_Deck", "N", SettingsRecord::Random_Deck},
    {"VertScrollBar", "Y", SettingsRecord::VertScrollBar},
    {"ShowPilesSize", "N", SettingsRecord::ShowPilesSize},
    {"Show_Main_Popup_Menu", "Y", SettingsRecord::Show_Main_Popup_Menu},
    {"Show_Partial_Hidden_Card", "Y", SettingsRecord::Show_Partial_Hidden_Card},
    {"RightClick_To_Foundations", "Y", SettingsRecord::RightClick_To_Foundations},
    {"RightClick_To_Tableaus", "Y", SettingsRecord::RightClick_To_Tableaus},
    {"DoubleClick_To_Foundations", "Y", SettingsRecord::DoubleClick_To_Foundations},
    {"DoubleClick_To_Tableaus", "N", SettingsRecord::DoubleClick_To_Tableaus},
};

// The add-on and customized look keys: each sets a "Y"/"N" mark of whether a name is stored.
struct NamedLookKey {
    const char* key;
    SettingField mark;
};
constexpr NamedLookKey kNamedLookKeys[] = {
    {"Customized_Background", SettingsRecord::HasCustomizedBackground},
    {"Additional_Background", SettingsRecord::HasAdditionalBackground},
    {"Customized_Deck", SettingsRecord::HasCustomizedDeck},
    {"Additional_Deck", SettingsRecord::HasAdditionalDeck},
    {"Customized_Cards_Set", SettingsRecord::HasCustomizedCardsSet},
    {"Additional_Cards_Set", SettingsRecord::HasAdditionalCardsSet},
};

std::string ReadPref(const IniFile& ini, const char* key, const std::string& fallback)
{
    return ini.ReadString(kPreferenceSection, key, fallback);
}

int ReadPrefInt(const IniFile& ini, const char* key, int fallback)
{
    return ini.ReadInteger(kPreferenceSection, key, fallback);
}

void CopyKeys(const IniFile& ini, const CopiedPreference* first, const CopiedPreference* last)
{
    for (const CopiedPreference* row = first; row != last; ++row)
        SetSetting(row->field, ReadPref(ini, row->key, row->fallback));
}

std::int16_t ToEntry(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

std::string CopiedPreferenceDefault(const std::string& key)
{
    for (const std::span<const CopiedPreference> table :
         {std::span<const CopiedPreference>(kLookAndPlayKeys), std::span<const CopiedPreference>(kPlayKeys),
          std::span<const CopiedPreference>(kConfirmAndSoundKeys)})
        for (const CopiedPreference& row : table)
            if (key == row.key)
                return row.fallback;
    return {};
}

StartupPreferences ReadStartupPreferences(IniFile& ini, bool lowColourScreen)
{
    StartupPreferences window;

    window.useSkins = ReadPref(ini, "Use_Skins", "N") == "Y";
    MainGame->UseSkins() = window.useSkins ? 1 : 0;
    window.skinName = ReadPref(ini, "Skin_name", "");
    SetSetting(SettingsRecord::Show_ToolTips, ReadPref(ini, "Show_ToolTips", "Y"));
    window.toolBarLarge = ReadPref(ini, "ToolBar_Large", "Y") == "Y";
    window.toolBarFlat = ReadPref(ini, "ToolBar_Flat", "Y") == "Y";

    const int back = ReadPrefInt(ini, "Back_Card", 11);
    SetSettingPadded(SettingsRecord::Back_Card, back == 0 ? 1 : back);
    int card = ReadPrefInt(ini, "Card", lowColourScreen ? 3 : 1);
    if (card == 5) {
        card = 1;
        ini.WriteInteger(kPreferenceSection, "Card", 1);
    }
    SetSettingPadded(SettingsRecord::Card, card);
    SetSetting(SettingsRecord::Card_Size, ReadPref(ini, "Card_Size", "B"));

    const std::string picture = ReadPref(ini, "Background_bmp", "");
    SetSetting(SettingsRecord::Background_bmp, picture.empty() ? "0" : picture);
    SetSettingInt(SettingsRecord::Background_Fixed_Col, ReadPrefInt(ini, "Background_Fixed_Col", 32768));
    const int colour = ReadPrefInt(ini, "Background_Col", ButtonFaceColourValue);
    SetSettingInt(SettingsRecord::Background_Col, colour == 0 ? ButtonFaceColourValue : colour);
    SetSetting(SettingsRecord::Background_def, ReadPref(ini, "Background_def", "N"));
    SetSetting(SettingsRecord::Fade_Background, ReadPref(ini, "Fade_Background", "Y"));
    for (const NamedLookKey& row : kNamedLookKeys)
        SetSetting(row.mark, ReadPref(ini, row.key, "").empty() ? "N" : "Y");

    SetSettingPadded(SettingsRecord::Game, ReadPrefInt(ini, "Game", 18));
    SetSetting(SettingsRecord::Game_name, ReadPref(ini, "Game_name", "Spider"));

    CopyKeys(ini, std::begin(kLookAndPlayKeys), std::end(kLookAndPlayKeys));
    window.showTime = SettingIsYes(SettingsRecord::Show_Time);
    window.showScore = SettingIsYes(SettingsRecord::Show_Score);
    // Shadows follow the animation choice unless the player set them apart.
    SetSetting(SettingsRecord::Cards_Shadowed,
               ReadPref(ini, "Cards_Shadowed", GetSetting(SettingsRecord::Cards_Animate)));
    CopyKeys(ini, std::begin(kPlayKeys), std::end(kPlayKeys));

    SetSettingInt(SettingsRecord::Language, ReadPrefInt(ini, "Language", 20000));
    SetSettingInt(SettingsRecord::Speed_Move_Card, ReadPrefInt(ini, "Speed_Move_Card", 10));
    SetSetting(SettingsRecord::UserDefault, ReadPref(ini, "UserDefault", ""));
    CopyKeys(ini, std::begin(kConfirmAndSoundKeys), std::end(kConfirmAndSoundKeys));

    MainGame->FastSearchType() = ToEntry(ini.ReadInteger("Settings", "Games_Fast_Search_Type", 0));
    MainGame->StatisticsDisabled() = ReadPref(ini, "Disable_Statistics", "N") == "Y" ? 1 : 0;
    const int clickToMove = ReadPref(ini, "Move_Cards_DragAndDrop", "Y") == "Y" ? 0 : 1;
    MainGame->ClickToMovePref() = ToEntry(clickToMove);
    MainGame->ClickToMoveNow() = ToEntry(clickToMove);
    SetSettingInt(SettingsRecord::Cursor, ReadPrefInt(ini, "Cursor", 10));
    MainGame->HighlightFoundationMark() = ToEntry(ReadPrefInt(ini, "HighLights_Foundations_Mark", 0));
    MainGame->RandomGameType() = ToEntry(ini.ReadInteger("Settings", "Random_Game_Type", 2));
    window.showMoves = ReadPref(ini, "Show_Total_Moves", "N") == "Y";

    MainGame->AutoPlayAllGames() = ToEntry(ReadPrefInt(ini, "AutoPlay_All_Games", 1));
    window.autoPlayOn = MainGame->AutoPlayAllGames() == 1 && ReadPref(ini, "AutoPlay", "Y") == "Y";
    window.migrateOldFavourites = !ini.ReadString("Favourite Games", "Game000", "").empty();
    MainGame->BackgroundMusicPlayNum() = ToEntry(ini.ReadInteger("Parameters", "Background_Music_Play_Num", 1));

    SetSetting(SettingsRecord::MemoryWarning, "Y");
    SetSetting(SettingsRecord::ScoringMode, "01");
    return window;
}

std::string ReadToolBarLarge() { return ReadPreference(kPreferenceSection, "ToolBar_Large", "Y"); }

bool ReadToolBarXP() { return ReadPreference(kPreferenceSection, "ToolBar_XP", IsWindowsXP() ? "Y" : "N") == "Y"; }

void WriteToolBarXP(bool xp) { WritePreference(kPreferenceSection, "ToolBar_XP", xp ? "Y" : "N"); }
