// own
#include "records/statistics/clear_records.h"
#include "core/files/safe_file.h"
#include "core/settings/preferences.h"
#include "records/game_log/game_log.h"
#include "records/hi_scores/hi_scores.h"
#include "records/hi_scores/internet_values.h"
#include "core/text/text_helpers.h"
#include "records/statistics/progress_file.h"
#include "records/files/record_names.h"
#include "records/statistics/stat_store.h"
#include "tests/support/file_size_kill.h"
#include "tests/support/records_fixture.h"

// std
#include <csignal>
#include <gtest/gtest.h>
#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string StatHead = "[Version]\r\nVersion=0300\r\n";
const LocalDateTime ClearWhen{2026, 1, 2, 3, 4, 5, 0};

class ClearRecordsTest : public RecordsFixture {
protected:
    // A game's list holding the players' entries, in that order, with blanks after them.
    void WriteList(int code, const std::string& kind, const std::vector<std::string>& players,
                   HiScoreList which = HiScoreList::Game)
    {
        std::vector<std::string> entries;
        for (std::size_t i = 0; i < players.size(); ++i)
            entries.push_back(
                MakeHiScoreEntry(100 - static_cast<int>(i), 60, ClearWhen, ClearWhen, players[i], "1", true));
        entries.resize(HiScoreListSize, BlankHiScoreEntry());
        ASSERT_TRUE(WriteHiScoreEntries(which, code, kind, entries));
    }
    std::vector<std::string> Names(int code, const std::string& kind, HiScoreList which = HiScoreList::Game)
    {
        std::vector<std::string> names;
        for (const std::string& entry : ReadHiScoreEntries(which, code, kind).entries) {
            if (!HiScoreEntryEmpty(entry))
                names.push_back(entry.substr(32, entry.find(' ', 32) - 32));
        }
        return names;
    }
    // Bob, Bobby and Ann in every file a player's deletion takes a player out of.
    void MakePlayersRecords()
    {
        for (const std::string player : {"Bob", "Bobby", "Ann"}) {
            PlayGame(18, player, 5);
            UpdateGameStatistics(true);
            AppendGameLog(true, 60, ClearWhen, ClearWhen);
        }
        WriteList(18, "01", {"Bob", "Ann", "Bobby"});
        WriteList(19, "02", {"Ann", "Bob"});
        WriteList(3, "01", {"Bob", "Ann"}, HiScoreList::Series);
        Write(ProgressFileName("Bob"), "progress");
        Write(ProgressFileName("Bobby"), "progress");
        MainGame->FreshDealNumber() = 1;
        for (const std::string player : {"Bobby", "Bob", "Ann"})
            UpdateInternetGameValues(18, player, true, false);
    }
    // Every file of the data folder with its bytes.
    std::map<std::string, std::string> Folder() const
    {
        std::map<std::string, std::string> files;
        for (const QString& entry : Entries())
            files[entry.toStdString()] = Read(entry.toStdString());
        return files;
    }
    // Three log lines of equal length, oldest first.
    const std::string log = "first  line\r\nsecond line\r\nnewest line\r\n";
};

