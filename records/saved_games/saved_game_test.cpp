// own
#include "records/saved_games/saved_game.h"
#include "core/text/text_helpers.h"

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A game whose every field differs from its neighbours, with two undo snapshots. Foundations
// 9-16, tableau piles 21-40 and reserves 9-16 are empty, as in a game that the oldest formats
// could already hold.
void TakeTwoSnapshots(SavedGame& game);

SavedGame SampleSavedGame()
{
    SavedGame game;
    game.gameCode = 18;
    game.background = "Green felt";
    game.backgroundColour = 32768;
    game.backgroundDefault = "Y";
    game.cardSize = "M";
    game.cardSet = "Classic";
    game.cardBack = 7;
    game.elapsedSeconds = 3570;
    game.scoringMode = "02";
    game.score = -52;
    game.stockPass = 2;
    game.specialCounters = {3, 1111};
    game.moveCount = 41;
    game.undoCount = 6;
    game.player = "Bob Smith";
    game.gameNumber = "1234567890123";
    for (int f = 0; f < 16; ++f)
        game.foundationBase[static_cast<std::size_t>(f)] = f < 12 ? 1 + f % 13 : 0;
    game.positions.assign(75, "");
    game.positions[0] = "0010002000300040";  // the stock, face down
    game.positions[1] = "0051";
    game.positions[3] = "0141";  // foundation 1
    game.positions[19] = "020102110221000002310331";  // tableau 1, with a gap
    game.positions[59] = "0401";  // reserve 1
    TakeTwoSnapshots(game);
    game.undoLog = ",002,";
    return game;
}

// The undo history: two snapshots of the table, the first with its second line emptied.
void TakeTwoSnapshots(SavedGame& game)
{
    for (auto& list : game.history)
        list.clear();
    for (int s = 0; s < 2; ++s) {
        const std::vector<std::string> snapshot = game.positions;
        for (std::size_t k = 0, line = 0; k < 4; ++k) {
            for (int i = 0; i < SnapshotLines[k]; ++i, ++line)
                game.history[k].push_back(s == 0 && line == 1 ? std::string() : snapshot[line]);
        }
    }
}

void ExpectSameGame(const SavedGame& read, const SavedGame& written)
{
    EXPECT_EQ(read.gameCode, written.gameCode);
    EXPECT_EQ(read.background, written.background);
    EXPECT_EQ(read.backgroundColour, written.backgroundColour);
    EXPECT_EQ(read.backgroundDefault, written.backgroundDefault);
    EXPECT_EQ(read.cardSize, written.cardSize);
    EXPECT_EQ(read.cardSet, written.cardSet);
    EXPECT_EQ(read.cardBack, written.cardBack);
    EXPECT_EQ(read.elapsedSeconds, written.elapsedSeconds);
    EXPECT_EQ(read.scoringMode, written.scoringMode);
    EXPECT_EQ(read.score, written.score);
    EXPECT_EQ(read.stockPass, written.stockPass);
    EXPECT_EQ(read.specialCounters, written.specialCounters);
    EXPECT_EQ(read.moveCount, written.moveCount);
    EXPECT_EQ(read.undoCount, written.undoCount);
    EXPECT_EQ(read.player, written.player);
    EXPECT_EQ(read.gameNumber, written.gameNumber);
    EXPECT_EQ(read.foundationBase, written.foundationBase);
    EXPECT_EQ(read.positions, written.positions);
    EXPECT_EQ(read.history, written.history);
    EXPECT_EQ(read.undoLog, written.undoLog);
}

TEST(SavedGameTest, TheFileHasItsFixedColumnsAndEveryFieldRoundTrips)
{
    // Every pile line holds a card of its own (101 to 175 on the lines the sample leaves empty): a
    // line dropped or shifted anywhere shows.
    SavedGame game = SampleSavedGame();
    for (std::size_t i = 0; i < game.positions.size(); ++i)
        if (game.positions[i].empty())
            game.positions[i] = std::to_string(101 + i) + (i % 2 == 0 ? "1" : "0");
    TakeTwoSnapshots(game);
    const Lines lines = SavedGameLines(game);
    ASSERT_EQ(lines.size(), 87u + 5 + 2 * 75 + 1);
    EXPECT_EQ(lines[0], std::string("[S-1301]0018Green felt                    000000000032768Y   MClassic  0007") +
                            "003570" + "02" + "-00052" + "000002" + "0003" + "1111" + "00041" + "00006");
    EXPECT_EQ(lines[0].size(), 113u);
    EXPECT_EQ(lines[1], std::string("Bob Smith") + std::string(41, ' ') + "1234567890123  " + " " +
                            "01020304050607080910111200000000");
    EXPECT_EQ(lines[1].size(), 98u);
    for (int i = 2; i < 12; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], "") << "line " << i + 1;
    EXPECT_EQ(lines[12], "0010002000300040");
    EXPECT_EQ(lines[86], "1751") << "the last pile line stands just above the undo history";
    EXPECT_EQ(lines[87], "[UNDO - Stock]");
    EXPECT_EQ(lines[87 + 1 + 6], "[UNDO - Foundations]");
    EXPECT_EQ(lines.end()[-2], "[UNDO - Log]");
    EXPECT_EQ(lines.back(), ",002,");

    const std::string bytes = SavedGameBytes(game);
    EXPECT_EQ(bytes.substr(0, 115), lines[0] + "\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 7), ",002,\r\n");

    SavedGame read;
    ASSERT_EQ(ParseSavedGame(SplitTextLines(bytes), read), std::nullopt);
    EXPECT_EQ(read.version, "1301");
    ExpectSameGame(read, game);
}

