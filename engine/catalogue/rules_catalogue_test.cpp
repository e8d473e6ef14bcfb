// own
#include "engine/rules/building_rules.h"
#include "engine/params/game_params.h"
#include "engine/catalogue/games_catalogue.h"
#include "engine/game/main_game.h"
#include "engine/rules/move_legality.h"
#include "engine/model/table_model.h"
#include "tests/support/rules_table_fixture.h"

// Qt
#include <gtest/gtest.h>

// std
#include <algorithm>
#include <string>
#include <vector>

// The rules as the built-in games of the catalogue set them: what a player of each game expects.
namespace rules_catalogue_cases {

constexpr int H = 0;
constexpr int D = 1;
constexpr int C = 2;
constexpr int S = 3;

class CatalogueRulesTest : public ::testing::Test {
protected:
    // Puts the catalogue game's parameters in force.
    void Play(int code)
    {
        std::vector<GameDefinition> games;
        std::string error;
        ASSERT_TRUE(LoadGameCatalogue(std::string(QV_SOURCE_DIR) + "/data/games", games, error)) << error;
        const auto found =
            std::find_if(games.begin(), games.end(), [code](const GameDefinition& g) { return g.code == code; });
        ASSERT_NE(found, games.end()) << "no game " << code;
        GameParams = found->params;
    }

    RulesTable table;
};

TEST_F(CatalogueRulesTest, Klondike)
{
    Play(1);
    TableauPiles[0] = PileOf({CardOf(10, S)});
    TableauPiles[1] = PileOf({CardOf(3, C), CardOf(1, D)});
    TableauPiles[2] = PileOf({CardOf(13, C)});
    TableauPiles[3] = PileOf({CardOf(12, H), CardOf(11, S)});
    TableauPiles[4] = PileOf({CardOf(12, D), CardOf(11, D)});
    StockPiles[1] = PileOf({CardOf(9, H), CardOf(9, C), CardOf(12, C), CardOf(13, H)});
    FoundationPiles[0] = PileOf({CardOf(1, H)});

    EXPECT_TRUE(CanPlaceOnPile(CardOf(9, H), "Fila01")) << "a red nine on a black ten";
    EXPECT_FALSE(CanPlaceOnPile(CardOf(9, C), "Fila01")) << "a black nine on a black ten";
    EXPECT_TRUE(CanPlaceOnPile(CardOf(13, H), "Fila06")) << "a king on an empty column";
    EXPECT_FALSE(CanPlaceOnPile(CardOf(12, C), "Fila06")) << "a queen on an empty column";
    EXPECT_FALSE(CanPlaceOnPile(CardOf(13, S), "Fila02")) << "no king on an ace: the columns do not wrap";
    EXPECT_TRUE(CanPlaceOnPile(CardOf(1, D), "Dest02")) << "an ace starts a foundation";
    EXPECT_FALSE(CanPlaceOnPile(CardOf(3, C), "Dest02")) << "only an ace starts one";
    EXPECT_TRUE(CanPlaceOnPile(CardOf(2, H) + 52, "Dest01")) << "up in suit";

    table.DragSingleCard(false);
    EXPECT_TRUE(CanPlaceOnPile(CardOf(12, H), "Fila03")) << "a run that alternates, on a black king";
    EXPECT_FALSE(CanPlaceOnPile(CardOf(12, D), "Fila03")) << "a run that does not alternate";
    EXPECT_FALSE(CanPlaceOnPile(CardOf(12, H), "Dest02")) << "no run to a foundation";
}

TEST_F(CatalogueRulesTest, FreeCell)
{
    Play(3);
    TableauPiles[0] = PileOf({CardOf(13, S), CardOf(9, H), CardOf(8, S), CardOf(7, H)});
    for (int p = 1; p < 8; ++p)
        TableauPiles[p] = PileOf({CardOf(p + 1, C)});
    ReservePiles[0] = PileOf({CardOf(5, D)});
    ReservePiles[1] = PileOf({CardOf(6, D)});

    EXPECT_TRUE(CanMoveRun(CardOf(9, H), false)) << "two free cells: three cards";
    TableauPiles[0] = PileOf({CardOf(13, S), CardOf(10, S), CardOf(9, H), CardOf(8, S), CardOf(7, H)});
    EXPECT_FALSE(CanMoveRun(CardOf(10, S), false)) << "two free cells: not four";
    TableauPiles[7].clear();
    EXPECT_TRUE(CanMoveRun(CardOf(10, S), false)) << "two free cells and an empty column: four onto a card";
    table.DragSingleCard(false);
    EXPECT_FALSE(CanPlaceOnPile(CardOf(10, S), "Fila08")) << "but only three onto the empty column";
    EXPECT_TRUE(CanPlaceOnPile(CardOf(9, H), "Fila08"));
    EXPECT_FALSE(CanPlaceOnPile(CardOf(9, H), "Appogg03")) << "a cell holds one card";

    table.DragSingleCard(true);
    EXPECT_TRUE(CanPlaceOnPile(CardOf(7, H), "Appogg03"));
    EXPECT_FALSE(CanPlaceOnPile(CardOf(7, H), "Appogg01")) << "a full cell";
    EXPECT_TRUE(CanPlaceOnPile(CardOf(6, D) + 52, "Fila08")) << "any card on an empty column";
    EXPECT_TRUE(CanPlaceOnPile(CardOf(7, H), "Fila08"));
}

TEST_F(CatalogueRulesTest, Spider)
{
    Play(18);
    TableauPiles[0] = PileOf({CardOf(6, S)});
    TableauPiles[1] = PileOf({CardOf(1, C)});
    TableauPiles[2] = PileOf({CardOf(5, H), CardOf(4, H), CardOf(3, H)});
    TableauPiles[3] = PileOf({CardOf(5, D), CardOf(4, C), CardOf(3, D)});
    TableauPiles[4] = PileOf({CardOf(7, D)});

    EXPECT_FALSE(CanPlaceOnPile(CardOf(4, H), "Fila05")) << "one rank down only";
    EXPECT_FALSE(CanPlaceOnPile(CardOf(3, H), "Fila03")) << "a card on itself";
    table.DragSingleCard(false);
    EXPECT_TRUE(CanPlaceOnPile(CardOf(5, H), "Fila01")) << "a run in suit, regardless of the six's suit";
    EXPECT_FALSE(CanPlaceOnPile(CardOf(5, D), "Fila01")) << "a run of mixed suits";
    table.DragSingleCard(true);
    EXPECT_FALSE(CanPlaceOnPile(CardOf(13, H) + 52, "Fila02")) << "nothing on an ace";
    EXPECT_FALSE(CanPlaceOnPile(CardOf(1, C) + 52, "Dest01")) << "the foundations take only completed runs";
    EXPECT_TRUE(CanPlaceOnPile(CardOf(6, D), "Fila05"));
}

}  // namespace rules_catalogue_cases
