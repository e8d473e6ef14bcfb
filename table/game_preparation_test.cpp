// own
#include "table/game_preparation.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "platform/canvas.h"
#include "table/cards/card_images.h"
#include "table/cards/card_sets.h"
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"
#include "tests/support/fake_advice_boxes.h"
#include "tests/support/fake_card_art.h"
#include "tests/support/fake_neighbours.h"
#include "tests/support/fake_services.h"
#include "tests/support/fake_table_metrics.h"
#include "tests/support/game_files_fixture.h"
#include "tests/support/scoped_data_folder.h"

// Qt
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// std
#include <gtest/gtest.h>
#include <memory>

namespace {

// Game codes of the catalogue below by the room their layout needs.
constexpr int kNeedsSizeAny = 7;  // preferred size 0
constexpr int kNeedsSize1 = 300;
constexpr int kNeedsSize2 = 18;
constexpr int kNeedsSize3 = 1;

// The fixture games with one more that states no preferred card size.
std::string WriteCatalogueWithAnySizeGame(const QTemporaryDir& dir)
{
    const QString folder = dir.path();
    for (const char* file : {"0001-klondike.game", "0018-spider.game", "0300-forty-thieves.game"})
        QFile::copy(QString::fromStdString(FixtureGamesFolder() + "/" + file), folder + "/" + file);
    QFile anySize(folder + "/0007-any-size.game");
    anySize.open(QIODevice::WriteOnly);
    anySize.write("code = 7\nbase = 300\ntype = 1\nname = Any Size\nPreferredCardSize = 0\n");
    anySize.close();
    return folder.toStdString();
}

class GamePreparationTest : public ::testing::Test {
protected:
    GamePreparationTest() : games(WriteCatalogueWithAnySizeGame(catalogueDir)) {}

    void SetUp() override
    {
        ResetSettings(true);
        ResetMissingPictureReports();
        art.AddStandardArt({"001", "003"}, {"005", "011"});
        MainGame->MonoSuitModeApplied() = 4;
    }
    void TearDown() override
    {
        ResetSettings(true);
        SetCardSize('B');
    }

    // A new game on a screen of that width, as after a change of game (notice state 0).
    void Prepare(int screenWidth, int code)
    {
        metrics.SetWindow(screenWidth, 768, screenWidth, 600);
        SetSettingInt(SettingsRecord::Game, code);
        SetSetting(SettingsRecord::Game_name, "Game " + std::to_string(code));
        MainGame->CardSizeNoticeState() = 0;
        PrepareGame();
    }
    void Choose(const std::string& size, const std::string& kept = "")
    {
        SetSetting(SettingsRecord::Card_Size, size);
        SetSetting(SettingsRecord::Card, "001");
        SetSetting(SettingsRecord::SavedCardSize, kept);
        SetSetting(SettingsRecord::SavedCard, kept.empty() ? "" : "001");
    }
    void ForgetNoticesShown()
    {
        MainGame->Notice640Shown() = 0;
        MainGame->Notice1024Shown() = 0;
        MainGame->CardSizeNoticeShown() = 0;
        advice.boxes.shown.clear();
    }
    std::string WriteSheet(const std::string& name, char size)
    {
        QDir().mkpath(QString::fromStdString(folder.Data() + "custom card sets"));
        const std::string path = folder.Data() + "custom card sets/" + name + ".crs";
        FakeCardSheet(9, size).save(QString::fromStdString(path), "BMP");
        return path;
    }

