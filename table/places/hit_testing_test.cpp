// own
#include "table/places/card_places.h"
#include "table/places/hit_testing.h"
#include "tests/support/table_fixture.h"

// std
#include <functional>
#include <string>
#include <vector>

namespace {

struct HitResult {
    int card = 0;
    std::string name;
    int left = 0, top = 0, right = 0, bottom = 0;
};

HitResult HitAt(int x, int y, bool emptyAllowed)
{
    HitResult r;
    HitTestTable(x, y, r.card, r.name, emptyAllowed, r.bottom, r.right, r.top, r.left);
    return r;
}

}  // namespace

class HitTestingTest : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        GameParams.Set(Param::TableauFanType, FanType::Down);
        GameParams.Set(Param::FoundationFanType, FanType::Stacked);
        GameParams.Set(Param::ReserveFanType, FanType::Down);
        GameParams.Set(Param::TableauCount, 4);
        GameParams.Set(Param::FoundationCount, 4);
        GameParams.Set(Param::ReserveCount, 2);
        UseSize('B');  // 71 x 96, face up 18, face down 4
    }
};

TEST_F(HitTestingTest, DownwardPileBandsAndInclusiveEdges)
{
    // Card 5 face down at 200-204, card 6 face up at 204-222, card 7 on top from 222 to 317.
    TurnFaceDown({5});
    PlaceTableau(0, 100, 200, Pile({5, 6, 7}));
    struct Case {
        const char* what;
        int x, y;
        int card;
    };
    const Case cases[] = {
        {"the pile's top-left corner", 100, 200, 5},
        {"the row where cards 5 and 6 meet belongs to the card under", 100, 204, 5},
        {"the row after it", 100, 205, 6},
        {"the row where cards 6 and 7 meet", 171, 222, 6},
        {"the top card's first own row", 150, 223, 7},
        {"the top card's last row: its top + height - 1", 150, 317, 7},
        {"the right edge is inside", 171, 300, 7},
    };
    for (const Case& c : cases) {
        const HitResult r = HitAt(c.x, c.y, false);
        EXPECT_EQ(r.card, c.card) << c.what;
        EXPECT_EQ(r.name, "Fila1") << c.what;
    }
    const HitResult top = HitAt(150, 250, false);
    EXPECT_EQ(top.left, 100);
    EXPECT_EQ(top.top, 222);
    EXPECT_EQ(top.right, 171);
    EXPECT_EQ(top.bottom, 318);

    EXPECT_EQ(HitAt(172, 250, false).name, "");
    EXPECT_EQ(HitAt(99, 250, false).name, "");
    // The pile's bottom row is inside its bounds but below every card's band.
    EXPECT_EQ(HitAt(150, 318, false).name, "");
    const HitResult nothing = HitAt(150, 319, true);
    EXPECT_EQ(nothing.name, "");
    EXPECT_EQ(nothing.left + nothing.top + nothing.right + nothing.bottom, 0);
}

TEST_F(HitTestingTest, EmptyFoundationAlwaysNamedEmptyTableauOnlyWhenAllowed)
{
    PlaceTableau(1, 300, 200, "");
    MainGame->SetFoundationLeft(0, 500);
    MainGame->SetFoundationTop(0, 10);
    // A foundation is named whatever the empty flag; its card stays as the caller set it.
    for (bool emptyAllowed : {false, true}) {
        const HitResult r = HitAt(500, 10, emptyAllowed);
        EXPECT_EQ(r.name, "Dest1");
        EXPECT_EQ(r.card, 0);
    }
    // An empty tableau pile only with empty allowed, its rectangle a card at the pile's origin.
    EXPECT_EQ(HitAt(330, 250, false).name, "");
    const HitResult r = HitAt(330, 250, true);
    EXPECT_EQ(r.name, "Fila2");
    EXPECT_EQ(r.card, 0);
    EXPECT_EQ(r.top, 200);
    EXPECT_EQ(r.bottom, 296);
    EXPECT_EQ(r.right, 371);
}

TEST_F(HitTestingTest, StockGroupIsTestedFirstAndGivesItsTopCard)
{
    MainGame->SetStockLeft(0, 10);
    MainGame->SetStockTop(0, 10);
    MainGame->SetStockLeft(1, 100);
    MainGame->SetStockTop(1, 10);
    StockPiles[0] = Pile({1, 2, 3});
    // A tableau pile under the stock never gets the click.
    PlaceTableau(0, 10, 10, Pile({9}));
    HitResult r = HitAt(81, 106, false);
    EXPECT_EQ(r.name, "Mazzo");
    EXPECT_EQ(r.card, 3);
    r = HitAt(100, 10, false);
    EXPECT_EQ(r.name, "Mazzo_Vis");
    EXPECT_EQ(r.card, 0);
}

