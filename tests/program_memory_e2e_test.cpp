// The memory, cribbage and sum games started through the program's real start-up.

// own
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "special/cribbage.h"
#include "special/family_windows.h"
#include "special/sum_families.h"
#include "table/cards/card_images.h"
#include "table/drawing/back_buffer.h"
#include "table/places/card_size.h"
#include "table/places/hit_testing.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scoped_modal_runner.h"
#include "tests/support/screen_check.h"

// Qt
#include <QDialog>
#include <QPoint>
#include <QWidget>

// std
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Concentration (game 650), four rows of thirteen cards, dealt by the first start's dialog.
class ConcentrationProgramTest : public ProgramFixture {
protected:
    ConcentrationProgramTest() : ProgramFixture(650, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// Two face-down cards of the table whose ranks are equal (same) or differ; {0, 0} when none.
std::pair<int, int> TwoTableCards(bool same)
{
    for (int a = 0; a < 52; ++a)
        for (int b = 0; b < 52; ++b) {
            const int first = PileCardAt(TableauPiles[static_cast<std::size_t>(a / 13)], a % 13);
            const int second = PileCardAt(TableauPiles[static_cast<std::size_t>(b / 13)], b % 13);
            if (a != b && first > 0 && second > 0 && (CardRank(first) == CardRank(second)) == same)
                return {first, second};
        }
    return {0, 0};
}

}  // namespace

TEST_F(ConcentrationProgramTest, ClosingDuringAGameRecordsItLostWithoutAResultWindow)
{
    const auto [one, other] = TwoTableCards(false);
    ASSERT_NE(one, 0);
    ClickAt(CardPoint(one));
    ClickAt(CardPoint(other));
    ASSERT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1);

    std::vector<std::string> shown;
    {
        ScopedModalDialogRunner runner([&shown](QDialog& dialog) {
            shown.push_back(dialog.objectName().toStdString());
            dialog.accept();
        });
        form_->close();
    }
    EXPECT_EQ(MainGame, nullptr) << "the program closed";
    EXPECT_EQ(shown, std::vector<std::string>{}) << "no window waits for an answer while the program closes";
    EXPECT_EQ(WonAndLost(650), std::make_pair(0LL, 1LL)) << "the game is recorded as lost all the same";
}

TEST_F(ConcentrationProgramTest, TwoTurnedCardsAreComparedAPairLeavesAndAMissTurnsBack)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0650");
    for (int i = 0; i < 4; ++i)
        for (int slot = 0; slot < 13; ++slot)
            ASSERT_TRUE(IsCardFaceDown(PileCardAt(TableauPiles[static_cast<std::size_t>(i)], slot)))
                << "the deck lies face down";

    // Two cards of different ranks: the first stays up until the second is turned, then both go
    // back down and the miss costs a point.
    const auto [one, other] = TwoTableCards(false);
    ASSERT_NE(one, 0);
    ClickAt(CardPoint(one));
    EXPECT_FALSE(IsCardFaceDown(one)) << "the first card turns up";
    ClickAt(CardPoint(other));
    EXPECT_TRUE(IsCardFaceDown(one));
    EXPECT_TRUE(IsCardFaceDown(other));
    EXPECT_EQ(MainGame->MissCount(), 1);
    EXPECT_EQ(SettingInt(SettingsRecord::Score), -53);

    // Two cards of one rank pair: both go to the discard pile and leave gaps in their places.
    const auto [first, second] = TwoTableCards(true);
    ASSERT_NE(first, 0);
    ClickAt(CardPoint(first));
    ClickAt(CardPoint(second));
    EXPECT_EQ(PileCardCount(StockPiles[2]), 2) << "the pair is on the discard pile";
    EXPECT_NE(StockPiles[2].find(CardCodeText(first)), std::string::npos);
    EXPECT_NE(StockPiles[2].find(CardCodeText(second)), std::string::npos);
    int gaps = 0;
    for (int i = 0; i < 4; ++i)
        for (int slot = 0; slot < 13; ++slot)
            gaps += PileCardAt(TableauPiles[static_cast<std::size_t>(i)], slot) == 0 ? 1 : 0;
    EXPECT_EQ(gaps, 2) << "the other cards keep their places";
    EXPECT_EQ(MainGame->MissCount(), 1);
    EXPECT_EQ(SettingInt(SettingsRecord::Score), -46);
    EXPECT_TRUE(services_.messages.shown.empty());
}

