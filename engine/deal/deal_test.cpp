// own
#include "engine/deal/deal.h"
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "engine/deal/deck_order.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "tests/support/fake_neighbours.h"
#include "tests/support/fake_play_steps.h"
#include "tests/support/fake_services.h"

// std
#include <gtest/gtest.h>
#include <algorithm>
#include <set>

namespace {

// Foundations built up in suit from the rank their first-card value names (-1: any card), for
// building-rule code 0 only.
bool SuitUpFoundationRule(int top, int card, int firstCard, int, int, int code, bool)
{
    if (code != 0)
        return false;
    if (top <= 0)
        return firstCard == -1 || CardRank(card) == firstCard;
    return CardSuit(top) == CardSuit(card) && CardRank(card) == CardRank(top) + 1;
}

// The deck order of game number 1 with one deck:
// 40 4 43 39 15 6 16 45 18 35 34 7 49 | 11 25 24 26 27 46 30 48 10 12 32 21 2 41 | 3 42 5 14 44 17 13 33 9
// 19 23 52 22 | 37 38 51 28 8 29 47 31 20 50 36 1
std::vector<int> Cards(const std::string& pile)
{
    std::vector<int> cards;
    for (int s = 0; s < PileCardCount(pile); ++s)
        cards.push_back(PileCardAt(pile, s));
    return cards;
}

std::string PileText(std::initializer_list<int> codes)
{
    std::string pile;
    for (int c : codes)
        pile += CardCodeText(c);
    return pile;
}

int CardsOnTable()
{
    int count = 0;
    for (const PileList* list : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles}) {
        for (const std::string& pile : *list) {
            for (int card : Cards(pile))
                count += card > 0 ? 1 : 0;
        }
    }
    return count;
}

class DealTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateMainGame();
        InitSettings();
        SetSetting(SettingsRecord::GameNumber, "0000000000001");
        GameParams.Clear();
        GameParams.Set(Param::CardCount, 52);
        GameParams.Set(Param::StockFaceDown, 1);
        ResetTableModel();
        fakes.steps.buildingRule = SuitUpFoundationRule;
    }
    void TearDown() override { FreeMainGame(); }

    void SetArray(GameParamArray array, std::initializer_list<int> values)
    {
        int i = 0;
        for (int v : values)
            GameParams.Set(array.Number(i++), v);
    }
    void SetTableau(int piles, int cardsEach, int faces = 1)
    {
        GameParams.Set(Param::TableauCount, piles);
        for (int i = 0; i < piles; ++i) {
            GameParams.Set(Param::TableauDealCount.Number(i), cardsEach);
            GameParams.Set(Param::TableauDealFaces.Number(i), faces);
        }
    }
    void Deal()
    {
        ResetTableModel();
        DealCards();
    }

    ScopedFakeServices services;
    ScopedFakeNeighbours neighbours;
    ScopedPlayFakes fakes;
    RecordingPlaySteps& rules = fakes.steps;
};

TEST_F(DealTest, StockFirstThenTableauInPileOrder)
{
    GameParams.Set(Param::StockDealCount, 24);
    GameParams.Set(Param::TableauCount, 7);
    for (int i = 0; i < 7; ++i) {
        GameParams.Set(Param::TableauDealCount.Number(i), i + 1);
        GameParams.Set(Param::TableauDealFaces.Number(i), 1);
    }
    Deal();
    EXPECT_EQ(StockPiles[0],
              PileText({40, 4, 43, 39, 15, 6, 16, 45, 18, 35, 34, 7, 49, 11, 25, 24, 26, 27, 46, 30, 48, 10, 12, 32}));
    const std::vector<std::vector<int>> piles{{21},
                                              {2, 41},
                                              {3, 42, 5},
                                              {14, 44, 17, 13},
                                              {33, 9, 19, 23, 52},
                                              {22, 37, 38, 51, 28, 8},
                                              {29, 47, 31, 20, 50, 36, 1}};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Cards(TableauPiles[static_cast<std::size_t>(i)]), piles[static_cast<std::size_t>(i)])
            << "pile " << i + 1;
    EXPECT_TRUE(IsCardFaceDown(40));
    EXPECT_TRUE(IsCardFaceDown(47));
    EXPECT_FALSE(IsCardFaceDown(1));
    EXPECT_FALSE(IsCardFaceDown(21));

    // The same number deals the same piles; another number deals others.
    const PileList first = TableauPiles;
    Deal();
    EXPECT_EQ(TableauPiles, first);
    SetSetting(SettingsRecord::GameNumber, "0000000000002");
    Deal();
    EXPECT_NE(TableauPiles, first);
}

TEST_F(DealTest, CountsBeyondTheDeckDealWhatIsLeft)
{
    GameParams.Set(Param::StockDealCount, 50);
    SetTableau(2, 5, 9);
    GameParams.Set(Param::WasteDealCount, 3);
    Deal();
    EXPECT_EQ(PileCardCount(StockPiles[0]), 50);
    EXPECT_EQ(Cards(StockPiles[1]), (std::vector<int>{36, 1}));
    EXPECT_EQ(TableauPiles[0], "");
    EXPECT_EQ(CardsOnTable(), 52);
}

