// own
#include "engine/rules/building_rules.h"
#include "engine/play/drag_state.h"
#include "engine/params/game_params.h"
#include "engine/model/table_model.h"
#include "tests/support/rules_table_fixture.h"

// Qt
#include <gtest/gtest.h>

// std
#include <vector>

namespace building_rules_cases {

constexpr int H = 0;  // hearts
constexpr int D = 1;  // diamonds
constexpr int C = 2;  // clubs
constexpr int S = 3;  // spades
constexpr int Down = BuildDirection::Down;
constexpr int Up = BuildDirection::Up;
constexpr int Either = BuildDirection::Either;
constexpr int Empty = -1;

struct Case {
    const char* what;
    int code;
    int direction;
    bool foundation;
    int firstCard;
    int base;
    bool pileFlag;
    int top;
    int card;
    bool accepted;
};

// clang-format off
const Case commonCases[] = {
    // The four suit relations and code 4, building down on a tableau pile.
    {"in suit: 9h on 10h",                        0, Down, false, -1, 1, false, CardOf(10, H), CardOf(9, H), true},
    {"in suit: 9d on 10h",                        0, Down, false, -1, 1, false, CardOf(10, H), CardOf(9, D), false},
    {"same colour: 9d on 10h",                    1, Down, false, -1, 1, false, CardOf(10, H), CardOf(9, D), true},
    {"same colour: 9c on 10h",                    1, Down, false, -1, 1, false, CardOf(10, H), CardOf(9, C), false},
    {"regardless of suit: 9c on 10h",             2, Down, false, -1, 1, false, CardOf(10, H), CardOf(9, C), true},
    {"regardless of suit: 8c on 10h",             2, Down, false, -1, 1, false, CardOf(10, H), CardOf(8, C), false},
    {"alternating colours: 9c on 10h",            3, Down, false, -1, 1, false, CardOf(10, H), CardOf(9, C), true},
    {"alternating colours: 9d on 10h",            3, Down, false, -1, 1, false, CardOf(10, H), CardOf(9, D), false},
    {"alternating colours: 9s on 10d",            3, Down, false, -1, 1, false, CardOf(10, D), CardOf(9, S), true},
    {"no building: 9h on 10h",                    4, Down, false, -1, 1, false, CardOf(10, H), CardOf(9, H), false},
    {"no building: not even on an empty pile",    4, Down, false, -1, 1, false, Empty, CardOf(9, H), false},
    // Directions.
    {"up: 5 on 4",                                2, Up, false, -1, 1, false, CardOf(4, H), CardOf(5, S), true},
    {"up: 3 on 4",                                2, Up, false, -1, 1, false, CardOf(4, H), CardOf(3, S), false},
    {"down: 5 on 4",                              2, Down, false, -1, 1, false, CardOf(4, H), CardOf(5, S), false},
    {"either: 5 on 6",                            2, Either, false, -1, 1, false, CardOf(6, H), CardOf(5, S), true},
    {"either: 5 on 4",                            2, Either, false, -1, 1, false, CardOf(4, H), CardOf(5, S), true},
    {"either: 5 on 5",                            2, Either, false, -1, 1, false, CardOf(5, H), CardOf(5, S), false},
    {"direction 5 refuses on a card",             2, 5, false, -1, 1, false, CardOf(6, H), CardOf(5, S), false},
    {"direction 5 leaves the empty pile's rule",  2, 5, false, -1, 1, false, Empty, CardOf(5, S), true},
    // The tableau's base block and wrap.
    {"either: nothing on an ace of the base rank, 2",   2, Either, false, -1, 1, false, CardOf(1, H), CardOf(2, S), false},
    {"either: nothing on an ace of the base rank, K",   2, Either, false, -1, 1, false, CardOf(1, H), CardOf(13, S), false},
    {"either, pile flag: a 2 on the base ace",          2, Either, false, -1, 1, true, CardOf(1, H), CardOf(2, S), true},
    {"either, pile flag: a king on the base ace",       2, Either, false, -1, 1, true, CardOf(1, H), CardOf(13, S), true},
    {"up: an ace on a king wraps",                      2, Up, false, -1, 1, false, CardOf(13, H), CardOf(1, S), true},
    {"up: nothing on a king of the base rank",          2, Up, false, -1, 13, false, CardOf(13, H), CardOf(1, S), false},
    {"down: a king on an ace wraps (base 7)",           2, Down, false, -1, 7, false, CardOf(1, H), CardOf(13, S), true},
    {"down: a queen on an ace (base 7)",                2, Down, false, -1, 7, false, CardOf(1, H), CardOf(12, S), false},
    {"down: nothing on an ace while the base is 81",    2, Down, false, -1, 81, false, CardOf(1, H), CardOf(13, S), false},
    {"down: nothing on an ace while the base is 83",    2, Down, false, -1, 83, false, CardOf(1, H), CardOf(13, S), false},
    {"down, pile flag: a king on an ace, base 81",      2, Down, false, -1, 81, true, CardOf(1, H), CardOf(13, S), true},
    {"either: a queen on a king (king above ace fails)", 2, Either, false, -1, 1, false, CardOf(13, H), CardOf(12, S), true},
    // Foundations wrap unless the base is at the end they would wrap over.
    {"foundation base 7 up in suit: ace on king",       0, Up, true, 7, 7, true, CardOf(13, H), CardOf(1, H), true},
    {"foundation base 1 up in suit: no ace on king",    0, Up, true, 1, 1, true, CardOf(13, H), CardOf(1, H), false},
    {"foundation up: 2 on ace",                         0, Up, true, 1, 1, true, CardOf(1, H), CardOf(2, H), true},
    {"foundation up in suit: 2 of another suit",        0, Up, true, 1, 1, true, CardOf(1, H), CardOf(2, D), false},
    {"foundation base 13 down: no king on ace",         0, Down, true, 13, 13, true, CardOf(1, H), CardOf(13, H), false},
    {"foundation base 7 down: king on ace",             0, Down, true, 7, 7, true, CardOf(1, H), CardOf(13, H), true},
    {"foundation down: queen on king",                  0, Down, true, 13, 13, true, CardOf(13, H), CardOf(12, H), true},
    {"foundation either base 7: ace on king",           2, Either, true, 7, 7, true, CardOf(13, H), CardOf(1, S), true},
    {"foundation either base 7: queen on king",         2, Either, true, 7, 7, true, CardOf(13, H), CardOf(12, S), true},
    {"foundation either base 7: king on ace",           2, Either, true, 7, 7, true, CardOf(1, H), CardOf(13, S), true},
    {"foundation same colour: 3d on 2h",                1, Up, true, 1, 1, true, CardOf(2, H), CardOf(3, D), true},
    // Empty foundations and tableau piles by their first-card value.
    {"empty foundation, base ace: an ace",              0, Up, true, 1, 1, true, Empty, CardOf(1, S), true},
    {"empty foundation, base ace: not a 2",             0, Up, true, 1, 1, true, Empty, CardOf(2, S), false},
    {"empty foundation, base -1: any card",             0, Up, true, -1, -1, true, Empty, CardOf(7, S), true},
    {"empty foundation passed as 0",                    0, Up, true, 1, 1, true, 0, CardOf(1, S), true},
    {"empty tableau, first card 13: a king",            0, Down, false, 13, 1, false, Empty, CardOf(13, C), true},
    {"empty tableau, first card 13: not a queen",       0, Down, false, 13, 1, false, Empty, CardOf(12, C), false},
    {"empty tableau, first card -1: any card",          2, Down, false, -1, 1, false, Empty, CardOf(5, C), true},
    {"empty tableau, first card 0: nothing",            2, Down, false, 0, 1, false, Empty, CardOf(5, C), false},
    {"empty tableau, first card 0, base -1: any card",  2, Down, false, 0, -1, false, Empty, CardOf(5, C), true},
    {"empty tableau, first card 80: no such rank",      2, Down, false, 80, 1, false, Empty, CardOf(1, C), false},
    {"empty tableau, first card 82: nothing",           2, Down, false, 82, -1, false, Empty, CardOf(5, C), false},
    {"empty tableau, first card 83: nothing",           2, Down, false, 83, -1, false, Empty, CardOf(5, C), false},
    // Codes without a test of their own build by the common test.
    {"code 6 takes nothing on a card",                  6, Down, false, -1, 1, false, CardOf(10, H), CardOf(9, H), false},
    {"code 6 on an empty pile by its first card",       6, Down, false, -1, 1, false, Empty, CardOf(9, H), true},
    {"code 9 builds regardless of suit",                9, Down, false, -1, 1, false, CardOf(10, H), CardOf(9, S), true},
    {"code 180 builds regardless of suit",              180, Up, false, -1, 1, false, CardOf(10, H), CardOf(11, S), true},
    {"a code above 193 builds by the common test",      250, Down, false, -1, 1, false, CardOf(10, H), CardOf(9, S), true},
    {"a negative code builds by the common test",       -3, Down, false, -1, 1, false, CardOf(10, H), CardOf(9, S), true},
    // A card dropped back on itself.
    // Code 12 takes any card, so only the guard against a card's own pile refuses these.
    {"any card: 9h on 9h",                              12, Either, false, -1, -1, false, CardOf(9, H), CardOf(9, H), false},
    {"any card: 9h on 9s",                              12, Either, false, -1, -1, false, CardOf(9, S), CardOf(9, H), true},
    {"a card on itself, empty-pile value",              2, Either, false, -1, -1, false, -1, -1, false},
};
// clang-format on

}  // namespace building_rules_cases