namespace {

// The cards of Concentration's rows that the window shows face up: where the middle of a card's
// place is not the middle of the card back.
std::vector<int> CardsShownFaceUp()
{
    std::vector<int> shown;
    const QRgb back = CardBackImage.GetCanvas().Pixel(CardWidth / 2, CardHeight / 2);
    for (const std::string& row : TableauPiles)
        for (int slot = 0; slot < PileCardCount(row); ++slot) {
            const int card = PileCardAt(row, slot);
            int x = 0, y = 0;
            if (card <= 0 || !FindCardPoint(card, x, y))
                continue;
            const int middleX = x + CardWidth / 2;
            const int middleY = y + CardHeight / 2;
            // A place beyond the window's edge shows nothing.
            if (middleX < WindowCanvas()->Width() && middleY < WindowCanvas()->Height() &&
                WindowCanvas()->Pixel(middleX, middleY) != back)
                shown.push_back(card);
        }
    return shown;
}

}  // namespace

TEST_F(ConcentrationProgramTest, AMissTurnedBackLeavesNoCardShownFaceUpButTheNextTurns)
{
    ASSERT_TRUE(CardsShownFaceUp().empty()) << "the deck lies face down on the screen";
    const auto [one, other] = TwoTableCards(false);
    ASSERT_NE(one, 0);
    ClickAt(CardPoint(one));
    EXPECT_EQ(CardsShownFaceUp(), std::vector<int>{one}) << "the first card of the turn shows";
    ClickAt(CardPoint(other));
    ASSERT_TRUE(IsCardFaceDown(one));
    EXPECT_TRUE(CardsShownFaceUp().empty()) << "the miss turned back shows both cards face down, each at its place";
    EXPECT_TRUE(CheckScreenAgainstFullRedraw(ProgramWindowSurface()).same);

    // The next turn: only its card shows.
    int third = 0;
    for (int a = 0; a < 52 && third == 0; ++a) {
        const int card = PileCardAt(TableauPiles[static_cast<std::size_t>(a / 13)], a % 13);
        if (card > 0 && card != one && card != other)
            third = card;
    }
    ClickAt(CardPoint(third));
    EXPECT_EQ(CardsShownFaceUp(), std::vector<int>{third});
    EXPECT_TRUE(CheckScreenAgainstFullRedraw(ProgramWindowSurface()).same);
}

// One undo takes back the whole turn of two cards: a pair found goes back to its places and a miss
// stays turned back, every card face down on the table and on the screen.
TEST_F(ConcentrationProgramTest, OneUndoTakesBackBothCardsOfATurn)
{
    for (const bool pair : {true, false}) {
        SCOPED_TRACE(pair ? "a pair found" : "a miss");
        const Table before = Piles();
        const auto [first, second] = TwoTableCards(pair);
        ASSERT_NE(first, 0);
        ClickAt(CardPoint(first));
        ClickAt(CardPoint(second));
        ASSERT_EQ(PileCardCount(StockPiles[2]), pair ? 2 : 0);

        Shortcut(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Piles(), before) << "both cards back in their places";
        EXPECT_TRUE(IsCardFaceDown(first));
        EXPECT_TRUE(IsCardFaceDown(second));
        EXPECT_TRUE(CardsShownFaceUp().empty()) << "no card shows its face";
        EXPECT_TRUE(CheckScreenAgainstFullRedraw(ProgramWindowSurface()).same);
    }
}

