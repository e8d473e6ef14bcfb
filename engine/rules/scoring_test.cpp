// own
#include "engine/rules/scoring.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/play/engine_play_steps.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/play/stock_actions.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "tests/support/rules_table_fixture.h"

// std
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class ScoringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameParams.Set(Param::FoundationCount, 4);
        GameParams.Set(Param::TableauCount, 4);
        GameParams.Set(Param::ReserveCount, 2);
        GameParams.Set(Param::CardCount, 52);
        SetSetting(SettingsRecord::ScoringMode, "01");
        SetSetting(SettingsRecord::Score, "0");
    }
    void TearDown() override
    {
        SetMoveFollowUps({});
        PlaySteps::Set(nullptr);
    }
    static std::string Score() { return GetSetting(SettingsRecord::Score); }
    // Every card of the one deck on the foundations, suit by suit.
    static void AllOnFoundations()
    {
        for (int suit = 0; suit < 4; ++suit) {
            std::string& pile = FoundationPiles[static_cast<std::size_t>(suit)];
            pile.clear();
            for (int rank = 1; rank <= 13; ++rank)
                pile += PileOf({CardOf(rank, suit)});
        }
    }

    RulesTable table;
};

}  // namespace

TEST_F(ScoringTest, AStandardGameStartsAtMinusTheDeckAndEarnsFivePerCardOutOfPlay)
{
    UpdateScore();
    EXPECT_EQ(Score(), "-52");
    EXPECT_EQ(table.neighbours.log.Only({"SetScoreLabel", "UpdateSeriesTotalScore"}),
              (std::vector<std::string>{"SetScoreLabel(score=\"-52\")", "UpdateSeriesTotalScore()"}));

    // A card played to a foundation through move execution scores 5.
    PlaySteps::Set(&EnginePlaySteps());
    InstallWinTestAndScoring();
    MainGame->FillPhase() = 2;
    TableauPiles[0] = PileOf({CardOf(1, 0), CardOf(2, 3)});
    ASSERT_TRUE(ExecuteMove(CardOf(2, 3), "Waste"));
    EXPECT_EQ(Score(), "-47");
    ASSERT_TRUE(ExecuteMove(CardOf(1, 0), "Dest1"));
    EXPECT_EQ(Score(), "-42");
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameWon), 1);

    StockPiles[2].clear();
    AllOnFoundations();
    UpdateScore();
    EXPECT_EQ(Score(), "208");
}

TEST_F(ScoringTest, TheStandardScoreStartsByTheDeckAndItsCorrections)
{
    struct Case {
        int stripped;
        int cards;
        int adjust;
        int jokers;
        int expected;
    };
    const Case cases[] = {
        {0, 52, 0, 0, -52}, {0, 104, 0, 0, -104}, {1, 104, 0, 0, -64}, {1, 52, 0, 0, -32},
        {2, 52, 0, 0, -28}, {3, 52, 0, 0, 0},     {0, 52, 2, 0, -42},  {0, 52, 0, 1, -57},
    };
    for (const Case& c : cases) {
        GameParams.Set(Param::StrippedDeck, c.stripped);
        GameParams.Set(Param::CardCount, c.cards);
        GameParams.Set(Param::ScoreAdjust, c.adjust);
        GameParams.Set(Param::JokerCount, c.jokers);
        EXPECT_EQ(StandardScore(), c.expected) << c.stripped << " " << c.cards << " " << c.adjust << " " << c.jokers;
    }
    // Foundations beyond the game's count are not counted.
    GameParams.Set(Param::StrippedDeck, 0);
    GameParams.Set(Param::CardCount, 52);
    GameParams.Set(Param::ScoreAdjust, 0);
    GameParams.Set(Param::JokerCount, 0);
    FoundationPiles[5] = PileOf({CardOf(1, 0)});
    EXPECT_EQ(StandardScore(), -52);
}

TEST_F(ScoringTest, OtherScoringModesScoreNothingAndAddScoreOnlyPublishes)
{
    SetSetting(SettingsRecord::ScoringMode, "02");
    FoundationPiles[0] = PileOf({CardOf(1, 0)});
    EXPECT_EQ(StandardScore(), 0);
    SetSetting(SettingsRecord::Score, "17");
    table.neighbours.log.Clear();
    AddScore(1);
    EXPECT_EQ(Score(), "17");
    EXPECT_EQ(table.neighbours.log.Count("SetScoreLabel"), 1);

    SetSetting(SettingsRecord::ScoringMode, "01");
    AddScore(1);
    EXPECT_EQ(Score(), "22");
    for (int family : {9, 59, 76, 77}) {
        GameParams.Set(Param::SpecialFamily, family);
        table.neighbours.log.Clear();
        AddScore(1);
        EXPECT_EQ(Score(), "22") << family;
        EXPECT_EQ(table.neighbours.log.Count("SetScoreLabel"), 0) << family;
    }
}

