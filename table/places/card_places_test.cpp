// own
#include "table/places/card_places.h"
#include "table/places/irregular_offsets.h"
#include "tests/support/table_fixture.h"

class CardPlacesTest : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        GameParams.Set(Param::TableauFanType, FanType::Down);
        GameParams.Set(Param::TableauCount, 8);
        UseSize('B');  // face up 18, face down 4
    }
};

TEST_F(CardPlacesTest, DownwardPileStepsByFace)
{
    TurnFaceDown({5});
    PlaceTableau(0, 100, 200, Pile({5, 6, 7}));
    struct Case {
        const char* what;
        int n;
        bool flag;
        int y;
    };
    const Case cases[] = {
        {"card 0 (two above it)", 2, false, 200},
        {"card 1 lies a face-down step lower", 1, false, 204},
        {"the top card", 0, false, 222},
        {"the place of the next card", 0, true, 240},
        {"the top card's place asked with the flag", 1, true, 222},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PileCardTop("Fila1", 0, c.n, c.flag), c.y) << c.what;
    EXPECT_EQ(PileBottom("Fila1"), 200 + 22 + 96);
    EXPECT_EQ(PileCardLeft("Fila1", 0, 0, false), 100);
}

TEST_F(CardPlacesTest, ScrollPositionShiftsYButNotX)
{
    PlaceTableau(0, 100, 200, Pile({6, 7}));
    MainGame->ScrollShift() = 50;
    EXPECT_EQ(PileCardTop("Fila1", 0, 0, false), 168);
    EXPECT_EQ(PileCardLeft("Fila1", 0, 0, false), 100);
    EXPECT_EQ(TableauSlotTop(0), 150);
}

TEST_F(CardPlacesTest, FirstAboveFanPutsOnlyTheBottomCardAtTheOrigin)
{
    GameParams.Set(Param::TableauFanType, FanType::FirstAbove);
    UseSize('B');
    PlaceTableau(0, 100, 200, Pile({6}));
    EXPECT_EQ(PileCardTop("Fila1", 0, 0, false), 200);
    EXPECT_EQ(PileCardTop("Fila1", 0, 0, true), 218);
    EXPECT_EQ(PileBottom("Fila1"), 296);
    PlaceTableau(0, 100, 200, Pile({6, 7, 8}));
    EXPECT_EQ(PileCardTop("Fila1", 0, 2, false), 200);
    EXPECT_EQ(PileCardTop("Fila1", 0, 1, false), 218);
    EXPECT_EQ(PileCardTop("Fila1", 0, 0, false), 218);
    EXPECT_EQ(PileBottom("Fila1"), 200 + 18 + 96);
    PlaceTableau(0, 100, 200, "");
    EXPECT_EQ(PileCardTop("Fila1", 0, 0, true), 200);
}

TEST_F(CardPlacesTest, LongFanGivesGapsAFaceUpStep)
{
    GameParams.Set(Param::TableauFanType, FanType::LongDown);
    UseSize('B');  // 45 and 10
    TurnFaceDown({5});
    PlaceTableau(0, 0, 100, Pile({5, 0, 7, 8}));
    EXPECT_EQ(PileCardTop("Fila1", 0, 0, false), 100 + 10 + 45 + 45);
    EXPECT_EQ(PileBottom("Fila1"), 100 + 10 + 45 + 45 + 96);
}

TEST_F(CardPlacesTest, SidewaysFans)
{
    struct Case {
        const char* what;
        int fan;
        int topX;
    };
    // Three cards, the first face down: steps of fan 2 at size B are 12 (face up)
    // and 4.
    const Case cases[] = {
        {"right", FanType::Right, 300 + 4 + 12},
        {"left", FanType::Left, 300 - 4 - 12},
        {"side by side", FanType::SideBySide, 300 + 2 * (71 + 6)},
        {"short right", FanType::ShortRight, 300 + 2 * 7},
        {"stacked", FanType::Stacked, 300},
    };
    TurnFaceDown({5});
    for (const Case& c : cases) {
        GameParams.Set(Param::TableauFanType, c.fan);
        GameParams.Set(Param::TableauFanPattern, 0);
        GameParams.Set(Param::TableauFanType, c.fan);
        SetSetting(SettingsRecord::Card_Size, "B");
        SetFanSteps();
        MainGame->HorzFanStepFaceUp() = 12;
        MainGame->HorzFanStepFaceDown() = 4;
        MainGame->ShortHorzFanStep() = 7;
        PlaceTableau(0, 300, 50, Pile({5, 6, 7}));
        EXPECT_EQ(PileCardLeft("Fila1", 0, 0, false), c.topX) << c.what;
        EXPECT_EQ(PileCardTop("Fila1", 0, 0, false), 50) << c.what;
    }
}

