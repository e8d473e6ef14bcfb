// own
#include "engine/play/timed_face_down.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_services.h"
#include "engine/model/table_model.h"
#include "tests/support/fake_services.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

class CardBackRecorder final : public ITableServices {
public:
    std::vector<std::pair<int, int>> origins;  // of the tableau piles
    std::vector<std::pair<int, int>> backs;
    int TableauLeft(int i) override { return origins.at(static_cast<std::size_t>(i)).first; }
    int TableauTop(int i) override { return origins.at(static_cast<std::size_t>(i)).second; }
    void DrawCardBack(int x, int y) override { backs.emplace_back(x, y); }
};

}  // namespace

TEST(TimedFaceDown, EveryFaceUpTableauCardTurnsBackInItsPlace)
{
    ScopedFakeServices services;
    CreateMainGame();
    GameParams.Clear();
    ResetTableModel();
    CardBackRecorder drawing;
    TableServices::Set(&drawing);
    GameParams.Set(Param::TableauCount, 2);
    TableauPiles[0] = "001000002";  // a gap between two cards
    TableauPiles[1] = "003";
    TableauPiles[2] = "004";  // not in play
    SetCardFace(2, FaceDown);
    drawing.origins = {{10, 100}, {90, 100}};
    MainGame->MissCount() = 4;
    const auto before = services.clock.now;

    TurnTableauCardsDown();
    EXPECT_EQ(MainGame->MissCount(), 5);
    for (int card : {1, 2, 3})
        EXPECT_TRUE(IsCardFaceDown(card)) << card;
    EXPECT_FALSE(IsCardFaceDown(4)) << "a pile out of play stays";
    EXPECT_EQ(drawing.backs, (std::vector<std::pair<int, int>>{{10, 100}, {90, 100}}));
    EXPECT_EQ(services.clock.now - before, 400) << "200 ms before each card turned";

    TableServices::Set(nullptr);
    ResetTableModel();
    GameParams.Clear();
    FreeMainGame();
}

namespace {

// A table that knows where each card lies (Concentration's rows: every card at its own place).
class PlacedCardBackRecorder final : public ITableServices {
public:
    std::vector<std::pair<int, int>> backs;
    bool FindCardPoint(int card, int& x, int& y) override
    {
        x = 10 + 80 * ((card - 1) % 13);
        y = 100 + 110 * ((card - 1) / 13);
        return true;
    }
    int TableauLeft(int) override { return 10; }
    int TableauTop(int i) override { return 100 + 110 * i; }
    void DrawCardBack(int x, int y) override { backs.emplace_back(x, y); }
};

}  // namespace

TEST(TimedFaceDown, ACardOfASideBySideRowTurnsBackWhereItLiesNotAtTheRowsStart)
{
    ScopedFakeServices services;
    CreateMainGame();
    GameParams.Clear();
    ResetTableModel();
    PlacedCardBackRecorder drawing;
    TableServices::Set(&drawing);
    GameParams.Set(Param::TableauCount, 2);
    GameParams.Set(Param::TableauFanType, 4);
    TableauPiles[0] = "001002003004005006007008009010011012013";
    TableauPiles[1] = "014015016017018019020021022023024025026";
    for (int card = 1; card <= 26; ++card)
        SetCardFace(card, card == 5 || card == 17 ? FaceUp : FaceDown);

    TurnTableauCardsDown();
    EXPECT_TRUE(IsCardFaceDown(5));
    EXPECT_TRUE(IsCardFaceDown(17));
    EXPECT_EQ(drawing.backs, (std::vector<std::pair<int, int>>{{10 + 80 * 4, 100}, {10 + 80 * 3, 210}}));

    TableServices::Set(nullptr);
    ResetTableModel();
    GameParams.Clear();
    FreeMainGame();
}
