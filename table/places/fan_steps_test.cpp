// own
#include "table/places/fan_steps.h"
#include "tests/support/table_fixture.h"

using FanStepsTest = TableFixture;

TEST_F(FanStepsTest, DownwardStepsBySizeAndFan)
{
    struct Case {
        const char* what;
        char size;
        int tableauFan, reserveFan;
        int faceUp, faceDown;
    };
    const Case cases[] = {
        {"B, tableau fan 1", 'B', 1, 0, 18, 4},
        {"B, long fan 12: two and a half times", 'B', 12, 0, 45, 10},
        {"S, long fan 12 truncates", 'S', 12, 0, 52, 12},
        {"B, reserve fan 13 doubles", 'B', 0, 13, 36, 8},
        {"X, fan 7", 'X', 7, 0, 24, 6},
        {"N, reserve fan 1", 'N', 0, 1, 11, 4},
        {"a stored L counts as B", 'L', 1, 0, 18, 4},
        {"no downward fan: no steps", 'B', 3, 3, 0, 0},
        {"an unknown letter counts as B", 'Q', 1, 0, 18, 4},
    };
    for (const Case& c : cases) {
        GameParams.Clear();
        GameParams.Set(Param::TableauFanType, c.tableauFan);
        GameParams.Set(Param::ReserveFanType, c.reserveFan);
        UseSize(c.size);
        EXPECT_EQ(MainGame->FanStepFaceUp(), c.faceUp) << c.what;
        EXPECT_EQ(MainGame->FanStepFaceDown(), c.faceDown) << c.what;
        EXPECT_EQ(MainGame->FixedFanStep(), 3) << c.what;
        EXPECT_EQ(MainGame->SideBySideGap(), 6) << c.what;
    }
}

TEST_F(FanStepsTest, SidewaysStepsOnlyForSidewaysFans)
{
    GameParams.Set(Param::TableauFanType, 2);
    UseSize('M');
    EXPECT_EQ(MainGame->HorzFanStepFaceUp(), 10);
    EXPECT_EQ(MainGame->HorzFanStepFaceDown(), 4);

    GameParams.Clear();
    GameParams.Set(Param::FoundationFanType, 2);
    UseSize('Q');  // counts as B
    EXPECT_EQ(MainGame->HorzFanStepFaceUp(), 12);
    EXPECT_EQ(MainGame->HorzFanStepFaceDown(), 4);

    GameParams.Clear();
    GameParams.Set(Param::TableauFanType, 1);
    UseSize('X');
    EXPECT_EQ(MainGame->HorzFanStepFaceUp(), 0);
}

TEST_F(FanStepsTest, ShortStepAndGridGapsByLetterAnUnknownLetterCountingAsB)
{
    GameParams.Set(Param::TableauFanType, 6);
    UseSize('S');
    EXPECT_EQ(MainGame->ShortHorzFanStep(), 7);
    EXPECT_EQ(MainGame->ShortHorzFanStepCopy(), 7);
    EXPECT_EQ(MainGame->GridGapX(), 12);
    EXPECT_EQ(MainGame->GridGapY(), 8);
    UseSize('N');
    UseSize('Q');
    EXPECT_EQ(MainGame->ShortHorzFanStep(), 7);
    EXPECT_EQ(MainGame->GridGapX(), 12);
    EXPECT_EQ(MainGame->GridGapY(), 8);
    UseSize('N');
    EXPECT_EQ(MainGame->ShortHorzFanStep(), 5);
    EXPECT_EQ(MainGame->GridGapX(), 5);
    EXPECT_EQ(MainGame->GridGapY(), 4);
}

TEST_F(FanStepsTest, SpecialFamily32HasTightGridAtSizeN)
{
    GameParams.Set(Param::SpecialFamily, 32);
    UseSize('N');
    EXPECT_EQ(MainGame->GridGapX(), 3);
    EXPECT_EQ(MainGame->GridGapY(), 3);
    UseSize('M');
    EXPECT_EQ(MainGame->GridGapX(), 8);
}
