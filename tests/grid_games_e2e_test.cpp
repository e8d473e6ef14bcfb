// Games whose tableau is a fixed figure of places, opened through the program's real start-up
// (tests/support/program_fixture.h) and played with the mouse.

// own
#include "core/cards/card_numbers.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/hints/hints.h"
#include "engine/hints/legal_actions.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "records/files/record_names.h"
#include "special/single_row.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scoped_modal_runner.h"
#include "tests/support/screen_check.h"

// Qt
#include <QApplication>
#include <QDialog>
#include <QTimer>

// std
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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

namespace {

// The square with no two cards of one rank touching: rows of ranks 1-5 and 6-10 take turns, so
// that the rows holding one rank are two apart. Place 24 is left empty when asked; every other
// card lies face down in the stock.
void StageSquareWithoutPairs(bool lastPlaceEmpty)
{
    ResetTableModel();
    std::vector<bool> placed(53, false);
    for (int p = 0; p < 25; ++p) {
        const int row = p / 5;
        const int rank = p % 5 + 1 + (row % 2 == 1 ? 5 : 0);
        const int card = (row / 2) * 13 + rank;
        if (p == 24 && lastPlaceEmpty)
            continue;
        TableauPiles[static_cast<std::size_t>(p)] = CardCodeText(card);
        SetCardFace(card, FaceUp);
        placed[static_cast<std::size_t>(card)] = true;
    }
    for (int card = 1; card <= 52; ++card)
        if (!placed[static_cast<std::size_t>(card)]) {
            StockPiles[0] += CardCodeText(card);
            SetCardFace(card, FaceDown);
        }
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();
}

bool HintPointsAtTheStock()
{
    return std::any_of(HintHistory().begin(), HintHistory().end(), [](const HintMove& move) { return move.card == 0; });
}

}  // namespace

TEST_F(MonteCarloProgramTest, TheMKeyPointsAtTheStockOnlyWhenItsClickChangesTheSquare)
{
    // No pair touches and no place is empty: the stock would change nothing.
    StageSquareWithoutPairs(false);
    const Table staged = Piles();
    EXPECT_TRUE(ListLegalActions().empty()) << "no action changes this square";
    Shortcut(Qt::Key_M);
    EXPECT_EQ(services_.messages.Texts(), std::vector<std::string>{"No other moves."});
    EXPECT_FALSE(HintPointsAtTheStock()) << "the hint does not point at a stock that does nothing";
    EXPECT_EQ(Piles(), staged);
    for (int tick = 0; tick < 3; ++tick)
        form_->Timer1Timer();

    // A place is empty: the stock's click fills it, and the hint points there.
    StageSquareWithoutPairs(true);
    services_.messages.shown.clear();
    Shortcut(Qt::Key_M);
    EXPECT_TRUE(services_.messages.shown.empty());
    EXPECT_TRUE(HintPointsAtTheStock());
    for (int tick = 0; tick < 3; ++tick)
        form_->Timer1Timer();

    // The demo fills the place from the stock and then ends: it does not stop as stuck on a stock
    // click that changes nothing.
    Menu("mnuTutorDemo");
    ASSERT_EQ(MainGame->TutorMode(), 3);
    for (int tick = 0; tick < 5 && form_->tmrDemo->isActive(); ++tick)
        form_->tmrDemoTimer();
    EXPECT_FALSE(form_->tmrDemo->isActive()) << "the demo has ended";
    EXPECT_FALSE(TableauPiles[24].empty()) << "the demo dealt the stock card to the empty place";
}

namespace {

// Accordion from the built-in catalogue: one long row dealt card by card from the stock.
class AccordionProgramTest : public ProgramFixture {
protected:
    // The case is written for deal 1, whose cards hold the move it plays.
    AccordionProgramTest() : ProgramFixture(608, std::string(QV_SOURCE_DIR) + "/data/games") { DealFirst(1, 1); }
};

// The cards of the row, left to right, gaps left out.
std::vector<int> RowCards()
{
    std::vector<int> cards;
    for (int slot = 0; slot < PileCardCount(TableauPiles[0]); ++slot)
        if (const int card = PileCardAt(TableauPiles[0], slot); card > 0)
            cards.push_back(card);
    return cards;
}

}  // namespace