TEST_F(DealTest, StockFaceUpWasteAndSecondWaste)
{
    GameParams.Set(Param::StockFaceDown, 0);
    GameParams.Set(Param::StockDealCount, 2);
    GameParams.Set(Param::WasteDealCount, 2);
    GameParams.Set(Param::SecondWasteDealCount, 1);
    GameParams.Set(Param::SecondWasteStartCard, 113);  // code 13, taken out of the deck
    Deal();
    EXPECT_EQ(Cards(StockPiles[0]), (std::vector<int>{40, 4}));
    EXPECT_EQ(Cards(StockPiles[1]), (std::vector<int>{43, 39}));
    EXPECT_EQ(Cards(StockPiles[2]), (std::vector<int>{13, 15}));
    for (int card : {40, 4, 43, 39, 13, 15})
        EXPECT_FALSE(IsCardFaceDown(card)) << card;
}

TEST_F(DealTest, SetDealtFacesPatterns)
{
    struct Case {
        const char* what;
        int pattern;
        std::string faces;  // per card from the bottom, starting all face down
    };
    const Case cases[] = {
        {"-1: odd-numbered cards up", -1, "10101"}, {"-2: even-numbered cards up", -2, "01010"},
        {"-3: the first card up", -3, "10000"},     {"2: the last two", 2, "00011"},
        {"9: longer than the pile", 9, "11111"},    {"0: nothing", 0, "00000"},
    };
    const std::string pile = PileText({1, 2, 3, 4, 5});
    for (const Case& c : cases) {
        for (int card = 1; card <= 5; ++card)
            SetCardFace(card, FaceDown);
        SetDealtFaces(pile, c.pattern, FaceUp);
        std::string faces;
        for (int card = 1; card <= 5; ++card)
            faces += IsCardFaceDown(card) ? '0' : '1';
        EXPECT_EQ(faces, c.faces) << c.what;
    }
}

TEST_F(DealTest, DealToPileByCountRankCodeAndJoker)
{
    std::vector<std::string> deck;
    for (int card : {40, 4, 43, 39, 15})
        deck.push_back(CardCodeText(card));
    DealToPile(1004, deck, TableauPiles, 0);  // the first 4
    DealToPile(1139, deck, TableauPiles, 0);  // code 39
    DealToPile(1502, deck, TableauPiles, 0);  // joker 210, not in the deck
    DealToPile(1013, deck, TableauPiles, 0);  // no king left: nothing
    DealToPile(1550, deck, TableauPiles, 0);  // names no card: nothing
    DealToPile(2, deck, TableauPiles, 1);
    EXPECT_EQ(Cards(TableauPiles[0]), (std::vector<int>{4, 39, 210}));
    EXPECT_EQ(Cards(TableauPiles[1]), (std::vector<int>{40, 43}));
    EXPECT_EQ(deck, std::vector<std::string>{"015"});
    EXPECT_FALSE(IsCardFaceDown(210));
    EXPECT_TRUE(IsCardFaceDown(39));
}

TEST_F(DealTest, RankAndCodeCountsBeforeTheStock)
{
    GameParams.Set(Param::TableauCount, 2);
    SetArray(Param::TableauDealCount, {1001, 1152});  // the first ace, the king of spades
    SetArray(Param::TableauDealFaces, {1, 1});
    GameParams.Set(Param::StockDealCount, 1);
    Deal();
    EXPECT_EQ(Cards(TableauPiles[0]), std::vector<int>{40});
    EXPECT_EQ(Cards(TableauPiles[1]), std::vector<int>{52});
    EXPECT_EQ(Cards(StockPiles[0]), std::vector<int>{4});
    EXPECT_FALSE(IsCardFaceDown(40));
}

TEST_F(DealTest, KingsToBottomAndPilePlacing)
{
    GameParams.Set(Param::TableauCount, 1);
    TableauPiles[0] = PileText({1, 13, 26, 2, 39});
    MoveKingsToBottom();
    EXPECT_EQ(Cards(TableauPiles[0]), (std::vector<int>{39, 26, 13, 1, 2}));

    TableauPiles[1] = PileText({5, 0, 0});
    EXPECT_FALSE(PlaceCardByRank(TableauPiles, 1, 18)) << "a five is there already";
    EXPECT_TRUE(PlaceCardByRank(TableauPiles, 1, 6));
    EXPECT_TRUE(PlaceCardByRank(TableauPiles, 1, 7));
    EXPECT_FALSE(PlaceCardByRank(TableauPiles, 1, 8)) << "no gap left";
    EXPECT_EQ(Cards(TableauPiles[1]), (std::vector<int>{5, 6, 7}));
}

TEST_F(DealTest, KingsSwappedWithTheStock)
{
    StockPiles[0] = PileText({26, 4, 5});
    TableauPiles[0] = PileText({13});
    TableauPiles[1] = PileText({7});
    SwapKingsWithStock(TableauPiles);
    EXPECT_EQ(Cards(StockPiles[0]), (std::vector<int>{13, 26, 5}));
    EXPECT_EQ(Cards(TableauPiles[0]), std::vector<int>{4});
    EXPECT_EQ(Cards(TableauPiles[1]), std::vector<int>{7});
    EXPECT_FALSE(IsCardFaceDown(4));
    EXPECT_TRUE(IsCardFaceDown(5));
}