// A hidden stock lies off the table (its place NoPosition): no point names it, not even one inside
// the card-sized rectangle at that place, while the waste shown in its stead is found.
TEST_F(HitTestingTest, AStockLeftOffTheTableIsNeverHit)
{
    MainGame->SetStockLeft(0, NoPosition);
    MainGame->SetStockTop(0, NoPosition);
    MainGame->SetStockLeft(1, 25);
    MainGame->SetStockTop(1, 10);
    StockPiles[0] = Pile({1, 2, 3});
    StockPiles[1] = Pile({4});
    // The stock's far corner (edges are inclusive): no other pile taken off the table reaches it.
    HitResult r = HitAt(NoPosition + 71, NoPosition + 96, true);
    EXPECT_EQ(r.name, "");
    EXPECT_EQ(r.card, 0);
    r = HitAt(26, 11, false);
    EXPECT_EQ(r.name, "Mazzo_Vis");
    EXPECT_EQ(r.card, 4);
}

TEST_F(HitTestingTest, WhereFansOverlapTheCardDrawnLastIsFound)
{
    // Pile 1 starts at 200, inside pile 0's fan; the whole table draws card p of every pile before
    // card p + 1 (or, with a deal order, pile by pile), and a click finds what it drew last.
    struct Case {
        const char* what;
        int dealOrder;
        std::string upper;  // pile 0, from 100 down
        int card;
        const char* name;
    };
    const Case cases[] = {
        {"two first cards: the later pile's lies on top", 0, Pile({3}), 9, "Fila2"},
        {"the upper pile's third card is drawn after the lower pile's first", 0, Pile({1, 2, 3}), 3, "Fila1"},
        {"pile by pile the lower pile is drawn last", 1, Pile({1, 2, 3}), 9, "Fila2"},
    };
    for (const Case& c : cases) {
        GameParams.Set(Param::DealOrder, c.dealOrder);
        // One card at 150 reaches 246; three cards at 100, 118 and 136 reach 232.
        PlaceTableau(0, 100, c.upper.size() == 3 ? 100 : 150, c.upper);
        PlaceTableau(1, 100, 200, Pile({9, 10}));
        const HitResult r = HitAt(150, 210, false);
        EXPECT_EQ(r.card, c.card) << c.what;
        EXPECT_EQ(r.name, c.name) << c.what;
        // Where only one pile's card lies, that pile is found as before.
        EXPECT_EQ(HitAt(150, PileCardTop("Fila2", 1, 0, false) + CardHeight - 2, false).card, 10) << c.what;
        EXPECT_EQ(HitAt(150, 190, false).name, "Fila1") << c.what;
    }
}

TEST_F(HitTestingTest, LeftwardFanOnlyItsTopCardSideBySideEveryCard)
{
    GameParams.Set(Param::TableauFanType, FanType::Left);
    MainGame->HorzFanStepFaceUp() = 12;
    PlaceTableau(0, 300, 50, Pile({5, 6, 7}));  // top card at 276, card 0 at 300
    EXPECT_EQ(HitAt(280, 60, false).card, 7);
    EXPECT_EQ(HitAt(346, 60, false).card, 7);
    // Where cards 5 and 6 show, nothing can be picked.
    EXPECT_EQ(HitAt(360, 60, false).name, "");
    EXPECT_EQ(HitAt(371, 60, true).card, 0);

    GameParams.Set(Param::TableauFanType, FanType::SideBySide);
    PlaceTableau(0, 10, 50, Pile({5, 6, 7}));  // cards at 10, 87, 164
    struct Case {
        int x;
        int card;
    };
    for (const Case& c : {Case{10, 5}, Case{81, 5}, Case{87, 6}, Case{164, 7}, Case{235, 7}}) {
        HitResult r = HitAt(c.x, 60, false);
        EXPECT_EQ(r.card, c.card) << "x " << c.x;
        EXPECT_EQ(r.name, "Fila1") << "x " << c.x;
    }
    // The gap between two side-by-side cards holds no card.
    EXPECT_EQ(HitAt(84, 60, false).name, "");
}

