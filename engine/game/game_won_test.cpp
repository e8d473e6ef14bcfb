// own
#include "engine/game/game_won.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/end_game.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "tests/support/life_cycle_fixture.h"
#include "tests/support/rules_table_fixture.h"

// std
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class WinTestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameParams.Set(Param::FoundationCount, 4);
        GameParams.Set(Param::TableauCount, 4);
        GameParams.Set(Param::ReserveCount, 2);
        GameParams.Set(Param::CardCount, 52);
    }
    RulesTable table;
};

const int kKingSpades = CardOf(13, 3);
const int kKingHearts = CardOf(13, 0);
const int kQueenHearts = CardOf(12, 0);
const int kQueenClubs = CardOf(12, 2);
const int kTen = CardOf(10, 1);

// A row of 13 gaps with the card in the first slot (0: a gap there too).
std::string GridRow(int firstCard)
{
    std::string row = PileOf({firstCard});
    for (int j = 1; j < 13; ++j)
        row += "000";
    return row;
}

}  // namespace

TEST_F(WinTestTest, APlainGameIsWonWhenNothingIsLeftToPlay)
{
    FoundationPiles[0] = PileOf({CardOf(1, 0), CardOf(2, 0)});
    StockPiles[2] = PileOf({CardOf(5, 1), CardOf(6, 1)});
    EXPECT_TRUE(IsGameWon()) << "cards left on the second waste do not prevent the win";

    struct Case {
        const char* what;
        PileList* piles;
        int index;
    };
    const Case cases[] = {
        {"a card in the stock", &StockPiles, 0},
        {"a card on the waste", &StockPiles, 1},
        {"a card on a tableau pile", &TableauPiles, 3},
        {"a card in a reserve", &ReservePiles, 1},
    };
    for (const Case& c : cases) {
        (*c.piles)[static_cast<std::size_t>(c.index)] = PileOf({kTen});
        EXPECT_FALSE(IsGameWon()) << c.what;
        EXPECT_FALSE(IsStandardWin()) << c.what;
        (*c.piles)[static_cast<std::size_t>(c.index)].clear();
    }
    // Piles beyond the game's count are not looked at.
    TableauPiles[4] = PileOf({kTen});
    EXPECT_TRUE(IsGameWon());
}

