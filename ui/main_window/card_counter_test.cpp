// own
#include "ui/main_window/card_counter.h"
#include "engine/params/game_params.h"
#include "engine/model/table_model.h"

// std
#include <gtest/gtest.h>

namespace {

TEST(CardCounterGeometryTest, TheFirstPlaceIsBesideTheTableAndOnTheScreen)
{
    const QSize counter(200, 120);
    struct Case {
        const char* what;
        QRect mainFrame;
        int tableTop;
        QRect screen;
        QPoint place;
    };
    const Case cases[] = {
        {"room right of the window", QRect(0, 0, 900, 700), 80, QRect(0, 0, 1280, 1024), QPoint(904, 84)},
        {"no room: inside the right edge", QRect(0, 0, 1280, 1000), 80, QRect(0, 0, 1280, 1024), QPoint(1059, 84)},
        {"a window off the screen's top", QRect(100, -50, 600, 400), -10, QRect(0, 0, 1280, 1024), QPoint(704, 0)},
        {"a table top low on the screen", QRect(0, 0, 900, 1024), 1000, QRect(0, 0, 1280, 1024), QPoint(904, 904)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardCounterFirstPlace(c.mainFrame, c.tableTop, counter, c.screen), c.place) << c.what;
}

TEST(CardCounterGeometryTest, CardsMapToRowsAndPointsBackToCards)
{
    struct Case {
        int card;
        int row;
        bool red;
    };
    // Codes run hearts, diamonds, clubs, spades; rows clubs, diamonds, spades, hearts per deck.
    const Case cases[] = {{1, 3, true},     {13, 3, true},   {14, 1, true},   {27, 0, false}, {52, 2, false},
                          {53, 7, true},    {79, 4, false},  {104, 6, false}, {118, 9, true}, {156, 10, false},
                          {157, 15, true},  {196, 14, false}, {208, 14, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(CardCounterRow(c.card), c.row) << c.card;
        EXPECT_EQ(CardCounterIsRed(c.card), c.red) << c.card;
        // The middle of the card's cell finds the card again.
        const int rank = (c.card - 1) % 13 + 1;
        EXPECT_EQ(CardCounterCardAt(TfrmCardCounter::CellLeft(rank) + 6, TfrmCardCounter::RowTop(c.row) + 8,
                                    TfrmCardCounter::RowHeight),
                  c.card)
            << c.card;
    }
    for (int joker : {0, 209, 212, -1})
        EXPECT_EQ(CardCounterRow(joker), -1) << joker;
    // Left of the first column, right of the last, below the last row: no card.
    EXPECT_EQ(CardCounterCardAt(15, 10, 16), -1);
    EXPECT_EQ(CardCounterCardAt(14 * 14, 10, 16), -1);
    EXPECT_EQ(CardCounterCardAt(100, 18 * 15 + 3 + 17, 16), -1);
    // The gap left of the first column is no card; the column is x / 14.
    EXPECT_EQ(CardCounterCardAt(16, 5, 16), 27);
    EXPECT_EQ(CardCounterCardAt(195, 5, 16), 39);

    EXPECT_EQ(CardCounterDecks(52), 1);
    EXPECT_EQ(CardCounterDecks(104), 2);
    EXPECT_EQ(CardCounterDecks(156), 3);
    EXPECT_EQ(CardCounterDecks(208), 4);
    EXPECT_EQ(CardCounterDecks(78), 1);
}

class CardCounterGridTest : public ::testing::Test {
protected:
    CardCounterGridTest() : saved_(GameParams)
    {
        ResetTableModel();
        GameParams.Clear();
        GameParams.Set(386, 52);  // CardCount
        GameParams.Set(383, 2);   // TableauCount
        GameParams.Set(382, 1);   // FoundationCount
        GameParams.Set(384, 1);   // ReserveCount
        GameParams.Set(10, 1);    // StockShown
        GameParams.Set(11, 1);    // StockToWaste
        // Stock 1, 2; waste 3, 4; tableau 5 (down) 6; 7 (down); foundation 8; reserve 9 (down).
        AppendCardToPile(StockPiles, 0, 1, FaceDown);
        AppendCardToPile(StockPiles, 0, 2, FaceDown);
        AppendCardToPile(StockPiles, 1, 3, FaceUp);
        AppendCardToPile(StockPiles, 1, 4, FaceUp);
        AppendCardToPile(TableauPiles, 0, 5, FaceDown);
        AppendCardToPile(TableauPiles, 0, 6, FaceUp);
        AppendCardToPile(TableauPiles, 1, 7, FaceDown);
        AppendCardToPile(FoundationPiles, 0, 8, FaceUp);
        AppendCardToPile(ReservePiles, 0, 9, FaceDown);
    }
    ~CardCounterGridTest() override
    {
        GameParams = saved_;
        ResetTableModel();
    }
    std::string Cells(const CardCounterGrid& grid) const
    {
        std::string cells;
        for (int card = 1; card <= 10; ++card)
            cells += "NUD"[static_cast<int>(grid.Cell(card))];
        return cells;
    }
    TGameParams saved_;
};

TEST_F(CardCounterGridTest, RecountMarksWhatTheFiltersAdmit)
{
    struct Case {
        const char* name;
        CardCounterFilters filters;
        int stockShown;
        const char* cells;  // cards 1 to 10: None, Up, Down
    };
    const Case cases[] = {
        {"all piles", {false, false, false, true}, 1, "DDUUDUDUUN"},
        {"tableau only", {false, true, false, true}, 1, "NNNNDUDUUN"},
        {"stock only", {true, false, false, true}, 1, "DDUUNNNNNN"},
        {"inverted", {false, false, true, true}, 1, "UUDDUDUDDN"},
        // The waste in the stock's place: only its top card has been seen.
        {"waste in the stock's place", {true, false, false, true}, 0, "DDDUNNNNNN"},
    };
    for (const Case& c : cases) {
        GameParams.Set(10, c.stockShown);
        CardCounterGrid grid;
        grid.Recount(c.filters);
        EXPECT_EQ(Cells(grid), c.cells) << c.name;
    }
}

TEST_F(CardCounterGridTest, ReportsPassTheirPileKindsFilter)
{
    CardCounterGrid grid;
    const CardCounterFilters tableauOnly{false, true, false, true};
    grid.Recount(tableauOnly);
    EXPECT_FALSE(grid.UpdateCard(1, PileKind::Waste, true, 1, tableauOnly)) << "the stock group is filtered out";
    EXPECT_EQ(grid.Cell(1), CounterCell::None);
    EXPECT_TRUE(grid.UpdateCard(7, PileKind::Tableau, true, 1, tableauOnly));
    EXPECT_EQ(grid.Cell(7), CounterCell::Up);
    EXPECT_TRUE(grid.UpdateCard(7, PileKind::Tableau, false, 2, tableauOnly)) << "a card leaving its pile";
    EXPECT_EQ(grid.Cell(7), CounterCell::None);
    EXPECT_FALSE(grid.UpdateCard(-2, PileKind::Tableau, true, 1, tableauOnly));
    EXPECT_FALSE(grid.UpdateCard(-1, PileKind::Tableau, true, 1, tableauOnly)) << "the caller recounts";

    // The waste's top card, when the waste lies in the stock's place.
    const CardCounterFilters all{false, false, false, true};
    GameParams.Set(10, 0);
    grid.Recount(all);
    grid.DrawCell(4, false, 0, all);
    EXPECT_TRUE(grid.UpdateWasteTop(PileKind::Waste, all));
    EXPECT_EQ(grid.Cell(4), CounterCell::Up);
    EXPECT_FALSE(grid.UpdateWasteTop(PileKind::Tableau, all));
    GameParams.Set(10, 1);
    EXPECT_FALSE(grid.UpdateWasteTop(PileKind::Waste, all));
}

TEST_F(CardCounterGridTest, TheGridGrowsWithTheDecksAndKeepsItsWindowShown)
{
    TfrmCardCounter window(nullptr);
    window.Recount();
    const int oneDeck = window.height();
    EXPECT_EQ(window.Grid().Decks(), 1);
    window.show();
    GameParams.Set(386, 104);
    window.Recount();
    EXPECT_EQ(window.Grid().Decks(), 2);
    EXPECT_EQ(window.height(), oneDeck + 4 * 18);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Grid().Cell(6), CounterCell::Up) << "the recount marks the cards again";
    EXPECT_EQ(window.Grid().Cell(60), CounterCell::None);
}

}  // namespace