TEST_F(AccordionProgramTest, TheStockDealsAlongTheRowAndACardMovesOntoItsNeighbour)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0608");
    ASSERT_EQ(RowCards().size(), 1u);
    for (int deal = 0; deal < 6; ++deal)
        ClickAt(StockPoint());
    const std::vector<int> row = RowCards();
    ASSERT_EQ(row.size(), 7u) << "each click deals one card to the row";
    for (std::size_t k = 1; k < row.size(); ++k) {
        EXPECT_GT(CardPoint(row[k]).x(), CardPoint(row[k - 1]).x()) << "card " << k << " stands right of the one before";
        EXPECT_EQ(CardPoint(row[k]).y(), CardPoint(row[0]).y());
    }

    // The first pair of neighbours, or of cards three apart, sharing a rank or a suit.
    const auto matches = [](int a, int b) { return CardRank(a) == CardRank(b) || CardSuit(a) == CardSuit(b); };
    std::size_t left = 0, right = 0;
    for (std::size_t k = 1; k < row.size() && right == 0; ++k) {
        if (matches(row[k], row[k - 1]))
            left = k - 1, right = k;
        else if (k >= 3 && matches(row[k], row[k - 3]))
            left = k - 3, right = k;
    }
    ASSERT_NE(right, 0u) << "deal 1's first seven cards hold a move";
    ClickAt(CardPoint(row[right]));
    ClickAt(CardPoint(row[left]));
    std::vector<int> expected = row;
    expected[left] = row[right];
    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(right));
    EXPECT_EQ(RowCards(), expected) << "the card takes its neighbour's place and the row closes up";
    EXPECT_EQ(FoundationPiles[1], CardCodeText(row[left])) << "the card beneath is kept with the gathered cards";
    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RowCards(), row) << "undo takes the move back";
}

namespace {

// Sandwich from the built-in catalogue: a lone card between two of a rank or suit is discarded,
// and the empty stock gathers the row and lays it out again.
class SandwichProgramTest : public ProgramFixture {
protected:
    SandwichProgramTest() : ProgramFixture(640, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

bool SandwichNeighboursMatch(int a, int b) { return CardRank(a) == CardRank(b) || CardSuit(a) == CardSuit(b); }

// The place in the row of the first card whose two neighbours share a rank or a suit; 0 when none.
std::size_t SandwichedCard(const std::vector<int>& row)
{
    for (std::size_t k = 1; k + 1 < row.size(); ++k)
        if (SandwichNeighboursMatch(row[k - 1], row[k + 1]))
            return k;
    return 0;
}

}  // namespace

TEST_F(SandwichProgramTest, ALoneCardBetweenMatchingNeighboursGoesAndTheEmptyStockRedealsTheRow)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0640");
    while (SandwichedCard(RowCards()) == 0 && !StockPiles[0].empty())
        ClickAt(StockPoint());
    const std::vector<int> row = RowCards();
    const std::size_t k = SandwichedCard(row);
    ASSERT_GT(k, 0u) << "the dealt row holds a card between two of a rank or suit";
    ClickAt(CardPoint(row[k]));
    std::vector<int> expected = row;
    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(k));
    EXPECT_EQ(RowCards(), expected) << "the card leaves and the row closes up";
    EXPECT_EQ(StockPiles[2], CardCodeText(row[k]));
    EXPECT_TRUE(FoundationPiles[0].empty());
    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RowCards(), row) << "undo puts the card back";

    while (!StockPiles[0].empty())
        ClickAt(StockPoint());
    std::vector<int> before = RowCards();
    ASSERT_EQ(before.size(), 52u);
    const int passBefore = MainGame->StockPass();
    ClickAt(StockPoint());
    std::vector<int> after = RowCards();
    EXPECT_NE(after, before) << "the row is laid out again in another order";
    // The row laid out again plays as dealt.
    const std::size_t again = SandwichedCard(after);
    ASSERT_GT(again, 0u);
    const int leaving = after[again];
    ClickAt(CardPoint(leaving));
    EXPECT_EQ(StockPiles[2], CardCodeText(leaving));
    after.erase(after.begin() + static_cast<std::ptrdiff_t>(again));
    EXPECT_EQ(RowCards(), after);
    before.erase(std::find(before.begin(), before.end(), leaving));
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before) << "every card of the row is dealt back once";
    EXPECT_TRUE(StockPiles[0].empty());
    EXPECT_EQ(MainGame->StockPass(), passBefore + 1);
    EXPECT_TRUE(services_.messages.shown.empty());
}