TEST_F(DealTest, PlayingDealtCardsRowByRowOrPileByPile)
{
    GameParams.Set(Param::FoundationCount, 4);
    GameParams.Set(Param::TableauCount, 2);
    SetArray(Param::FoundationBase, {1, 1, 1, 1});
    struct Case {
        const char* what;
        int dealOrder;
        std::vector<int> pile1, pile2, foundation1, foundation2;
    };
    // Pile 1: 2H, AD; pile 2: AH, 2D.
    const Case cases[] = {
        {"row by row", 0, {2}, {15}, {1}, {14}},
        {"pile by pile", 1, {2}, {}, {14, 15}, {1}},
    };
    for (const Case& c : cases) {
        ResetTableModel();
        GameParams.Set(Param::DealOrder, c.dealOrder);
        TableauPiles[0] = PileText({2, 14});
        TableauPiles[1] = PileText({1, 15});
        PlayDealtCardsToFoundations();
        EXPECT_EQ(Cards(TableauPiles[0]), c.pile1) << c.what;
        EXPECT_EQ(Cards(TableauPiles[1]), c.pile2) << c.what;
        EXPECT_EQ(Cards(FoundationPiles[0]), c.foundation1) << c.what;
        EXPECT_EQ(Cards(FoundationPiles[1]), c.foundation2) << c.what;
    }
    EXPECT_EQ(rules.scored, 2 + 3) << "every card played scores";
}

TEST_F(DealTest, FoundationGroupsAndTheFoundationOfThePile)
{
    GameParams.Set(Param::FoundationCount, 8);
    GameParams.Set(Param::TableauCount, 8);
    SetArray(Param::FoundationBase, {1, 1, 1, 1, 1, 1, 1, 1});
    TableauPiles[7] = PileText({40});
    EXPECT_TRUE(TryFoundationGroup(40, 7));
    EXPECT_EQ(FoundationPiles[4], "040") << "piles 7-10 play to foundations 5-8";
    TableauPiles[1] = PileText({27});
    EXPECT_TRUE(TryFoundationGroup(27, 1));
    EXPECT_EQ(FoundationPiles[0], "027");
    EXPECT_EQ(TableauPiles[1], "");

    // Mode 94: each pile plays to the foundation of its own index only.
    ResetTableModel();
    GameParams.Set(Param::TableauCount, 2);
    SetArray(Param::FoundationDealCard, {94});
    TableauPiles[1] = PileText({1});
    PlayDealtCardsToFoundations();
    EXPECT_EQ(FoundationPiles[1], "001");
    EXPECT_EQ(FoundationPiles[0], "");
}

TEST_F(DealTest, FoundationStartCards)
{
    struct Case {
        const char* what;
        std::vector<int> dealCards;
        std::vector<std::vector<int>> foundations;
        std::vector<int> bases;
    };
    const Case cases[] = {
        {"20: the deck's first card", {20, 0, 0, 0}, {{40}, {}, {}, {}}, {1, 7, 7, 7}},
        {"21: suits not yet started", {21, 21, 21, 21}, {{40}, {4}, {39}, {15}}, {1, 4, 13, 2}},
        {"22: ranks not yet started, no king", {22, 22, 22, 22}, {{40}, {4}, {15}, {6}}, {1, 4, 2, 6}},
        {"63: the first king each", {63, 63, 63, 63}, {{39}, {26}, {13}, {52}}, {13, 13, 13, 13}},
        {"91: the first card's code plus 13 per foundation", {91, 91, 91, 91}, {{1}, {14}, {27}, {40}}, {1, 1, 1, 1}},
        {"92: the first foundation's base", {20, 92, 92, 0}, {{40}, {}, {}, {}}, {1, 1, 1, 7}},
        {"93: the four aces", {93, 93, 93, 93}, {{1}, {14}, {27}, {40}}, {1, 1, 1, 1}},
        {"above 99: that code", {140, 0, 0, 0}, {{40}, {}, {}, {}}, {1, 7, 7, 7}},
        {"other values: suit block plus value", {5, 5, 5, 5}, {{5}, {18}, {31}, {44}}, {5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        GameParams.Set(Param::FoundationCount, 4);
        SetArray(Param::FoundationBase, {7, 7, 7, 7});
        for (int k = 0; k < 4; ++k)
            GameParams.Set(Param::FoundationDealCard.Number(k), c.dealCards[static_cast<std::size_t>(k)]);
        GameParams.Set(Param::StockDealCount, 52);
        Deal();
        int onFoundations = 0;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Cards(FoundationPiles[static_cast<std::size_t>(k)]), c.foundations[static_cast<std::size_t>(k)])
                << c.what << ", foundation " << k + 1;
            EXPECT_EQ(GameParams.FoundationBase(k), c.bases[static_cast<std::size_t>(k)])
                << c.what << ", base " << k + 1;
            onFoundations += PileCardCount(FoundationPiles[static_cast<std::size_t>(k)]);
        }
        EXPECT_EQ(PileCardCount(StockPiles[0]), 52 - onFoundations) << c.what << ": start cards leave the deck";
        EXPECT_EQ(CardsOnTable(), 52) << c.what;
    }
}

TEST_F(DealTest, FoundationStartCardsOfKingsThenAces)
{
    GameParams.Set(Param::FoundationCount, 8);
    for (int k = 0; k < 8; ++k)
        GameParams.Set(Param::FoundationDealCard.Number(k), 95);
    Deal();
    const std::vector<int> expected{13, 26, 39, 52, 1, 14, 27, 40};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Cards(FoundationPiles[static_cast<std::size_t>(k)]),
                  std::vector<int>{expected[static_cast<std::size_t>(k)]});
}

TEST_F(DealTest, FoundationsTwoToNine)
{
    GameParams.Set(Param::FoundationCount, 8);
    SetArray(Param::FoundationDealCard, {97});
    GameParams.Set(Param::StockDealCount, 52);
    Deal();
    // The first card of each rank 2-9 in the deck order.
    const std::vector<int> expected{15, 16, 4, 18, 6, 7, 34, 35};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(Cards(FoundationPiles[static_cast<std::size_t>(k)]),
                  std::vector<int>{expected[static_cast<std::size_t>(k)]});
        EXPECT_EQ(GameParams.FoundationBase(k), k + 2);
    }
    EXPECT_EQ(PileCardCount(StockPiles[0]), 44);
}

