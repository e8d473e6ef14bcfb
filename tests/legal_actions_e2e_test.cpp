// The hint in the selection games, as a player meets them in the program
// started through its real start-up (tests/support/program_fixture.h) on the built-in games.

// own
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/services/services.h"
#include "core/services/special_families_services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/end_game.h"
#include "engine/hints/hints.h"
#include "engine/hints/legal_actions.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/drop_play.h"
#include "engine/play/mouse_play.h"
#include "engine/play/row_drop.h"
#include "engine/play/stock_actions.h"
#include "engine/rules/move_legality.h"
#include "engine/model/table_services.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "platform/canvas.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/table_boxes.h"
#include "table/drawing/table_surfaces.h"
#include "tests/support/program_fixture.h"
#include "tests/support/screen_check.h"

// std
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

int HintArrowPixels(const Canvas& canvas)
{
    int count = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            count += canvas.Pixel(x, y) == HintArrowColour ? 1 : 0;
    return count;
}

bool HoldsSelection(const std::vector<LegalAction>& actions)
{
    return std::any_of(actions.begin(), actions.end(),
                       [](const LegalAction& action) { return action.kind == ActionKind::Selection; });
}

// The M key in a game played by pairs: where the deal (or the few deals after it) has a pair to
// take, the hint points at its cards instead of answering that no move is left.
class PairHintProgramTest : public ProgramFixture, public ::testing::WithParamInterface<int> {
protected:
    PairHintProgramTest() : ProgramFixture(GetParam(), std::string(QV_SOURCE_DIR) + "/data/games") {}
};

TEST_P(PairHintProgramTest, TheMKeyPointsAtAPairWhereOneExists)
{
    // The first deals of the scripted random source; a deal without a pair is dealt again.
    for (int deal = 0; deal < 5 && !HoldsSelection(ListLegalActions()); ++deal)
        Shortcut(Qt::Key_F2);
    const std::vector<LegalAction> actions = ListLegalActions();
    ASSERT_TRUE(HoldsSelection(actions)) << "no deal with a pair";
    const Table before = Piles();
    ASSERT_NE(WindowCanvas(), nullptr);
    // Some card faces hold a few pixels of the arrow's colour.
    const int tablePixels = HintArrowPixels(*WindowCanvas());

    Shortcut(Qt::Key_M);
    EXPECT_TRUE(services_.messages.shown.empty()) << "\"No other moves.\" while a pair is free";
    EXPECT_EQ(MainGame->TutorMode(), 1);
    EXPECT_GT(HintArrowPixels(*WindowCanvas()), tablePixels + 100) << "the hint is drawn on the window";
    EXPECT_EQ(MainGame->HintShown(), 1);
    EXPECT_TRUE(std::none_of(HintHistory().begin(), HintHistory().end(), [](const HintMove& move) {
        return move.card == 0;
    })) << "the hint points at the cards of a pair, not at the stock";
    EXPECT_EQ(Piles(), before) << "a hint moves nothing";
    for (int tick = 0; tick < 3; ++tick)
        form_->Timer1Timer();
    EXPECT_EQ(HintArrowPixels(*WindowCanvas()), tablePixels) << "the third tick takes the hint away";
}

INSTANTIATE_TEST_SUITE_P(ThirteensElevensPyramid, PairHintProgramTest, ::testing::Values(100, 102, 106));

// A pile whose top card lies face down: in the games whose click turns it (Turn and Match, Turn to
// Eleven) the list offers that press, and playing it turns the card; in a game whose click takes
// only face-up cards (Nestor) nothing is offered, and the other piles are never offered.
struct TurnCase {
    int code;
    bool turnsByClick;
};

class FaceDownTopProgramTest : public ProgramFixture, public ::testing::WithParamInterface<TurnCase> {
protected:
    FaceDownTopProgramTest() : ProgramFixture(GetParam().code, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

std::vector<LegalAction> PressesOf(const std::vector<LegalAction>& actions)
{
    std::vector<LegalAction> presses;
    std::copy_if(actions.begin(), actions.end(), std::back_inserter(presses),
                 [](const LegalAction& action) { return action.kind == ActionKind::PileClick; });
    return presses;
}

TEST_P(FaceDownTopProgramTest, ThePressThatTurnsAFaceDownTopIsListedWhereAClickTurnsIt)
{
    const int third = PileTopCard(TableauPiles[2]);
    ASSERT_GT(third, 0);
    ASSERT_FALSE(IsCardFaceDown(third));
    EXPECT_TRUE(PressesOf(ListLegalActions()).empty()) << "every top card is face up";
    SetCardFace(third, FaceDown);
    const Table before = Piles();

    const std::vector<LegalAction> presses = PressesOf(ListLegalActions());
    EXPECT_EQ(Piles(), before) << "listing turns nothing";
    if (!GetParam().turnsByClick) {
        EXPECT_TRUE(presses.empty());
        return;
    }
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].from, "Fila3");
    EXPECT_EQ(presses[0].pile, 2);
    EXPECT_TRUE(PlayLegalAction(presses[0]));
    EXPECT_FALSE(IsCardFaceDown(third)) << "the press turned the card";
    EXPECT_EQ(PileTopCard(TableauPiles[2]), third) << "and moved nothing";
    EXPECT_TRUE(PressesOf(ListLegalActions()).empty());
}

INSTANTIATE_TEST_SUITE_P(TurnAndMatchTurnToElevenNestor, FaceDownTopProgramTest,
                         ::testing::Values(TurnCase{112, true}, TurnCase{113, true}, TurnCase{104, false}));

