// own
#include "core/settings/settings_record.h"

// std
#include <gtest/gtest.h>

namespace {

class SettingsRecordTest : public ::testing::Test {
protected:
    void SetUp() override { InitSettings(); }
};

TEST_F(SettingsRecordTest, FreshRecordHoldsOnlyTheFileName)
{
    EXPECT_EQ(GetSetting(SettingsRecord::IniFileName), "Cfg.dat");
    EXPECT_EQ(GetSetting(SettingsRecord::Game_name), "");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SettingsBlock(i).size(), 250u);
}

TEST_F(SettingsRecordTest, WritesAreTrimmedCutAndPadded)
{
    struct Case {
        const char* what;
        SettingField field;
        std::string written;
        std::string read;
    };
    const Case cases[] = {
        {"leading blanks are dropped", SettingsRecord::Game_name, "   Klondike", "Klondike"},
        {"a longer value is cut to the width", SettingsRecord::Card, "12345", "123"},
        {"trailing blanks are not read back", SettingsRecord::UserDefault, "Ann   ", "Ann"},
        {"an all-blank value reads empty", SettingsRecord::Show_Time, "   ", ""},
        {"inner blanks stay", SettingsRecord::Game_name, "Forty Thieves", "Forty Thieves"},
    };
    for (const Case& c : cases) {
        SetSetting(c.field, c.written);
        EXPECT_EQ(GetSetting(c.field), c.read) << c.what;
    }
}

TEST_F(SettingsRecordTest, NegativeGameCodeKeepsItsSignInFrontOfTheZeros)
{
    SetSettingPadded(SettingsRecord::Game, -1);
    EXPECT_EQ(GetSetting(62, 4), "-001");
    EXPECT_EQ(SettingInt(SettingsRecord::Game), -1);
    SetSettingPadded(SettingsRecord::Game, 18);
    EXPECT_EQ(GetSetting(SettingsRecord::Game), "0018");
}

TEST_F(SettingsRecordTest, BookmarkPathLengthensTheThirdBlock)
{
    const std::string path = "/home/ann/.local/share/Quorvane/bookmark.gam";
    SetSetting(SettingsRecord::BookmarkFile, path);
    EXPECT_EQ(SettingsBlock(2).size(), 400u);
    EXPECT_EQ(GetSetting(SettingsRecord::BookmarkFile), path);
}

TEST_F(SettingsRecordTest, SecondBlockStartsAtPosition251)
{
    const std::string firstBefore = SettingsBlock(0);
    SetSetting(SettingsRecord::DoubleClick_To_Tableaus, "Y");
    EXPECT_EQ(SettingsBlock(1)[0], 'Y');
    EXPECT_EQ(SettingsBlock(0), firstBefore);
}

TEST_F(SettingsRecordTest, PositionsThatAddressNothing)
{
    for (int position : {0, 250, 500, 1000, 1234}) {
        SetSetting(position, 3, "abc");
        EXPECT_EQ(GetSetting(position, 3), "") << position;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SettingsBlock(i).find_first_not_of(' ', i == 0 ? 20 : 0), std::string::npos);
}

TEST_F(SettingsRecordTest, ResetWithFalseChangesNothing)
{
    SetSetting(SettingsRecord::Game_name, "Spider");
    DoneSettings();
    EXPECT_EQ(GetSetting(SettingsRecord::Game_name), "Spider");
    ResetSettings(true);
    EXPECT_EQ(GetSetting(SettingsRecord::Game_name), "");
}

TEST_F(SettingsRecordTest, SessionCountersResetToFourZeros)
{
    ResetSessionCounters();
    EXPECT_EQ(GetSetting(SettingsRecord::SessionWon), "0000");
    EXPECT_EQ(GetSetting(SettingsRecord::SessionLost), "0000");
}

}  // namespace
