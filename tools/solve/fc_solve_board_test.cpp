// The boards and verdicts exchanged with Freecell Solver.

// own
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
