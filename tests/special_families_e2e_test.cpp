// Games of the special families opened through the program's real start-up
// (tests/support/program_fixture.h) and played as a player plays them.

// own
#include "core/card_numbers.h"
#include "core/settings_record.h"
#include "engine/main_game.h"
#include "engine/table_model.h"
#include "tests/support/program_fixture.h"

// std
#include <gtest/gtest.h>
#include <string>

namespace {

// Turnabout from the built-in catalogue, dealt by the first start's dialog.
class TurnaboutProgramTest : public ProgramFixture {
protected:
    TurnaboutProgramTest() : ProgramFixture(700, std::string(QV_SOURCE_DIR) + "/data/games") {}
    // The middle of the top card of a column.
    static QPoint TopOf(int pileIndex) { return CardPoint(PileTopCard(TableauPiles[static_cast<std::size_t>(pileIndex)])); }
};

std::string Reversed(const std::string& pile)
{
    std::string out;
    for (int k = PileCardCount(pile) - 1; k >= 0; --k)
        out += pile.substr(static_cast<std::size_t>(k) * 3, 3);
    return out;
}

}  // namespace

TEST_F(TurnaboutProgramTest, CtrlClickTurnsAColumnOnceTheStockIsOutAndUndoTurnsItBack)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0700");
    const std::string column5 = TableauPiles[4];
    ClickAt(TopOf(4), Qt::ControlModifier);
    EXPECT_EQ(TableauPiles[4], column5) << "the stock still holds cards";
    ASSERT_EQ(services_.messages.shown.size(), 1u);
    EXPECT_NE(services_.messages.shown.front().text.find("stock must be exhausted"), std::string::npos);

    for (int deal = 0; deal < 5 && !StockPiles[0].empty(); ++deal)
        ClickAt(StockPoint());
    ASSERT_TRUE(StockPiles[0].empty()) << "five rows dealt";
    const std::string dealt5 = TableauPiles[4];
    ASSERT_GT(PileCardCount(dealt5), 1);

    ClickAt(TopOf(4), Qt::ControlModifier);
    EXPECT_EQ(TableauPiles[4], Reversed(dealt5)) << "Ctrl+click turned column 5 round";
    EXPECT_EQ(MainGame->SpecialCounters(0), 1121) << "column 5 builds up";

    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TableauPiles[4], dealt5) << "undo turned it back";
    EXPECT_EQ(MainGame->SpecialCounters(0), 1111) << "and it builds down again";
    ClickAt(TopOf(0), Qt::ControlModifier);
    EXPECT_EQ(PileCardCount(TableauPiles[0]), 8) << "column 1 does not turn";
}