using namespace building_rules_cases;

class CommonBuildingRuleTest : public ::testing::TestWithParam<Case> {
protected:
    RulesTable table;
};

TEST_P(CommonBuildingRuleTest, DecidesAsTheRuleSays)
{
    const Case& c = GetParam();
    GameParams.Set(Param::FoundationCount, 4);
    GameParams.Set(Param::TableauCount, 7);
    EXPECT_EQ(CheckBuildingRule(c.top, c.card, c.firstCard, c.base, c.direction, c.code, c.foundation, c.pileFlag, 0),
              c.accepted)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, CommonBuildingRuleTest, ::testing::ValuesIn(commonCases));

using BuildingRuleTableTest = RulesTableTest;

TEST_F(BuildingRuleTableTest, RuleFlagTwoBuildsStrictlyWithoutWrap)
{
    GameParams.Set(Param::TableauRuleFlag.Number(2), 2);
    GameParams.Set(Param::TableauDirection.Number(2), Up);
    EXPECT_TRUE(CheckBuildingRule(CardOf(1, H), CardOf(2, S), -1, 1, Up, 2, false, true, 2));
    EXPECT_FALSE(CheckBuildingRule(CardOf(13, H), CardOf(1, S), -1, 1, Up, 2, false, true, 2)) << "no wrap";
    EXPECT_TRUE(CheckBuildingRule(CardOf(6, H), CardOf(7, S), -1, 1, Up, 2, false, true, 2));

    GameParams.Set(Param::TableauDirection.Number(2), Down);
    EXPECT_TRUE(CheckBuildingRule(CardOf(13, H), CardOf(12, S), -1, 1, Down, 2, false, true, 2));
    EXPECT_FALSE(CheckBuildingRule(CardOf(1, H), CardOf(13, S), -1, 1, Down, 2, false, true, 2)) << "no wrap";
}