    QTemporaryDir catalogueDir;
    ScopedFakeServices services;
    ScopedDataFolder folder;
    ScopedGameFiles games;
    ScopedFakeTableMetrics metrics;
    ScopedFakeCardArt art;
    ScopedFakeAdviceBoxes advice;
};

TEST_F(GamePreparationTest, TheScreenForcesTheCardSizeByTheFirstRowThatApplies)
{
    struct Case {
        const char* row;
        int width;
        int code;
        const char* chosen;
        const char* kept;
        char size;
        const char* set;
        const char* notice;  // the start of the advice text; empty for none
    };
    const Case cases[] = {
        {"1: change to M", 640, kNeedsSize1, "B", "", 'M', "003", "Your video card's display is 640x480"},
        {"1: already M", 640, kNeedsSize1, "M", "", 'M', "001", ""},
        {"2: change to N", 640, kNeedsSize2, "S", "", 'N', "003", "Your video card's display is 640x480"},
        {"3: change to M", 800, kNeedsSize2, "B", "", 'M', "003", "Your video card's display is 800x600"},
        {"4: change to N", 800, kNeedsSize3, "X", "", 'N', "003", "Your video card's display is 800x600"},
        {"5: S to B", 1024, kNeedsSize2, "S", "", 'B', "001", "You have selected the Large"},
        {"5: X to B", 1024, kNeedsSize2, "X", "", 'B', "001", "You have selected the Extra Large"},
        {"5: B stays", 1024, kNeedsSize2, "B", "", 'B', "001", ""},
        {"5: M stays, and ends the search", 1024, kNeedsSize2, "M", "", 'M', "001", ""},
        {"6: change to M", 1024, kNeedsSize3, "B", "", 'M', "003", "Your video card's display is 1024x768"},
        {"7: S to B", 640, kNeedsSizeAny, "S", "", 'B', "001", "You have selected the Large"},
        {"7: kept X, M to B; a kept choice gives no notice", 640, kNeedsSizeAny, "M", "X", 'B', "001", ""},
        {"8: X to S", 800, kNeedsSizeAny, "X", "", 'S', "001", "You have selected the Extra Large"},
        {"8: X to B for size 1", 800, kNeedsSize1, "X", "", 'B', "001", "You have selected the Extra Large"},
        {"9: S to B for size 1", 800, kNeedsSize1, "S", "", 'B', "001", "You have selected the Large"},
        {"no row: S on 800 for any size", 800, kNeedsSizeAny, "S", "", 'S', "001", ""},
        {"not limited: X on 1024", 1024, kNeedsSize1, "X", "", 'X', "001", ""},
        {"not limited: S on 1280", 1280, kNeedsSize3, "S", "", 'S', "001", ""},
        {"an unknown letter counts as B", 1024, kNeedsSize2, "Q", "", 'B', "001", ""},
    };
    for (const Case& c : cases) {
        ResetSettings(true);
        ForgetNoticesShown();
        Choose(c.chosen, c.kept);
        ApplyCardSet();  // the pictures in force match the choice, as after start-up
        Prepare(c.width, c.code);
        EXPECT_EQ(CurrentCardSizeLetter(), c.size) << c.row;
        EXPECT_EQ(GetSetting(SettingsRecord::Card), c.set) << c.row;
        int w = 0, h = 0;
        CardSizeDimensions(c.size, w, h);
        EXPECT_EQ(CardWidth, w) << c.row;
        EXPECT_EQ(CardImages[0].Width(), w) << c.row;
        if (*c.notice) {
            ASSERT_EQ(advice.boxes.shown.size(), 1u) << c.row;
            EXPECT_EQ(advice.boxes.shown[0].text.rfind(c.notice, 0), 0u) << c.row << ": " << advice.boxes.shown[0].text;
            EXPECT_NE(advice.boxes.shown[0].text.find("Game " + std::to_string(c.code) + " using"), std::string::npos)
                << c.row;
        } else {
            EXPECT_TRUE(advice.boxes.shown.empty()) << c.row;
        }
    }
}

TEST_F(GamePreparationTest, ThePlayersChosenSizeAndSetAreKeptWhileForcedAndComeBack)
{
    WriteSheet("Mine", 'S');
    WritePreference("Preference", "Customized_Cards_Set", "Mine");
    SetSetting(SettingsRecord::HasCustomizedCardsSet, "Y");
    SetSetting(SettingsRecord::Card_Size, "S");
    SetSetting(SettingsRecord::Card, "001");

    Prepare(1024, kNeedsSize2);
    EXPECT_EQ(CurrentCardSizeLetter(), 'B');
    EXPECT_EQ(GetSetting(SettingsRecord::HasCustomizedCardsSet), "N");
    EXPECT_EQ(GetSetting(SettingsRecord::SavedCardSize), "S");
    EXPECT_EQ(GetSetting(SettingsRecord::SavedCard), "001");
    EXPECT_EQ(GetSetting(SettingsRecord::SavedHasCustomizedCardsSet), "Y");
    EXPECT_EQ(ReadPreference("Preference", "Customized_Cards_Set_Old_Big", ""), "Mine");
    EXPECT_EQ(CardImages[0].GetCanvas().Pixel(35, 48), FakeFaceColour(1, 'B', 0, 1));
    ASSERT_EQ(advice.boxes.shown.size(), 1u);

    // A second deal of the same game: the choice stays kept, no notice again.
    MainGame->CardSizeNoticeState() = 1;
    metrics.SetWindow(1024, 768, 1024, 600);
    PrepareGame();
    EXPECT_EQ(GetSetting(SettingsRecord::SavedCardSize), "S");
    EXPECT_EQ(advice.boxes.shown.size(), 1u);

    // A game that fits: the player's sheet and size are back, and the keys are cleared.
    Prepare(1024, kNeedsSize1);
    EXPECT_EQ(CurrentCardSizeLetter(), 'S');
    EXPECT_EQ(GetSetting(SettingsRecord::HasCustomizedCardsSet), "Y");
    EXPECT_EQ(ReadPreference("Preference", "Customized_Cards_Set", ""), "Mine");
    EXPECT_EQ(ReadPreference("Preference", "Customized_Cards_Set_Old_Big", "?"), "");
    for (SettingField kept : {SettingsRecord::SavedCardSize, SettingsRecord::SavedCard,
                              SettingsRecord::SavedHasCustomizedCardsSet, SettingsRecord::SavedHasAdditionalCardsSet})
        EXPECT_EQ(GetSetting(kept), "");
    EXPECT_EQ(CardWidth, 85);
    EXPECT_EQ(CardImages[0].GetCanvas().Pixel(40, 50), FakeFaceColour(9, 'S', 0, 1));
}

TEST_F(GamePreparationTest, EachNoticeIsShownAtMostOncePerRunAndNotWhenTurnedOff)
{
    // The Large notice, then the Extra Large one, share one flag: only the first shows.
    Choose("S");
    Prepare(1024, kNeedsSize2);
    Choose("X");
    Prepare(1024, kNeedsSize2);
    Choose("B");
    Prepare(800, kNeedsSize2);  // the 800x600 notice shares it too
    ASSERT_EQ(advice.boxes.shown.size(), 1u);
    EXPECT_EQ(advice.boxes.shown[0].text.rfind("You have selected the Large", 0), 0u);

    // The 640x480 and 1024x768 notices have flags of their own.
    Choose("B");
    Prepare(640, kNeedsSize1);
    Choose("B");
    Prepare(640, kNeedsSize1);
    Choose("B");
    Prepare(1024, kNeedsSize3);
    Choose("B");
    Prepare(1024, kNeedsSize3);
    EXPECT_EQ(advice.boxes.shown.size(), 3u);

    // Turned off by the player: the size is forced all the same, nothing shows.
    ForgetNoticesShown();
    WritePreference("Show_Messages", "Msg_Cards_Medium_1024x768", "N");
    Choose("B");
    Prepare(1024, kNeedsSize3);
    EXPECT_EQ(CurrentCardSizeLetter(), 'M');
    EXPECT_TRUE(advice.boxes.shown.empty());
}

TEST_F(GamePreparationTest, PicturesAreReloadedOnlyWhenTheSizeOrTheSuitPicturesChange)
{
    Choose("B");
    Prepare(1280, kNeedsSize1);
    EXPECT_EQ(MainGame->MonoSuitModeApplied(), 0);  // first game: the start-up value 4 differed
    const size_t loadsAfterFirst = art.requests.size();
    EXPECT_GT(loadsAfterFirst, 0u);

    Prepare(1280, kNeedsSize3);
    EXPECT_EQ(art.requests.size(), loadsAfterFirst);

    MainGame->MonoSuitModeApplied() = 2;
    Prepare(1280, kNeedsSize3);
    EXPECT_GT(art.requests.size(), loadsAfterFirst);
}

TEST_F(GamePreparationTest, PilesLeaveTheTableAndTheGamesCommandsAreSet)
{
    ScopedFakeNeighbours neighbours;
    Choose("B");
    Prepare(1280, kNeedsSize1);
    const std::vector<std::string> commands =
        neighbours.log.Only({"EnableAutoplayButtons", "EnableSaveButtons", "EnableUndoButtons", "SetMenuItemEnabled"});
    EXPECT_EQ(commands.size(), 7u);
    EXPECT_EQ(MainGame->HorzFanCardGap(), 2);
    EXPECT_EQ(MainGame->PokerPanelLeft(), -1);
    EXPECT_EQ(GameParams.PreferredCardSize(), 1);
    // The layout placed the game's piles; the piles it does not use stay off the table.
    EXPECT_FALSE(IsOnTable(TableauX[39]));
}

TEST_F(GamePreparationTest, CustomizedSheetOfAWrongSizeFallsBackToTheBuiltInSet)
{
    QDir().mkpath(QString::fromStdString(folder.Data() + "custom card sets"));
    QImage(100, 100, QImage::Format_RGB32)
        .save(QString::fromStdString(folder.Data() + "custom card sets/Odd.crs"), "BMP");
    WritePreference("Preference", "Customized_Cards_Set", "Odd");
    for (int width : {1280, 640}) {
        SetSetting(SettingsRecord::HasCustomizedCardsSet, "Y");
        metrics.SetWindow(width, 480, width, 400);
        ApplyCardSet();
        EXPECT_EQ(GetSetting(SettingsRecord::HasCustomizedCardsSet), "N");
        EXPECT_EQ(CurrentCardSizeLetter(), width == 640 ? 'M' : 'B') << width;
        EXPECT_EQ(GetSetting(SettingsRecord::Card), width == 640 ? "003" : "001") << width;
        EXPECT_EQ(ReadPreference("Preference", "Card_Size", ""), width == 640 ? "M" : "B");
        EXPECT_EQ(ReadPreference("Preference", "Customized_Cards_Set", "?"), "");
        WritePreference("Preference", "Customized_Cards_Set", "Odd");
    }
}

TEST_F(GamePreparationTest, CardSet004NeedsItsLibraryPicture)
{
    SetSetting(SettingsRecord::Card, "004");
    CheckCardSet004();
    EXPECT_EQ(GetSetting(SettingsRecord::Card), "001");
    art.mainLibrary["CB004H"] = FakeSuitStrip(4, 'B', 0);
    SetSetting(SettingsRecord::Card, "004");
    CheckCardSet004();
    EXPECT_EQ(GetSetting(SettingsRecord::Card), "004");
}

}  // namespace