TEST_F(WinTestTest, SpecialFamiliesHaveTestsOfTheirOwn)
{
    struct Case {
        const char* what;
        int family;
        std::function<void()> setUp;
        bool won;
    };
    const std::vector<Case> cases = {
        {"87: every pile reduced to gaps", 87, [] { TableauPiles[0] = "000000"; }, true},
        {"87: a card left among gaps", 87, [] { TableauPiles[0] = "000" + PileOf({kTen}) + "000"; }, false},
        {"85: one card on one pile", 85, [] { TableauPiles[2] = PileOf({kTen}); }, true},
        {"85: one card on each of two piles", 85,
         [] {
             TableauPiles[0] = PileOf({kTen});
             TableauPiles[1] = PileOf({kKingHearts});
         },
         false},
        {"85: a pile of two cards", 85,
         [] {
             TableauPiles[0] = PileOf({kTen, kKingHearts});
         },
         false},
        {"41: one foundation", 41,
         [] {
             GameParams.Set(Param::FoundationCount, 1);
             FoundationPiles[0] = PileOf({kTen});
             TableauPiles[0] = PileOf({kKingHearts});
         },
         true},
        {"41: a card on foundation 2", 41, [] { FoundationPiles[1] = PileOf({kTen}); }, false},
        {"74: gap, 10, 10, 10", 74,
         [] {
             TableauPiles[0] = GridRow(0);
             for (int row = 1; row < 4; ++row)
                 TableauPiles[static_cast<std::size_t>(row)] = GridRow(CardOf(10, row));
         },
         true},
        {"74: 10, gap, 10, 10", 74,
         [] {
             TableauPiles[0] = GridRow(CardOf(10, 0));
             TableauPiles[1] = GridRow(0);
             TableauPiles[2] = GridRow(CardOf(10, 2));
             TableauPiles[3] = GridRow(CardOf(10, 3));
         },
         false},
        {"74: four gaps", 74,
         [] {
             for (int row = 0; row < 4; ++row)
                 TableauPiles[static_cast<std::size_t>(row)] = GridRow(0);
         },
         true},
        {"79: a black king with a red queen", 79,
         [] {
             TableauPiles[2] = PileOf({kKingSpades, kQueenHearts});
         },
         true},
        {"79: a king and a queen of one colour", 79,
         [] {
             TableauPiles[2] = PileOf({kKingSpades, kQueenClubs});
         },
         false},
        {"79: a queen at the bottom", 79, [] { TableauPiles[3] = PileOf({kQueenHearts}); }, false},
        {"79: a card on the first pile", 79, [] { TableauPiles[0] = PileOf({kKingSpades}); }, false},
        {"4 without the joker: piles of gaps count as empty", 4, [] { TableauPiles[1] = "000000"; }, true},
        {"4 without the joker: a card left", 4, [] { TableauPiles[1] = "000" + PileOf({kTen}); }, false},
        {"4 with the joker: 52 cards on the second waste", 4,
         [] {
             GameParams.Set(Param::JokerCount, 1);
             StockPiles[2] = std::string(156, '1');
             TableauPiles[0] = PileOf({kTen});
         },
         true},
        {"4 with the joker: 51 cards", 4,
         [] {
             GameParams.Set(Param::JokerCount, 1);
             StockPiles[2] = std::string(153, '1');
         },
         false},
        {"34: the score equals the target", 34,
         [] {
             GameParams.Set(Param::TargetScore, 40);
             SetSetting(SettingsRecord::Score, "40");
         },
         true},
        {"34: one point short", 34,
         [] {
             GameParams.Set(Param::TargetScore, 40);
             SetSetting(SettingsRecord::Score, "39");
         },
         false},
        {"31: an ace on every pile", 31,
         [] {
             for (int i = 0; i < 4; ++i)
                 TableauPiles[static_cast<std::size_t>(i)] = PileOf({CardOf(1, i)});
         },
         true},
        {"31: a two among the aces", 31,
         [] {
             for (int i = 0; i < 4; ++i)
                 TableauPiles[static_cast<std::size_t>(i)] = PileOf({CardOf(i == 2 ? 2 : 1, i)});
         },
         false},
        {"98: red, black, red, black on every pile", 98,
         [] {
             for (int i = 0; i < 4; ++i)
                 TableauPiles[static_cast<std::size_t>(i)] =
                     PileOf({CardOf(1 + i, 0), CardOf(1 + i, 2), CardOf(5 + i, 1), CardOf(5 + i, 3)});
         },
         true},
        {"98: a pile of three", 98,
         [] {
             for (int i = 0; i < 4; ++i)
                 TableauPiles[static_cast<std::size_t>(i)] =
                     PileOf({CardOf(1 + i, 0), CardOf(1 + i, 2), CardOf(5 + i, 1), CardOf(5 + i, 3)});
             TableauPiles[3].resize(9);
         },
         false},
        {"32: rows rising by suit from a 2, the first ending in a gap", 32,
         [] {
             TableauPiles[0] = PileOf({CardOf(2, 0), CardOf(3, 0), CardOf(4, 0), 0});
             TableauPiles[1] = PileOf({CardOf(2, 1), CardOf(3, 1), kTen});
         },
         true},
        {"32: a row out of suit", 32,
         [] {
             TableauPiles[0] = PileOf({CardOf(2, 0), CardOf(3, 1), CardOf(4, 0), 0});
         },
         false},
        {"43: a pile of nine down to the ace", 43,
         [] {
             for (int rank = 9; rank >= 1; --rank)
                 TableauPiles[1] += PileOf({CardOf(rank, rank % 4)});
         },
         true},
        {"55: the stock is empty, the tableau full", 55, [] { TableauPiles[0] = PileOf({kTen}); }, true},
        {"55: a card in the stock", 55, [] { StockPiles[0] = PileOf({kTen}); }, false},
        {"64: piles 1 to 3 empty, pile 4 not", 64, [] { TableauPiles[3] = PileOf({kTen}); }, true},
        {"99: bottom cards of one colour", 99,
         [] {
             TableauPiles[0] = PileOf({CardOf(3, 2), kQueenHearts});
             TableauPiles[2] = PileOf({CardOf(4, 3)});
         },
         true},
        {"99: bottom cards of two colours", 99,
         [] {
             TableauPiles[0] = PileOf({CardOf(3, 2)});
             TableauPiles[2] = PileOf({kQueenHearts});
         },
         false},
        {"96: every pile ace up to its top, one empty", 96,
         [] {
             for (int i = 0; i < 3; ++i)
                 for (int rank = 1; rank <= 13 - i; ++rank)
                     TableauPiles[static_cast<std::size_t>(i)] += PileOf({CardOf(rank, i)});
         },
         true},
        {"96: a first row of ace to king, a second row out of place", 96,
         [] {
             for (int rank = 1; rank <= 13; ++rank) {
                 TableauPiles[0] += PileOf({CardOf(rank, 0)});
                 TableauPiles[1] += PileOf({CardOf(14 - rank, 1)});
             }
         },
         false},
        {"96: a gap in a pile's slot", 96, [] { TableauPiles[0] = PileOf({CardOf(1, 0), 0}); }, false},
        {"105: a first row of ace to king, a second row out of place", 105,
         [] {
             for (int rank = 1; rank <= 13; ++rank) {
                 TableauPiles[0] += PileOf({CardOf(rank, 0)});
                 TableauPiles[1] += PileOf({CardOf(14 - rank, 1)});
             }
         },
         true},
        {"105: a first row ace to queen", 105,
         [] {
             for (int rank = 1; rank <= 12; ++rank)
                 TableauPiles[0] += PileOf({CardOf(rank, 0)});
         },
         false},
        {"33: the stock and the waste empty, a card left on the rows", 33,
         [] { TableauPiles[2] = PileOf({kTen}); }, false},
        {"33: nothing left to play", 33, [] { FoundationPiles[0] = PileOf({kTen}); }, true},
        {"106: the stock and the waste empty, cards on the rows", 106,
         [] { TableauPiles[2] = PileOf({kTen}); }, true},
        {"106: a card left on the waste", 106, [] { StockPiles[1] = PileOf({kTen}); }, false},
    };
    for (const Case& c : cases) {
        ResetTableModel();
        GameParams.Set(Param::FoundationCount, 4);
        GameParams.Set(Param::JokerCount, 0);
        GameParams.Set(Param::SpecialFamily, c.family);
        c.setUp();
        EXPECT_EQ(IsGameWon(), c.won) << c.what;
    }
}

