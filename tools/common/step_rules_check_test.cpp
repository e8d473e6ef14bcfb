// The check of a step's moves made apart from the move finder: positions before and after a step,
// made by hand on Klondike's table, and what the check says of the cards that came onto piles.

// own
#include "tools/common/step_rules_check.h"
#include "tests/support/mouse_play_fixture.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int StepHeart(int rank) { return PlayCard(rank, PlaySuit::Hearts); }
constexpr int StepDiamond(int rank) { return PlayCard(rank, PlaySuit::Diamonds); }
constexpr int StepClub(int rank) { return PlayCard(rank, PlaySuit::Clubs); }
constexpr int StepSpade(int rank) { return PlayCard(rank, PlaySuit::Spades); }

class StepRulesCheckTest : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        LoadGame(FixtureGame::Klondike);
    }
    std::vector<std::string> Position(const std::vector<PileCards>& piles)
    {
        SetPosition(piles);
        return TablePosition();
    }
    // The piles of `table` with those of `changes` in their place (or added).
    static std::vector<PileCards> Changed(std::vector<PileCards> table, const std::vector<PileCards>& changes)
    {
        for (const PileCards& change : changes) {
            bool replaced = false;
            for (PileCards& pile : table) {
                if (pile.pile == change.pile) {
                    pile.cards = change.cards;
                    replaced = true;
                }
            }
            if (!replaced)
                table.push_back(change);
        }
        return table;
    }
};

}  // namespace

// Klondike builds its columns down in alternate colours and its foundations up in suit from the
// ace. Each case is one step: the piles before and after it and whether it dropped a card; the
// check asks the rules about the cards that came onto piles and names those laid against them.
TEST_F(StepRulesCheckTest, NamesTheCardsLaidAgainstTheRulesAndOnlyThose)
{
    struct Refused {
        int card;
        int runLength;
        const char* to;
    };
    struct Case {
        const char* what;
        std::vector<PileCards> before, after;
        bool dropped;
        int checked;
        std::vector<Refused> refused;
    };
    const std::vector<PileCards> table = {{"Fila1", {StepHeart(9)}}, {"Fila2", {StepSpade(8), StepHeart(7)}},
                                          {"Fila3", {StepClub(8)}},  {"Fila4", {StepHeart(8), StepClub(7)}},
                                          {"Fila5", {StepHeart(2)}}, {"Fila6", {StepHeart(3)}},
                                          {"Fila7", {StepSpade(5)}}, {"Dest1", {StepHeart(1)}}};
    std::vector<int> clubsDown;
    for (int rank = 13; rank >= 1; --rank)
        clubsDown.push_back(StepClub(rank));
    const std::vector<PileCards> suitOnAColumn = {{"Fila1", clubsDown}, {"Dest1", {StepHeart(1)}}};

    const Case cases[] = {
        {"a card onto a column by the rules",
         table,
         Changed(table, {{"Fila1", {StepHeart(9), StepClub(8)}}, {"Fila3", {}}}),
         true,
         1,
         {}},
        {"a card onto a column against the rules",
         table,
         Changed(table, {{"Fila1", {StepHeart(9), StepSpade(5)}}, {"Fila7", {}}}),
         true,
         1,
         {{StepSpade(5), 1, "Fila1"}}},
        {"a run onto a column by the rules",
         table,
         Changed(table, {{"Fila1", {StepHeart(9), StepSpade(8), StepHeart(7)}}, {"Fila2", {}}}),
         true,
         1,
         {}},
        {"a run whose bottom card breaks the rules",
         table,
         Changed(table, {{"Fila1", {StepHeart(9), StepHeart(8), StepClub(7)}}, {"Fila4", {}}}),
         true,
         1,
         {{StepHeart(8), 2, "Fila1"}}},
        {"the next card of its suit onto a foundation",
         table,
         Changed(table, {{"Dest1", {StepHeart(1), StepHeart(2)}}, {"Fila5", {}}}),
         true,
         1,
         {}},
        {"a card skipping a rank onto a foundation",
         table,
         Changed(table, {{"Dest1", {StepHeart(1), StepHeart(3)}}, {"Fila6", {}}}),
         true,
         1,
         {{StepHeart(3), 1, "Dest1"}}},
        {"a card dealt from the stock is no drop",
         table,
         Changed(table, {{"Fila1", {StepHeart(9), StepDiamond(4)}}}),
         true,
         0,
         {}},
        {"a column that rearranges its own cards",
         table,
         Changed(table, {{"Fila2", {StepHeart(7), StepSpade(8)}}}),
         true,
         0,
         {}},
        {"without a drop only the foundations are asked",
         table,
         Changed(table, {{"Fila1", {StepHeart(9), StepSpade(5)}},
                         {"Fila7", {}},
                         {"Dest1", {StepHeart(1), StepHeart(3)}},
                         {"Fila6", {}}}),
         false,
         1,
         {{StepHeart(3), 1, "Dest1"}}},
        {"a card slid under a column's top card, asked against the column as it stood",
         table,
         Changed(table, {{"Fila1", {StepClub(8), StepHeart(9)}}, {"Fila3", {}}}),
         true,
         1,
         {}},
        {"a card slid under a column's top card against the rules",
         table,
         Changed(table, {{"Fila1", {StepSpade(5), StepHeart(9)}}, {"Fila7", {}}}),
         true,
         1,
         {{StepSpade(5), 1, "Fila1"}}},
        {"a card laid on a column whose covered card then went to the discard pile",
         table,
         Changed(table, {{"Fila1", {StepClub(8)}}, {"Fila3", {}}, {"Mazzo_Waste", {StepHeart(9)}}}),
         true,
         1,
         {}},
        {"a card laid against the rules on a column whose covered card then went to the discard pile",
         table,
         Changed(table, {{"Fila1", {StepSpade(5)}}, {"Fila7", {}}, {"Mazzo_Waste", {StepHeart(9)}}}),
         true,
         1,
         {{StepSpade(5), 1, "Fila1"}}},
        {"a column that lost its top card elsewhere is no place laid on",
         table,
         Changed(table, {{"Fila1", {StepClub(8)}}, {"Fila3", {}}, {"Fila4", {StepHeart(8), StepClub(7), StepHeart(9)}}}),
         true,
         2,
         {{StepClub(8), 1, "Fila1"}, {StepHeart(9), 1, "Fila4"}}},
        {"a completed suit that leaves a column for a foundation at once",
         suitOnAColumn,
         Changed(suitOnAColumn, {{"Fila1", {}}, {"Dest2", clubsDown}}),
         true,
         0,
         {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> before = Position(c.before);
        const std::vector<std::string> after = Position(c.after);
        const StepRulesCheck check = CheckStepRules(before, after, c.dropped);
        EXPECT_EQ(check.checked, c.checked) << c.what;
        ASSERT_EQ(check.refused.size(), c.refused.size()) << c.what;
        for (std::size_t k = 0; k < c.refused.size(); ++k) {
            EXPECT_EQ(check.refused[k].card, c.refused[k].card) << c.what;
            EXPECT_EQ(check.refused[k].runLength, c.refused[k].runLength) << c.what;
            EXPECT_EQ(check.refused[k].to, c.refused[k].to) << c.what;
        }
        EXPECT_EQ(TablePosition(), after) << c.what << ": the table is left as the step left it";
    }
}