TEST_F(ScoringTest, SpecialFamiliesScoreByTheirOwnFormulas)
{
    struct Case {
        const char* what;
        int family;
        std::function<void()> setUp;
        int expected;
    };
    const std::vector<Case> cases = {
        {"34: codes 1, 15, 3 at the bottom", 34,
         [] {
             TableauPiles[0] = PileOf({1, 30});
             TableauPiles[1] = PileOf({15});
             TableauPiles[2] = PileOf({3});
         },
         -52 + 30},
        {"34: a code 4 on pile 2 stops the count", 34,
         [] {
             TableauPiles[0] = PileOf({1});
             TableauPiles[1] = PileOf({4});
             TableauPiles[2] = PileOf({3});
         },
         -52 + 10},
        {"42: queen, king, ace", 42,
         [] {
             TableauPiles[0] = PileOf({CardOf(12, 0), CardOf(13, 1), CardOf(1, 2)});
         },
         -52 + 15},
        {"42: queen, ace, king", 42,
         [] {
             TableauPiles[0] = PileOf({CardOf(12, 0), CardOf(1, 1), CardOf(13, 2)});
         },
         -52 + 5},
        {"96: a row holding an ace, a 2 and a 3 in slots 1 to 3", 96,
         [] {
             TableauPiles[0] = PileOf({CardOf(1, 0), CardOf(2, 1), CardOf(3, 2)});
         },
         -52 + 3 + 5 + 3},
        {"96: a king in slot 13 of the second pile, a queen in slot 12, other queens out of place", 96,
         [] {
             for (int rank = 1; rank <= 13; ++rank)
                 TableauPiles[1] += PileOf({rank == 13 ? CardOf(13, 0) : CardOf(12, 1)});
         },
         -52 + 9 + 10},
        {"96: every pile counts, ace to king on the second row and an ace on the fourth", 96,
         [] {
             for (int rank = 1; rank <= 13; ++rank)
                 TableauPiles[1] += PileOf({CardOf(rank, 0)});
             TableauPiles[3] = PileOf({CardOf(1, 1), CardOf(3, 1)});
         },
         -52 + 5 * 3 + 3 + 5 * 5 + 9 + 10 + 3},
        {"96: a gap in slot 1 scores nothing, a 2 above it does", 96,
         [] { TableauPiles[2] = "000" + PileOf({CardOf(2, 0)}); },
         -52 + 5},
        {"105: ace, 2, 3 in the first row's places 1 to 3", 105,
         [] {
             TableauPiles[0] = PileOf({CardOf(1, 0), CardOf(2, 1), CardOf(3, 2)});
         },
         -52 + 4 * (3 + 5 + 3)},
        {"105: a king in place 13 of the first row, a queen in place 12, other queens out of place", 105,
         [] {
             for (int rank = 1; rank <= 13; ++rank)
                 TableauPiles[0] += PileOf({rank == 13 ? CardOf(13, 0) : CardOf(12, 1)});
         },
         -52 + 4 * (9 + 10)},
        {"105: a second row of ace to king scores nothing", 105,
         [] {
             for (int rank = 1; rank <= 13; ++rank)
                 TableauPiles[1] += PileOf({CardOf(rank, 0)});
         },
         -52},
        {"100: every bottom card face down", 100,
         [] {
             for (int i = 0; i < 4; ++i) {
                 TableauPiles[static_cast<std::size_t>(i)] = PileOf({CardOf(i + 1, 0)});
                 SetCardFace(CardOf(i + 1, 0), FaceDown);
             }
         },
         -40},
        {"100: two bottom cards face up in their places", 100,
         [] {
             for (int i = 0; i < 4; ++i) {
                 TableauPiles[static_cast<std::size_t>(i)] = PileOf({CardOf(i + 1, 0)});
                 SetCardFace(CardOf(i + 1, 0), i < 2 ? FaceUp : FaceDown);
             }
         },
         -40 + 10},
        {"74 before the table is ready", 74, [] { MainGame->TableReady() = 0; }, 0},
        {"74: one column adds up to 30", 74,
         [] {
             MainGame->TableReady() = 1;
             const int ranks[] = {3, 7, 9, 11};
             for (int row = 0; row < 4; ++row)
                 TableauPiles[static_cast<std::size_t>(row)] = PileOf({CardOf(ranks[row], row)});
         },
         -52 + 20 + 20},
        {"76", 76, [] { FoundationPiles[0] = PileOf({1}); }, 0},
        {"77", 77, [] { FoundationPiles[0] = PileOf({1}); }, 0},
        {"41: two empty foundations after the first", 41, [] { FoundationPiles[2] = PileOf({1}); }, -52 + 40},
        {"43: a pile of nine down to the ace", 43,
         [] {
             for (int rank = 9; rank >= 1; --rank)
                 TableauPiles[0] += PileOf({CardOf(rank, 1)});
         },
         -52 + 225},
        {"73: king, queen, jack face up", 73,
         [] {
             TableauPiles[0] = PileOf({CardOf(13, 0), CardOf(12, 1), CardOf(11, 2)});
         },
         -52 + 15},
        {"73: a queen with no king below", 73,
         [] {
             TableauPiles[0] = PileOf({CardOf(12, 1), CardOf(11, 2)});
         },
         -52},
        {"98: a move spent, two slots right", 98,
         [] {
             SetSharedInt(SharedInts::MoveCount, 1);
             TableauPiles[0] = PileOf({CardOf(1, 0), CardOf(1, 3), CardOf(2, 3)});
         },
         -52 + 20 - 5},
        {"101: two piles hold a card", 101,
         [] {
             TableauPiles[0] = PileOf({1});
             TableauPiles[3] = "000";
         },
         -104 + 10},
        {"19: the row as dealt, every place holding one card", 19,
         [] {
             for (int code = 1; code <= 52; ++code)
                 TableauPiles[0] += (code > 1 ? "000" : "") + PileOf({code});
         },
         -52},
        {"19: three cards laid onto others, the closed places gone", 19,
         [] {
             TableauPiles[0] = PileOf({1, 14, 27}) + "000" + PileOf({2}) + "000" + PileOf({3, 16});
             for (int code = 4; code <= 52; ++code)
                 if (code != 14 && code != 16 && code != 27)
                     TableauPiles[0] += "000" + PileOf({code});
         },
         -52 + 15},
        {"19: the whole deck in one place scores the top", 19,
         [] {
             for (int code = 1; code <= 52; ++code)
                 TableauPiles[0] += PileOf({code});
         },
         208},
        {"35: ten per card on the second waste", 35,
         [] {
             StockPiles[2] = PileOf({1, 2});
         },
         -52 + 20},
        {"79: a king-down run in alternating colours on the third pile", 79,
         [] { TableauPiles[2] = PileOf({CardOf(13, 0), CardOf(12, 2), CardOf(11, 1)}); },
         -52 + 15},
        {"79: every card on the foundations scores as the run it would have made", 79,
         [] { AllOnFoundations(); },
         -52 + 5 * 52},
        {"37: ten per pair found, two per miss", 37,
         [] {
             StockPiles[2] = PileOf({1, 14, 2, 15});
             MainGame->MissCount() = 3;
         },
         -52 - 6 + 20},
    };
    for (const Case& c : cases) {
        ResetTableModel();
        SetSharedInt(SharedInts::MoveCount, 0);
        MainGame->MissCount() = 0;
        GameParams.Set(Param::SpecialFamily, c.family);
        c.setUp();
        UpdateScore();
        EXPECT_EQ(Score(), std::to_string(c.expected)) << c.what;
    }
}

