// own
#include "records/game_log/game_log.h"
#include "core/settings/shared_tables.h"
#include "records/files/record_names.h"
#include "records/hi_scores/version_stamp.h"
#include "tests/support/records_fixture.h"
#include "tests/support/scoped_process_locale.h"

// std
#include <gtest/gtest.h>

namespace {

GameLogEntry SampleEntry()
{
    GameLogEntry e;
    e.date = {2025, 3, 5, 23, 59, 59, 0};
    e.time = {1999, 1, 1, 9, 5, 7, 0};
    e.seconds = 125;
    e.gameCode = 18;
    e.gameName = "Klondike by threes";
    e.player = "Bob";
    e.won = true;
    e.scoringMode = "1";
    e.score = "-25";
    e.gameNumber = "1234567890123";
    e.movesAndUndos = 42;
    return e;
}

struct Column {
    int first;
    int width;
    const char* text;
};

void ExpectColumns(const std::string& line, const std::vector<Column>& columns)
{
    ASSERT_EQ(line.size(), GameLogLineLength);
    for (const Column& c : columns)
        EXPECT_EQ(line.substr(static_cast<std::size_t>(c.first - 1), static_cast<std::size_t>(c.width)), c.text)
            << "columns from " << c.first;
}

TEST(GameLogLineTest, EveryFieldInItsColumns)
{
    ExpectColumns(FormatGameLogLine(SampleEntry()), {{1, 8, "20250305"},
                                                     {9, 1, " "},
                                                     {10, 8, "09:05:07"},
                                                     {19, 6, "000125"},
                                                     {26, 4, "0018"},
                                                     {31, 50, "Klondike by threes                                "},
                                                     {82, 30, "Bob                           "},
                                                     {113, 5, "Won  "},
                                                     {118, 2, "1 "},
                                                     {121, 6, "-25   "},
                                                     {128, 15, "1234567890123  "},
                                                     {144, 4, VersionStamp},
                                                     {149, 6, "000042"}});
}

TEST(GameLogLineTest, OverflowsAndOddTexts)
{
    GameLogEntry e = SampleEntry();
    e.won = false;
    e.seconds = 1'000'000;
    e.movesAndUndos = 12'345'678;
    e.gameCode = -1;
    e.gameName = std::string(60, 'n') + "\r\n";
    e.player = "Bob\tthe\r\nbuilder";
    ExpectColumns(FormatGameLogLine(e), {{19, 6, "******"},
                                         {26, 4, "-001"},
                                         {31, 50, std::string(50, 'n').c_str()},
                                         {82, 30, "Bob the  builder              "},
                                         {113, 5, "Lost "},
                                         {149, 6, "******"}});
}

TEST(GameLogLineTest, TheLocaleChangesNothing)
{
    const std::string english = FormatGameLogLine(SampleEntry());
    bool germanCLibrary = false;
    {
        ScopedProcessLocale german(true);
        germanCLibrary = german.GermanCLibrary();
        EXPECT_EQ(FormatGameLogLine(SampleEntry()), english);
    }
    EXPECT_EQ(FormatGameLogLine(SampleEntry()), english);
    // Without the C library's German locale only the Qt and C++ locales were German: the checks
    // above still ran, so the case passes and says which it was rather than reporting a skip.
    RecordProperty("GermanCLibrary", germanCLibrary ? "installed" : "not installed");
}

TEST(GameLogLineTest, ReadingLinesBack)
{
    const std::string line = FormatGameLogLine(SampleEntry());
    const auto key = ReadGameLogKey(line);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->gameCode, 18);
    EXPECT_EQ(key->player, "Bob");
    EXPECT_TRUE(key->won);
    EXPECT_EQ(key->yymm, "2503");

    struct Case {
        const char* what;
        std::string line;
    } hostile[] = {
        {"empty", ""},
        {"truncated", line.substr(0, 100)},
        {"asterisks in the code", line.substr(0, 25) + "****" + line.substr(29)},
        {"garbage date", "2025xx05" + line.substr(8)},
        {"binary", std::string(154, '\xff')},
    };
    for (const Case& c : hostile)
        EXPECT_FALSE(ReadGameLogKey(c.line)) << c.what;
    EXPECT_EQ(GameLogPlayer("short"), "");
    EXPECT_FALSE(GameLogGameCode(std::string(25, ' ') + "12"));
}

class GameLogTest : public RecordsFixture {};

TEST_F(GameLogTest, AppendGameLogWritesTheCurrentGame)
{
    PlayGame(18, "Bob", -25);
    SetSetting(SettingsRecord::Game_name, "Klondike by threes");
    SetSetting(SettingsRecord::ScoringMode, "1");
    SetSetting(SettingsRecord::GameNumber, "1234567890123");
    SetSharedInt(SharedInts::MoveCount, 40);
    SetSharedInt(SharedInts::UndoCount, 2);
    AppendGameLog(true, 125, {2025, 3, 5}, {0, 0, 0, 9, 5, 7});
    AppendGameLog(false, 10, {2025, 3, 6}, {0, 0, 0, 10, 0, 0});
    const std::string log = Read(GameLogFileName);
    ASSERT_EQ(log.size(), 2 * (GameLogLineLength + 2));
    EXPECT_EQ(log.substr(0, GameLogLineLength), FormatGameLogLine(SampleEntry()));
    EXPECT_EQ(log.substr(GameLogLineLength, 2), "\r\n");
    EXPECT_EQ(log.substr(GameLogLineLength + 2 + 112, 5), "Lost ");
    EXPECT_EQ(LogRecordCount(), 2);
}

TEST_F(GameLogTest, AnUnfinishedLastLineIsEndedBeforeTheNextOne)
{
    Write(GameLogFileName, FormatGameLogLine(SampleEntry()).substr(0, 80));
    AppendGameLog(true, 1, {2025, 3, 5}, {});
    const std::string log = Read(GameLogFileName);
    EXPECT_EQ(log.substr(80, 2), "\r\n");
    EXPECT_TRUE(ReadGameLogKey(log.substr(82, GameLogLineLength)));
}

TEST_F(GameLogTest, RecordCountFromTheFileSize)
{
    const std::string line = FormatGameLogLine(SampleEntry());
    struct Case {
        const char* what;
        std::string bytes;
        std::int64_t count;
    } cases[] = {
        {"empty file", "", 0},
        {"three lines", line + "\r\n" + line + "\r\n" + line + "\r\n", 3},
        {"a cut last line is not counted", line + "\r\n" + line.substr(0, 50), 1},
        {"no line end at all", std::string(5000, 'x'), 0},
        {"empty first line", "\r\n" + line + "\r\n", 79},
        {"lone CR line ends", line + "\r" + line + "\r", 1},
    };
    EXPECT_EQ(LogRecordCount(), 0) << "missing file";
    for (const Case& c : cases) {
        Write(GameLogFileName, c.bytes);
        EXPECT_EQ(LogRecordCount(), c.count) << c.what;
    }
}

}  // namespace
