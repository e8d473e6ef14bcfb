// Games whose tableau is a fixed figure of places, opened through the program's real start-up
// (tests/support/program_fixture.h) and played with the mouse.

// own
#include "core/card_numbers.h"
#include "core/settings_record.h"
#include "engine/table_model.h"
#include "tests/support/program_fixture.h"

// std
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Monte Carlo from the built-in catalogue, dealt by the first start's dialog.
class MonteCarloProgramTest : public ProgramFixture {
protected:
    MonteCarloProgramTest() : ProgramFixture(600, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

int PlaceCard(int place) { return PileTopCard(TableauPiles[static_cast<std::size_t>(place)]); }

int CardsOnTable()
{
    int count = 0;
    for (const auto* list : {&StockPiles, &TableauPiles})
        for (const std::string& pile : *list)
            count += PileCardCount(pile);
    return count;
}

}  // namespace

TEST_F(MonteCarloProgramTest, ATouchingPairLeavesWithTwoClicksTheStockClosesUpAndUndoPutsItBack)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0600");
    // The first pair of one rank that touches on the square of five.
    int a = -1, b = -1;
    for (int p = 0; p < 25 && a < 0; ++p)
        for (int q = p + 1; q < 25 && a < 0; ++q)
            if (std::abs(p % 5 - q % 5) <= 1 && q / 5 - p / 5 <= 1 && CardRank(PlaceCard(p)) == CardRank(PlaceCard(q)))
                a = p, b = q;
    ASSERT_GE(a, 0) << "the deal holds a touching pair";
    const int first = PlaceCard(a), second = PlaceCard(b);

    ClickAt(CardPoint(first));
    EXPECT_EQ(FoundationPiles[0], CardCodeText(first)) << "the first click selects the card";
    ClickAt(CardPoint(second));
    EXPECT_TRUE(FoundationPiles[0].empty());
    EXPECT_EQ(StockPiles[2], CardCodeText(first) + CardCodeText(second)) << "the pair is discarded";
    EXPECT_TRUE(TableauPiles[static_cast<std::size_t>(a)].empty());
    EXPECT_TRUE(TableauPiles[static_cast<std::size_t>(b)].empty()) << "the places wait for the stock";

    // The stock closes the square up: every card after a gap moves back in order, the last two
    // places take the stock's top cards.
    const int lastBefore = PlaceCard(24);
    ClickAt(StockPoint());
    for (int p = 0; p < 25; ++p)
        EXPECT_FALSE(TableauPiles[static_cast<std::size_t>(p)].empty()) << "place " << p;
    EXPECT_EQ(PlaceCard(22), lastBefore) << "the square's last card moved back two places";
    EXPECT_EQ(PileCardCount(StockPiles[0]), 25);
    EXPECT_EQ(CardsOnTable(), 52) << "every card is still there once";
    const Table closedUp = Piles();

    // Closing up is no step of its own: Ctrl+Z takes it back with the pair.
    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Piles(), dealt_) << "Ctrl+Z puts the pair back and opens the square as dealt";
    Shortcut(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Piles(), closedUp) << "redo brings back the square as it was closed up";
    EXPECT_TRUE(services_.messages.shown.empty());
}