// Turnabout: once the stock is out, a Ctrl press turns one of columns 3 to 10 round. The list
// offers that press for each of those columns (never for columns 1 and 2, and not before the stock
// is out, when the rule's refusal shows the player no box while the list asks), and playing it
// reverses the column and makes it build up. The window shows no column the asking turned.
class TurnaboutListProgramTest : public ProgramFixture {
protected:
    TurnaboutListProgramTest() : ProgramFixture(700, std::string(QV_SOURCE_DIR) + "/data/games") {}

    // Where a drag lets a card go over a pile: its top card, or its place when it is empty.
    static QPoint DropPointOf(const std::string& pile)
    {
        const bool tableau = pile.rfind("Fila", 0) == 0;
        const int index = std::stoi(pile.substr(4)) - 1;
        const std::string& cards = (tableau ? TableauPiles : FoundationPiles)[static_cast<std::size_t>(index)];
        return cards.empty() ? PilePoint(pile) : CardPoint(PileTopCard(cards));
    }
};

std::vector<LegalAction> CtrlPressesOf(const std::vector<LegalAction>& actions)
{
    std::vector<LegalAction> presses;
    std::copy_if(actions.begin(), actions.end(), std::back_inserter(presses),
                 [](const LegalAction& action) { return action.kind == ActionKind::PileClick && action.ctrl; });
    return presses;
}

TEST_F(TurnaboutListProgramTest, TheTurnOfAColumnIsListedOnceTheStockIsOut)
{
    const std::size_t boxes = services_.messages.shown.size();
    EXPECT_TRUE(CtrlPressesOf(ListLegalActions()).empty()) << "the stock still holds cards";
    EXPECT_EQ(services_.messages.shown.size(), boxes) << "the list asked the rule without showing its refusal";
    for (int click = 0; click < 10 && !StockPiles[0].empty(); ++click) {
        const std::vector<LegalAction> actions = ListLegalActions();
        const auto stock = std::find_if(actions.begin(), actions.end(),
                                        [](const LegalAction& action) { return action.kind == ActionKind::StockClick; });
        ASSERT_NE(stock, actions.end()) << "the stock deals";
        ASSERT_TRUE(PlayLegalAction(*stock));
    }
    ASSERT_TRUE(StockPiles[0].empty());
    const Table before = Piles();

    const std::vector<LegalAction> presses = CtrlPressesOf(ListLegalActions());
    EXPECT_EQ(Piles(), before) << "listing turns nothing";
    const ScreenCheckResult asked = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    EXPECT_TRUE(asked.same) << "after the asking: " << asked.Describe();
    std::vector<int> piles;
    for (const LegalAction& press : presses)
        piles.push_back(press.pile);
    EXPECT_EQ(piles, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9})) << "columns 3 to 10, each once";
    ASSERT_FALSE(presses.empty());

    const std::string column = TableauPiles[2];
    ASSERT_GE(PileCardCount(column), 2);
    ASSERT_TRUE(PlayLegalAction(presses[0]));
    const std::string& turned = TableauPiles[2];
    ASSERT_EQ(PileCardCount(turned), PileCardCount(column));
    for (int k = 0; k < PileCardCount(column); ++k)
        EXPECT_EQ(PileCardAt(turned, k), PileCardAt(column, PileCardCount(column) - 1 - k)) << "card " << k;
    EXPECT_EQ(DescribeAction(presses[0]), "Turn a column round");
}

// After a column is turned round, each column's top card dragged to each other pile: the drag is
// taken exactly where the list offers that move. The columns are turned one after another, so
// that columns building up and down lie side by side.
TEST_F(TurnaboutListProgramTest, AfterAColumnTurnTheListedMovesAreTheDragsThatAreTaken)
{
    for (int click = 0; click < 10 && !StockPiles[0].empty(); ++click)
        ClickAt(StockPoint());
    ASSERT_TRUE(StockPiles[0].empty());
    std::vector<std::string> targets;
    for (int p = 1; p <= 10; ++p)
        targets.push_back("Fila" + std::to_string(p));
    for (int f = 1; f <= 8; ++f)
        targets.push_back("Dest" + std::to_string(f));

    int taken = 0;
    for (const int turned : {2, 5, 9}) {
        const std::string column = "Fila" + std::to_string(turned + 1);
        ASSERT_FALSE(TableauPiles[static_cast<std::size_t>(turned)].empty()) << column;
        const Table before = Piles();
        ClickAt(PilePoint(column), Qt::ControlModifier);
        ASSERT_NE(Piles(), before) << column << " turned round";
        const Table position = Piles();
        const TableSnapshot staged = TakeTableSnapshot();
        const std::vector<LegalAction> actions = ListLegalActions();
        ASSERT_EQ(Piles(), position);
        for (int p = 0; p < 10; ++p) {
            const int card = PileTopCard(TableauPiles[static_cast<std::size_t>(p)]);
            if (card <= 0)
                continue;
            const std::string from = "Fila" + std::to_string(p + 1);
            for (const std::string& target : targets) {
                if (target == from)
                    continue;
                const int kind = target[0] == 'F' ? PileKind::Tableau : PileKind::Foundation;
                const int index = std::stoi(target.substr(4)) - 1;
                const bool listed = std::any_of(actions.begin(), actions.end(), [&](const LegalAction& action) {
                    return action.kind == ActionKind::Move && action.card == card && action.from == from &&
                           action.toKind == kind && action.toIndex == index;
                });
                Drag(CardPoint(card), DropPointOf(target));
                const bool dragged = Piles() != position;
                EXPECT_EQ(listed, dragged) << "after " << column << " turned: card " << card << " from " << from
                                           << " to " << target << (listed ? " listed" : " not listed")
                                           << (dragged ? ", the drag is taken" : ", the drag is refused");
                if (dragged) {
                    ++taken;
                    // The position put back whole (automatic play may have followed the drag).
                    RestoreTableSnapshot(staged);
                    TableServices::Get().DrawTable();
                    ASSERT_EQ(Piles(), position);
                }
            }
        }
    }
    EXPECT_GT(taken, 0) << "some drag is taken";
}

