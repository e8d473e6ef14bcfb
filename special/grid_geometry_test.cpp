// own
#include "special/grid_geometry.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "tests/support/rules_table_fixture.h"

// std
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

struct JumpCase {
    const char* what;
    int location;  // 1-based
    int to;
    std::vector<int> occupied;
    bool expected;
    int over;
};

// A tableau whose places hold one card each where the test puts one; every other place is empty.
class GridGeometryTest : public ::testing::Test {
protected:
    void SetUp() override { GameParams.Set(Param::TableauCount, 40); }
    // Places counted from 0; each gets a card of its own (the ace of hearts upwards).
    void Occupy(const std::vector<int>& places)
    {
        for (int p : places)
            Put(p, p + 1);
    }
    void Put(int place, int card) { TableauPiles[static_cast<std::size_t>(place)] = PileOf({card}); }
    void Clear(int place) { TableauPiles[static_cast<std::size_t>(place)].clear(); }
    template <std::size_t N>
    void CheckJumps(const JumpCase (&cases)[N], bool (*jump)(int, int, int&))
    {
        for (const JumpCase& c : cases) {
            SCOPED_TRACE(c.what);
            ResetTableModel();
            Occupy(c.occupied);
            int over = 99;
            EXPECT_EQ(jump(c.location, c.to, over), c.expected);
            EXPECT_EQ(over, c.over);
        }
    }
    RulesTable table;
};

struct PairCase {
    int a;
    int b;
    bool expected;
};

