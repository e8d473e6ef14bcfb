// Record files that are there and cannot be read. Only a file that does not exist starts from
// nothing: every writer that reads a file first leaves one it cannot read as it is, writes nothing
// and tells the player, whichever call of its read fails (the open, a read, a read at an offset),
// the first, a later one or every one; a display that reads one says so and writes nothing. The
// same holds for what is no ordinary file (a FIFO, which must not stop the program either) and for
// a file far larger than any the program writes.

// own
#include "core/services/message_box.h"
#include "core/files/safe_file.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/catalogue/custom_games.h"
#include "engine/game/main_game.h"
#include "records/statistics/clear_records.h"
#include "records/game_log/game_log.h"
#include "records/hi_scores/hi_scores.h"
#include "records/hi_scores/internet_values.h"
#include "records/statistics/overall_score.h"
#include "records/statistics/progress_file.h"
#include "records/files/record_names.h"
#include "records/files/record_context.h"
#include "records/series/series.h"
#include "records/series/series_play.h"
#include "records/statistics/stat_store.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_files_fixture.h"
#include "tests/support/scoped_data_folder.h"
#include "ui/dialogs/game_info_dialog.h"
#include "ui/record_dialogs/game_won_dialog.h"
#include "ui/record_dialogs/statistics_dialog.h"
#include "ui/record_dialogs/statistics_subdialogs.h"

// Qt
#include <QDir>

// std
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// What the folders hold: each entry's kind, and the bytes of every ordinary file under a megabyte.
using FolderState = std::map<std::string, std::string>;

FolderState StateOf(const std::string& folder)
{
    FolderState state;
    for (const QString& entry : QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::System |
                                                                                 QDir::Hidden | QDir::NoDotAndDotDot)) {
        const std::string path = folder + entry.toStdString();
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            state[path] = "<gone>";
        } else if (S_ISREG(st.st_mode) && st.st_size < (1 << 20)) {
            state[path] = ReadFileBytes(path).value_or("<unreadable>");
        } else {
            state[path] = "<mode " + std::to_string(st.st_mode) + " size " + std::to_string(st.st_size) + ">";
        }
    }
    return state;
}

// A read call of a file that a fault fails at one of its occurrences.
struct ReadCallFault {
    std::string what;
    FileCall call;
    FaultOccurrence occurrence;
    int nth;  // 0 for every call
};

// Every call through which a file is read (the open, a read, a read at an offset), each failing at
// each of the occurrences given (1-based; 0 stands for every call).
std::vector<ReadCallFault> EachReadCallFailingAt(std::initializer_list<int> occurrences)
{
    const std::pair<const char*, FileCall> calls[] = {
        {"open", FileCall::Open}, {"read", FileCall::Read}, {"pread", FileCall::Pread}};
    const char* const ordinals[] = {"every", "the first", "the second", "the third"};
    std::vector<ReadCallFault> faults;
    for (const auto& [name, call] : calls) {
        for (const int nth : occurrences) {
            const std::string when = nth >= 0 && nth < 4 ? ordinals[nth] : "occurrence " + std::to_string(nth) + " of";
            faults.push_back({when + " " + name + " fails", call,
                              nth == 0 ? FaultOccurrence::Every() : FaultOccurrence::Nth(nth), nth});
        }
    }
    return faults;
}

class UnreadableRecordsTest : public ::testing::Test {
protected:
    ScopedFakeServices services;
    ScopedGameFiles files;
    ScopedDataFolder data;

    void SetUp() override
    {
        ResetSettings(true);
        ResetSharedTables();
        MainGame->GameCounted() = 1;
        MainGame->FreshDealNumber() = 1;
        MainGame->GameList = {"001 001000Klondike", "001 018000Spider"};
        Play(1, "Bob", 30);
        SetSetting(SettingsRecord::ScoringMode, "01");
        // As start-up does: the section engine reads each kind up to its own cap.
        InstallRecordReadCaps(true);
    }
    void TearDown() override
    {
        InstallRecordReadCaps(false);
        SetFileCallFault({});
        ResetSharedTables();
        ResetSettings(true);
    }