namespace {

// Court Tally from the built-in catalogue: number cards side by side adding up to a face card's
// rank leave with that face card from its foundation.
class CourtTallyProgramTest : public ProgramFixture {
protected:
    CourtTallyProgramTest() : ProgramFixture(641, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// The first stretch of the row adding up to 11, 12 or 13: its first place and its length.
std::pair<std::size_t, std::size_t> CourtStretch(const std::vector<int>& row)
{
    for (std::size_t first = 0; first < row.size(); ++first) {
        int sum = 0;
        for (std::size_t k = first; k < row.size() && sum < 11; ++k) {
            sum += CardRank(row[k]);
            if (sum >= 11 && sum <= 13)
                return {first, k - first + 1};
        }
    }
    return {0, 0};
}

}  // namespace

TEST_F(CourtTallyProgramTest, NumberCardsSideBySideLeaveWithTheFaceCardOfTheirSum)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0641");
    for (int f = 1; f < 13; ++f)
        ASSERT_EQ(PileCardCount(FoundationPiles[static_cast<std::size_t>(f)]), 1) << "foundation " << f + 1;
    while (CourtStretch(RowCards()).second == 0 && !StockPiles[0].empty())
        ClickAt(StockPoint());
    const std::vector<int> row = RowCards();
    const auto [first, length] = CourtStretch(row);
    ASSERT_GT(length, 0u) << "the dealt row holds a stretch adding up to a face card";
    int sum = 0;
    for (std::size_t k = first; k < first + length; ++k) {
        sum += CardRank(row[k]);
        ClickAt(CardPoint(row[k]));
    }
    // The jack, queen or king of hearts: foundations 2, 3 and 4.
    const std::size_t foundation = static_cast<std::size_t>(sum - 10);
    const int face = PileTopCard(FoundationPiles[foundation]);
    ASSERT_EQ(CardRank(face), sum);
    const int stockTop = PileTopCard(StockPiles[0]);
    ClickAt(CardPoint(face));
    std::vector<int> expected = row;
    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(first),
                   expected.begin() + static_cast<std::ptrdiff_t>(first + length));
    if (expected.empty() && stockTop > 0)
        expected.push_back(stockTop);  // an emptied row takes the stock's next card
    EXPECT_EQ(RowCards(), expected) << "the stretch leaves and the row closes up";
    EXPECT_TRUE(FoundationPiles[foundation].empty()) << "the face card leaves its foundation";
    EXPECT_EQ(PileCardCount(StockPiles[2]), static_cast<int>(length) + 1);
    EXPECT_TRUE(FoundationPiles[0].empty());
    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RowCards(), row) << "undo puts the stretch back";
    EXPECT_EQ(PileTopCard(FoundationPiles[foundation]), face) << "and the face card";
    EXPECT_TRUE(services_.messages.shown.empty());
}

namespace {

// Fourteen Lines from the built-in catalogue: pairs to fourteen along the lines of a square of
// five, and once a game two cards of a line that make no pair may trade places.
class FourteenLinesProgramTest : public ProgramFixture {
protected:
    FourteenLinesProgramTest() : ProgramFixture(605, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// Two places of the first row whose cards do not add up to fourteen: {-1, -1} when every pair of
// that row does.
std::pair<int, int> FirstRowPairOffFourteen()
{
    for (int p = 0; p < 5; ++p)
        for (int q = p + 1; q < 5; ++q)
            if (CardRank(PlaceCard(p)) + CardRank(PlaceCard(q)) != 14)
                return {p, q};
    return {-1, -1};
}

// Clock from the built-in catalogue: thirteen piles of four, the kings' pile's top card face up.
class ClockProgramTest : public ProgramFixture {
protected:
    ClockProgramTest() : ProgramFixture(610, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// The face-up top card that is not on the pile of its rank: the one the player moves next; 0 when
// there is none.
int LooseClockCard()
{
    for (int i = 0; i < 13; ++i) {
        const int top = PileTopCard(TableauPiles[static_cast<std::size_t>(i)]);
        if (top > 0 && !IsCardFaceDown(top) && CardRank(top) != i + 1)
            return top;
    }
    return 0;
}

// Face-up cards lying on the pile of their rank.
int CardsHome()
{
    int home = 0;
    for (int i = 0; i < 13; ++i) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(i)];
        for (int slot = 0; slot < PileCardCount(pile); ++slot) {
            const int card = PileCardAt(pile, slot);
            home += card > 0 && !IsCardFaceDown(card) && CardRank(card) == i + 1 ? 1 : 0;
        }
    }
    return home;
}

}  // namespace

TEST_F(FourteenLinesProgramTest, TwoCardsOfALineTradePlacesOnceAfterTheQuestionUndoneAsOneStepAndNotOfferedAgain)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0605");
    const auto [a, b] = FirstRowPairOffFourteen();
    ASSERT_GE(a, 0) << "the first row holds two cards that make no pair";
    const int first = PlaceCard(a), second = PlaceCard(b);

    // "No" leaves the cards where they are; the second click is refused.
    services_.messages.answers = {MessageResult::No};
    ClickAt(CardPoint(first));
    ClickAt(CardPoint(second));
    ASSERT_EQ(services_.messages.shown.size(), 1u);
    EXPECT_EQ(services_.messages.shown[0].text, "Would you like to exchange the position of these two cards?\r"
                                                "You may perform this action only once during a game.");
    EXPECT_EQ(PlaceCard(a), first);
    EXPECT_EQ(PlaceCard(b), second);
    EXPECT_EQ(FoundationPiles[0], CardCodeText(first)) << "the first card stays selected";