TEST(SavedGameTest, TheThirdAndFourthCountersKeepTheThirdLineAndComeBack)
{
    // The row-sums family keeps the targets of rows 3 and 4 there; a file without them reads 0.
    SavedGame game = SampleSavedGame();
    game.specialCounters = {22, 25, 28, -3};
    const Lines lines = SavedGameLines(game);
    EXPECT_EQ(lines[2], "0028-003");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[12], "0010002000300040") << "the position lines stay where they were";
    SavedGame read;
    ASSERT_EQ(ParseSavedGame(SplitTextLines(SavedGameBytes(game)), read), std::nullopt);
    EXPECT_EQ(read.specialCounters, game.specialCounters);

    SavedGame older;
    ASSERT_EQ(ParseSavedGame(SplitTextLines(SavedGameBytes(SampleSavedGame())), older), std::nullopt);
    EXPECT_EQ(older.specialCounters[2], 0);
    EXPECT_EQ(older.specialCounters[3], 0);
}

TEST(SavedGameTest, LineEndsOfEveryKindSplitTheSameWay)
{
    struct Case {
        const char* what;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"no end on the last line", "a\r\nb", {"a", "b"}},
        {"empty lines count", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitTextLines(c.bytes), c.lines) << c.what;
}

// A file of an older version: the lines that the upgrades put in are taken out again, the
// last upgrade first; the history is taken back the same way.
struct OlderLayoutStep {
    const char* below;
    std::size_t from1, to1, from2, to2;
};
constexpr OlderLayoutStep kOlderLayouts[] = {
    {"1301", 84, 87, 0, 0}, {"0920", 82, 83, 0, 0}, {"0530", 60, 71, 0, 0},
    {"0520", 68, 69, 0, 0}, {"0303", 53, 54, 0, 0}, {"0301", 24, 27, 48, 52},
};

Lines OlderFile(Lines lines, const std::string& version)
{
    lines[0].replace(3, 4, version);
    for (const OlderLayoutStep& step : kOlderLayouts) {
        if (version >= step.below)
            continue;
        if (step.from2 != 0)
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(step.from2 - 1),
                        lines.begin() + static_cast<std::ptrdiff_t>(step.to2));
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(step.from1 - 1),
                    lines.begin() + static_cast<std::ptrdiff_t>(step.to1));
        if (step.from2 != 0)
            lines[1].resize(lines[1].size() - 8);
    }
    return lines;
}

TEST(SavedGameTest, AFileOfEachOlderVersionLoadsIntoTheCurrentLayout)
{
    SavedGame game = SampleSavedGame();
    ClearHistory(game.history);
    game.undoLog.clear();
    for (const char* version : {"0100", "0301", "0302", "0303", "0519", "0520", "0529", "0530", "0919", "0920",
                                "1300"}) {
        SavedGame read;
        ASSERT_EQ(ParseSavedGame(OlderFile(SavedGameLines(game), version), read), std::nullopt) << version;
        EXPECT_EQ(read.version, version);
        ExpectSameGame(read, game);
    }
}

TEST(SavedGameTest, OlderReserveHistoriesGrowToSixteenLinesPerSnapshot)
{
    struct Case {
        const char* version;
        std::size_t reservesPerSnapshot;
    } cases[] = {{"0920", 12}, {"0530", 10}};
    const SavedGame game = SampleSavedGame();
    for (const Case& c : cases) {
        Lines lines = OlderFile(SavedGameLines(game), c.version);
        // The reserve history of the older file: its snapshots were shorter.
        const auto header = std::find(lines.begin(), lines.end(), "[UNDO - Reserves]");
        ASSERT_NE(header, lines.end());
        const std::size_t at = static_cast<std::size_t>(header - lines.begin()) + 1;
        Lines older;
        for (std::size_t s = 0; s < 2; ++s)
            older.insert(older.end(), lines.begin() + static_cast<std::ptrdiff_t>(at + 16 * s),
                         lines.begin() + static_cast<std::ptrdiff_t>(at + 16 * s + c.reservesPerSnapshot));
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.begin() + static_cast<std::ptrdiff_t>(at + 32));
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), older.begin(), older.end());

        SavedGame read;
        ASSERT_EQ(ParseSavedGame(lines, read), std::nullopt) << c.version;
        EXPECT_EQ(read.positions.size(), 75u);
        EXPECT_EQ(read.history[3].size(), 32u) << c.version;
        ExpectSameGame(read, game);
    }
}

TEST(SavedGameTest, PositionLinesHoldWholePlacesOfKnownCardsEachOnce)
{
    struct Case {
        const char* what;
        Lines lines;
        const char* problem;  // a part of the sentence; empty when sound
    } cases[] = {
        {"sound lines with a gap", {"0011002000000030", "", "2121"}, ""},
        {"five characters", {"00110"}, "whole card places"},
        {"card 999", {"9991"}, "999"},
        {"card 213", {"2131"}, "213"},
        {"a face flag of 2", {"0012"}, "no card"},
        {"letters", {"0a11"}, "no card"},
        {"a card twice over two lines", {"0011", "00300011"}, "a second time"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> problem = PositionLinesProblem(c.lines, "the table");
        if (std::string(c.problem).empty()) {
            EXPECT_EQ(problem, std::nullopt) << c.what;
        } else {
            ASSERT_TRUE(problem.has_value()) << c.what;
            EXPECT_NE(problem->find(c.problem), std::string::npos) << c.what << ": " << *problem;
        }
    }
}

}  // namespace
