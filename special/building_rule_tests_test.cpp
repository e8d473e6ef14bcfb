// own
#include "special/building_rule_tests.h"
#include "engine/params/game_params.h"
#include "engine/model/table_model.h"
#include "special/special_families.h"
#include "tests/support/mouse_play_fixture.h"
#include "tests/support/suit_cards.h"

// std
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A one-deck game whose rule routines read a position set up per case.
class BuildingRuleTestsTest : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        UseFakeTable();
        LoadGame(FixtureGame::Klondike);
        InstallSpecialFamilies(true);
        GameParams.Set(Param::TableauCount, 8);
    }
};

TEST_F(BuildingRuleTestsTest, FoundationsStartByColourPairs)
{
    struct Case {
        std::vector<PileCards> position;
        int foundation;
        int card;
        bool legal;
        const char* what;
    };
    const Case cases[] = {
        {{{"Dest1", {Hearts(1)}}}, 1, Diamonds(1), true, "the other red ace beside the ace of hearts"},
        {{{"Dest1", {Hearts(1)}}}, 1, Clubs(1), false, "a black ace beside a red one"},
        {{{"Dest1", {Hearts(1)}}}, 1, Diamonds(2), false, "only an ace starts foundations 1 and 2"},
        {{}, 2, Spades(13), true, "the first king on an empty table"},
        {{{"Dest4", {Clubs(13)}}}, 2, Spades(13), true, "beside a black king"},
        {{{"Dest4", {Hearts(13)}}}, 2, Spades(13), false, "beside a red king"},
        {{{"Dest2", {Clubs(1)}}}, 2, Spades(13), false, "a black card on the ace pair"},
        {{{"Dest1", {Hearts(1)}}, {"Dest2", {Diamonds(1)}}}, 2, Spades(13), true, "red aces, black king"},
        {{{"Dest4", {Spades(12)}}}, 2, Spades(13), false, "spades already on a foundation"},
        {{}, 2, Spades(1), false, "only a king starts foundations 3 and 4"},
    };
    for (const Case& c : cases) {
        SetPosition(c.position);
        EXPECT_EQ(CanStartFoundationByColour(c.foundation, c.card), c.legal) << c.what;
    }
}

TEST_F(BuildingRuleTestsTest, FoundationsTrailTheOneBefore)
{
    GameParams.At(Param::FoundationBase, 0) = static_cast<std::int16_t>(1);
    GameParams.At(Param::FoundationBase, 1) = static_cast<std::int16_t>(1);
    struct Case {
        std::vector<PileCards> position;
        int foundation;
        int card;
        bool withBase;
        bool legal;
        const char* what;
    };
    const Case cases[] = {
        {{{"Dest1", {Hearts(4), Hearts(7)}}}, 1, Clubs(7), false, true, "a black seven on a red start holding a seven"},
        {{{"Dest1", {Hearts(4), Hearts(7)}}}, 1, Clubs(8), false, false, "no eight on the foundation before"},
        {{{"Dest1", {Clubs(4), Clubs(7)}}}, 1, Spades(7), false, false, "the same colour as the foundation before"},
        {{}, 1, Clubs(7), false, false, "the foundation before is empty"},
        {{{"Dest1", {Hearts(4), Hearts(7)}}, {"Dest3", {Clubs(2)}}}, 1, Clubs(7), false, false, "clubs started"},
        {{{"Dest1", {Hearts(4), Hearts(7)}}, {"Dest2", {Clubs(9)}}}, 1, Clubs(7), false, true, "its own suit"},
        {{{"Dest1", {Hearts(4), Hearts(7)}}, {"Dest2", {Clubs(9)}}}, 1, Spades(7), false, false, "another suit"},
        {{}, 0, Diamonds(9), false, true, "the first foundation takes any start"},
        {{{"Dest1", {Hearts(1), Hearts(2)}}}, 1, Spades(1), true, true, "the base rank, held before"},
        {{{"Dest1", {Hearts(1), Hearts(2)}}}, 1, Spades(2), true, false, "not the base rank"},
    };
    for (const Case& c : cases) {
        SetPosition(c.position);
        EXPECT_EQ(CanStartFoundation(c.card, c.foundation, c.withBase), c.legal) << c.what;
    }
}

TEST_F(BuildingRuleTestsTest, AJackStartsItsFoundationWhileItsAceIsFree)
{
    GameParams.Set(Param::SpecialFamily, 30);
    for (int f = 0; f < 8; ++f)
        GameParams.At(Param::FoundationBase, f) = static_cast<std::int16_t>(f < 4 ? 1 : 11);
    GameParams.At(Param::FoundationBase, 0) = static_cast<std::int16_t>(11);
    struct Case {
        std::vector<PileCards> position;
        int card;
        int foundation;
        bool legal;
        const char* what;
    };
    const Case cases[] = {
        {{{"Fila1", {Clubs(1)}}}, Clubs(11), 6, true, "the ace of clubs on a tableau pile"},
        {{{"Mazzo_Vis", {Clubs(1)}}}, Clubs(11), 6, true, "the ace of clubs on the waste"},
        {{{"Fila1", {Clubs(1), Hearts(5)}}}, Clubs(11), 6, false, "the ace covered"},
        {{{"Fila1", {Clubs(1)}}, {"Dest7", {Spades(11)}}}, Clubs(11), 6, false, "the foundation holds a card"},
        {{{"Fila1", {Clubs(1)}}}, Clubs(11), 0, false, "no foundation four places before"},
        {{{"Fila1", {Hearts(12)}}}, Hearts(13), 4, false, "a king is not the base rank of a jack foundation"},
        {{{"Dest5", {Clubs(11)}}}, Clubs(10), 4, true, "down in suit"},
        {{{"Dest5", {Clubs(11)}}}, Spades(10), 4, false, "another suit"},
        {{{"Dest5", {Hearts(13)}}}, Hearts(12), 4, false, "a queen never goes by this rule"},
    };
    for (const Case& c : cases) {
        SetPosition(c.position);
        const std::string& pile = FoundationPiles[static_cast<std::size_t>(c.foundation)];
        EXPECT_EQ(CanPlaceFaceCardOnFoundation(c.card, PileTopCard(pile) > 0 ? PileTopCard(pile) : -1, c.foundation),
                  c.legal)
            << c.what;
    }
    GameParams.Set(Param::SpecialFamily, 0);
    SetPosition({{"Fila1", {Clubs(1)}}});
    EXPECT_FALSE(CanPlaceFaceCardOnFoundation(Clubs(11), -1, 6)) << "only in its family";
}

