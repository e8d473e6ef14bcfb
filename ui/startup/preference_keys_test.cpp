// own
#include "ui/startup/preference_keys.h"
#include "core/files/ini_file.h"
#include "core/files/safe_file.h"
#include "core/settings/settings_record.h"
#include "engine/game/main_game.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"

// std
#include <gtest/gtest.h>

namespace {

class PreferenceKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSettings();
        CreateMainGame();
    }
    void TearDown() override { FreeMainGame(); }
    std::string Cfg() const { return folders_.Data() + "Cfg.dat"; }
    StartupPreferences ReadWith(const std::string& text, bool lowColour = false)
    {
        WriteFileAtomically(Cfg(), text);
        IniFile ini(Cfg());
        return ReadStartupPreferences(ini, lowColour);
    }

    ScopedFakeServices services_;
    ScopedDataFolder folders_;
};

struct SettingDefault {
    const char* key;
    SettingField field;
    const char* expected;
};

TEST_F(PreferenceKeysTest, AnEmptyFileGivesEveryKeyItsDefault)
{
    const StartupPreferences window = ReadWith("");
    const SettingDefault rows[] = {
        {"Show_ToolTips", SettingsRecord::Show_ToolTips, "Y"},
        {"Back_Card", SettingsRecord::Back_Card, "011"},
        {"Card", SettingsRecord::Card, "001"},
        {"Card_Size", SettingsRecord::Card_Size, "B"},
        {"Background_bmp", SettingsRecord::Background_bmp, "0"},
        {"Background_Fixed_Col", SettingsRecord::Background_Fixed_Col, "32768"},
        {"Background_Col", SettingsRecord::Background_Col, "-2147483633"},
        {"Background_def", SettingsRecord::Background_def, "N"},
        {"Fade_Background", SettingsRecord::Fade_Background, "Y"},
        {"Customized_Background", SettingsRecord::HasCustomizedBackground, "N"},
        {"Additional_Background", SettingsRecord::HasAdditionalBackground, "N"},
        {"Customized_Deck", SettingsRecord::HasCustomizedDeck, "N"},
        {"Additional_Deck", SettingsRecord::HasAdditionalDeck, "N"},
        {"Customized_Cards_Set", SettingsRecord::HasCustomizedCardsSet, "N"},
        {"Additional_Cards_Set", SettingsRecord::HasAdditionalCardsSet, "N"},
        {"Game", SettingsRecord::Game, "0018"},
        {"Game_name", SettingsRecord::Game_name, "Spider"},
        {"Show_Time", SettingsRecord::Show_Time, "Y"},
        {"Show_Score", SettingsRecord::Show_Score, "Y"},
        {"Cards_Animate", SettingsRecord::Cards_Animate, "Y"},
        {"Cards_Shadowed", SettingsRecord::Cards_Shadowed, "Y"},
        {"Piles_TT", SettingsRecord::Piles_TT, "N"},
        {"Automatic_FaceUp", SettingsRecord::Automatic_FaceUp, "Y"},
        {"Deal_Animation", SettingsRecord::Deal_Animation, "Y"},
        {"Redeal_Animation", SettingsRecord::Redeal_Animation, "Y"},
        {"Language", SettingsRecord::Language, "20000"},
        {"Speed_Move_Card", SettingsRecord::Speed_Move_Card, "10"},
        {"UserDefault", SettingsRecord::UserDefault, ""},
        {"Undo_Enabled", SettingsRecord::Undo_Enabled, "0"},
        {"ConfirmQuitGame", SettingsRecord::ConfirmQuitGame, "N"},
        {"ConfirmEnterHiScores", SettingsRecord::ConfirmEnterHiScores, "Y"},
        {"Sounds_Enabled", SettingsRecord::Sounds_Enabled, "Y"},
        {"Sounds_About", SettingsRecord::Sounds_About, "Y"},
        {"Sounds_Autoplay", SettingsRecord::Sounds_Autoplay, "Y"},
        {"Sounds_CardDown", SettingsRecord::Sounds_CardDown, "Y"},
        {"Sounds_CardUp", SettingsRecord::Sounds_CardUp, "Y"},
        {"Sounds_NewHiScores", SettingsRecord::Sounds_NewHiScores, "Y"},
        {"Sounds_FaceUp", SettingsRecord::Sounds_FaceUp, "Y"},
        {"Sounds_GameWon", SettingsRecord::Sounds_GameWon, "Y"},
        {"Sounds_HiScores", SettingsRecord::Sounds_HiScores, "Y"},
        {"Sounds_NewGame", SettingsRecord::Sounds_NewGame, "N"},
        {"Sounds_Pairing", SettingsRecord::Sounds_Pairing, "Y"},
        {"Sounds_Redeal", SettingsRecord::Sounds_Redeal, "Y"},
        {"Sounds_Redeal_Without_Animation", SettingsRecord::Sounds_Redeal_Without_Animation, "Y"},
        {"Sounds_Redo", SettingsRecord::Sounds_Redo, "Y"},
        {"Sounds_Restart", SettingsRecord::Sounds_Restart, "Y"},
        {"Sounds_Shuffle", SettingsRecord::Sounds_Shuffle, "Y"},
        {"Sounds_Splash", SettingsRecord::Sounds_Splash, "Y"},
        {"Sounds_Stock", SettingsRecord::Sounds_Stock, "Y"},
        {"Sounds_Foundation", SettingsRecord::Sounds_Foundation, "Y"},
        {"Sounds_Tableau", SettingsRecord::Sounds_Tableau, "Y"},
        {"Sounds_Undo", SettingsRecord::Sounds_Undo, "Y"},
        {"Random_Background", SettingsRecord::Random_Background, "N"},
        {"Random_Card", SettingsRecord::Random_Card, "N"},
        {"Random_Deck", SettingsRecord::Random_Deck, "N"},
        {"VertScrollBar", SettingsRecord::VertScrollBar, "Y"},
        {"ShowPilesSize", SettingsRecord::ShowPilesSize, "N"},
        {"Show_Main_Popup_Menu", SettingsRecord::Show_Main_Popup_Menu, "Y"},
        {"Show_Partial_Hidden_Card", SettingsRecord::Show_Partial_Hidden_Card, "Y"},
        {"RightClick_To_Foundations", SettingsRecord::RightClick_To_Foundations, "Y"},
        {"RightClick_To_Tableaus", SettingsRecord::RightClick_To_Tableaus, "Y"},
        {"DoubleClick_To_Foundations", SettingsRecord::DoubleClick_To_Foundations, "Y"},
        {"DoubleClick_To_Tableaus", SettingsRecord::DoubleClick_To_Tableaus, "N"},
        {"Cursor", SettingsRecord::Cursor, "10"},
        {"(start-up) MemoryWarning", SettingsRecord::MemoryWarning, "Y"},
        {"(start-up) ScoringMode", SettingsRecord::ScoringMode, "01"},
    };
    for (const SettingDefault& row : rows)
        EXPECT_EQ(GetSetting(row.field), row.expected) << row.key;

    struct EntryDefault {
        const char* key;
        int value;
        int expected;
    };
    const EntryDefault entries[] = {
        {"Use_Skins", MainGame->UseSkins(), 0},
        {"[Settings] Games_Fast_Search_Type", MainGame->FastSearchType(), 0},
        {"Disable_Statistics", MainGame->StatisticsDisabled(), 0},
        {"Move_Cards_DragAndDrop (preference)", MainGame->ClickToMovePref(), 0},
        {"Move_Cards_DragAndDrop (this game)", MainGame->ClickToMoveNow(), 0},
        {"HighLights_Foundations_Mark", MainGame->HighlightFoundationMark(), 0},
        {"[Settings] Random_Game_Type", MainGame->RandomGameType(), 2},
        {"AutoPlay_All_Games", MainGame->AutoPlayAllGames(), 1},
        {"[Parameters] Background_Music_Play_Num", MainGame->BackgroundMusicPlayNum(), 1},
    };
    for (const EntryDefault& row : entries)
        EXPECT_EQ(row.value, row.expected) << row.key;

    EXPECT_FALSE(window.useSkins);
    EXPECT_EQ(window.skinName, "");
    EXPECT_TRUE(window.toolBarLarge);
    EXPECT_TRUE(window.toolBarFlat);
    EXPECT_TRUE(window.showTime);
    EXPECT_TRUE(window.showScore);
    EXPECT_FALSE(window.showMoves) << "Show_Total_Moves";
    EXPECT_TRUE(window.autoPlayOn) << "AutoPlay";
    EXPECT_FALSE(window.migrateOldFavourites);
    EXPECT_EQ(ReadFileBytes(Cfg()).value_or("?"), "") << "reading writes nothing";
}