TEST_F(ScoringTest, TheFamiliesOwnScoresArePublished)
{
    struct Case {
        int family;
        const char* scripted;
        int value;
    };
    const Case cases[] = {{57, "CheckRowSums.score", 48},
                          {58, "CheckFiveFoundationsSum.score", 23},
                          {81, "CheckMagicSquare.score", 500},
                          {82, "PileCountScore.score", -84},
                          {46, "ComputeGapsScore", -12}};
    for (const Case& c : cases) {
        GameParams.Set(Param::SpecialFamily, c.family);
        table.neighbours.families.results.Push(c.scripted, c.value);
        UpdateScore();
        EXPECT_EQ(Score(), std::to_string(c.value)) << c.family;
    }

    // The poker grid publishes its own total.
    GameParams.Set(Param::SpecialFamily, 9);
    SetSetting(SettingsRecord::Score, "5");
    table.neighbours.log.Clear();
    UpdateScore();
    EXPECT_EQ(table.neighbours.log.Count("ScorePokerSquares"), 1);
    EXPECT_EQ(table.neighbours.log.Count("SetScoreLabel"), 0);
    EXPECT_EQ(Score(), "5");
}

TEST_F(ScoringTest, FamilyHundredIsLostWhenNoPileCanGrowAndTheTargetIsMissed)
{
    GameParams.Set(Param::SpecialFamily, 100);
    GameParams.Set(Param::TargetScore, 20);
    SetSharedFlag(SharedFlags::GameInProgress, 1);
    TableauPiles[0] = PileOf({CardOf(1, 0)});

    // Never before the first move.
    UpdateScore();
    EXPECT_TRUE(table.services.messages.shown.empty());

    SetSharedInt(SharedInts::MoveCount, 1);
    UpdateScore();
    EXPECT_EQ(table.services.messages.Texts(), std::vector<std::string>{"The game is lost."});
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 0) << "the game has ended";
    EXPECT_EQ(Score(), "-35");
}

TEST_F(ScoringTest, BaccaratPointsCountEveryGroupThatReachedTheSecondWasteOnce)
{
    GameParams.Set(Param::SpecialFamily, 64);
    // Two recorded moves: the second waste held one card, then three.
    PileHistory[0] = {"", "", "0011", "", "", "001100210031"};
    StockPiles[2] = PileOf({1, 2, 3, 4});
    UpdateScore();
    EXPECT_EQ(
        table.neighbours.log.Only({"BaccaratPoints"}),
        (std::vector<std::string>{"BaccaratPoints(text=\"0011\",step=4)", "BaccaratPoints(text=\"00210031\",step=4)",
                                  "BaccaratPoints(text=\"004\",step=3)"}));
}
