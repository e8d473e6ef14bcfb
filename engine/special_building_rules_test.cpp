// own
#include "engine/special_building_rules.h"
#include "core/card_numbers.h"
#include "core/shared_tables.h"
#include "engine/building_rules.h"
#include "engine/game_params.h"
#include "engine/implemented_codes.h"
#include "engine/main_game.h"
#include "engine/move_legality.h"
#include "engine/table_model.h"
#include "tests/support/rules_table_fixture.h"

// Qt
#include <gtest/gtest.h>

// std
#include <algorithm>
#include <string>
#include <vector>

namespace special_building_rules_cases {

// The direction in a row is what the caller passes, not always the way the card travels. The rows
// of code 35 pass Down and still expect a jack on a ten to be accepted, because that code settles
// its directions itself.
constexpr int Down = BuildDirection::Down;
constexpr int Up = BuildDirection::Up;
constexpr int Either = BuildDirection::Either;

// The four helpers fix the suit numbers hearts 0, diamonds 1, clubs 2 and spades 3, with ranks
// from ace 1 to king 13. Hearts and diamonds count as one colour and clubs and spades as the
// other, so code 27 takes S(9) on H(10) and refuses D(9).
constexpr int H(int rank) { return CardOf(rank, 0); }
constexpr int D(int rank) { return CardOf(rank, 1); }
constexpr int C(int rank) { return CardOf(rank, 2); }
constexpr int S(int rank) { return CardOf(rank, 3); }
// The same card of the second deck.
constexpr int Second(int card) { return card + 52; }
// One joker code serves the whole joker table, since no row there uses two jokers at once.
constexpr int Joker = FirstJokerCode;

// Piles by short name: "F0" foundation 0, "T3" tableau pile 3, "R1" reserve 1, "S" the stock,
// "W" the waste. Indexes count from 0.
struct Pile {
    // "S" and "W" carry no index, whereas the other names need digits after the letter, because
    // LayPiles reads the index from everything behind the first character. "F10" is therefore
    // foundation 10.
    const char* name;
    // The order is bottom card first and top card last. In a row of code 51, {C(9), H(4)} has the
    // nine of clubs at the bottom, which sets the wanted suit, and the four of hearts on top,
    // which does not.
    std::vector<int> cards;
};

// n cards that fill a pile to a count (codes of the third and fourth decks, so they never clash
// with the cards a case names).
std::vector<int> Filler(int n, int top = 0)
{
    // Rules that count cards need piles of an exact size, while the cards in them hardly matter.
    // `n` is the final count, including the chosen top card if there is one.
    std::vector<int> cards;
    // Codes rise from 105, so Filler(12) holds 105 to 116. The largest pile in the tables,
    // Filler(48), ends at 152, still within the third deck, whose last code is 156.
    for (int k = 0; k < n; ++k)
        cards.push_back(105 + k);
    // The top card replaces the last filler card instead of being added, which keeps the count at
    // `n`. Filler(13, H(5)) is twelve filler cards with the five of hearts on them, thirteen in
    // all. An empty pile has no last card to replace, hence the test of `n`.
    if (top != 0 && n > 0)
        cards.back() = top;
    return cards;
}

// One building question: `card` onto the target pile ("F", "T" or "R" and an index). The
// target's top is that pile's top card (-1 when empty; a reserve target is always passed -1, as
// the reserve rule does). The card lies where the piles put it (nowhere: not on the table).
struct Case {
    // The text is printed when a check fails, and it is the quickest way back to the row. Some
    // texts count piles from 1 (pile 2 in the rows of 63 is laid as "T1") and others from 0 (pile
    // 4 in the rows of 73 is "T4"), so go by the target and the pile names.
    const char* what;
    // The code goes to CheckBuildingRule, not directly to CheckSpecialBuildingRule. A row
    // therefore covers the whole route, including the common test that follows when a special test
    // hands over.
    int code;
    // Ask needs both parts: the letter chooses the pile list and the digits behind it the index.
    // The index may lie past the end of the list, as "T55" does in a row of code 69, because a
    // target is read through PileOrEmpty.
    const char* target;
    // Besides the target, this holds whatever else the rule looks at: the pile the card comes
    // from, a partner foundation, the stock or the waste. A pile that is not named stays as the
    // fixture left it.
    std::vector<Pile> piles;
    // For rules that ask for the source, the card must also be laid in a pile. With code 17 the
    // same H(5) is refused when it lies in "T3" and accepted when it lies in "W".
    int card;
    // This is the final answer of CheckBuildingRule. A special test that accepts and one that
    // hands over to a common test that accepts look the same here; where the difference matters,
    // the row's text names it.
    bool accepted;
    // Up is the default because many foundation rows build upwards, while tableau rows usually
    // spell out Down. Rows are filled by position, so a row that needs one of the later fields has
    // to write this one as well.
    int direction = Up;
    // This is passed on as an argument and is separate from the TableauFirstCard parameters. The
    // rows of code 26 leave it at -1 and set the parameters through `prepare`, while those of code
    // 54 for an empty pile give the argument 13 and set the parameters to 13 too.
    int firstCard = -1;
    // Like `firstCard`, this is only the argument. Rows for an empty foundation often give the
    // same rank here and in AllBases, so that the question and the parameters agree whichever of
    // the two the test reads.
    int base = -1;
    // A plain function pointer is enough because the lambdas in the rows capture nothing. This is
    // the place for state that is not a pile, such as the deal counter: the rows of code 40 set it
    // to 18 and expect a five, since 18 less 13 is 5, and a counter of 13 asks for a king.
    void (*prepare)() = nullptr;
};

// The result points at the global pile list itself, not at a copy. LayPiles writes through it and
// Ask reads through it, so both work on the table that the rules see.
PileList* PileListOf(char kind)
{
    switch (kind) {
        case 'F':
            return &FoundationPiles;
        case 'T':
            return &TableauPiles;
        case 'R':
            return &ReservePiles;
        default:
            return &StockPiles;
    }
}

// Turns the card lists of a row into the text form in which the table model keeps its piles. A
// named pile is replaced as a whole and no other pile is cleared, so the table has to be empty
// beforehand.
void LayPiles(const std::vector<Pile>& piles)
{
    // The piles are independent of each other, so their order in a row has no effect as long as no
    // name occurs twice; a second entry would replace the first.
    for (const Pile& pile : piles) {
        const std::string name = pile.name;
        // The text starts afresh for each pile and grows by one card code at a time, from the
        // bottom to the top, so the last card of the list ends up as the top card. An empty list
        // gives an empty text and so an empty pile.
        std::string text;
        for (int card : pile.cards)
            text += CardCodeText(card);
        // The two names without an index have to be dealt with before the general branch, where
        // std::stoi would throw on the missing digits. The stock is entry 0 of StockPiles and the
        // waste entry 1. The general branch indexes the list unchecked, so a pile that is laid
        // must lie inside it, unlike a target.
        if (name == "S")
            StockPiles[0] = text;
        else if (name == "W")
            StockPiles[1] = text;
        else
            (*PileListOf(name[0]))[static_cast<std::size_t>(std::stoi(name.substr(1)))] = text;
    }
}

// Builds the arguments that a caller of the building rule would pass and returns its verdict. The
// piles must be laid first, because the top card is read from the table and not from the row.
bool Ask(const Case& c)
{
    const char kind = c.target[0];
    // The digits are read as a whole number, so "F10" gives 10 and not 1. A target without digits
    // would make std::stoi throw and the test fail.
    const int index = std::stoi(std::string(c.target + 1));
    // A reserve is asked with -1 even when it holds a card, so a test that cares has to look at
    // the pile itself. The row of code 81 with H(4) in "R0" shows this: the top passed is -1, yet
    // the card must be refused.
    const int top = kind == 'R' ? -1 : PileTopCard(PileOrEmpty(*PileListOf(kind), index));
    // The flag is true for reserves as well as foundations, and only a tableau target gives false.
    const bool foundation = kind != 'T';
    // Whatever value at or below 0 the table gives for no card becomes the -1 that the rule
    // expects for an empty pile. The flag computed above fills two arguments, so the rows do not
    // cover a question in which these two differ.
    return CheckBuildingRule(top > 0 ? top : -1, c.card, c.firstCard, c.base, c.direction, c.code, foundation,
                             foundation, index);
}

// Gives the foundations different bases, counted from foundation 0; those beyond the list keep
// what they had. The rows of code 97 use 1, 2, 3, 4, 2, 4, 6, 8, where foundation i + 4 adds the
// bottom rank of foundation i. On foundation 5, a four plus the partner's two wants a six; on
// foundation 7, a king plus four is 17, less 13 a four.
void BasesOf(std::initializer_list<int> bases)
{
    int k = 0;
    for (int base : bases)
        GameParams.Set(Param::FoundationBase.Number(k++), base);
}

// Sets the parameter for the highest possible number of foundations and not just for the 8 that
// SetUpCase declares. Rows ask about foundations past that count, such as "F9" for codes 50 and 52
// with base 13, and these need their base too.
void AllBases(int base)
{
    for (int k = 0; k < MaxFoundations; ++k)
        GameParams.Set(Param::FoundationBase.Number(k), base);
}

// Sets the same first card for every possible tableau pile. In the rows of code 26 a value of 13
// lets a king onto an empty pile, -1 lets any card on and 5 lets nothing on, not even a five.
void AllFirstCards(int value)
{
    for (int k = 0; k < MaxTableauPiles; ++k)
        GameParams.Set(Param::TableauFirstCard.Number(k), value);
}

// Eight foundations with base ace, ten tableau piles taking any card, four reserves; then what
// the case prepares, and its piles.
void SetUpCase(const Case& c)
{
    // These counts are defaults and not limits on the piles a row may name: a row of code 42 lays
    // cards on "F10" although 8 foundations are declared. Two rows of code 72 lower the count to 4
    // in their `prepare`.
    GameParams.Set(Param::FoundationCount, 8);
    GameParams.Set(Param::TableauCount, 10);
    GameParams.Set(Param::ReserveCount, 4);
    // Base ace suits the rows that say nothing about a base. Rows that need another one call
    // AllBases again in `prepare`, and their value holds because it is set later.
    AllBases(1);
    // With -1 an empty tableau pile puts no condition of its own on the card, so a refusal in a
    // row comes from the code under test and not from a left-over first card.
    AllFirstCards(-1);
    // This has to come after the defaults, otherwise AllBases(1) would undo a row's AllBases(5).
    // It runs before the piles are laid, so `prepare` must not rely on finding the row's cards on
    // the table.
    if (c.prepare != nullptr)
        c.prepare();
    // The piles come last, which means that nothing in the setup changes them afterwards and the
    // copy taken by the test shows exactly what the row describes.
    LayPiles(c.piles);
}

// clang-format off

// Codes that hand over, take any card, or fix the rank by the pile.
const Case plainCases[] = {
    {"8 hands over: any suit down",                     8, "T0", {{"T0", {H(10)}}}, S(9), true, Down},
    {"8 hands over: two ranks down refused",            8, "T0", {{"T0", {H(10)}}}, S(8), false, Down},
    {"13 hands over: up by the direction",             13, "T0", {{"T0", {H(10)}}}, C(11), true, Up},
    {"11: a queen on a king in suit refused",          11, "T0", {{"T0", {H(13)}}}, H(12), false, Down},
    {"11: a queen on a jack in suit refused",          11, "T0", {{"T0", {H(11)}}}, H(12), false, Up},
    {"11: otherwise down in suit",                     11, "T0", {{"T0", {H(10)}}}, H(9), true, Down},
    {"11: otherwise another suit refused",             11, "T0", {{"T0", {H(10)}}}, S(9), false, Down},
    {"12: any card on any card",                       12, "T0", {{"T0", {H(10)}}}, C(3), true, Down},
    {"12: any card on an empty pile",                  12, "T0", {}, C(3), true, Down, 0},
    {"92: an ace on any card",                         92, "F0", {{"F0", {H(5)}}}, S(1), true},
    {"92: a two refused",                              92, "F0", {}, S(2), false},
    {"73: pile 4 collects fives",                      73, "T4", {{"T4", {H(5)}}}, C(5), true},
    {"73: pile 4 refuses a six",                       73, "T4", {{"T4", {H(5)}}}, C(6), false},
    {"69: any card onto an empty pile",                69, "T2", {}, D(7), true, Down, 0},
    {"69: nothing onto a card",                        69, "T2", {{"T2", {H(8)}}}, D(7), false, Down},
    {"69: a pile beyond the lists reads empty",        69, "T55", {}, D(7), true, Down},
    {"76: any card onto an empty pile",                76, "T0", {}, D(13), true, Down},
    {"76: any lower rank",                             76, "T0", {{"T0", {H(9)}}}, D(3), true, Down},
    {"76: the same rank refused",                      76, "T0", {{"T0", {H(9)}}}, D(9), false, Down},
    {"76: a higher rank refused",                      76, "T0", {{"T0", {H(9)}}}, D(10), false, Down},
};

// Codes that step by more than one rank or follow an order of their own.
const Case stepCases[] = {
    {"14: an ace starts an empty pile (rank s - 1)",   14, "F0", {}, S(1), true, Up, 1, 1},
    {"14: a two does not start it",                    14, "F0", {}, S(2), false, Up, 1, 1},
    {"14: an ace on a queen (14 mod 13)",              14, "F0", {{"F0", {H(12)}}}, S(1), true},
    {"14: a two on a king",                            14, "F0", {{"F0", {H(13)}}}, S(2), true},
    {"14: a king on a jack",                           14, "F0", {{"F0", {H(11)}}}, S(13), true},
    {"14: a four on an ace refused",                   14, "F0", {{"F0", {H(1)}}}, S(4), false},
    {"15: a two starts an empty pile",                 15, "F0", {}, C(2), true},
    {"15: an ace on a jack",                           15, "F0", {{"F0", {H(11)}}}, C(1), true},
    {"15: a four on an ace",                           15, "F0", {{"F0", {H(1)}}}, C(4), true},
    {"15: a three on an ace refused",                  15, "F0", {{"F0", {H(1)}}}, C(3), false},
    {"16: a three starts an empty pile",               16, "F0", {}, D(3), true},
    {"16: a four on a king (17 mod 13)",               16, "F0", {{"F0", {H(13)}}}, D(4), true},
    {"16: a two on a jack",                            16, "F0", {{"F0", {H(11)}}}, D(2), true},
    {"16: a five on a two refused",                    16, "F0", {{"F0", {H(2)}}}, D(5), false},
    {"25: an empty pile hands over",                   25, "F0", {}, H(1), true, Up, 1, 1},
    {"25: up two in suit",                             25, "F0", {{"F0", {H(1)}}}, H(3), true, Up},
    {"25: up two in another suit refused",             25, "F0", {{"F0", {H(1)}}}, S(3), false, Up},
    {"25: down two with direction down",               25, "F0", {{"F0", {H(10)}}}, H(8), true, Down},
    {"25: up two refused with direction down",         25, "F0", {{"F0", {H(10)}}}, H(12), false, Down},
    {"25: no wrap",                                    25, "F0", {{"F0", {H(12)}}}, H(1), false, Up},
    {"43: the empty pile is a heart: ace of hearts",   43, "F0", {}, H(1), true},
    {"43: the empty pile is a heart: no ace of spades",43, "F0", {}, S(1), false},
    {"43: up two in suit",                             43, "F0", {{"F0", {S(1)}}}, S(3), true},
    {"43: up one refused",                             43, "F0", {{"F0", {S(1)}}}, S(2), false},
    {"43: no wrap from the queen",                     43, "F0", {{"F0", {S(12)}}}, S(1), false},
    {"41: the base starts a foundation of a new suit", 41, "F1", {{"F0", {H(1)}}}, C(1), true, Up, 1, 1, [] { AllBases(1); }},
    {"41: a suit already shown in the group refused",  41, "F1", {{"F0", {H(1)}}}, Second(H(1)), false, Up, 1, 1, [] { AllBases(1); }},
    {"41: the second group does not look at the first",41, "F5", {{"F0", {H(1)}}}, Second(H(1)), true, Up, 1, 1, [] { AllBases(1); }},
    {"41: not the base rank",                          41, "F1", {}, C(2), false, Up, 1, 1, [] { AllBases(1); }},
    {"41: up two in suit",                             41, "F1", {{"F1", {C(1)}}}, C(3), true},
    {"41: a two on a king (15 mod 13)",                41, "F1", {{"F1", {C(13)}}}, C(2), true},
    {"41: another suit refused",                       41, "F1", {{"F1", {C(1)}}}, S(3), false},
    {"61: up two in suit",                             61, "F0", {{"F0", {H(1), H(3)}}}, H(5), true, Up},
    {"61: a two on a king in suit",                    61, "F0", {{"F0", {H(9), H(11), H(13)}}}, H(2), true, Up},
    {"61: an ace on a queen in suit",                  61, "F0", {{"F0", {H(10), H(12)}}}, H(1), true, Up},
    {"61: a two on a king of another suit refused",    61, "F0", {{"F0", {H(9), H(11), H(13)}}}, S(2), false, Up},
    {"61: a full foundation builds by one, any suit",  61, "F0", {{"F0", Filler(13, H(5))}}, S(6), true, Up, 1},
    {"61: a full foundation refuses two up",           61, "F0", {{"F0", Filler(13, H(5))}}, H(7), false, Up, 1},
    {"91: without a step a 7 on a 6",                  91, "F0", {{"F0", {H(6)}}}, S(7), true},
    {"91: without a step an 8 on a 6",                 91, "F0", {{"F0", {H(6)}}}, S(8), true},
    {"91: without a step a 9 on a 6 refused",          91, "F0", {{"F0", {H(6)}}}, S(9), false},
    {"91: without a step an ace on a queen",           91, "F0", {{"F0", {H(12)}}}, S(1), true},
    {"91: step 1 set by foundation 1: a 7 on a 6",     91, "F0", {{"F0", {H(6)}}, {"F1", {C(2), C(3)}}}, S(7), true},
    {"91: step 1: an 8 on a 6 refused",                91, "F0", {{"F0", {H(6)}}, {"F1", {C(2), C(3)}}}, S(8), false},
    {"91: step 2 from a king then a two",              91, "F0", {{"F0", {H(6)}}, {"F1", {C(13), C(2)}}}, S(8), true},
    {"91: step 2: a 7 on a 6 refused",                 91, "F0", {{"F0", {H(6)}}, {"F1", {C(13), C(2)}}}, S(7), false},
    {"91: step 2: an ace on a queen",                  91, "F0", {{"F0", {H(12)}}, {"F1", {C(13), C(2)}}}, S(1), true},
    {"91: step 1 from a king then an ace",             91, "F0", {{"F0", {H(13)}}, {"F1", {C(13), C(1)}}}, S(1), true},
    {"37: an empty pile hands over",                   37, "F0", {}, S(1), true, Up, 1, 1},
    {"37: a 2 on an ace",                              37, "F0", {{"F0", {H(1)}}}, S(2), true},
    {"37: a 3 on an 8",                                37, "F0", {{"F0", {H(8)}}}, S(3), true},
    {"37: a jack on a queen",                          37, "F0", {{"F0", {H(12)}}}, S(11), true},
    {"37: an ace on a 7 closes the cycle",             37, "F0", {{"F0", {H(7)}}}, S(1), true},
    {"37: a 9 on a 6 refused",                         37, "F0", {{"F0", {H(6)}}}, S(9), false},
    {"37: a king refused while foundation 0 holds 47", 37, "F1", {{"F0", Filler(47)}, {"F1", {H(3)}}}, S(13), false},
    {"37: a king taken once foundation 0 holds 48",    37, "F1", {{"F0", Filler(48)}, {"F1", {H(3)}}}, S(13), true},
    {"86: an ace starts",                              86, "F0", {}, D(1), true},
    {"86: a two does not start",                       86, "F0", {}, D(2), false},
    {"86: clubs follow hearts",                        86, "F0", {{"F0", {H(4)}}}, C(5), true},
    {"86: diamonds do not follow hearts",              86, "F0", {{"F0", {H(4)}}}, D(5), false},
    {"86: hearts follow spades",                       86, "F0", {{"F0", {S(4)}}}, H(5), true},
    {"86: the cycle goes up only",                     86, "F0", {{"F0", {H(4)}}}, C(3), false},
    {"87: any card starts",                            87, "T0", {}, S(9), true, Down},
    {"87: diamonds follow clubs, down",                87, "T0", {{"T0", {C(4)}}}, D(3), true, Down},
    {"87: spades do not follow clubs",                 87, "T0", {{"T0", {C(4)}}}, S(3), false, Down},
};

// Codes that look at where the card comes from.
const Case sourceCases[] = {
    {"17: a tableau card refused",                     17, "F0", {{"T3", {H(5)}}}, H(5), false},
    {"17: the waste card accepted",                    17, "F0", {{"W", {H(5)}}}, H(5), true},
    {"17: a reserve card accepted",                    17, "F0", {{"R0", {H(5)}}}, H(5), true},
    {"18: a tableau card onto an empty pile",          18, "T0", {{"T3", {H(5)}}}, H(5), true, Down},
    {"18: a tableau card onto a card refused",         18, "T0", {{"T0", {S(9)}}, {"T3", {H(5)}}}, H(5), false, Down},
    {"18: the waste card onto a card",                 18, "T0", {{"T0", {S(9)}}, {"W", {H(5)}}}, H(5), true, Down},
    {"19: the waste card accepted",                    19, "F0", {{"W", {H(5)}}}, H(5), true},
    {"19: a reserve card refused",                     19, "F0", {{"R1", {H(5)}}}, H(5), false},
    {"19: a tableau card refused",                     19, "F0", {{"T0", {H(5)}}}, H(5), false},
    {"27: a foundation card refused",                  27, "T0", {{"T0", {H(10)}}, {"F1", {S(9)}}}, S(9), false, Down},
    {"27: a reserve card refused",                     27, "T0", {{"T0", {H(10)}}, {"R0", {S(9)}}}, S(9), false, Down},
    {"27: a tableau card by alternating colours",      27, "T0", {{"T0", {H(10)}}, {"T3", {S(9)}}}, S(9), true, Down},
    {"27: same colour refused",                        27, "T0", {{"T0", {H(10)}}, {"T3", {D(9)}}}, D(9), false, Down},
    {"33: the waste card onto a pile of one card",     33, "T0", {{"T0", {H(10)}}, {"W", {S(2)}}}, S(2), true, Down},
    {"33: a pile of two cards refused",                33, "T0", {{"T0", {H(10), H(9)}}, {"W", {S(2)}}}, S(2), false, Down},
    {"33: a tableau card refused",                     33, "T0", {{"T0", {H(10)}}, {"T3", {S(2)}}}, S(2), false, Down},
    {"56: the same rank from a pile to the right",     56, "T1", {{"T1", {H(5)}}, {"T3", {S(5)}}}, S(5), true, Down},
    {"56: the same rank from the pile to the left",    56, "T1", {{"T1", {H(5)}}, {"T0", {S(5)}}}, S(5), false, Down},
    {"56: another rank refused",                       56, "T1", {{"T1", {H(5)}}, {"T3", {S(6)}}}, S(6), false, Down},
    {"56: never on an empty pile",                     56, "T1", {{"T3", {S(5)}}}, S(5), false, Down},
    {"63: first pass, pile 2 feeds foundations 0-3",   63, "F2", {{"F2", {H(1)}}, {"T1", {H(2)}}}, H(2), true, Up, 1},
    {"63: first pass, pile 2 not to foundation 5",     63, "F5", {{"F5", {H(1)}}, {"T1", {H(2)}}}, H(2), false, Up, 1},
    {"63: first pass, pile 8 not to foundation 1",     63, "F1", {{"F1", {H(1)}}, {"T7", {H(2)}}}, H(2), false, Up, 1},
    {"63: second pass, pile 2 to foundation 5",        63, "F5", {{"F5", {H(1)}}, {"T1", {H(2)}}}, H(2), true, Up, 1, -1, [] { MainGame->StockPass() = 2; }},
    {"63: another suit refused",                       63, "F2", {{"F2", {H(1)}}, {"T1", {S(2)}}}, S(2), false, Up, 1},
    {"79: the base starts an empty foundation",        79, "F0", {{"W", {H(7)}}}, H(7), true, Up, 7, 7, [] { AllBases(7); }},
    {"79: up in any suit, a king to an ace",           79, "F0", {{"F0", {S(13)}}, {"W", {H(1)}}}, H(1), true},
    {"79: a reserve card before the 13th refused",     79, "F0", {{"F0", {S(5)}}, {"R0", {H(6)}}}, H(6), false},
    {"79: the 13th card from its own reserve",         79, "F0", {{"F0", Filler(12, S(5))}, {"R0", {H(6)}}}, H(6), true},
    {"79: the 13th card from another reserve refused", 79, "F0", {{"F0", Filler(12, S(5))}, {"R1", {H(6)}}}, H(6), false},
    {"79: the 13th card from the waste refused",       79, "F0", {{"F0", Filler(12, S(5))}, {"W", {H(6)}}}, H(6), false},
    {"80: a tableau card refused",                     80, "T0", {{"T3", {H(5)}}}, H(5), false, Down},
    {"80: any waste card on an empty pile",            80, "T0", {{"W", {H(5)}}}, H(5), true, Down},
    {"80: up or down in suit, an ace on a king",       80, "T0", {{"T0", {H(13)}}, {"W", {H(1)}}}, H(1), true, Down},
    {"80: another suit refused",                       80, "T0", {{"T0", {H(6)}}, {"W", {S(5)}}}, S(5), false, Down},
    {"81: the waste card onto an empty reserve",       81, "R0", {{"W", {H(5)}}}, H(5), true},
    {"81: a reserve card refused",                     81, "R0", {{"R1", {H(5)}}}, H(5), false},
    {"81: a tableau card refused",                     81, "R0", {{"T1", {H(5)}}}, H(5), false},
    {"81: a reserve holding a card refused",           81, "R0", {{"R0", {H(4)}}, {"W", {H(5)}}}, H(5), false},
    {"70: from the place to the right",                70, "T5", {{"T6", {H(5)}}}, H(5), true, Down, -1, -1, [] { GameParams.Set(Param::PairGridColumns, 4); }},
    {"70: from the place to the left",                 70, "T5", {{"T4", {H(5)}}}, H(5), true, Down, -1, -1, [] { GameParams.Set(Param::PairGridColumns, 4); }},
    {"70: from the place above",                       70, "T5", {{"T1", {H(5)}}}, H(5), true, Down, -1, -1, [] { GameParams.Set(Param::PairGridColumns, 4); }},
    {"70: from the place below",                       70, "T5", {{"T9", {H(5)}}}, H(5), true, Down, -1, -1, [] { GameParams.Set(Param::PairGridColumns, 4); }},
    {"70: from two places away refused",               70, "T5", {{"T7", {H(5)}}}, H(5), false, Down, -1, -1, [] { GameParams.Set(Param::PairGridColumns, 4); }},
    {"70: not from the end of the row above",          70, "T4", {{"T3", {H(5)}}}, H(5), false, Down, -1, -1, [] { GameParams.Set(Param::PairGridColumns, 4); }},
    {"70: not to the start of the next row",           70, "T3", {{"T4", {H(5)}}}, H(5), false, Down, -1, -1, [] { GameParams.Set(Param::PairGridColumns, 4); }},
    {"70: never onto a card",                          70, "T5", {{"T5", {S(2)}}, {"T6", {H(5)}}}, H(5), false, Down, -1, -1, [] { GameParams.Set(Param::PairGridColumns, 4); }},
};

// Codes built from a direction and wraps of their own.
const Case directionCases[] = {
    {"20: an ace starts",                              20, "F0", {}, S(1), true},
    {"20: a two does not start",                       20, "F0", {}, S(2), false},
    {"20: up in any suit",                             20, "F0", {{"F0", {H(4)}}}, S(5), true},
    {"20: an ace on a king",                           20, "F0", {{"F0", {H(13)}}}, S(1), true},
    {"20: down refused",                               20, "F0", {{"F0", {H(4)}}}, S(3), false},
    {"21: an empty pile hands over",                   21, "T0", {}, H(4), true, Down},
    {"21: the same suit refused",                      21, "T0", {{"T0", {H(10)}}}, H(9), false, Down},
    {"21: another suit hands over",                    21, "T0", {{"T0", {H(10)}}}, S(9), true, Down},
    {"23: up in suit while the waste is empty",        23, "F0", {{"F0", {H(4)}}}, H(5), true},
    {"23: refused while the waste holds a card",       23, "F0", {{"F0", {H(4)}}, {"W", {C(9)}}}, H(5), false},
    {"23: never on an empty pile",                     23, "F0", {}, H(1), false, Up, 1, 1},
    {"24: a queen on a king refused",                  24, "T0", {{"T0", {H(13)}}}, H(12), false, Down},
    {"24: a king on a queen refused",                  24, "T0", {{"T0", {H(12)}}}, H(13), false, Up},
    {"24: in suit, hands over",                        24, "T0", {{"T0", {H(10)}}}, H(9), true, Down},
    {"24: another suit refused",                       24, "T0", {{"T0", {H(10)}}}, S(9), false, Down},
    {"24: the empty pile is a heart",                  24, "T0", {}, H(5), true, Down},
    {"24: the empty pile is no spade",                 24, "T0", {}, S(5), false, Down},
    {"26: an empty pile, first card 13: a king",       26, "T0", {}, S(13), true, Down, -1, -1, [] { AllFirstCards(13); }},
    {"26: an empty pile, first card 13: no queen",     26, "T0", {}, S(12), false, Down, -1, -1, [] { AllFirstCards(13); }},
    {"26: an empty pile, first card -1: any card",     26, "T0", {}, S(4), true, Down, -1, -1, [] { AllFirstCards(-1); }},
    {"26: an empty pile, first card 5: nothing",       26, "T0", {}, S(5), false, Down, -1, -1, [] { AllFirstCards(5); }},
    {"26: up on a pile of two",                        26, "T0", {{"T0", {H(2), H(8)}}}, S(9), true, Down},
    {"26: down on a pile of two",                      26, "T0", {{"T0", {H(2), H(8)}}}, S(7), true, Down},
    {"26: a pile of three takes nothing",              26, "T0", {{"T0", {H(2), H(3), H(8)}}}, S(7), false, Down},
    {"28: any card on an empty pile",                  28, "T0", {}, S(4), true, Down, 0},
    {"28: up or down in any suit",                     28, "T0", {{"T0", {H(8)}}}, S(9), true, Down},
    {"28: no wrap",                                    28, "T0", {{"T0", {H(13)}}}, S(1), false, Down},
    {"29: an empty pile by its foundation code",       29, "F0", {}, S(1), true, Up, 80, 80, [] { AllBases(80); }},
    {"29: the foundation code wants an ace",           29, "F0", {}, S(2), false, Up, 80, 80, [] { AllBases(80); }},
    {"29: up in suit while 12 cards or fewer",         29, "F0", {{"F0", {H(1), H(2)}}}, H(3), true},
    {"29: another suit refused",                       29, "F0", {{"F0", {H(1), H(2)}}}, S(3), false},
    {"29: a king as the 14th card",                    29, "F0", {{"F0", Filler(13, H(13))}}, Second(H(13)), true},
    {"29: no queen as the 14th card",                  29, "F0", {{"F0", Filler(13, H(13))}}, H(12), false},
    {"29: down above 13 cards",                        29, "F0", {{"F0", Filler(14, H(13))}}, H(12), true},
    {"29: no ace above 13 cards",                      29, "F0", {{"F0", Filler(14, H(13))}}, H(1), false},
    {"30: a lone card: down in suit",                  30, "T0", {{"T0", {H(5)}}}, H(4), true, Down},
    {"30: a lone card: up in suit",                    30, "T0", {{"T0", {H(5)}}}, H(6), true, Down},
    {"30: a lone card: another suit refused",          30, "T0", {{"T0", {H(5)}}}, S(4), false, Down},
    {"30: a rising pile goes on up",                   30, "T0", {{"T0", {H(5), H(6)}}}, H(7), true, Down},
    {"30: a rising pile does not turn",                30, "T0", {{"T0", {H(4), H(6)}}}, H(5), false, Down},
    {"30: a falling pile goes on down",                30, "T0", {{"T0", {H(7), H(6)}}}, H(5), true, Down},
    {"30: a king on an ace refused",                   30, "T0", {{"T0", {H(1)}}}, H(13), false, Down},
    {"30: never on an empty pile",                     30, "T0", {}, H(13), false, Down},
    {"31: down in suit",                               31, "T0", {{"T0", {H(10)}}}, H(9), true, Down},
    {"31: nothing on an ace",                          31, "T0", {{"T0", {H(1)}}}, H(13), false, Down},
    {"31: up refused",                                 31, "T0", {{"T0", {H(10)}}}, H(11), false, Down},
    {"32: up in suit",                                 32, "T0", {{"T0", {H(10)}}}, H(11), true, Up},
    {"32: nothing on a king",                          32, "T0", {{"T0", {H(13)}}}, H(1), false, Up},
    {"34: an empty pile hands over (first card king)", 34, "T0", {}, S(13), true, Down, 13, 1},
    {"34: an empty pile hands over (no queen)",        34, "T0", {}, S(12), false, Down, 13, 1},
    {"34: down in any suit",                           34, "T0", {{"T0", {H(10)}}}, S(9), true, Down},
    {"34: no wrap",                                    34, "T0", {{"T0", {H(1)}}}, S(13), false, Down},
    {"35: up in any suit",                             35, "T0", {{"T0", {H(10)}}}, S(11), true, Down},
    {"35: an ace on a king",                           35, "T0", {{"T0", {H(13)}}}, S(1), true, Down},
    {"35: a king on an ace",                           35, "T0", {{"T0", {H(1)}}}, S(13), true, Down},
    {"35: two ranks refused",                          35, "T0", {{"T0", {H(10)}}}, S(8), false, Down},
    {"36: the base starts foundation 0",               36, "F0", {}, S(3), true, Down, 3, 3},
    {"36: foundation 2 waits for foundation 1",        36, "F2", {}, S(3), false, Down, 3, 3},
    {"36: foundation 2 after foundation 1",            36, "F2", {{"F1", {H(3)}}}, S(3), true, Down, 3, 3},
    {"36: not the base rank",                          36, "F0", {}, S(4), false, Down, 3, 3},
    {"36: a king on an ace",                           36, "F0", {{"F0", {H(1)}}}, S(13), true, Down, 3, 3},
    {"36: up refused",                                 36, "F0", {{"F0", {H(4)}}}, S(5), false, Down, 3, 3},
    {"39: an ace starts",                              39, "F0", {}, S(1), true},
    {"39: up in any suit",                             39, "F0", {{"F0", {H(1)}}}, S(2), true},
    {"39: no queen",                                   39, "F0", {{"F0", {H(11)}}}, S(12), false},
    {"44: a queen on a jack",                          44, "F0", {{"F0", {H(11)}}}, S(12), true},
    {"44: no king",                                    44, "F0", {{"F0", {H(12)}}}, S(13), false},
    {"53: foundation 1 is closed until 0 is full",     53, "F1", {{"F0", Filler(12)}}, S(1), false, Up, 1, 1, [] { AllBases(1); }},
    {"53: foundation 1 opens at 13",                   53, "F1", {{"F0", Filler(13)}}, S(1), true, Up, 1, 1, [] { AllBases(1); }},
    {"53: foundation 0 takes its base",                53, "F0", {}, S(1), true, Up, 1, 1, [] { AllBases(1); }},
    {"53: an ace on a king",                           53, "F0", {{"F0", {H(13)}}}, S(1), true},
    {"57: up or down once the stock is empty",         57, "T0", {{"T0", {H(5)}}}, S(6), true, Down},
    {"57: an ace on a king",                           57, "T0", {{"T0", {H(13)}}}, S(1), true, Down},
    {"57: nothing while the stock holds cards",        57, "T0", {{"T0", {H(5)}}, {"S", {C(9)}}}, S(6), false, Down},
    {"60: any card on an empty pile",                  60, "T0", {}, S(6), true, Down, 0},
    {"60: up or down in suit",                         60, "T0", {{"T0", {H(5)}}}, H(6), true, Down},
    {"60: another suit refused",                       60, "T0", {{"T0", {H(5)}}}, S(6), false, Down},
    {"60: no wrap",                                    60, "T0", {{"T0", {H(13)}}}, H(1), false, Down},
    {"68: a king on an ace",                           68, "T0", {{"T0", {H(1)}}}, S(13), true, Down},
    {"68: two ranks refused",                          68, "T0", {{"T0", {H(5)}}}, S(3), false, Down},
    {"78: an ace starts",                              78, "F0", {}, S(1), true},
    {"78: an ace of any suit on a king",               78, "F0", {{"F0", {H(13)}}}, C(1), true},
    {"78: up in suit",                                 78, "F0", {{"F0", {H(2)}}}, H(3), true},
    {"78: up in another suit refused",                 78, "F0", {{"F0", {H(2)}}}, S(3), false},
    {"83: down with a king on an ace",                 83, "F3", {{"F3", {H(1)}}}, S(13), true, Down},
    {"83: down in any suit",                           83, "F2", {{"F2", {H(5)}}}, S(4), true, Down},
    {"83: foundation 2 closed at a 3",                 83, "F2", {{"F2", {H(3)}}}, S(2), false, Down},
    {"83: foundation 6 open below its 7",              83, "F6", {{"F6", Filler(5, H(7))}}, S(6), true, Down},
    {"83: foundation 6 closed at 13 cards",            83, "F6", {{"F6", Filler(13, H(7))}}, S(6), false, Down},
    {"98: the base starts",                            98, "F0", {}, S(7), true, Up, 7, 7, [] { AllBases(7); }},
    {"98: a 7 on an ace in suit",                      98, "F0", {{"F0", {S(1)}}}, S(7), true},
    {"98: up in suit",                                 98, "F0", {{"F0", {S(1)}}}, S(2), true},
    {"98: a 7 on an ace of another suit refused",      98, "F0", {{"F0", {H(1)}}}, S(7), false},
};

// Codes that read other piles, counts and counters.
const Case pileCases[] = {
    {"7: any card while pile 0 and the stock are empty", 7, "T1", {}, S(9), true, Down},
    {"7: down in the other colour",                     7, "T1", {{"T1", {H(10)}}}, S(9), true, Down},
    {"7: two ranks down refused",                       7, "T1", {{"T1", {H(10)}}}, S(8), false, Down},
    {"7: nothing while pile 0 holds a card",            7, "T1", {{"T0", {C(2)}}, {"T1", {H(10)}}}, S(9), false, Down},
    {"7: nothing while the stock holds a card",         7, "T1", {{"S", {C(2)}}, {"T1", {H(10)}}}, S(9), false, Down},
    {"40: the rank of the deal counter",               40, "F0", {}, S(5), true, Up, 1, 1, [] { SetSharedInt(SharedInts::DealCounter, 18); }},
    {"40: another rank refused",                       40, "F0", {}, S(6), false, Up, 1, 1, [] { SetSharedInt(SharedInts::DealCounter, 18); }},
    {"40: a counter of 13 wants a king",               40, "F0", {}, S(13), true, Up, 1, 1, [] { SetSharedInt(SharedInts::DealCounter, 13); }},
    {"40: any card while one card is left",            40, "F0", {{"W", {S(6)}}}, S(6), true, Up, 1, 1, [] { SetSharedInt(SharedInts::DealCounter, 18); }},
    {"42: up in suit",                                 42, "F0", {{"F0", {H(4)}}}, H(5), true},
    {"42: a king while foundation i + 6 shows a king", 42, "F0", {{"F0", {H(12)}}, {"F6", {C(13)}}}, H(13), true},
    {"42: a king refused while it shows a queen",      42, "F0", {{"F0", {H(12)}}, {"F6", {C(12)}}}, H(13), false},
    {"42: a king refused on foundation 10 (no 16)",    42, "F10", {{"F10", {H(12)}}}, H(13), false},
    {"46: the base starts",                            46, "F0", {}, S(2), true, Up, 2, 2, [] { AllBases(2); }},
    {"46: not another rank",                           46, "F0", {}, S(3), false, Up, 2, 2, [] { AllBases(2); }},
    {"46: up in any suit",                             46, "F0", {{"F0", {H(4)}}}, S(5), true},
    {"46: no queen",                                   46, "F0", {{"F0", {H(11)}}}, S(12), false},
    {"49: the base needs tableau pile i holding",      49, "F1", {}, S(2), false, Up, 2, 2, [] { AllBases(2); }},
    {"49: the base with tableau pile i holding",       49, "F1", {{"T1", {H(9)}}}, S(2), true, Up, 2, 2, [] { AllBases(2); }},
    {"51: the suit of tableau pile i's bottom",        51, "F1", {{"T1", {C(9), H(4)}}}, C(2), true, Up, 2, 2, [] { AllBases(2); }},
    {"51: another suit refused",                       51, "F1", {{"T1", {C(9), H(4)}}}, H(2), false, Up, 2, 2, [] { AllBases(2); }},
    {"47: the base starts",                            47, "F0", {}, S(13), true, Down, 13, 13, [] { AllBases(13); }},
    {"47: no queen on a king",                         47, "F0", {{"F0", {H(13)}}}, S(12), false, Down},
    {"47: a king on an ace",                           47, "F0", {{"F0", {H(1)}}}, S(13), true, Down},
    {"47: down in any suit",                           47, "F0", {{"F0", {H(10)}}}, S(9), true, Down},
    {"50: below 8 the tableau is not asked",           50, "F2", {}, S(13), true, Down, 13, 13, [] { AllBases(13); }},
    {"50: foundation 9 needs tableau pile 1",          50, "F9", {}, S(13), false, Down, 13, 13, [] { AllBases(13); }},
    {"50: foundation 9 with tableau pile 1 holding",   50, "F9", {{"T1", {H(4)}}}, S(13), true, Down, 13, 13, [] { AllBases(13); }},
    {"52: foundation 9 in the suit of pile 1",         52, "F9", {{"T1", {S(4)}}}, S(13), true, Down, 13, 13, [] { AllBases(13); }},
    {"52: another suit refused",                       52, "F9", {{"T1", {S(4)}}}, H(13), false, Down, 13, 13, [] { AllBases(13); }},
    {"54: an empty pile: the first card from the waste", 54, "T0", {{"W", {S(13)}}}, S(13), true, Down, 13, -1, [] { AllFirstCards(13); }},
    {"54: not from the tableau",                       54, "T0", {{"T3", {S(13)}}}, S(13), false, Down, 13, -1, [] { AllFirstCards(13); }},
    {"54: not from a reserve",                         54, "T0", {{"R0", {S(13)}}}, S(13), false, Down, 13, -1, [] { AllFirstCards(13); }},
    {"54: down in any suit",                           54, "T0", {{"T0", {H(10)}}}, S(9), true, Down},
    {"54: a king on an ace with flag 1",               54, "T0", {{"T0", {H(1)}}}, S(13), true, Down, -1, -1, [] { GameParams.Set(Param::TableauRuleFlag.Number(0), 1); }},
    {"54: no king on an ace without it",               54, "T0", {{"T0", {H(1)}}}, S(13), false, Down},
    {"55: an empty pile takes its first card",         55, "T0", {}, S(4), true, Down, -1, -1, [] { AllFirstCards(-1); }},
    {"55: up in the same colour",                      55, "T0", {{"T0", {D(5)}}}, H(6), true, Down},
    {"55: the other colour refused",                   55, "T0", {{"T0", {D(5)}}}, S(6), false, Down},
    {"55: a lone waste card goes first",               55, "T0", {{"T0", {D(5)}}, {"W", {H(6)}}}, H(6), true, Down},
    {"55: nothing else while it waits",                55, "T0", {{"T0", {D(5)}}, {"W", {C(2)}}, {"T3", {H(6)}}}, H(6), false, Down},
    {"55: nothing while the waste holds two",          55, "T0", {{"T0", {D(5)}}, {"W", {C(2), H(6)}}}, H(6), false, Down},
    {"77: an ace starts",                              77, "F0", {}, S(1), true},
    {"77: a third ace on two",                         77, "F0", {{"F0", {H(1), C(1)}}}, S(1), true},
    {"77: a two after four aces",                      77, "F0", {{"F0", {H(1), C(1), D(1), S(1)}}}, S(2), true},
    {"77: a two before the fourth ace refused",        77, "F0", {{"F0", {H(1), C(1), D(1)}}}, S(2), false},
    {"82: nothing while the stock holds cards",        82, "F0", {{"F0", {H(1)}}, {"S", {C(5)}}}, H(2), false},
    {"82: in suit, hands over",                        82, "F0", {{"F0", {H(1)}}}, H(2), true, Up},
    {"82: another suit refused",                       82, "F0", {{"F0", {H(1)}}}, S(2), false, Up},
    {"82: a new suit starts foundation 1",             82, "F1", {{"F0", {H(1)}}}, C(1), true, Up, 1, 1},
    {"82: a suit on top of another foundation refused",82, "F1", {{"F0", {H(1)}}}, Second(H(1)), false, Up, 1, 1},
    {"96: a suit on top of foundation 0 refused",      96, "F1", {{"F0", {S(1)}}}, Second(S(1)), false, Up, 1, 1},
    {"96: a new suit starts",                          96, "F1", {{"F0", {S(1)}}}, H(1), true, Up, 1, 1},
    {"96: then in suit",                               96, "F1", {{"F1", {S(1)}}}, S(2), true, Up},
    {"96: another suit refused (code 0)",              96, "F1", {{"F1", {S(1)}}}, H(2), false, Up},
    {"97: the base starts a first-half foundation",    97, "F0", {}, S(1), true, Up, 1, 1, [] { BasesOf({1, 2, 3, 4, 2, 4, 6, 8}); }},
    {"97: a first-half foundation takes no more",      97, "F0", {{"F0", {S(1)}}}, S(2), false, Up, 1, 1, [] { BasesOf({1, 2, 3, 4, 2, 4, 6, 8}); }},
    {"97: adds its partner's bottom rank",             97, "F5", {{"F1", {S(2)}}, {"F5", {H(4)}}}, C(6), true, Up, 4, 4, [] { BasesOf({1, 2, 3, 4, 2, 4, 6, 8}); }},
    {"97: not by one",                                 97, "F5", {{"F1", {S(2)}}, {"F5", {H(4)}}}, C(5), false, Up, 4, 4, [] { BasesOf({1, 2, 3, 4, 2, 4, 6, 8}); }},
    {"97: past the king less 13",                      97, "F7", {{"F3", {S(4)}}, {"F7", {H(13)}}}, C(4), true, Up, 8, 8, [] { BasesOf({1, 2, 3, 4, 2, 4, 6, 8}); }},
    {"97: full at 12 cards",                           97, "F4", {{"F0", {S(1)}}, {"F4", Filler(12, H(5))}}, C(6), false, Up, 2, 2, [] { BasesOf({1, 2, 3, 4, 2, 4, 6, 8}); }},
    {"97: a partner without a card gives nothing",     97, "F6", {{"F6", {H(6)}}}, C(6), false, Up, 6, 6, [] { BasesOf({1, 2, 3, 4, 2, 4, 6, 8}); }},
    {"93: an empty pile takes its own rank",           93, "T0", {}, S(1), true, Down, -1, -1, [] { GameParams.Set(Param::TableauFirstCard.Number(0), 1); }},
    {"93: an empty pile refuses another rank",         93, "T0", {}, S(2), false, Down, -1, -1, [] { GameParams.Set(Param::TableauFirstCard.Number(0), 1); }},
    {"93: a stranger is exchanged with its own rank",  93, "T0", {{"T0", {S(2)}}, {"T1", {C(1)}}}, C(1), true, Down, -1, -1, [] { GameParams.Set(Param::TableauFirstCard.Number(0), 1); GameParams.Set(Param::TableauFirstCard.Number(1), 2); }},
    {"93: only from the pile of the stranger's rank",  93, "T0", {{"T0", {S(2)}}, {"T3", {C(1)}}}, C(1), false, Down, -1, -1, [] { GameParams.Set(Param::TableauFirstCard.Number(0), 1); GameParams.Set(Param::TableauFirstCard.Number(3), 4); }},
    {"93: three up in suit on its own rank",           93, "T0", {{"T0", {H(1)}}}, H(4), true, Down, -1, -1, [] { GameParams.Set(Param::TableauFirstCard.Number(0), 1); }},
    {"93: not in another suit",                        93, "T0", {{"T0", {H(1)}}}, S(4), false, Down, -1, -1, [] { GameParams.Set(Param::TableauFirstCard.Number(0), 1); }},
    {"93: not by one",                                 93, "T0", {{"T0", {H(1)}}}, H(2), false, Down, -1, -1, [] { GameParams.Set(Param::TableauFirstCard.Number(0), 1); }},
};

// Foundations that jokers stand in.
const Case jokerCases[] = {
    {"75: a joker starts a foundation",                75, "F0", {}, Joker, true, Up, 5, 5, [] { AllBases(5); }},
    {"72: a joker does not start one",                 72, "F0", {}, Joker, false, Up, 5, 5, [] { AllBases(5); }},
    {"72: a joker on a started foundation",            72, "F0", {{"F0", {H(5)}}}, Joker, true, Up, 5, 5, [] { AllBases(5); }},
    {"72: the base starts",                            72, "F0", {}, H(5), true, Up, 5, 5, [] { AllBases(5); }},
    {"72: base -2 from the first started foundation",  72, "F0", {{"F1", {C(5)}}}, H(5), true, Up, -2, -2, [] { AllBases(-2); }},
    {"72: base -2: another rank refused",              72, "F0", {{"F1", {C(5)}}}, H(6), false, Up, -2, -2, [] { AllBases(-2); }},
    {"72: base -2 below the card on a bottom joker",   72, "F0", {{"F1", {Joker, C(6)}}}, H(5), true, Up, -2, -2, [] { AllBases(-2); }},
    {"72: base -2 passes a lone joker over",           72, "F0", {{"F1", {Joker}}, {"F2", {C(7)}}}, H(7), true, Up, -2, -2, [] { AllBases(-2); }},
    {"72: base -2 with nothing started: any card",     72, "F0", {}, H(9), true, Up, -2, -2, [] { AllBases(-2); }},
    {"72: up in suit",                                 72, "F0", {{"F0", {H(5)}}}, H(6), true, Up, 5, 5, [] { AllBases(5); }},
    {"72: up in another suit refused",                 72, "F0", {{"F0", {H(5)}}}, S(6), false, Up, 5, 5, [] { AllBases(5); }},
    {"72: an ace on a king unless the base is an ace", 72, "F0", {{"F0", {H(13)}}}, H(1), true, Up, 5, 5, [] { AllBases(5); }},
    {"72: no ace on a king with base ace",             72, "F0", {{"F0", {H(13)}}}, H(1), false, Up, 1, 1, [] { AllBases(1); }},
    {"72: on a joker: one above the card under it",    72, "F0", {{"F0", {H(5), Joker}}}, H(6), true, Up, 5, 5, [] { AllBases(5); }},
    {"72: on a joker: two above the card under it",    72, "F0", {{"F0", {H(5), Joker}}}, H(7), true, Up, 5, 5, [] { AllBases(5); }},
    {"72: on a joker: three above refused",            72, "F0", {{"F0", {H(5), Joker}}}, H(8), false, Up, 5, 5, [] { AllBases(5); }},
    {"72: on a joker: the suit under it",              72, "F0", {{"F0", {H(5), Joker}}}, S(6), false, Up, 5, 5, [] { AllBases(5); }},
    {"72: a lone joker: the base",                     72, "F0", {{"F0", {Joker}}}, H(5), true, Up, 5, 5, [] { AllBases(5); }},
    {"72: a lone joker: one above the base",           72, "F0", {{"F0", {Joker}}}, H(6), true, Up, 5, 5, [] { AllBases(5); }},
    {"72: a lone joker: two above refused",            72, "F0", {{"F0", {Joker}}}, H(7), false, Up, 5, 5, [] { AllBases(5); }},
    {"72: the rank the buried joker stood for",        72, "F0", {{"F0", {H(5), Joker, H(7)}}}, Second(H(6)), true, Up, 5, 5, [] { AllBases(5); }},
    {"72: a bottom joker stood for the base",          72, "F0", {{"F0", {Joker, H(6), H(7)}}}, Second(H(5)), true, Up, 5, 5, [] { AllBases(5); }},
    {"72: with four foundations no suit twice",        72, "F0", {{"F0", {H(5)}}, {"F1", {Second(H(9))}}}, H(6), false, Up, 5, 5, [] { AllBases(5); GameParams.Set(Param::FoundationCount, 4); }},
    {"72: with four foundations a new suit is fine",   72, "F0", {{"F0", {H(5)}}, {"F1", {C(9)}}}, H(6), true, Up, 5, 5, [] { AllBases(5); GameParams.Set(Param::FoundationCount, 4); }},
};

// clang-format on

class SpecialBuildingRuleTest : public ::testing::TestWithParam<Case> {
protected:
    // GoogleTest builds a new fixture object for every row, and with it a new table. The rows
    // depend on that, because SetUpCase does not reset everything that a `prepare` may change. One
    // row of code 54 sets a tableau rule flag to 1, and the next expects a king on an ace to be
    // refused without it; the stock pass and the deal counter are changed in the same way.
    RulesTable table;
};

// Each case is asked on a table that holds only its piles; the test also sees that asking leaves
// the table as it was and shows nothing.
TEST_P(SpecialBuildingRuleTest, DecidesAsItsRowSays)
{
    // The reference stays valid for the whole test, since GoogleTest keeps the parameter alive
    // while the body runs.
    const Case& c = GetParam();
    SetUpCase(c);
    // The vector holds copies of the four pile lists, not references, so it keeps the state from
    // before the question. It must be taken after SetUpCase, or the row's own piles would count as
    // a change.
    const auto before = std::vector<PileList>{StockPiles, FoundationPiles, TableauPiles, ReservePiles};

    // EXPECT is used instead of ASSERT so that a wrong verdict does not hide a second failure: the
    // checks for changed piles and for messages still run. The code is printed because the tests
    // themselves are numbered only by row.
    EXPECT_EQ(Ask(c), c.accepted) << "code " << c.code << ": " << c.what;

    // A building question may be asked without a move following it, so it must leave the cards
    // where they are, whether it accepts or refuses. The comparison covers the stock group, the
    // foundations, the tableau and the reserves, but not parameters or shared integers.
    EXPECT_EQ((std::vector<PileList>{StockPiles, FoundationPiles, TableauPiles, ReservePiles}), before) << c.what;
    // A refusal must be silent as well: the answer is the return value, and the fixture's message
    // list records whatever would have been shown.
    EXPECT_TRUE(table.services.messages.shown.empty()) << c.what;
}

// ValuesIn makes one test per row and numbers them by position, so a row inserted in the middle
// renumbers those behind it. The prefix tells the tables apart in the test names and in filters.
// For codes 8 and 13 this table pairs accepted and refused cards to show that the common test
// really decides after the hand-over.
INSTANTIATE_TEST_SUITE_P(Plain, SpecialBuildingRuleTest, ::testing::ValuesIn(plainCases));
// The rows with a wrap count modulo 13, with the king as 0. Code 14 steps by two: a queen gives
// 14, an ace, and a jack gives 13, a king. Code 15 steps by three, so an ace follows a jack; code
// 16 steps by four, so a king gives 17, a four. Code 91 takes its step from a foundation that
// already has two cards: a two then a three sets 1, while a king then a two is -11, plus 13, and
// sets 2. Codes 25 and 43 do not wrap.
INSTANTIATE_TEST_SUITE_P(Steps, SpecialBuildingRuleTest, ::testing::ValuesIn(stepCases));
// For code 70 the tableau is a grid of 4 columns: pile 5 lies in row 1, column 1, so its
// neighbours are 4 and 6 in the row and 1 and 9 in the column. Piles 3 and 4 have adjacent indexes
// but lie at the end of one row and the start of the next, hence two refusals. For code 79,
// Filler(12, S(5)) makes the next card the 13th, which must come from the reserve with the
// foundation's own index.
INSTANTIATE_TEST_SUITE_P(Sources, SpecialBuildingRuleTest, ::testing::ValuesIn(sourceCases));
// Several rows sit on either side of a limit on the pile's size. Code 29 builds up on 2 cards,
// takes a king on 13 and goes down on 14. Code 26 builds on two cards and takes nothing on three.
// Code 53 keeps foundation 1 closed while foundation 0 holds 12 cards and opens it at 13. For code
// 30 the two top cards fix the direction, and in one row a four under a six, two ranks apart,
// already counts as rising.
INSTANTIATE_TEST_SUITE_P(Directions, SpecialBuildingRuleTest, ::testing::ValuesIn(directionCases));
// The index arithmetic between piles is tested at its edges. Code 42 lets a king onto foundation i
// if foundation i + 6 shows a king, so foundation 0 looks at 6, and foundation 10 would need 16
// and is refused. Codes 50 and 52 ask the tableau from foundation 8 on, with pile i - 8:
// foundation 9 looks at pile 1, while foundation 2 asks none. Code 97 refuses a six on a five with
// partner rank 1, although 5 plus 1 is 6, because the foundation already holds 12 cards.
INSTANTIATE_TEST_SUITE_P(Piles, SpecialBuildingRuleTest, ::testing::ValuesIn(pileCases));
// With base 5, a joker on H(5) accepts H(6) and H(7) but not H(8), so the next card may be one or
// two above the card below the joker. A lone joker has no card below it and counts from the base
// instead: H(5) and H(6) are accepted, H(7) is not. Base -2 takes its rank from a started
// foundation; with a joker at the bottom and C(6) on it, that rank is 6 less 1, a five.
INSTANTIATE_TEST_SUITE_P(Jokers, SpecialBuildingRuleTest, ::testing::ValuesIn(jokerCases));

// Rows that ask a routine of the special families: the routine's answer decides, and the row's
// own conditions decide without it.
struct FamilyCase {
    // This text labels the failure. The `what` inside the question is left empty in these rows and
    // is not printed.
    const char* what;
    // The nested case is set up and asked by the same helpers as in the other tables, so its
    // defaults and its `prepare` work in the same way.
    Case question;
    // The name has to match the one under which the fixture scripts and logs the routine, since
    // both the answer and the count are looked up by this text.
    const char* routine;  // the routine asked, or "" when the row decides by itself
    // This is the routine's answer and not the expected verdict, and the two can be opposite. For
    // code 99, HasEmptyTableauPile answering 0 leads to acceptance and 1 to refusal. With an empty
    // routine name the value is not used.
    int answer;           // what the routine answers
};

// clang-format off
const FamilyCase familyCases[] = {
    {"5 asks whether the foundation may start",  {"", 5, "F1", {}, H(1), true}, "CanStartFoundation", 1},
    {"5 refuses when the family says no",        {"", 5, "F1", {}, H(1), false}, "CanStartFoundation", 0},
    {"38 asks while the waste holds cards",      {"", 38, "T0", {{"W", {C(2)}}}, H(13), true, Down}, "CanPlaceInFirstEmptyPile", 1},
    {"38: an empty pile takes a king",           {"", 38, "T0", {}, H(13), true, Down}, "", 0},
    {"38: a lone king takes a five",             {"", 38, "T0", {{"T0", {S(13)}}}, H(5), true, Down}, "", 0},
    {"38: a lone king takes no queen",           {"", 38, "T0", {{"T0", {S(13)}}}, H(12), false, Down}, "", 0},
    {"38: nothing on two cards",                 {"", 38, "T0", {{"T0", {S(13), H(5)}}}, H(4), false, Down}, "", 0},
    {"45 asks while the waste holds cards",      {"", 45, "T0", {{"W", {C(2)}}}, H(3), false, Down}, "CanPlaceInFirstEmptyPile", 0},
    {"45: a lone card takes any other",          {"", 45, "T0", {{"T0", {S(4)}}}, H(9), true, Down}, "", 0},
    {"45: no king on a card",                    {"", 45, "T0", {{"T0", {S(4)}}}, H(13), false, Down}, "", 0},
    {"45: down in any suit on two cards",        {"", 45, "T0", {{"T0", {S(13), S(5)}}}, H(4), true, Down}, "", 0},
    {"48: an empty pile takes a queen",          {"", 48, "T0", {}, H(12), true, Down}, "", 0},
    {"48: a lone queen takes a king",            {"", 48, "T0", {{"T0", {S(12)}}}, H(13), true, Down}, "", 0},
    {"48: a lone queen takes no queen",          {"", 48, "T0", {{"T0", {S(12)}}}, H(12), false, Down}, "", 0},
    {"58: the family starts a foundation",       {"", 58, "F0", {}, H(1), true}, "CanStartFoundationByColour", 1},
    {"58: in suit by the foundation's direction",{"", 58, "F0", {{"F0", {H(1)}}}, H(2), true, Up, -1, -1, [] { GameParams.Set(Param::FoundationDirection.Number(0), 1); }}, "", 0},
    {"58: down when the direction is not up",    {"", 58, "F2", {{"F2", {H(13)}}}, H(12), true}, "", 0},
    {"58: pile 5 feeds only foundation 0",       {"", 58, "F1", {{"F1", {H(13)}}, {"T4", {H(12)}}, {"S", {C(3)}}}, H(12), false}, "", 0},
    {"64: as 58",                                {"", 64, "F0", {}, H(1), false}, "CanStartFoundationByColour", 0},
    {"62 asks the family",                       {"", 62, "F0", {}, H(11), true}, "CanPlaceFaceCardOnFoundation", 1},
    {"67 asks the family",                       {"", 67, "T0", {}, H(11), true, Down}, "CanPlaceFromOutside", 1},
    {"71 asks for a neighbour pair",             {"", 71, "T0", {{"T2", {H(4)}}}, H(4), true, Down}, "GridNeighbourPair", 1},
    {"71: never onto a card",                    {"", 71, "T0", {{"T0", {C(9)}}, {"T2", {H(4)}}}, H(4), false, Down}, "", 0},
    {"94: a reserve card asks the reserves after", {"", 94, "T0", {{"R1", {H(4)}}}, H(4), true, Down}, "AreFollowingReservesEmpty", 1},
    {"94: a reserve card waits for them",        {"", 94, "T0", {{"R1", {H(4)}}}, H(4), false, Down}, "AreFollowingReservesEmpty", 0},
    {"94: an empty pile: no tableau card",       {"", 94, "T0", {{"T3", {H(4)}}}, H(4), false, Down}, "", 0},
    {"94: the waste card waits for the reserves",{"", 94, "T0", {{"W", {H(4)}}, {"R2", {S(2)}}}, H(4), false, Down}, "", 0},
    {"94: the waste card once they are empty",   {"", 94, "T0", {{"W", {H(4)}}}, H(4), true, Down}, "", 0},
    {"94: the rank of the code below the top",   {"", 94, "T0", {{"T0", {H(5)}}, {"W", {S(4)}}}, S(4), true, Down}, "", 0},
    {"94: same colour refused",                  {"", 94, "T0", {{"T0", {H(5)}}, {"W", {D(4)}}}, D(4), false, Down}, "", 0},
    {"94: a king on the ace of diamonds",        {"", 94, "T0", {{"T0", {D(1)}}, {"W", {S(13)}}}, S(13), true, Down}, "", 0},
    {"94: no king on the first ace of hearts",   {"", 94, "T0", {{"T0", {H(1)}}, {"W", {S(13)}}}, S(13), false, Down}, "", 0},
    {"95: an ace starts",                        {"", 95, "F0", {{"W", {S(1)}}}, S(1), true}, "", 0},
    {"95: an ace on a king in suit",             {"", 95, "F0", {{"F0", {S(13)}}, {"W", {S(1)}}}, S(1), true}, "", 0},
    {"95: a reserve card asks",                  {"", 95, "F0", {{"F0", {S(5)}}, {"R0", {S(6)}}}, S(6), true}, "AreFollowingReservesEmpty", 1},
    {"99: only from the first eight piles",      {"", 99, "F0", {{"T8", {S(1)}}}, S(1), false}, "", 0},
    {"99: an ace starts, the stock asks",        {"", 99, "F0", {{"T7", {S(1)}}, {"S", {C(5)}}}, S(1), true}, "HasEmptyTableauPile", 0},
    {"99: refused while a tableau pile is empty",{"", 99, "F0", {{"T7", {S(1)}}, {"S", {C(5)}}}, S(1), false}, "HasEmptyTableauPile", 1},
};
// clang-format on

class SpecialFamilyRuleTest : public ::testing::TestWithParam<FamilyCase> {
protected:
    // A new table per row also means new scripted answers and a new log, so the count below
    // contains the calls of this row alone.
    RulesTable table;
};

TEST_P(SpecialFamilyRuleTest, AsksTheFamiliesThroughTheirInterface)
{
    const FamilyCase& f = GetParam();
    const Case& c = f.question;
    // Only the piles and parameters are prepared here; the answers of the families are a matter
    // for the fixture and are scripted separately below.
    SetUpCase(c);
    const std::string routine = f.routine;
    // The answer must be in place before Ask, because the rule calls the routine while it decides.
    // A row without a routine scripts nothing and has to reach its verdict from its own piles.
    if (!routine.empty())
        table.neighbours.families.results.Always(routine, f.answer);

    // For rows with a routine, this shows that the answer is used and not just fetched. Code 5 is
    // asked the same question twice, with answers 1 and 0, and the verdict has to follow.
    EXPECT_EQ(Ask(c), c.accepted) << "code " << c.code << ": " << f.what;
    if (!routine.empty()) {
        // Exactly one call is expected. None would mean that the verdict was reached without the
        // family, and two that the rule asks more often than it needs to. The whole log is printed
        // on failure, so that a call to some other routine can be seen.
        EXPECT_EQ(table.neighbours.log.Count(routine), 1) << f.what << "\n" << table.neighbours.log.Text();
    }
}

// Rows with and without a routine stand side by side to show when a family is asked. Code 38 asks
// while the waste holds cards; with an empty waste it decides alone, taking a king on an empty
// pile and a five on a lone king. Code 58 goes down on foundation 2 although the row passes Up,
// because it uses the FoundationDirection parameter and not the direction in the question.
INSTANTIATE_TEST_SUITE_P(Families, SpecialFamilyRuleTest, ::testing::ValuesIn(familyCases));

// Holds the tests that need several questions on one table or that enter through CanPlaceOnPile,
// neither of which fits into a row. They set their piles directly and do not use SetUpCase, so
// bases and first cards are whatever the fixture provides.
class SpecialBuildingRuleTableTest : public ::testing::Test {
protected:
    // GoogleTest calls this after the fixture object and its `table` member have been built, so
    // these counts are set on a table that is ready and are not overwritten by its construction.
    void SetUp() override
    {
        GameParams.Set(Param::FoundationCount, 4);
        GameParams.Set(Param::TableauCount, 7);
        GameParams.Set(Param::ReserveCount, 4);
    }
    RulesTable table;
};

// The foundation start rule follows a special code's verdict too.
TEST_F(SpecialBuildingRuleTableTest, TheFoundationStartRuleFollowsASpecialCode)
{
    // The suit rule is switched on for this test alone. Code 12 takes any card on an empty pile,
    // so it cannot be the reason for a refusal below; that must come from the start rule.
    GameParams.Set(Param::FoundationSuitRule, 1);
    // The heart lies on foundation 0 while both questions are about the empty foundation 1, so the
    // rule has to look beyond its target.
    FoundationPiles[0] = PileOf({H(1)});
    // The ace of hearts of the second deck is a different card from the one on foundation 0 but
    // has the same suit. Suit alone must be enough to refuse it.
    EXPECT_FALSE(CheckBuildingRule(-1, Second(H(1)), -1, -1, Up, 12, true, true, 1)) << "a second heart";
    // This question differs from the one before only in the suit of the ace, which shows that the
    // start rule does not close the foundation to every card.
    EXPECT_TRUE(CheckBuildingRule(-1, S(1), -1, -1, Up, 12, true, true, 1)) << "a spade";
}

// A reserve with rule 81 takes a single card from the stock group while it is empty.
TEST_F(SpecialBuildingRuleTableTest, ReserveRule81TakesTheWasteCard)
{
    // The rule is set for reserve 0 only. The questions below go through CanPlaceOnPile, which has
    // to find the code among the parameters, unlike the rows of code 81, which pass it in
    // directly.
    GameParams.Set(Param::ReserveRule.Number(0), 81);
    // Entry 1 of the stock group is the waste, the same place that LayPiles fills for the name
    // "W".
    StockPiles[1] = PileOf({C(7)});
    TableauPiles[2] = PileOf({H(3)});
    // Pile names count from 01 while the lists count from 0, so this name means reserve 0, the one
    // whose rule was set above.
    EXPECT_TRUE(CanPlaceOnPile(C(7), "Appogg01"));
    // The reserve is still empty at this point, so the source of the card is what makes the
    // difference, not the state of the target.
    EXPECT_FALSE(CanPlaceOnPile(H(3), "Appogg01")) << "a tableau card";
    // The reserve is filled only now, because a card in it would have made the earlier questions
    // fail for this reason and hidden the part played by the source.
    ReservePiles[0] = PileOf({D(9)});
    // The same card from the same waste was accepted above. Nothing but the reserve's content has
    // changed, so that is the cause of the refusal.
    EXPECT_FALSE(CanPlaceOnPile(C(7), "Appogg01")) << "a reserve that holds a card";
}

// The checker's table of implemented codes lists every code from 5 to 99 whose test is in place,
// and none whose test asks a routine the special families have not built.
TEST(SpecialCodeTableTest, ListsTheCodesWhoseTestsAreInPlace)
{
    // Built here, but a game using them needs a family's routine after the move or for its picture.
    const std::vector<int> waitingForFamilies = {69, 72, 75};
    // Decided by the foundation placement test before any building rule.
    const std::vector<int> foundationOnly = {10, 22};
    // The loop visits every number in the range, including those that no row above uses, so a code
    // added to the table of implemented codes without a test in place shows up as well.
    for (int code = BuildingCode::FirstSpecial; code <= 99; ++code) {
        // The lambda captures `code` by reference and is created anew in every round, so it always
        // searches for the current code.
        const auto listed = [&](const std::vector<int>& codes) {
            return std::find(codes.begin(), codes.end(), code) != codes.end();
        };
        // One reason is enough to expect a code to be absent. Code 69 has rows above and its
        // building decision works, but it is on the waiting list and so must not be listed yet.
        // When a family is built, its codes have to leave that list together with the change to
        // the table of implemented codes.
        const bool expected = !SpecialCodeAsksFamilies(code) && !listed(waitingForFamilies) && !listed(foundationOnly);
        // Comparing for equality checks both directions: a finished code that is not listed fails,
        // and so does a listed code that still waits for something. The code is printed because
        // all rounds share this line.
        EXPECT_EQ(IsCodeImplemented(CodeKind::BuildingRule, code), expected) << code;
    }
    // Reserve rules are looked up under a kind of their own, so the loop over building rules says
    // nothing about 81 as a reserve rule and it needs this separate check.
    EXPECT_TRUE(IsCodeImplemented(CodeKind::ReserveRule, 81));
}

}  // namespace special_building_rules_cases
