// own
#include "engine/play/autoplay.h"
#include "core/services/main_window_services.h"
#include "core/settings/shared_tables.h"
#include "engine/params/game_params.h"
#include "engine/play/drop_play.h"
#include "engine/game/main_game.h"
#include "engine/rules/scoring.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "platform/busy_guard.h"
#include "tests/support/mouse_play_fixture.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const int kAutoAceHearts = PlayCard(1, PlaySuit::Hearts);
const int kAutoTwoHearts = PlayCard(2, PlaySuit::Hearts);
const int kAutoThreeHearts = PlayCard(3, PlaySuit::Hearts);
const int kAutoAceSpades = PlayCard(1, PlaySuit::Spades);
const int kAutoKingClubs = PlayCard(13, PlaySuit::Clubs);
const int kAutoNineClubs = PlayCard(9, PlaySuit::Clubs);

// Automatic play on a fake table of known card places: which cards go where does not depend on the
// real layout.
class AutoplayTest : public MousePlayFixture {
protected:
    void Start(int code, const std::string& folder)
    {
        UseFakeTable();
        LoadGame(code, folder);
        MainGame->TableReady() = 1;
        UseAutoplay(true);
    }
    // The cards that arrived on foundations, in the order they arrived.
    std::vector<int> FoundationArrivals() const
    {
        std::vector<int> cards;
        for (const std::string& line : neighbours.log.Only({"CardCounterUpdateCard"})) {
            if (line.find("pileKind=5") == std::string::npos)
                continue;
            const std::size_t at = line.find("card=") + 5;
            cards.push_back(std::stoi(line.substr(at)));
        }
        return cards;
    }
};

}  // namespace

TEST_F(AutoplayTest, NothingHappensWhileAutomaticPlayIsOff)
{
    Start(FixtureGame::Klondike, FixtureGamesFolder());
    SetPosition({{"Fila1", {kAutoAceHearts}}});
    UseAutoplay(false);
    EXPECT_FALSE(AutoplayToFoundations());
    EXPECT_EQ(CardsOf("Fila1"), std::vector<int>{kAutoAceHearts});

    // Nor before the table is drawn.
    UseAutoplay(true);
    MainGame->TableReady() = 0;
    EXPECT_FALSE(AutoplayToFoundations());
    EXPECT_EQ(CardsOf("Fila1"), std::vector<int>{kAutoAceHearts});
}

TEST_F(AutoplayTest, CyclesRunUntilNothingMovesAndEachCardIsAnUndoStep)
{
    Start(FixtureGame::Klondike, FixtureGamesFolder());
    SetPosition({{"Fila1", {kAutoThreeHearts}}, {"Fila2", {kAutoTwoHearts}}, {"Fila3", {kAutoAceHearts}}});
    neighbours.log.Clear();
    EXPECT_TRUE(AutoplayToFoundations());
    EXPECT_EQ(CardsOf("Dest1"), (std::vector<int>{kAutoAceHearts, kAutoTwoHearts, kAutoThreeHearts}));
    EXPECT_EQ(UndoSteps(), 3);
    EXPECT_EQ(Moves(), 3);
    EXPECT_FALSE(IsTableBusy());
    EXPECT_TRUE(EveryCardOnceOnTable());
    // A second call finds nothing to do.
    EXPECT_FALSE(AutoplayToFoundations());
}

TEST_F(AutoplayTest, TheReservesAreTriedAgainAfterEachTableauCard)
{
    Start(3, BuiltinGamesFolder());  // FreeCell
    SetPosition({{"Appogg1", {kAutoTwoHearts}}, {"Fila1", {kAutoAceHearts}}, {"Fila2", {kAutoAceSpades}}}, {}, "Fila8");
    neighbours.log.Clear();
    AutoplayToFoundations();
    // The ace of hearts, then the two from the reserve before the next tableau pile's ace.
    const std::vector<int> arrivals = FoundationArrivals();
    ASSERT_GE(arrivals.size(), 3u);
    EXPECT_EQ((std::vector<int>{arrivals[0], arrivals[1], arrivals[2]}),
              (std::vector<int>{kAutoAceHearts, kAutoTwoHearts, kAutoAceSpades}));
}