TEST_F(ClearRecordsTest, HiScoresOfOnePlayerOrEveryPlayerInOneGameOrAll)
{
    struct Case {
        const char* what;
        std::string code;
        std::string player;
        bool allPlayers;
        std::vector<std::string> left18;
    };
    const Case cases[] = {
        {"one player in one game", "0018", "Bob", false, {"Ann", "Bobby"}},
        {"a player's name is matched whole", "0018", "Bo", false, {"Bob", "Ann", "Bobby"}},
        {"every player in one game", "0018", "", true, {}},
        {"another game", "0019", "Bob", false, {"Bob", "Ann", "Bobby"}},
        {"every player in another game", "0019", "", true, {"Bob", "Ann", "Bobby"}},
        {"a code that does not read", "18;x", "Bob", false, {"Bob", "Ann", "Bobby"}},
    };
    for (const Case& c : cases) {
        WriteList(18, "01", {"Bob", "Ann", "Bobby"});
        WriteList(19, "01", {"Bob"});
        ClearHiScores(folder, c.code, c.player, "01", false, c.allPlayers);
        EXPECT_EQ(Names(18, "01"), c.left18) << c.what;
        const bool game19 = c.code == "0019";
        EXPECT_EQ(Names(19, "01"), game19 ? std::vector<std::string>{} : std::vector<std::string>{"Bob"}) << c.what;
    }

    // Every list of every player: the file starts afresh, marked so that no placeholders come back,
    // and the overall scores go with it.
    Write(OverallScoreFileName, "[Version]\r\nVOvS=0300\r\n\r\n[Bob]\r\nx=1\r\n");
    ClearHiScores(folder, "0000", "", "01", true, true);
    EXPECT_EQ(Read(HiScoreFileName), StatHead + "\r\n[Clear scores]\r\nCleared=Y\r\n");
    EXPECT_TRUE(HiScoresCleared(HiScoreList::Game));
    EXPECT_FALSE(Exists(OverallScoreFileName));

    // Without a hi-score file nothing is made.
    EmptyDataFolder();
    ClearHiScores(folder, "0000", "", "01", true, true);
    EXPECT_FALSE(Exists(HiScoreFileName));
}

TEST_F(ClearRecordsTest, KeepingTheNewestLogRecords)
{
    struct Case {
        const char* what;
        std::int64_t keep;
        std::string left;
        bool progressLeft;
    };
    const Case cases[] = {
        {"keep 1: the newest line, byte for byte", 1, "newest line\r\n", false},
        {"keep 2", 2, "second line\r\nnewest line\r\n", false},
        {"keep as many as there are: nothing to do", 3, log, true},
        {"keep 0: nothing to do", 0, log, true},
    };
    WritePreference("Users", "User001", "Bob");
    WritePreference("Users", "User002", "Ann");
    for (const Case& c : cases) {
        Write(GameLogFileName, log);
        Write(ProgressFileName("Bob"), "x");
        Write(ProgressFileName("Ann"), "x");
        EXPECT_EQ(GameLogLineCount(), 3);
        EXPECT_TRUE(KeepNewestLogRecords(c.keep)) << c.what;
        EXPECT_EQ(Read(GameLogFileName), c.left) << c.what;
        EXPECT_EQ(Exists(ProgressFileName("Bob")), c.progressLeft) << c.what << ": the current player's progress";
        EXPECT_TRUE(Exists(ProgressFileName("Ann"))) << c.what << ": another player's progress stays";
    }

    // A log whose last line lost its end still counts it.
    Write(GameLogFileName, "first  line\r\nnewest line");
    EXPECT_EQ(GameLogLineCount(), 2);
    EXPECT_TRUE(KeepNewestLogRecords(1));
    EXPECT_EQ(Read(GameLogFileName), "newest line");

    // Clearing the whole log leaves an empty one.
    Write(GameLogFileName, log);
    EXPECT_TRUE(ClearGameLog());
    EXPECT_EQ(Read(GameLogFileName), "");
    EXPECT_EQ(GameLogLineCount(), 0);
}

TEST_F(ClearRecordsTest, AKeepCutShortByACrashLeavesTheWholeOldLog)
{
    Write(GameLogFileName, log);
    EXPECT_EQ(RunWriteKilledAtFileSize(5, [] { KeepNewestLogRecords(1); }), SIGXFSZ);
    EXPECT_EQ(Read(GameLogFileName), log);
    EXPECT_TRUE(KeepNewestLogRecords(1)) << "the temporary file left behind is no obstacle";
    EXPECT_EQ(Read(GameLogFileName), "newest line\r\n");
}

