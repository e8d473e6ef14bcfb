// own
#include "special/poker_squares.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/model/table_model.h"
#include "platform/waits.h"
#include "special/special_families.h"
#include "tests/support/mouse_play_fixture.h"

// std
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int PokerHeart(int rank) { return PlayCard(rank, PlaySuit::Hearts); }
constexpr int PokerDiamond(int rank) { return PlayCard(rank, PlaySuit::Diamonds); }
constexpr int PokerClub(int rank) { return PlayCard(rank, PlaySuit::Clubs); }
constexpr int PokerSpade(int rank) { return PlayCard(rank, PlaySuit::Spades); }

struct PokerCase {
    const char* what;
    std::array<int, 5> cards;
    int points;
    const char* name;
};

TEST(PokerHandTest, FiveCardsScoreAsTheirBestHand)
{
    const PokerCase cases[] = {
        {"royal flush, in any order", {PokerSpade(12), PokerSpade(1), PokerSpade(10), PokerSpade(13), PokerSpade(11)}, 100, "Royal Flush"},
        {"ace-2-3-4-king of one suit", {PokerHeart(1), PokerHeart(2), PokerHeart(3), PokerHeart(4), PokerHeart(13)}, 75, "Straight Flush"},
        {"ace-2-3-4-king of mixed suits", {PokerHeart(1), PokerClub(2), PokerHeart(3), PokerHeart(4), PokerHeart(13)}, 0, ""},
        {"ace-2-jack-queen-king of one suit", {PokerClub(1), PokerClub(2), PokerClub(11), PokerClub(12), PokerClub(13)}, 75, "Straight Flush"},
        {"5 to 9 of one suit", {PokerDiamond(5), PokerDiamond(6), PokerDiamond(7), PokerDiamond(8), PokerDiamond(9)}, 75, "Straight Flush"},
        {"four of a kind", {PokerHeart(9), PokerClub(9), PokerSpade(9), PokerDiamond(9), PokerHeart(2)}, 50, "Four of a Kind"},
        {"full house", {PokerHeart(9), PokerClub(9), PokerSpade(9), PokerDiamond(2), PokerHeart(2)}, 25, "Full House"},
        {"flush", {PokerHeart(9), PokerHeart(2), PokerHeart(5), PokerHeart(11), PokerHeart(7)}, 20, "Flush"},
        {"ace to 5 of mixed suits: the ace is low", {PokerHeart(1), PokerClub(2), PokerSpade(3), PokerHeart(4), PokerDiamond(5)}, 15, "Straight"},
        {"10 to ace of mixed suits: the ace is high", {PokerHeart(10), PokerClub(11), PokerSpade(12), PokerHeart(13), PokerDiamond(1)}, 15, "Straight"},
        {"no wrap round the king", {PokerHeart(12), PokerClub(13), PokerSpade(1), PokerHeart(2), PokerDiamond(3)}, 0, ""},
        {"three of a kind", {PokerHeart(9), PokerClub(9), PokerSpade(9), PokerDiamond(3), PokerHeart(2)}, 10, "Three of a Kind"},
        {"two pairs", {PokerHeart(9), PokerClub(9), PokerSpade(3), PokerDiamond(3), PokerHeart(2)}, 5, "Two Pair"},
        {"one pair", {PokerHeart(9), PokerClub(9), PokerSpade(4), PokerDiamond(3), PokerHeart(2)}, 2, "One Pair"},
        {"nothing", {PokerHeart(9), PokerClub(7), PokerSpade(4), PokerDiamond(3), PokerHeart(2)}, 0, ""},
    };
    for (const PokerCase& c : cases) {
        const PokerHand hand = EvaluatePokerHand(c.cards);
        EXPECT_EQ(hand.points, c.points) << c.what;
        EXPECT_EQ(hand.name, c.name) << c.what;
    }
}

// The built-in poker squares game on a fake table, with the program's own families.
class PokerSquaresTest : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        UseFakeTable();
        LoadGame(463, BuiltinGamesFolder());
        InstallSpecialFamilies(true);
        // A short wait still owed by an earlier case (on a clock at the same address) is slept
        // now, not in the middle of a case that counts the waits.
        SettleWaits();
    }
    // The grid: (place from 1, card) pairs; the rest of the deck in the stock.
    void Grid(const std::vector<std::pair<int, int>>& places)
    {
        std::vector<PileCards> piles;
        for (const auto& [place, card] : places)
            piles.push_back({"Fila" + std::to_string(place), {card}});
        SetPosition(piles);
        neighbours.log.Clear();
    }
    std::vector<std::string> ScoreLabels() const { return neighbours.log.Only({"SetScoreLabel"}); }
};

TEST_F(PokerSquaresTest, AnEmptyGridScoresNothing)
{
    Grid({});
    ScorePokerSquares(nullptr, -1);
    EXPECT_EQ(ScoreLabels(), std::vector<std::string>{"SetScoreLabel(score=\"0\")"});
    EXPECT_EQ(GetSetting(SettingsRecord::Score), "0");
}

TEST_F(PokerSquaresTest, TheCardThatCompletesARowAndAColumnShowsTheRowFirstWhileTheScoreClimbs)
{
    // Row 1 (places 1-5) holds a pair of kings, column 1 (places 1, 6, 11, 16, 21) three 4s; the
    // king of spades on place 1 completes both. Row 2 scored before: a flush of hearts.
    Grid({{1, PokerSpade(13)}, {2, PokerClub(13)}, {3, PokerSpade(2)}, {4, PokerDiamond(7)}, {5, PokerClub(9)},
          {6, PokerHeart(4)}, {7, PokerHeart(2)}, {8, PokerHeart(9)}, {9, PokerHeart(11)}, {10, PokerHeart(6)},
          {11, PokerClub(4)}, {16, PokerDiamond(4)}, {21, PokerSpade(8)}});
    // The flush of row 2 stood already: 20 points before the move.
    const std::int64_t before = services.clock.now;
    ScorePokerSquares(nullptr, PokerSpade(13));
    // Row 1: one pair (2) -> 22; column 1: three 4s (10) -> 32.
    EXPECT_EQ(ScoreLabels(), (std::vector<std::string>{"SetScoreLabel(score=\"22\")", "SetScoreLabel(score=\"32\")",
                                                        "SetScoreLabel(score=\"32\")"}));
    EXPECT_EQ(GetSetting(SettingsRecord::Score), "32");
    EXPECT_EQ(services.clock.now - before, 1000) << "half a second per line, on the program's clock";
}

TEST_F(PokerSquaresTest, ALineWorthNothingIsNotShownAndEveryCallScoresTheGridAfresh)
{
    Grid({{1, PokerHeart(9)}, {2, PokerClub(7)}, {3, PokerSpade(4)}, {4, PokerDiamond(3)}, {5, PokerHeart(2)},
          {6, PokerHeart(10)}, {7, PokerHeart(12)}, {8, PokerHeart(5)}, {9, PokerHeart(11)}, {10, PokerHeart(6)}});
    const std::int64_t before = services.clock.now;
    ScorePokerSquares(nullptr, PokerHeart(2));
    EXPECT_EQ(services.clock.now, before) << "no line shown";
    EXPECT_EQ(GetSetting(SettingsRecord::Score), "20");
    // Taking a card of the flush back (as undo does) lowers the score at the next scoring.
    TableauPiles[9].clear();
    ScorePokerSquares(nullptr, -1);
    EXPECT_EQ(GetSetting(SettingsRecord::Score), "0");
}

}  // namespace
