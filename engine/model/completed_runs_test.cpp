// own
#include "engine/model/completed_runs.h"
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/play/engine_play_steps.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_drawing_services.h"
#include "engine/play/move_execution.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "engine/model/table_services.h"
#include "tests/support/rules_table_fixture.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class RecordingRunFlights final : public ITableServices {
public:
    std::vector<int> flown;
    std::vector<std::pair<int, int>> targets;
    void FlyCard(int card, int, int, int toX, int toY) override
    {
        flown.push_back(card);
        targets.emplace_back(toX, toY);
    }
};

// A run game of four tableau piles and two foundations; a move onto a tableau pile hands both
// piles to the completed-run step, as the engine's start-up installs it.
class CompletedRunsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlaySteps::Set(&EnginePlaySteps());
        TableServices::Set(&flights);
        GameParams.Set(Param::TableauCount, 4);
        GameParams.Set(Param::FoundationCount, 2);
        SetBase(97);
        MainGame->FillPhase() = 2;
        MainGame->SetFoundationLeft(0, 500);
        MainGame->SetFoundationLeft(1, 600);
        SetSharedFlag(SharedFlags::GameInProgress, 1);
        MoveFollowUps steps;
        steps.moveCompletedSequence = &MoveCompletedSequence;
        SetMoveFollowUps(steps);
    }
    void TearDown() override
    {
        SetMoveFollowUps({});
        TableServices::Set(nullptr);
        PlaySteps::Set(nullptr);
    }
    static void SetBase(int base)
    {
        for (int f = 0; f < 2; ++f)
            GameParams.Set(Param::FoundationBase.Number(f), base);
    }
    // King (bottom) to ace (top) of one suit, with a card of another suit at `odd` places from
    // the top (0: none).
    static std::string KingToAce(int suit, int odd = 0)
    {
        std::string pile;
        for (int rank = 13; rank >= 1; --rank) {
            const int fromTop = rank;  // the ace is the first from the top
            pile += CardCodeText(CardOf(rank, fromTop == odd ? (suit + 2) % 4 : suit));
        }
        return pile;
    }
    int Moves() const { return GetSharedInt(SharedInts::MoveCount); }

    RulesTable table;
    RecordingRunFlights flights;
};

}  // namespace

TEST_F(CompletedRunsTest, ACompletedRunFliesCardByCardAsOneMoveOfTheMoveBeforeIt)
{
    // The two of hearts completes the run on pile 2.
    std::string pile = KingToAce(0);
    TableauPiles[1] = pile.substr(0, pile.size() - 6);
    TableauPiles[0] = PileOf({CardOf(2, 0)});
    TableauPiles[3] = PileOf({CardOf(1, 0)});
    const std::string before0 = TableauPiles[0];
    const std::string before1 = TableauPiles[1];
    // The two goes over, then the ace completes the run.
    ASSERT_TRUE(ExecuteMove(CardOf(2, 0), "Fila2"));
    EXPECT_TRUE(FoundationPiles[0].empty());
    const int movesBefore = Moves();
    const int stepsBefore = SnapshotCount(PileHistory);
    ASSERT_TRUE(ExecuteMove(CardOf(1, 0), "Fila2"));

    EXPECT_TRUE(TableauPiles[1].empty());
    ASSERT_EQ(PileCardCount(FoundationPiles[0]), 13);
    EXPECT_EQ(PileCardAt(FoundationPiles[0], 0), CardOf(1, 0));
    EXPECT_EQ(PileTopCard(FoundationPiles[0]), CardOf(13, 0));
    ASSERT_EQ(flights.flown.size(), 13u);
    EXPECT_EQ(flights.flown.front(), CardOf(1, 0));
    EXPECT_EQ(flights.targets.front().first, 500);
    // The ace's move and the transfer: one undo step, and the transfer is one move of its own.
    EXPECT_EQ(SnapshotCount(PileHistory), stepsBefore + 1);
    EXPECT_EQ(Moves(), movesBefore + 2);

    UndoRedoMove(true);
    EXPECT_TRUE(FoundationPiles[0].empty());
    EXPECT_EQ(TableauPiles[1], before1 + CardCodeText(CardOf(2, 0)));
    EXPECT_EQ(TableauPiles[3], PileOf({CardOf(1, 0)}));
}

