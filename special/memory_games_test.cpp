// own
#include "special/memory_games.h"
#include "core/card_numbers.h"

// std
#include <gtest/gtest.h>

TEST(MemoryGamesTest, TwoTurnedCardsPairByTheFamilysRule)
{
    const int aceHearts = 1, aceDiamonds = 14, aceHeartsSecondDeck = 53, kingHearts = 13;
    const struct {
        int family;
        int first;
        int second;
        bool pair;
    } cases[] = {
        {37, aceHearts, aceHeartsSecondDeck, true},   // the same card of the two decks
        {37, aceHeartsSecondDeck, aceHearts, true},
        {37, aceHearts, aceDiamonds, false},          // equal rank is not enough
        {39, aceHearts, aceDiamonds, true},           // any two cards of equal rank
        {39, aceHearts, kingHearts, false},
        {39, aceHearts, 0, false},                    // a gap pairs with nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemoryCardsPair(c.family, c.first, c.second), c.pair)
            << "family " << c.family << ": " << c.first << " and " << c.second;
}

TEST(MemoryGamesTest, TheAceToKingRunCountsFromAnAceUp)
{
    const auto pile = [](std::initializer_list<int> ranks) {
        std::string text;
        for (int rank : ranks)
            text += CardCodeText(13 + rank);  // diamonds
        return text;
    };
    EXPECT_EQ(AceToKingRunLength(""), 0);
    EXPECT_EQ(AceToKingRunLength(pile({1})), 1);
    EXPECT_EQ(AceToKingRunLength(pile({2})), 0) << "a first card other than an ace";
    EXPECT_EQ(AceToKingRunLength(pile({1, 2, 3})), 3);
    EXPECT_EQ(AceToKingRunLength(pile({1, 2, 3, 5})), 3) << "the 5 breaks the run after 3";
    EXPECT_EQ(AceToKingRunLength(pile({1, 3})), 0) << "a run of one is no run";
}
