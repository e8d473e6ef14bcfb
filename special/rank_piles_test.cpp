// own
#include "special/rank_piles.h"
#include "core/cards/card_numbers.h"
#include "core/settings/shared_tables.h"
#include "engine/game/end_game.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "tests/support/rules_table_fixture.h"

// std
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int ClockHearts = 0, ClockDiamonds = 1, ClockClubs = 2, ClockSpades = 3;

struct ClockLaid {
    int card;
    bool up;
};

class ClockTest : public ::testing::Test {
protected:
    // The test's destructor may not throw, as the base's; the action that could has ended in
    // TearDown.
    ~ClockTest() noexcept override = default;
    void SetUp() override
    {
        GameParams.Set(Param::SpecialFamily, 40);
        GameParams.Set(Param::TableauCount, 13);
        GameParams.Set(Param::CardCount, 52);
        GameParams.Set(Param::TopScore, 208);
        GameParams.Set(Param::TargetScore, 208);
        ResetGameActions();
        action_.emplace();
    }
    void TearDown() override
    {
        // The end of the game that a case asked for stays a request: no records in these tests.
        ResetGameActions();
        action_.reset();
        ResetGameActions();
    }
    // Pile i (from 0), bottom card first.
    static void Lay(int i, const std::vector<ClockLaid>& cards)
    {
        std::string pile;
        for (const ClockLaid& c : cards) {
            pile += CardCodeText(c.card);
            SetCardFace(c.card, c.up ? FaceUp : FaceDown);
        }
        TableauPiles[static_cast<std::size_t>(i)] = pile;
    }
    static std::string Codes(const std::vector<int>& cards)
    {
        std::string text;
        for (int card : cards)
            text += CardCodeText(card);
        return text;
    }
    RulesTable table;
    std::optional<ScopedGameAction> action_;
};

TEST_F(ClockTest, ACardReachingItsPileTurnsUpTheNextAndItsOwnRankGoesUnderAtOnce)
{
    const int fiveH = CardOf(5, ClockHearts), sixC = CardOf(6, ClockClubs), fiveS = CardOf(5, ClockSpades), nineD = CardOf(9, ClockDiamonds);
    // The 5 of hearts was just laid on the fives' pile: below it, bottom first, the 9 of diamonds,
    // the 6 of clubs and the 5 of spades, face down.
    Lay(4, {{nineD, false}, {sixC, false}, {fiveS, false}, {fiveH, true}});
    RotatePileTop(4);
    // The 5 of hearts went under; the 5 of spades came up, belongs here and went under too, with a
    // face-down card below it; the 6 of clubs came up and waits to be moved.
    EXPECT_EQ(TableauPiles[4], Codes({fiveS, fiveH, nineD, sixC}));
    EXPECT_FALSE(IsCardFaceDown(sixC));
    EXPECT_FALSE(IsCardFaceDown(fiveS));
    EXPECT_TRUE(IsCardFaceDown(nineD));
}

TEST_F(ClockTest, APileWithoutFaceDownCardsPassesTheTurnToTheNextPile)
{
    const int threeH = CardOf(3, ClockHearts), threeD = CardOf(3, ClockDiamonds), eightS = CardOf(8, ClockSpades), tenC = CardOf(10, ClockClubs);
    const int jackS = CardOf(11, ClockSpades);
    // The threes' pile is done; the fours' pile is empty, the fives' pile has a face-down top.
    Lay(2, {{threeD, true}, {threeH, true}});
    Lay(4, {{tenC, false}, {eightS, false}});
    Lay(7, {{jackS, false}});
    AdvanceClockRotation(2);
    EXPECT_EQ(TableauPiles[4], Codes({eightS, tenC})) << "the face-down top went under";
    EXPECT_FALSE(IsCardFaceDown(tenC)) << "and the next card came up";
    EXPECT_EQ(TableauPiles[7], Codes({jackS})) << "only the first pile after the threes turns";

    // After the kings' pile nothing turns.
    Lay(12, {{CardOf(13, ClockClubs), true}, {CardOf(13, ClockHearts), true}});
    Lay(0, {{CardOf(4, ClockSpades), false}, {CardOf(7, ClockDiamonds), false}});
    AdvanceClockRotation(12);
    EXPECT_TRUE(IsCardFaceDown(CardOf(7, ClockDiamonds)));
    EXPECT_TRUE(IsCardFaceDown(CardOf(4, ClockSpades)));
}

TEST_F(ClockTest, AHintTurnsNothing)
{
    const int fiveS = CardOf(5, ClockSpades), nineD = CardOf(9, ClockDiamonds);
    Lay(4, {{nineD, false}, {fiveS, true}});
    MainGame->TutorMode() = 1;
    AdvanceClockRotation(4);
    EXPECT_EQ(TableauPiles[4], Codes({nineD, fiveS}));
    EXPECT_TRUE(IsCardFaceDown(nineD));
    MainGame->TutorMode() = 0;
    AdvanceClockRotation(4);
    EXPECT_EQ(TableauPiles[4], Codes({fiveS, nineD}));
    EXPECT_FALSE(IsCardFaceDown(nineD));
}

TEST_F(ClockTest, TheFourthKingUpLosesUnlessEveryCardIsHome)
{
    SetSharedFlag(SharedFlags::GameInProgress, 1);
    Lay(12, {{CardOf(13, ClockHearts), true}, {CardOf(13, ClockDiamonds), true}, {CardOf(13, ClockClubs), true}, {CardOf(13, ClockSpades), true}});
    Lay(0, {{CardOf(7, ClockDiamonds), false}});
    AdvanceClockRotation(12);
    EXPECT_EQ(table.services.messages.Texts(), std::vector<std::string>{"The game is lost."});
    EXPECT_TRUE(IsGameEndPending());
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameWon), 0);
}

TEST_F(ClockTest, EveryCardOnItsOwnPileWins)
{
    SetSharedFlag(SharedFlags::GameInProgress, 1);
    for (int i = 0; i < 13; ++i)
        Lay(i, {{CardOf(i + 1, ClockHearts), true}, {CardOf(i + 1, ClockDiamonds), true}, {CardOf(i + 1, ClockClubs), true}, {CardOf(i + 1, ClockSpades), true}});
    AdvanceClockRotation(12);
    EXPECT_TRUE(table.services.messages.Texts().empty());
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameWon), 1);
    EXPECT_TRUE(IsGameEndPending());
}

}  // namespace
