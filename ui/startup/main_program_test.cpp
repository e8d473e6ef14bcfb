// own
#include "ui/startup/main_program.h"
#include "core/files/ini_file.h"
#include "core/files/safe_file.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/game_engine.h"
#include "engine/catalogue/games_file.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "records/hi_scores/version_stamp.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_files_fixture.h"
#include "tests/support/scoped_data_folder.h"

// Qt
#include <QDir>
#include <QFile>

// std
#include <gtest/gtest.h>

namespace {

TEST(ExpandTextMacros, ReplacesTheFirstOccurrenceOfEachMacro)
{
    struct Case {
        const char* what;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"the program's name", "A&bout [Program]...", "A&bout Quorvane 2004..."},
        {"a second [Program] stays", "[Program] and [Program]", "Quorvane 2004 and [Program]"},
        {"every macro once", "[Program_sw] [GameNum_sw] [GameNum_fw]", "Quorvane 2004 390 11"},
        {"no macro", "&Product News", "&Product News"},
        {"empty", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandTextMacros(c.text), c.expected) << c.what;
}

TEST(MainCaption, NamesTheGameThePlayerAndTheNumberInBrackets)
{
    InitSettings();
    SetSetting(SettingsRecord::Game_name, "Spider");
    SetSetting(SettingsRecord::UserDefault, "Player 1");
    EXPECT_EQ(MainCaptionText(), "Quorvane 2004 " + ProgramVersionText() + "  [Spider]  [Player 1]")
        << "no number before the first deal";
    SetSetting(SettingsRecord::GameNumber, "0000012345678");
    EXPECT_EQ(MainCaptionText(), "Quorvane 2004 " + ProgramVersionText() + "  [Spider]  [Player 1]  [0000012345678]");
    EXPECT_EQ(ProgramVersionText(), "1.00") << "from the version stamp " << VersionStamp;
    EXPECT_EQ(ProgramVersionText(), QV_VERSION) << "the build and the program name one version";
    InitSettings();
}

TEST(VersionMarker, IsWrittenOnceIntoTheFolder)
{
    ScopedDataFolder folders;
    EXPECT_EQ(VersionMarkerFileName(), "ZUBV0100.DAT");
    EXPECT_EQ(VersionMarkerLine(), "Quorvane version: 01.00");
    ASSERT_TRUE(WriteVersionMarker(folders.Data()));
    EXPECT_EQ(ReadFileBytes(folders.Data() + "ZUBV0100.DAT").value_or(""), "Quorvane version: 01.00\r\n");
    WriteFileAtomically(folders.Data() + "ZUBV0100.DAT", "kept");
    ASSERT_TRUE(WriteVersionMarker(folders.Data()));
    EXPECT_EQ(ReadFileBytes(folders.Data() + "ZUBV0100.DAT").value_or(""), "kept") << "an existing marker stays";
    EXPECT_FALSE(WriteVersionMarker(folders.Root() + "missing/"));
}

// The start-up state with a program folder of fixture games and an empty data folder.
class StartupStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitGameEngine();
        GameFilePaths::SetProgramFolder(games_.ProgramFolder());
    }
    void TearDown() override
    {
        DoneGameEngine();
        ResetSharedTables();
    }
    std::string Cfg() const { return DataFolder() + "Cfg.dat"; }
    bool Start()
    {
        StartupPreferences prefs;
        return InitMainProgramState(prefs);
    }

    ScopedFakeServices services_;
    ScopedDataFolder folders_;
    ScopedGameFiles games_;
};

TEST_F(StartupStateTest, TheFirstStartCreatesThePlayersAndCountsTheRun)
{
    ASSERT_TRUE(Start());
    const IniFile ini(Cfg());
    EXPECT_EQ(GetSetting(SettingsRecord::UserDefault), "Player 1");
    EXPECT_EQ(ini.ReadString("Preference", "UserDefault", ""), "Player 1");
    EXPECT_EQ(ini.ReadString("Users", "User001", ""), "Player 1");
    EXPECT_EQ(ini.ReadString("Users", "User002", ""), "Player 2");
    EXPECT_EQ(ini.ReadString("Users", "User003", ""), "Player 3");
    EXPECT_EQ(ini.ReadInteger("Parameters", "Run_Exe", 0), 1);
    EXPECT_EQ(GetSetting(SettingsRecord::Game), "0018");
    EXPECT_EQ(GetSetting(SettingsRecord::Game_name), "Spider");
    EXPECT_EQ(GetSetting(SettingsRecord::SessionWon), "0000");
    EXPECT_EQ(GetSharedFlag(SharedFlags::FirstActivation), 1);
    EXPECT_EQ(GetSharedInt(SharedInts::LastMouseMoveTick), -1);
    EXPECT_EQ(MainGame->MonoSuitModeApplied(), 4);
    EXPECT_EQ(MainGame->JokerLabelKey(), -1);
    EXPECT_EQ(MainGame->CardSizeNoticeState(), 2);
    ASSERT_EQ(CardStates.size(), 212u);
    EXPECT_EQ(CardStates.front(), "CUORI_A        10011");
    EXPECT_EQ(CardStates.back(), "JOKER          42121");
    EXPECT_EQ(StockPiles.size(), 3u);
    EXPECT_EQ(TableauPiles.size(), 40u);
    EXPECT_FALSE(MainGame->GameList.empty());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(DataFolder() + VersionMarkerFileName())));
    EXPECT_TRUE(services_.messages.shown.empty());
}