// A column of one card turned round holds the same card and builds the other way: the list offers
// that press too, and asking leaves the column building as it did.
TEST_F(TurnaboutListProgramTest, TheTurnOfAColumnOfOneCardIsListedAndAskingLeavesItsDirection)
{
    for (int click = 0; click < 10 && !StockPiles[0].empty(); ++click)
        ClickAt(StockPoint());
    ASSERT_TRUE(StockPiles[0].empty());
    // Column 5 keeps its first card; the cards over it go onto column 1.
    const std::string column = TableauPiles[4];
    ASSERT_GE(PileCardCount(column), 2);
    for (int k = PileCardCount(column) - 1; k >= 1; --k) {
        const int card = PileCardAt(column, k);
        TakeOutOfItsPile(card);
        TableauPiles[0] += CardCodeText(card);
    }
    ASSERT_EQ(PileCardCount(TableauPiles[4]), 1);
    const int directions = MainGame->SpecialCounters(0);

    const std::vector<LegalAction> presses = CtrlPressesOf(ListLegalActions());
    EXPECT_EQ(MainGame->SpecialCounters(0), directions) << "asking turns no column";
    const auto lone =
        std::find_if(presses.begin(), presses.end(), [](const LegalAction& press) { return press.pile == 4; });
    ASSERT_NE(lone, presses.end()) << "the column of one card is turned by a Ctrl press";
    ASSERT_TRUE(PlayLegalAction(*lone));
    EXPECT_NE(MainGame->SpecialCounters(0), directions) << "the press turned the column";
}

// Cribbage Patience, played to its end through the list alone: the press on the stock that deals
// the next hand is offered once both crib cards are laid away (and asking deals nothing), a snapshot
// puts the score and a game in progress back after a line that scored or ended the game, and the end
// of the game keeps its verdict, which the score decides.
class CribbageListProgramTest : public ProgramFixture {
protected:
    CribbageListProgramTest() : ProgramFixture(653, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

bool HoldsStockClick(const std::vector<LegalAction>& actions)
{
    return std::any_of(actions.begin(), actions.end(),
                       [](const LegalAction& action) { return action.kind == ActionKind::StockClick; });
}

TEST_F(CribbageListProgramTest, TheNextHandIsListedAndASnapshotPutsTheScoreAndTheGameBack)
{
    // A hand card (places 5 to 10) laid away into the crib (places 3 and 4).
    const auto layAway = [](const std::vector<LegalAction>& listed) {
        return std::find_if(listed.begin(), listed.end(), [](const LegalAction& action) {
            return action.kind == ActionKind::Move && action.from != "Fila3" && action.from != "Fila4";
        });
    };
    std::vector<LegalAction> actions = ListLegalActions();
    EXPECT_FALSE(HoldsStockClick(actions)) << "no crib card laid away yet";
    ASSERT_NE(layAway(actions), actions.end());
    ASSERT_TRUE(PlayLegalAction(*layAway(actions)));
    actions = ListLegalActions();
    EXPECT_FALSE(HoldsStockClick(actions)) << "one crib card laid away";
    ASSERT_NE(layAway(actions), actions.end());
    ASSERT_TRUE(PlayLegalAction(*layAway(actions)));
    const std::string scored = GetSetting(SettingsRecord::Score);
    EXPECT_NE(scored, "0") << "the second crib card scores the hand";
    const Table laidAway = Piles();
    actions = ListLegalActions();
    EXPECT_EQ(Piles(), laidAway) << "asking deals no hand";
    ASSERT_TRUE(HoldsStockClick(actions)) << "the next hand is a press on the stock";

    // Every hand played by its first listed action, the stock last, until the game ends.
    TableSnapshot beforeEnd = TakeTableSnapshot();
    for (int step = 0; step < 60 && GetSharedFlag(SharedFlags::GameInProgress) != 0; ++step) {
        actions = ListLegalActions();
        ASSERT_FALSE(actions.empty()) << "a game in progress with nothing to do, step " << step;
        beforeEnd = TakeTableSnapshot();
        const auto move = layAway(actions);
        ASSERT_TRUE(PlayLegalAction(move != actions.end() ? *move : actions.back()));
    }
    ASSERT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 0) << "the deck played out ends the game";
    EXPECT_EQ(LastGameEndWon(), SettingInt(SettingsRecord::Score) >= 81) << "the score decides the end";

    RestoreTableSnapshot(beforeEnd);
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1) << "the game goes on from the snapshot";
    EXPECT_EQ(GetSetting(SettingsRecord::Score), beforeEnd.score) << "the score before the last hand";
    EXPECT_TRUE(HoldsStockClick(ListLegalActions())) << "the last press is offered again";
}