TEST_F(GridGeometryTest, PlacesSideBySideInPlainGrids)
{
    const PairCase adjacent3[] = {{2, 3, false}, {0, 3, true}, {1, 0, true}, {4, 1, true}, {0, 0, false},
                                  {0, 4, false}, {-1, 0, false}};
    for (const PairCase& c : adjacent3)
        EXPECT_EQ(GridAdjacent(c.a, c.b, 3), c.expected) << c.a << " " << c.b;
    const PairCase sameLine4[] = {{0, 3, true}, {0, 12, true}, {1, 6, false}, {5, 5, false}, {3, 4, false}};
    for (const PairCase& c : sameLine4)
        EXPECT_EQ(GridSameRowOrColumn(c.a, c.b, 4), c.expected) << c.a << " " << c.b;
    const PairCase touching5[] = {{4, 5, false}, {4, 9, true}, {0, 6, true}, {0, 0, false},
                                  {0, 10, false}, {24, 18, true}, {9, 5, false}};
    for (const PairCase& c : touching5)
        EXPECT_EQ(GridAdjacent5(c.a, c.b), c.expected) << c.a << " " << c.b;
    // The cross of 21: rows of 3, 5, 5, 5, 3 in a square of five without its corners.
    const PairCase cross[] = {{0, 2, true},  {3, 8, true},   {0, 4, true},   {0, 3, false}, {7, 17, true},
                              {3, 7, true},  {18, 20, true}, {2, 7, false},  {0, 21, false}, {-1, 0, false},
                              {19, 1, true}, {12, 12, false}};
    for (const PairCase& c : cross)
        EXPECT_EQ(Layout21Adjacent(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST_F(GridGeometryTest, FrameAndGridLines)
{
    const PairCase linked[] = {{0, 0, true},  {0, 4, true},  {10, 8, true}, {4, 3, true}, {13, 0, true},
                               {0, 1, false}, {7, 11, true}, {6, 8, true},  {6, 4, false}, {14, 0, false},
                               {-1, 0, false}, {0, 12, false}};
    for (const PairCase& c : linked)
        EXPECT_EQ(IsLinkedPlace(c.a, c.b), c.expected) << c.a << " " << c.b;

    // Grid place 5 lies on column 1 (frame 1 and 9) and row 1 (frame 5 and 12).
    for (int f = 0; f < 14; ++f)
        Occupy({f});
    EXPECT_FALSE(HasOpenOppositePlace(5));
    for (int f : {1, 9, 5, 12}) {
        Clear(f);
        EXPECT_TRUE(HasOpenOppositePlace(5)) << f;
        Occupy({f});
    }
    Clear(0);
    EXPECT_FALSE(HasOpenOppositePlace(5)) << "frame 0 ends another column";
    EXPECT_FALSE(HasOpenOppositePlace(12));
}

TEST_F(GridGeometryTest, RowsThatCoverEachOther)
{
    Occupy({4, 28});  // piles 5 and 29; pile 17 between them empty
    EXPECT_FALSE(IsGridPileOpen(5)) << "pile 29 still covers pile 5";
    EXPECT_FALSE(IsGridPileOpen(-5));
    Clear(28);
    EXPECT_TRUE(IsGridPileOpen(5));
    Occupy({16});
    EXPECT_FALSE(IsGridPileOpen(-5)) << "pile 17 covers pile 5";
    EXPECT_TRUE(IsGridPileOpen(-17));
    EXPECT_TRUE(IsGridPileOpen(-29)) << "the bottom row is always open";
    EXPECT_TRUE(IsGridPileOpen(-38));
    EXPECT_TRUE(IsPileBelow(17, 5)) << "the card of pile 17 lies below the card of pile 5";
    EXPECT_FALSE(IsPileBelow(5, 17));
    EXPECT_FALSE(IsPileBelow(-1, 5));
}

TEST_F(GridGeometryTest, TwelvePlaces)
{
    for (int p = -1; p <= 12; ++p)
        EXPECT_EQ(IsOuterPlace(p), p == 0 || p == 1 || p == 2 || p == 9 || p == 10 || p == 11) << p;
    const PairCase neighbours[] = {{2, 6, true},  {1, 6, false}, {0, 3, true},  {11, 8, true}, {11, 7, false},
                                   {-2, 5, true}, {-2, 0, false}, {-21, 10, true}, {-2, 11, false},
                                   {12, 0, false}, {-30, 5, false}};
    for (const PairCase& c : neighbours)
        EXPECT_EQ(AreTwelvePlaceNeighbours(c.a, c.b), c.expected) << c.a << " " << c.b;
}


TEST_F(GridGeometryTest, JumpsOverOnePlace)
{
    GameParams.Set(Param::PairGridColumns, 5);
    const JumpCase grid[] = {
        {"different rows are no row jump", 4, 5, {4}, false, -1},
        {"down a column over a card", 8, 17, {12}, true, 12},
        {"down a column over nothing", 8, 17, {}, false, -1},
        {"left along a row", 3, 0, {1}, true, 1},
        {"right along a row", 1, 2, {1}, true, 1},
        {"not three apart", 1, 3, {1, 2}, false, -1},
        {"up a column", 18, 7, {12}, true, 12},
        {"a source off the table", 0, 2, {1}, false, -1},
    };
    CheckJumps(grid, GridNeighbourPair);
    const JumpCase diamond[] = {
        {"along row 2", 2, 3, {2}, true, 2},
        {"rows 1 and 5 are too far", 1, 12, {2, 3, 5, 9, 10}, false, -1},
        {"from the top down two rows", 1, 5, {2}, true, 2},
        {"back up", 6, 0, {2}, true, 2},
        {"from the bottom", 13, 7, {10}, true, 10},
        {"over an empty place", 13, 7, {}, false, -1},
        {"two rows apart but no line", 2, 11, {5, 6, 7}, false, -1},
    };
    CheckJumps(diamond, TriangleNeighbour);
    EXPECT_EQ(ThirteenPlaceRow(0), 1);
    EXPECT_EQ(ThirteenPlaceRow(4), 2);
    EXPECT_EQ(ThirteenPlaceRow(7), 3);
    EXPECT_EQ(ThirteenPlaceRow(8), 4);
    EXPECT_EQ(ThirteenPlaceRow(12), 5);
    EXPECT_EQ(ThirteenPlaceRow(13), 0);
}

struct PathCase {
    const char* what;
    std::vector<int> places;  // 1-based places clicked, in order
    bool valid;               // in the path family: the same rank or one apart
    bool wideValid;           // in the wide path family: up to two ranks apart
    bool complete;
};

TEST_F(GridGeometryTest, PathsAcrossFourRowsOfSeven)
{
    GameParams.Set(Param::TableauCount, 28);
    // Ranks by place: row 1 runs 5 6 7 6 5 4 3, row 2 K A 2 3 4 5 6, row 3 nines with a king in
    // its third place, row 4 all nines.
    const int ranks[28] = {5, 6, 7, 6, 5, 4, 3, 13, 1, 2, 3, 4, 5, 6, 9, 9, 13, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    const PathCase cases[] = {
        {"5, 6, 7, 6, 5, ... along the first row to the right column", {1, 2, 3, 4, 5, 6, 7}, true, true, true},
        {"a path in progress", {1, 2, 3}, true, true, false},
        {"starting in the middle", {2, 3}, false, false, false},
        {"a second left-column card", {1, 8}, false, false, false},
        {"king then ace", {8, 9, 10}, true, true, false},
        {"ace then king", {8, 9, 17}, true, true, false},
        {"places that do not touch", {1, 3}, false, false, false},
        {"diagonal steps touch", {22, 16}, true, true, false},
        {"touching places, ranks apart", {8, 2}, false, false, false},
        {"a 3 then a 5: two ranks apart", {8, 9, 10, 11, 5}, false, true, false},
        {"a king then a 2: two ranks round the corner", {8, 9, 17, 10}, false, true, false},
        {"a 3 then a 6: three ranks apart", {8, 9, 10, 11, 4}, false, false, false},
        {"the same rank on the next row", {15, 23}, true, true, false},
        {"an empty selection", {}, true, true, false},
    };
    for (const int family : {Family::PathSelection, Family::PathSelectionWide}) {
        GameParams.Set(Param::SpecialFamily, family);
        for (const PathCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in family " + std::to_string(family));
            ResetTableModel();
            for (int p = 0; p < 28; ++p)
                Put(p, ranks[p] + 13 * (p % 16));  // a deck of its own every four places
            std::string selection;
            for (int place : c.places)
                selection += TableauPiles[static_cast<std::size_t>(place - 1)];
            FoundationPiles[0] = selection;
            bool complete = true;
            const bool valid = family == Family::PathSelection ? c.valid : c.wideValid;
            EXPECT_EQ(CheckPathSelection(complete), valid);
            EXPECT_EQ(complete, c.complete);
            EXPECT_EQ(FoundationPiles[0], selection) << "the selection is put back";
        }
    }
    GameParams.Set(Param::SpecialFamily, Family::None);
}

TEST_F(GridGeometryTest, FiveByFiveBoardGrowsFromTheLastPlaceFilled)
{
    GameParams.Set(Param::TableauCount, 25);
    EXPECT_TRUE(IsAdjacentGridMove(12)) << "the first card goes anywhere";
    EXPECT_EQ(MainGame->SpecialCounters(0), 12);
    // The centre was filled by the last move: the snapshot before it has place 12 empty.
    PushUndoState(true, true);
    Occupy({12});
    EXPECT_FALSE(IsAdjacentGridMove(12)) << "an occupied place";
    for (int target = 0; target < 25; ++target)
        EXPECT_EQ(IsAdjacentGridMove(target), target == 7 || target == 11 || target == 13 || target == 17) << target;
    // A card taken into the hand records a snapshot of the same board: the centre is still the
    // place filled last.
    PushUndoState(true, true);
    for (int target = 0; target < 25; ++target)
        EXPECT_EQ(IsAdjacentGridMove(target), target == 7 || target == 11 || target == 13 || target == 17) << target;
    // The centre filled last, after its four neighbours: anywhere.
    ResetTableModel();
    ClearHistory(PileHistory);
    Occupy({7, 11, 13, 17});
    PushUndoState(true, true);
    Occupy({12});
    EXPECT_TRUE(IsAdjacentGridMove(0)) << "every neighbour filled: anywhere";
}

TEST_F(GridGeometryTest, WaysTowardsTheCentreAndTheEdge)
{
    GameParams.Set(Param::TableauCount, 32);
    EXPECT_TRUE(IsFreeTowardsCentre(1));
    Occupy({2});  // place 3
    EXPECT_FALSE(IsFreeTowardsCentre(1));
    EXPECT_FALSE(IsFreeTowardsCentre(2));
    EXPECT_TRUE(IsFreeTowardsCentre(3));
    EXPECT_TRUE(IsFreeTowardsCentre(4)) << "touches the centre line";
    EXPECT_TRUE(IsFreeTowardsEdge(1));
    EXPECT_FALSE(IsFreeTowardsEdge(4));
    Occupy({16, 18});  // places 17 and 19
    EXPECT_FALSE(IsFreeTowardsCentre(18));
    EXPECT_TRUE(IsFreeTowardsCentre(17));
    EXPECT_FALSE(IsFreeTowardsEdge(18));
    EXPECT_TRUE(IsFreeTowardsEdge(20)) << "on the outer edge";
    for (int outside : {0, 33, -4}) {
        EXPECT_FALSE(IsFreeTowardsCentre(outside));
        EXPECT_FALSE(IsFreeTowardsEdge(outside));
    }
}

}  // namespace
