// own
#include "records/game_log/game_log.h"
#include "records/game_log/game_log_view.h"

// std
#include <gtest/gtest.h>

namespace {

GameLogEntry LogEntry(const std::string& game, const std::string& player, bool won, const std::string& number,
                      int day = 14)
{
    GameLogEntry entry;
    entry.date = {2025, 3, day};
    entry.time = {0, 0, 0, 9, 5, 7};
    entry.seconds = 125;
    entry.gameCode = 18;
    entry.gameName = game;
    entry.player = player;
    entry.won = won;
    entry.scoringMode = "01";
    entry.score = "52";
    entry.gameNumber = number;
    entry.movesAndUndos = 87;
    return entry;
}

std::string LogBytes(const std::vector<GameLogEntry>& entries)
{
    std::string bytes;
    for (const GameLogEntry& entry : entries)
        bytes += FormatGameLogLine(entry) + "\r\n";
    return bytes;
}

TEST(GameLogRow, ShowsEveryColumnAndEmptiesWhatDoesNotRead)
{
    const std::string line = FormatGameLogLine(LogEntry("Klondike", "Anna", true, "0000000004711"));
    EXPECT_EQ(GameLogRowCells(line), (std::vector<std::string>{"2025-03-14", "09:05", "0:02:05", "Klondike", "Won", "52",
                                                                "87", "Anna", "0000000004711"}));
    // Damaged date, start, time and moves: empty cells, the line still listed.
    std::string damaged = line;
    damaged.replace(0, 8, "2025x314");
    damaged.replace(9, 5, "ab:cd");
    damaged.replace(18, 6, "12x456");
    damaged.replace(148, 6, "??????");
    const std::vector<std::string> cells = GameLogRowCells(damaged);
    EXPECT_EQ(cells[0], "");
    EXPECT_EQ(cells[1], "");
    EXPECT_EQ(cells[2], "");
    EXPECT_EQ(cells[3], "Klondike");
    EXPECT_EQ(cells[6], "");
    // A game of ten hours or more has no room for its hours.
    GameLogEntry long_ = LogEntry("Klondike", "Anna", false, "1");
    long_.seconds = 36000 + 61;
    EXPECT_EQ(GameLogRowCells(FormatGameLogLine(long_))[2], "*:01:01");
    EXPECT_EQ(GameLogRowCells(FormatGameLogLine(long_))[4], "Lost");
    EXPECT_EQ(GameLogDateText("20250230"), "") << "no such day";
    EXPECT_EQ(GameLogRowCells("short").size(), 9u);
}

TEST(GameLogRows, FilterByGameAndPlayerNewestFirst)
{
    const std::string bytes = LogBytes({LogEntry("Klondike", "Anna", true, "1"), LogEntry("Spider", "Anna", false, "2"),
                                        LogEntry("Klondike", "Ben", false, "3"), LogEntry("Klondike", "Anna", false, "4")});
    const auto numbers = [&](const std::string& game, const std::string& player) {
        GameLogQuery query;
        query.estimatedCount = 4;
        query.game = game;
        query.player = player;
        std::vector<std::string> shown;
        for (const auto& row : LoadGameLogRows(bytes, query).rows)
            shown.push_back(row[8]);
        return shown;
    };
    EXPECT_EQ(numbers("", ""), (std::vector<std::string>{"4", "3", "2", "1"}));
    EXPECT_EQ(numbers("Klondike", ""), (std::vector<std::string>{"4", "3", "1"}));
    EXPECT_EQ(numbers("", "Anna"), (std::vector<std::string>{"4", "2", "1"}));
    EXPECT_EQ(numbers("Klondike", "Ben"), (std::vector<std::string>{"3"}));
    EXPECT_TRUE(LoadGameLogRows("", GameLogQuery{}).rows.empty());
}

TEST(GameLogRows, LongLogsOfferTheFastMode)
{
    // 12,000 lines: the 2,000 oldest are Old's.
    std::vector<GameLogEntry> entries;
    for (int i = 0; i < 12000; ++i)
        entries.push_back(LogEntry("Klondike", i < 2000 ? "Old" : "New", false, std::to_string(i)));
    const std::string bytes = LogBytes(entries);
    GameLogQuery query;
    query.estimatedCount = 12000;
    int lastProgress = -1;
    query.progress = [&lastProgress](int position) {
        EXPECT_GE(position, lastProgress);
        lastProgress = position;
    };
    GameLogRows fast = LoadGameLogRows(bytes, query);
    EXPECT_TRUE(fast.browseShown);
    ASSERT_EQ(fast.rows.size(), 5000u);
    EXPECT_EQ(fast.rows.front()[8], "11999");
    EXPECT_EQ(fast.rows.back()[8], "7000");
    EXPECT_EQ(lastProgress, 100);
    query.progress = nullptr;
    query.player = "Old";
    EXPECT_TRUE(LoadGameLogRows(bytes, query).rows.empty()) << "only the newest 10,000 lines are read";
    query.fast = false;
    EXPECT_EQ(LoadGameLogRows(bytes, query).rows.size(), 2000u) << "all records";
    query.player.clear();
    EXPECT_EQ(LoadGameLogRows(bytes, query).rows.size(), 12000u);

    // 4,000 lines: no browse choice, every line.
    GameLogQuery shortLog;
    shortLog.estimatedCount = 4000;
    const std::string fewer = bytes.substr(0, 4000 * (GameLogLineLength + 2));
    const GameLogRows all = LoadGameLogRows(fewer, shortLog);
    EXPECT_FALSE(all.browseShown);
    EXPECT_EQ(all.rows.size(), 4000u);
}

TEST(GameNumberLists, PreviousGamesAndDealsNeverWon)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 250; ++i)
        lines.push_back(FormatGameLogLine(LogEntry("Klondike", "Anna", i % 2 == 0, std::to_string(1000 + i))));
    const auto previous = PreviousGameRows(lines, 100);
    ASSERT_EQ(previous.size(), 100u);
    EXPECT_EQ(previous.front(), (std::vector<std::string>{"1249", "Klondike", "Lost", "2025-03-14", "Anna"}));
    EXPECT_EQ(previous.back()[0], "1150");
    EXPECT_TRUE(PreviousGameRows({}, 100).empty());

    // 7: lost twice, then won by Ben. 8: lost by Anna and by Ben. 9: lost once, other game won it.
    const std::vector<std::string> log = {
        FormatGameLogLine(LogEntry("Klondike", "Anna", false, "7", 1)),
        FormatGameLogLine(LogEntry("Klondike", "Anna", false, "8", 2)),
        FormatGameLogLine(LogEntry("Klondike", "Anna", false, "7", 3)),
        FormatGameLogLine(LogEntry("Klondike", "Ben", false, "8", 4)),
        FormatGameLogLine(LogEntry("Klondike", "Ben", true, "7", 5)),
        FormatGameLogLine(LogEntry("Klondike", "Ben", false, "9", 6)),
        FormatGameLogLine(LogEntry("Spider", "Ben", true, "9", 7)),
    };
    EXPECT_EQ(LostDealRows(log, "Klondike"), (std::vector<std::vector<std::string>>{
                                                 {"9", "Lost", "2025-03-06", "Ben"},
                                                 {"8", "Lost", "2025-03-02", "Anna"},
                                             }));
    EXPECT_TRUE(LostDealRows(log, "Golf").empty());
}

}  // namespace
