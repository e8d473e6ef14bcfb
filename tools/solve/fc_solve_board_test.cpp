// The boards and options written for Freecell Solver, and the cross-check of our solver's
// verdicts with its own.

// own
#include "tests/support/tool_run.h"
#include "tools/solve/fc_solve_board.h"

// std
#include <gtest/gtest.h>
#include <string>

TEST(FcSolveBoardTest, CardsFoundationsCellsAndColumnsAreWrittenAsFreecellSolverReadsThem)
{
    EXPECT_EQ(FcSolveCard(1), "AH");
    EXPECT_EQ(FcSolveCard(23), "TD") << "diamonds follow hearts";
    EXPECT_EQ(FcSolveCard(37), "JC");
    EXPECT_EQ(FcSolveCard(52), "KS");
    EXPECT_EQ(FcSolveCard(53), "") << "a second deck's card is no card of the board";

    // Hearts to the 2 and the ace of spades on the foundations; one cell holds the king of clubs.
    const std::string open = FcSolveBoard({"00110021", "0401", "", ""}, {"00510061", "", "00410241"}, {"", "0391"});
    EXPECT_EQ(open, "Foundations: H-2 C-0 D-0 S-A\n"
                    "Freecells: - KC\n"
                    ": 5H 6H\n"
                    ":\n"
                    ": 4H JD\n");
    EXPECT_EQ(FcSolveBoard({}, {"00500061"}, {}), "") << "a face-down card: Freecell Solver plays open games only";
    EXPECT_EQ(FcSolveBoard({}, {"1101"}, {}), "") << "a card of a second deck";
    EXPECT_EQ(FcSolveBoard({}, {"0051"}, {}), "Foundations: H-0 C-0 D-0 S-0\n: 5H\n") << "no cells: no cells line";
}

TEST(FcSolveBoardTest, VerdictsAreReadFromWhatFreecellSolverPrints)
{
    EXPECT_EQ(FcSolveVerdict("-=-=-=-\nThis game is solveable.\nTotal number of states checked is 9.\n"), 1);
    EXPECT_EQ(FcSolveVerdict("I could not solve this game.\nTotal number of states checked is 9.\n"), 0);
    EXPECT_EQ(FcSolveVerdict("Iterations count exceeded.\nTotal number of states checked is 9.\n"), -1);
    EXPECT_EQ(FcSolveVerdict(""), -1);
}

// Both solvers decide a deal of each game Freecell Solver knows; on every deal that both decide the
// verdicts agree. Every winning line of ours also plays through mouse play: in games that move
// single cards only, and in FreeCell, whose line of deal 3 moves runs (the foot of a run is pressed
// under the cards over it).
TEST(SolveToolTest, FreecellSolverAgreesOnTheDealsBothDecide)
{
    for (const FcSolveGame& game : FcSolveGames()) {
        SCOPED_TRACE(game.name);
        const ToolRun run = RunBuiltTool("quorvane-solve", {"--fc-solve", "--nodes", "400", "--seconds", "3",
                                                            QString::number(game.code), "1", "1"});
        EXPECT_NE(run.out.find(", disagree 0"), std::string::npos) << run.out << run.err;
    }
    struct Deals {
        const char* code;
        const char* first;
        const char* count;
        const char* nodes;
        const char* seconds;   // generous where the line is long: the checked build is slow
        const char* verdicts;  // what the counts line begins with
    };
    for (const Deals& deals : {Deals{"7", "1", "2", "3000", "10", "winnable "},
                               Deals{"8", "1", "2", "3000", "10", "winnable 0, unwinnable 2,"},
                               Deals{"3", "3", "1", "300", "200", "winnable 1, unwinnable 0,"}}) {
        SCOPED_TRACE(deals.code);
        const ToolRun run = RunBuiltTool("quorvane-solve", {"--nodes", deals.nodes, "--seconds", deals.seconds,
                                                            deals.code, deals.first, deals.count});
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find(std::string("\n") + deals.verdicts), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("replay faults 0"), std::string::npos) << run.out;
    }
    EXPECT_EQ(RunBuiltTool("quorvane-solve", {"3", "0"}).exitCode, 2) << "a deal number from 1";
    EXPECT_EQ(RunBuiltTool("quorvane-solve", {"--fc-solve", "1"}).exitCode, 2) << "a game Freecell Solver does not know";
}
