// own
#include "special/rank_piles.h"
#include "core/cards/card_numbers.h"
#include "engine/play/drag_state.h"
#include "engine/game/main_game.h"
#include "engine/play/stock_actions.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "engine/model/undo_redo.h"
#include "tests/support/mouse_play_fixture.h"
#include "tests/support/suit_cards.h"

// std
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Rank Chain from the built-in catalogue; the rest of the deck lies on the jacks' pile, which the
// chains of these cases never reach.
class RankChainTest : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        LoadGame(616, BuiltinGamesFolder());
        SetPosition({{"Mazzo", {Hearts(5)}},
                     {"Fila5", {Clubs(9), Spades(3)}},
                     {"Fila3", {Diamonds(7), Diamonds(12)}},
                     {"Fila12", {Clubs(2), Hearts(8)}},
                     {"Fila8", {Clubs(8)}}},
                    {}, "Fila11");
        before_ = Piles();
    }
    static std::vector<std::string> Piles()
    {
        std::vector<std::string> piles(StockPiles.begin(), StockPiles.end());
        piles.insert(piles.end(), TableauPiles.begin(), TableauPiles.end());
        piles.insert(piles.end(), FoundationPiles.begin(), FoundationPiles.end());
        piles.insert(piles.end(), ReservePiles.begin(), ReservePiles.end());
        return piles;
    }
    std::vector<std::string> before_;
};

// Four cards travel in one click; one undo takes the whole chain back.
TEST_F(RankChainTest, OneUndoTakesTheWholeChainBack)
{
    PlayStockCardToRankPile();
    EXPECT_EQ(CardsOf("Fila8"), (std::vector<int>{Hearts(8), Clubs(8)}));
    EXPECT_EQ(CardsOf("Fila5"), (std::vector<int>{Hearts(5), Clubs(9)}));
    EXPECT_FALSE(IsCardFaceDown(Clubs(8))) << "the card that came up shows";
    EXPECT_TRUE(EveryCardOnceOnTable());
    EXPECT_EQ(UndoSteps(), 1);
    UndoRedoMove(true);
    EXPECT_EQ(Piles(), before_);
}

// In a hint the click shows the stock hint and plays nothing; the demonstration plays on.
TEST_F(RankChainTest, AHintOnlyShowsTheStockHint)
{
    int hints = 0;
    CurrentStockActionSteps().showStockHint = [&hints](int pile) { hints += pile == 0 ? 1 : 100; };
    for (const int mode : {1, 2}) {
        MainGame->TutorMode() = static_cast<std::int16_t>(mode);
        PlayStockCardToRankPile();
        EXPECT_EQ(Piles(), before_) << "hint mode " << mode;
    }
    EXPECT_EQ(hints, 2);
    MainGame->TutorMode() = 3;
    PlayStockCardToRankPile();
    EXPECT_EQ(hints, 3);
    EXPECT_EQ(CardsOf("Fila8"), (std::vector<int>{Hearts(8), Clubs(8)})) << "the demonstration plays the chain";
    CurrentStockActionSteps().showStockHint = nullptr;
    MainGame->TutorMode() = 0;
}

// A card goes to the first foundation that takes it by that foundation's own rules, whatever the
// player dragged before (here a run of three cards, or nothing yet).
TEST_F(RankChainTest, ACardGoesToTheFirstFoundationThatTakesIt)
{
    for (const int dragged : {3 * TableServices::Get().CardHeight(), 0}) {
        DragHeight = dragged;
        SetPosition({{"Dest2", {Spades(1), Spades(2)}}, {"Fila5", {Clubs(9), Spades(3)}}}, {}, "Fila11");
        EXPECT_FALSE(TryPlayCardToFoundation(Clubs(8), 7, 0, 0)) << "no foundation takes the 8";
        EXPECT_FALSE(TryPlayCardToFoundation(0, -1, 0, 0)) << "no card";
        EXPECT_TRUE(TryPlayCardToFoundation(Spades(3), 4, 0, 0)) << "dragged height " << dragged;
        EXPECT_EQ(CardsOf("Dest2"), (std::vector<int>{Spades(1), Spades(2), Spades(3)}));
        EXPECT_EQ(CardsOf("Fila5"), std::vector<int>{Clubs(9)});
        EXPECT_TRUE(EveryCardOnceOnTable());
    }
}

}  // namespace