TEST_F(ClearRecordsTest, ClearingEverythingLeavesFreshFilesAndNoRecordOfAnyPlayer)
{
    WritePreference("Users", "User001", "Bob");
    WritePreference("Users", "User002", "Ann");
    UpdateGameStatistics(true);
    WriteList(18, "01", {"Bob", "Ann"});
    Write(SeriesHiScoreFileName, StatHead + "\r\n[0003]\r\n01-01=x\r\n");
    Write(OverallScoreFileName, "[Version]\r\nVOvS=0300\r\n\r\n[Bob]\r\nx=1\r\n");
    Write(InternetValuesFileName, "[Bob]\r\nx=1\r\n");
    Write(GameLogFileName, log);
    Write(ProgressFileName("Bob"), "x");
    Write(ProgressFileName("Ann"), "x");

    ClearAllRecords();

    EXPECT_EQ(Read(StatFileName), StatHead);
    EXPECT_EQ(Read(HiScoreFileName), StatHead + "\r\n[Clear scores]\r\nCleared=Y\r\n");
    EXPECT_EQ(Read(SeriesHiScoreFileName), StatHead + "\r\n[Clear scores]\r\nCleared=Y\r\n");
    EXPECT_EQ(Read(OverallScoreFileName).find("[Bob]"), std::string::npos);
    for (const std::string& gone : {std::string(GameLogFileName), std::string(InternetValuesFileName),
                                    ProgressFileName("Bob"), ProgressFileName("Ann")})
        EXPECT_FALSE(Exists(gone)) << gone;
    EXPECT_EQ(ReadGameStatistics(nullptr, 18, "Bob").record, GameStatRecord{});
    // Nothing was moved aside: what was cleared was asked for.
    for (const QString& entry : Entries())
        EXPECT_FALSE(entry.contains(".bad-")) << entry.toStdString();
}

TEST_F(ClearRecordsTest, DeletingAPlayerTakesOutOnlyTheirRecordsAndKeepsCopies)
{
    MakePlayersRecords();
    const std::string seriesScores = Read(SeriesHiScoreFileName);
    const auto sections = [&] {
        std::vector<std::string> names;
        for (const std::string& line : SplitTextLines(Read(InternetValuesFileName)))
            if (!line.empty() && line.front() == '[')
                names.push_back(line);
        return names;
    };
    ASSERT_EQ(sections(), (std::vector<std::string>{"[Bobby]", "[Bob]", "[Ann]"}));
    const std::string counts = Read(InternetValuesFileName);
    const std::string stat = Read(StatFileName);
    const std::string scores = Read(HiScoreFileName);
    const auto logPlayers = [&] {
        std::vector<std::string> players;
        for (std::size_t at = 0; at + GameLogLineLength <= Read(GameLogFileName).size(); at += GameLogLineLength + 2)
            players.push_back(GameLogPlayer(Read(GameLogFileName).substr(at, GameLogLineLength)));
        return players;
    };
    ASSERT_EQ(logPlayers(), (std::vector<std::string>{"Bob", "Bobby", "Ann"}));

    ASSERT_TRUE(DeletePlayerRecords("Bob"));

    EXPECT_EQ(ReadGameStatistics(nullptr, 18, "Bob").record, GameStatRecord{});
    EXPECT_EQ(ReadGameStatistics(nullptr, 18, "Bobby").record.Won, 1);
    EXPECT_EQ(ReadGameStatistics(nullptr, 18, "Ann").record.Won, 1);
    EXPECT_EQ(logPlayers(), (std::vector<std::string>{"Bobby", "Ann"}));
    EXPECT_EQ(Names(18, "01"), (std::vector<std::string>{"Ann", "Bobby"}));
    EXPECT_EQ(Names(19, "02"), (std::vector<std::string>{"Ann"})) << "every scoring kind's list";
    EXPECT_EQ(Names(3, "01", HiScoreList::Series), (std::vector<std::string>{"Ann"})) << "the series lists too";
    EXPECT_FALSE(Exists(ProgressFileName("Bob")));
    EXPECT_TRUE(Exists(ProgressFileName("Bobby")));
    EXPECT_EQ(sections(), (std::vector<std::string>{"[Bobby]", "[Ann]"}));
    InternetGameValues values;
    EXPECT_TRUE(ReadInternetGameValues(18, "Ann", values));
    EXPECT_EQ(values.won, 1) << "the others' counts still pass their checks";
    EXPECT_FALSE(PlayerHasRecords(folder, "Bob")) << "the name is free for another player";

    // Nothing is lost: the files as they were before, and the progress file, lie beside.
    std::map<std::string, std::string> kept;
    for (const QString& entry : Entries()) {
        const std::string name = entry.toStdString();
        const auto mark = name.find(".deleted-Bob-");
        if (mark != std::string::npos)
            kept[name.substr(0, mark)] = Read(name);
    }
    EXPECT_EQ(kept[StatFileName], stat);
    EXPECT_EQ(kept[HiScoreFileName], scores);
    EXPECT_EQ(kept[SeriesHiScoreFileName], seriesScores);
    EXPECT_EQ(kept[ProgressFileName("Bob")], "progress");
    EXPECT_EQ(kept.count(GameLogFileName), 1U);
    EXPECT_EQ(kept[InternetValuesFileName], counts);

    // A name that cannot name records changes nothing.
    const std::string before = Read(StatFileName);
    EXPECT_FALSE(DeletePlayerRecords("../Ann"));
    EXPECT_FALSE(DeletePlayerRecords(""));
    EXPECT_EQ(Read(StatFileName), before);
}