TEST_F(BuildingRuleTableTest, CanPlaceSpecialFoundationOnlyForFlagTwo)
{
    GameParams.Set(Param::TableauDirection.Number(0), Either);
    EXPECT_FALSE(CanPlaceSpecialFoundation(CardOf(1, H), CardOf(2, H), 0));
    GameParams.Set(Param::TableauRuleFlag.Number(0), 2);
    EXPECT_TRUE(CanPlaceSpecialFoundation(CardOf(1, H), CardOf(2, H), 0));
    EXPECT_FALSE(CanPlaceSpecialFoundation(CardOf(13, H), CardOf(12, H), 0)) << "a queen on a king needs down";
    GameParams.Set(Param::TableauDirection.Number(0), Down);
    EXPECT_TRUE(CanPlaceSpecialFoundation(CardOf(13, H), CardOf(12, H), 0));
}

TEST_F(BuildingRuleTableTest, FirstCard86TakesOnlyASingleCard)
{
    TableauPiles[0] = PileOf({CardOf(5, H), CardOf(4, S)});
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(5, H), 86, 1, Down, 2, false, false, 3));
    table.DragSingleCard(false);
    EXPECT_FALSE(CheckBuildingRule(-1, CardOf(5, H), 86, 1, Down, 2, false, false, 3));
}

