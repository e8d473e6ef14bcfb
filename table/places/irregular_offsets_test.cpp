// own
#include "table/places/irregular_offsets.h"
#include "tests/support/fake_services.h"

// std
#include <gtest/gtest.h>
#include <random>

TEST(IrregularOffsets, EveryDrawKeepsStepsAndRunningSumSmall)
{
    ScopedFakeServices services;
    std::mt19937 gen(7);
    for (int round = 0; round < 500; ++round) {
        services.rng.script.clear();
        for (int i = 0; i < 13; ++i)
            services.rng.script.push_back(static_cast<int>(gen() % 4));
        MakeRandomOffsetTable(3);
        EXPECT_EQ(GetOffsetTable(3, 0, 99), 0);
        int sum = 0;
        for (int i = 1; i <= 12; ++i) {
            const int d = GetOffsetTable(3, i, 99);
            EXPECT_GE(d, -1);
            EXPECT_LE(d, 2);
            sum += d;
            EXPECT_GE(sum, -2);
            EXPECT_LE(sum, 2);
        }
    }
}

TEST(IrregularOffsets, DampsRepeatedBackStepsAndFoldsTheSum)
{
    ScopedFakeServices services;
    // prev 3; then 3 (damped to 0 after a 3), 1 (kept: prev 0 <= 2 so damped to 0), then a run of
    // 3s that would drive the sum below -2.
    services.rng.script = {3, 3, 1, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0};
    MakeRandomOffsetTable(1);
    const std::vector<int> expected{0, 0, 0, -1, 0, -1, 0, 1, 0, -1, 0, 1, 0};
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(GetOffsetTable(1, i, 99), expected[i]) << "entry " << i;
}

TEST(IrregularOffsets, TablesOutsideOneToSevenReadTheDefaultAndTakeNothing)
{
    SetOffsetTable(2, 5, 1);
    SetOffsetTable(0, 5, 2);
    SetOffsetTable(8, 5, 2);
    SetOffsetTable(2, 14, 2);
    SetOffsetTable(2, -1, 2);
    EXPECT_EQ(GetOffsetTable(2, 5, 99), 1);
    EXPECT_EQ(GetOffsetTable(0, 5, 99), 99);
    EXPECT_EQ(GetOffsetTable(8, 5, 99), 99);
    EXPECT_EQ(GetOffsetTable(2, 14, 99), 99);
    EXPECT_EQ(GetOffsetTable(2, -1, 99), 99);
}

TEST(IrregularOffsets, PilesShareTablesFromTheEighthOn)
{
    const std::vector<std::pair<int, int>> cases{{0, 1}, {6, 7}, {7, 2}, {11, 6}, {12, 1}, {39, 4}};
    for (const auto& [pile, table] : cases)
        EXPECT_EQ(OffsetTableOfPile(pile), table) << "pile " << pile;
}