    void Play(int code, const std::string& player, int score)
    {
        SetSettingPadded(SettingsRecord::Game, code);
        SetSetting(SettingsRecord::UserDefault, player);
        SetSetting(SettingsRecord::Score, std::to_string(score));
    }
    std::string Path(const std::string& name) const { return data.Data() + name; }
    FolderState State() const
    {
        FolderState state = StateOf(data.Data());
        state.merge(StateOf(files.DataFolder()));
        return state;
    }

    // Records of two players in two games, in every file the writers below read.
    void MakeRecords()
    {
        const LocalDateTime day{2025, 3, 5, 0, 0, 0, 0};
        const LocalDateTime hour{0, 0, 0, 9, 5, 7, 0};
        for (const auto& [code, player] : {std::pair{1, "Bob"}, std::pair{18, "Ann"}, std::pair{1, "Ann"}}) {
            Play(code, player, 40);
            UpdateGameStatistics(true);
            AppendGameLog(true, 60, day, hour);
            AddHiScore(HiScoreList::Game, code, player, "01", 40, 60, day, hour, true, false);
            UpdateOverallScore(code, player, false, 60, 40);
            UpdateInternetGameValues(code, player, true, false);
        }
        Play(1, "Bob", 30);
        BuildProgressFile("Bob");
        int first = -1;
        int second = -1;
        ASSERT_EQ(SaveUserSeries(first, "First", {1, 18}), SeriesSaveResult::Saved);
        ASSERT_EQ(SaveUserSeries(second, "Second", {18, 1}), SeriesSaveResult::Saved);
        ASSERT_EQ(StartSeries(first, false, "Bob"), 1);
        std::string error;
        ASSERT_TRUE(AddCustomGame("Klondike Threes", 1, "0030010**********", error)) << error;
        services.messages.shown.clear();
    }

