// own
#include "records/statistics/game_records.h"
#include "core/files/safe_file.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/end_game.h"
#include "engine/game/main_game.h"
#include "records/game_log/game_log.h"
#include "records/files/record_names.h"
#include "records/statistics/stat_store.h"
#include "tests/support/life_cycle_fixture.h"

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// The engine's end of a game with the real records installed, writing into the fixture's data
// folder.
class GameRecordsTest : public LifeCycleFixture {
protected:
    void SetUp() override
    {
        LifeCycleFixture::SetUp();
        Services::SetRecords(&GameRecordsServices());
    }
    void TearDown() override
    {
        Services::SetRecords(&fakes.records);
        LifeCycleFixture::TearDown();
    }
    std::string Read(const std::string& name) const
    {
        return ReadFileBytes(dataFolder.Data() + name).value_or("<missing>");
    }
    int LogLines() const
    {
        const std::string log = ReadFileBytes(dataFolder.Data() + GameLogFileName).value_or("");
        return static_cast<int>(std::count(log.begin(), log.end(), '\n'));
    }
};

TEST_F(GameRecordsTest, AFinishedGameReachesEveryRecordFile)
{
    StartPlaying();
    steps.gameWon = true;
    SetSharedFlag(SharedFlags::GameWon, 1);
    EndGame();
    EXPECT_EQ(LogLines(), 1);
    EXPECT_EQ(Read("Stat_prg_Bob.dat").size(), 4u);
    EXPECT_EQ(ReadGameStatistics(nullptr, 18, "Bob").record.Won, 1);
    EXPECT_EQ(GetSetting(SettingsRecord::SessionWon), "0001");
}

TEST_F(GameRecordsTest, AGameThatDoesNotCountRecordsNothing)
{
    StartPlaying();
    MainGame->GameCounted() = 0;
    EndGame();
    EXPECT_EQ(LogLines(), 0);
    EXPECT_EQ(Read("Stat_prg_Bob.dat"), "");
    EXPECT_EQ(ReadGameStatistics(nullptr, 18, "Bob").record, GameStatRecord{});
    EXPECT_EQ(GetSetting(SettingsRecord::SessionWon), "");
    EXPECT_EQ(GetSetting(SettingsRecord::SessionLost), "");
}

}  // namespace