namespace {

// Cribbage Patience (game 653) dealt by the first start's dialog.
class CribbagePatienceProgramTest : public ProgramFixture {
protected:
    CribbagePatienceProgramTest() : ProgramFixture(653, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// Card codes of the first deck: rank 1 (ace) to 13, suits hearts, diamonds, clubs, spades.
constexpr int DeckCard(int rank, int suit) { return suit * 13 + rank; }

// Puts a card at a place of a stock or tableau pile; the card that lay there takes the card's old
// place, and each keeps the face of the place it comes to.
void SwapCardInto(std::string& pile, std::size_t index, int card)
{
    const std::string wanted = CardCodeText(card);
    const int there = PileCardAt(pile, static_cast<int>(index));
    if (there == card)
        return;
    const bool downHere = IsCardFaceDown(there);
    for (PileList* piles : {&StockPiles, &TableauPiles})
        for (std::string& other : *piles)
            if (const std::size_t at = other.find(wanted); at != std::string::npos && at % 3 == 0) {
                const bool downThere = IsCardFaceDown(card);
                other.replace(at, 3, CardCodeText(there));
                pile.replace(3 * index, 3, wanted);
                SetCardFace(card, downHere ? FaceDown : FaceUp);
                SetCardFace(there, downThere ? FaceDown : FaceUp);
                return;
            }
}

}  // namespace

TEST_F(CribbagePatienceProgramTest, LayingAwayTwoCardsScoresTheDealAndTheStockDealsTheNext)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0653");
    ASSERT_EQ(PileCardCount(StockPiles[0]), 44);
    // Staged: the hand keeps three fives and the jack of spades and lays away the three of clubs and
    // the four of hearts; the crib holds the ace of diamonds and the two of spades; the starter is the
    // five of spades.
    enum { Hearts, Diamonds, Clubs, Spades };
    const int staged[] = {DeckCard(1, Diamonds),
                          DeckCard(2, Spades),
                          -1,
                          -1,
                          DeckCard(5, Hearts),
                          DeckCard(5, Diamonds),
                          DeckCard(5, Clubs),
                          DeckCard(11, Spades),
                          DeckCard(3, Clubs),
                          DeckCard(4, Hearts)};
    for (std::size_t place = 0; place < std::size(staged); ++place)
        if (staged[place] > 0)
            SwapCardInto(TableauPiles[place], 0, staged[place]);
    SwapCardInto(StockPiles[0], static_cast<std::size_t>(PileCardCount(StockPiles[0]) - 1), DeckCard(5, Spades));
    TableServices::Get().DrawTable();
    const int crib1 = PileCardAt(TableauPiles[0], 0);
    const int crib2 = PileCardAt(TableauPiles[1], 0);
    ASSERT_TRUE(IsCardFaceDown(crib1));

    // The stock does nothing before the crib is laid away.
    ClickAt(StockPoint());
    EXPECT_EQ(PileCardCount(StockPiles[0]), 44);

    Drag(CardPoint(PileCardAt(TableauPiles[8], 0)), PilePoint("Fila3"));
    ASSERT_EQ(PileCardCount(TableauPiles[2]), 1) << "the first card laid away";
    EXPECT_TRUE(TableauPiles[10].empty()) << "no starter yet";
    Drag(CardPoint(PileCardAt(TableauPiles[9], 0)), PilePoint("Fila4"));
    ASSERT_EQ(PileCardCount(TableauPiles[3]), 1) << "the second card laid away";