TEST_F(DealTest, AcesOfTheTableauReplacedFromTheStock)
{
    GameParams.Set(Param::FoundationCount, 4);
    SetArray(Param::FoundationBase, {1, 1, 1, 1});
    SetArray(Param::FoundationDealCard, {96});
    GameParams.Set(Param::StockDealCount, 4);
    SetTableau(4, 13);
    Deal();
    // Aces 27 and 14 lie at the bottom of piles 2 and 3, ace 1 on top of pile 4.
    EXPECT_EQ(Cards(FoundationPiles[0]), std::vector<int>{27});
    EXPECT_EQ(Cards(FoundationPiles[1]), std::vector<int>{14});
    EXPECT_EQ(Cards(FoundationPiles[2]), std::vector<int>{1});
    EXPECT_EQ(Cards(StockPiles[0]), std::vector<int>{40});
    EXPECT_EQ(PileTopCard(TableauPiles[1]), 39);
    EXPECT_EQ(PileTopCard(TableauPiles[2]), 43);
    EXPECT_EQ(PileTopCard(TableauPiles[3]), 4);
    EXPECT_FALSE(IsCardFaceDown(39));
    EXPECT_EQ(CardsOnTable(), 52);
}

TEST_F(DealTest, AcesOfTheReservesPlayWithFoundationRulesSuspended)
{
    GameParams.Set(Param::FoundationCount, 4);
    SetArray(Param::FoundationBase, {1, 1, 1, 1});
    SetArray(Param::FoundationBuildRule, {5, 6, 7, 8});  // rules that refuse every card
    SetArray(Param::FoundationDealCard, {98});
    GameParams.Set(Param::StockDealCount, 17);
    GameParams.Set(Param::ReserveCount, 2);
    SetArray(Param::ReserveDealCount, {2, 2});
    SetArray(Param::ReserveDealFaces, {2, 2});
    Deal();
    EXPECT_EQ(Cards(FoundationPiles[0]), std::vector<int>{27});
    EXPECT_EQ(Cards(ReservePiles[0]), (std::vector<int>{46, 26}));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(GameParams.FoundationBuildRule(k), 5) << "every rule becomes the first foundation's";
}

TEST_F(DealTest, FoundationStartModes)
{
    struct Case {
        const char* what;
        int mode;
        int foundationCount;
        std::vector<std::vector<int>> foundations;  // the first ones
        std::vector<int> bases;                     // the first ones
    };
    const Case cases[] = {
        {"1: one card, every base its rank", 1, 4, {{40}, {}}, {1, 1, 1, 1, 1}},
        {"2: one card each, bases the first one's rank", 2, 4, {{40}, {4}, {43}, {39}}, {1, 1, 1, 1, 9}},
        {"3: bases one above the reserves' bottom cards", 3, 4, {{}, {}}, {2, 5, 5, 1, 9}},
        {"4: bases 2-4 the rank, 5-8 one above", 4, 8, {{40}, {}}, {9, 1, 1, 1, 2, 2, 2, 2, 9}},
        {"5: a first card and every card of its rank", 5, 4, {{40}, {27}, {14}, {1}}, {1, 1, 1, 1, 1}},
        {"6: bases falling from the first card's rank", 6, 4, {{40}, {}}, {1, 13, 12, 11, 9}},
        {"8: foundation 5 starts, bases around it", 8, 9, {{}, {}, {}, {}, {40}}, {2, 2, 2, 2, 1, 13, 13, 13, 13, 9}},
    };
    for (const Case& c : cases) {
        GameParams.Clear();
        GameParams.Set(Param::CardCount, 52);
        GameParams.Set(Param::FoundationStartMode, c.mode);
        GameParams.Set(Param::FoundationCount, c.foundationCount);
        for (int k = 0; k < 16; ++k)
            GameParams.Set(Param::FoundationBase.Number(k), 9);
        if (c.mode == 3) {
            GameParams.Set(Param::ReserveCount, 4);
            SetArray(Param::ReserveDealCount, {1, 1, 1, 1});
        }
        Deal();
        for (std::size_t k = 0; k < c.foundations.size(); ++k)
            EXPECT_EQ(Cards(FoundationPiles[k]), c.foundations[k]) << c.what << ", foundation " << k + 1;
        for (std::size_t k = 0; k < c.bases.size(); ++k)
            EXPECT_EQ(GameParams.FoundationBase(static_cast<int>(k)), c.bases[k]) << c.what << ", base " << k + 1;
    }
}

TEST_F(DealTest, FoundationStartModeSevenPlacesTheFirstCardByRank)
{
    struct Case {
        const char* what;
        int stockCount;  // cards dealt before: the next one decides
        int suit;
        std::string tableau1, foundation1, foundation11;
    };
    const Case cases[] = {
        {"an ace goes to foundation 1", 0, 3, "", "040", ""},
        {"a jack goes to tableau pile 1", 13, 0, "011", "", ""},
        {"a queen goes to foundation 11", 14, 1, "", "", "025"},
    };
    for (const Case& c : cases) {
        GameParams.Set(Param::FoundationStartMode, 7);
        GameParams.Set(Param::FoundationCount, 12);
        GameParams.Set(Param::TableauCount, 1);
        GameParams.Set(Param::StockDealCount, c.stockCount);
        Deal();
        EXPECT_EQ(MainGame->SpecialCounters(0), c.suit) << c.what;
        EXPECT_EQ(TableauPiles[0], c.tableau1) << c.what;
        EXPECT_EQ(FoundationPiles[0], c.foundation1) << c.what;
        EXPECT_EQ(FoundationPiles[10], c.foundation11) << c.what;
    }
}

