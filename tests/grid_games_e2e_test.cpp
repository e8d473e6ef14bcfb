// Games whose tableau is a fixed figure of places, opened through the program's real start-up
// (tests/support/program_fixture.h) and played with the mouse.

// own
#include "core/card_numbers.h"
#include "core/services.h"
#include "core/settings_record.h"
#include "core/shared_tables.h"
#include "engine/table_model.h"
#include "tests/support/program_fixture.h"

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

// Accordion from the built-in catalogue: one long row dealt card by card from the stock.
class AccordionProgramTest : public ProgramFixture {
protected:
    AccordionProgramTest() : ProgramFixture(608, std::string(QV_SOURCE_DIR) + "/data/games") {}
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
    if (right == 0)
        GTEST_SKIP() << "this deal's first seven cards hold no move";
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