TEST_F(AutoplayTest, AnAutomaticFaceUpBelongsToTheMoveBeforeIt)
{
    Start(FixtureGame::Klondike, FixtureGamesFolder());
    SetPosition({{"Fila1", {kAutoKingClubs, kAutoAceHearts}}}, {kAutoKingClubs});
    EXPECT_TRUE(AutoplayToFoundations());
    EXPECT_EQ(CardsOf("Dest1"), std::vector<int>{kAutoAceHearts});
    EXPECT_FALSE(IsCardFaceDown(kAutoKingClubs));
    EXPECT_EQ(UndoSteps(), 1);

    UndoRedoMove(true);
    EXPECT_EQ(CardsOf("Fila1"), (std::vector<int>{kAutoKingClubs, kAutoAceHearts}));
    EXPECT_TRUE(IsCardFaceDown(kAutoKingClubs));
}

TEST_F(AutoplayTest, InTheDemonstrationOneStepIsMadeAndAFaceUpIsAStepOfItsOwn)
{
    Start(FixtureGame::Klondike, FixtureGamesFolder());
    SetPosition({{"Fila1", {kAutoKingClubs, kAutoNineClubs}}, {"Fila2", {kAutoAceHearts}}, {"Fila3", {kAutoAceSpades}}},
                {kAutoNineClubs});
    UseAutoplay(false);
    // The demonstration's moves go through the hint arrow, which accepts them here.
    DropHintSteps hints;
    hints.showHintArrow = [](int, int, int, const PixelRect&, const PixelRect&) { return true; };
    hints.isLastHintMove = [](int, int, int) { return true; };
    SetDropHintSteps(hints);
    MainGame->TutorMode() = 3;
    // The face-down nine is turned: that is the whole step.
    EXPECT_TRUE(AutoplayToFoundations());
    EXPECT_FALSE(IsCardFaceDown(kAutoNineClubs));
    EXPECT_TRUE(CardsOf("Dest1").empty());
    EXPECT_EQ(UndoSteps(), 1);
    // Then one ace, not both.
    EXPECT_TRUE(AutoplayToFoundations());
    EXPECT_EQ(CardsOf("Fila2").size() + CardsOf("Fila3").size(), 1u);
    EXPECT_EQ(UndoSteps(), 2);
    MainGame->TutorMode() = 0;
    SetDropHintSteps({});
}

TEST_F(AutoplayTest, TheWasteIsNotPlayedWhenItLiesFaceDown)
{
    Start(FixtureGame::Klondike, FixtureGamesFolder());
    SetPosition({{"Mazzo_Vis", {kAutoAceHearts}}});
    GameParams.Set(Param::WasteFaceDown, 1);
    EXPECT_FALSE(AutoplayToFoundations());
    EXPECT_EQ(CardsOf("Mazzo_Vis"), std::vector<int>{kAutoAceHearts});
    GameParams.Set(Param::WasteFaceDown, 0);
    AutoplayToFoundations();
    EXPECT_EQ(CardsOf("Dest1"), std::vector<int>{kAutoAceHearts});
}

TEST_F(AutoplayTest, AWinEndsTheGameOnceAfterTheLastCycle)
{
    Start(FixtureGame::Klondike, FixtureGamesFolder());
    // Everything on the foundations but the kings.
    std::vector<PileCards> piles;
    for (int suit = 0; suit < 4; ++suit) {
        std::vector<int> run;
        for (int rank = 1; rank <= 12; ++rank)
            run.push_back(PlayCard(rank, suit));
        piles.push_back({"Dest" + std::to_string(suit + 1), run});
        piles.push_back({"Fila" + std::to_string(suit + 1), {PlayCard(13, suit)}});
    }
    SetPosition(piles, {}, "");
    InstallWinTestAndScoring();
    neighbours.log.Clear();
    AutoplayToFoundations();
    for (int suit = 0; suit < 4; ++suit)
        EXPECT_EQ(CardsOf("Dest" + std::to_string(suit + 1)).size(), 13u);
    EXPECT_EQ(neighbours.log.Count("AppendGameLog"), 1) << neighbours.log.Text();
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 0);
}