TEST_F(DealTest, OneMoreFoundationCardFirstCardRuleAndDoubledBases)
{
    GameParams.Set(Param::FoundationCount, 4);
    SetArray(Param::FoundationDealCard, {20});
    GameParams.Set(Param::FirstFoundationCard, 1);
    SetArray(Param::TableauFirstCard, {91, 91, -1});
    Deal();
    EXPECT_EQ(Cards(FoundationPiles[0]), (std::vector<int>{40, 4}));
    EXPECT_EQ(GameParams.TableauFirstCard(0), 13) << "the rank below an ace is the king";
    EXPECT_EQ(GameParams.TableauFirstCard(1), 13);
    EXPECT_EQ(GameParams.TableauFirstCard(2), -1);

    GameParams.Clear();
    GameParams.Set(Param::CardCount, 52);
    GameParams.Set(Param::SpecialFamily, 50);
    GameParams.Set(Param::FoundationCount, 4);
    SetArray(Param::FoundationBase, {7, 13, 0, 0});
    Deal();
    EXPECT_EQ(GameParams.FoundationBase(2), 1);
    EXPECT_EQ(GameParams.FoundationBase(3), 13);
}

TEST_F(DealTest, AcesOfTheFirstReserveAndTheWaste)
{
    GameParams.Set(Param::SpecialFamily, 11);
    GameParams.Set(Param::FoundationCount, 4);
    GameParams.Set(Param::WasteDealCount, 20);
    GameParams.Set(Param::ReserveCount, 1);
    SetArray(Param::ReserveDealCount, {32});
    SetArray(Param::ReserveDealFaces, {1});
    Deal();
    // Reserve aces 14 and 1 start foundations 2 and 3; the waste gives its ace 40 to foundation 1
    // and, passing over the card that slides into each place, 43 and 15 to the reserve.
    EXPECT_EQ(Cards(FoundationPiles[0]), std::vector<int>{40});
    EXPECT_EQ(Cards(FoundationPiles[1]), std::vector<int>{14});
    EXPECT_EQ(Cards(FoundationPiles[2]), std::vector<int>{1});
    EXPECT_EQ(Cards(StockPiles[1]),
              (std::vector<int>{4, 39, 6, 16, 45, 18, 35, 34, 7, 49, 11, 25, 24, 26, 27, 46, 30}));
    const std::vector<int> reserve = Cards(ReservePiles[0]);
    ASSERT_EQ(reserve.size(), 32u);
    EXPECT_EQ(reserve[29], 36);
    EXPECT_EQ(reserve[30], 43);
    EXPECT_EQ(reserve[31], 15);
    EXPECT_FALSE(IsCardFaceDown(48)) << "all of reserve 1 is face up";
    EXPECT_EQ(CardsOnTable(), 52);
}

// A reserve holding more aces than there are foundations after the first keeps the rest: no ace
// goes to a foundation that is not in play.
TEST_F(DealTest, ReserveAcesGoOnlyToFoundationsInPlay)
{
    GameParams.Set(Param::SpecialFamily, 11);
    GameParams.Set(Param::FoundationCount, 2);
    GameParams.Set(Param::WasteDealCount, 4);
    GameParams.Set(Param::ReserveCount, 1);
    SetArray(Param::ReserveDealCount, {48});
    SetArray(Param::ReserveDealFaces, {1});
    Deal();
    ASSERT_EQ(Cards(FoundationPiles[1]).size(), 1u);
    EXPECT_EQ(CardRank(Cards(FoundationPiles[1])[0]), 1);
    for (std::size_t f = 2; f < FoundationPiles.size(); ++f)
        EXPECT_TRUE(FoundationPiles[f].empty()) << "foundation " << f + 1 << " is not in play";
    const std::vector<int> reserve = Cards(ReservePiles[0]);
    EXPECT_GE(std::count_if(reserve.begin(), reserve.end(), [](int card) { return CardRank(card) == 1; }), 2);
    EXPECT_EQ(CardsOnTable(), 52);
}

TEST_F(DealTest, QueenAndKingOfHeartsOfFamily22)
{
    GameParams.Set(Param::SpecialFamily, 22);
    GameParams.Set(Param::StockDealCount, 40);
    SetTableau(1, 12);
    Deal();
    EXPECT_EQ(PileCardAt(StockPiles[0], 0), 13);
    EXPECT_EQ(PileTopCard(TableauPiles[0]), 12);
    EXPECT_EQ(PileCardCount(StockPiles[0]), 40 - 2 + 1);
    EXPECT_EQ(PileCardCount(TableauPiles[0]), 12 + 1);
    EXPECT_EQ(CardsOnTable(), 52);
}

TEST_F(DealTest, KingsToBottomAndGridGapsAfterTheDeal)
{
    SetTableau(1, 5);
    GameParams.Set(Param::KingsToBottom, 1);
    GameParams.Set(Param::TableauFanType, 8);
    Deal();
    EXPECT_EQ(TableauPiles[0], PileText({39, 0, 40, 0, 4, 0, 43, 0, 15}));
}