    ASSERT_EQ(PileCardAt(TableauPiles[10], 0), DeckCard(5, Spades)) << "the starter is turned up";
    EXPECT_EQ(PileCardCount(StockPiles[0]), 43);
    EXPECT_FALSE(IsCardFaceDown(crib1));
    EXPECT_FALSE(IsCardFaceDown(crib2));
    const CribbagePanels& panels = CurrentCribbagePanels();
    EXPECT_TRUE(panels.scoreVisible);
    EXPECT_EQ(panels.info, "Click on the Stock to continue");
    // The hand 5 5 5 J with the starter 5: eight fifteens (16), six pairs (12), his nobs (1).
    EXPECT_EQ(panels.hand.fifteens, 16);
    EXPECT_EQ(panels.hand.pairs, 12);
    EXPECT_EQ(panels.hand.nobs, 1);
    EXPECT_EQ(panels.hand.Total(), 29);
    // The crib A 2 3 4 with the starter 5: one fifteen (2) and a run of five (5); four suits, no flush.
    EXPECT_EQ(panels.crib.fifteens, 2);
    EXPECT_EQ(panels.crib.runs, 5);
    EXPECT_EQ(panels.crib.Total(), 7);
    EXPECT_EQ(SettingInt(SettingsRecord::Score), 36);
    const auto* shown = form_->findChild<QWidget*>(QStringLiteral("pnlCribbage"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible()) << "the score panel is on the table";

    ClickAt(StockPoint());
    EXPECT_EQ(PileCardCount(StockPiles[0]), 36) << "the starter went under the stock, eight cards were dealt";
    EXPECT_EQ(PileCardCount(StockPiles[2]), 8) << "the last deal's cards are on the discard pile";
    EXPECT_TRUE(TableauPiles[2].empty());
    EXPECT_TRUE(TableauPiles[10].empty());
    EXPECT_FALSE(CurrentCribbagePanels().scoreVisible);
    EXPECT_EQ(CurrentCribbagePanels().dealsLeft, "5");
    EXPECT_TRUE(services_.messages.shown.empty());
}

TEST_F(CribbagePatienceProgramTest, TheLastFourCardsAreDealtToTheHandAloneWithoutACrib)
{
    // Six deals of eight take 48 cards (the starter goes back under the stock each time): the
    // four left make the last hand, in the hand's own places.
    for (int deal = 1; deal <= 6; ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        ASSERT_EQ(PileCardCount(StockPiles[0]), 52 - 8 * deal);
        Drag(CardPoint(PileCardAt(TableauPiles[8], 0)), PilePoint("Fila3"));
        Drag(CardPoint(PileCardAt(TableauPiles[9], 0)), PilePoint("Fila4"));
        ASSERT_FALSE(TableauPiles[10].empty()) << "the starter is turned up";
        ClickAt(StockPoint());
    }
    EXPECT_EQ(PileCardCount(StockPiles[0]), 0);
    for (int place = 0; place < 11; ++place) {
        const bool hand = place >= 4 && place <= 7;
        EXPECT_EQ(PileCardCount(TableauPiles[static_cast<std::size_t>(place)]), hand ? 1 : 0) << "place " << place;
    }
    EXPECT_TRUE(services_.messages.shown.empty());
}

namespace {

// Sixteen Sums (game 658), dealt by the first start's dialog.
class SixteenSumsProgramTest : public ProgramFixture {
protected:
    SixteenSumsProgramTest() : ProgramFixture(658, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// Chooses the cards of rows row to 3 from `left` (each row's four in increasing list order) so
// that each row adds up to its target; `order` receives them row by row.
bool ChooseRows(int row, std::vector<int> left, const int (&targets)[4], std::vector<int>& order)
{
    if (row == 4)
        return true;
    const std::size_t n = left.size();
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            for (std::size_t c = b + 1; c < n; ++c)
                for (std::size_t d = c + 1; d < n; ++d) {
                    if (CardRank(left[a]) + CardRank(left[b]) + CardRank(left[c]) + CardRank(left[d]) != targets[row])
                        continue;
                    std::vector<int> rest;
                    for (std::size_t k = 0; k < n; ++k)
                        if (k != a && k != b && k != c && k != d)
                            rest.push_back(left[k]);
                    order.insert(order.end(), {left[a], left[b], left[c], left[d]});
                    if (ChooseRows(row + 1, rest, targets, order))
                        return true;
                    order.resize(order.size() - 4);
                }
    return false;
}

// Five to the Sum (game 659), dealt by the first start's dialog.
class FiveToTheSumProgramTest : public ProgramFixture {
protected:
    FiveToTheSumProgramTest() : ProgramFixture(659, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

}  // namespace

TEST_F(SixteenSumsProgramTest, TwoClickedCardsChangePlacesAndTheRowsMeetingTheirTotalsWin)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0658");
    std::vector<int> grid;
    for (int i = 0; i < 16; ++i) {
        ASSERT_EQ(PileCardCount(TableauPiles[static_cast<std::size_t>(i)]), 1) << "place " << i + 1;
        grid.push_back(PileCardAt(TableauPiles[static_cast<std::size_t>(i)], 0));
        EXPECT_LE(CardRank(grid.back()), 10) << "no face card in the square";
    }
    EXPECT_EQ(PileCardCount(StockPiles[0]), 36) << "the cards left out stay on the table, under the unseen stock";

    const int targets[4] = {MainGame->SpecialCounters(0), MainGame->SpecialCounters(1), MainGame->SpecialCounters(2),
                            MainGame->SpecialCounters(3)};
    std::vector<int> solved;
    ASSERT_TRUE(ChooseRows(0, grid, targets, solved)) << "every deal can be solved";

    // The player swaps cards into the solved order, two clicks a swap. Once three rows are right
    // the fourth holds the four cards left and the game is won (it may be won sooner by chance).
    for (std::size_t p = 0; p < 12 && WonAndLost(658).first == 0; ++p) {
        const int here = PileCardAt(TableauPiles[p], 0);
        if (here == solved[p])
            continue;
        ClickAt(CardPoint(here));
        ClickAt(CardPoint(solved[p]));
        ASSERT_EQ(PileCardAt(TableauPiles[p], 0), solved[p]) << "the two cards changed places";
        ASSERT_EQ(PileCardCount(TableauPiles[p]), 1);
    }
    EXPECT_EQ(SettingInt(SettingsRecord::Score), 48);
    EXPECT_EQ(WonAndLost(658).first, 1) << "the game ended as won";
}

TEST_F(FiveToTheSumProgramTest, FiveCardsDraggedOntoThePlacesAddingUpToTheTotalWin)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0659");
    std::vector<int> row;
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(PileCardCount(TableauPiles[static_cast<std::size_t>(i)]), 1) << "place " << i + 1;
        row.push_back(PileCardAt(TableauPiles[static_cast<std::size_t>(i)], 0));
    }
    EXPECT_EQ(PileCardCount(StockPiles[0]), 42) << "the cards passed over stay on the table, under the unseen stock";
    const int target = SumTargetFromDigits(TargetDigitsFromGameNumber(GetSetting(SettingsRecord::GameNumber)));
    ASSERT_GE(target, 15);
    ASSERT_LE(target, 40);