TEST_F(CompletedRunsTest, WhatCountsAsACompletedRun)
{
    struct Case {
        const char* what;
        int base;
        int tableauRule;
        std::vector<int> pile;  // bottom first
        std::vector<int> faceDown;
        bool moves;
    };
    std::vector<int> hearts;  // king to ace
    for (int rank = 13; rank >= 1; --rank)
        hearts.push_back(CardOf(rank, 0));
    std::vector<int> withSpade = hearts;
    withSpade[13 - 6] = CardOf(6, 3);  // the sixth card from the top
    std::vector<int> alternating;       // king to ace, red and black in turn
    for (int rank = 13; rank >= 1; --rank)
        alternating.push_back(CardOf(rank, rank % 2 == 0 ? 0 : 3));
    std::vector<int> sameColour;  // hearts and diamonds mixed
    for (int rank = 13; rank >= 1; --rank)
        sameColour.push_back(CardOf(rank, rank % 2 == 0 ? 0 : 1));
    std::vector<int> aceToKing;  // ace at the bottom, king on top
    for (int rank = 1; rank <= 13; ++rank)
        aceToKing.push_back(CardOf(rank, 2));
    std::vector<int> chain;  // neighbours of any suit, over the king-ace wrap: 7..1 then 13..8
    for (int rank : {8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6, 7})
        chain.push_back(CardOf(rank, rank % 4));
    std::vector<int> shortChain = {CardOf(9, 1), CardOf(4, 2), CardOf(5, 1), CardOf(6, 2), CardOf(7, 3)};
    for (int rank : {8, 9, 10, 11, 12, 13, 1, 2})
        shortChain.push_back(CardOf(rank, 0));
    std::vector<int> brokenRanks = hearts;
    brokenRanks[13 - 6] = CardOf(9, 3);  // a nine where the six belongs
    std::vector<int> fourteen = hearts;
    fourteen.insert(fourteen.begin(), CardOf(5, 3));

    const Case cases[] = {
        {"97: one suit, ace on top", 97, 0, hearts, {}, true},
        {"97: a spade sixth from the top", 97, 0, withSpade, {}, false},
        {"97: a face-down card among the thirteen", 97, 0, hearts, {CardOf(4, 0)}, false},
        {"97: cards under the run do not matter", 97, 0, fourteen, {CardOf(5, 3)}, true},
        {"83: one suit", 83, 0, hearts, {}, true},
        {"83: two suits of one colour", 83, 0, sameColour, {}, false},
        {"98: one colour", 98, 0, sameColour, {}, true},
        {"98: alternating colours", 98, 0, alternating, {}, false},
        {"82, in-suit tableau", 82, 0, hearts, {}, true},
        {"82, in-suit tableau, two suits", 82, 0, sameColour, {}, false},
        {"82, alternating tableau", 82, 3, alternating, {}, true},
        {"82, alternating tableau, one colour", 82, 3, sameColour, {}, false},
        {"82, any-suit tableau: only ranks", 82, 2, withSpade, {}, true},
        {"95: king on top", 95, 0, aceToKing, {}, true},
        {"95: ace on top is no run", 95, 0, hearts, {}, false},
        {"99: a neighbour chain over the wrap", 99, 0, chain, {}, true},
        {"99: a break in the chain", 99, 0, brokenRanks, {}, false},
        {"99: suits do not matter", 99, 0, withSpade, {}, true},
        {"99: a short chain on face-down cards", 99, 0, shortChain,
         {CardOf(9, 1), CardOf(4, 2), CardOf(5, 1), CardOf(6, 2), CardOf(7, 3)}, false},
        {"99: a face-down card among the thirteen", 99, 0, chain, {CardOf(3, 3)}, false},
        {"twelve cards", 97, 0, std::vector<int>(hearts.begin() + 1, hearts.end()), {}, false},
    };
    for (const Case& c : cases) {
        ResetTableModel();
        SetBase(c.base);
        GameParams.Set(Param::TableauBuildRule.Number(0), c.tableauRule);
        std::string pile;
        for (int card : c.pile)
            pile += CardCodeText(card);
        TableauPiles[0] = pile;
        for (int card : c.faceDown)
            SetCardFace(card, FaceDown);
        flights.flown.clear();

        MoveCompletedSequence(0);
        const int expectedLeft = c.moves ? static_cast<int>(c.pile.size()) - 13 : static_cast<int>(c.pile.size());
        EXPECT_EQ(PileCardCount(TableauPiles[0]), expectedLeft) << c.what;
        EXPECT_EQ(PileCardCount(FoundationPiles[0]), c.moves ? 13 : 0) << c.what;
        EXPECT_EQ(flights.flown.size(), c.moves ? 13u : 0u) << c.what;
    }
}