    // Asked again, "Yes" trades the two places.
    services_.messages.answers = {MessageResult::Yes};
    const int moves = GetSharedInt(SharedInts::MoveCount);
    ClickAt(CardPoint(second));
    ASSERT_EQ(services_.messages.shown.size(), 2u) << "the exchange not used yet is offered again";
    EXPECT_EQ(PlaceCard(a), second);
    EXPECT_EQ(PlaceCard(b), first);
    EXPECT_TRUE(FoundationPiles[0].empty()) << "the exchange empties the selection";
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), moves + 1) << "the exchange counts as a move";
    EXPECT_EQ(CardsOnTable(), 52) << "every card is still there once";
    const Table exchanged = Piles();
    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Piles(), dealt_) << "Ctrl+Z takes the exchange back in one step";
    Shortcut(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Piles(), exchanged) << "and Ctrl+Y makes it again";

    // The exchange is used: another pair that is none is only refused.
    const auto [c, d] = FirstRowPairOffFourteen();
    ASSERT_GE(c, 0);
    const int beeps = services_.messages.beeps;
    ClickAt(CardPoint(PlaceCard(c)));
    ClickAt(CardPoint(PlaceCard(d)));
    EXPECT_EQ(services_.messages.shown.size(), 2u) << "no question once the exchange is used";
    EXPECT_EQ(services_.messages.beeps, beeps + 1);
    EXPECT_EQ(FoundationPiles[0], CardCodeText(PlaceCard(c)));
    EXPECT_EQ(PlaceCard(a), second);
    EXPECT_EQ(PlaceCard(b), first);
}

TEST_F(ClockProgramTest, EachCardGoesUnderItsPileAndTheChainRunsToTheEnd)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0610");
    int faceUp = 0;
    for (int code = 1; code <= 52; ++code)
        faceUp += IsCardFaceDown(code) ? 0 : 1;
    ASSERT_GE(faceUp, 1) << "the kings' pile shows its top card";

    // Every move brings one more card home; 52 cards end the game at the latest.
    int moves = 0;
    const auto inProgress = [] { return GetSharedFlag(SharedFlags::GameInProgress) == 1; };
    ASSERT_TRUE(inProgress());
    for (int card = LooseClockCard(); card > 0 && inProgress() && moves <= 52; card = LooseClockCard()) {
        const int home = CardsHome();
        const std::string target = "Fila" + std::to_string(CardRank(card));
        Drag(CardPoint(card), PilePoint(target));
        ++moves;
        const std::string& pile = TableauPiles[static_cast<std::size_t>(CardRank(card) - 1)];
        ASSERT_NE(pile.find(CardCodeText(card)), std::string::npos) << "the card reached the pile of its rank";
        EXPECT_FALSE(IsCardFaceDown(card));
        ASSERT_GT(CardsHome(), home) << "move " << moves << " brought a card home";
    }
    EXPECT_LE(moves, 52);
    EXPECT_FALSE(inProgress()) << "the chain ran to the end of the game";

    int cards = 0;
    for (const std::string& pile : TableauPiles)
        cards += PileCardCount(pile);
    EXPECT_EQ(cards, 52) << "no card lost or doubled";
    const auto [won, lost] = WonAndLost(610);
    if (CardsHome() == 52) {
        EXPECT_EQ(won, 1) << "every card home wins";
        EXPECT_EQ(LooseClockCard(), 0);
    } else {
        EXPECT_EQ(lost, 1) << "the fourth king up ends the game as lost";
        const std::vector<std::string> texts = services_.messages.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "The game is lost."), texts.end());
    }
}

// The end of a lost game records it while the hi-score list it opens waits for the player, who
// makes the window larger meanwhile: the table is drawn again under the list, the kings' pile with
// it. The game is recorded once, and said lost once.
TEST_F(ClockProgramTest, ALostGameDrawnAgainWhileItsEndIsRecordedIsRecordedOnce)
{
    int lists = 0;
    ScopedModalDialogRunner runner([&](QDialog& dialog) {
        if (++lists == 1) {
            form_->resize(form_->width() + 40, form_->height() + 30);
            QApplication::processEvents();
        }
        dialog.reject();
    });
    const auto inProgress = [] { return GetSharedFlag(SharedFlags::GameInProgress) == 1; };
    for (int card = LooseClockCard(), moves = 0; card > 0 && inProgress() && moves <= 52;
         card = LooseClockCard(), ++moves)
        Drag(CardPoint(card), PilePoint("Fila" + std::to_string(CardRank(card))));
    ASSERT_FALSE(inProgress());
    if (CardsHome() == 52)
        GTEST_SKIP() << "this deal is won; the case needs a lost one";

    EXPECT_GE(lists, 1) << "the end opened the hi-score list";
    EXPECT_EQ(WonAndLost(610), std::make_pair(0LL, 1LL));
    EXPECT_EQ(DataFileLines(GameLogFileName).size(), 1u) << "one line in the game log";
    const std::vector<std::string> texts = services_.messages.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "The game is lost."), 1);
}