TEST_F(WinTestTest, TheFamiliesOwnChecksDecideAndShowNothing)
{
    struct Case {
        int family;
        const char* call;
    };
    const Case cases[] = {
        {44, "IsTopSumNinetyOne"}, {57, "CheckRowSums"}, {58, "CheckFiveFoundationsSum"}, {81, "CheckMagicSquare"}};
    for (const Case& c : cases) {
        GameParams.Set(Param::SpecialFamily, c.family);
        table.neighbours.families.results.Push(c.call, 1);
        EXPECT_TRUE(IsGameWon()) << c.family;
        EXPECT_FALSE(IsGameWon()) << c.family;
    }
    EXPECT_TRUE(table.services.messages.shown.empty()) << "the test itself shows no message";

    GameParams.Set(Param::SpecialFamily, 46);
    GameParams.Set(Param::TargetScore, 30);
    table.neighbours.families.results.Push("ComputeGapsScore", 30);
    EXPECT_TRUE(IsGameWon());
}

TEST_F(WinTestTest, KingDownPilesScoreEveryCardUpToTheFirstBreak)
{
    GameParams.Set(Param::TableauCount, 5);
    TableauPiles[2] = PileOf({kKingSpades, kQueenHearts, CardOf(11, 3)});
    TableauPiles[3] = PileOf({kKingHearts, CardOf(12, 1), CardOf(11, 3)});
    int score = 0;
    EXPECT_FALSE(CheckKingDownPiles(score));
    // Three cards of pile 3 and the king of pile 4.
    EXPECT_EQ(score, -52 + 5 * 4);
}

namespace {
using FamilyWinMessageTest = LifeCycleFixture;
}

TEST_F(FamilyWinMessageTest, TheNinetyOneMessageIsShownOnceAtTheEnd)
{
    StartPlaying();
    GameParams.Set(Param::SpecialFamily, 44);
    fakes.families.results.Always("IsTopSumNinetyOne", 1);
    for (int test = 0; test < 3; ++test)
        EXPECT_TRUE(IsGameWon());
    EXPECT_TRUE(services.messages.shown.empty());

    SetSharedFlag(SharedFlags::GameWon, 1);
    EXPECT_TRUE(EndGame());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "Your sequence is equal to 91.\rThe game is won.");
    EXPECT_EQ(services.messages.shown[0].caption, "Game won");
}