    struct Writer {
        const char* what;
        std::string file;  // the file the writer reads first
        std::function<void()> write;
        bool everyCall = false;  // in the rows where each call of the read fails in turn
    };
    std::vector<Writer> WritersThatReadFirst()
    {
        const LocalDateTime day{2025, 3, 6, 0, 0, 0, 0};
        return {
            {"a game's statistics", Path(StatFileName), [] { UpdateGameStatistics(false); }, true},
            {"a game's overall score", Path(OverallScoreFileName),
             [] { UpdateOverallScore(1, "Bob", false, 5, 900); }, true},
            {"a game's best taken out of the overall score", Path(OverallScoreFileName),
             [] { UpdateOverallScore(18, "Ann", true, 0, 0); }, true},
            {"a game's published counts", Path(InternetValuesFileName),
             [] { UpdateInternetGameValues(1, "Bob", true, false); }, true},
            {"a game's published counts reset", Path(InternetValuesFileName),
             [] { UpdateInternetGameValues(18, "Ann", false, true); }, true},
            {"a hi-score entered", Path(HiScoreFileName),
             [day] { AddHiScore(HiScoreList::Game, 1, "Cy", "01", 90, 10, day, day, true, false); }},
            {"a hi-score list cleared", Path(HiScoreFileName), [] { ClearGameHiScoreList(18, "01"); }},
            {"a series saved", Path(SeriesFileName),
             [] {
                 int number = -1;
                 SaveUserSeries(number, "Third", {1});
             }},
            {"a series deleted", Path(SeriesFileName), [] { DeleteUserSeries(FirstUserSeriesNumber + 1); }},
            {"a series game recorded", Path(RunningSeriesFileName), [] { RecordSeriesResult(1, true, 50); }},
            {"a customized game added", files.DataFolder() + "GAM_CUST.DAT",
             [] {
                 // As the rules wizard does, the refusal is shown to the player.
                 std::string error;
                 if (!AddCustomGame("Spider Easy", 18, "0030010**********", error))
                     ShowInfo(error);
             }},
            {"a player's records deleted (statistics)", Path(StatFileName), [] { DeletePlayerRecords("Ann"); }},
            {"a player's records deleted (hi-scores)", Path(HiScoreFileName), [] { DeletePlayerRecords("Ann"); }},
            {"the game log cut to its newest game", Path(GameLogFileName), [] { KeepNewestLogRecords(1); }},
            {"the progress file rebuilt from the log", Path(GameLogFileName), [] { BuildProgressFile("Bob"); }},
            {"a game's hi-score list shown", Path(HiScoreFileName), [] { ReadHiScoreList(HiScoreList::Game, 1, "01"); }},
            {"an empty series hi-score list shown", Path(SeriesHiScoreFileName),
             [] { ReadHiScoreList(HiScoreList::Series, FirstUserSeriesNumber, "01"); }},
            {"a series' placeholders counted from its games", Path(SeriesFileName),
             [] { ReadHiScoreList(HiScoreList::Series, FirstUserSeriesNumber, "01"); }},
            {"a player's hi-scores removed", Path(HiScoreFileName),
             [] { RemovePlayerHiScores(1, "Ann", "01", false); }},
            {"a series started over the running one", Path(RunningSeriesFileName),
             [] { StartSeries(FirstUserSeriesNumber + 1, false, "Bob"); }},
            {"the series quit", Path(RunningSeriesFileName), [] { QuitSeries(false, false); }},
            {"the next game of the series", Path(RunningSeriesFileName), [] { PlayNextSeriesGame(true); }},
            {"a customized game deleted", files.DataFolder() + "GAM_CUST.DAT",
             [] {
                 // As the deletion of a customized game does, the refusal is shown to the player.
                 std::string problem;
                 if (!RemoveCustomGameRecord(FirstCustomGameCode, &problem) && !problem.empty())
                     ShowInfo(problem);
             }},
            {"the customized games listed", files.DataFolder() + "GAM_CUST.DAT",
             [this] {
                 // As the open-a-game dialog does: a list that could not be read is not an empty one.
                 std::vector<std::string> names, codes, bases, rules;
                 int error = 0;
                 MainGame->ReadCustomGames(names, codes, bases, rules, &error);
                 if (error != 0)
                     ShowInfo(FileReadProblem(files.DataFolder() + "GAM_CUST.DAT", error));
             }},
        };
    }

    // Puts the folders back as they were: files written since are removed, changed ones rewritten.
    void Restore(const FolderState& saved)
    {
        for (const auto& [path, bytes] : State()) {
            if (!saved.count(path))
                ::unlink(path.c_str());
        }
        for (const auto& [path, bytes] : saved) {
            if (bytes.rfind("<", 0) != 0 && ReadFileBytes(path) != bytes)
                ASSERT_TRUE(WriteFileAtomically(path, bytes)) << path;
        }
    }

    struct Reader {
        const char* what;
        std::string file;  // the file it shows
        std::function<void()> show;
    };
    // The statistics window, made before any call is failed: each of its pages is a display.
    std::unique_ptr<TfrmStatistics> window;

    std::vector<Reader> ReadersThatShow()
    {
        const std::string stat = Path(StatFileName);
        TfrmStatistics* statistics = window.get();
        return {
            {"the statistics window's game page", stat, [statistics] { statistics->ShowGameTab(); }},
            {"the statistics window's total page", stat, [statistics] { statistics->ShowTotalTab(); }},
            {"the statistics window's list page", stat, [statistics] { statistics->ShowListTab(); }},
            {"the session figures", stat, [] { TfrmStatSession(1, "Bob"); }},
            {"the sequences", stat, [] { TfrmStatSequences(1, "Bob"); }},
            {"the shares of games won", stat, [] { TfrmStatTotWon("Ann"); }},
            {"the shares over the average", stat, [] { TfrmStatTotAverage("Ann", {{30.0, 30.0}, {10.0, 10.0}}); }},
            {"the players compared", stat, [] { TfrmStatisOperat({"Klondike", "Spider"}, "Klondike", {"Ann", "Bob"}); }},
            {"the game-won totals", stat, [] { TfrmGameWon().FillTotals("Klondike", "Bob"); }},
            {"the game information", stat, [] { ReadGameInformation(); }},
            {"the overall scores", Path(OverallScoreFileName),
             [] {
                 OverallRanking ranking;
                 ReadOverallScores(ranking);
             }},
            {"a player's bests of every game", Path(OverallScoreFileName),
             [] {
                 std::int64_t score = 0;
                 std::int64_t seconds = 0;
                 std::vector<OverallGameBest> bests;
                 ReadPlayerGameBests("Ann", score, seconds, bests);
             }},
            {"a player's published counts", Path(InternetValuesFileName),
             [] {
                 InternetGameValues values;
                 ReadInternetGameValues(18, "Ann", values);
             }},
        };
    }