    // The five of the ten whose values add up to the total (the deal always holds such five).
    std::vector<int> five;
    for (int mask = 0; mask < 1024 && five.empty(); ++mask) {
        if (__builtin_popcount(static_cast<unsigned>(mask)) != 5)
            continue;
        int sum = 0;
        for (int i = 0; i < 10; ++i)
            sum += (mask >> i & 1) != 0 ? CardRank(row[static_cast<std::size_t>(i)]) : 0;
        if (sum == target)
            for (int i = 0; i < 10; ++i)
                if ((mask >> i & 1) != 0)
                    five.push_back(row[static_cast<std::size_t>(i)]);
    }
    ASSERT_EQ(five.size(), 5u) << "the total can be reached";

    Drag(CardPoint(five[0]), PilePoint("Dest1"));
    ASSERT_EQ(PileCardAt(FoundationPiles[0], 0), five[0]);
    Drag(CardPoint(five[1]), PilePoint("Dest1"));
    EXPECT_EQ(PileCardCount(FoundationPiles[0]), 1) << "a place holds one card";
    for (std::size_t k = 1; k < 5; ++k) {
        Drag(CardPoint(five[k]), PilePoint("Dest" + std::to_string(k + 1)));
        ASSERT_EQ(PileCardAt(FoundationPiles[k], 0), five[k]) << "place " << k + 1;
    }
    EXPECT_EQ(SettingInt(SettingsRecord::Score), 23);
    EXPECT_EQ(WonAndLost(659).first, 1) << "the game ended as won";
}

namespace {

// Ace to King (game 660), dealt by the first start's dialog.
class AceToKingProgramTest : public ProgramFixture {
protected:
    AceToKingProgramTest() : ProgramFixture(660, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

}  // namespace

TEST_F(AceToKingProgramTest, AWrongCardTurnsTheRunBackAndTheRanksInOrderWin)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0660");
    int byRank[14] = {};
    for (int i = 0; i < 13; ++i) {
        const int card = PileCardAt(TableauPiles[static_cast<std::size_t>(i)], 0);
        ASSERT_GT(card, 0) << "place " << i + 1;
        EXPECT_TRUE(IsCardFaceDown(card));
        EXPECT_EQ(byRank[CardRank(card)], 0) << "one card of each rank";
        byRank[CardRank(card)] = card;
    }

