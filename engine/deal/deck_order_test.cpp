// own
#include "engine/deal/deck_order.h"
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "tests/support/fake_services.h"

// std
#include <gtest/gtest.h>
#include <set>

namespace {

std::vector<int> Codes(const std::vector<std::string>& deck)
{
    std::vector<int> codes;
    for (const std::string& entry : deck)
        codes.push_back(ParseCardCode(entry));
    return codes;
}

std::vector<int> OrderOf(int cardCount, int jokers, const std::string& number)
{
    const auto deck = BuildDeckOrder(cardCount, jokers, number);
    return deck ? Codes(*deck) : std::vector<int>();
}

std::vector<int> FirstOf(const std::vector<int>& codes, std::size_t n)
{
    return {codes.begin(), codes.begin() + static_cast<long>(std::min(n, codes.size()))};
}

TEST(DeckOrder, KnownDealsOfStoredGameNumbers)
{
    struct Case {
        const char* what;
        int cardCount;
        std::string number;
        std::vector<int> begins;
    };
    const Case cases[] = {
        {"one deck, game 1", 52, "0000000000001", {40, 4, 43, 39, 15, 6, 16, 45, 18, 35, 34, 7, 49}},
        {"one deck, game 7", 52, "0000000000007", {40, 29, 42, 25, 8, 31, 2, 44, 4, 35, 20, 32, 49}},
        {"two decks, game 7", 104, "0000000000007", {30, 93, 64, 33, 98, 87, 52, 42, 56, 101}},
    };
    for (const Case& c : cases) {
        const std::vector<int> order = OrderOf(c.cardCount, 0, c.number);
        EXPECT_EQ(FirstOf(order, c.begins.size()), c.begins) << c.what;
    }
}

// Not derived from a published source: the published beginnings are checked above. This pins the
// whole order this release deals for game 1, because game numbers stored in players' logs, saved
// games and series must replay the same deal in every later version.
TEST(DeckOrder, TheReleasedOrderOfGameOneStaysTheSame)
{
    const std::vector<int> expected{40, 4,  43, 39, 15, 6,  16, 45, 18, 35, 34, 7,  49, 11, 25, 24, 26, 27,
                                    46, 30, 48, 10, 12, 32, 21, 2,  41, 3,  42, 5,  14, 44, 17, 13, 33, 9,
                                    19, 23, 52, 22, 37, 38, 51, 28, 8,  29, 47, 31, 20, 50, 36, 1};
    EXPECT_EQ(OrderOf(52, 0, "1"), expected);
}

// The same for numbers whose every digit is set, the leading ones too: each digit of a number
// steers the deal, and a digit read from the wrong place deals another order.
TEST(DeckOrder, TheReleasedOrdersOfFullNumbersStayTheSame)
{
    struct Case {
        int cardCount, jokers;
        const char* number;
        std::vector<int> order;
    };
    const Case cases[] = {
        {52, 0, "3141592653589", {45, 35, 31, 27, 29, 33, 8,  12, 24, 49, 4,  1,  19, 50, 11, 51, 5,  15,
                                  3,  47, 48, 10, 7,  46, 16, 6,  38, 36, 17, 43, 28, 40, 22, 32, 18, 2,
                                  34, 21, 44, 20, 42, 37, 52, 39, 25, 9,  13, 26, 23, 30, 41, 14}},
        {52, 0, "9876543210987", {10, 31, 42, 11, 7,  6,  17, 13, 29, 34, 44, 25, 2,  23, 46, 27, 8,  45,
                                  24, 36, 52, 49, 20, 16, 38, 30, 19, 4,  21, 40, 18, 28, 37, 41, 39, 35,
                                  3,  12, 22, 33, 32, 5,  43, 26, 15, 47, 14, 51, 1,  9,  48, 50}},
        {104, 2, "2718281828459", {2,   62,  69, 91, 21,  25, 88, 73,  18,  55, 40, 75, 97, 10,  59, 22, 42, 41,
                                   76,  95,  4,  65, 34,  44, 12, 23,  49,  58, 79, 94, 9,  102, 31, 24, 28, 72,
                                   16,  77,  36, 30, 87,  47, 48, 5,   78,  53, 93, 71, 26, 11,  20, 61, 98, 74,
                                   100, 35,  83, 43, 3,   90, 84, 104, 37,  8,  96, 6,  66, 13,  67, 7,  82, 38,
                                   50,  209, 14, 68, 99,  92, 39, 64,  45,  33, 60, 57, 54, 15,  19, 46, 89, 56,
                                   1,   52,  51, 81, 210, 86, 70, 103, 101, 32, 80, 29, 85, 27,  63, 17}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrderOf(c.cardCount, c.jokers, c.number), c.order) << c.number;
}

TEST(DeckOrder, ShortNumbersArePaddedOnTheLeft)
{
    EXPECT_EQ(OrderOf(52, 0, "7"), OrderOf(52, 0, "0000000000007"));
    EXPECT_EQ(OrderOf(104, 2, "123456"), OrderOf(104, 2, "0000000123456"));
    EXPECT_NE(OrderOf(52, 0, "70"), OrderOf(52, 0, "7"));
    // Only the last 13 characters count; a character that is not a digit counts as 0.
    EXPECT_EQ(OrderOf(52, 0, "99" + std::string("0000000000007")), OrderOf(52, 0, "7"));
    EXPECT_EQ(OrderOf(52, 0, "000000000000x"), OrderOf(52, 0, "0"));
}

// Every game number gives every card of the deck exactly once.
TEST(DeckOrder, EveryNumberGivesEveryCardOnce)
{
    const std::string numbers[] = {"0",
                                   "1",
                                   "7",
                                   "9999999999999",
                                   "1234567890123",
                                   "5000000000005",
                                   "0909090909090",
                                   "3141592653589",
                                   "2718281828459",
                                   "8080808080808",
                                   "0000000100000",
                                   "7777777777777"};
    for (int cardCount : {52, 104, 156, 208}) {
        for (int jokers = 0; jokers <= 4; ++jokers) {
            std::set<int> expected;
            for (int code = 1; code <= cardCount; ++code)
                expected.insert(code);
            for (int j = 1; j <= jokers; ++j)
                expected.insert(208 + j);
            for (const std::string& number : numbers) {
                const std::vector<int> order = OrderOf(cardCount, jokers, number);
                const std::set<int> dealt(order.begin(), order.end());
                EXPECT_EQ(order.size(), expected.size()) << cardCount << " cards, " << jokers << " jokers, " << number;
                EXPECT_EQ(dealt, expected) << cardCount << " cards, " << jokers << " jokers, " << number;
            }
        }
    }
}

TEST(DeckOrder, StrippedDecks)
{
    const auto full = Codes(*BuildDeckOrder(52, 0, "42"));
    const auto stripped = Codes(*BuildDeckOrder(52, 0, "42", 1));
    const auto strippedMore = Codes(*BuildDeckOrder(52, 0, "42", 2));
    EXPECT_EQ(stripped.size(), 32u);
    EXPECT_EQ(strippedMore.size(), 28u);
    // What stays keeps its order.
    std::vector<int> expected;
    for (int code : full) {
        if (CardRank(code) < 2 || CardRank(code) > 6)
            expected.push_back(code);
    }
    EXPECT_EQ(stripped, expected);
    for (int code : strippedMore)
        EXPECT_NE(CardRank(code), 13);
}

TEST(DeckOrder, UnservedCardCountShowsTheErrorAndDealsNothing)
{
    EXPECT_FALSE(BuildDeckOrder(100, 0, "1"));
    EXPECT_FALSE(BuildDeckOrder(53, 0, "1"));

    ScopedFakeServices services;
    InitSettings();
    GameParams.Clear();
    GameParams.Set(Param::CardCount, 78);
    std::vector<std::string> deck{"001"};
    fnGameNumberCardsArray(deck);
    EXPECT_TRUE(deck.empty());
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"Error 01 - fnGameNumberCardsArray"});
}

TEST(DeckOrder, CurrentGameTakesItsNumberJokersAndStripping)
{
    ScopedFakeServices services;
    InitSettings();
    GameParams.Clear();
    SetSetting(SettingsRecord::GameNumber, "0000000000007");
    GameParams.Set(Param::CardCount, 52);
    GameParams.Set(Param::JokerCount, 2);
    std::vector<std::string> deck;

    fnGameNumberCardsArray(deck);
    EXPECT_EQ(Codes(deck), OrderOf(52, 0, "7")) << "jokers count only when JokersPresent is 1";

    GameParams.Set(Param::JokersPresent, 1);
    fnGameNumberCardsArray(deck);
    EXPECT_EQ(Codes(deck), OrderOf(52, 2, "7"));

    GameParams.Set(Param::JokersPresent, 0);
    GameParams.Set(Param::StrippedDeck, 2);
    fnGameNumberCardsArray(deck);
    EXPECT_EQ(deck.size(), 28u);
    EXPECT_TRUE(services.messages.shown.empty());
}

}  // namespace