    // Runs every writer with its file spoiled by `spoil` (and put back by `restore`): nothing in
    // either folder changes and the player is told.
    void ExpectEveryWriterLeavesItAlone(const std::function<void(const std::string&)>& spoil,
                                        const std::function<void(const std::string&)>& restore,
                                        const std::function<bool(const Writer&)>& which = {})
    {
        for (const Writer& writer : WritersThatReadFirst()) {
            if (which && !which(writer))
                continue;
            SCOPED_TRACE(writer.what);
            spoil(writer.file);
            const FolderState before = State();
            services.messages.shown.clear();
            writer.write();
            EXPECT_EQ(State(), before);
            EXPECT_FALSE(services.messages.Texts().empty());
            restore(writer.file);
        }
    }
};

TEST_F(UnreadableRecordsTest, AFailedReadStopsEveryWriteThatWouldFollowAndTellsThePlayer)
{
    MakeRecords();
    std::string failing;
    SetFileOpenFault([&failing](const std::string& path) { return path == failing ? EIO : 0; });
    ExpectEveryWriterLeavesItAlone([&](const std::string& file) { failing = file; },
                                   [&](const std::string&) { failing.clear(); });
    for (const std::string& text : services.messages.Texts())
        EXPECT_NE(text.find("could not be read"), std::string::npos) << text;
}

// Every call through which a file is read fails in turn, at its first, second or every occurrence,
// over every writer and display of the table: where the fault hit, no file changed and the player
// was told; where the call was not made (so often), nothing was said of an unreadable file.
TEST_F(UnreadableRecordsTest, AFailureOfAnyCallOfARead)
{
    MakeRecords();
    struct Run {
        std::string what;
        std::string file;
        std::function<void()> run;
        bool writes;
    };
    window = std::make_unique<TfrmStatistics>();
    services.messages.shown.clear();
    std::vector<Run> runs;
    for (const Writer& writer : WritersThatReadFirst()) {
        if (writer.everyCall)
            runs.push_back({writer.what, writer.file, writer.write, true});
    }
    for (const Reader& reader : ReadersThatShow())
        runs.push_back({std::string("showing ") + reader.what, reader.file, reader.show, false});
    const auto timesTold = [this] {
        int times = 0;
        for (const std::string& text : services.messages.Texts())
            times += text.find("could not be read") != std::string::npos;
        return times;
    };
    const auto told = [&timesTold] { return timesTold() > 0; };
    int faulted = 0;
    for (const Run& run : runs) {
        int faultedHere = 0;
        for (const ReadCallFault& fault : EachReadCallFailingAt({1, 2, 0})) {
            SCOPED_TRACE(run.what + ": " + fault.what);
            const FolderState before = State();
            services.messages.shown.clear();
            int hits = 0;
            SetFileCallFault(CountedFaultOnFile(fault.call, run.file, fault.occurrence, EIO, hits));
            run.run();
            SetFileCallFault({});
            if (hits > 0) {
                ++faultedHere;
                EXPECT_EQ(State(), before);
                EXPECT_TRUE(told()) << "the player is told";
                if (!run.writes) {
                    EXPECT_EQ(timesTold(), 1) << "once for the display";
                }
            } else {
                EXPECT_FALSE(told()) << "no call failed";
                if (!run.writes) {
                    EXPECT_EQ(State(), before) << "a display writes nothing";
                }
            }
        }
        EXPECT_GT(faultedHere, 0) << run.what;
        faulted += faultedHere;
    }
    std::cout << "[          ] " << faulted << " runs with a failed call\n";
}

