// The hint and the game demo as a player meets them in the program started through its real
// start-up: every case begins with the first start's Klondike dealt (tests/support/program_fixture.h).

// own
#include "core/cards/card_numbers.h"
#include "core/settings/shared_tables.h"
#include "engine/hints/hints.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "records/game_log/game_log.h"
#include "records/files/record_names.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/table_boxes.h"
#include "table/drawing/table_surfaces.h"
#include "table/places/card_size.h"
#include "table/table_services.h"
#include "tests/support/program_fixture.h"
#include "ui/main_window/demo_window.h"

// Qt
#include <QLabel>
#include <QRect>
#include <QTimer>

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

class ProgramHintsTest : public ProgramFixture {
protected:
    // Pixels of the hint arrow's colour in a picture.
    static int ArrowPixels(const Canvas& canvas)
    {
        int count = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                count += canvas.Pixel(x, y) == HintArrowColour ? 1 : 0;
        return count;
    }
    // The smallest rectangle holding every pixel of the arrow's colour; empty when there is none.
    static QRect ArrowBounds(const Canvas& canvas)
    {
        QRect bounds;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                if (canvas.Pixel(x, y) == HintArrowColour)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }
    // Where a card stands whose top strip's middle is at that point.
    static QRect CardRectAt(QPoint topStrip)
    {
        return {topStrip.x() - CardWidth / 2, topStrip.y() - 5, CardWidth, CardHeight};
    }
    // Every card on the foundations but the king of spades, which lies alone on the first column:
    // the one move there is, the king to the fourth foundation, lies across the table.
    static void LeaveOnlyTheLastKing()
    {
        ResetTableModel();
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= (suit == 3 ? 12 : 13); ++rank)
                FoundationPiles[static_cast<std::size_t>(suit)] += CardCodeText(suit * 13 + rank);
        TableauPiles[0] = CardCodeText(KingOfSpades);
        for (int card = 1; card <= 52; ++card)
            SetCardFace(card, FaceUp);
        TableServices::Get().DrawTable();
        TableServices::Get().PresentBackBuffer();
    }
    static constexpr int KingOfSpades = 52;
    // Every card of the deck lies on the table exactly once.
    static ::testing::AssertionResult EveryCardOnce()
    {
        std::vector<int> seen(53, 0);
        for (const auto& group : Piles())
            for (const std::string& pile : group)
                for (std::size_t at = 0; at + 3 <= pile.size(); at += 3) {
                    const int card = std::stoi(pile.substr(at, 3));
                    if (card < 1 || card > 52)
                        return ::testing::AssertionFailure() << "card " << card << " is not of the deck";
                    ++seen[static_cast<std::size_t>(card)];
                }
        for (std::size_t card = 1; card <= 52; ++card)
            if (seen[card] != 1)
                return ::testing::AssertionFailure() << "card " << card << " lies " << seen[card] << " times";
        return ::testing::AssertionSuccess();
    }
};

}  // namespace
TEST_F(ProgramHintsTest, TheMKeyShowsAHintThatTheTimerTakesAwayAndTheGameIsNotRecorded)
{
    ASSERT_NE(WindowCanvas(), nullptr);
    LeaveOnlyTheLastKing();
    const Table staged = Piles();
    EXPECT_EQ(ArrowPixels(*WindowCanvas()), 0);
    Shortcut(Qt::Key_M);
    EXPECT_EQ(MainGame->TutorMode(), 1);
    ASSERT_EQ(HintHistory().size(), 1u) << "one move shown";
    EXPECT_EQ(HintHistory()[0].card, KingOfSpades);
    EXPECT_GT(ArrowPixels(*WindowCanvas()), 100) << "the arrow is on the window";
    EXPECT_EQ(ArrowPixels(TableBuffer.GetCanvas()), 0) << "and not in the back buffer";
    // The arrow leads from the king on the first column to the fourth foundation: it touches both
    // and stays within the space between them.
    const QRect from = CardRectAt(CardPoint(KingOfSpades));
    const QRect to = CardRectAt(PilePoint("Dest4"));
    const QRect arrow = ArrowBounds(*WindowCanvas());
    EXPECT_TRUE(arrow.intersects(from)) << "the arrow starts at the king";
    EXPECT_TRUE(arrow.intersects(to)) << "the arrow ends at the fourth foundation";
    EXPECT_TRUE((from | to).adjusted(-10, -10, 10, 10).contains(arrow)) << "the arrow goes nowhere else";
    EXPECT_EQ(Piles(), staged) << "a hint moves nothing";
    EXPECT_TRUE(services_.messages.shown.empty());

    for (int tick = 0; tick < 3; ++tick)
        form_->Timer1Timer();
    EXPECT_EQ(MainGame->TutorMode(), 0);
    EXPECT_EQ(ArrowPixels(*WindowCanvas()), 0) << "the third tick takes the arrow away";

    // A game whose first move was shown is left out of the records.
    Shortcut(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(WonAndLost(1), std::make_pair(0LL, 0LL));
    EXPECT_TRUE(DataFileLines(GameLogFileName).empty());
}

TEST_F(ProgramHintsTest, TheDemoWindowPlaysOneStepATickAndAClickStopsIt)
{
    Menu("mnuTutorDemo");
    ASSERT_TRUE(form_->frmDemo->isVisible());
    EXPECT_EQ(form_->frmDemo->windowTitle(), "Game Demo");
    EXPECT_EQ(MainGame->TutorMode(), 3);
    EXPECT_TRUE(form_->tmrDemo->isActive());
    EXPECT_FALSE(form_->IsMenuItemEnabled(MainMenuItem::TutorDemo));

    for (int tick = 0; tick < 6 && form_->tmrDemo->isActive(); ++tick) {
        form_->tmrDemoTimer();
        EXPECT_TRUE(EveryCardOnce()) << "after step " << tick + 1;
    }
    ASSERT_TRUE(form_->tmrDemo->isActive());
    EXPECT_EQ(MainGame->DemoStep(), 6);
    EXPECT_NE(Piles(), dealt_);
    EXPECT_EQ(form_->frmDemo->lblMove->text(), "7");
    EXPECT_FALSE(form_->frmDemo->lblDescription->text().isEmpty());

    // Pause, then Play goes on counting.
    form_->frmDemo->tbPauseClick();
    EXPECT_EQ(MainGame->TutorMode(), 0);
    EXPECT_FALSE(form_->tmrDemo->isActive());
    form_->frmDemo->tbPauseClick();
    EXPECT_EQ(MainGame->TutorMode(), 3);
    form_->tmrDemoTimer();
    EXPECT_EQ(MainGame->DemoStep(), 7);

    // A click on the table ends the demo and closes its window; it plays nothing itself.
    const Table before = Piles();
    ClickAt(StockPoint());
    EXPECT_EQ(MainGame->TutorMode(), 0);
    EXPECT_FALSE(form_->tmrDemo->isActive());
    EXPECT_FALSE(form_->frmDemo->isVisible());
    EXPECT_EQ(Piles(), before);
    EXPECT_TRUE(EveryCardOnce());
    EXPECT_TRUE(form_->IsMenuItemEnabled(MainMenuItem::TutorDemo));
    EXPECT_EQ(MainGame->StockPressed(), 0);
}

namespace {

class SpiderDemoProgramTest : public ProgramFixture {
protected:
    SpiderDemoProgramTest() : ProgramFixture(18) {}
};

}  // namespace

TEST_F(SpiderDemoProgramTest, TheDemoPlaysTheTableauThenDealsRowsFromTheStock)
{
    ASSERT_EQ(PileCardCount(StockPiles[0]), 50);
    Menu("mnuTutorDemo");
    ASSERT_EQ(MainGame->TutorMode(), 3);
    int tableauMoves = 0;
    int rowsDealt = 0;
    for (int tick = 0; tick < 150 && rowsDealt < 2 && form_->tmrDemo->isActive(); ++tick) {
        const int stockBefore = PileCardCount(StockPiles[0]);
        form_->tmrDemoTimer();
        const int dealt = stockBefore - PileCardCount(StockPiles[0]);
        ASSERT_TRUE(dealt == 0 || dealt == 10) << "a deal is a whole row, at step " << tick + 1;
        rowsDealt += dealt == 10 ? 1 : 0;
        tableauMoves += dealt == 0 ? 1 : 0;
    }
    EXPECT_EQ(rowsDealt, 2) << "the demo deals when the columns have no move left";
    EXPECT_GT(tableauMoves, 0);
    for (const std::string& column : TableauPiles) {
        if (&column - TableauPiles.data() < 10) {
            EXPECT_GT(PileCardCount(column), 0) << "a row is dealt only with no column empty";
        }
    }
    std::size_t cards = 0;
    for (const auto& group : Piles())
        for (const std::string& pile : group)
            cards += pile.size() / 3;
    EXPECT_EQ(cards, 104u);
}

namespace {

// Waste Not, with every column card put back on its hidden stock: the one move left is the press
// on the empty waste that turns the stock's next card.
class HiddenStockHintProgramTest : public ProgramFixture {
protected:
    HiddenStockHintProgramTest() : ProgramFixture(884, std::string(QV_SOURCE_DIR) + "/data/games") {}
    void SetUp() override
    {
        ProgramFixture::SetUp();
        for (std::string& column : TableauPiles) {
            for (int slot = 0; slot < PileCardCount(column); ++slot) {
                StockPiles[0] += CardCodeText(PileCardAt(column, slot));
                SetCardFace(PileCardAt(column, slot), FaceDown);
            }
            column.clear();
        }
        TableServices::Get().DrawTable();
        TableServices::Get().PresentBackBuffer();
    }
    static QRect WasteRect() { return {MainGame->StockLeft(1), MainGame->StockTop(1), CardWidth, CardHeight}; }
    static int ArrowPixelsIn(const Canvas& canvas, const QRect& area)
    {
        int count = 0;
        for (int y = std::max(0, area.top()); y <= area.bottom() && y < canvas.Height(); ++y)
            for (int x = std::max(0, area.left()); x <= area.right() && x < canvas.Width(); ++x)
                count += canvas.Pixel(x, y) == HintArrowColour ? 1 : 0;
        return count;
    }
};

}  // namespace

TEST_F(HiddenStockHintProgramTest, TheHintPointsAtTheWasteAndTheDemoTurnsTheHiddenStockThere)
{
    ASSERT_LE(MainGame->StockLeft(0), -10000) << "the stock is off the table";
    ASSERT_TRUE(StockPiles[1].empty());
    const int stock = PileCardCount(StockPiles[0]);
    const Table staged = Piles();

    Shortcut(Qt::Key_M);
    ASSERT_EQ(MainGame->TutorMode(), 1);
    ASSERT_EQ(HintHistory().size(), 1u) << "the press on the waste is the move shown";
    EXPECT_EQ(HintHistory()[0].card, 0) << "a press, not a card's move";
    ASSERT_NE(WindowCanvas(), nullptr);
    EXPECT_GT(ArrowPixelsIn(*WindowCanvas(), WasteRect().adjusted(-CardWidth, -5, 5, 5)), 20)
        << "the arrow points at the waste, where the hidden stock turns";
    EXPECT_EQ(Piles(), staged) << "a hint turns nothing";
    for (int tick = 0; tick < 3; ++tick)
        form_->Timer1Timer();
    ASSERT_EQ(MainGame->TutorMode(), 0);

    Menu("mnuTutorDemo");
    ASSERT_EQ(MainGame->TutorMode(), 3);
    const int next = PileTopCard(StockPiles[0]);
    form_->tmrDemoTimer();
    EXPECT_EQ(PileCardCount(StockPiles[0]), stock - 1) << "the demo's step turned one card";
    EXPECT_NE(CardLocation(next), -99) << "the stock's top card left it";
    EXPECT_EQ(form_->frmDemo->lblDescription->text(), "Click to turn up a card(s)");
    EXPECT_EQ(MainGame->StockPressed(), 0);
    form_->frmDemo->tbPauseClick();
    EXPECT_EQ(MainGame->TutorMode(), 0);

    // A player's click on the waste, now empty or holding the turned card, turns a card only when
    // it is empty.
    const bool wasteEmpty = StockPiles[1].empty();
    const int before = PileCardCount(StockPiles[0]);
    ClickAt({MainGame->StockLeft(1) + CardWidth / 2, MainGame->StockTop(1) + CardHeight / 2});
    EXPECT_EQ(PileCardCount(StockPiles[0]), wasteEmpty ? before - 1 : before);
}

namespace {

// A game of the catalogue whose moves the list of legal actions holds though the finder's offers
// of cards to the piles miss some: the hint and the demo are on there too.
class ListedMovesHintProgramTest : public ProgramFixture, public ::testing::WithParamInterface<int> {
protected:
    ListedMovesHintProgramTest() : ProgramFixture(GetParam(), std::string(QV_SOURCE_DIR) + "/data/games") {}
    static int CardsOnTable()
    {
        int cards = 0;
        for (const auto& group : Piles())
            for (const std::string& pile : group)
                for (std::size_t at = 0; at + 3 <= pile.size(); at += 3)
                    cards += pile.compare(at, 3, "000") != 0 ? 1 : 0;
        return cards;
    }
};

}  // namespace

// Gaps (a card moved into a gap) and Runs of Four Once (the waste card laid on an empty place, the
// stock turned): M shows a move without making it, and the demo makes moves.
TEST_P(ListedMovesHintProgramTest, TheMKeyShowsAMoveAndTheDemoPlays)
{
    EXPECT_TRUE(form_->IsMenuItemEnabled(MainMenuItem::TutorSuggestMove));
    EXPECT_TRUE(form_->IsMenuItemEnabled(MainMenuItem::TutorDemo));
    const Table dealt = Piles();
    const int cards = CardsOnTable();
    const std::size_t messages = services_.messages.shown.size();
    Shortcut(Qt::Key_M);
    EXPECT_EQ(MainGame->TutorMode(), 1) << "a move is shown";
    EXPECT_EQ(services_.messages.shown.size(), messages) << "no \"No other moves.\"";
    EXPECT_EQ(Piles(), dealt) << "a hint moves nothing";
    for (int tick = 0; tick < 3; ++tick)
        form_->Timer1Timer();
    ASSERT_EQ(MainGame->TutorMode(), 0);

    Menu("mnuTutorDemo");
    ASSERT_EQ(MainGame->TutorMode(), 3);
    for (int tick = 0; tick < 3 && form_->tmrDemo->isActive(); ++tick)
        form_->tmrDemoTimer();
    EXPECT_EQ(MainGame->DemoStep(), 3) << "the demo made three moves";
    EXPECT_NE(Piles(), dealt);
    EXPECT_EQ(CardsOnTable(), cards) << "no card lost or doubled";
}

INSTANTIATE_TEST_SUITE_P(GapsAndRunsOfFourOnce, ListedMovesHintProgramTest, ::testing::Values(611, 470));