namespace {

// Suit Rows from the built-in catalogue: forty places of one face-down card, twelve cards in
// reserves that take none.
class SuitRowsProgramTest : public ProgramFixture {
protected:
    SuitRowsProgramTest() : ProgramFixture(618, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

}  // namespace

TEST_F(SuitRowsProgramTest, ChainsRunWithoutTheGameEndingWhileEveryPlaceStillHoldsOneCard)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0618");
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(PileCardCount(TableauPiles[static_cast<std::size_t>(i)]), 1) << "place " << i + 1;
    const auto inProgress = [] { return GetSharedFlag(SharedFlags::GameInProgress) == 1; };

    // The demo's steps: the first is made while every place holds one card; none ends the game
    // unless nothing is left to play.
    DemoRun demo;
    int steps = 0;
    for (; steps < 10 && inProgress() && demo.Step() == DemoStepResult::Moved; ++steps) {
        const std::vector<std::string> texts = services_.messages.Texts();
        ASSERT_EQ(std::find(texts.begin(), texts.end(), "The game is lost."), texts.end())
            << "step " << steps + 1 << " ended the game as lost";
    }
    EXPECT_GE(steps, 1) << "a chain starts from a reserve";
    int cards = 0;
    for (const std::string& pile : TableauPiles)
        cards += PileCardCount(pile);
    for (const std::string& pile : ReservePiles)
        cards += PileCardCount(pile);
    EXPECT_EQ(cards, 52) << "no card lost or doubled";
}

namespace {

// Poker Trail from the built-in catalogue: Poker Squares laid as one trail of touching places.
class PokerTrailProgramTest : public ProgramFixture {
protected:
    PokerTrailProgramTest() : ProgramFixture(620, std::string(QV_SOURCE_DIR) + "/data/games") {}

    // The middle of a place of the grid. The card in hand is taken by its middle, so dropped there
    // it covers no neighbouring place more than this one.
    static QPoint PlaceCentre(const std::string& pile) { return PilePoint(pile) + QPoint(0, CardHeight / 2 - 5); }