TEST_F(BuildingRuleTableTest, FirstCards87And88AskWhereTheCardComesFrom)
{
    StockPiles[0] = PileOf({CardOf(2, H)});
    StockPiles[1] = PileOf({CardOf(3, H)});
    TableauPiles[0] = PileOf({CardOf(4, H)});
    ReservePiles[0] = PileOf({CardOf(5, H)});
    FoundationPiles[0] = PileOf({CardOf(1, S)});
    struct From {
        const char* what;
        int card;
        bool by87;
        bool by88;
    };
    const From froms[] = {
        {"stock", CardOf(2, H), true, true},       {"waste", CardOf(3, H), true, true},
        {"tableau", CardOf(4, H), false, false},   {"reserve", CardOf(5, H), false, true},
        {"foundation", CardOf(1, S), false, true}, {"not on the table", CardOf(9, D), true, true},
    };
    for (const From& f : froms) {
        EXPECT_EQ(CheckBuildingRule(-1, f.card, 87, 1, Down, 2, false, false, 3), f.by87) << f.what;
        EXPECT_EQ(CheckBuildingRule(-1, f.card, 88, 1, Down, 2, false, false, 3), f.by88) << f.what;
    }
}

TEST_F(BuildingRuleTableTest, FirstCards92And93FollowTheStartedFoundations)
{
    ReservePiles[1] = PileOf({CardOf(8, C)});
    StockPiles[1] = PileOf({CardOf(8, D)});
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(8, D), 92, 1, Down, 2, false, false, 3)) << "no foundation started";
    EXPECT_FALSE(CheckBuildingRule(-1, CardOf(8, D), 93, 1, Down, 2, false, false, 3)) << "93: not from a reserve";
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(8, C), 93, 1, Down, 2, false, false, 3)) << "93: from a reserve";

    FoundationPiles[2] = PileOf({CardOf(8, S), CardOf(9, S)});
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(8, D), 92, 1, Down, 2, false, false, 3));
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(8, D), 93, 1, Down, 2, false, false, 3)) << "93 once one is started";
    EXPECT_FALSE(CheckBuildingRule(-1, CardOf(9, D), 92, 1, Down, 2, false, false, 3)) << "rank of the bottom card";
}

TEST_F(BuildingRuleTableTest, FirstCard96PrefersReservesThenTheWaste)
{
    StockPiles[1] = PileOf({CardOf(8, D)});
    TableauPiles[0] = PileOf({CardOf(4, H)});
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(8, D), 96, 1, Down, 2, false, false, 3)) << "the waste card";
    EXPECT_FALSE(CheckBuildingRule(-1, CardOf(4, H), 96, 1, Down, 2, false, false, 3)) << "a tableau card";
    ReservePiles[3] = PileOf({CardOf(6, C)});
    EXPECT_FALSE(CheckBuildingRule(-1, CardOf(8, D), 96, 1, Down, 2, false, false, 3)) << "reserves come first";
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(6, C), 96, 1, Down, 2, false, false, 3));
}

TEST_F(BuildingRuleTableTest, FoundationCodesBalanceColoursAndSuitsOfTheirGroup)
{
    for (int f = 0; f < 4; ++f)
        GameParams.Set(Param::FoundationBase.Number(f), 81);
    FoundationPiles[0] = PileOf({CardOf(1, H), CardOf(2, H)});
    FoundationPiles[1] = PileOf({CardOf(1, D)});
    EXPECT_FALSE(CheckFoundationCode(81, CardOf(1, H) + 52)) << "a third red ace in a group of four";
    EXPECT_TRUE(CheckFoundationCode(81, CardOf(1, S)));
    EXPECT_FALSE(CheckFoundationCode(81, CardOf(2, S))) << "81 needs an ace";
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(1, C), 81, 81, Up, 0, true, true, 2)) << "through the building rule";

    for (int f = 0; f < 4; ++f)
        GameParams.Set(Param::FoundationBase.Number(f), 85);
    FoundationPiles[1] = PileOf({CardOf(1, S)});
    EXPECT_FALSE(CheckFoundationCode(85, CardOf(1, S) + 52)) << "85: the suit of spades twice";
    EXPECT_TRUE(CheckFoundationCode(85, CardOf(1, D)));
    EXPECT_FALSE(CheckFoundationCode(84, CardOf(1, D))) << "84 needs a king";
    EXPECT_FALSE(CheckFoundationCode(90, CardOf(1, D))) << "90 needs a 2";

    FoundationPiles[3] = PileOf({209});
    EXPECT_FALSE(CheckFoundationCode(85, CardOf(1, D))) << "a joker in the group refuses, silently";
    EXPECT_TRUE(table.services.messages.shown.empty());
}

