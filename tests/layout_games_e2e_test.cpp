// Games of the layout blocks opened through the program's real start-up
// (tests/support/program_fixture.h), laid out by their block and played as a player plays them.

// own
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "tests/support/program_fixture.h"
#include "engine/params/game_params.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/table_widget.h"

// Qt
#include <QApplication>
#include <QRect>

// std
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Carpet from the built-in catalogue, dealt by the first start's dialog.
class CarpetProgramTest : public ProgramFixture {
protected:
    CarpetProgramTest() : ProgramFixture(75, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// Card codes of the first deck: rank 1 (ace) to 13, suits hearts, diamonds, clubs, spades.
constexpr int CarpetCard(int rank, int suit) { return suit * 13 + rank; }

}  // namespace

TEST_F(CarpetProgramTest, ItsLayoutBlockLaysOutTheCarpetAndASpaceTakesTheWasteCard)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0075");
    // Four rows of five, two foundations on either side.
    const auto place = [](int pile) { return PilePoint("Fila" + std::to_string(pile + 1)); };
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(place(5 * r + c).x(), place(c).x()) << "pile " << 5 * r + c;
            EXPECT_EQ(place(5 * r + c).y(), place(5 * r).y()) << "pile " << 5 * r + c;
        }
        if (r > 0) {
            EXPECT_GT(place(5 * r).y(), place(5 * r - 5).y()) << "row " << r;
        }
    }
    EXPECT_LT(PilePoint("Dest1").x(), PilePoint("Fila1").x());
    EXPECT_GT(PilePoint("Dest2").x(), PilePoint("Fila5").x());

    // A waste card, an empty place and a full one.
    ResetTableModel();
    StockPiles[1] = CardCodeText(CarpetCard(5, 0));
    TableauPiles[1] = CardCodeText(CarpetCard(6, 3));
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();

    Drag(CardPoint(CarpetCard(5, 0)), PilePoint("Fila2"));
    EXPECT_EQ(TableauPiles[1], CardCodeText(CarpetCard(6, 3))) << "nothing is built on the carpet";
    Drag(CardPoint(CarpetCard(5, 0)), PilePoint("Fila1"));
    EXPECT_EQ(TableauPiles[0], CardCodeText(CarpetCard(5, 0))) << "the space took the waste card";
    EXPECT_TRUE(StockPiles[1].empty());
}

namespace {

// Diamond Jumps from the built-in catalogue: a diamond of thirteen with its second waste in the
// window's lower right corner.
class DiamondProgramTest : public ProgramFixture {
protected:
    DiamondProgramTest() : ProgramFixture(601, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

}  // namespace

TEST_F(DiamondProgramTest, TheSecondWasteLiesInTheWindowsLowerRightCornerAboveTheStatusBar)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0601");
    ASSERT_GT(form_->StatusBarTop(), 0) << "the table ends where the status bar begins";
    EXPECT_EQ(form_->StatusBarTop(), form_->ClientHeight());
    const int width = TableServices::Get().CardWidth();
    const int height = TableServices::Get().CardHeight();
    EXPECT_EQ(MainGame->StockLeft(2), form_->ClientWidth() - width - 25);
    EXPECT_EQ(MainGame->StockTop(2), form_->StatusBarTop() - height - 25) << "on the window, not beyond it";
}

namespace {

// A game of the catalogue in a window the player makes as narrow as it goes.
class NarrowWindowProgramTest : public ProgramFixture, public ::testing::WithParamInterface<int> {
protected:
    NarrowWindowProgramTest() : ProgramFixture(GetParam(), std::string(QV_SOURCE_DIR) + "/data/games") {}
    // The first card's place of every pile in play on the table.
    static std::vector<std::pair<std::string, QRect>> PileCards()
    {
        std::vector<std::pair<std::string, QRect>> cards;
        const int width = TableServices::Get().CardWidth();
        const int height = TableServices::Get().CardHeight();
        const auto add = [&](const std::string& name, int x, int y) {
            if (x > -9999 && y > -9999)
                cards.push_back({name, QRect(x, y, width, height)});
        };
        if (GameParams.StockGroupCount() >= 1 && GameParams.StockShown() == 1)
            add("stock", MainGame->StockLeft(0), MainGame->StockTop(0));
        if (GameParams.StockGroupCount() >= 2 && GameParams.StockToWaste() == 1)
            add("waste", MainGame->StockLeft(1), MainGame->StockTop(1));
        for (int i = 0; i < GameParams.FoundationCount(); ++i)
            add("Dest" + std::to_string(i + 1), MainGame->FoundationLeft(i), MainGame->FoundationTop(i));
        for (int i = 0; i < GameParams.ReserveCount(); ++i)
            add("Appogg" + std::to_string(i + 1), MainGame->ReserveLeft(i), MainGame->ReserveTop(i));
        for (int i = 0; i < GameParams.TableauCount(); ++i)
            add("Fila" + std::to_string(i + 1), TableServices::Get().TableauLeft(i), TableServices::Get().TableauTop(i));
        return cards;
    }
};

}  // namespace

// Made narrower than its piles allow, the window stops at the narrowest table on which no pile
// covers another and none is cut off at the right: Klondike's first foundation stays clear of the
// waste and its seventh column stays whole.
TEST_P(NarrowWindowProgramTest, TheNarrowestWindowCutsNoPileOffAndLaysNoneOverAnother)
{
    form_->resize(300, 600);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    const int table = form_->imgSfondo->width();
    EXPECT_GT(table, 300 - (form_->width() - table)) << "the piles keep the window wider";
    const auto cards = PileCards();
    ASSERT_FALSE(cards.empty());
    for (std::size_t a = 0; a < cards.size(); ++a) {
        EXPECT_GE(cards[a].second.left(), 0) << cards[a].first;
        EXPECT_LE(cards[a].second.right() + 1, table) << cards[a].first << " is cut off";
        for (std::size_t b = a + 1; b < cards.size(); ++b)
            EXPECT_FALSE(cards[a].second.intersects(cards[b].second)) << cards[a].first << " covers " << cards[b].first;
    }
    // And no narrower: one pixel less would have let a pile go over another or off the table.
    form_->resize(form_->width() - 1, 600);
    QApplication::processEvents();
    EXPECT_EQ(form_->imgSfondo->width(), table);
}

INSTANTIATE_TEST_SUITE_P(KlondikeFreeCellSpider, NarrowWindowProgramTest, ::testing::Values(1, 3, 18));