// What a kill in the middle of a save left in the data folder goes at the next start; what other
// programs keep there stays.
TEST_F(StartupStateTest, TheTemporariesOfInterruptedSavesAreRemovedAtStart)
{
    const std::string folder = DataFolder();
    for (const char* sub : {"custom card sets", "custom decks"})
        QDir().mkpath(QString::fromStdString(folder + sub));
    const struct {
        const char* name;
        bool removed;
    } cases[] = {
        {"GAM_CUST.DAT.tmp-a1B2c3", true},
        {"Comments_Klondike.html.tmp-Zz9yX8", true},
        {"custom card sets/Mine.crs.tmp-q1w2e3", true},
        {"custom decks/Blue.bmp.tmp-r4t5y6", true},
        {"Stat.dat.tmp-000000", true},
        {"Series_e01.dat.tmp-abcdef", true},
        {"Stat_prg_Ann.dat.tmp-abcdef", true},
        {"Stat_log.dat.bad-20250305-090507.tmp-abcdef", true},
        {"Cfg.dat.tmp-aaaaaa", true},
        {"GAM_CUST.DAT", false},
        {"GAM_CUST.DAT.tmp-a1B2c", false},
        {"GAM_CUST.DAT.tmp-a1B2c3d", false},
        {"GAM_CUST.DAT.tmp-a1B.c3", false},
        {"report.doc.tmp-a1B2c3", false},
        {"custom decks/notes.txt.tmp-a1B2c3", false},
        {"custom card sets/Stat.dat.tmp-a1B2c3", false},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(WriteFileAtomically(folder + c.name, "x")) << c.name;
    ASSERT_TRUE(Start());
    for (const auto& c : cases)
        EXPECT_EQ(!QFile::exists(QString::fromStdString(folder + c.name)), c.removed) << c.name;
}

TEST_F(StartupStateTest, TheRunCounterStopsAtFiftyOne)
{
    WriteFileAtomically(Cfg(), "[Preference]\r\nUserDefault=Anna\r\n[Parameters]\r\nRun_Exe=50\r\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(IniFile(Cfg()).ReadInteger("Parameters", "Run_Exe", 0), 51);
    ASSERT_TRUE(Start());
    EXPECT_EQ(IniFile(Cfg()).ReadInteger("Parameters", "Run_Exe", 0), 51);
    EXPECT_EQ(GetSetting(SettingsRecord::UserDefault), "Anna") << "a stored player is kept";
    EXPECT_FALSE(IniFile(Cfg()).SectionExists("Users"));
}

TEST_F(StartupStateTest, AStoredGameThatIsNotListedIsForgotten)
{
    WriteFileAtomically(Cfg(), "[Preference]\r\nGame=4321\r\nGame_name=Gone\r\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(GetSetting(SettingsRecord::Game), "-001");
    EXPECT_EQ(GetSetting(SettingsRecord::Game_name), "");
}

TEST_F(StartupStateTest, AMissingGamesFileStopsStartUpWithItsMessage)
{
    QFile::remove(QString::fromStdString(GameFilePaths::GamesFile()));
    EXPECT_FALSE(Start());
    ASSERT_EQ(services_.messages.shown.size(), 1u);
    EXPECT_EQ(services_.messages.shown[0].text.rfind("Cannot find file:\r" + GameFilePaths::GamesFile(), 0), 0u);
    EXPECT_EQ(services_.messages.shown[0].caption, "Error");
}

TEST_F(StartupStateTest, ADamagedGamesFileStopsStartUpNamingTheLine)
{
    WriteFileAtomically(GameFilePaths::GamesFile(), "[Sect1]\r\nnot a game line\r\n[Sect2]\r\nxx\r\n");
    EXPECT_FALSE(Start());
    ASSERT_EQ(services_.messages.shown.size(), 1u);
    EXPECT_NE(services_.messages.shown[0].text.find("GAMES.DAT"), std::string::npos)
        << services_.messages.shown[0].text;
}

}  // namespace
