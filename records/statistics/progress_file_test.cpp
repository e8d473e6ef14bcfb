// own
#include "records/statistics/progress_file.h"
#include "records/game_log/game_log.h"
#include "records/files/record_names.h"
#include "records/statistics/stat_store.h"
#include "tests/support/records_fixture.h"

// std
#include <gtest/gtest.h>

namespace {

std::string Bytes(std::initializer_list<int> codes)
{
    std::string bytes;
    for (const int c : codes)
        bytes += static_cast<char>(c);
    return bytes;
}

TEST(ProgressRecordTest, Encoding)
{
    EXPECT_EQ(EncodeGameCodeChars("0018"), Bytes({33, 51}));
    EXPECT_EQ(EncodeGameCodeChars("8001"), Bytes({113, 34}));
    EXPECT_EQ(EncodeGameCodeChars("9999"), Bytes({132, 132}));
    EXPECT_EQ(EncodeMonthResultChars(true, "2503"), Bytes({58, 103}));
    EXPECT_EQ(EncodeMonthResultChars(false, "2412"), Bytes({57, 62}));
    for (const std::string bad : {"18", "00180", "-001", "ab12", "****", ""})
        EXPECT_FALSE(EncodeGameCodeChars(bad)) << bad;
    for (const std::string bad : {"2500", "2513", "25 3", "250", ""})
        EXPECT_FALSE(EncodeMonthResultChars(true, bad)) << bad;
    EXPECT_EQ(ProgressFileName("Bob"), "Stat_prg_Bob.dat");
}

class ProgressFileTest : public RecordsFixture {
protected:
    // Ends the current game as EndGame does: files made sure of, log line, progress record.
    void EndCurrentGame(bool won, const LocalDateTime& date)
    {
        EnsureStatisticsFiles();
        AppendGameLog(won, 60, date, date);
        AppendProgressRecord(won, date);
        UpdateGameStatistics(won);
    }
};

TEST_F(ProgressFileTest, EachCountedGameAddsFourBytes)
{
    PlayGame(18, "Bob", 0);
    EndCurrentGame(true, {2025, 3, 5});
    PlayGame(8001, "Bob", 0);
    EndCurrentGame(false, {2024, 12, 31});
    EXPECT_EQ(Read("Stat_prg_Bob.dat"), Bytes({33, 51, 58, 103, 113, 34, 57, 62}));
}

TEST_F(ProgressFileTest, ADeletedFileIsRebuiltFromThePlayersLogLines)
{
    for (const auto& [code, player, won] : std::vector<std::tuple<int, std::string, bool>>{
             {18, "Bob", true}, {19, "Ann", false}, {8001, "Bob", false}, {20, "Bobby", true}}) {
        PlayGame(code, player, 0);
        EndCurrentGame(won, {2025, 3, 5});
    }
    const std::string before = Read("Stat_prg_Bob.dat");
    EXPECT_EQ(before.size(), 8u);
    DeleteProgressFiles({"Bob"});
    EXPECT_FALSE(Exists("Stat_prg_Bob.dat"));
    PlayGame(18, "Bob", 0);
    EnsureStatisticsFiles();
    EXPECT_EQ(Read("Stat_prg_Bob.dat"), before);
    EXPECT_EQ(Read("Stat_prg_Ann.dat"), Bytes({33, 52, 58, 53}));
}

TEST_F(ProgressFileTest, APartialRecordIsMovedAsideAndTheFileRebuilt)
{
    PlayGame(18, "Bob", 0);
    EndCurrentGame(true, {2025, 3, 5});
    Write("Stat_prg_Bob.dat", Bytes({33, 51, 58, 103, 33}));  // a write cut short
    EndCurrentGame(false, {2025, 4, 1});
    EXPECT_EQ(Read("Stat_prg_Bob.dat"), Bytes({33, 51, 58, 103, 33, 51, 58, 54}));
    EXPECT_EQ(Read("Stat_prg_Bob.dat.bad-20261214-103000"), Bytes({33, 51, 58, 103, 33}));
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_NE(services.messages.Texts()[0].find("Stat_prg_Bob.dat"), std::string::npos);
}

TEST_F(ProgressFileTest, HostileLogLinesAreSkippedByTheRebuild)
{
    GameLogEntry entry;
    entry.date = {2025, 3, 5};
    entry.gameCode = 18;
    entry.player = "Bob";
    entry.won = true;
    const std::string good = FormatGameLogLine(entry);
    std::string withStars = good;
    withStars.replace(25, 4, "****");
    std::string wrongWidth = " " + good;
    const std::string log = "\r\n" + good.substr(0, 90) + "\r\n" + std::string("\0\xff\x01", 3) + "\r\n" + withStars +
                            "\r\n" + wrongWidth + "\r\n" + good + "\r" + good + "\n" + std::string(100000, '9') +
                            "\r\n";
    EXPECT_EQ(ProgressRecordsFromLog(log, "Bob"), Bytes({33, 51, 58, 103, 33, 51, 58, 103}));
    EXPECT_EQ(ProgressRecordsFromLog("", "Bob"), "");
    Write(GameLogFileName, log);
    ASSERT_TRUE(BuildProgressFile("Bob"));
    EXPECT_EQ(Read("Stat_prg_Bob.dat").size(), 8u);
    EXPECT_EQ(Read(GameLogFileName), log);
}

TEST_F(ProgressFileTest, NoLogGivesAnEmptyFile)
{
    ASSERT_TRUE(BuildProgressFile("Bob"));
    EXPECT_EQ(Read("Stat_prg_Bob.dat"), "");
    EXPECT_FALSE(BuildProgressFile("../Bob"));
    EXPECT_FALSE(BuildProgressFile(""));
}

}  // namespace
