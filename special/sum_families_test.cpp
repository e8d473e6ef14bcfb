// own
#include "special/sum_families.h"
#include "core/cards/card_numbers.h"
#include "engine/params/game_params.h"
#include "engine/model/table_model.h"
#include "special/special_families.h"

// std
#include <gtest/gtest.h>

TEST(SumFamiliesTest, TheTargetDigitsComeFromTheGameNumber)
{
    const struct {
        const char* number;
        const char* digits;
        int target;
    } cases[] = {
        {"1234567890123", "35802", 28},  // positions 3, 5, 8, 10, 12
        {"1111111111111", "12345", 15},  // each repeat gives way to the next free digit
        {"0090909090909", "90123", 25},  // a 9 already taken wraps to 0, which counts 10
        {"0000000000000", "01234", 20},
        {"12", "01234", 20},             // a short number reads 0 past its end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TargetDigitsFromGameNumber(c.number), c.digits) << c.number;
        EXPECT_EQ(SumTargetFromDigits(TargetDigitsFromGameNumber(c.number)), c.target) << c.number;
    }
    std::string digits = "9";
    AddDistinctDigit(9, digits);
    EXPECT_EQ(digits, "90");
}

TEST(SumFamiliesTest, AMagicSquareTestsRowsColumnsAndOneDiagonal)
{
    const struct {
        const char* what;
        std::array<int, 9> ranks;
        bool magic;
    } cases[] = {
        {"the classic square", {2, 7, 6, 9, 5, 1, 4, 3, 8}, true},
        {"the other diagonal adds up to 36", {1, 2, 12, 2, 12, 1, 12, 1, 2}, false},
        {"rows, columns and one diagonal; the other adds up to 3", {12, 2, 1, 2, 1, 12, 1, 12, 2}, false},
        {"one row short", {2, 7, 6, 9, 5, 1, 4, 3, 7}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsMagicSquare(c.ranks), c.magic) << c.what;
}

TEST(SumFamiliesTest, RowsMeetTheirTargetsInOrder)
{
    const std::array<int, 16> ranks{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(RowsMeetTargets(ranks, {10, 26, 22, 18}));
    EXPECT_FALSE(RowsMeetTargets(ranks, {10, 26, 22, 19}));
    EXPECT_FALSE(RowsMeetTargets(ranks, {11, 26, 22, 18}));
}

// The tops of the tableau's piles, ranks counted as they are (ace 1, king 13), must add up to 91
// exactly: every rank once gives 91.
TEST(SumFamiliesTest, TheTableauTopsWinAtNinetyOneExactly)
{
    SpecialFamilies families(BuiltInFamilyModules());
    GameParams.Clear();
    GameParams.Set(Param::TableauCount, 13);
    ResetTableModel();
    const auto topRanks = [](std::initializer_list<int> ranks) {
        std::size_t pile = 0;
        for (int rank : ranks)
            TableauPiles[pile++] = CardCodeText(13 + 1) + CardCodeText(rank);  // the ace of diamonds beneath
    };
    topRanks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    EXPECT_TRUE(families.IsTopSumNinetyOne()) << "every rank once";
    topRanks({2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    EXPECT_FALSE(families.IsTopSumNinetyOne()) << "92";
    topRanks({1, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    EXPECT_FALSE(families.IsTopSumNinetyOne()) << "90";
    ResetTableModel();
    GameParams.Clear();
}