// The rest of the table (the hi-score lists, the series, the customized games, the log and the
// player's deletion): each call of their reads fails in turn, at its first, second, third or every
// occurrence, the folders put back after each run. Where a call failed, no file changed and the
// player was told. A player's deletion reads its files several times (a first look, the copies it
// keeps, the lists it takes the player out of, a last look): a failure at any of them leaves every
// file as it was.
TEST_F(UnreadableRecordsTest, AnyCallOfTheirReadsThatFailsAtAnyOccurrenceChangesNothingAndIsTold)
{
    MakeRecords();
    const FolderState made = State();
    int runs = 0;
    int faulted = 0;
    for (const Writer& writer : WritersThatReadFirst()) {
        if (writer.everyCall)
            continue;
        int faultedHere = 0;
        for (const ReadCallFault& fault : EachReadCallFailingAt({1, 2, 3, 0})) {
            SCOPED_TRACE(std::string(writer.what) + ": " + fault.what);
            const FolderState before = State();
            services.messages.shown.clear();
            int hits = 0;
            SetFileCallFault(CountedFaultOnFile(fault.call, writer.file, fault.occurrence, EIO, hits));
            writer.write();
            SetFileCallFault({});
            ++runs;
            if (hits > 0) {
                ++faultedHere;
                EXPECT_EQ(State(), before);
                bool told = false;
                for (const std::string& text : services.messages.Texts())
                    told = told || text.find("could not be read") != std::string::npos;
                EXPECT_TRUE(told);
            }
            Restore(made);
        }
        EXPECT_GT(faultedHere, 0) << writer.what;
        faulted += faultedHere;
    }
    std::cout << "[          ] " << faulted << " of " << runs << " runs with a failed call, none of them changed a file\n";
}

// Each kind of record file has its own cap, near the largest file the program writes of it: a file
// just over it is refused before it is read, and nothing is written in its place.
TEST_F(UnreadableRecordsTest, AFileJustOverItsKindsCapIsRefused)
{
    MakeRecords();
    const std::string saved = data.Root() + "saved";
    const auto capOf = [&](const std::string& file) {
        const std::string name = file.substr(file.find_last_of('/') + 1);
        return name == "GAM_CUST.DAT" ? FileReadLimit::CustomGames : RecordReadLimit(name);
    };
    // The statistics, the overall score and the published counts are read through the section
    // engine, with the caps the records installed; the other kinds are read whole by their own
    // readers.
    ExpectEveryWriterLeavesItAlone(
        [&](const std::string& file) {
            ASSERT_EQ(::rename(file.c_str(), saved.c_str()), 0);
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT, 0644);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::ftruncate(fd, capOf(file) + 1), 0);
            ::close(fd);
        },
        [&](const std::string& file) {
            ::unlink(file.c_str());
            ASSERT_EQ(::rename(saved.c_str(), file.c_str()), 0);
        });
}