TEST_F(CompletedRunsTest, TheNextRunGoesToTheNextEmptyRunFoundation)
{
    FoundationPiles[0] = KingToAce(3);
    TableauPiles[2] = KingToAce(1);
    MoveCompletedSequence(2);
    EXPECT_TRUE(TableauPiles[2].empty());
    EXPECT_EQ(PileCardCount(FoundationPiles[1]), 13);
    EXPECT_EQ(flights.targets.front().first, 600);

    // With every run foundation full, a run stays.
    TableauPiles[2] = KingToAce(2);
    flights.flown.clear();
    MoveCompletedSequence(2);
    EXPECT_EQ(PileCardCount(TableauPiles[2]), 13);
    EXPECT_TRUE(flights.flown.empty());
}

TEST_F(CompletedRunsTest, ARunFoundationOffTheTableSendsTheRunToTheSecondWaste)
{
    MainGame->SetFoundationLeft(0, -10000);
    MainGame->SetStockLeft(2, 42);
    TableauPiles[0] = KingToAce(0);
    const int movesBefore = Moves();
    MoveCompletedSequence(0);
    EXPECT_TRUE(TableauPiles[0].empty());
    EXPECT_TRUE(FoundationPiles[0].empty());
    EXPECT_EQ(PileCardCount(StockPiles[2]), 13);
    EXPECT_EQ(flights.targets.front().first, 42);
    EXPECT_EQ(Moves(), movesBefore + 1);
    EXPECT_EQ(SnapshotCount(PileHistory), 0);
}

TEST_F(CompletedRunsTest, PilesOutsideTheTableauAndGamesWithoutRunFoundationsAreLeftAlone)
{
    TableauPiles[5] = KingToAce(0);  // beyond TableauCount 4
    MoveCompletedSequence(5);
    MoveCompletedSequence(-1);
    MoveCompletedSequence(40);
    EXPECT_EQ(PileCardCount(TableauPiles[5]), 13);

    SetBase(1);
    TableauPiles[0] = KingToAce(0);
    MoveCompletedSequence(0);
    EXPECT_EQ(PileCardCount(TableauPiles[0]), 13);
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 0);
}

TEST_F(CompletedRunsTest, SortingAFoundationIsStableByCardCode)
{
    FoundationPiles[1] = PileOf({45, 12, 45, 3});
    SortFoundation(1);
    EXPECT_EQ(FoundationPiles[1], PileOf({3, 12, 45, 45}));
    FoundationPiles[0] = PileOf({7});
    SortFoundation(0);
    EXPECT_EQ(FoundationPiles[0], PileOf({7}));
}
