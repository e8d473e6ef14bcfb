// own
#include "engine/play/row_drop.h"
#include "core/cards/card_numbers.h"
#include "engine/play/drop_play.h"
#include "engine/model/table_model.h"
#include "engine/params/game_params.h"
#include "tests/support/rules_table_fixture.h"

// std
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int Hearts = 0, Clubs = 2, Spades = 3;
constexpr int RowCard(int rank, int suit) { return suit * 13 + rank; }

std::string RowString(const std::vector<int>& slots)
{
    std::string row;
    for (int card : slots)
        row += CardCodeText(card);
    return row;
}

}  // namespace

TEST(RowDropTest, PlacesAreSplitByGapsAndWrittenBackWithOneGapBetweenThem)
{
    const int a = RowCard(7, Hearts), b = RowCard(2, Spades), c = RowCard(9, Clubs);
    struct Case {
        std::vector<int> slots;
        std::vector<std::vector<int>> places;
    };
    const Case cases[] = {
        {{a, 0, b, 0, c}, {{a}, {b}, {c}}},
        {{a, b, 0, c}, {{a, b}, {c}}},        // a place holding two cards
        {{0, a, 0, 0, b, 0}, {{a}, {b}}},     // gaps at both ends and two in a row hold no place
        {{}, {}},
    };
    for (const Case& k : cases) {
        const std::vector<std::vector<int>> places = RowPlaces(RowString(k.slots));
        EXPECT_EQ(places, k.places);
        EXPECT_EQ(RowPlaces(RowOfPlaces(places)), k.places) << "written back and read again";
    }
    EXPECT_EQ(RowOfPlaces({{a, b}, {c}}), RowString({a, b, 0, c}));
}

TEST(RowDropTest, ATopCardGoesOneOrTwoPlacesBackOntoItsRankOrSuit)
{
    // Places: 7h | 2s | 9c 4s (the four of spades on top) | 2h
    const std::vector<std::vector<int>> places = {
        {RowCard(7, Hearts)}, {RowCard(2, Spades)}, {RowCard(9, Clubs), RowCard(4, Spades)}, {RowCard(2, Hearts)}};
    struct Case {
        int from, to;
        bool allowed;
    };
    const Case cases[] = {
        {2, 1, true},   // the spade on top of its place onto the spade one back
        {3, 1, true},   // two of hearts onto the two of spades two back
        {3, 0, false},  // three places back
        {3, 2, false},  // one back, neither rank nor suit (only the top card counts)
        {1, 2, false},  // forward
        {0, -1, false}, {4, 3, false}, {2, 2, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(RowMoveAllowed(places, k.from, k.to), k.allowed) << k.from << " -> " << k.to;
}

TEST(RowDropTest, ARowThatBuildsByColourTakesAColourInsteadOfASuit)
{
    const RulesTable table;
    GameParams.At(Param::TableauBuildRule, 0) = 1;  // same colour
    constexpr int Diamonds = 1;
    // Places: 2h | 9s | 9d | 2c
    const std::vector<std::vector<int>> places = {
        {RowCard(2, Hearts)}, {RowCard(9, Spades)}, {RowCard(9, Diamonds)}, {RowCard(2, Clubs)}};
    struct Case {
        const char* what;
        int from, to;
        bool allowed;
    };
    const Case cases[] = {
        {"a diamond onto a heart two back", 2, 0, true},
        {"a club onto a spade two back", 3, 1, true},
        {"a red nine onto a black nine: the rank still matches", 2, 1, true},
        {"a black two onto a red nine", 3, 2, false},
        {"a black nine onto a red two", 1, 0, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(RowMoveAllowed(places, k.from, k.to), k.allowed) << k.what;
    GameParams.At(Param::TableauBuildRule, 0) = 0;
    EXPECT_FALSE(RowMoveAllowed(places, 2, 0)) << "a row that builds by suit wants the suit";
}

TEST(RowDropTest, AnAskedDropAnswersForTheRowAsItStandsAtEachQuestion)
{
    // The asking drop, put to every card and place of one row in turn, must not answer from a row
    // that has changed since: each question reads the row that lies on the table then.
    const RulesTable table;
    const int sevenH = RowCard(7, Hearts), twoS = RowCard(2, Spades), nineC = RowCard(9, Clubs),
              fourS = RowCard(4, Spades), twoH = RowCard(2, Hearts);
    struct Case {
        const char* what;
        std::vector<int> row;
        int card;
        int to;  // place number from 0
        bool takes;
    };
    const Case cases[] = {
        {"the four of spades onto the spade one back", {sevenH, 0, twoS, 0, nineC, fourS, 0, twoH}, fourS, 1, true},
        {"the two of hearts two back", {sevenH, 0, twoS, 0, nineC, fourS, 0, twoH}, twoH, 1, true},
        {"the row closed up: the four now one behind the seven of hearts", {sevenH, 0, fourS, 0, twoH}, fourS, 0, false},
        {"and the two of hearts two back onto the seven of hearts", {sevenH, 0, fourS, 0, twoH}, twoH, 0, true},
        {"a card under another is no place's top", {sevenH, 0, fourS, twoH}, fourS, 0, false},
        {"a new card on top of a place", {twoH, 0, sevenH, twoS}, twoS, 0, true},
        {"the same row asked again", {sevenH, 0, twoS, 0, nineC, fourS, 0, twoH}, fourS, 1, true},
    };
    const PlaceDropQuestion asking;
    for (const Case& k : cases) {
        TableauPiles[0] = RowString(k.row);
        EXPECT_EQ(DropOnRowPlaceNumber(k.card, k.to), k.takes) << k.what;
        EXPECT_EQ(TableauPiles[0], RowString(k.row)) << k.what << ": asking moves nothing";
    }
}
