// own
#include "special/memory_games.h"
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "core/services/special_families_services.h"
#include "engine/game/game_clock.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/play/timed_face_down.h"
#include "special/special_families.h"
#include "tests/support/mouse_play_fixture.h"

// std
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

TEST(MemoryGamesTest, TwoTurnedCardsPairByTheFamilysRule)
{
    const int aceHearts = 1, aceDiamonds = 14, aceHeartsSecondDeck = 53, kingHearts = 13;
    const struct {
        int family;
        int first;
        int second;
        bool pair;
    } cases[] = {
        {37, aceHearts, aceHeartsSecondDeck, true},   // the same card of the two decks
        {37, aceHeartsSecondDeck, aceHearts, true},
        {37, aceHearts, aceDiamonds, false},          // equal rank is not enough
        {39, aceHearts, aceDiamonds, true},           // any two cards of equal rank
        {39, aceHearts, kingHearts, false},
        {39, aceHearts, 0, false},                    // a gap pairs with nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemoryCardsPair(c.family, c.first, c.second), c.pair)
            << "family " << c.family << ": " << c.first << " and " << c.second;
}

TEST(MemoryGamesTest, TheAceToKingRunCountsFromAnAceUp)
{
    const auto pile = [](std::initializer_list<int> ranks) {
        std::string text;
        for (int rank : ranks)
            text += CardCodeText(13 + rank);  // diamonds
        return text;
    };
    EXPECT_EQ(AceToKingRunLength(""), 0);
    EXPECT_EQ(AceToKingRunLength(pile({1})), 1);
    EXPECT_EQ(AceToKingRunLength(pile({2})), 0) << "a first card other than an ace";
    EXPECT_EQ(AceToKingRunLength(pile({1, 2, 3})), 3);
    EXPECT_EQ(AceToKingRunLength(pile({1, 2, 3, 5})), 3) << "the 5 breaks the run after 3";
    EXPECT_EQ(AceToKingRunLength(pile({1, 3})), 0) << "a run of one is no run";
}

namespace {

// A memory game's table: game 650 with its family and piles set as the case needs.
class MemoryTableTest : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        InstallSpecialFamilies(true);
        LoadGame(650, BuiltinGamesFolder());
    }
};

}  // namespace

TEST_F(MemoryTableTest, AFamily37LossShowsThePairsAndMissesOnItsPage)
{
    GameParams.Set(Param::SpecialFamily, 37);
    GameParams.Set(Param::TargetScore, 100);
    SetPosition({{"Mazzo_Waste", {1, 53, 2, 54, 3, 55}}}, {}, "Mazzo");
    MainGame->MissCount() = 5;
    SetSettingInt(SettingsRecord::Score, -52 - 10 + 30);
    const MemoryEndPage page = MakeMemoryEndPage(37, false);
    EXPECT_EQ(page.page, "Pairs");
    EXPECT_EQ(page.matches, 3);
    EXPECT_EQ(page.totalMatches, 30);
    EXPECT_EQ(page.misses, 5);
    EXPECT_EQ(page.totalMisses, -10);
    EXPECT_EQ(page.total, -32);
    EXPECT_EQ(page.scoreToWin, 100);
    EXPECT_EQ(page.groupCaption, "Grid: 6 x 4") << "four rows of the table";
}

TEST_F(MemoryTableTest, TheAceToKingFamilyRestartsItsRunOnAWrongCard)
{
    GameParams.Set(Param::SpecialFamily, 36);
    const int two = 2, ace = 14, twoOfDiamonds = 15, three = 29, five = 44;
    SetPosition({{"Fila1", {two, ace, twoOfDiamonds, three, five}}}, {}, "Mazzo");
    ISpecialFamilies& families = Services::SpecialFamilies();
    EXPECT_EQ(families.ReserveRunLength(CardCodeText(two)), 0) << "a first card other than an ace";
    EXPECT_EQ(ReservePiles[0], "") << "the reserve starts again";
    EXPECT_EQ(MainGame->MissCount(), 1);
    EXPECT_EQ(families.ReserveRunLength(CardCodeText(ace)), 1);
    EXPECT_EQ(families.ReserveRunLength(CardCodeText(twoOfDiamonds)), 2);
    EXPECT_EQ(families.ReserveRunLength(CardCodeText(three)), 3);
    SetCardFace(three, FaceUp);  // turned up by its click
    EXPECT_EQ(families.ReserveRunLength(CardCodeText(five)), 3) << "the 5 breaks the run after 3";
    EXPECT_EQ(ReservePiles[0], "");
    EXPECT_EQ(MainGame->MissCount(), 2);
    EXPECT_TRUE(IsCardFaceDown(three)) << "the table turns face down";
    EXPECT_EQ(families.ReserveRunLength(""), 0);
}