// Preparation variants act on the deck before it is dealt: here everything left goes to the stock.
// The cards variants 9 and 12 leave out of play lie face down under it: the kept cards are the
// stock's top cards, and the table still holds the whole deck.
TEST_F(DealTest, VariantsThatPrepareTheDeck)
{
    struct Case {
        const char* what;
        int variant, tableauCount;
        std::vector<int> stock;
        bool outOfPlayUnder = false;
    };
    const Case cases[] = {
        {"9: codes up to the tableau count", 9, 4, {4, 2, 3, 1}, true},
        {"9: with more than 13 piles, hearts and two more clubs",
         9,
         15,
         {4, 6, 7, 11, 27, 10, 12, 2, 3, 5, 13, 9, 28, 8, 1},
         true},
        {"11: the first card of each rank up to the tableau count", 11, 3, {40, 15, 16}, true},
        {"14: ranks 1-9 in the suit of the deck's first card", 14, 9, {40, 43, 45, 46, 48, 41, 42, 44, 47}, true},
        {"12: the fixed selection of three piles", 12, 3, {43, 15, 5, 19, 29, 1}, true},
    };
    for (const Case& c : cases) {
        GameParams.Set(Param::DealVariant, c.variant);
        GameParams.Set(Param::TableauCount, c.tableauCount);
        GameParams.Set(Param::StockDealCount, 52);
        Deal();
        std::vector<int> stock = Cards(StockPiles[0]);
        const std::size_t under = c.outOfPlayUnder ? stock.size() - std::min(stock.size(), c.stock.size()) : 0;
        EXPECT_EQ(std::vector<int>(stock.begin() + static_cast<std::ptrdiff_t>(under), stock.end()), c.stock)
            << c.what;
        if (c.outOfPlayUnder) {
            EXPECT_EQ(CardsOnTable(), 52) << c.what;
            for (std::size_t k = 0; k < under; ++k)
                EXPECT_TRUE(IsCardFaceDown(stock[k])) << c.what << ": the card left out of play lies face down";
        }
    }

    GameParams.Set(Param::DealVariant, 16);
    Deal();
    EXPECT_EQ(PileCardCount(StockPiles[0]), 44);
    for (int card : Cards(StockPiles[0]))
        EXPECT_LT(CardRank(card), 12) << "16: no queens and kings";

    GameParams.Set(Param::DealVariant, 23);
    Deal();
    EXPECT_EQ(ReservePiles[0] + ReservePiles[1] + ReservePiles[2] + ReservePiles[3], PileText({40, 26, 79, 13}));
    EXPECT_EQ(PileCardCount(StockPiles[0]), 49) << "23: the reserves' codes leave the deck";

    GameParams.Set(Param::DealVariant, 24);
    Deal();
    EXPECT_EQ(Cards(TableauPiles[0]), (std::vector<int>{11, 24, 37, 50}));
    EXPECT_EQ(PileCardCount(StockPiles[0]), 52) << "24: the jacks stay in the deck";
}

TEST_F(DealTest, VariantTwentyFiveSelectsABalancedRow)
{
    GameParams.Set(Param::DealVariant, 25);
    GameParams.Set(Param::TableauCount, 24);
    Deal();
    int reds = 0, jacks = 0;
    std::set<int> seen;
    for (int i = 0; i < 24; ++i) {
        const std::vector<int> pile = Cards(TableauPiles[static_cast<std::size_t>(i)]);
        ASSERT_EQ(pile.size(), 1u) << "pile " << i + 1;
        const int card = pile[0];
        EXPECT_LE(CardRank(card), 11);
        EXPECT_FALSE(IsCardFaceDown(card));
        reds += IsRedCard(card) ? 1 : 0;
        jacks += CardRank(card) == 11 ? 1 : 0;
        seen.insert(card);
    }
    EXPECT_EQ(reds, 12);
    EXPECT_EQ(jacks, 1);
    EXPECT_EQ(seen.size(), 24u);
    EXPECT_EQ(CardRank(PileCardAt(TableauPiles[12], 0)), 11) << "the jack changes places with pile 13";

    // More piles than cards can qualify: the selection ends, the rest stay empty.
    GameParams.Set(Param::TableauCount, 30);
    Deal();
    EXPECT_EQ(TableauPiles[24], "");
    EXPECT_EQ(TableauPiles[29], "");
}

TEST_F(DealTest, VariantTwentySixLaysSmallCardsFaceDown)
{
    GameParams.Set(Param::DealVariant, 26);
    GameParams.Set(Param::TableauCount, 40);
    SetSetting(SettingsRecord::GameNumber, "0000020000001");  // 000002 mod 39: pile 3 shows its card
    Deal();
    int dealt = 0;
    for (int i = 0; i < 40; ++i)
        dealt += PileCardCount(TableauPiles[static_cast<std::size_t>(i)]);
    EXPECT_EQ(dealt, 40);
    for (int i = 0; i < 40; ++i) {
        const int card = PileCardAt(TableauPiles[static_cast<std::size_t>(i)], 0);
        EXPECT_LE(CardRank(card), 10);
        EXPECT_EQ(IsCardFaceDown(card), i != 2) << "pile " << i + 1;
    }
}