TEST(RecordReadLimitTest, EachKindHasItsCapAndTheLogTheLargest)
{
    const struct {
        const char* name;
        std::int64_t cap;
    } cases[] = {
        {StatFileName, FileReadLimit::Statistics},
        {OverallScoreFileName, FileReadLimit::OverallScore},
        {InternetValuesFileName, FileReadLimit::GameCounts},
        {HiScoreFileName, FileReadLimit::HiScores},
        {SeriesHiScoreFileName, FileReadLimit::SeriesHiScores},
        {SeriesFileName, FileReadLimit::Series},
        {RunningSeriesFileName, FileReadLimit::RunningSeries},
        {GameLogFileName, FileReadLimit::GameLog},
        {"Stat_prg_Bob.dat", FileReadLimit::Progress},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordReadLimit(c.name), c.cap) << c.name;
        // The section engine and the line rewriter serve every kind, the log too.
        EXPECT_LE(c.cap, FileReadLimit::Record) << c.name;
        // A few megabytes at most, the log aside.
        if (std::string(c.name) != GameLogFileName) {
            EXPECT_LE(c.cap, 16 * 1024 * 1024) << c.name;
        }
    }
    // Each hi-score file under its cap with a full list for every game (466 built-in, 2000
    // customized) or every series (5000 of the player's own, a hundred built in), as the lists
    // are written: the size of one list measured from the file, one more list written.
    {
        ScopedDataFolder folder;
        const LocalDateTime day{2025, 3, 5, 0, 0, 0, 0};
        const std::vector<std::string> full(20, MakeHiScoreEntry(999, 60, day, day, std::string(30, 'N'), "1", true));
        const struct {
            HiScoreList kind;
            const char* name;
            int lists;
        } files[] = {{HiScoreList::Game, HiScoreFileName, 466 + 2000},
                     {HiScoreList::Series, SeriesHiScoreFileName, 5000 + 100}};
        for (const auto& file : files) {
            ASSERT_TRUE(WriteHiScoreEntries(file.kind, 1, "01", full));
            const std::int64_t one = static_cast<std::int64_t>(ReadFileBytes(folder.Data() + file.name)->size());
            ASSERT_TRUE(WriteHiScoreEntries(file.kind, 9999, "01", full));
            const std::int64_t list = static_cast<std::int64_t>(ReadFileBytes(folder.Data() + file.name)->size()) - one;
            EXPECT_EQ(list, FileReadLimit::HiScoreListBytes) << file.name;
            const std::int64_t largest = one + (file.lists - 1) * list;
            EXPECT_GE(RecordReadLimit(file.name), largest) << file.name;
            EXPECT_LE(RecordReadLimit(file.name), 2 * largest) << file.name << ": near the largest real file";
        }
    }
    // A log of 20 MB, over every other kind's cap, is still read.
    ScopedDataFolder data;
    const std::string log = data.Data() + GameLogFileName;
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 20 * 1024 * 1024), 0);
    ::close(fd);
    EXPECT_TRUE(ReadWholeFile(log, FileLinks::Refuse, RecordReadLimit(GameLogFileName)).Ok());
}

TEST_F(UnreadableRecordsTest, AFifoOrAHugeFileInPlaceOfARecordFileIsRefusedWithoutWaiting)
{
    MakeRecords();
    const std::string saved = data.Root() + "saved";
    const auto putBack = [&](const std::string& file) {
        ::unlink(file.c_str());
        ASSERT_EQ(::rename(saved.c_str(), file.c_str()), 0);
    };
    // A FIFO with no writer: an open that waited for one would never come back.
    ExpectEveryWriterLeavesItAlone(
        [&](const std::string& file) {
            ASSERT_EQ(::rename(file.c_str(), saved.c_str()), 0);
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        },
        putBack);
    // A gigabyte of nothing (sparse: it takes no room on the disk).
    ExpectEveryWriterLeavesItAlone(
        [&](const std::string& file) {
            ASSERT_EQ(::rename(file.c_str(), saved.c_str()), 0);
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT, 0644);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::ftruncate(fd, 1LL << 30), 0);
            ::close(fd);
        },
        putBack);
    // A link to an endless device.
    ExpectEveryWriterLeavesItAlone(
        [&](const std::string& file) {
            ASSERT_EQ(::rename(file.c_str(), saved.c_str()), 0);
            ASSERT_EQ(::symlink("/dev/zero", file.c_str()), 0);
        },
        putBack);
}

