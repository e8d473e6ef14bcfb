// own
#include "records/game_records.h"
#include "records/game_log.h"
#include "records/record_names.h"
#include "records/stat_store.h"
#include "tests/support/records_fixture.h"

// std
#include <gtest/gtest.h>

namespace {

class GameRecordsTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        Services::SetRecords(&GameRecordsServices());
    }
    void TearDown() override
    {
        Services::SetRecords(nullptr);
        RecordsFixture::TearDown();
    }
    // The records' part of the end of a game, in the engine's order.
    void EndGame(bool won)
    {
        IRecordsServices& records = Services::Records();
        records.EnsureStatisticsFiles();
        records.AppendGameLog(won, 95, {2025, 3, 5}, {0, 0, 0, 12, 0, 0});
        records.AppendProgressRecord(won, {2025, 3, 5});
        records.UpdateGameStatistics(won);
    }
};

TEST_F(GameRecordsTest, AFinishedGameReachesEveryRecordFile)
{
    PlayGame(18, "Bob", 12);
    EndGame(true);
    EXPECT_EQ(LogRecordCount(), 1);
    EXPECT_EQ(Read("Stat_prg_Bob.dat").size(), 4u);
    EXPECT_EQ(ReadGameStatistics(nullptr, 18, "Bob").record.Won, 1);
    EXPECT_EQ(GetSetting(SettingsRecord::SessionWon), "0001");
}

TEST_F(GameRecordsTest, AHintBeforeTheFirstMoveRecordsNothing)
{
    PlayGame(18, "Bob", 12);
    MainGame->GameCounted() = 0;
    EndGame(true);
    EXPECT_FALSE(Exists(GameLogFileName));
    EXPECT_EQ(Read("Stat_prg_Bob.dat"), "");
    EXPECT_EQ(Read(StatFileName), "[Version]\r\nVersion=0300\r\n");
    EXPECT_EQ(GetSetting(SettingsRecord::SessionWon), "");
}

}  // namespace