TEST_F(PreferenceKeysTest, ALowColourScreenDefaultsToCardSetThree)
{
    ReadWith("", true);
    EXPECT_EQ(GetSetting(SettingsRecord::Card), "003");
}

TEST_F(PreferenceKeysTest, StoredValuesAndTheirRepairs)
{
    const StartupPreferences window = ReadWith(
        "[Preference]\r\nCard=5\r\nBack_Card=0\r\nBackground_Col=0\r\nBackground_bmp=\r\nCards_Animate=N\r\n"
        "Move_Cards_DragAndDrop=N\r\nGame=7\r\nCustomized_Deck=Mine\r\nUse_Skins=Y\r\nSkin_name=Blue\r\n"
        "AutoPlay_All_Games=2\r\nShow_Total_Moves=Y\r\nCursor=12\r\n"
        "[Favourite Games]\r\nGame000=Klondike\r\n");
    EXPECT_EQ(GetSetting(SettingsRecord::Card), "001") << "card set 5 becomes 1";
    EXPECT_EQ(IniFile(Cfg()).ReadString("Preference", "Card", ""), "1") << "and is written back";
    EXPECT_EQ(GetSetting(SettingsRecord::Back_Card), "001") << "a back of 0";
    EXPECT_EQ(GetSetting(SettingsRecord::Background_Col), "-2147483633") << "a colour of 0";
    EXPECT_EQ(GetSetting(SettingsRecord::Background_bmp), "0");
    EXPECT_EQ(GetSetting(SettingsRecord::Cards_Animate), "N");
    EXPECT_EQ(GetSetting(SettingsRecord::Cards_Shadowed), "N") << "follows Cards_Animate without a key of its own";
    EXPECT_EQ(MainGame->ClickToMovePref(), 1);
    EXPECT_EQ(MainGame->ClickToMoveNow(), 1);
    EXPECT_EQ(GetSetting(SettingsRecord::Game), "0007");
    EXPECT_EQ(GetSetting(SettingsRecord::HasCustomizedDeck), "Y");
    EXPECT_EQ(MainGame->UseSkins(), 1);
    EXPECT_EQ(window.skinName, "Blue");
    EXPECT_FALSE(window.autoPlayOn) << "per-game automatic play does not switch the command on";
    EXPECT_TRUE(window.showMoves);
    EXPECT_TRUE(window.migrateOldFavourites);
    EXPECT_EQ(GetSetting(SettingsRecord::Cursor), "12");
}

TEST_F(PreferenceKeysTest, ShadowsKeepTheirOwnKeyAndKeysIgnoreCase)
{
    ReadWith("[preference]\r\ncards_animate=N\r\nCARDS_SHADOWED=Y\r\nautoplay=N\r\n");
    EXPECT_EQ(GetSetting(SettingsRecord::Cards_Shadowed), "Y");
    IniFile ini(Cfg());
    EXPECT_FALSE(ReadStartupPreferences(ini, false).autoPlayOn);
}

}  // namespace
