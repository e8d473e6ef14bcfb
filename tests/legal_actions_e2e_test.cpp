// The hint in the selection games, as a player meets them in the program
// started through its real start-up (tests/support/program_fixture.h) on the built-in games.

// own
#include "core/card_numbers.h"
#include "core/settings_record.h"
#include "core/shared_tables.h"
#include "engine/end_game.h"
#include "engine/hints.h"
#include "engine/legal_actions.h"
#include "engine/main_game.h"
#include "engine/table_model.h"
#include "platform/canvas.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/table_boxes.h"
#include "table/drawing/table_surfaces.h"
#include "tests/support/program_fixture.h"

// std
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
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
    EXPECT_TRUE(std::none_of(HintHistory().begin(), HintHistory().end(),
                             [](const HintMove& move) { return move.card == 0; }))
        << "the hint points at the cards of a pair, not at the stock";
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

}  // namespace