// Twenty Turns: the count of cards put on the columns, which decides when a column card may go up,
// is read from the undo log. A snapshot keeps it, so that a search that keeps no history puts it
// back with the piles (without it, every column card could go up at any time), and a search that
// compacts the log keeps what play reads of it.
class TwentyCountListProgramTest : public ProgramFixture {
protected:
    TwentyCountListProgramTest() : ProgramFixture(646, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

TEST_F(TwentyCountListProgramTest, ASnapshotKeepsTheCountOfCardsPutOnTheColumns)
{
    const std::vector<LegalAction> actions = ListLegalActions();
    const auto stock = std::find_if(actions.begin(), actions.end(),
                                    [](const LegalAction& action) { return action.kind == ActionKind::StockClick; });
    ASSERT_NE(stock, actions.end());
    ASSERT_TRUE(PlayLegalAction(*stock));
    ASSERT_FALSE(StockPiles[1].empty()) << "a card on the waste";
    ISpecialFamilies& families = Services::SpecialFamilies();
    EXPECT_TRUE(families.IsTwentyCountReached()) << "no card put on a column yet";
    SetCodeList(CodeLog::Undo, GetCodeList(CodeLog::Undo) + "001,");
    EXPECT_FALSE(families.IsTwentyCountReached()) << "one card of twenty put on a column";

    const TableSnapshot snapshot = TakeTableSnapshot();
    ClearHistory(PileHistory);
    ClearCodeList(CodeLog::Undo);
    EXPECT_TRUE(families.IsTwentyCountReached());
    RestoreTableSnapshot(snapshot);
    EXPECT_FALSE(families.IsTwentyCountReached()) << "the snapshot put the count back";

    // 41 cards put on the columns, four deals, a code logged once.
    std::string log;
    for (int k = 0; k < 41; ++k)
        log += "001,";
    log += ",002,002,002,002,004,";
    SetCodeList(CodeLog::Undo, log);
    CompactUndoCodes();
    EXPECT_EQ(CountCodeInGroups(CodeLog::Undo, 1), 1) << "the count within the cycle of twenty";
    EXPECT_EQ(CountCodeInGroups(CodeLog::Undo, 2), 3) << "fewer than three, or three";
    EXPECT_EQ(CountCodeInGroups(CodeLog::Undo, 4), 1);
    EXPECT_FALSE(families.IsTwentyCountReached());
}

// Suit Call: two or more top cards of one suit, clicked, are a call that the stock covers. Each
// such suit is listed as one selection of its top cards, a suit shown once is not, and the listed
// call covers the called cards.
class SuitCallListProgramTest : public ProgramFixture {
protected:
    SuitCallListProgramTest() : ProgramFixture(670, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

TEST_F(SuitCallListProgramTest, EachSuitShownTwiceIsACallAndTheCallCoversItsCards)
{
    const auto topsOfSuit = [](int suit) {
        std::vector<int> tops;
        for (int p = 0; p < 4; ++p)
            if (CardSuit(PileTopCard(TableauPiles[static_cast<std::size_t>(p)])) == suit)
                tops.push_back(PileTopCard(TableauPiles[static_cast<std::size_t>(p)]));
        return tops;
    };
    const auto callsOf = [](const std::vector<LegalAction>& actions) {
        std::vector<LegalAction> calls;
        std::copy_if(actions.begin(), actions.end(), std::back_inserter(calls),
                     [](const LegalAction& action) { return action.kind == ActionKind::Selection; });
        return calls;
    };
    // The first deals of the scripted random source; a deal with no suit shown twice is dealt again.
    for (int deal = 0; deal < 10 && callsOf(ListLegalActions()).empty(); ++deal)
        Shortcut(Qt::Key_F2);
    const Table before = Piles();
    const std::vector<LegalAction> calls = callsOf(ListLegalActions());
    EXPECT_EQ(Piles(), before) << "asking calls nothing";
    ASSERT_FALSE(calls.empty()) << "no deal with a suit shown twice";
    std::vector<std::vector<int>> expected;
    for (int suit = 0; suit < 4; ++suit)
        if (topsOfSuit(suit).size() >= 2)
            expected.push_back(topsOfSuit(suit));
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t k = 0; k < calls.size(); ++k)
        EXPECT_EQ(calls[k].cards, expected[k]);

    const int stock = PileCardCount(StockPiles[0]);
    ASSERT_TRUE(PlayLegalAction(calls[0]));
    EXPECT_EQ(PileCardCount(StockPiles[0]), stock - static_cast<int>(calls[0].cards.size()));
    for (int card : calls[0].cards)
        EXPECT_NE(PileTopCard(TableauPiles[static_cast<std::size_t>(CardLocation(card) - 1)]), card)
            << "the called card is covered";
    EXPECT_TRUE(FoundationPiles[0].empty()) << "nothing left selected";
}

// Two Step: a place's top card goes onto the top of the place one or two places before it that
// shares its rank or suit. Every such drop is listed as a move into that place, and nothing else;
// the listed move closes the row up.
class TwoStepListProgramTest : public ProgramFixture {
protected:
    TwoStepListProgramTest() : ProgramFixture(671, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

TEST_F(TwoStepListProgramTest, EveryDropTheRowTakesIsListedAndPlayed)
{
    const std::vector<std::vector<int>> places = RowPlaces(TableauPiles[0]);
    std::vector<std::pair<int, int>> allowed;  // (card, place)
    for (int from = 0; from < static_cast<int>(places.size()); ++from)
        for (int to = from - 2; to < from; ++to)
            if (RowMoveAllowed(places, from, to))
                allowed.emplace_back(places[static_cast<std::size_t>(from)].back(), to);
    ASSERT_FALSE(allowed.empty()) << "the deal offers a drop";
    const Table before = Piles();
    std::vector<LegalAction> moves = ListLegalActions();
    EXPECT_EQ(Piles(), before) << "asking moves nothing";
    std::vector<std::pair<int, int>> listed;
    for (const LegalAction& move : moves) {
        ASSERT_EQ(move.kind, ActionKind::Move);
        EXPECT_EQ(move.toIndex, 0);
        EXPECT_EQ(move.from, "Fila1");
        listed.emplace_back(move.card, move.slot - 1);
    }
    std::sort(listed.begin(), listed.end());
    std::sort(allowed.begin(), allowed.end());
    EXPECT_EQ(listed, allowed);

    const LegalAction& first = moves.front();
    ASSERT_TRUE(PlayLegalAction(first));
    const std::vector<std::vector<int>> after = RowPlaces(TableauPiles[0]);
    EXPECT_EQ(after.size(), places.size() - 1) << "the row closed up";
    EXPECT_EQ(after[static_cast<std::size_t>(first.slot - 1)].back(), first.card);
}

// Waste Not: the stock lies off the table, and a press on the empty waste turns its next card. The
// list offers that press while the waste is empty (asking turns nothing), playing it turns one card
// through mouse play, and while the turned card waits on the waste no press turns another.
class HiddenStockListProgramTest : public ProgramFixture {
protected:
    HiddenStockListProgramTest() : ProgramFixture(884, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

TEST_F(HiddenStockListProgramTest, ThePressOnTheEmptyWasteIsListedAndTurnsTheHiddenStock)
{
    ASSERT_TRUE(StockPiles[1].empty());
    const int stock = PileCardCount(StockPiles[0]);
    ASSERT_GT(stock, 0);
    const Table dealt = Piles();
    const std::vector<LegalAction> actions = ListLegalActions();
    EXPECT_EQ(Piles(), dealt) << "asking turns nothing";
    const auto press = std::find_if(actions.begin(), actions.end(),
                                    [](const LegalAction& action) { return action.kind == ActionKind::StockClick; });
    ASSERT_NE(press, actions.end()) << "the press that turns the hidden stock is listed";
    EXPECT_EQ(press->pile, 0);

    const int next = PileTopCard(StockPiles[0]);
    ASSERT_TRUE(PlayLegalAction(*press));
    EXPECT_EQ(PileCardCount(StockPiles[0]), stock - 1) << "one card turned";
    const int location = CardLocation(next);
    EXPECT_TRUE(location == -98 || (location <= -1 && location >= -8)) << "on the waste, or played home at once";
    if (location == -98) {
        EXPECT_FALSE(HoldsStockClick(ListLegalActions())) << "the waste holds a card: no press turns the stock";
    }
}


// Second Wind: a click on the empty stock deals the waste's oldest cards to the reserves, once a
// game. The list offers that click while the deal is still to come; after it, even with a pass
// through the stock left, a click would do nothing, so the hint, the demonstration and the solver
// are not offered it.
class WasteToReservesListProgramTest : public ProgramFixture {
protected:
    WasteToReservesListProgramTest() : ProgramFixture(885, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

TEST_F(WasteToReservesListProgramTest, TheEmptyStockIsOfferedOnlyUntilTheWasteHasGoneToTheReserves)
{
    const auto stockClick = [](const std::vector<LegalAction>& actions) {
        return std::find_if(actions.begin(), actions.end(),
                            [](const LegalAction& action) { return action.kind == ActionKind::StockClick; });
    };
    for (int click = 0; click < 30 && !StockPiles[0].empty(); ++click) {
        const std::vector<LegalAction> actions = ListLegalActions();
        ASSERT_NE(stockClick(actions), actions.end()) << "the stock deals, click " << click;
        ASSERT_TRUE(PlayLegalAction(*stockClick(actions)));
    }
    ASSERT_TRUE(StockPiles[0].empty());
    ASSERT_GE(PileCardCount(StockPiles[1]), 4) << "the deal played fewer than four waste cards home";
    for (int r = 0; r < 4; ++r)
        ASSERT_TRUE(ReservePiles[static_cast<std::size_t>(r)].empty());

    std::vector<LegalAction> actions = ListLegalActions();
    ASSERT_NE(stockClick(actions), actions.end()) << "the deal to the reserves is offered";
    const int oldest = PileCardAt(StockPiles[1], 0);
    ASSERT_TRUE(PlayLegalAction(*stockClick(actions)));
    EXPECT_EQ(PileCardAt(ReservePiles[0], 0), oldest) << "the waste's oldest card went to the first reserve";

    // Second Wind's passes end with this deal; a game of the same redeal may allow more.
    GameParams.Set(Param::RedealsAllowed, MainGame->StockPass() + 1);
    ASSERT_TRUE(StockPassRemains());
    const Table dealt = Piles();
    actions = ListLegalActions();
    EXPECT_EQ(Piles(), dealt);
    EXPECT_EQ(stockClick(actions), actions.end()) << "a second click on the empty stock does nothing";
}

// The press on the empty stock where the waste holds no more cards than one press turns: the waste
// goes back over and the same cards come out again in the same order, so nothing is listed; with
// one card more the turn changes the waste, and is listed and plays.
struct EmptyStockCase {
    int code;
    int wasteCards;
    bool listed;
};

class EmptyStockListProgramTest : public ProgramFixture, public ::testing::WithParamInterface<EmptyStockCase> {
protected:
    EmptyStockListProgramTest() : ProgramFixture(GetParam().code, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

TEST_P(EmptyStockListProgramTest, TheTurnOfTheWasteIsListedOnlyWhereItChangesTheTable)
{
    const EmptyStockCase& c = GetParam();
    // The stock's cards but the waste's go under the first column, face down.
    std::string& stock = StockPiles[0];
    ASSERT_GE(PileCardCount(stock), c.wasteCards);
    while (!stock.empty()) {
        const int card = PileTopCard(stock);
        stock.erase(stock.size() - 3);
        if (PileCardCount(StockPiles[1]) < c.wasteCards) {
            AppendCardToPile(StockPiles, 1, card, FaceUp);
        } else {
            TableauPiles[0].insert(0, CardCodeText(card));
            SetCardFace(card, FaceDown);
        }
    }
    const Table before = Piles();
    const std::vector<LegalAction> actions = ListLegalActions();
    EXPECT_EQ(Piles(), before) << "asking turns nothing";
    const auto press = std::find_if(actions.begin(), actions.end(), [](const LegalAction& action) {
        return action.kind == ActionKind::StockClick && action.pile == 0;
    });
    ASSERT_EQ(press != actions.end(), c.listed);
    if (c.listed) {
        EXPECT_TRUE(PlayLegalAction(*press)) << "the listed turn changes the table";
    }
}

INSTANTIATE_TEST_SUITE_P(
    ThreeAndOneAClick, EmptyStockListProgramTest,
    ::testing::Values(EmptyStockCase{713, 3, false},  // three a click, three on the waste: the same three again
                      EmptyStockCase{713, 2, false},  // two on the waste: the same two again
                      EmptyStockCase{713, 4, true},   // four: the fourth comes back on top
                      EmptyStockCase{1, 2, true}));   // one a click: the bottom card comes back alone

// A run is listed exactly where a press on its first card lets it go and a drag plays it: a column
// whose own rule takes no sequence (a spring that takes no card, a column still shut) lets no run
// go, though the target would take it; a column whose rule the run follows does. The games move one
// card at a time: here any run may move, as long as it follows the rule of its column.
struct RunSourceCase {
    int code;
    int source;  // the column the run lies on, from 0
    int target;
    std::vector<int> run;  // from its first card up
    int targetTop;
    bool listed;
};

class RunSourceListProgramTest : public ProgramFixture, public ::testing::WithParamInterface<RunSourceCase> {
protected:
    RunSourceListProgramTest() : ProgramFixture(GetParam().code, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

constexpr int SuitCard(int suit, int rank) { return suit * 13 + rank; }  // hearts, diamonds, clubs, spades

TEST_P(RunSourceListProgramTest, ARunIsListedExactlyWhereMousePlayLetsItGo)
{
    const RunSourceCase& c = GetParam();
    GameParams.Set(Param::RunMoveRule, -1);
    GameParams.Set(Param::CheckRunOnDrop, 1);
    for (int card : c.run) {
        TakeOutOfItsPile(card);
        AppendCardToPile(TableauPiles, c.source, card, FaceUp);
    }
    TakeOutOfItsPile(c.targetTop);
    AppendCardToPile(TableauPiles, c.target, c.targetTop, FaceUp);
    TableServices::Get().DrawTable();
    const int first = c.run.front();
    const std::vector<LegalAction> actions = ListLegalActions();
    const auto move = std::find_if(actions.begin(), actions.end(), [&](const LegalAction& action) {
        return action.kind == ActionKind::Move && action.card == first && action.toKind == PileKind::Tableau &&
               action.toIndex == c.target;
    });
    EXPECT_EQ(move != actions.end(), c.listed) << (c.listed ? "the run is not listed" : "a run held fast is listed");

    // The drag of a player: taken exactly where the run is listed.
    const TableSnapshot staged = TakeTableSnapshot();
    Drag(CardPoint(first), PilePoint("Fila" + std::to_string(c.target + 1)));
    EXPECT_EQ(CardLocation(first) == c.target + 1, c.listed) << "the drag of the run";
    if (move == actions.end())
        return;
    // Played from the list, it leaves the table as the drag did.
    const Table dragged = Piles();
    RestoreTableSnapshot(staged);
    ASSERT_TRUE(PlayLegalAction(*move));
    EXPECT_EQ(Piles(), dragged);
}

INSTANTIATE_TEST_SUITE_P(
    SpringsAndShutColumns, RunSourceListProgramTest,
    ::testing::Values(
        // Five Springs: a run on a spring, and one on a stream, each onto the other stream's ten
        RunSourceCase{946, 0, 5, {SuitCard(3, 9), SuitCard(3, 8)}, SuitCard(3, 10), false},
        RunSourceCase{946, 6, 5, {SuitCard(0, 9), SuitCard(0, 8)}, SuitCard(0, 10), true},
        // Opening Doors: a run on the shut second column, onto the open first column
        RunSourceCase{920, 1, 0, {SuitCard(2, 9), SuitCard(1, 8)}, SuitCard(0, 10), false}));

// A listed move is played by offering the card only to its own target: the offers to the other
// piles, each of which the rules or the move's arrow refuse, change nothing. Played so, every move
// of the first positions of games with many piles, reserves, a waste or runs leaves the table that
// offering the card to every pile in the drop's order leaves.
class MovePlayProgramTest : public ProgramFixture, public ::testing::WithParamInterface<int> {
protected:
    MovePlayProgramTest() : ProgramFixture(GetParam(), std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// The move as the drop makes it with the card offered to every pile, its own target taken.
std::vector<std::string> LinesAfterOfferToEveryPile(const LegalAction& action)
{
    const DropHintSteps saved = CurrentDropHintSteps();
    DropHintSteps chooser;
    chooser.showHintArrow = [&](int card, int kind, int index, const PixelRect&, const PixelRect&) {
        return card == action.card && kind == action.toKind && index == action.toIndex;
    };
    chooser.isLastHintMove = [](int, int, int) { return true; };
    SetDropHintSteps(chooser);
    const int tutorMode = MainGame->TutorMode();
    MainGame->TutorMode() = 3;
    // The card's rectangle as a click finds it, else its place in its pile.
    ITableServices& table = TableServices::Get();
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!table.GetCardRect(action.card, left, top, right, bottom) && table.FindCardPoint(action.card, left, top)) {
        right = left + table.CardWidth();
        bottom = top + table.CardHeight();
    }
    std::vector<std::string> before;
    WritePositionLines(before);
    AutoMoveClickedCard(false, true, true, true, action.from, action.card, left, top, right, bottom);
    SetDropHintSteps(saved);
    std::vector<std::string> after;
    WritePositionLines(after);
    if (after != before && GetSharedFlag(SharedFlags::GameInProgress) != 0) {
        FillAndAutoplayAfterRelease();
        WritePositionLines(after);
    }
    MainGame->TutorMode() = static_cast<std::int16_t>(tutorMode);
    return after;
}

TEST_P(MovePlayProgramTest, AMoveOfferedOnlyToItsTargetLeavesWhatAnOfferToEveryPileLeaves)
{
    int compared = 0;
    for (int step = 0; step < 12; ++step) {
        const std::vector<LegalAction> actions = ListLegalActions();
        const TableSnapshot here = TakeTableSnapshot();
        for (const LegalAction& action : actions) {
            if (action.kind != ActionKind::Move || action.slot != 0)
                continue;
            // The automatic play after a move asks the hint's memory of the moves it suggested,
            // which a snapshot does not hold: each play starts from the same memory.
            const std::vector<HintMove> hints = HintHistory();
            PlayLegalAction(action);
            const std::vector<std::string> played = TakeTableSnapshot().lines;
            RestoreTableSnapshot(here);
            RestoreHintHistory(hints);
            EXPECT_EQ(played, LinesAfterOfferToEveryPile(action))
                << "step " << step << ": card " << action.card << " from " << action.from << " to kind "
                << action.toKind << " pile " << action.toIndex;
            RestoreTableSnapshot(here);
            RestoreHintHistory(hints);
            ++compared;
        }
        // On along the last listed action, a deal from the stock among them.
        if (actions.empty() || !PlayLegalAction(actions.back()))
            break;
    }
    EXPECT_GE(compared, 10) << "the positions offered moves to compare";
}

// A snapshot taken into one that held another position (a search keeps one for every action it
// plays) holds what a fresh one holds: no line, counter or log left over from the old position.
TEST_P(MovePlayProgramTest, ASnapshotTakenOverAnOldOneHoldsWhatAFreshOneHolds)
{
    TableSnapshot reused = TakeTableSnapshot();
    reused.lines.resize(reused.lines.size() + 3, "0011");  // longer than the table's
    reused.specialCounters.assign(6, 7);
    reused.score = "a score left over";
    reused.undoCodes = "001,002,003,";
    int compared = 0;
    for (int step = 0; step < 12; ++step) {
        const std::vector<LegalAction> actions = ListLegalActions();
        if (actions.empty())
            break;
        const TableSnapshot here = TakeTableSnapshot();
        for (const LegalAction& action : actions) {
            if (!PlayLegalAction(action))
                continue;
            TakeTableSnapshot(reused);
            const TableSnapshot fresh = TakeTableSnapshot();
            const auto fields = [](const TableSnapshot& s) {
                return std::tie(s.lines, s.stockPass, s.dealCounter, s.gameWon, s.gameInProgress, s.stopAutoplay,
                                s.score, s.moveCount, s.specialCounters, s.undoCodes);
            };
            EXPECT_EQ(fields(reused), fields(fresh)) << "step " << step << ": " << DescribeAction(action);
            RestoreTableSnapshot(here);
            ++compared;
        }
        PlayLegalAction(actions.back());
    }
    EXPECT_GE(compared, 10) << "the positions offered actions to play";
}

// Stall Rows (24 squared piles), Granary (bins and whole columns), Forty Thieves (a waste),
// FreeCell (cells, runs), Klondike (face-down cards, a waste turned again).
INSTANTIATE_TEST_SUITE_P(ManyPilesReservesWasteRuns, MovePlayProgramTest, ::testing::Values(756, 241, 5, 3, 1));

}  // namespace

// The games that pair the cards of rows: the stock's top card lies face up and is free, and a
// press on the stock adds it to a selection already begun. A free card of the bottom row with
// the stock's top card to complete it is a selection the list offers, the stock's card never first
// (a press on the stock with nothing selected turns the card over), and playing it discards both.
struct StockPartnerCase {
    int code;
    int rowRank;    // the free card of the bottom row
    int stockRank;  // the stock's top card that completes it
};

class StockTopPartnerProgramTest : public ProgramFixture, public ::testing::WithParamInterface<StockPartnerCase> {
protected:
    StockTopPartnerProgramTest() : ProgramFixture(GetParam().code, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

TEST_P(StockTopPartnerProgramTest, TheStocksTopCardCompletesASelectionBegunOnTheRow)
{
    const auto card = [](int rank, int suit) { return suit * 13 + rank; };
    const int rowCard = card(GetParam().rowRank, 0);
    const int stockCard = card(GetParam().stockRank, 1);
    std::string& bottomRow = TableauPiles[6];
    const int displaced = PileCardAt(bottomRow, 0);
    if (displaced != rowCard) {
        TakeOutOfItsPile(rowCard);
        bottomRow.replace(0, 3, CardCodeText(rowCard));
        StockPiles[0] = CardCodeText(displaced) + StockPiles[0];
    }
    TakeOutOfItsPile(stockCard);
    StockPiles[0] += CardCodeText(stockCard);
    SetCardFace(rowCard, FaceUp);
    SetCardFace(stockCard, FaceUp);
    ASSERT_EQ(PileTopCard(StockPiles[0]), stockCard);
    const Table before = Piles();

    const std::vector<LegalAction> actions = ListLegalActions();
    EXPECT_EQ(Piles(), before) << "listing moves nothing";
    const auto pair = std::find_if(actions.begin(), actions.end(), [&](const LegalAction& action) {
        return action.kind == ActionKind::Selection && action.cards == std::vector<int>{rowCard, stockCard};
    });
    ASSERT_NE(pair, actions.end()) << "the row card with the stock's top card is not offered";
    EXPECT_TRUE(std::none_of(actions.begin(), actions.end(), [&](const LegalAction& action) {
        return action.kind == ActionKind::Selection && action.cards.front() == stockCard;
    })) << "a selection begun with the stock's card, which a press would turn over";

    ASSERT_TRUE(PlayLegalAction(*pair));
    EXPECT_FALSE(CodeInString(CardCodeText(stockCard), StockPiles[0]));
    EXPECT_FALSE(CodeInString(CardCodeText(rowCard), bottomRow));
}

INSTANTIATE_TEST_SUITE_P(PyramidFallingSevens, StockTopPartnerProgramTest,
                         ::testing::Values(StockPartnerCase{106, 6, 7}, StockPartnerCase{110, 3, 4},
                                           StockPartnerCase{110, 12, 2}));

namespace {

// Royal Parade: every top card of the rows and the reserves that a place of the rows takes by its
// rules (a card building up by threes, a row's rank on a space, two lone cards trading places, an
// ace to the ace pile) is listed as a move there, and nothing else is; the stock's deal is listed
// only while every place of the three rows holds a card. Checked along a game played by the list's
// own moves and the stock's deals.
class RowsOfThreeRanksListProgramTest : public ProgramFixture {
protected:
    RowsOfThreeRanksListProgramTest() : ProgramFixture(484, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

using CardToPlace = std::pair<int, int>;  // (card, tableau pile)

std::vector<CardToPlace> DropsTheRowsTake()
{
    std::vector<int> tops;
    for (int p = 0; p < GameParams.TableauCount(); ++p)
        if (const int card = PileTopCard(TableauPiles[static_cast<std::size_t>(p)]); card > 0)
            tops.push_back(card);
    for (int r = 0; r < GameParams.ReserveCount(); ++r)
        if (const int card = PileTopCard(ReservePiles[static_cast<std::size_t>(r)]); card > 0)
            tops.push_back(card);
    std::vector<CardToPlace> drops;
    for (int card : tops)
        for (int p = 0; p < GameParams.TableauCount(); ++p)
            if (CardLocation(card) != p + 1 && CanPlaceOnTableau(TableauPiles, p, card))
                drops.emplace_back(card, p);
    std::sort(drops.begin(), drops.end());
    return drops;
}

TEST_F(RowsOfThreeRanksListProgramTest, EveryDropTheRowsTakeIsListed)
{
    int compared = 0;
    int deals = 0;
    int refusals = 0;
    for (int step = 0; step < 60; ++step) {
        const std::vector<LegalAction> actions = ListLegalActions();
        std::vector<CardToPlace> listed;
        const LegalAction* stock = nullptr;
        const LegalAction* move = nullptr;
        for (const LegalAction& action : actions) {
            if (action.kind == ActionKind::StockClick)
                stock = &action;
            if (action.kind != ActionKind::Move)
                continue;
            EXPECT_EQ(action.toKind, PileKind::Tableau) << "card " << action.card;
            listed.emplace_back(action.card, action.toIndex);
            if (move == nullptr)
                move = &action;
        }
        std::sort(listed.begin(), listed.end());
        const std::vector<CardToPlace> taken = DropsTheRowsTake();
        EXPECT_EQ(listed, taken) << "step " << step;
        compared += static_cast<int>(taken.size());
        bool spaceInRows = false;
        for (int p = 0; p < 24; ++p)
            spaceInRows = spaceInRows || TableauPiles[static_cast<std::size_t>(p)].empty();
        EXPECT_EQ(stock != nullptr, !spaceInRows && !StockPiles[0].empty()) << "step " << step;
        refusals += spaceInRows && !StockPiles[0].empty() ? 1 : 0;
        const bool deal = stock != nullptr && (move == nullptr || step % 4 == 0);
        deals += deal ? 1 : 0;
        const LegalAction* next = deal ? stock : move;
        if (next == nullptr || !PlayLegalAction(*next))
            break;
    }
    EXPECT_GE(compared, 20) << "the game offered drops to compare";
    EXPECT_GE(deals, 1) << "the stock dealt";
    EXPECT_GE(refusals, 1) << "a space held the stock back";
}

}  // namespace
