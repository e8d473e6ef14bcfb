// quorvane-solve's options and the search each game gets: what it refuses, the own moves' generators
// set beside the engine's list, and the search over the engine's list when asked.

// own
#include "tools/solve/solve_tool_run.h"

// std
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(SolveToolTest, RefusesWhatIsNoGameOrNoBudget)
{
    EXPECT_EQ(RunBuiltTool("quorvane-solve", {}).exitCode, 2) << "a game code is needed";
    EXPECT_EQ(RunBuiltTool("quorvane-solve", {"--nodes", "0", "3"}).exitCode, 2) << "a budget from 1";
    EXPECT_EQ(RunBuiltTool("quorvane-solve", {"--fc-solve", "1"}).exitCode, 2) << "a game Freecell Solver lacks";
    EXPECT_EQ(RunBuiltTool("quorvane-solve", {"--list", "drawn", "3"}).exitCode, 2) << "a list without its seed";
    EXPECT_EQ(RunBuiltTool("quorvane-solve", {"--check-moves", "5", "650"}).exitCode, 2)
        << "Concentration is played from memory, no generator's moves to check";
    const std::string position = ::testing::TempDir() + "position_of_no_pile.txt";
    std::ofstream(position) << "Fila9: AH\n";
    EXPECT_EQ(RunBuiltTool("quorvane-solve", {"--position", QString::fromStdString(position), "1"}).exitCode, 2)
        << "a pile Klondike lacks";
    std::remove(position.c_str());
    EXPECT_EQ(RunBuiltTool("quorvane-solve", {"--position", position.c_str(), "1"}).exitCode, 2)
        << "a position file that cannot be read";
}

// The cell games, Golf's kin, Black Hole, the stock games (Klondike, Klondike by Threes, Canfield),
// Pyramid, the column games with a stock (Yukon, Forty Thieves, Maria, Streets), the Spider games
// and Four Ranks' board are searched over moves generated from their rules: on positions
// reached by random moves from the drawn deals, the generator lists the moves the engine lists,
// and each move it makes leaves the table as the generator's position says.
TEST(SolveToolTest, GeneratesTheMovesTheEngineListsInTheGamesSearchedOverTheirOwnMoves)
{
    for (const char* code : {"3", "27", "22", "21", "167", "152", "150", "153", "49", "1", "2", "6", "106", "4", "5",
                             "30", "32", "18", "23", "184", "963"}) {
        SCOPED_TRACE(code);
        const ToolRun run = RunBuiltTool("quorvane-solve", {"--check-moves", "40", "--list", "drawn1", code, "1", "3"});
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(SummaryCount(run.out, "replay faults"), 0) << run.out;
    }
}

