// Runs the quorvane-demo tool on games of the built games file.

// own
#include "tests/support/tool_run.h"

// std
#include <gtest/gtest.h>
#include <string>

namespace {

// The number printed after a label of the summary line ("won 1, no move left 0, ..."); -1 without.
int DemoSummaryCount(const std::string& out, const std::string& label)
{
    const std::size_t at = out.find(label + " ");
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + label.size() + 1));
}

}  // namespace

TEST(DemoToolTest, EveryDealEndsOnceWithEveryCardOfTheDeckOnTheTableAndNoCardAgainstTheRules)
{
    struct Case {
        const char* code;
        int deals;
        bool laysCards;  // on foundations, tableau piles or reserves, as drops do
        const char* what;
    };
    // The jokers of a joker game are cards of its deck.
    for (const Case& c : {Case{"109", 2, false, "jokers in the deck, pairs removed"},
                          Case{"1", 1, true, "a plain game"}, Case{"611", 1, false, "the aces taken out by the deal"}}) {
        SCOPED_TRACE(c.what);
        const ToolRun run = RunBuiltTool("quorvane-demo", {c.code, "1", QString::number(c.deals)});
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(DemoSummaryCount(run.out, "card problems"), 0) << run.out;
        EXPECT_EQ(DemoSummaryCount(run.out, "cards laid on piles") > 0, c.laysCards) << run.out;
        EXPECT_EQ(DemoSummaryCount(run.out, "against the rules"), 0) << run.out;
        EXPECT_EQ(DemoSummaryCount(run.out, "won") + DemoSummaryCount(run.out, "no move left") +
                      DemoSummaryCount(run.out, "stuck"),
                  c.deals)
            << run.out;
    }
    EXPECT_EQ(RunBuiltTool("quorvane-demo", {"1", "0"}).exitCode, 2) << "a deal number from 1";
    EXPECT_EQ(RunBuiltTool("quorvane-demo", {"9999"}).exitCode, 1) << "a game the games file does not hold";
}