TEST_F(DealTest, VariantsThatRearrangeTheTable)
{
    // 1: a king at the bottom of a pile goes under the stock and the stock's first non-king comes up.
    GameParams.Set(Param::DealVariant, 1);
    GameParams.Set(Param::StockDealCount, 3);
    SetTableau(7, 1);
    Deal();
    EXPECT_EQ(Cards(StockPiles[0]), (std::vector<int>{39, 4, 43}));
    EXPECT_EQ(Cards(TableauPiles[0]), std::vector<int>{40});
    EXPECT_FALSE(IsCardFaceDown(40));
    EXPECT_TRUE(IsCardFaceDown(43));

    // 3: every pile refilled with cards of distinct ranks.
    GameParams.Clear();
    GameParams.Set(Param::CardCount, 52);
    GameParams.Set(Param::DealVariant, 3);
    SetTableau(2, 3);
    Deal();
    EXPECT_EQ(Cards(TableauPiles[0]), (std::vector<int>{40, 4, 39}));
    EXPECT_EQ(Cards(TableauPiles[1]), (std::vector<int>{43, 15, 6}));

    // 7: the bottom cards tried on the foundation of the same index.
    GameParams.Clear();
    GameParams.Set(Param::CardCount, 52);
    GameParams.Set(Param::DealVariant, 7);
    GameParams.Set(Param::FoundationCount, 4);
    SetArray(Param::FoundationBase, {1, 1, 1, 1});
    SetTableau(4, 1);
    Deal();
    EXPECT_EQ(FoundationPiles[0], "040");
    EXPECT_EQ(TableauPiles[0], "");
    EXPECT_EQ(TableauPiles[1], "004");

    // 8: aces become gaps; 21 also lays the fixed foundations and drops the face cards.
    GameParams.Clear();
    GameParams.Set(Param::CardCount, 52);
    GameParams.Set(Param::DealVariant, 8);
    SetTableau(4, 13);
    Deal();
    EXPECT_EQ(PileCardAt(TableauPiles[0], 0), 0);
    EXPECT_EQ(TableauPiles[1].substr(12, 3), "000");
    EXPECT_EQ(CardsOnTable(), 48);
    GameParams.Set(Param::DealVariant, 21);
    SetTableau(10, 4);
    Deal();
    EXPECT_EQ(FoundationPiles[0], PileText({14, 27, 40, 1}));
    EXPECT_EQ(FoundationPiles[1], PileText({24, 37, 50, 11}));
    EXPECT_EQ(FoundationPiles[2], PileText({25, 38, 51, 12}));
    EXPECT_EQ(FoundationPiles[3], PileText({26, 39, 52, 13}));
    for (int i = 0; i < 10; ++i) {
        for (int card : Cards(TableauPiles[static_cast<std::size_t>(i)]))
            EXPECT_TRUE(card == 0 || (CardRank(card) >= 2 && CardRank(card) <= 10)) << card;
    }

    // 9: the pile whose bottom card is the code of the tableau count is emptied.
    GameParams.Clear();
    GameParams.Set(Param::CardCount, 52);
    GameParams.Set(Param::DealVariant, 9);
    SetTableau(4, 1);
    Deal();
    EXPECT_EQ(TableauPiles[0], "") << "4 lay on pile 1";
    EXPECT_EQ(Cards(TableauPiles[1]), std::vector<int>{2});

    // 13: the foundations show the deck's first cards left after dealing; they stay in the deck.
    GameParams.Clear();
    GameParams.Set(Param::CardCount, 52);
    GameParams.Set(Param::DealVariant, 13);
    GameParams.Set(Param::FoundationCount, 4);
    GameParams.Set(Param::StockDealCount, 48);
    Deal();
    EXPECT_EQ(FoundationPiles[0] + FoundationPiles[1] + FoundationPiles[2] + FoundationPiles[3],
              PileText({20, 50, 36, 1}));

    // 15: kings become gaps and every pile has 9 places.
    GameParams.Clear();
    GameParams.Set(Param::CardCount, 52);
    GameParams.Set(Param::DealVariant, 15);
    SetTableau(4, 5);
    Deal();
    EXPECT_EQ(TableauPiles[0], PileText({40, 4, 43, 0, 15, 0, 0, 0, 0}));

    // 20: kings of piles 1-4 go to the empty foundations while there are any.
    GameParams.Clear();
    GameParams.Set(Param::CardCount, 52);
    GameParams.Set(Param::DealVariant, 20);
    GameParams.Set(Param::FoundationCount, 3);
    SetTableau(4, 13);
    Deal();
    EXPECT_EQ(FoundationPiles[0] + FoundationPiles[1] + FoundationPiles[2], PileText({39, 26, 13}));
    EXPECT_EQ(PileCardCount(TableauPiles[2]), 12) << "the king of spades stays";

    // 22: aces leave the deck; piles 1-4 take twelve cards with a gap after the sixth.
    GameParams.Clear();
    GameParams.Set(Param::CardCount, 52);
    GameParams.Set(Param::DealVariant, 22);
    Deal();
    EXPECT_EQ(TableauPiles[0], PileText({4, 43, 39, 15, 6, 16, 0, 45, 18, 35, 34, 7, 49}));
    EXPECT_EQ(CardsOnTable(), 48);
}

