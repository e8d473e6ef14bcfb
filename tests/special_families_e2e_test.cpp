// Games of the special families opened through the program's real start-up
// (tests/support/program_fixture.h) and played as a player plays them.

// own
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "core/settings/settings_record.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "special/next_card_labels.h"
#include "table/drawing/table_boxes.h"
#include "table/drawing/table_surfaces.h"
#include "tests/support/program_fixture.h"

// Qt
#include <QImage>

// std
#include <array>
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
    // Column 1 keeps its bottom card (a click may still send its top card to a foundation).
    const std::string column1 = TableauPiles[0];
    ClickAt(TopOf(0), Qt::ControlModifier);
    EXPECT_EQ(TableauPiles[0].substr(0, 3), column1.substr(0, 3)) << "column 1 does not turn";
    EXPECT_EQ(MainGame->SpecialCounters(0), 1111) << "and no column changes its direction";
}

namespace {

// Reckoner from the built-in catalogue: a box above each foundation names the rank it needs next.
class ReckonerProgramTest : public ProgramFixture {
protected:
    ReckonerProgramTest() : ProgramFixture(703, std::string(QV_SOURCE_DIR) + "/data/games") {}
    // The next-rank box of a foundation as the back buffer shows it.
    static QImage LabelOf(int f)
    {
        const int left = MainGame->FoundationLeft(f) + TableServices::Get().CardWidth() / 2 - 10;
        const int top = MainGame->FoundationTop(0) - 19 + TableScrollPosition();
        return TableBuffer.Image().copy(left, top, 21, TextLineHeight());
    }
};

}  // namespace

TEST_F(ReckonerProgramTest, AFoundationsBoxNamesTheNextRankOnceACardLandsOnIt)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0703");
    EXPECT_EQ(FoundationNextRankText(0), "2") << "the ace needs a two";
    EXPECT_EQ(FoundationNextRankText(3), "8") << "the four needs an eight";
    bool landed = false;
    for (int turn = 0; turn < 48 && !landed && !StockPiles[0].empty(); ++turn) {
        std::array<QImage, 4> labels;
        std::array<std::string, 4> texts;
        std::array<std::string, 4> piles;
        for (int f = 0; f < 4; ++f) {
            labels[static_cast<std::size_t>(f)] = LabelOf(f);
            texts[static_cast<std::size_t>(f)] = FoundationNextRankText(f);
            piles[static_cast<std::size_t>(f)] = FoundationPiles[static_cast<std::size_t>(f)];
        }
        ClickAt(StockPoint());
        const int card = PileTopCard(StockPiles[1]);
        if (card > 0) {
            int target = -1;
            for (int f = 0; f < 4 && target < 0; ++f)
                if (texts[static_cast<std::size_t>(f)] == RankLabel(CardRank(card)))
                    target = f;
            Drag(CardPoint(card), PilePoint(target >= 0 ? "Dest" + std::to_string(target + 1) : "Fila1"));
        }
        for (int f = 0; f < 4; ++f) {
            const std::size_t k = static_cast<std::size_t>(f);
            if (FoundationPiles[k] == piles[k])
                continue;
            landed = true;
            EXPECT_NE(FoundationNextRankText(f), texts[k]) << "foundation " << f + 1;
            EXPECT_NE(LabelOf(f), labels[k]) << "the box of foundation " << f + 1 << " shows the new rank";
        }
    }
    EXPECT_TRUE(landed) << "a card reached a foundation";
}

namespace {

// Royal Summons from the built-in catalogue: a king played to a lower foundation calls its queen.
class RoyalSummonsProgramTest : public ProgramFixture {
protected:
    RoyalSummonsProgramTest() : ProgramFixture(709, std::string(QV_SOURCE_DIR) + "/data/games") {}
    static constexpr int ClubCard(int rank) { return 2 * 13 + rank; }
};

}  // namespace

TEST_F(RoyalSummonsProgramTest, AKingDraggedToItsFoundationCallsItsQueenAndOneUndoTakesBothBack)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0709");
    // Automatic play would send the king up on its own: the player drags it here.
    if (form_->IsMenuItemChecked(MainMenuItem::AutoPlay))
        Menu("mnuAutoPlay");
    ResetTableModel();
    const std::string king = CardCodeText(ClubCard(13));
    const std::string queen = CardCodeText(ClubCard(12));
    TableauPiles[0] = king;
    TableauPiles[1] = CardCodeText(ClubCard(5)) + queen;
    TableauPiles[2] = CardCodeText(ClubCard(1));
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();

    Drag(CardPoint(ClubCard(12)), PilePoint("Dest1"));
    EXPECT_TRUE(FoundationPiles[0].empty()) << "a queen is not played by hand";

    Drag(CardPoint(ClubCard(13)), PilePoint("Dest6"));
    EXPECT_EQ(FoundationPiles[5], king);
    EXPECT_EQ(FoundationPiles[1], queen) << "the queen went to the foundation four places to the left";
    EXPECT_TRUE(TableauPiles[0].empty());
    EXPECT_EQ(TableauPiles[1], CardCodeText(ClubCard(5)));

    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TableauPiles[0], king) << "one undo takes the king back";
    EXPECT_EQ(TableauPiles[1], CardCodeText(ClubCard(5)) + queen) << "and the queen with it";
    EXPECT_TRUE(FoundationPiles[1].empty());
    EXPECT_TRUE(FoundationPiles[5].empty());

    // With the queen covered the king stays in its column.
    TableauPiles[1] = queen + CardCodeText(ClubCard(5));
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();
    Drag(CardPoint(ClubCard(13)), PilePoint("Dest5"));
    EXPECT_TRUE(FoundationPiles[4].empty());
    EXPECT_EQ(TableauPiles[0], king);
}