    // The ace, then a three: the run is broken, both cards go back down and a miss is counted.
    ClickAt(CardPoint(byRank[1]));
    EXPECT_FALSE(IsCardFaceDown(byRank[1]));
    EXPECT_EQ(PileCardCount(ReservePiles[0]), 1) << "the ace starts the run";
    ClickAt(CardPoint(byRank[3]));
    EXPECT_TRUE(IsCardFaceDown(byRank[1]));
    EXPECT_TRUE(IsCardFaceDown(byRank[3]));
    EXPECT_TRUE(ReservePiles[0].empty());
    EXPECT_EQ(MainGame->MissCount(), 1);

    for (int rank = 1; rank <= 13; ++rank) {
        ClickAt(CardPoint(byRank[rank]));
        ASSERT_FALSE(IsCardFaceDown(byRank[rank])) << "rank " << rank;
    }
    EXPECT_EQ(PileCardCount(ReservePiles[0]), 13) << "the run from ace to king";
    EXPECT_EQ(SettingInt(SettingsRecord::Score), -52 + 15 * 13 - 1);
    EXPECT_EQ(WonAndLost(660).first, 1) << "the game ended as won";
}

namespace {

// Forget-Me-Not (game 662), dealt by the first start's dialog.
class ForgetMeNotProgramTest : public ProgramFixture {
protected:
    ForgetMeNotProgramTest() : ProgramFixture(662, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// The tableau pile from 11 on whose card is the given one; -1 when none.
int TwinPileOf(int card)
{
    for (int i = 10; i < 20; ++i)
        if (PileCardAt(TableauPiles[static_cast<std::size_t>(i)], 0) == card)
            return i;
    return -1;
}

}  // namespace

TEST_F(ForgetMeNotProgramTest, TheCardsTurnDownOnTheClockAndTwinsDraggedUnderThemWin)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0662");
    std::vector<int> shown;
    for (int f = 0; f < 10; ++f) {
        const int card = PileCardAt(FoundationPiles[static_cast<std::size_t>(f)], 0);
        ASSERT_GT(card, 0) << "foundation " << f + 1;
        EXPECT_FALSE(IsCardFaceDown(card)) << "the cards to remember lie face up";
        shown.push_back(card);
    }
    form_->Timer1Timer();
    EXPECT_FALSE(IsCardFaceDown(shown[0])) << "ten seconds are not past";
    EXPECT_EQ(TwinPileOf(shown[0] > 52 ? shown[0] - 52 : shown[0] + 52), -1);

    services_.clock.now += 11'000;
    form_->Timer1Timer();
    for (int card : shown)
        EXPECT_TRUE(IsCardFaceDown(card)) << "card " << card << " turned face down";