TEST_F(CardPlacesTest, PerPileFansFollowThePattern)
{
    GameParams.Set(Param::TableauFanType, FanType::PerPile);
    GameParams.Set(Param::TableauFanPattern, 2);  // piles 0-4 down, 5-9 right
    UseSize('B');
    PlaceTableau(0, 0, 100, Pile({6, 7}));
    PlaceTableau(5, 0, 300, Pile({8, 9}));
    EXPECT_EQ(PileCardTop("Fila1", 0, 0, false), 118);
    EXPECT_EQ(PileCardLeft("Fila6", 5, 0, false), 12);
    EXPECT_EQ(PileCardTop("Fila6", 5, 0, false), 300);
}

TEST_F(CardPlacesTest, StockGroupAndUnknownNames)
{
    MainGame->SetStockLeft(0, 10);
    MainGame->SetStockTop(0, 20);
    MainGame->SetStockLeft(2, 30);
    MainGame->SetStockTop(2, 40);
    StockPiles[0] = Pile({1, 2, 3});
    EXPECT_EQ(PileCardTop("Mazzo", 0, 0, true), 20);  // taken as holding no cards
    EXPECT_EQ(PileBottom("Mazzo"), 20 + 96);
    EXPECT_EQ(PileCardTop("Mazzo_Waste", 0, 0, false), 0);
    EXPECT_EQ(PileCardLeft("Mazzo_Waste", 0, 0, false), 0);
    // Pile numbers outside the groups name no pile: nothing is read past the pile
    // arrays.
    for (const char* name : {"Fila0", "Fila41", "Dest17", "Appogg", "Appogg0", "Something"}) {
        EXPECT_EQ(PileCardTop(name, -1, 0, false), 0) << name;
        EXPECT_EQ(PileCardLeft(name, -1, 0, true), 0) << name;
        EXPECT_EQ(PileBottom(name), 96) << name;
    }
}

TEST_F(CardPlacesTest, FoundationsAndReservesUseTheirOwnFans)
{
    GameParams.Set(Param::FoundationFanType, FanType::Down);
    GameParams.Set(Param::ReserveFanType, FanType::FixedDown);
    UseSize('B');
    MainGame->SetFoundationLeft(1, 400);
    MainGame->SetFoundationTop(1, 10);
    FoundationPiles[1] = Pile({1, 2, 3});
    MainGame->SetReserveLeft(0, 500);
    MainGame->SetReserveTop(0, 10);
    ReservePiles[0] = Pile({4, 5, 6});
    EXPECT_EQ(PileCardTop("Dest2", 1, 0, false), 10 + 36);
    EXPECT_EQ(PileCardTop("Appogg1", 0, 0, false), 10 + 6);
    EXPECT_EQ(PileCardTop("Appogg01", 0, 0, true), 10 + 9);
    EXPECT_EQ(PileBottom("Appogg1"), 10 + 6 + 96);
}

TEST_F(CardPlacesTest, IrregularPilesShiftCardsByTheirPilesTable)
{
    SetSetting(SettingsRecord::Piles_TT, "Y");
    for (int e = 0; e < 14; ++e)
        SetOffsetTable(3, e, e % 3 - 1);  // pile 2 uses table 3
    PlaceTableau(2, 100, 0, Pile({6, 7, 8, 9}));
    // The top card asked plainly: entry count - 1.
    EXPECT_EQ(PileCardLeft("Fila3", 2, 0, false), 100 + GetOffsetTable(3, 3, 0));
    // Asked with cards above it: entry count - n, the card one higher.
    EXPECT_EQ(PileCardLeft("Fila3", 2, 2, false), 100 + GetOffsetTable(3, 2, 0));
    // The next place: entry count.
    EXPECT_EQ(PileCardLeft("Fila3", 2, 0, true), 100 + GetOffsetTable(3, 4, 0));
    // The selection drawers pass a pile index of -1: no table, no pile read, no offset.
    EXPECT_EQ(PileCardLeft("Fila3", -1, 0, false), 100);
    SetSetting(SettingsRecord::Piles_TT, "N");
    EXPECT_EQ(PileCardLeft("Fila3", 2, 0, false), 100);
}