TEST_F(BuildingRuleTestsTest, TheAceFollowsItsJackFourFoundationsBefore)
{
    GameParams.Set(Param::SpecialFamily, 30);
    GameParams.Set(Param::FoundationCount, 8);
    SetPosition({{"Fila1", {Hearts(4), Clubs(1)}}, {"Dest7", {Clubs(11)}}});
    MoveRelatedCardToFoundation(Clubs(11));
    EXPECT_EQ(CardsOf("Dest7"), std::vector<int>{Clubs(11)});
    EXPECT_EQ(CardsOf("Dest3"), std::vector<int>{Clubs(1)});
    EXPECT_EQ(CardsOf("Fila1"), std::vector<int>{Hearts(4)});
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(BuildingRuleTestsTest, WasteCardsFillThePilesInOrder)
{
    // Piles 1-3 filled, 4-8 empty; the cards come from the waste.
    SetPosition({{"Fila1", {Hearts(9)}}, {"Fila2", {Hearts(8)}}, {"Fila3", {Hearts(7)}},
                 {"Mazzo_Vis", {Spades(13), Spades(6)}}});
    struct Case {
        int card;
        int pile;
        bool legal;
        const char* what;
    };
    const Case cases[] = {
        {Spades(13), 3, true, "a king to the first empty pile"},
        {Spades(13), 4, false, "a king past the first empty pile"},
        {Spades(6), 2, true, "another card on the last filled pile"},
        {Spades(6), 1, false, "another card on an earlier pile"},
        {Spades(6), 3, false, "another card to a space"},
        {Hearts(9), 2, false, "a tableau card"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanPlaceInFirstEmptyPile(c.card, c.pile, 13), c.legal) << c.what;
    SetPosition({{"Mazzo_Vis", {Spades(6)}}});
    EXPECT_FALSE(CanPlaceInFirstEmptyPile(Spades(6), 0, 13)) << "nothing to build on";
    SetPosition({{"Fila1", {Hearts(9)}}, {"Mazzo_Vis", {Spades(6)}}});
    EXPECT_TRUE(CanPlaceInFirstEmptyPile(Spades(6), 0, 13)) << "pile 1 alone filled";
}

TEST_F(BuildingRuleTestsTest, SpacesReservesAndTheWasteTarget)
{
    SetPosition({{"Fila1", {Hearts(9)}}, {"Mazzo_Vis", {Spades(6)}}});
    EXPECT_TRUE(CanPlaceFromOutside(Spades(6), 1));
    EXPECT_FALSE(CanPlaceFromOutside(Spades(6), 0)) << "not onto a card";
    EXPECT_FALSE(CanPlaceFromOutside(Hearts(9), 1)) << "not from the tableau";

    SetPosition({{"Appogg2", {Hearts(2)}}, {"Appogg4", {Hearts(3)}}, {"Appogg7", {Hearts(4)}}});
    const bool reserveFree[] = {false, false, false, true, true, false, true, true, true, true};
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(AreFollowingReservesEmpty(r), reserveFree[r]) << "reserve " << r + 1;

    // Twelve piles in turn: 24 cards dealt to the waste, 10 left there.
    GameParams.Set(Param::TableauCount, 12);
    GameParams.Set(Param::WasteDealCount, 24);
    std::vector<int> waste;
    for (int rank = 1; rank <= 10; ++rank)
        waste.push_back(Spades(rank));
    SetPosition({{"Mazzo_Vis", waste}});
    for (int t = 0; t < 12; ++t)
        EXPECT_EQ(IsWasteTargetPile(true, t), t == 2) << "pile " << t + 1;

    // After the last of the longest piles.
    GameParams.Set(Param::TableauCount, 4);
    SetPosition({{"Fila1", {Hearts(1), Hearts(2), Hearts(3)}},
                 {"Fila2", {Hearts(4), Hearts(5), Hearts(6), Hearts(7), Hearts(8)}},
                 {"Fila3", {Clubs(4), Clubs(5), Clubs(6), Clubs(7), Clubs(8)}},
                 {"Fila4", {Clubs(1), Clubs(2)}}});
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(IsWasteTargetPile(false, t), t == 3) << "pile " << t + 1;
    SetPosition({});
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(IsWasteTargetPile(false, t), t == 0) << "every pile empty, pile " << t + 1;
}

}  // namespace