// A deletion is whole or changes nothing: a copy that cannot be made takes back the copies made
// before it; a list that cannot be read once the copies are made, or a write that fails there, puts
// every file back as it was, and the player is told which file failed. Done again once the files
// read and write, the deletion ends.
TEST_F(ClearRecordsTest, ADeletionThatFailsPartWayLeavesEveryFileAsItWas)
{
    MakePlayersRecords();
    const std::map<std::string, std::string> before = Folder();
    int copies = 0;
    SetFileCallFault([&copies](FileCall call, const std::string& path) {
        return call == FileCall::Rename && path.find(".deleted-Bob-") != std::string::npos && ++copies == 3 ? EIO : 0;
    });
    EXPECT_FALSE(DeletePlayerRecords("Bob"));
    SetFileCallFault({});
    EXPECT_EQ(copies, 3) << "the third copy failed";
    EXPECT_EQ(Folder(), before) << "the two copies before it were taken back";
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_EQ(services.messages.Texts()[0].rfind("The records of Bob were not deleted: no copy of ", 0), 0u);

    const struct {
        const char* what;
        FileCall call;
        FaultOccurrence occurrence;
        std::string file;
        std::string told;
    } failures[] = {
        {"every read of the hi-scores at an offset", FileCall::Pread, FaultOccurrence::Every(), Path(HiScoreFileName),
         Path(HiScoreFileName) + " could not be read"},
        {"the first replacement of the published counts", FileCall::Rename, FaultOccurrence::First(),
         Path(InternetValuesFileName),
         Path(InternetValuesFileName) + " could not be written"},
        {"the statistics written", FileCall::Write, FaultOccurrence::Every(), Path(StatFileName),
         Path(StatFileName) + " could not be written"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        services.messages.shown.clear();
        SetFileCallFault(FaultOnFile(failure.call, failure.file, failure.occurrence, EIO));
        EXPECT_FALSE(DeletePlayerRecords("Bob"));
        SetFileCallFault({});
        EXPECT_EQ(Folder(), before) << "every file as it was, no copy left beside";
        ASSERT_FALSE(services.messages.Texts().empty());
        const std::string told = services.messages.Texts().back();
        EXPECT_EQ(told.rfind("The records of Bob were not deleted. ", 0), 0u) << told;
        EXPECT_NE(told.find(failure.told), std::string::npos) << told;
        EXPECT_NE(told.find("Every file was put back as it was."), std::string::npos) << told;
    }

    services.messages.shown.clear();
    EXPECT_TRUE(DeletePlayerRecords("Bob"));
    EXPECT_TRUE(services.messages.Texts().empty());
    EXPECT_FALSE(PlayerHasRecords(folder, "Bob"));
    EXPECT_EQ(Names(18, "01"), (std::vector<std::string>{"Ann", "Bobby"}));
}

}  // namespace