TEST_F(CardPlacesTest, TwoFamiliesStackTheNextCardOverAFirstCardOfTheWrongRank)
{
    GameParams.Set(Param::SpecialFamily, 49);
    GameParams.At(Param::TableauFirstCard, 0) = 13;
    PlaceTableau(0, 0, 100, Pile({1}));  // an ace where a king belongs
    EXPECT_EQ(PileCardTop("Fila1", 0, 0, true), 100);
    PlaceTableau(0, 0, 100, Pile({13}));
    EXPECT_EQ(PileCardTop("Fila1", 0, 0, true), 118);
}

class GridPlacesTest : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        GameParams.Set(Param::TableauFanType, FanType::Grid);
        GameParams.Set(Param::TableauCount, 1);
        UseSize('B');  // grid gaps 12 and 8
        SetTableauOrigin(0, 10, 20);
        // Card j + 1 on place j: cards separated by gaps.
        std::string cards;
        for (int card = 1; card <= 12; ++card)
            cards += (card > 1 ? Pile({0}) : "") + Pile({card});
        TableauPiles[0] = cards;
    }
};

TEST_F(GridPlacesTest, RowsRunAlternatelyLeftToRightAndBack)
{
    GameParams.Set(Param::GridRowLength, 5);
    struct Case {
        int place;
        int x, y;
    };
    const Case cases[] = {
        {0, 10, 20}, {4, 10 + 4 * 83, 20}, {5, 10 + 4 * 83, 20 + 104}, {9, 10, 20 + 104}, {10, 10, 20 + 208},
    };
    for (const Case& c : cases) {
        int x = 0, y = 0;
        ASSERT_TRUE(FindGridCardPlace(0, c.place + 1, x, y)) << c.place;
        EXPECT_EQ(x, c.x) << "place " << c.place;
        EXPECT_EQ(y, c.y) << "place " << c.place;
        // The same place by the card's character position in the string.
        int gx = 0, gy = 0, code = 0;
        GridCardPlace(gx, gy, code, 3 * (2 * c.place) + 4, 0);
        EXPECT_EQ(code, c.place + 1);
        EXPECT_EQ(gx, c.x);
        EXPECT_EQ(gy, c.y);
    }
    int x = 0, y = 0;
    EXPECT_FALSE(FindGridCardPlace(0, 40, x, y));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
}

TEST_F(GridPlacesTest, RowLengthFromTheScreenOrAtLeastOne)
{
    struct Case {
        const char* what;
        int rowLength;
        int screenWidth;
        int place;
        int x, y;
    };
    const Case cases[] = {
        {"as many as fit: 830 / 83 = 10 a row", -1, 830, 10, 10 + 9 * 83, 124},
        {"a screen narrower than a card: one a row", -1, 50, 2, 10, 20 + 208},
        {"row length 0 counts as 1", 0, 1024, 3, 10, 20 + 312},
        {"negative row length counts as 1", -5, 1024, 1, 10, 124},
    };
    for (const Case& c : cases) {
        GameParams.Set(Param::GridRowLength, c.rowLength);
        metrics.screenWidth = c.screenWidth;
        int x = 0, y = 0;
        ASSERT_TRUE(FindGridCardPlace(0, c.place + 1, x, y)) << c.what;
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
    }
}

TEST_F(GridPlacesTest, SlotsLieACardAndAGapApart)
{
    GameParams.Set(Param::TableauFanType, FanType::Slots);
    MainGame->HorzFanCardGap() = 2;
    PlaceTableau(3, 100, 50, Pile({7, 0, 9}));
    EXPECT_EQ(TableauFanCardLeft(2, 3), 100 + 2 * 73);
    int x = 0;
    EXPECT_TRUE(FindTableauFanCardLeft(x, 9, 3));
    EXPECT_EQ(x, 246);
    EXPECT_FALSE(FindTableauFanCardLeft(x, 8, 3));
    EXPECT_EQ(x, -1);
    int y = 0;
    EXPECT_TRUE(FindGridCardPlace(3, 7, x, y));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    // A card named by the number of slots after it lies in its own slot, not the next one.
    EXPECT_EQ(PileCardLeft("Fila4", 3, 2, false), 100) << "the first slot";
    EXPECT_EQ(PileCardLeft("Fila4", 3, 0, false), 246) << "the last slot";
    EXPECT_EQ(PileCardLeft("Fila4", 3, 0, true), 100 + 3 * 73) << "the place after the last slot";
    // A pile index of -1, as the selection drawers pass, finds nothing and reads
    // no array.
    EXPECT_FALSE(FindTableauFanCardLeft(x, 7, -1));
    EXPECT_FALSE(FindGridCardPlace(-1, 7, x, y));
    EXPECT_EQ(TableauSlotTop(-1), NoPosition);
    EXPECT_EQ(TableauFanCardLeft(1, 42), NoPosition);
}
