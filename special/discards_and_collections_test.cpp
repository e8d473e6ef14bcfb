// own
#include "special/discards_and_collections.h"
#include "core/cards/card_numbers.h"
#include "engine/model/table_model.h"

// std
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int Joker = 209;
// A card of rank 1 (ace) to 13 (king), suits taking turns so no two neighbours share one.
int Ranked(int rank, int k) { return (k % 4) * 13 + rank; }

// Tableau piles from 1 on, one card each (0: an empty pile).
void FirstCards(const std::vector<int>& cards)
{
    ResetTableModel();
    for (std::size_t p = 0; p < cards.size(); ++p)
        TableauPiles[p] = cards[p] > 0 ? CardCodeText(cards[p]) : std::string();
}

std::vector<int> RunOfRanks(const std::vector<int>& ranks)
{
    std::vector<int> cards;
    for (std::size_t k = 0; k < ranks.size(); ++k)
        cards.push_back(ranks[k] < 0 ? Joker : Ranked(ranks[k], static_cast<int>(k)));
    return cards;
}

struct RunCase {
    const char* what;
    std::vector<int> ranks;  // -1: a joker
    bool run;
};

TEST(SingletonRunTest, TenSingleCardsRiseFromPileOne)
{
    const RunCase cases[] = {
        {"nine to five, king followed by ace", {9, 10, 11, 12, 13, 1, 2, 3, 4, 5}, true},
        {"a joker in place of the queen", {9, 10, 11, -1, 13, 1, 2, 3, 4, 5}, true},
        {"a joker on pile 1 before a 4 stands for a 3", {-1, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true},
        {"a joker on pile 1, two jokers, then a 6: it stands for a 3", {-1, -1, -1, 6, 7, 8, 9, 10, 11, 12}, true},
        {"a joker on pile 1 before a 4 is no 2", {-1, 4, 4, 5, 6, 7, 8, 9, 10, 11}, false},
        {"a break in the middle", {1, 2, 3, 4, 6, 7, 8, 9, 10, 11}, false},
        {"falling ranks", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, false},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        FirstCards(RunOfRanks(c.ranks));
        EXPECT_EQ(IsSingletonRun(), c.run);
    }
    ResetTableModel();
}

// Only four cards of one rank on top of a pile leave it: three over another rank stay, as do four
// whose lowest differs.
TEST(FourOfAKindTest, FewerThanFourOfTheTopRankStay)
{
    const std::vector<std::vector<int>> piles = {
        {Ranked(13, 0), Ranked(7, 0), Ranked(7, 1), Ranked(7, 2)},
        {Ranked(7, 0), Ranked(8, 1), Ranked(7, 2), Ranked(7, 3)},
        {Ranked(7, 0), Ranked(7, 1)},
    };
    for (const std::vector<int>& cards : piles) {
        ResetTableModel();
        for (int card : cards)
            TableauPiles[0] += CardCodeText(card);
        const std::string before = TableauPiles[0];
        DiscardTopFourOfAKind(0);
        EXPECT_EQ(TableauPiles[0], before);
    }
    ResetTableModel();
}

struct ThirteenCase {
    const char* what;
    int start;     // pile (from 0) holding the ace; -1: no run laid
    int broken;    // pile (from 0) whose card is swapped for a wrong rank; -1: none
    int expected;  // ThirteenRunStart
};

TEST(ThirteenRunTest, FirstCardsRunFromAceToKingRoundThePiles)
{
    const ThirteenCase cases[] = {
        {"from pile 1", 0, -1, 0},
        {"from pile 10: 5 to king on piles 1 to 9, ace to 4 on piles 10 to 13", 9, -1, 9},
        {"from pile 13, wrapping to pile 1", 12, -1, 12},
        {"one wrong rank breaks it", 4, 7, -1},
    };
    for (const ThirteenCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> cards(13);
        for (int k = 0; k < 13; ++k)
            cards[static_cast<std::size_t>((c.start + k) % 13)] = Ranked(k + 1, k);
        if (c.broken >= 0)
            cards[static_cast<std::size_t>(c.broken)] = Ranked(CardRank(cards[static_cast<std::size_t>(c.broken)]) % 13 + 1, 0);
        FirstCards(cards);
        // Cards above the first card do not matter.
        TableauPiles[3] += CardCodeText(60);
        EXPECT_EQ(ThirteenRunStart(), c.expected);
    }
    ResetTableModel();
}

}  // namespace