namespace {

// Slip Under from the built-in catalogue: a card dropped on a column trades places with the
// column's top card.
class SlipUnderProgramTest : public ProgramFixture {
protected:
    SlipUnderProgramTest() : ProgramFixture(674, std::string(QV_SOURCE_DIR) + "/data/games") {}
    static constexpr int HeartCard(int rank) { return rank; }
    static constexpr int ClubCard(int rank) { return 2 * 13 + rank; }
    static constexpr int SpadeCard(int rank) { return 3 * 13 + rank; }
};

}  // namespace

TEST_F(SlipUnderProgramTest, ADroppedCardSlipsUnderTheTopCardWhichStillDecidesAndUndoTakesItBack)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0674");
    if (form_->IsMenuItemChecked(MainMenuItem::AutoPlay))
        Menu("mnuAutoPlay");
    // The first three columns are staged from cards taken out of the deal; what they held goes
    // under the stock.
    const int three = ClubCard(3);
    const int eight = HeartCard(8);
    const int nine = SpadeCard(9);
    const int ten = ClubCard(10);
    for (int card : {three, eight, nine, ten}) {
        TakeOutOfItsPile(card);
        SetCardFace(card, FaceUp);
    }
    StockPiles[0] = TableauPiles[0] + TableauPiles[1] + TableauPiles[2] + StockPiles[0];
    TableauPiles[0] = CardCodeText(three) + CardCodeText(eight);
    TableauPiles[1] = CardCodeText(nine);
    TableauPiles[2] = CardCodeText(ten);
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();

    Drag(CardPoint(nine), CardPoint(eight));
    EXPECT_EQ(TableauPiles[0], CardCodeText(three) + CardCodeText(nine) + CardCodeText(eight))
        << "the nine went under the eight";
    EXPECT_TRUE(TableauPiles[1].empty());
    EXPECT_GT(CardPoint(eight).y(), CardPoint(nine).y()) << "the eight is drawn on top of the nine";

    Drag(CardPoint(ten), CardPoint(eight));
    EXPECT_EQ(TableauPiles[2], CardCodeText(ten)) << "the eight on top, not the nine, takes the next card";

    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TableauPiles[0], CardCodeText(three) + CardCodeText(eight)) << "one undo takes the nine back";
    EXPECT_EQ(TableauPiles[1], CardCodeText(nine));
}

namespace {

// Ring of Swaps from the built-in catalogue, dealt by the first start's dialog.
class RingOfSwapsProgramTest : public ProgramFixture {
protected:
    RingOfSwapsProgramTest() : ProgramFixture(489, std::string(QV_SOURCE_DIR) + "/data/games") {}
    static int RingCard(int place) { return PileCardAt(TableauPiles[static_cast<std::size_t>(place)], 0); }
    // The hearts ace to king round the ring but for the ace and the two, which stand swapped; the
    // other 39 cards face down in the stock.
    void StageRingOneSwapFromOrder()
    {
        ResetTableModel();
        for (int rank = 1; rank <= 13; ++rank) {
            const int place = rank == 1 ? 1 : rank == 2 ? 0 : rank - 1;
            TableauPiles[static_cast<std::size_t>(place)] = CardCodeText(rank);
        }
        for (int card = 14; card <= 52; ++card) {
            StockPiles[0] += CardCodeText(card);
            SetCardFace(card, FaceDown);
        }
        TableServices::Get().DrawTable();
        TableServices::Get().PresentBackBuffer();
    }
};

}  // namespace

TEST_F(RingOfSwapsProgramTest, TwoClickedCardsChangePlacesAndTheRingInOrderLeavesForTheDiscardPile)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0489");
    const int first = RingCard(0);
    const int second = RingCard(5);
    const int stock = PileCardCount(StockPiles[0]);
    ClickAt(CardPoint(first));
    ClickAt(CardPoint(second));
    EXPECT_EQ(RingCard(0), second);
    EXPECT_EQ(RingCard(5), first);
    EXPECT_EQ(PileCardCount(StockPiles[0]), stock - 1) << "the stock turned its next card";
    EXPECT_TRUE(FoundationPiles[0].empty()) << "the selection is emptied";

    StageRingOneSwapFromOrder();
    ClickAt(CardPoint(2));
    ClickAt(CardPoint(1));
    EXPECT_EQ(PileCardCount(FoundationPiles[1]), 13) << "the ring went to the discard pile";
    for (int place = 0; place < 13; ++place)
        EXPECT_EQ(PileCardCount(TableauPiles[static_cast<std::size_t>(place)]), 1) << "place " << place + 1;
    EXPECT_EQ(PileCardCount(StockPiles[0]), 39 - 1 - 13) << "one card turned, thirteen dealt to the ring";
    EXPECT_EQ(SettingInt(SettingsRecord::Score), -52 + 5 * 13);
}
