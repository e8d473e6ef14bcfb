// The depth-first walk the column games, Pyramid and Golf's kin share, on a small graph whose
// positions are numbers: the line of a win, every position entered once when none wins, and a
// walk stopped by its search.

// own
#include "tools/solve/depth_first.h"

// std
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

// Position 0 leads to 1 and 2, both to 3 (reached twice), 2 also to 4, 4 to 5.
const std::map<int, std::vector<int>> Graph = {{0, {1, 2}}, {1, {3}}, {2, {3, 4}}, {3, {}}, {4, {5}}, {5, {}}};

TEST(DepthFirstTest, WalksEachPositionOnceAndGivesTheLineOfAWin)
{
    const struct {
        const char* what;
        int won;        // the position that wins, -1 none
        int stopAfter;  // positions entered before the search stops the walk, -1 never
        DepthFirstEnd end;
        std::vector<int> line;
        std::vector<int> listed;  // the positions whose moves were listed, in order
    } cases[] = {
        {"a win three moves deep, past a position reached twice",
         5,
         -1,
         DepthFirstEnd::Won,
         {2, 4, 5},
         {0, 1, 3, 2, 4}},
        {"a win one move deep", 1, -1, DepthFirstEnd::Won, {1}, {0}},
        {"no win: every position listed once", -1, -1, DepthFirstEnd::Exhausted, {}, {0, 1, 3, 2, 4, 5}},
        {"the budget spent", -1, 2, DepthFirstEnd::Stopped, {}, {0, 1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<int> seen{0};
        std::vector<int> listed, line;
        int entered = 0;
        const auto list = [&](int position, std::vector<int>& moves) {
            listed.push_back(position);
            moves = Graph.at(position);
        };
        const auto step = [&](int& position, int move) {
            position = move;
            if (position == c.won)
                return DepthFirstStep::Won;
            if (!seen.insert(position).second)
                return DepthFirstStep::Skip;
            if (entered++ == c.stopAfter)
                return DepthFirstStep::Stop;
            return DepthFirstStep::Enter;
        };
        EXPECT_EQ(WalkDepthFirst(0, list, step, line), c.end);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(listed, c.listed);
    }
}

}  // namespace
