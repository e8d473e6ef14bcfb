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

// The line the tool prints for one game of several ("game 3 (FreeCell): ..."); empty without.
std::string GameLine(const std::string& out, int code)
{
    const std::string start = "game " + std::to_string(code) + " (";
    for (std::size_t at = out.find(start); at != std::string::npos; at = out.find(start, at + 1))
        if (at == 0 || out[at - 1] == '\n') {
            const std::size_t end = out.find('\n', at);
            const std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
            if (line.find("): ") != std::string::npos)
                return line;
        }
    return {};
}

}  // namespace

TEST(DemoToolTest, InGamesOfEveryKindTheHintOffersAMoveWhereverOneIsLegalAndTheDemoPlaysOn)
{
    // A game of each way of play; the whole sweep over every game runs by hand (docs/TOOLS.md).
    struct Case {
        int code;
        const char* kind;
    };
    const Case cases[] = {
        {1, "stock turned to a waste, runs built down in the columns"},
        {3, "free cells"},
        {100, "pairs adding up to thirteen and lone kings"},
        {102, "pairs adding up to eleven and court triples"},
        {106, "a pyramid of pairs with the waste"},
        {108, "a pyramid whose stock goes round"},
        {150, "cards played by a click on their column"},
        {600, "touching pairs of a square, by the family's own neighbours"},
        {601, "jumps over a neighbour into an empty place"},
        {152, "cards played onto the waste"},
        {461, "a stock that goes round and a reserve"},
        {608, "a row matched one or three places left"},
        {645, "gaps filled by the next card of a suit"},
        {702, "a second waste"},
    };
    QString codes;
    for (const Case& c : cases)
        codes += (codes.isEmpty() ? "" : ",") + QString::number(c.code);
    const ToolRun run = RunBuiltTool("quorvane-demo", {"--hints", codes, "1", "2"}, 600000);
    ASSERT_NE(run.exitCode, -1) << run.err;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + ": " + c.kind);
        const std::string line = GameLine(run.out, c.code);
        ASSERT_FALSE(line.empty()) << run.out;
        EXPECT_GT(DemoSummaryCount(line, "hints asked"), 0) << line;
        EXPECT_EQ(DemoSummaryCount(line, "missed"), 0) << "a hint found nothing while a move was legal: " << line;
        EXPECT_EQ(DemoSummaryCount(line, "without a move"), 0) << line;
        EXPECT_EQ(DemoSummaryCount(line, "at the cap"), 0) << "the demo went round: " << line;
        EXPECT_EQ(DemoSummaryCount(line, "faults"), 0) << run.out;
    }
    EXPECT_EQ(run.exitCode, 0) << run.out;
}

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
                          Case{"1", 1, true, "a plain game"}, Case{"611", 1, false, "the aces taken out by the deal"},
                          Case{"481", 2, true, "the card a drop covers leaves for the discard pile"}}) {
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