TEST_F(BuildingRuleTableTest, WasteFirstRuleOneKeepsTableauCardsOffTheFoundations)
{
    GameParams.Set(Param::WasteFirstRule, 1);
    StockPiles[0] = PileOf({CardOf(9, C)});
    TableauPiles[0] = PileOf({CardOf(2, H)});
    ReservePiles[0] = PileOf({CardOf(2, D)});
    EXPECT_FALSE(CheckBuildingRule(CardOf(1, H), CardOf(2, H), 1, 1, Up, 0, true, true, 0)) << "the rank fits";
    EXPECT_TRUE(CheckBuildingRule(CardOf(1, D), CardOf(2, D), 1, 1, Up, 0, true, true, 1)) << "from a reserve";
    EXPECT_TRUE(CheckBuildingRule(CardOf(3, S), CardOf(2, H), -1, 1, Down, 2, false, false, 1)) << "to the tableau";
    StockPiles[0].clear();
    EXPECT_TRUE(CheckBuildingRule(CardOf(1, H), CardOf(2, H), 1, 1, Up, 0, true, true, 0)) << "stock and waste empty";
}

TEST_F(BuildingRuleTableTest, WasteFirstRulesTwoAndThreeSendTheWasteCardToItsPile)
{
    StockPiles[1] = PileOf({CardOf(7, C)});
    TableauPiles[0] = PileOf({CardOf(5, H)});
    for (int rule : {2, 3}) {
        GameParams.Set(Param::WasteFirstRule, rule);
        table.neighbours.log.Clear();
        table.neighbours.families.results.Push("IsWasteTargetPile", 1);
        table.neighbours.families.results.Push("IsWasteTargetPile", 0);
        EXPECT_TRUE(CheckBuildingRule(CardOf(8, H), CardOf(7, C), -1, 1, Down, 4, false, false, 2))
            << "no code is tested";
        EXPECT_FALSE(CheckBuildingRule(CardOf(8, H), CardOf(7, C), -1, 1, Down, 2, false, false, 3));
        EXPECT_EQ(
            table.neighbours.log.Lines(),
            (std::vector<std::string>{rule == 2 ? "IsWasteTargetPile(flag=1,i=2)" : "IsWasteTargetPile(flag=0,i=2)",
                                      rule == 2 ? "IsWasteTargetPile(flag=1,i=3)" : "IsWasteTargetPile(flag=0,i=3)"}));
        EXPECT_FALSE(CheckBuildingRule(CardOf(6, S), CardOf(5, H), -1, 1, Down, 2, false, false, 2))
            << "a tableau card goes nowhere";
        EXPECT_FALSE(CheckBuildingRule(CardOf(6, S), CardOf(5, D), -1, 1, Down, 2, false, false, 2))
            << "only the waste card";
    }
}

TEST_F(BuildingRuleTableTest, FoundationSuitRuleOneRefusesASuitShownTwice)
{
    GameParams.Set(Param::FoundationSuitRule, 1);
    FoundationPiles[0] = PileOf({CardOf(1, H)});
    EXPECT_FALSE(CheckBuildingRule(-1, CardOf(1, H) + 52, 1, 1, Up, 0, true, true, 1));
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(1, S), 1, 1, Up, 0, true, true, 1));
    EXPECT_TRUE(CheckBuildingRule(CardOf(1, H), CardOf(2, H), 1, 1, Up, 0, true, true, 0))
        << "only the start of a foundation is tested";
}

TEST_F(BuildingRuleTableTest, FoundationSuitRuleTwoAlternatesColoursAlongTheRow)
{
    GameParams.Set(Param::FoundationSuitRule, 2);
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(1, H), -1, -1, Up, 2, true, true, 2)) << "the first may be any colour";
    FoundationPiles[2] = PileOf({CardOf(1, H)});
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(1, S), -1, -1, Up, 2, true, true, 1));
    EXPECT_FALSE(CheckBuildingRule(-1, CardOf(1, D), -1, -1, Up, 2, true, true, 1));
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(1, D), -1, -1, Up, 2, true, true, 0));
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(1, C), -1, -1, Up, 2, true, true, 3));
    EXPECT_FALSE(CheckBuildingRule(-1, CardOf(1, D), -1, -1, Up, 2, true, true, 3));
}

TEST_F(BuildingRuleTableTest, FoundationSuitRuleThreeAllowsTwoOfEachColour)
{
    GameParams.Set(Param::FoundationSuitRule, 3);
    GameParams.Set(Param::FoundationCount, 8);
    FoundationPiles[0] = PileOf({CardOf(1, H)});
    FoundationPiles[1] = PileOf({CardOf(1, D)});
    EXPECT_FALSE(CheckBuildingRule(-1, CardOf(1, H) + 52, -1, -1, Up, 2, true, true, 2));
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(1, S), -1, -1, Up, 2, true, true, 2));
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(1, H) + 52, -1, -1, Up, 2, true, true, 5)) << "the second group";
}