// Klondike, Klondike by Threes and Canfield are searched over their own moves: deals won (each
// line played again through mouse play) and deals proved lost, within a count of positions (not a
// time, so that a slow build decides the same).
TEST(SolveToolTest, DecidesTheStockGamesDealsOverTheirOwnMoves)
{
    struct Case {
        const char* what;
        QStringList args;
        long long winnable;
        long long unwinnable;
    };
    const std::vector<Case> cases = {
        {"Klondike, three deals won", {"1", "2", "3"}, 3, 0},
        {"Klondike, a deal lost even with cards taken back", {"--list", "numbers", "1", "364144313070"}, 0, 1},
        {"Klondike by Threes, a deal won", {"2", "4"}, 1, 0},
        {"Canfield, two deals won", {"6", "2", "2"}, 2, 0},
        {"Canfield, a deal lost", {"--list", "numbers", "6", "835010214750"}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList args = {"--nodes", "2000000", "--seconds", "100000"};
        if (c.args[0] != "--list")
            args << "--list" << "drawn1";
        args << c.args;
        const ToolRun run = RunBuiltTool("quorvane-solve", args);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(SummaryCount(run.out, "winnable"), c.winnable) << run.out;
        EXPECT_EQ(SummaryCount(run.out, "unwinnable"), c.unwinnable) << run.out;
        EXPECT_EQ(SummaryCount(run.out, "replay faults"), 0) << run.out;
    }
}

// Pyramid, Yukon and Forty Thieves are decided over their own moves: a deal won, its line replayed
// through mouse play, and a deal proved lost, within budgets the search over the engine's list
// decides neither in.
TEST(SolveToolTest, DecidesPyramidYukonAndFortyThievesOverTheirOwnMoves)
{
    const struct {
        const char* what;
        const char* code;
        const char* list;
        const char* first;
        const char* count;
        const char* nodes;
        int won;
        int lost;
    } cases[] = {
        {"Pyramid: a deal won, and one whose 7s and 6s cannot all pair", "106", "numbers", "1", "2", "2000", 1, 1},
        {"Yukon: a deal won", "4", "numbers", "1", "1", "2000", 1, 0},
        {"Yukon: a deal proved lost over every move, cards taken back from home included", "4", "drawn1", "4", "1",
         "20000", 0, 1},
        {"Forty Thieves: a deal won", "5", "drawn1", "7", "1", "100000", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolRun run = RunBuiltTool(
            "quorvane-solve", {"--list", c.list, "--nodes", c.nodes, "--seconds", "100000", c.code, c.first, c.count});
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(SummaryCount(run.out, "winnable"), c.won) << run.out;
        EXPECT_EQ(SummaryCount(run.out, "unwinnable"), c.lost) << run.out;
        EXPECT_EQ(SummaryCount(run.out, "replay faults"), 0) << run.out;
    }
}

// Golf's discard pile is known by its top: every deal is decided, won or proved lost, and Putt
// Putt and Relaxed Golf, the same rules on the same deals, get the same verdicts.
TEST(SolveToolTest, DecidesGolfDealsAndGivesGolfsKinTheSameVerdicts)
{
    const auto run = [](const char* code) {
        return RunBuiltTool("quorvane-solve",
                            {"--list", "drawn1", "--nodes", "2000000", "--seconds", "100000", code, "8", "5"});
    };
    const ToolRun golf = run("152");
    EXPECT_EQ(golf.exitCode, 0) << golf.out;
    EXPECT_EQ(SummaryCount(golf.out, "undecided"), 0) << golf.out;
    EXPECT_GE(SummaryCount(golf.out, "unwinnable"), 1) << "some deal proved lost: " << golf.out;
    const ToolRun puttPutt = run("150");
    const ToolRun relaxed = run("153");
    EXPECT_EQ(SummaryCount(puttPutt.out, "winnable"), SummaryCount(relaxed.out, "winnable")) << puttPutt.out;
    EXPECT_EQ(SummaryCount(puttPutt.out, "unwinnable"), SummaryCount(relaxed.out, "unwinnable")) << relaxed.out;
    EXPECT_EQ(SummaryCount(relaxed.out, "replay faults"), 0) << relaxed.out;
}

// Mrs Mop over its own moves: a deal won (its line replayed through mouse play) and one proved lost
// (deals 6 and 16 of drawn1: a few hundred positions each).
TEST(SolveToolTest, WinsAMrsMopDealAndProvesAnotherLost)
{
    const auto run = [](const char* deal) {
        return RunBuiltTool("quorvane-solve",
                            {"--list", "drawn1", "--nodes", "200000", "--seconds", "100000", "184", deal, "1"});
    };
    const ToolRun won = run("6");
    EXPECT_EQ(won.exitCode, 0) << won.out;
    EXPECT_EQ(SummaryCount(won.out, "winnable"), 1) << won.out;
    const ToolRun lost = run("16");
    EXPECT_EQ(lost.exitCode, 0) << lost.out;
    EXPECT_EQ(SummaryCount(lost.out, "unwinnable"), 1) << lost.out;
}

// Four Ranks' board over its own trades: drawn deals won within a count of positions the search
// over the engine's legal actions (about 300 actions a position) decides none in, each line played
// again through mouse play; a deal never comes out lost.
TEST(SolveToolTest, WinsFourRanksDealsOverTheBoardsOwnTrades)
{
    const ToolRun run = RunBuiltTool(
        "quorvane-solve", {"--list", "drawn1", "--nodes", "20000", "--seconds", "100000", "963", "1", "3"});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(SummaryCount(run.out, "winnable"), 3) << run.out;
    EXPECT_EQ(SummaryCount(run.out, "replay faults"), 0) << run.out;
}

// The search over the engine's legal actions stays for every game, the cell games too (it is the
// one the own moves' speed is measured against): it wins FreeCell's first deal.
TEST(SolveToolTest, SearchesACellGameOverTheEnginesLegalActionsWhenAsked)
{
    const ToolRun run =
        RunBuiltTool("quorvane-solve", {"--legal-actions", "--nodes", "20000", "--seconds", "100000", "3", "1", "1"});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(SummaryCount(run.out, "winnable"), 1) << run.out;
}

}  // namespace
