// own
#include "special/gaps.h"
#include "core/cards/card_numbers.h"
#include "core/settings/shared_tables.h"
#include "engine/params/game_params.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "tests/support/rules_table_fixture.h"

// std
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int OpenGap = 0;
constexpr int GapsHearts = 0, GapsDiamonds = 1, GapsClubs = 2, GapsSpades = 3;

// A row of places, 0 for a gap.
std::string GapRowOf(const std::vector<int>& places)
{
    std::string row;
    for (int card : places)
        row += card == OpenGap ? "000" : CardCodeText(card);
    return row;
}

class GapsTest : public ::testing::Test {
protected:
    void Lay(int family, const std::vector<std::vector<int>>& rows)
    {
        GameParams.Set(Param::SpecialFamily, family);
        GameParams.Set(Param::TableauCount, static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r)
            TableauPiles[r] = GapRowOf(rows[r]);
    }
    RulesTable table;
};

struct GapFitCase {
    const char* what;
    int family;
    std::vector<std::vector<int>> rows;
    int card;
    int row;    // from 0
    int place;  // from 1
    bool fits;
};

TEST_F(GapsTest, WhichGapTakesWhichCard)
{
    const int twoH = CardOf(2, GapsHearts), threeH = CardOf(3, GapsHearts), twoS = CardOf(2, GapsSpades), fiveD = CardOf(5, GapsDiamonds);
    const GapFitCase cases[] = {
        // Family 32: the next card of the left neighbour's suit, a 2 at a row's start.
        {"a 2 of any suit at a row's start", 32, {{fiveD, OpenGap}, {OpenGap, twoH}}, twoS, 1, 1, true},
        {"the three of hearts right of the two", 32, {{twoH, OpenGap, fiveD, OpenGap}}, threeH, 0, 2, true},
        {"the three of hearts right of another card", 32, {{twoH, OpenGap, fiveD, OpenGap}}, threeH, 0, 4, false},
        {"a 3 at a row's start", 32, {{OpenGap, twoH}}, threeH, 0, 1, false},
        {"the right one of two gaps side by side", 32, {{twoH, OpenGap, OpenGap}}, threeH, 0, 3, false},
        {"a place that holds a card", 32, {{twoH, fiveD}}, threeH, 0, 2, false},
        // Family 46: the rows are one ring; a neighbour one rank apart in suit, or an ace after a
        // queen.
        {"the end of row 2 below the first place of row 3", 46,
         {{fiveD, twoH}, {twoS, OpenGap}, {CardOf(7, GapsSpades), threeH}}, CardOf(6, GapsSpades), 1, 2, true},
        {"the first place of row 1 after the last place of the last row", 46,
         {{OpenGap, fiveD}, {twoH, CardOf(1, GapsClubs)}}, CardOf(2, GapsClubs), 0, 1, true},
        {"an ace after a queen of another suit", 46, {{CardOf(12, GapsDiamonds), OpenGap, fiveD}}, CardOf(1, GapsSpades), 0, 2, true},
        {"one rank below the left neighbour", 46, {{fiveD, OpenGap, twoH}}, CardOf(4, GapsDiamonds), 0, 2, false},
        {"a gap neighbour matches nothing", 46, {{OpenGap, OpenGap, threeH}}, CardOf(1, GapsHearts), 0, 2, false},
        {"the right neighbour one rank up in suit", 46, {{fiveD, OpenGap, threeH}}, twoH, 0, 2, true},
        // Family 74: any gap, but only by drag and drop.
        {"any card into any gap", 74, {{fiveD, OpenGap, threeH}}, CardOf(13, GapsSpades), 0, 2, true},
    };
    for (const GapFitCase& k : cases) {
        SCOPED_TRACE(k.what);
        Lay(k.family, k.rows);
        EXPECT_EQ(GapFitsCard(k.card, k.row, k.place), k.fits);
    }
}

TEST_F(GapsTest, AClickFillsTheFirstGapThatFitsAsOneStep)
{
    const int twoH = CardOf(2, GapsHearts), threeH = CardOf(3, GapsHearts), twoS = CardOf(2, GapsSpades), fiveD = CardOf(5, GapsDiamonds);
    Lay(32, {{fiveD, OpenGap, threeH}, {OpenGap, twoH, twoS}});
    ASSERT_TRUE(TryPlaceCardInGap(twoS)) << "the gap at row 2's start";
    EXPECT_EQ(TableauPiles[0], GapRowOf({fiveD, OpenGap, threeH}));
    EXPECT_EQ(TableauPiles[1], GapRowOf({twoS, twoH, OpenGap}));
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 1);
    EXPECT_EQ(SnapshotCount(PileHistory), 1);

    EXPECT_FALSE(TryPlaceCardInGap(fiveD)) << "no gap fits the five of diamonds";
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 1);
    EXPECT_EQ(SnapshotCount(PileHistory), 1);

    // Family 74 moves only by drag and drop.
    Lay(74, {{fiveD, OpenGap, threeH}});
    EXPECT_FALSE(TryPlaceCardInGap(threeH));
    EXPECT_EQ(TableauPiles[0], GapRowOf({fiveD, OpenGap, threeH}));
    ASSERT_TRUE(MoveCardIntoGap(threeH, 0, 2, false));
    EXPECT_EQ(TableauPiles[0], GapRowOf({fiveD, threeH, OpenGap}));
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 2);
    EXPECT_EQ(SnapshotCount(PileHistory), 2);
    EXPECT_FALSE(MoveCardIntoGap(fiveD, 0, 2, false)) << "the place holds a card now";
    EXPECT_EQ(TableauPiles[0], GapRowOf({fiveD, threeH, OpenGap}));
}

TEST_F(GapsTest, RunsFromTheAceScore)
{
    const int aH = CardOf(1, GapsHearts), twoH = CardOf(2, GapsHearts), threeH = CardOf(3, GapsHearts), fiveD = CardOf(5, GapsDiamonds);
    struct ScoreCase {
        const char* what;
        std::vector<std::vector<int>> rows;
        int score;
    };
    const ScoreCase cases[] = {
        {"ace, 2 and 3 side by side", {{aH, twoH, threeH, fiveD}}, -32 + 15},
        {"a gap between the 2 and the 3", {{aH, twoH, OpenGap, threeH}}, -32 + 10},
        {"a run across two rows", {{fiveD, aH}, {twoH, threeH}}, -32 + 15},
        {"a 2 of another suit", {{aH, CardOf(2, GapsSpades), threeH}}, -32},
        {"nothing continues a queen", {{CardOf(1, GapsSpades), CardOf(2, GapsSpades), OpenGap}, {CardOf(12, GapsSpades), CardOf(13, GapsSpades)}}, -32 + 10},
        // The last row runs on into the first row up to its first ace: a 2 there adds 5 only.
        {"the last row wraps into the first", {{twoH, threeH, fiveD}, {OpenGap, aH}}, -32 + 10},
    };
    for (const ScoreCase& k : cases) {
        SCOPED_TRACE(k.what);
        Lay(46, k.rows);
        EXPECT_EQ(ComputeGapsScore(), k.score);
    }
}

}  // namespace
