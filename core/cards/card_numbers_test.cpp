// own
#include "core/cards/card_numbers.h"

// std
#include <gtest/gtest.h>

namespace {

TEST(CardNumbers, SuitAndRankOfEveryKindOfCode)
{
    struct Case {
        const char* what;
        int code, suit, rank;
    };
    const Case cases[] = {
        {"ace of hearts", 1, 0, 1},
        {"king of hearts", 13, 0, 13},
        {"ace of diamonds", 14, 1, 1},
        {"king of spades", 52, 3, 13},
        {"second deck's ace of hearts", 53, 0, 1},
        {"third deck's jack of clubs", 104 + 37, 2, 11},
        {"fourth deck's king of spades", 208, 3, 13},
        {"first joker", 209, -1, 100},
        {"last joker", 212, -1, 100},
        {"past the jokers", 213, -1, -1},
        {"no card", 0, 0, 0},
        {"empty-pile value", -1, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardSuit(c.code), c.suit) << c.what;
        EXPECT_EQ(CardRank(c.code), c.rank) << c.what;
    }
}

TEST(CardNumbers, ColourFaceJokerAndDeckIndex)
{
    struct Case {
        int code;
        bool red, face, joker;
        int indexInDeck;
    };
    const Case cases[] = {
        {26, true, true, false, 25},       {27, false, false, false, 26}, {53, true, false, false, 0},
        {183, false, false, false, 26},    {210, false, false, true, 52}, {50, false, true, false, 49},
        {104 + 11, true, true, false, 10}, {39, false, true, false, 38},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsRedCard(c.code), c.red) << c.code;
        EXPECT_EQ(IsFaceCard(c.code), c.face) << c.code;
        EXPECT_EQ(IsJoker(c.code), c.joker) << c.code;
        EXPECT_EQ(IndexInDeck(c.code), c.indexInDeck) << c.code;
    }
}

TEST(CardNumbers, RanksWrapAndHaveLabels)
{
    EXPECT_EQ(PrevRank(1), 13);
    EXPECT_EQ(PrevRank(7), 6);
    EXPECT_EQ(NextRank(13), 1);
    EXPECT_EQ(NextRank(4), 5);
    EXPECT_EQ(RankLabel(0), "");
    EXPECT_EQ(RankLabel(1), "A");
    EXPECT_EQ(RankLabel(10), "10");
    EXPECT_EQ(RankLabel(12), "Q");
    EXPECT_EQ(CardCodeText(7), "007");
    EXPECT_EQ(CardCodeText(212), "212");
}

TEST(CardNumbers, RanksDistinctAndCodeInString)
{
    EXPECT_TRUE(AllRanksDistinct(""));
    EXPECT_TRUE(AllRanksDistinct("001015029"));        // ace, 2, 3
    EXPECT_FALSE(AllRanksDistinct("001002014"));       // two aces
    EXPECT_TRUE(AllRanksDistinct("001000000209210"));  // gaps and jokers are not counted
    EXPECT_TRUE(AllRanksDistinct("00101"));            // a short tail is not a code

    EXPECT_TRUE(CodeInString("14", "001014027"));
    EXPECT_TRUE(CodeInString("027", "001014027"));
    EXPECT_FALSE(CodeInString("010", "001014027"));  // "010" straddles two groups
    EXPECT_FALSE(CodeInString("abc", "001014027"));
    EXPECT_FALSE(CodeInString("001", ""));
}

std::vector<std::string> CodeList(std::initializer_list<int> codes)
{
    std::vector<std::string> list;
    for (int c : codes)
        list.push_back(CardCodeText(c));
    return list;
}

TEST(CardNumbers, ReorderCodes)
{
    std::vector<std::string> empty;
    ReorderCodes(empty);
    EXPECT_TRUE(empty.empty());

    // Start: rank of entry 2 (code 3) = 3 -> take "004"; 4 left (even): rank of "001" + 3 = 4,
    // past the end -> 0 -> take "001"; 3 left (odd): rank of "002" + 2 = 4 -> 0 -> "002";
    // 2 left: rank of "003" + 3 = 6 -> 0 -> "003"; then "005".
    std::vector<std::string> list = CodeList({1, 2, 3, 4, 5});
    ReorderCodes(list);
    EXPECT_EQ(list, CodeList({4, 1, 2, 3, 5}));

    // Indexes that fall inside the list: start at entry 3 (code 1, rank 1) -> "027"; 6 left (even):
    // rank("014") + 3 = 4 -> "003"; 5 left (odd): 1 + 2 = 3 -> "002"; 4 left: 4 is past -> "014";
    // 3 left: rank("040") + 2 = 3 is past -> "040"; 2 left: 1 + 3 is past -> "001"; then "004".
    list = CodeList({14, 27, 40, 1, 2, 3, 4});
    ReorderCodes(list);
    EXPECT_EQ(list, CodeList({27, 3, 2, 14, 40, 1, 4}));
}

}  // namespace