// A game's end, lost and won, killed at each of its write and rename calls in turn, in a child
// process: every file of both folders is left at its old version or at its new one, whole.
TEST_F(UnreadableRecordsTest, AGameEndKilledAtAnyWriteLeavesEveryFileOldOrNew)
{
    MakeRecords();
    const LocalDateTime day{2025, 3, 7, 0, 0, 0, 0};
    const LocalDateTime hour{0, 0, 0, 10, 0, 0, 0};
    const auto endAGame = [&](bool won) {
        Play(1, "Bob", won ? 700 : 0);
        UpdateGameStatistics(won);
        AppendGameLog(won, 90, day, hour);
        if (won)
            AddHiScore(HiScoreList::Game, 1, "Bob", "01", 700, 90, day, hour, true, false);
        UpdateOverallScore(1, "Bob", !won, won ? 90 : 0, won ? 700 : 0);
        UpdateInternetGameValues(1, "Bob", won, false);
    };
    constexpr int Killed = 77;
    int kills = 0;
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "a won game" : "a lost game");
        const FolderState old = State();
        const auto putBack = [&] {
            for (const auto& [path, bytes] : State()) {
                if (!old.count(path))
                    ::unlink(path.c_str());
            }
            for (const auto& [path, bytes] : old)
                ASSERT_TRUE(WriteFileAtomically(path, bytes));
        };
        std::vector<FolderState> killedAt;
        FolderState finished;
        for (int k = 1;; ++k) {
            ASSERT_LT(k, 100) << "the game's end ends";
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                int writes = 0;
                SetFileCallFault([&writes, k](FileCall call, const std::string&) {
                    if ((call == FileCall::Write || call == FileCall::Rename) && ++writes == k)
                        ::_exit(Killed);
                    return 0;
                });
                endAGame(won);
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            const FolderState after = State();
            putBack();
            if (WEXITSTATUS(status) != Killed) {
                finished = after;
                break;
            }
            killedAt.push_back(after);
        }
        ASSERT_NE(finished, old) << "a game's end writes its records";
        for (std::size_t k = 0; k < killedAt.size(); ++k) {
            for (const auto& [path, bytes] : old) {
                const auto now = killedAt[k].find(path);
                const auto will = finished.find(path);
                EXPECT_TRUE(now != killedAt[k].end() &&
                            (now->second == bytes || (will != finished.end() && now->second == will->second)))
                    << path << " after a kill at write " << k + 1 << " is neither its old nor its new version";
            }
        }
        kills += static_cast<int>(killedAt.size());
        EXPECT_GT(killedAt.size(), 2u);
    }
    std::cout << "[          ] " << kills << " game ends killed at a write\n";
}

TEST(WholeFileReadTest, OnlyAMissingFileIsAbsent)
{
    ScopedDataFolder data;
    const std::string folder = data.Data();
    const std::string fifo = folder + "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string big = folder + "big";
    ASSERT_TRUE(WriteFileAtomically(big, std::string(1025, 'x')));
    const std::string link = folder + "zero";
    ASSERT_EQ(::symlink("/dev/zero", link.c_str()), 0);
    ASSERT_TRUE(WriteFileAtomically(folder + "good", "abc"));
    struct Case {
        const char* what;
        std::string path;
        FileLinks links;
        FileReadStatus status;
        int error;
    } cases[] = {
        {"an ordinary file", folder + "good", FileLinks::Refuse, FileReadStatus::Read, 0},
        {"a missing file", folder + "none", FileLinks::Refuse, FileReadStatus::Absent, ENOENT},
        {"a folder", folder, FileLinks::Follow, FileReadStatus::Failed, EINVAL},
        {"a FIFO", fifo, FileLinks::Follow, FileReadStatus::Failed, EINVAL},
        {"a link to a device, followed", link, FileLinks::Follow, FileReadStatus::Failed, EINVAL},
        {"a link, refused", link, FileLinks::Refuse, FileReadStatus::Failed, ELOOP},
        {"a file over the limit", big, FileLinks::Refuse, FileReadStatus::Failed, EFBIG},
    };
    for (const Case& c : cases) {
        const FileRead read = ReadWholeFile(c.path, c.links, 1024);
        EXPECT_EQ(read.status, c.status) << c.what;
        EXPECT_EQ(read.error, c.error) << c.what;
    }
    EXPECT_EQ(ReadWholeFile(folder + "good", FileLinks::Refuse, 3).bytes, "abc") << "a file of exactly the limit";
}

}  // namespace