    // Each twin dragged up onto the place under its card; the tenth ends the game.
    for (int f = 0; f < 10; ++f) {
        const int twin = shown[static_cast<std::size_t>(f)] > 52 ? shown[static_cast<std::size_t>(f)] - 52
                                                                   : shown[static_cast<std::size_t>(f)] + 52;
        ASSERT_GE(TwinPileOf(twin), 10) << "twin " << twin << " lies in the bottom row";
        Drag(CardPoint(twin), PilePoint("Fila" + std::to_string(f + 1)));
        ASSERT_EQ(PileCardAt(TableauPiles[static_cast<std::size_t>(f)], 0), twin) << "place " << f + 1;
    }
    for (int card : shown)
        EXPECT_FALSE(IsCardFaceDown(card)) << "card " << card << " shown again at the end";
    EXPECT_EQ(SettingInt(SettingsRecord::Score), -104 + 10 * 10);
    EXPECT_EQ(WonAndLost(662).first, 1) << "the game ended as won";
}

namespace {

// Columns of Thirty (game 661), dealt by the first start's dialog.
class ColumnsOfThirtyProgramTest : public ProgramFixture {
protected:
    ColumnsOfThirtyProgramTest() : ProgramFixture(661, std::string(QV_SOURCE_DIR) + "/data/games") {}
    // The middle of place `slot` (from 0) of row `row`.
    static QPoint PlacePoint(int row, int slot)
    {
        ITableServices& table = TableServices::Get();
        return {table.TableauFanCardLeft(slot, row) + table.CardWidth() / 2,
                table.TableauTop(row) + table.CardHeight() / 2};
    }
    // Twelve columns of two pairs adding up to 15 each, the last two places of the fourth row
    // swapped: the spade 8 stands in the thirteenth column and its own place is a gap.
    void StageOneMoveFromTwelveColumns()
    {
        const int pairs[6][2] = {{2, 13}, {3, 12}, {4, 11}, {5, 10}, {6, 9}, {7, 8}};
        ResetTableModel();
        for (int row = 0; row < 4; ++row) {
            std::string& pile = TableauPiles[static_cast<std::size_t>(row)];
            for (int column = 0; column < 12; ++column) {
                const int suit = (column < 6 ? 0 : 2) + row / 2;
                pile += CardCodeText(suit * 13 + pairs[column % 6][row % 2]);
            }
            pile += "000";
        }
        std::string& last = TableauPiles[3];
        last = last.substr(0, 33) + "000" + last.substr(33, 3);
        TableServices::Get().DrawTable();
        TableServices::Get().PresentBackBuffer();
    }
};

}  // namespace

TEST_F(ColumnsOfThirtyProgramTest, ACardGoesIntoAGapAndTheTwelfthColumnOfThirtyWins)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0661");
    int gapRow = -1, gapSlot = -1;
    for (int row = 0; row < 4 && gapRow < 0; ++row)
        for (int slot = 0; slot < 13 && gapRow < 0; ++slot)
            if (PileCardAt(TableauPiles[static_cast<std::size_t>(row)], slot) == 0) {
                gapRow = row;
                gapSlot = slot;
            }
    ASSERT_GE(gapRow, 0) << "the aces left gaps";
    const int otherRow = (gapRow + 1) % 4;
    int card = 0, cardSlot = 0;
    for (int slot = 0; slot < 13 && card == 0; ++slot) {
        card = PileCardAt(TableauPiles[static_cast<std::size_t>(otherRow)], slot);
        cardSlot = slot;
    }
    ASSERT_GT(card, 0);
    Drag(CardPoint(card), PlacePoint(gapRow, gapSlot));
    EXPECT_EQ(PileCardAt(TableauPiles[static_cast<std::size_t>(gapRow)], gapSlot), card) << "the card filled the gap";
    EXPECT_EQ(PileCardAt(TableauPiles[static_cast<std::size_t>(otherRow)], cardSlot), 0) << "its place is a gap";

    StageOneMoveFromTwelveColumns();
    const int spadeEight = 3 * 13 + 8;
    Drag(CardPoint(spadeEight), PlacePoint(3, 11));
    EXPECT_EQ(PileCardAt(TableauPiles[3], 11), spadeEight);
    EXPECT_EQ(SettingInt(SettingsRecord::Score), 208) << "-52 + 20 + twelve columns of 20";
    EXPECT_EQ(WonAndLost(661).first, 1) << "the game ended as won";
}