TEST_F(HitTestingTest, SideBySidePilesAreSearchedFromTheLastDown)
{
    GameParams.Set(Param::TableauFanType, FanType::SideBySide);
    PlaceTableau(0, 10, 50, Pile({5, 6, 7}));  // reaches to 235
    PlaceTableau(1, 200, 50, Pile({8}));       // lies over the end of pile 0
    const HitResult r = HitAt(210, 60, false);
    EXPECT_EQ(r.name, "Fila2");
    EXPECT_EQ(r.card, 8);
}

TEST_F(HitTestingTest, SlotPileAnswersItsFreeSlotWhenEmptyIsAllowed)
{
    GameParams.Set(Param::TableauFanType, FanType::Slots);
    MainGame->HorzFanCardGap() = 2;
    PlaceTableau(0, 10, 50, Pile({5, 6}));  // slots at 10, 83, and the free one at 156
    EXPECT_EQ(HitAt(90, 60, false).card, 6);
    EXPECT_EQ(HitAt(160, 60, false).name, "");
    const HitResult free = HitAt(160, 60, true);
    EXPECT_EQ(free.name, "Fila1");
    EXPECT_EQ(free.card, 0);
    EXPECT_EQ(free.left, 156);
}

TEST_F(HitTestingTest, GridCardsAreFoundByTheirPlace)
{
    GameParams.Set(Param::TableauFanType, FanType::Grid);
    GameParams.Set(Param::GridRowLength, 3);
    GameParams.Set(Param::TableauCount, 1);
    UseSize('B');                                       // gaps 12 and 8
    PlaceTableau(0, 10, 20, Pile({5, 0, 6, 0, 0, 7}));  // 5 at place 0, 6 at 1, 7 at 3 (row 1, from the right)
    EXPECT_EQ(HitAt(10 + 83, 30, false).card, 6);
    const HitResult r = HitAt(10 + 2 * 83 + 5, 20 + 104 + 5, false);
    EXPECT_EQ(r.card, 7);
    EXPECT_EQ(r.left, 10 + 2 * 83);
    EXPECT_EQ(r.top, 124);
    // Place 2 is empty.
    EXPECT_EQ(HitAt(10 + 2 * 83 + 5, 30, false).name, "");
}

TEST_F(HitTestingTest, ReserveRectangleReachesToThePilesEnd)
{
    MainGame->SetReserveLeft(1, 600);
    MainGame->SetReserveTop(1, 100);
    ReservePiles[1] = Pile({8, 9, 10});  // cards at 100, 118, 136
    HitResult r = HitAt(610, 120, false);
    EXPECT_EQ(r.name, "Appogg2");
    EXPECT_EQ(r.card, 9);
    EXPECT_EQ(r.top, 118);
    EXPECT_EQ(r.bottom, 136 + 96);
    GameParams.Set(Param::ReservePickUpRule, -11);
    r = HitAt(610, 120, false);
    EXPECT_EQ(r.bottom, 118 + 96);
}

TEST_F(HitTestingTest, CoveredCardIsMissedByTheCardSearchButLocated)
{
    TurnFaceDown({5});
    PlaceTableau(2, 100, 200, Pile({5, 6, 7}));
    int left = 1, top = 1, right = 1, bottom = 1;
    EXPECT_FALSE(GetCardRect(6, left, top, right, bottom));
    EXPECT_EQ(left + top + right + bottom, 0);
    EXPECT_TRUE(GetCardRect(7, left, top, right, bottom));
    EXPECT_EQ(left, 100);
    EXPECT_EQ(top, 222);
    int x = 0, y = 0;
    EXPECT_TRUE(FindCardPoint(6, x, y));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 204);
    EXPECT_FALSE(FindCardPoint(40, x, y));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
}