TEST_F(DealTest, VariantsThatLayTheDeckOut)
{
    // 2 and 4: the first king (queen) opens pile 1; each further one opens the next pile.
    struct Case {
        int variant;
        std::vector<int> bottoms;
    };
    for (const Case& c : {Case{2, {39, 26, 13, 52}}, Case{4, {25, 12, 38, 51}}}) {
        GameParams.Set(Param::DealVariant, c.variant);
        Deal();
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(PileCardAt(TableauPiles[i], 0), c.bottoms[i]) << c.variant;
        EXPECT_EQ(TableauPiles[4], "");
        EXPECT_EQ(CardsOnTable(), 52);
    }
    // The first queen, then the cards before it and those up to the next queen.
    EXPECT_EQ(Cards(TableauPiles[0]),
              (std::vector<int>{25, 40, 4, 43, 39, 15, 6, 16, 45, 18, 35, 34, 7, 49, 11, 24, 26, 27, 46, 30, 48, 10}));

    // 5 and 6: every card to the pile of its rank; variant 5 has no pile for aces.
    GameParams.Set(Param::DealVariant, 5);
    Deal();
    EXPECT_EQ(Cards(TableauPiles[0]), (std::vector<int>{15, 2, 41, 28}));
    EXPECT_EQ(Cards(TableauPiles[11]), (std::vector<int>{39, 26, 13, 52}));
    EXPECT_EQ(CardsOnTable(), 48);
    GameParams.Set(Param::DealVariant, 6);
    Deal();
    EXPECT_EQ(Cards(TableauPiles[0]), (std::vector<int>{40, 27, 14, 1}));
    EXPECT_EQ(Cards(TableauPiles[12]), (std::vector<int>{39, 26, 13, 52}));

    // 17: thirteen places in turn; a card of the place's rank goes to the stock instead.
    GameParams.Set(Param::DealVariant, 17);
    Deal();
    EXPECT_EQ(Cards(StockPiles[0]).at(0), 40);
    EXPECT_EQ(Cards(StockPiles[0]).at(1), 35);
    EXPECT_EQ(Cards(TableauPiles[0]).at(0), 4);
    EXPECT_EQ(Cards(TableauPiles[0]).at(1), 24);
    EXPECT_EQ(Cards(TableauPiles[8]).at(0), 34);
    EXPECT_EQ(Cards(ReservePiles[0]).at(0), 25);
    EXPECT_TRUE(IsCardFaceDown(35));
    EXPECT_EQ(CardsOnTable(), 52);
}

TEST_F(DealTest, VariantEighteenSumsAndReorders)
{
    GameParams.Set(Param::DealVariant, 18);
    Deal();
    EXPECT_EQ(MainGame->SpecialCounters(0), 1 + 4 + 4 + 2);
    EXPECT_EQ(MainGame->SpecialCounters(1), 6 + 3 + 6 + 5);
    EXPECT_EQ(MainGame->SpecialCounters(2), 9 + 8 + 7 + 10);
    EXPECT_EQ(MainGame->SpecialCounters(3), 1 + 7 + 4 + 9);
    std::vector<std::string> sixteen;
    for (int card : {40, 4, 43, 15, 6, 16, 45, 18, 35, 34, 7, 49, 27, 46, 30, 48})
        sixteen.push_back(CardCodeText(card));
    ReorderCodes(sixteen);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(TableauPiles[i], sixteen[i]) << "pile " << i + 1;
    EXPECT_EQ(TableauPiles[16], "");
    // The face cards taken out and the cards past the sixteenth lie face down under the stock.
    EXPECT_EQ(CardsOnTable(), 52);
    EXPECT_EQ(Cards(StockPiles[0]).size(), 36u);
    EXPECT_TRUE(IsCardFaceDown(39)) << "the first face card passed over";
}

TEST_F(DealTest, VariantNineteenFollowsTheTargetDigits)
{
    neighbours.families.results.AlwaysText("GameNumberTargetDigits", "56789");
    GameParams.Set(Param::DealVariant, 19);
    Deal();
    const std::vector<int> expected{40, 4, 43, 15, 6, 16, 18, 35, 34, 7};
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(Cards(TableauPiles[i]), std::vector<int>{expected[i]}) << "pile " << i + 1;
    // The cards passed over (here the 45) and those never looked at stay on the table, face down.
    EXPECT_EQ(CardsOnTable(), 52);
    EXPECT_EQ(Cards(StockPiles[0]).size(), 42u);
    EXPECT_TRUE(IsCardFaceDown(45));
}

TEST_F(DealTest, VariantTenEmptiesAPileDrawnAtRandom)
{
    GameParams.Set(Param::DealVariant, 10);
    SetTableau(7, 2);
    services.rng.script = {3, 5};
    Deal();
    EXPECT_EQ(TableauPiles[3], "");
    EXPECT_NE(TableauPiles[5], "");
    const PileList first = TableauPiles;
    Deal();
    EXPECT_EQ(TableauPiles[5], "");
    EXPECT_NE(TableauPiles, first) << "the same number deals differently";
}

TEST_F(DealTest, VariantTwentySevenEmptiesAPileByTheNumber)
{
    struct Case {
        const char* number;
        int emptied;
    };
    const Case cases[] = {{"0000140000001", 1}, {"0000060000001", 0}, {"0000100000001", 0}};
    for (const Case& c : cases) {
        SetSetting(SettingsRecord::GameNumber, c.number);
        GameParams.Set(Param::DealVariant, 27);
        SetTableau(8, 1);
        GameParams.Set(Param::TableauCount, 8);
        GameParams.Set(Param::TableauCount, 8);
        Deal();
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(TableauPiles[static_cast<std::size_t>(i)].empty(), i == c.emptied)
                << c.number << " pile " << i + 1;
    }
}

TEST_F(DealTest, StrippedDeckDealsFewerCards)
{
    GameParams.Set(Param::StockDealCount, 52);
    GameParams.Set(Param::StrippedDeck, 1);
    Deal();
    EXPECT_EQ(CardsOnTable(), 32);
    GameParams.Set(Param::StrippedDeck, 2);
    Deal();
    EXPECT_EQ(CardsOnTable(), 28);
}

}  // namespace