TEST_F(BuildingRuleTableTest, FoundationSuitRuleFourLooksAtFoundationsNineToTwelve)
{
    GameParams.Set(Param::FoundationSuitRule, 4);
    GameParams.Set(Param::FoundationCount, 12);
    FoundationPiles[8] = PileOf({CardOf(13, C)});
    EXPECT_FALSE(CheckBuildingRule(-1, CardOf(13, C) + 52, -1, -1, Down, 2, true, true, 9));
    EXPECT_TRUE(CheckBuildingRule(-1, CardOf(13, S), -1, -1, Down, 2, true, true, 9));
}

TEST(BuildingRuleHelpersTest, SuitsDistinctInStringCountsTheFirstFourCards)
{
    RulesTable table;
    EXPECT_TRUE(SuitsDistinctInString(PileOf({CardOf(1, H), CardOf(1, D), CardOf(1, C)}), CardOf(2, S)));
    EXPECT_FALSE(SuitsDistinctInString(PileOf({CardOf(1, H), CardOf(1, D), CardOf(1, C)}), CardOf(2, D)));
    EXPECT_TRUE(
        SuitsDistinctInString(PileOf({CardOf(1, D), CardOf(1, C), CardOf(1, S), 209, CardOf(5, D)}), CardOf(2, H)))
        << "a joker is not counted, the fifth card is not read";
    EXPECT_FALSE(SuitsDistinctInString(PileOf({0}), CardOf(2, H))) << "a gap counts as hearts";
}

TEST(BuildingRuleHelpersTest, FoundationSuitCounts)
{
    RulesTable table;
    GameParams.Set(Param::FoundationCount, 4);
    FoundationPiles[0] = PileOf({CardOf(1, H), CardOf(2, S)});
    FoundationPiles[1] = PileOf({CardOf(1, D)});
    EXPECT_TRUE(SuitCountBelowTwo(CardOf(5, H)));
    FoundationPiles[2] = PileOf({CardOf(1, H) + 52});
    EXPECT_FALSE(SuitCountBelowTwo(CardOf(5, H)));
    EXPECT_TRUE(DistinctSuitsWithin(CardOf(5, D), 2));
    EXPECT_FALSE(DistinctSuitsWithin(CardOf(5, C), 2));
    EXPECT_TRUE(DistinctSuitsWithin(CardOf(5, C), 3));
}

TEST(BuildingRuleHelpersTest, ExactlyTheListedCodesHaveNoOwnTest)
{
    const std::vector<int> plain{6,  9,  10,  22,  59,  65,  66,  74,  84,  85, 88,
                                 89, 90, 103, 107, 119, 145, 146, 154, 161, 180};
    int own = 0;
    for (int code = 0; code <= 200; ++code)
        own += HasOwnBuildingTest(code) ? 1 : 0;
    // Codes 5 to 193, and our own games' 194.
    EXPECT_EQ(own, 190 - static_cast<int>(plain.size()));
    for (int code : plain)
        EXPECT_FALSE(HasOwnBuildingTest(code)) << code;
    EXPECT_TRUE(HasOwnBuildingTest(5));
    EXPECT_TRUE(HasOwnBuildingTest(193));
    EXPECT_TRUE(HasOwnBuildingTest(194));
    EXPECT_FALSE(HasOwnBuildingTest(4));
    EXPECT_FALSE(HasOwnBuildingTest(195));
}

TEST(BuildingRuleHelpersTest, APileThatDoesNotExistReadsEmpty)
{
    RulesTable table;
    FoundationPiles[0] = PileOf({CardOf(1, 0)});
    FoundationPiles[15] = PileOf({CardOf(2, 0)});
    EXPECT_EQ(PileOrEmpty(FoundationPiles, 0), PileOf({CardOf(1, 0)}));
    EXPECT_EQ(PileOrEmpty(FoundationPiles, 15), PileOf({CardOf(2, 0)}));
    EXPECT_EQ(PileOrEmpty(FoundationPiles, 16), "");
    EXPECT_EQ(PileOrEmpty(FoundationPiles, -1), "");
    EXPECT_EQ(PileOrEmpty(TableauPiles, 40), "");
}