    // Takes the stock's next card in hand and drags it to the place; the card taken.
    int PlaceNext(int place)
    {
        ClickAt(StockPoint());
        const int card = PileTopCard(StockPiles[1]);
        Drag(CardPoint(card), PlaceCentre("Fila" + std::to_string(place + 1)));
        return card;
    }
};

// Square Jumps from the built-in catalogue: fifteen cards on a square of four, place 1 empty.
class SquareJumpsProgramTest : public ProgramFixture {
protected:
    SquareJumpsProgramTest() : ProgramFixture(631, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// Window Frame from the built-in catalogue: a block of twelve inside an empty frame of fourteen.
class WindowFrameProgramTest : public ProgramFixture {
protected:
    WindowFrameProgramTest() : ProgramFixture(625, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// Crossroads from the built-in catalogue: pairs to thirteen along the lines of a cross of 21.
class CrossroadsProgramTest : public ProgramFixture {
protected:
    // The case is written for deal 1, whose cards hold the move it plays.
    CrossroadsProgramTest() : ProgramFixture(621, std::string(QV_SOURCE_DIR) + "/data/games") { DealFirst(1, 1); }
};

// The rows and columns of the cross of 21, by place.
bool CrossLineShared(int a, int b)
{
    static const std::vector<std::vector<int>> lines = {
        {0, 1, 2}, {3, 4, 5, 6, 7}, {8, 9, 10, 11, 12}, {13, 14, 15, 16, 17}, {18, 19, 20}, {3, 8, 13},
        {0, 4, 9, 14, 18}, {1, 5, 10, 15, 19}, {2, 6, 11, 16, 20}, {7, 12, 17}};
    for (const std::vector<int>& line : lines)
        if (std::find(line.begin(), line.end(), a) != line.end() && std::find(line.begin(), line.end(), b) != line.end())
            return true;
    return false;
}

}  // namespace

TEST_F(PokerTrailProgramTest, EachCardGoesBesideTheOneBeforeUntilThosePlacesAreFull)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0620");
    const int centre = PlaceNext(12);
    EXPECT_EQ(PlaceCard(12), centre) << "the first card goes anywhere";
    Drag(CardPoint(centre), PlaceCentre("Fila14"));
    EXPECT_EQ(PlaceCard(12), centre) << "a placed card stays where it was put, even beside itself";
    EXPECT_TRUE(TableauPiles[13].empty());

    ClickAt(StockPoint());
    const int second = PileTopCard(StockPiles[1]);
    Drag(CardPoint(second), PlaceCentre("Fila1"));
    EXPECT_TRUE(TableauPiles[0].empty()) << "a corner is not beside the centre";
    EXPECT_EQ(PileTopCard(StockPiles[1]), second) << "the card stays in hand";
    Drag(CardPoint(second), PlaceCentre("Fila8"));
    EXPECT_EQ(PlaceCard(7), second) << "the place above the centre takes it";

    // The trail goes on from the card placed last, not from the first one.
    ClickAt(StockPoint());
    const int third = PileTopCard(StockPiles[1]);
    Drag(CardPoint(third), PlaceCentre("Fila18"));
    EXPECT_TRUE(TableauPiles[17].empty()) << "beside the centre, but not beside the last card";
    Drag(CardPoint(third), PlaceCentre("Fila3"));
    EXPECT_EQ(PlaceCard(2), third);

    // A trail that shuts itself into the corner: 1, 6, 5, 0, each beside the one before.
    for (int place : {1, 6, 5, 0}) {
        const int card = PlaceNext(place);
        EXPECT_EQ(PlaceCard(place), card) << "place " << place;
    }
    ClickAt(StockPoint());
    const int shut = PileTopCard(StockPiles[1]);
    Drag(CardPoint(shut), PlaceCentre("Fila25"));
    EXPECT_EQ(PlaceCard(24), shut) << "a trail shut in by full places goes on anywhere";
    EXPECT_TRUE(services_.messages.shown.empty());
}

TEST_F(SquareJumpsProgramTest, ACardJumpsOverItsNeighbourWhichIsDiscardedAndUndoPutsItBack)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0631");
    ASSERT_TRUE(TableauPiles[1].empty()) << "the second place of the top row starts empty";
    const int jumper = PlaceCard(9), jumped = PlaceCard(5);

    Drag(CardPoint(PlaceCard(2)), PilePoint("Fila2"));
    EXPECT_TRUE(TableauPiles[1].empty()) << "a step without a jump is refused";

    Drag(CardPoint(jumper), PilePoint("Fila2"));
    EXPECT_EQ(PlaceCard(1), jumper) << "the card lands two places up its column";
    EXPECT_TRUE(TableauPiles[5].empty());
    EXPECT_TRUE(TableauPiles[9].empty());
    EXPECT_EQ(StockPiles[2], CardCodeText(jumped)) << "the card jumped over is discarded";
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 1) << "the jump is one move";

    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Piles(), dealt_) << "Ctrl+Z puts both cards back";
}

TEST_F(SquareJumpsProgramTest, TheJumpsAreListedAsMovesAndAJumpedCardLeavesNothingDrawnOnTheWindow)
{
    ASSERT_TRUE(TableauPiles[1].empty());
    const int jumper = PlaceCard(9);

    // A lone card moving to an empty place changes the position here: the places are not alike.
    const std::vector<LegalAction> listed = ListLegalActions();
    const auto jump = std::find_if(listed.begin(), listed.end(), [&](const LegalAction& action) {
        return action.kind == ActionKind::Move && action.card == jumper && action.toKind == PileKind::Tableau &&
               action.toIndex == 1;
    });
    ASSERT_NE(jump, listed.end()) << "the jump into the empty place is listed";
    EXPECT_TRUE(ChangesPosition(*jump));
    EXPECT_TRUE(SuggestMove(false)) << "the M key offers a jump";
    StopHintMode(true);

    // The jumped card goes to the second waste, which this layout keeps off the table: it is not
    // left drawn anywhere on the window.
    Drag(CardPoint(jumper), PilePoint("Fila2"));
    ASSERT_EQ(PlaceCard(1), jumper);
    const ScreenCheckResult check = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    EXPECT_TRUE(check.same) << check.Describe();
}

TEST_F(WindowFrameProgramTest, ABlockCardGoesToTheFrameAtTheEndOfItsColumnAndTheBlockIsRefilled)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0625");
    const int corner = PlaceCard(14);  // the first place of the block
    const int stock = PileCardCount(StockPiles[0]);

    Drag(CardPoint(corner), PilePoint("Fila3"));
    EXPECT_EQ(PlaceCard(14), corner) << "the frame place above the third column is not on its lines";
    EXPECT_TRUE(TableauPiles[2].empty());

    Drag(CardPoint(corner), PilePoint("Fila1"));
    EXPECT_EQ(PlaceCard(0), corner) << "the frame place above its column takes it";
    EXPECT_FALSE(TableauPiles[14].empty()) << "the block place is filled again, the waste being empty";
    EXPECT_LT(PileCardCount(StockPiles[0]), stock) << "from the stock";
    int cards = CardsOnTable();
    for (const std::string& pile : FoundationPiles)
        cards += PileCardCount(pile);
    EXPECT_EQ(cards, 52) << "every card is still there once";
}

TEST_F(CrossroadsProgramTest, APairOfALineLeavesAndTheStockFillsThePlaces)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0621");
    std::vector<int> clicks;
    for (int p = 0; p < 21 && clicks.empty(); ++p)
        if (CardRank(PlaceCard(p)) == 13)
            clicks = {PlaceCard(p)};
    for (int p = 0; p < 21 && clicks.empty(); ++p)
        for (int q = p + 1; q < 21 && clicks.empty(); ++q)
            if (CrossLineShared(p, q) && CardRank(PlaceCard(p)) + CardRank(PlaceCard(q)) == 13)
                clicks = {PlaceCard(p), PlaceCard(q)};
    ASSERT_FALSE(clicks.empty()) << "deal 1's cross holds a king or a pair";

    for (int card : clicks)
        ClickAt(CardPoint(card));
    std::string discarded;
    for (int card : clicks)
        discarded += CardCodeText(card);
    EXPECT_EQ(StockPiles[2], discarded);
    for (int p = 0; p < 21; ++p)
        EXPECT_FALSE(TableauPiles[static_cast<std::size_t>(p)].empty()) << "place " << p << " is filled again";
    EXPECT_EQ(PileCardCount(StockPiles[0]), 31 - static_cast<int>(clicks.size()));
    EXPECT_EQ(CardsOnTable(), 52);
    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Piles(), dealt_);
}