TEST_F(HitTestingTest, CardSearchCoversStockFoundationsSideBySideAndReserves)
{
    MainGame->SetStockLeft(0, 10);
    MainGame->SetStockTop(0, 10);
    StockPiles[0] = Pile({1, 2, 3});
    MainGame->SetFoundationLeft(2, 500);
    MainGame->SetFoundationTop(2, 10);
    FoundationPiles[2] = Pile({14, 15});
    MainGame->SetReserveLeft(0, 700);
    MainGame->SetReserveTop(0, 300);
    ReservePiles[0] = Pile({20, 21});
    struct Case {
        const char* what;
        int card;
        bool found;
        int left, top;
    };
    const Case cases[] = {
        {"a card deep in the stock", 1, true, 10, 10},        {"a foundation's top card", 15, true, 500, 10},
        {"a card under a foundation's top", 14, false, 0, 0}, {"a reserve's top card", 21, true, 700, 318},
        {"a covered reserve card", 20, false, 0, 0},          {"no card", 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        int left = 0, top = 0, right = 0, bottom = 0;
        EXPECT_EQ(GetCardRect(c.card, left, top, right, bottom), c.found) << c.what;
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_EQ(top, c.top) << c.what;
    }

    GameParams.Set(Param::TableauFanType, FanType::SideBySide);
    PlaceTableau(0, 10, 400, Pile({30, 31, 32}));
    int left = 0, top = 0, right = 0, bottom = 0;
    EXPECT_TRUE(GetCardRect(30, left, top, right, bottom));
    EXPECT_EQ(left, 10);
    EXPECT_EQ(right, 81);
}

// Where piles lie over each other, the probe at one pile's top card may land on a card of another
// pile searched before it: the card search finds a covered card through the pile laid over it,
// and misses a top card that another pile takes. The quick search gives every card of each
// position the answer and rectangle of probing every pile.
TEST_F(HitTestingTest, PilesLaidOverEachOtherAnswerAlikeInTheQuickSearch)
{
    struct Expected {
        int card;
        bool found;
        int left, top;
    };
    struct Case {
        const char* what;
        std::function<void()> lay;
        std::vector<Expected> expected;
    };
    const Case cases[] = {
        {"a column whose top card reaches into the fan of the column after it",
         [] {
             PlaceTableau(0, 100, 200, Pile({5, 6, 7, 8, 9, 10}));  // card 7 at 236-254
             PlaceTableau(1, 100, 150, Pile({11}));                 // probed at 101,245
         },
         {{7, true, 100, 236}, {10, true, 100, 290}, {11, false, 0, 0}, {6, false, 0, 0}}},
        {"a reserve whose top card lies under a column",
         [] {
             MainGame->SetReserveLeft(0, 100);
             MainGame->SetReserveTop(0, 150);
             ReservePiles[0] = Pile({20, 21});      // probed at 101,263
             PlaceTableau(0, 100, 170, Pile({5}));  // 170-266
         },
         {{21, false, 0, 0}, {5, true, 100, 170}}},
        {"the stock laid over a column's top card",
         [] {
             MainGame->SetStockLeft(0, 100);
             MainGame->SetStockTop(0, 250);
             StockPiles[0] = Pile({40, 41});
             PlaceTableau(0, 100, 200, Pile({5, 6, 7}));  // probed at 101,331
         },
         {{7, false, 0, 0}, {40, true, 100, 250}, {41, true, 100, 250}}},
    };
    for (const Case& c : cases) {
        ResetTableModel();
        TakePilesOffTable();
        c.lay();
        for (const Expected& e : c.expected) {
            int left = 0, top = 0, right = 0, bottom = 0;
            EXPECT_EQ(GetCardRect(e.card, left, top, right, bottom), e.found) << c.what << ", card " << e.card;
            EXPECT_EQ(left, e.left) << c.what << ", card " << e.card;
            EXPECT_EQ(top, e.top) << c.what << ", card " << e.card;
        }
        for (int card = 0; card <= 60; ++card) {
            int quick[4] = {}, full[4] = {};
            const bool quickFound = GetCardRect(card, quick[0], quick[1], quick[2], quick[3]);
            EXPECT_EQ(quickFound, GetCardRectProbingEveryPile(card, full[0], full[1], full[2], full[3]))
                << c.what << ", card " << card;
            EXPECT_EQ(std::vector<int>(quick, quick + 4), std::vector<int>(full, full + 4))
                << c.what << ", card " << card;
        }
    }
}

TEST_F(HitTestingTest, PileIndexesOutsideTheArraysAreNeverRead)
{
    int top = 5, left = 5;
    EXPECT_EQ(HitTestPileCards("Fila", Pile({5}), -1, true, top, left, 0, 0), 0);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(HitTestPileCards("Fila", Pile({5}), 40, true, top, left, 0, 0), 0);
    EXPECT_EQ(HitTestPileCards("Appogg", Pile({5}), 16, true, top, left, 0, 0), 0);
    EXPECT_EQ(HitTestPileCards("Dest", Pile({5}), 0, true, top, left, 0, 0), 0);
    // Counts beyond the arrays in the game's parameters.
    GameParams.Set(Param::TableauCount, 60);
    GameParams.Set(Param::ReserveCount, 30);
    GameParams.Set(Param::FoundationCount, 30);
    int x = 0, y = 0;
    EXPECT_FALSE(FindCardPoint(99, x, y));
    HitAt(5000, 5000, true);
    int l = 0, t = 0, r = 0, b = 0;
    EXPECT_FALSE(GetCardRect(99, l, t, r, b));
}
