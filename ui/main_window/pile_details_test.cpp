// own
#include "ui/main_window/pile_details.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/catalogue/rules_text.h"
#include "engine/model/table_model.h"
#include "tests/support/game_files_fixture.h"

// std
#include <gtest/gtest.h>

namespace {

TEST(DescribeBuildingRuleTest, SentenceAndExampleByRelationDirectionAndOverride)
{
    struct Case {
        int relation, direction, override;
        const char* text;
    };
    const Case cases[] = {
        {0, 1, -1, "Build up in suit (ex. 2 [h] on Ace [h])"},
        {0, 0, -1, "Build down in suit (ex. 10 [s] on Jack [s])"},
        {1, 2, -1, "Build up or down by the same color (ex. 10 [d] on 9 [d][h] or on Jack [d][h])"},
        {2, 0, -1, "Build down regardless of suit (ex. 10 [d] on Jack [h][c][d][s])"},
        {2, 2, -1, "Build up or down regardless of suit (ex. 10 [c] on any 9 or on any Jack)"},
        {3, 0, -1, "Build down in alternating colors (ex. 10 [d] on Jack [c][s])"},
        {3, 1, -1, "Build up in alternating colors (ex. 2 [s] on Ace [h][d])"},
        // An unknown direction has no word and no example.
        {0, 7, -1, "Build  in suit "},
        {4, 1, -1, "The top card is available for play to the foundations "},
        // The override takes the place of the pile's own code, a special code gives one blank.
        {3, 0, 4, "The top card is available for play to the foundations "},
        {4, 0, 3, "Build down in alternating colors (ex. 10 [d] on Jack [c][s])"},
        {27, 0, -1, " "},
        {-1, 0, -1, " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeBuildingRule(c.relation, c.direction, c.override), c.text)
            << c.relation << "/" << c.direction << "/" << c.override;
}

class PileDetailsTest : public ::testing::Test {
protected:
    PileDetailsTest() : saved_(GameParams)
    {
        ResetTableModel();
        GameParams.Clear();
        GameParams.Set(383, 7);  // TableauCount
        GameParams.Set(382, 4);  // FoundationCount
        GameParams.Set(384, 2);  // ReserveCount
    }
    ~PileDetailsTest() override
    {
        GameParams = saved_;
        ResetTableModel();
    }
    static void Fill(std::string& pile, int cards)
    {
        pile.clear();
        for (int i = 1; i <= cards; ++i)
            pile += IntToPile(i);
    }
    static std::string IntToPile(int code)
    {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%03d", code);
        return digits;
    }

    ScopedGameFiles files_;
    TGameParams saved_;
};

TEST_F(PileDetailsTest, EachPileKindIsNamedWithItsCountAndText)
{
    GameParams.Set(215 + 2, 3);   // TableauBuildRule of pile 3
    GameParams.Set(175 + 2, 0);   // TableauDirection of pile 3: down
    GameParams.Set(504, -1);      // TableauRuleTextRelation: the pile's own
    GameParams.Set(87 + 1, 0);    // FoundationBuildRule of foundation 2
    GameParams.Set(71 + 1, 1);    // up
    GameParams.Set(503, -1);
    Fill(TableauPiles[2], 5);
    Fill(FoundationPiles[1], 1);
    Fill(ReservePiles[0], 3);
    Fill(StockPiles[1], 2);

    struct Case {
        const char* pile;
        const char* kind;
        const char* kindCount;
        int number;
        int cards;
        const char* text;
    };
    const Case cases[] = {
        {"Fila3", "Tableau", "7", 3, 5, "Build down in alternating colors (ex. 10 [d] on Jack [c][s])"},
        {"Fila1", "Tableau", "7", 1, 0, "Build down in suit (ex. 10 [s] on Jack [s])"},
        {"Dest2", "Foundation", "4", 2, 1, "Build up in suit (ex. 2 [h] on Ace [h])"},
        {"Appogg1", "Reserve", "2", 1, 3, "The top card is available for play to the foundations or to the tableau"},
        {"Mazzo_Vis", "Waste", "1", 1, 2, "The top card is available for play to the foundations or to the tableau"},
        {"Mazzo_Waste", "Waste", "1", 2, 0, ""},
    };
    for (const Case& c : cases) {
        const PileDetails details = DescribePileByName(c.pile);
        EXPECT_TRUE(details.found) << c.pile;
        EXPECT_EQ(details.kind, c.kind) << c.pile;
        EXPECT_EQ(details.kindCount, c.kindCount) << c.pile;
        EXPECT_EQ(details.number, c.number) << c.pile;
        EXPECT_EQ(details.cardCount, c.cards) << c.pile;
        EXPECT_EQ(details.clickText, c.text) << c.pile;
    }
    for (const char* unknown : {"", "Fila", "Fila41", "Dest17", "Table", "Filaxy"})
        EXPECT_FALSE(DescribePileByName(unknown).found) << unknown;

    // The foundation's rule sentence follows the game's relation for foundations.
    GameParams.Set(503, 4);
    EXPECT_EQ(DescribePileByName("Dest2").clickText, "The top card is available for play to the foundations ");
}

TEST_F(PileDetailsTest, GridTableausCountTheirCardsNotTheirGaps)
{
    TableauPiles[0] = "001000002000";
    EXPECT_EQ(DescribePileByName("Fila1").cardCount, 4);
    GameParams.Set(3, 8);  // TableauFanType: grid
    EXPECT_EQ(DescribePileByName("Fila1").cardCount, 2);
}

TEST_F(PileDetailsTest, TheStocksClickTextFollowsWhatAClickDoes)
{
    struct Case {
        int stockCards, stockToWaste, perClick, tableauRow, reserveRow, redeals, pass;
        const char* text;
    };
    const Case cases[] = {
        {10, 1, 1, 0, 0, 0, 1, "Click to turn up one card at a time to the waste"},
        {10, 1, 3, 0, 0, 0, 1, "Click to turn up 3 cards at a time to the waste"},
        {10, 1, 0, 0, 0, 0, 1, ""},
        {10, 0, 1, 1, 0, 0, 1, "Click to deal a new row of cards to the tableau"},
        {10, 0, 1, 0, 1, 0, 1, "Click to deal a new row of cards to the reserve"},
        {10, 0, 1, 0, 0, 0, 1, ""},
        {0, 1, 1, 0, 0, -1, 9, "Click to redeal"},
        {0, 1, 1, 0, 0, 3, 2, "Click to redeal"},
        {0, 1, 1, 0, 0, 3, 3, ""},
    };
    for (const Case& c : cases) {
        Fill(StockPiles[0], c.stockCards);
        GameParams.Set(11, c.stockToWaste);
        GameParams.Set(24, c.perClick);
        GameParams.Set(295, c.tableauRow);
        GameParams.Set(351, c.reserveRow);
        GameParams.Set(16, c.redeals);
        MainGame->StockPass() = static_cast<std::int16_t>(c.pass);
        const PileDetails details = DescribePileByName("Mazzo");
        EXPECT_TRUE(details.isStock);
        EXPECT_EQ(details.cardCount, c.stockCards);
        EXPECT_EQ(details.clickText, c.text) << c.stockCards << " cards, redeals " << c.redeals << " pass " << c.pass;
    }
}

TEST_F(PileDetailsTest, RedealAndCardCountTexts)
{
    struct Case {
        int redeals, pass;
        const char* shortText;
        const char* longText;
    };
    const Case cases[] = {
        {-1, 4, "Unlimited", "Unlimited redeals"},
        {0, 1, "none", "No redeal"},
        {3, 1, "0/2", "0/2 redeals"},
        {3, 3, "2/2", "2/2 redeals"},
    };
    for (const Case& c : cases) {
        GameParams.Set(16, c.redeals);
        MainGame->StockPass() = static_cast<std::int16_t>(c.pass);
        EXPECT_EQ(RedealShortText(), c.shortText);
        EXPECT_EQ(RedealLongText(), c.longText);
    }
    EXPECT_EQ(CardCountText(0), "0 cards");
    EXPECT_EQ(CardCountText(1), "1 card");
    EXPECT_EQ(CardCountText(12), "12 cards");
}

TEST_F(PileDetailsTest, TheRulesTextFileReplacesTextsNamesAndCountsOfItsGame)
{
    files_.WriteRulesText({
        RulesTextLine("0018T003", "Build anything on the third column."),
        RulesTextLine("0018T000", "Build down regardless of suit."),
        RulesTextLine("0018TD00", "Column,C7"),
        RulesTextLine("0018RD02", "Cell,X4"),
        RulesTextLine("0018FD00", "NoComma"),
        RulesTextLine("0019S000", "Another game's stock."),
    });
    MainGame->LoadRulesLines(18);
    Fill(TableauPiles[2], 2);

    PileDetails third = DescribePileByName("Fila3");
    ApplyRulesTexts(third, 18, *MainGame);
    EXPECT_EQ(third.clickText, "Build anything on the third column.");
    EXPECT_EQ(third.kind, "Column");
    EXPECT_EQ(third.kindCount, "C7");

    PileDetails first = DescribePileByName("Fila1");
    ApplyRulesTexts(first, 18, *MainGame);
    EXPECT_EQ(first.clickText, "Build down regardless of suit.") << "the kind's own text stands in";

    PileDetails reserve = DescribePileByName("Appogg2");
    ApplyRulesTexts(reserve, 18, *MainGame);
    EXPECT_EQ(reserve.kind, "Cell");
    EXPECT_EQ(reserve.kindCount, "X4");
    PileDetails otherReserve = DescribePileByName("Appogg1");
    ApplyRulesTexts(otherReserve, 18, *MainGame);
    EXPECT_EQ(otherReserve.kind, "Reserve") << "no D00 entry for reserves";

    PileDetails foundation = DescribePileByName("Dest1");
    ApplyRulesTexts(foundation, 18, *MainGame);
    EXPECT_EQ(foundation.kind, "") << "a name without a comma leaves no kind";
    EXPECT_EQ(foundation.kindCount, "No");

    PileDetails stock = DescribePileByName("Mazzo");
    ApplyRulesTexts(stock, 18, *MainGame);
    EXPECT_EQ(stock.kind, "Stock") << "lines of another game do not count";

    // The labels' names: the file's name for the index, no D00 fall-back; short names below size B.
    EXPECT_EQ(PileDisplayName("Fila1", 0, 18, *MainGame, 71), "Tableau");
    EXPECT_EQ(PileDisplayName("Appogg2", 1, 18, *MainGame, 71), "Cell");
}

TEST_F(PileDetailsTest, LabelNamesShortenWithTheCardSize)
{
    struct Case {
        const char* pile;
        int index;
        int cardWidth;
        const char* name;
    };
    const Case cases[] = {
        {"Dest1", 0, 102, "Found."},  {"Dest1", 0, 49, "Found."},     {"Fila2", 1, 71, "Tableau"},
        {"Fila2", 1, 59, "Tabl."},    {"Appogg1", 0, 85, "Reserve"},  {"Appogg1", 0, 49, "Res."},
        {"Mazzo", 0, 49, "Stock"},    {"Mazzo_Vis", 0, 49, "Waste"},  {"Mazzo_Waste", 1, 49, "Waste"},
        {"Odd", 0, 49, "Odd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PileDisplayName(c.pile, c.index, 18, *MainGame, c.cardWidth), c.name) << c.pile << c.cardWidth;
}

}  // namespace
