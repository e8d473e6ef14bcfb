// Selection games whose tableau is a pyramid of rows, opened through the program's real start-up
// (tests/support/program_fixture.h) and played with the mouse.

// own
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "platform/canvas.h"
#include "table/drawing/table_surfaces.h"
#include "table/drawing/back_buffer.h"
#include "tests/support/program_fixture.h"
#include "tests/support/screen_check.h"

// Qt
#include <QRgb>

// std
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Pyramid from the built-in catalogue, dealt by the first start's dialog.
class PyramidProgramTest : public ProgramFixture {
protected:
    PyramidProgramTest() : ProgramFixture(106, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// The cards of the stock group and the rows, empty places left out.
int PyramidCardsOnTable()
{
    int count = 0;
    for (const auto* list : {&StockPiles, &TableauPiles})
        for (const std::string& pile : *list)
            for (int k = 0; k < PileCardCount(pile); ++k)
                count += PileCardAt(pile, k) != 0 ? 1 : 0;
    return count;
}

// Two free cards adding up to thirteen, neither a king: from the bottom row, the waste's top card
// and the stock's top card (last, as a click on the stock adds it only to a selection). 0s when
// there is none.
std::pair<int, int> FreePairToThirteen()
{
    std::vector<int> free;
    const std::string& bottom = TableauPiles[6];
    for (int k = 0; k < PileCardCount(bottom); ++k)
        free.push_back(PileCardAt(bottom, k));
    free.push_back(PileTopCard(StockPiles[1]));
    free.push_back(PileTopCard(StockPiles[0]));
    for (std::size_t i = 0; i < free.size(); ++i)
        for (std::size_t j = i + 1; j < free.size(); ++j)
            if (free[i] > 0 && free[j] > 0 && CardRank(free[i]) != 13 && CardRank(free[i]) + CardRank(free[j]) == 13)
                return {free[i], free[j]};
    return {0, 0};
}

}  // namespace

TEST_F(PyramidProgramTest, TwoFreeCardsAddingUpToThirteenLeaveWithTwoClicksAndCtrlZPutsThemBack)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0106");
    ASSERT_EQ(PyramidCardsOnTable(), 52);
    // The stock is turned until a pair shows.
    std::pair<int, int> pair = FreePairToThirteen();
    for (int turn = 0; turn < 24 && pair.first == 0; ++turn) {
        ClickAt(StockPoint());
        pair = FreePairToThirteen();
    }
    ASSERT_NE(pair.first, 0) << "a pair adding up to thirteen shows";
    const Table before = Piles();

    ClickAt(CardPoint(pair.first));
    EXPECT_EQ(FoundationPiles[0], CardCodeText(pair.first)) << "the first click selects the card";
    ClickAt(CardPoint(pair.second));
    EXPECT_TRUE(FoundationPiles[0].empty());
    EXPECT_EQ(StockPiles[2], CardCodeText(pair.first) + CardCodeText(pair.second)) << "the pair is discarded";
    EXPECT_EQ(PyramidCardsOnTable(), 52) << "every card is still there once";
    EXPECT_EQ(PileCardCount(TableauPiles[6]), 7) << "a card of the bottom row leaves an empty place";

    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Piles(), before) << "Ctrl+Z puts the pair back in one step";
    EXPECT_TRUE(services_.messages.shown.empty());
}

