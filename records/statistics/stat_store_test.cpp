// own
#include "records/statistics/stat_store.h"
#include "core/text/text_helpers.h"
#include "records/game_log/game_log.h"
#include "records/statistics/progress_file.h"
#include "records/files/record_names.h"
#include "tests/support/records_fixture.h"

// std
#include <gtest/gtest.h>
#include <optional>

namespace {

GameStatRecord Record(std::int64_t won, std::int64_t lost, std::int64_t best, std::int64_t worst, std::int64_t winRun,
                      std::int64_t lossRun, std::int64_t total)
{
    return GameStatRecord{won, lost, best, worst, winRun, lossRun, total};
}

TEST(GameStatRecordTest, StoredText)
{
    struct Case {
        const char* what;
        GameStatRecord record;
        const char* text;
        std::optional<GameStatRecord> readBack = std::nullopt;  // when it is not the record itself
    } cases[] = {
        {"all zero", Record(0, 0, 0, 0, 0, 0, 0), ZeroGameStatRecord},
        {"ordinary", Record(3, 1, 2, 1, 1, 0, 250),
         "000003 000001 000002 000001 000001 000000 000000000250 000000000000"},
        {"negative total", Record(0, 1, 0, 1, 0, 1, -25),
         "000000 000001 000000 000001 000000 000001 -00000000025 000000000000"},
        {"too wide values are held at the widest that fits", Record(1234567, 0, 0, 0, 0, 0, -123456789012345),
         "999999 000000 000000 000000 000000 000000 -99999999999 000000000000",
         Record(999999, 0, 0, 0, 0, 0, -99999999999)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FormatGameStatRecord(c.record), c.text);
        EXPECT_EQ(FormatGameStatRecord(c.record).size(), GameStatRecordLength);
        GameStatRecord back;
        EXPECT_TRUE(ParseGameStatRecord(c.text, back));
        // What is stored reads back as the record, a too wide value as the widest that fits.
        EXPECT_EQ(back, c.readBack.value_or(c.record));
    }
}

TEST(GameStatRecordTest, HostileRecordsReadWhatTheyCan)
{
    struct Case {
        const char* what;
        std::string text;
        bool whole;
        GameStatRecord expected;
    } cases[] = {
        {"asterisks of an overflowed field", "****** 000001 000002 000001 000001 000000 ************ 000000000000",
         true, Record(999999, 1, 2, 1, 1, 0, 999999999999)},
        {"garbage in one field keeps the others", "000003 0x0001 000002 000001 000001 000000 000000000250 000000000000",
         false, Record(3, 0, 2, 1, 1, 0, 250)},
        {"truncated", "000003 000001 0000", false, Record(3, 1, 0, 0, 0, 0, 0)},
        {"wrong widths", "3 1 2 1 1 0 250 0", false, Record(0, 0, 0, 0, 0, 0, 0)},
        {"empty", "", false, Record(0, 0, 0, 0, 0, 0, 0)},
        {"huge number in the total", "000003 000001 000002 000001 000001 000000 99999999999999999999", false,
         Record(3, 1, 2, 1, 1, 0, 999999999999)},
        {"digits running over the separators", "0000030000010000020000010000010000000000000002500", false,
         Record(3, 10, 200, 1000, 10000, 0, 0)},
        {"reserved field is never read", "000003 000001 000002 000001 000001 000000 000000000250 garbage", true,
         Record(3, 1, 2, 1, 1, 0, 250)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameStatRecord r;
        EXPECT_EQ(ParseGameStatRecord(c.text, r), c.whole);
        EXPECT_EQ(r, c.expected);
    }
}

TEST(PercentageTest, OneDecimal)
{
    struct Case {
        std::int64_t a, b;
        double expected;
    } cases[] = {{2, 1, 66.7}, {0, 0, 0.0},  {1, 0, 100.0},
                 {1, 2, 33.3}, {1, 7, 12.5}, {5'000'000'000, 5'000'000'000, 50.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Percentage(c.a, c.b), c.expected) << c.a << " " << c.b;
}

class StatStoreTest : public RecordsFixture {
protected:
    GameStatRecord Stored(int code, const std::string& player)
    {
        SectionFileHandle file(Path(StatFileName));
        return ReadGameStatistics(&file, code, player).record;
    }
};

TEST_F(StatStoreTest, WinWinLossWinGivesTheStreaks)
{
    const struct Step {
        bool won;
        GameStatRecord after;
    } steps[] = {
        {true, Record(1, 0, 1, 0, 1, 0, 10)},
        {true, Record(2, 0, 2, 0, 2, 0, 20)},
        {false, Record(2, 1, 2, 1, 0, 1, 30)},
        {true, Record(3, 1, 2, 1, 1, 0, 40)},
    };
    PlayGame(18, "Bob", 10);
    for (const Step& step : steps) {
        UpdateGameStatistics(step.won);
        EXPECT_EQ(Stored(18, "Bob"), step.after);
    }
    EXPECT_EQ(GetSetting(SettingsRecord::SessionWon), "0003");
    EXPECT_EQ(GetSetting(SettingsRecord::SessionLost), "0001");
    EXPECT_EQ(Read(StatFileName),
              "[Version]\r\nVersion=0300\r\n\r\n[0018]\r\nBob=" + FormatGameStatRecord(steps[3].after) + "\r\n");
    EXPECT_TRUE(services.messages.Texts().empty());
}

TEST_F(StatStoreTest, ALostGameWithANegativeScoreLowersTheTotalBelowZero)
{
    PlayGame(8001, "Ann", -25);
    UpdateGameStatistics(false);
    EXPECT_EQ(Stored(8001, "Ann"), Record(0, 1, 0, 1, 0, 1, -25));
    EXPECT_NE(Read(StatFileName).find("[8001]\r\nAnn=000000 000001 000000 000001 000000 000001 -00000000025"),
              std::string::npos);
}

TEST_F(StatStoreTest, WhetherAFinishedGameCounts)
{
    struct Case {
        const char* what;
        int statisticsDisabled;
        int gameCounted;
        bool recorded;
    } cases[] = {
        {"moved without help", 0, 1, true},
        {"never moved", 0, -1, true},
        {"a hint or the demonstration before the first move", 0, 0, false},
        {"statistics switched off", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyDataFolder();
        ResetSessionCounters();
        MainGame->StatisticsDisabled() = static_cast<std::int16_t>(c.statisticsDisabled);
        MainGame->GameCounted() = static_cast<std::int16_t>(c.gameCounted);
        UpdateGameStatistics(true);
        AppendGameLog(true, 60, services.clock.date, services.clock.date);
        AppendProgressRecord(true, services.clock.date);
        EXPECT_EQ(GetSetting(SettingsRecord::SessionWon), c.recorded ? "0001" : "0000");
        EXPECT_EQ(Exists(StatFileName), c.recorded);
        EXPECT_EQ(Exists(GameLogFileName), c.recorded);
        EXPECT_EQ(Exists("Stat_prg_Bob.dat"), c.recorded);
    }
}

TEST_F(StatStoreTest, SessionCountsBelongToTheCurrentPlayerInTheCurrentGame)
{
    PlayGame(18, "Bob", 0);
    UpdateGameStatistics(true);
    UpdateGameStatistics(false);
    PlayGame(19, "Bob", 0);
    UpdateGameStatistics(true);  // the counters run on: only a change of game resets them
    PlayGame(18, "Bob", 0);
    struct Case {
        const char* what;
        int code;
        std::string player;
        int sessionWon, sessionLost;
    } cases[] = {
        {"current player and game", 18, "Bob", 2, 1},
        {"leading blanks do not matter", 18, "  Bob", 2, 1},
        {"another game", 19, "Bob", 0, 0},
        {"another player", 18, "Ann", 0, 0},
        {"case counts", 18, "bob", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameStatistics s = ReadGameStatistics(nullptr, c.code, c.player);
        EXPECT_EQ(s.sessionWon, c.sessionWon);
        EXPECT_EQ(s.sessionLost, c.sessionLost);
    }
}

TEST_F(StatStoreTest, GameResultForThePlayer)
{
    PlayGame(18, "Bob", 0);
    UpdateGameStatistics(true);
    PlayGame(19, "Bob", 0);
    UpdateGameStatistics(false);
    ResetSessionCounters();
    EXPECT_EQ(GetGameResultForPlayer(18), 1);
    EXPECT_EQ(GetGameResultForPlayer(19), 2);
    EXPECT_EQ(GetGameResultForPlayer(20), 0);
}

TEST_F(StatStoreTest, EnsureStatisticsFilesCreatesEachMissingFileWithItsHead)
{
    Write(HiScoreFileName, "[Version]\r\nVersion=0300\r\n\r\n[0018]\r\nkept\r\n");
    ASSERT_TRUE(EnsureStatisticsFiles());
    EXPECT_EQ(Read(StatFileName), "[Version]\r\nVersion=0300\r\n");
    EXPECT_EQ(Read(HiScoreFileName), "[Version]\r\nVersion=0300\r\n\r\n[0018]\r\nkept\r\n");
    EXPECT_EQ(Read(SeriesHiScoreFileName), "[Version]\r\nVersion=0300\r\n");
    EXPECT_EQ(Read(OverallScoreFileName), "[Version]\r\nVOvS=0300\r\n");
    EXPECT_EQ(Read("Stat_prg_Bob.dat"), "");
}

TEST_F(StatStoreTest, TemporaryFilesOfAnInterruptedRewriteAreRemovedAtTheFirstUse)
{
    for (const char* name : {"Stat.dat.tmp-a1B2c3", "Stat_prg_Bob.dat.tmp-XXXXXX", "Stat_log.dat.tmp-000000",
                             "Cfg.dat.tmp-a1B2c3", "Stat.dat.tmp-toolong", "notes.txt"})
        Write(name, "partial");
    EnsureStatisticsFiles();
    EXPECT_EQ(Entries(), (QStringList{"Cfg.dat.tmp-a1B2c3", "Series_scr.dat", "Stat.dat", "Stat.dat.tmp-toolong",
                                      "Stat_glo.dat", "Stat_prg_Bob.dat", "Stat_scr.dat", "notes.txt"}));
}

TEST_F(StatStoreTest, ADamagedRecordIsRepairedAfterTheFileIsCopiedAside)
{
    const std::string damaged =
        "[Version]\r\nVersion=0300\r\n\r\n[0018]\r\n"
        "Bob=000003 0x0001 000002 000001 000001 000000 000000000250 000000000000\r\n";
    Write(StatFileName, damaged);
    UpdateGameStatistics(true);
    EXPECT_EQ(Stored(18, "Bob"), Record(4, 0, 2, 1, 2, 0, 250));
    EXPECT_EQ(Read(std::string(StatFileName) + ".bad-20261214-103000"), damaged);
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_NE(services.messages.Texts()[0].find("Bob"), std::string::npos);
    EXPECT_NE(services.messages.Texts()[0].find(".bad-20261214-103000"), std::string::npos);
}

TEST_F(StatStoreTest, HostileStatisticsFilesNeverCrashNorLoseWhatTheyHeld)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool readableRecord;  // updated in place; otherwise the old bytes must survive
        std::int64_t won;
    } cases[] = {
        {"empty file", "", false, 1},
        {"garbage", std::string("\x00\xff[\x01]\r\n==\x80\x81", 12), false, 1},
        {"lone CR line ends",
         "[Version]\rVersion=0300\r\r[0018]\rBob=000001 000000 000001 000000 000001 000000 000000000000 "
         "000000000000\r",
         true, 2},
        {"truncated record", "\r\n[0018]\r\nBob=000001 0000", false, 2},
        {"asterisks", "\r\n[0018]\r\nBob=****** ****** ****** ****** ****** ****** ************ ************\r\n", true,
         999999},
        {"huge numbers", "\r\n[0018]\r\nBob=99999999999999999999999999\r\n", false, 999999},
        {"header cut off", "\r\n[001", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyDataFolder();
        Write(StatFileName, c.bytes);
        UpdateGameStatistics(true);
        EXPECT_EQ(Stored(18, "Bob").Won, c.won);
        const std::string now = Read(StatFileName);
        if (c.readableRecord) {
            EXPECT_EQ(now.size(), c.bytes.size());
            continue;
        }
        // Nothing of the old file is lost: it stays at the head of the new one, or in a copy.
        bool kept = now.compare(0, c.bytes.size(), c.bytes) == 0;
        for (const QString& entry : Entries())
            kept = kept || (entry.contains(".bad-") && Read(entry.toStdString()) == c.bytes);
        EXPECT_TRUE(kept) << now;
    }
}

TEST_F(StatStoreTest, NamesThatCannotNameRecordsWriteNothing)
{
    for (const std::string name : {"a/b", "..", "[x]", "x=y", "../../etc/passwd"}) {
        SCOPED_TRACE(name);
        services.messages.shown.clear();
        PlayGame(18, name, 5);
        EnsureStatisticsFiles();
        UpdateGameStatistics(true);
        AppendGameLog(true, 60, services.clock.date, services.clock.date);
        AppendProgressRecord(true, services.clock.date);
        EXPECT_EQ(Read(StatFileName), "[Version]\r\nVersion=0300\r\n");
        EXPECT_FALSE(Exists(GameLogFileName));
        EXPECT_EQ(services.messages.Texts().size(), 1u);
        EXPECT_EQ(GetSetting(SettingsRecord::SessionWon), "");
    }
    EXPECT_EQ(Entries(), (QStringList{"Series_scr.dat", "Stat.dat", "Stat_glo.dat", "Stat_scr.dat"}));
}

class StatResetTest : public StatStoreTest {
protected:
    void SetUp() override
    {
        StatStoreTest::SetUp();
        for (const auto& [code, player] : std::vector<std::pair<int, std::string>>{
                 {18, "Bob"}, {18, "Ann"}, {19, "Bob"}, {19, "Bobby"}, {20, "Ann"}}) {
            PlayGame(code, player, 7);
            UpdateGameStatistics(true);
            AppendGameLog(true, 60, services.clock.date, services.clock.date);
        }
    }
    std::vector<std::string> LogPlayersAndCodes()
    {
        std::vector<std::string> lines;
        const std::string log = Read(GameLogFileName);
        for (std::size_t at = 0; at + GameLogLineLength <= log.size(); at += GameLogLineLength + 2) {
            const std::string line = log.substr(at, GameLogLineLength);
            lines.push_back(GameLogPlayer(line) + "/" + std::to_string(*GameLogGameCode(line)));
        }
        return lines;
    }
};

TEST_F(StatResetTest, ResetCases)
{
    const GameStatRecord one = Record(1, 0, 1, 0, 1, 0, 7);
    const GameStatRecord zero;
    struct Case {
        const char* what;
        const char* code;
        const char* player;
        bool allGames, allPlayers;
        GameStatRecord bob18, ann18, bob19, bobby19, ann20;
        std::vector<std::string> log;
    } cases[] = {
        {"one game, one player",
         "0018",
         "Bob",
         false,
         false,
         zero,
         one,
         one,
         one,
         one,
         {"Ann/18", "Bob/19", "Bobby/19", "Ann/20"}},
        {"all games, one player", "", "Bob", true, false, zero, one, zero, one, one, {"Ann/18", "Bobby/19", "Ann/20"}},
        {"one game, all players", "0019", "", false, true, one, one, zero, zero, one, {"Bob/18", "Ann/18", "Ann/20"}},
        {"all games, all players", "", "", true, true, zero, zero, zero, zero, zero, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        EmptyDataFolder();
        SetUp();
        Write(InternetValuesFileName, "[Bob]\r\n");
        std::vector<std::string> internetResets;
        ResetStatistics(
            folder, c.code, c.player, c.allGames, c.allPlayers,
            [&](const std::string& code, const std::string& player) { internetResets.push_back(player + "/" + code); });
        EXPECT_EQ(Stored(18, "Bob"), c.bob18);
        EXPECT_EQ(Stored(18, "Ann"), c.ann18);
        EXPECT_EQ(Stored(19, "Bob"), c.bob19);
        EXPECT_EQ(Stored(19, "Bobby"), c.bobby19);
        EXPECT_EQ(Stored(20, "Ann"), c.ann20);
        EXPECT_EQ(LogPlayersAndCodes(), c.log);
        EXPECT_EQ(Exists(InternetValuesFileName), !(c.allGames && c.allPlayers));
        EXPECT_NE(Read(StatFileName).find("[Version]\r\nVersion=0300\r\n"), std::string::npos);
    }
}

TEST_F(StatResetTest, AResetOfOnePlayerSkipsTheVersionAndCreatesZeroRecords)
{
    ResetStatistics(folder, "", "Ann", true, false);
    EXPECT_EQ(Read(StatFileName).find("[Version]\r\nVersion=0300\r\nAnn"), std::string::npos);
    EXPECT_NE(Read(StatFileName).find("Ann=" + std::string(ZeroGameStatRecord)), std::string::npos);
    std::vector<std::string> keys;
    ReadSectionKeys(Path(StatFileName), "0019", keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"Bob", "Bobby", "Ann"}));
}

TEST_F(StatResetTest, AResetKeepsLogLinesItCannotRead)
{
    const std::string log = Read(GameLogFileName);
    const std::string odd = "\r\n" + std::string("\0\xff", 2) + "\r\nshort\r" + std::string(200, '*') + "\n";
    Write(GameLogFileName, odd + log);
    ResetStatistics(folder, "0018", "Bob", false, false);
    ResetStatistics(folder, "", "Ann", true, false);
    ResetStatistics(folder, "0019", "", false, true);
    EXPECT_EQ(Read(GameLogFileName), odd);
}

TEST_F(StatResetTest, AResetWithABadNameOrCodeChangesNothing)
{
    const std::string stat = Read(StatFileName);
    const std::string log = Read(GameLogFileName);
    ResetStatistics(folder, "0018", "../Bob", false, false);
    ResetStatistics(folder, "18", "Bob", false, false);
    ResetStatistics(folder, "[x]", "", false, true);
    EXPECT_EQ(Read(StatFileName), stat);
    EXPECT_EQ(Read(GameLogFileName), log);
}

TEST_F(StatStoreTest, WithoutADataFolderNothingIsWritten)
{
    SetDataFolder("");
    UpdateGameStatistics(true);
    AppendGameLog(true, 1, services.clock.date, services.clock.date);
    AppendProgressRecord(true, services.clock.date);
    EXPECT_FALSE(EnsureStatisticsFiles());
    EXPECT_EQ(LogRecordCount(), 0);
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_FALSE(QFile::exists(StatFileName));
    EXPECT_FALSE(QFile::exists(GameLogFileName));
}

TEST_F(StatResetTest, RenamingBobToRobLeavesBobbyInEveryFile)
{
    const std::string bobby30 = PadRight("Bobby", 30);
    Write(OverallScoreFileName, "[Version]\r\nVOvS=0300\r\n[Bob]\r\nV=1\r\n[Bobby]\r\nV=2\r\n");
    Write(InternetValuesFileName, "[Bobby]\r\nV=2\r\n[Bob]\r\nV=1\r\n");
    Write(HiScoreFileName, "[0018]\r\n" + std::string(38, 'x') + PadRight("Bob", 30) + "|\r\n" + std::string(38, 'x') +
                               bobby30 + "|\r\n");
    BuildProgressFile("Bob");
    const std::string bobProgress = Read("Stat_prg_Bob.dat");
    std::vector<int> progress;
    ASSERT_TRUE(RenamePlayerInStatistics(folder, "Bob", "Rob", [&](int n) { progress.push_back(n); }));

    std::vector<std::string> keys;
    ReadSectionKeys(Path(StatFileName), "0019", keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"Rob", "Bobby"}));
    EXPECT_EQ(Read(OverallScoreFileName), "[Version]\r\nVOvS=0300\r\n[Rob]\r\nV=1\r\n[Bobby]\r\nV=2\r\n");
    EXPECT_EQ(Read(InternetValuesFileName), "[Bobby]\r\nV=2\r\n[Rob]\r\nV=1\r\n");
    EXPECT_EQ(Read(HiScoreFileName), "[0018]\r\n" + std::string(38, 'x') + PadRight("Rob", 30) + "|\r\n" +
                                         std::string(38, 'x') + bobby30 + "|\r\n");
    EXPECT_EQ(LogPlayersAndCodes(), (std::vector<std::string>{"Rob/18", "Ann/18", "Rob/19", "Bobby/19", "Ann/20"}));
    EXPECT_FALSE(Exists("Stat_prg_Bob.dat"));
    EXPECT_EQ(Read("Stat_prg_Rob.dat"), bobProgress);
    EXPECT_FALSE(progress.empty());
}

TEST_F(StatResetTest, RenamingToABadNameChangesNothing)
{
    const std::string before = Read(StatFileName);
    for (const std::string name : {"", "Rob/", "[Rob]", ".."}) {
        EXPECT_FALSE(RenamePlayerInStatistics(folder, "Bob", name));
        EXPECT_EQ(Read(StatFileName), before);
    }
}

TEST_F(StatResetTest, RenamingOntoANameThatHasRecordsIsRefused)
{
    // The fixture's players Ann, Bob and Bobby have statistics and log lines of their own.
    Write(HiScoreFileName, "[0018]\r\n01-01=" + std::string(32, 'x') + PadRight("Hiro", 30) + "|\r\n");
    Write(OverallScoreFileName, "[Version]\r\nVOvS=0300\r\n[Olga]\r\nV=1\r\n");
    ResetStatistics(folder, "", "Bobby", true, false);  // zero records and no log line left
    struct Case {
        const char* what;
        const char* name;
        bool hasRecords;
    } cases[] = {
        {"statistics and log lines", "Ann", true},
        {"a hi-score entry", "Hiro", true},
        {"an overall score", "Olga", true},
        {"only zero records left by a deletion", "Bobby", false},
        {"a longer name beginning so", "Anne", false},
        {"the same name in other capitals", "ann", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlayerHasRecords(folder, c.name), c.hasRecords);
    }
    const std::string stat = Read(StatFileName);
    const std::string log = Read(GameLogFileName);
    services.messages.shown.clear();
    EXPECT_FALSE(RenamePlayerInStatistics(folder, "Bob", "Ann"));
    EXPECT_EQ(Read(StatFileName), stat) << "Bob's and Ann's records stay apart";
    EXPECT_EQ(Read(GameLogFileName), log);
    EXPECT_EQ(services.messages.Texts(),
              (std::vector<std::string>{"The player cannot be renamed to \"Ann\": that name already has records."}));
    EXPECT_TRUE(RenamePlayerInStatistics(folder, "Bob", "ann"));
    EXPECT_EQ(Stored(18, "ann"), Record(1, 0, 1, 0, 1, 0, 7));
}

TEST_F(StatResetTest, RenamingOntoAnExistingProgressFileKeepsItAside)
{
    BuildProgressFile("Bob");
    Write("Stat_prg_Rob.dat", "RRRR");
    ASSERT_TRUE(RenamePlayerInStatistics(folder, "Bob", "Rob"));
    EXPECT_EQ(Read("Stat_prg_Rob.dat.bad-20261214-103000"), "RRRR");
    EXPECT_FALSE(Exists("Stat_prg_Bob.dat"));
}

TEST_F(StatStoreTest, PlayersComeFromThePreferencesFileSorted)
{
    Write("Cfg.dat",
          "[Users]\r\nUser001=Zoe\r\nUser002=\r\nuser003=Ann\r\nUser021=Nobody\r\n[Other]\r\nUser004=No\r\n");
    EXPECT_EQ(ReadPlayersList(), (std::vector<std::string>{"Ann", "Zoe"}));
    Write("Stat_prg_Ann.dat", "x");
    Write("Stat_prg_Zoe.dat", "x");
    Write("Stat_prg_Bob.dat", "x");
    DeleteProgressFiles();
    EXPECT_FALSE(Exists("Stat_prg_Ann.dat"));
    EXPECT_FALSE(Exists("Stat_prg_Zoe.dat"));
    EXPECT_TRUE(Exists("Stat_prg_Bob.dat"));
}

}  // namespace