namespace {

// Suit Lanes from the built-in catalogue: one row in lines of eight under the kings and queens
// that show the columns' suits.
class SuitLanesProgramTest : public ProgramFixture {
protected:
    // The case is written for deal 1, whose cards hold the move it plays.
    SuitLanesProgramTest() : ProgramFixture(619, std::string(QV_SOURCE_DIR) + "/data/games") { DealFirst(1, 1); }
};

// The column (from 1) of the k-th card (from 0) of the row: lines of eight, every second one
// running right to left.
int LaneColumn(std::size_t k)
{
    const int line = static_cast<int>(k) / 8, step = static_cast<int>(k) % 8;
    return line % 2 == 0 ? step + 1 : 8 - step;
}

int LaneSuit(int column) { return CardSuit(PileTopCard(FoundationPiles[static_cast<std::size_t>(7 + column)])); }

int CardsOnRowAndFoundations()
{
    int count = static_cast<int>(RowCards().size());
    for (const std::string& pile : FoundationPiles)
        count += PileCardCount(pile);
    return count;
}

}  // namespace

TEST_F(SuitLanesProgramTest, TwoCardsDraggedOntoEachOtherTradeIntoTheirSuitsColumnsAndUndoAsOneStep)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0619");
    const std::vector<int> row = RowCards();
    ASSERT_EQ(row.size(), 44u);
    // Every card of the row stands under one of the eight columns, in lines running to and fro.
    for (std::size_t k = 8; k < row.size(); k += 8)
        EXPECT_EQ(CardPoint(row[k]).x(), CardPoint(row[k - 1]).x()) << "card " << k + 1 << " stands below card " << k;

    // The first two cards that may trade: each would then stand in a column of its own suit.
    std::size_t a = 0, b = 0;
    for (std::size_t p = 0; p < row.size() && b == 0; ++p)
        for (std::size_t q = p + 1; q < row.size() && b == 0; ++q)
            if (LaneSuit(LaneColumn(q)) == CardSuit(row[p]) && LaneSuit(LaneColumn(p)) == CardSuit(row[q]) &&
                LaneColumn(p) != LaneColumn(q))
                a = p, b = q;
    ASSERT_NE(b, 0u) << "deal 1 holds a trade";
    const int moved = row[a], other = row[b];
    Drag(CardPoint(moved), CardPoint(other));
    // The card now standing earlier goes home first; the row closes up behind it, so the other one
    // stands a place further on and goes home only if that column shows its suit too.
    const std::vector<int> after = RowCards();
    EXPECT_EQ(std::count(after.begin(), after.end(), other), 0) << "the card that came forward went home";
    if (LaneSuit(LaneColumn(b - 1)) != CardSuit(moved)) {
        ASSERT_EQ(after.size(), row.size() - 1);
        EXPECT_EQ(after[b - 1], moved) << "the dragged card took the other's place and closed up by one";
    }
    EXPECT_EQ(CardsOnRowAndFoundations(), 52) << "no card is lost or written twice";
    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Piles(), dealt_) << "one undo takes the trade and the plays home back";
    EXPECT_TRUE(services_.messages.shown.empty());
}

namespace {

// Sevens Row from the built-in catalogue: seven cards start the row, the stock deals the rest.
class SevensRowProgramTest : public ProgramFixture {
protected:
    // The case is written for deal 1, whose cards hold the move it plays.
    SevensRowProgramTest() : ProgramFixture(645, std::string(QV_SOURCE_DIR) + "/data/games") { DealFirst(1, 1); }
};

// The first stretch of two or more cards of the row whose ranks add up to a multiple of seven, as
// {first index, card count}; {0, 0} when there is none.
std::pair<std::size_t, std::size_t> FirstStretchOfSevens(const std::vector<int>& row)
{
    for (std::size_t first = 0; first < row.size(); ++first) {
        int sum = CardRank(row[first]);
        if (sum % 7 == 0)
            continue;
        for (std::size_t last = first + 1; last < row.size(); ++last) {
            sum += CardRank(row[last]);
            if (sum % 7 == 0)
                return {first, last - first + 1};
        }
    }
    return {0, 0};
}

}  // namespace