TEST_F(MemoryTableTest, ForgetMeNotTurnsItsCardsDownAfterTenSecondsAndLaysTheTwinsFromPileEleven)
{
    GameParams.Set(Param::SpecialFamily, 38);
    GameParams.Set(Param::FoundationCount, 10);
    GameParams.Set(Param::TableauCount, 20);
    std::vector<PileCards> position;
    for (int f = 0; f < 10; ++f)
        position.push_back({"Dest" + std::to_string(f + 1), {f + 1}});
    position.push_back({"Fila20", {30}});  // the last pile is taken: the twin going there wraps to 11
    SetPosition(position, {}, "Mazzo");
    services.rng.script = {8, 8, 8, 8, 8, 8, 8, 8, 8, 8};  // every twin starts at pile 19

    SetGameClockSeconds(10);
    SpecialFamilyTimerStep();
    EXPECT_FALSE(IsCardFaceDown(1)) << "ten seconds are not past yet";
    SetGameClockSeconds(11);
    SpecialFamilyTimerStep();
    for (int f = 1; f <= 10; ++f)
        EXPECT_TRUE(IsCardFaceDown(f)) << f;
    EXPECT_EQ(CardsOf("Fila19"), std::vector<int>{53});
    EXPECT_EQ(CardsOf("Fila11"), std::vector<int>{54}) << "pile 20 is taken: round to pile 11";
    EXPECT_EQ(CardsOf("Fila12"), std::vector<int>{55});
    for (int j = 1; j <= 10; ++j)
        EXPECT_TRUE(CardsOf("Fila" + std::to_string(j)).empty()) << "piles 1 to 10 are the player's";
    EXPECT_EQ(Services::SpecialFamilies().CountTwinMatches(false), 0) << "no place filled yet";

    // The player's twins under their cards: two of ten match.
    for (int j = 0; j < 10; ++j)
        TableauPiles[static_cast<std::size_t>(j)] = CardCodeText(j < 2 ? j + 53 : 100 - j);
    EXPECT_EQ(Services::SpecialFamilies().CountTwinMatches(false), 2);
}

TEST_F(MemoryTableTest, ForgetMeNotTakesEachTwinFromTheStockWhicheverDeckItsCardCameFrom)
{
    GameParams.Set(Param::SpecialFamily, 38);
    GameParams.Set(Param::CardCount, 104);
    GameParams.Set(Param::FoundationCount, 10);
    GameParams.Set(Param::TableauCount, 20);
    // Foundation 1 shows the second deck's card 60, whose twin is the first deck's card 8.
    const std::vector<int> shown = {60, 2, 3, 4, 5, 6, 7, 9, 10, 11};
    std::vector<PileCards> position;
    for (int f = 0; f < 10; ++f)
        position.push_back({"Dest" + std::to_string(f + 1), {shown[static_cast<std::size_t>(f)]}});
    SetPosition(position, {}, "Mazzo");
    services.rng.script = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0};
    SetGameClockSeconds(11);
    SpecialFamilyTimerStep();

    EXPECT_EQ(CardsOf("Fila11"), std::vector<int>{8}) << "the twin of a second-deck card";
    std::map<int, int> seen;
    for (const PileList* list : {&StockPiles, &FoundationPiles, &TableauPiles})
        for (const std::string& pile : *list)
            for (int slot = 0; slot < PileCardCount(pile); ++slot)
                ++seen[PileCardAt(pile, slot)];
    EXPECT_EQ(seen.size(), 104u);
    for (const auto& [card, count] : seen)
        EXPECT_EQ(count, 1) << "card " << card << " lies once on the table";
    const std::vector<int> stock = CardsOf("Mazzo");
    for (int card : {8, 54, 55, 61})
        EXPECT_EQ(std::count(stock.begin(), stock.end(), card), 0) << card << " left the stock";
}
