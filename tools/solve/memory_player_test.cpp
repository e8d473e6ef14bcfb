// The memory games' player with perfect memory, on small tables of the built-in memory games.

// own
#include "core/cards/card_numbers.h"
#include "core/settings/shared_tables.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "tests/support/program_fixture.h"
#include "tools/solve/memory_player.h"

// std
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int AceOfHearts = 1, TwoOfHearts = 2, AceOfSpades = 40, TwoOfSpades = 41;

// The table's face-down cards: the first row holds `cards`, the other rows nothing.
void StageFaceDownRow(const std::vector<int>& cards)
{
    for (std::string& pile : TableauPiles)
        pile.clear();
    for (int card : cards) {
        TableauPiles[0] += CardCodeText(card);
        SetCardFace(card, FaceDown);
    }
    MainGame->MissCount() = 0;
}

int FaceDownCards()
{
    int count = 0;
    for (const std::string& pile : TableauPiles)
        for (int slot = 0; slot < PileCardCount(pile); ++slot)
            count += PileCardAt(pile, slot) > 0 && IsCardFaceDown(PileCardAt(pile, slot)) ? 1 : 0;
    return count;
}

class ConcentrationPlayerTest : public ProgramFixture {
protected:
    ConcentrationPlayerTest() : ProgramFixture(650, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

TEST_F(ConcentrationPlayerTest, TakesThePairsItHasSeenAndMissesOnlyWhileItKnowsTooLittle)
{
    // Ace, two, two, ace: the first two cards miss (nothing is known yet); the third card's
    // partner was seen, and so was the fourth's.
    StageFaceDownRow({AceOfHearts, TwoOfSpades, TwoOfHearts, AceOfSpades});
    MemoryPlayer player;
    player.Play(20);
    EXPECT_EQ(player.presses, 6);
    EXPECT_EQ(MainGame->MissCount(), 1);
    EXPECT_EQ(FaceDownCards(), 0) << "every pair taken";
}

TEST_F(ConcentrationPlayerTest, APairItKnowsOfGoesBeforeAnyCardNotSeen)
{
    // Both aces were seen (and turned back); the player turns them, not the two unseen twos.
    StageFaceDownRow({AceOfHearts, TwoOfSpades, TwoOfHearts, AceOfSpades});
    MemoryPlayer player;
    player.Remember(0, 0, AceOfHearts);
    player.Remember(0, 3, AceOfSpades);
    player.Play(2);
    EXPECT_EQ(MainGame->MissCount(), 0);
    EXPECT_EQ(FaceDownCards(), 2) << "the aces went, the twos lie face down";
    EXPECT_EQ(PileCardAt(TableauPiles[0], 1), TwoOfSpades);
    EXPECT_TRUE(IsCardFaceDown(TwoOfSpades));
}

class AceToKingPlayerTest : public ProgramFixture {
protected:
    AceToKingPlayerTest() : ProgramFixture(660, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

TEST_F(AceToKingPlayerTest, WinsTheDealMissingAtMostOnceForEachCardItHadNotSeen)
{
    MainGame->MissCount() = 0;
    MemoryPlayer player;
    EXPECT_EQ(player.Play(), MemoryOutcome::Won);
    // A miss is a card not seen before (a seen card is turned only when it is the next one), and
    // the last card is never one.
    EXPECT_LE(MainGame->MissCount(), 12);
}

}  // namespace