TEST_F(SevensRowProgramTest, AStretchAddingUpToSevensLeavesACardOutsideItIsRefusedAndUndoPutsItBack)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0645");
    const std::vector<int> row = RowCards();
    ASSERT_EQ(row.size(), 7u) << "seven cards start the row";
    const auto [first, count] = FirstStretchOfSevens(row);
    ASSERT_NE(count, 0u) << "deal 1's seven cards hold a stretch of sevens";
    const std::vector<int> stretch(row.begin() + static_cast<std::ptrdiff_t>(first),
                                   row.begin() + static_cast<std::ptrdiff_t>(first + count));

    // A card two places from the first one clicked would leave a hole in the stretch.
    ClickAt(CardPoint(stretch[0]));
    ASSERT_EQ(FoundationPiles[0], CardCodeText(stretch[0])) << "the first click selects the card";
    const std::size_t apart = first + 2 < row.size() ? first + 2 : first - 2;
    ClickAt(CardPoint(row[apart]));
    EXPECT_EQ(FoundationPiles[0], CardCodeText(stretch[0])) << "the card two places away is refused";
    EXPECT_EQ(RowCards(), row);

    for (std::size_t k = 1; k < stretch.size(); ++k)
        ClickAt(CardPoint(stretch[k]));
    EXPECT_TRUE(FoundationPiles[0].empty()) << "the complete stretch leaves the selection";
    std::string discarded;
    for (int card : stretch)
        discarded += CardCodeText(card);
    EXPECT_EQ(StockPiles[2], discarded) << "the stretch is discarded";
    const std::vector<int> left = RowCards();
    for (int card : stretch)
        EXPECT_EQ(std::count(left.begin(), left.end(), card), 0) << card << " left the row";
    EXPECT_TRUE(services_.messages.shown.empty());

    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RowCards(), row) << "undo puts the stretch back";
    EXPECT_TRUE(StockPiles[2].empty());
}

namespace {

// Twenty Turns from the built-in catalogue: Klondike whose column cards go up only at each
// twentieth drop onto a column.
class TwentyTurnsProgramTest : public ProgramFixture {
protected:
    // The case is written for deal 1, whose cards it names.
    TwentyTurnsProgramTest() : ProgramFixture(646, std::string(QV_SOURCE_DIR) + "/data/games") { DealFirst(1, 1); }
};

constexpr int kTwentyHeartAce = 1, kTwentyHeartTwo = 2, kTwentyDiamondNine = 13 + 9, kTwentySpadeTen = 39 + 10;

}  // namespace

TEST_F(TwentyTurnsProgramTest, EachDropOnAColumnMovesTheCountAndUndoTakesItBack)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0646");
    // Stage the table as play would leave it: the heart ace up, the heart two on the first column,
    // the spade ten on the second, and the whole stock turned to the waste with the diamond nine on
    // top.
    for (int card : {kTwentyHeartAce, kTwentyHeartTwo, kTwentyDiamondNine, kTwentySpadeTen})
        TakeOutOfItsPile(card);
    FoundationPiles[0] = CardCodeText(kTwentyHeartAce);
    TableauPiles[0] += CardCodeText(kTwentyHeartTwo);
    TableauPiles[1] += CardCodeText(kTwentySpadeTen);
    StockPiles[1] = StockPiles[0] + CardCodeText(kTwentyDiamondNine);
    StockPiles[0].clear();
    for (int slot = 0; slot < PileCardCount(StockPiles[1]); ++slot)
        SetCardFace(PileCardAt(StockPiles[1], slot), FaceUp);
    for (int card : {kTwentyHeartAce, kTwentyHeartTwo, kTwentySpadeTen})
        SetCardFace(card, FaceUp);
    ASSERT_GE(PileCardCount(StockPiles[1]), 20) << "the waste does not cut the count short";
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();
    EXPECT_EQ(TwentyCounterText(), "0/20");

    Drag(CardPoint(kTwentyDiamondNine), PilePoint("Fila2"));
    ASSERT_EQ(PileTopCard(TableauPiles[1]), kTwentyDiamondNine) << "the waste card builds on the column";
    EXPECT_EQ(TwentyCounterText(), "1/20") << "the drop counts";
    Drag(CardPoint(kTwentyHeartTwo), PilePoint("Dest1"));
    EXPECT_EQ(PileTopCard(TableauPiles[0]), kTwentyHeartTwo) << "the column card waits for the count";
    EXPECT_EQ(FoundationPiles[0], CardCodeText(kTwentyHeartAce));

    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PileTopCard(StockPiles[1]), kTwentyDiamondNine) << "undo takes the card back to the waste";
    EXPECT_EQ(TwentyCounterText(), "0/20") << "and the count with it";
    Drag(CardPoint(kTwentyHeartTwo), PilePoint("Dest1"));
    EXPECT_EQ(FoundationPiles[0], CardCodeText(kTwentyHeartAce) + CardCodeText(kTwentyHeartTwo))
        << "at the start of the count the column card goes up";
    EXPECT_TRUE(services_.messages.shown.empty());
}