TEST_F(PyramidProgramTest, ASelectedCardStaysMarkedThroughARedrawUntilClickedAgainAndACoveredCardIsNotTaken)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0106");
    // A card of the bottom row that is no king (a king would leave at once).
    int card = 0;
    for (int k = 0; k < PileCardCount(TableauPiles[6]) && card == 0; ++k)
        if (CardRank(PileCardAt(TableauPiles[6], k)) != 13)
            card = PileCardAt(TableauPiles[6], k);
    ASSERT_NE(card, 0);
    const QPoint at = CardPoint(card);
    const Canvas& table = TableBuffer.GetCanvas();
    const QRgb plain = table.Pixel(at.x(), at.y()) & 0xFFFFFF;

    ClickAt(at);
    ASSERT_EQ(FoundationPiles[0], CardCodeText(card));
    EXPECT_EQ(table.Pixel(at.x(), at.y()) & 0xFFFFFF, ~plain & 0xFFFFFF) << "the selected card is marked";

    // The pile labels' display ends with a swallowed click that draws the whole table again.
    Menu("mnuShowPilesInfo");
    ASSERT_EQ(MainGame->PilesInfoShown(), 1);
    ClickAt(PilePoint("Fila1"));
    ASSERT_EQ(MainGame->PilesInfoShown(), 0);
    EXPECT_EQ(FoundationPiles[0], CardCodeText(card)) << "the swallowed click left the selection alone";
    // The window reached its size while the first deal flew: the deal was laid out again for it.
    EXPECT_EQ(CardPoint(card), at) << "the redrawn table lies where the dealt one did";
    EXPECT_EQ(table.Pixel(at.x(), at.y()) & 0xFFFFFF, ~plain & 0xFFFFFF) << "the redrawn table shows the selection";

    ClickAt(at);
    EXPECT_TRUE(FoundationPiles[0].empty()) << "a second click takes the card out of the selection";
    EXPECT_EQ(table.Pixel(at.x(), at.y()) & 0xFFFFFF, plain) << "and un-marks it";

    // The top of the pyramid lies under the second row.
    const int apex = PileCardAt(TableauPiles[0], 0);
    const QPoint apexAt = CardPoint(apex);
    const QRgb apexPlain = table.Pixel(apexAt.x(), apexAt.y()) & 0xFFFFFF;
    const int beeps = services_.messages.beeps;
    ClickAt(apexAt);
    EXPECT_TRUE(FoundationPiles[0].empty()) << "a covered card is not taken";
    EXPECT_EQ(services_.messages.beeps, beeps) << "the click is passed over without a beep";
    EXPECT_EQ(table.Pixel(apexAt.x(), apexAt.y()) & 0xFFFFFF, apexPlain) << "and is not marked";
    EXPECT_EQ(Piles(), dealt_);
    EXPECT_TRUE(services_.messages.shown.empty());
}

TEST_F(PyramidProgramTest, ARemovedPairIsGoneFromTheScreenAtOnce)
{
    std::pair<int, int> pair = FreePairToThirteen();
    for (int turn = 0; turn < 24 && pair.first == 0; ++turn) {
        ClickAt(StockPoint());
        pair = FreePairToThirteen();
    }
    ASSERT_NE(pair.first, 0) << "a pair adding up to thirteen shows";
    // Where each card of the pair shows, and what the window shows there now.
    const QPoint firstAt = CardPoint(pair.first);
    const QPoint secondAt = CardPoint(pair.second);
    const Canvas& window = *WindowCanvas();
    const QRgb firstPlain = window.Pixel(firstAt.x(), firstAt.y()) & 0xFFFFFF;
    const QRgb secondPlain = window.Pixel(secondAt.x(), secondAt.y()) & 0xFFFFFF;

    ClickAt(firstAt);
    EXPECT_EQ(window.Pixel(firstAt.x(), firstAt.y()) & 0xFFFFFF, ~firstPlain & 0xFFFFFF)
        << "the selected card shows inverted";
    ClickAt(secondAt);
    ASSERT_EQ(StockPiles[2], CardCodeText(pair.first) + CardCodeText(pair.second)) << "the pair is discarded";
    // Nothing left of the two cards where they lay, neither plain nor inverted: the window shows what
    // a full redraw of the table shows.
    for (const auto& [at, plain] : {std::pair{firstAt, firstPlain}, std::pair{secondAt, secondPlain}}) {
        const QRgb now = window.Pixel(at.x(), at.y()) & 0xFFFFFF;
        EXPECT_NE(now, ~plain & 0xFFFFFF) << "no inverted card stays at (" << at.x() << ", " << at.y() << ")";
    }
    const ScreenCheckResult check = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    EXPECT_TRUE(check.same) << check.Describe();
}
