// own
#include "engine/rules/special_building_rules.h"
#include "core/cards/card_numbers.h"
#include "core/settings/shared_tables.h"
#include "engine/rules/building_rules.h"
#include "engine/params/game_params.h"
#include "engine/catalogue/implemented_codes.h"
#include "engine/game/main_game.h"
#include "engine/rules/move_legality.h"
#include "engine/model/table_model.h"
#include "tests/support/rules_table_fixture.h"

// Qt
#include <gtest/gtest.h>

// std
#include <algorithm>
#include <string>
#include <vector>

namespace special_building_rules_cases {

// The direction belongs to the question, not to the code. Code 8 takes a nine on a ten because it
// is asked with Down, and code 13 a jack on a ten because it is asked with Up. Code 28 sets its
// own directions: asked with Down, it still takes the nine of spades on the eight of hearts.
constexpr int Down = BuildDirection::Down;
// This is also the default of Case::direction, so a row that leaves the direction out is asked
// with Up. A row for a pile that builds down has to say Down itself when its code goes by the
// direction of the question.
constexpr int Up = BuildDirection::Up;
constexpr int Either = BuildDirection::Either;

// Suit 0 is hearts. Hearts and diamonds form one colour, clubs and spades the other, which is what
// the rows on alternating or equal colours rely on: code 55 takes H(6) on D(5), and code 27
// refuses D(9) on H(10).
constexpr int H(int rank) { return CardOf(rank, 0); }
constexpr int D(int rank) { return CardOf(rank, 1); }
// Clubs are suit 2, the number a row needs when it gives a suit as a plain number: code 123 takes
// C(5) on an empty foundation after its prepare step set the special counter to 2, and refuses
// H(5) with the same counter.
constexpr int C(int rank) { return CardOf(rank, 2); }
// Ranks run from 1 for the ace to 13 for the king, with 11, 12 and 13 for jack, queen and king. A
// step past the king is therefore written as a subtraction of 13 in the row texts, such as 14 mod
// 13 for an ace on a queen.
constexpr int S(int rank) { return CardOf(rank, 3); }
// The same card of the second deck.
constexpr int Second(int card) { return card + 52; }
// A joker has a code of its own beyond the suits and ranks, so none of the four helpers above can
// make one. The rows of codes 72 and 75 use it both as the card asked about and as a card already
// lying in a foundation.
constexpr int Joker = FirstJokerCode;

// Piles by short name: "F0" foundation 0, "T3" tableau pile 3, "R1" reserve 1, "S" the stock,
// "W" the waste. Indexes count from 0.
struct Pile {
    // One letter for the list, then the index in decimal. LayPiles parses everything after the
    // letter, so "T10" is the eleventh tableau pile. "S" and "W" carry no digits and are told
    // apart by their whole name.
    const char* name;
    // Bottom card first, top card last. {H(5), Joker, H(7)} is a joker buried under a seven, and
    // {H(7), H(6)} is a falling pile whose next card in suit is the five. A pile that a row does
    // not name is not touched, so an empty pile is simply left out.
    std::vector<int> cards;
};

// n cards that fill a pile to a count (codes of the third and fourth decks, so they never clash
// with the cards a case names).
std::vector<int> Filler(int n, int top = 0)
{
    // The order is bottom first, as in Pile::cards, so a call of Filler can stand in a row
    // wherever a list of cards is expected.
    std::vector<int> cards;
    // The codes count up from 105, the first code of the third deck: decks hold 52 cards each, so
    // deck one ends at 52 and deck two at 104. Filler(13) gives 105 to 117. Up to 52 cards stay
    // inside the third deck and so apart from FillTableau, which starts at 157.
    for (int k = 0; k < n; ++k)
        cards.push_back(105 + k);
    // The last card is swapped rather than added, so the count stays n: Filler(13, H(5)) is twelve
    // filler cards under the five of hearts, thirteen in all. The test of n comes with it because
    // back() on an empty vector is undefined. A top of 0 means that the filler card stays on top.
    if (top != 0 && n > 0)
        cards.back() = top;
    return cards;
}

// One building question: `card` onto the target pile ("F", "T" or "R" and an index). The
// target's top is that pile's top card (-1 when empty; a reserve target is always passed -1, as
// the reserve rule does). The card lies where the piles put it (nowhere: not on the table).
struct Case {
    // Text for the failure message only; nothing is decided by it. By habit it starts with the
    // code, so a failed row can be found by searching the tables. The questions inside the family
    // rows leave it empty, since FamilyCase has a text of its own.
    const char* what;
    // The rows fill this struct by position, not by name. A new member belongs at the end with a
    // default value; put anywhere else, it would shift the values of the rows, and some of them
    // would still compile because int, bool and the card codes convert into each other.
    int code;
    // An index is required after the letter, because Ask parses it as a number. It may lie beyond
    // the piles that exist: "T55" is asked about as an empty pile. The same name in the list of
    // piles would not do, since LayPiles writes to the place directly.
    const char* target;
    // This list carries both the target's own cards and whatever else the rule reads, such as the
    // waste, a partner foundation or the pile the card comes from. A row that needs an empty table
    // passes an empty list.
    std::vector<Pile> piles;
    // When a rule asks where the card comes from, the row must lay the same code in a pile as
    // well. Code 17 refuses H(5) with that card in T3 and takes it with that card in W; the
    // question itself is the same both times. Second() tells the two copies apart when one of them
    // already lies on the target.
    int card;
    // The final answer of CheckBuildingRule, after any hand-over to the common test. A row that
    // says "hands over" therefore holds the result of that common test: code 8 takes S(9) on H(10)
    // going down, but refuses S(8).
    bool accepted;
    // Passed on as it stands and not written to the game parameters. Codes that read the direction
    // of a foundation from the parameters need it set in prepare too, as the rows of codes 124 and
    // 131 do.
    int direction = Up;
    // The rank an empty tableau pile wants, as the question states it. Code 34 asked with 13 takes
    // a king and refuses a queen. Codes that read the pile's own parameter instead, such as 26,
    // get it through AllFirstCards in prepare, and their rows leave this at -1.
    int firstCard = -1;
    // The base rank as the question states it, separate from the foundation bases that SetUpCase
    // stores. Rows whose rule may look at either give both the same value, such as base 7 together
    // with AllBases(7). Values that are no rank occur too: -2 in the joker rows and 80 in those of
    // code 29.
    int base = -1;
    // A plain function pointer keeps the rows constant data. The lambdas in the tables convert to
    // it only because they capture nothing, so a prepare step can use constants and shared state
    // but no local variable. Null means that the defaults of SetUpCase stand.
    void (*prepare)() = nullptr;
};

// Hands out the address of the shared list itself, so that one lookup serves both sides: LayPiles
// writes through it and Ask reads through it. The list stays owned by the table and the caller
// must not delete it.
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
            // Every letter other than F, T and R ends here, so a mistyped letter does not fail but
            // reaches the stock list. LayPiles deals with "S" and "W" before it calls this
            // function.
            return &StockPiles;
    }
}

// Turns the card numbers of a row into the text form in which the table keeps its piles. It only
// assigns the piles that are named and clears none, so the lists have to be empty beforehand, and
// a pile named twice would keep its last contents.
void LayPiles(const std::vector<Pile>& piles)
{
    for (const Pile& pile : piles) {
        // A std::string makes the comparisons with "S" and "W" compare characters. With the bare
        // pointer they would compare addresses.
        const std::string name = pile.name;
        std::string text;
        // The codes are joined without a separator, in the order bottom to top. PileTopCard reads
        // the end of this text, so the order of appending decides which card counts as the top.
        for (int card : pile.cards)
            text += CardCodeText(card);
        // The stock group has two places, the stock at 0 and the waste at 1, and neither name has
        // an index. They must be sorted out before the last branch, since std::stoi throws on the
        // empty text that substr(1) leaves of a name with one letter.
        if (name == "S")
            StockPiles[0] = text;
        else if (name == "W")
            StockPiles[1] = text;
        else
            (*PileListOf(name[0]))[static_cast<std::size_t>(std::stoi(name.substr(1)))] = text;
    }
}

// Puts the row's question to CheckBuildingRule, the entry that the engine's own callers use, and
// not to CheckSpecialBuildingRule. That way the choice of the special test, its verdict and the
// common test after a hand-over are all part of the answer. It changes nothing itself, which the
// comparison of the piles in the first test depends on.
bool Ask(const Case& c)
{
    const char kind = c.target[0];
    // The number starts behind the kind letter, so "F10" gives 10. A target without digits would
    // throw here and fail its row instead of asking about pile 0.
    const int index = std::stoi(std::string(c.target + 1));
    // A reserve target is asked with no top card even when it holds cards, so a rule that cares
    // must look at the pile itself. Code 81 does: with H(4) in R0 and H(5) on the waste the top
    // passed is -1, and H(5) is still refused. PileOrEmpty covers an index past the end of the
    // list.
    const int top = kind == 'R' ? -1 : PileTopCard(PileOrEmpty(*PileListOf(kind), index));
    // A reserve target counts as a foundation in this question, and only a tableau target does
    // not. The same value fills both flags of the call, so no row asks with the two flags set
    // differently.
    const bool foundation = kind != 'T';
    // Card codes are positive, so anything from 0 down means that there is no top card. The rules
    // get a single value for that, -1, whatever PileTopCard returns for an empty pile. The index
    // goes along because many codes depend on the number of the target: code 73 takes fives on
    // pile 4.
    return CheckBuildingRule(top > 0 ? top : -1, c.card, c.firstCard, c.base, c.direction, c.code, foundation,
                             foundation, index);
}

// Gives the foundations different bases, starting at foundation 0. BasesOf({1, 2, 3, 4, 2, 4, 6,
// 8}) sets up code 97, where foundation 5 has base 4 and foundation 1 as its partner.
void BasesOf(std::initializer_list<int> bases)
{
    int k = 0;
    // The index is raised after each use, so the first value goes to foundation 0. Foundations
    // past the end of the list keep the base that SetUpCase gave them, which is the ace.
    for (int base : bases)
        GameParams.Set(Param::FoundationBase.Number(k++), base);
}

// One base for all foundations, for the rules that look it up by foundation. A row that calls this
// normally passes the same base in the question as well.
void AllBases(int base)
{
    // The loop runs over every foundation the parameters have room for and not only the eight in
    // play, because some rows ask about later ones: code 50 asks foundation 9 for a king with
    // AllBases(13), and code 42 asks foundation 10.
    for (int k = 0; k < MaxFoundations; ++k)
        GameParams.Set(Param::FoundationBase.Number(k), base);
}

// Sets what an empty tableau pile accepts. In the rows of code 26, 13 lets a king in and keeps a
// queen out, -1 lets any card in, and 5 lets nothing in, not even a five.
void AllFirstCards(int value)
{
    // It covers the piles beyond the ten in play as well, so a row may ask about a later pile
    // without setting its first card separately.
    for (int k = 0; k < MaxTableauPiles; ++k)
        GameParams.Set(Param::TableauFirstCard.Number(k), value);
}

// Forty tableau piles in play (the card's place is looked up among the piles in play).
void WideTableau() { GameParams.Set(Param::TableauCount, 40); }

// Tableau piles first to last each hold a card of the fourth deck.
void FillTableau(int first, int last)
{
    // Each pile gets a code of its own, 157 for pile 0 and 169 for pile 12, so no card lies on the
    // table twice. Both ends of the range are filled. For code 114 that makes the difference:
    // FillTableau(0, 12) leaves no space in the first block, FillTableau(0, 11) leaves pile 12
    // empty.
    for (int p = first; p <= last; ++p)
        TableauPiles[static_cast<std::size_t>(p)] = CardCodeText(157 + p);
}

// Eight foundations with base ace, ten tableau piles taking any card, four reserves; then what
// the case prepares, and its piles.
void SetUpCase(const Case& c)
{
    // Rows may depend on this count and change it in prepare. Code 72 forbids a suit twice only
    // with four foundations, so the two rows about that set the count to 4.
    GameParams.Set(Param::FoundationCount, 8);
    // The count limits the search for the card's place, as the note on WideTableau says. A row
    // that relies on a card being found in pile 10 or later has to raise it, which rows of codes
    // 114, 115 and 166 do with WideTableau.
    GameParams.Set(Param::TableauCount, 10);
    GameParams.Set(Param::ReserveCount, 4);
    // Stores the ace as the base in the parameters, while Case::base stays -1 unless the row sets
    // it. A rule that reads the parameters sees an ace and a rule that reads the question sees no
    // base, so a row with another base has to settle both.
    AllBases(1);
    // With -1 an empty pile has no wish of its own, so a refusal on an empty tableau pile comes
    // from the rule under test. Rows about the first card, such as those of codes 54, 93 and 172,
    // replace it in prepare.
    AllFirstCards(-1);
    // The order matters on both sides. Run before the defaults, the step would be overwritten by
    // AllBases and AllFirstCards; run after LayPiles, a FillTableau call could cover a pile that
    // the row names. Here the row's own piles win.
    if (c.prepare != nullptr)
        c.prepare();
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


// Codes 100 to 193: orders, counts and pile conditions.
const Case orderCases[] = {
    {"147: aces only",                                147, "F0", {}, S(1), true},
    {"147: a two refused",                            147, "F0", {}, S(2), false},
    {"193: kings only",                               193, "T0", {}, S(13), true, Down},
    {"193: a queen refused",                          193, "T0", {}, S(12), false, Down},
    {"104: up in suit, a king to an ace",             104, "F2", {{"F2", {H(13)}}}, H(1), true},
    {"104: foundation 0 takes nothing on a queen",    104, "F0", {{"F0", {H(12)}}}, H(13), false},
    {"104: foundation 5 takes nothing on a 5",        104, "F5", {{"F5", {H(5)}}}, H(6), false},
    {"104: foundation 5 goes on past a 4",            104, "F5", {{"F5", {H(4)}}}, H(5), true},
    {"105: down in suit, a king on an ace",           105, "T0", {{"T0", {H(1)}}}, H(13), true, Down},
    {"105: never on an empty pile",                   105, "T0", {}, H(13), false, Down},
    {"106: the base starts",                          106, "F0", {}, S(3), true, Up, 3, 3, [] { AllBases(3); }},
    {"106: up two in suit",                           106, "F0", {{"F0", {S(3)}}}, S(5), true},
    {"106: up one refused",                           106, "F0", {{"F0", {S(3)}}}, S(4), false},
    {"121: a jack starts",                            121, "T0", {}, S(11), true, Down},
    {"121: down in suit",                             121, "T0", {{"T0", {S(11)}}}, S(10), true, Down},
    {"126: the top card's rank",                      126, "T0", {{"T0", {S(7)}}}, H(7), true, Down},
    {"126: another rank refused",                     126, "T0", {{"T0", {S(7)}}}, H(6), false, Down},
    {"133: two down in any suit",                     133, "T0", {{"T0", {S(7)}}}, H(5), true, Down},
    {"133: a queen on an ace",                        133, "T0", {{"T0", {S(1)}}}, H(12), true, Down},
    {"133: a king on a two",                          133, "T0", {{"T0", {S(2)}}}, H(13), true, Down},
    {"133: one down refused",                         133, "T0", {{"T0", {S(7)}}}, H(6), false, Down},
    {"155: first card 1: a king on a lone ace",       155, "T0", {{"T0", {S(1)}}}, S(13), true, Down, -1, -1, [] { AllFirstCards(1); }},
    {"155: then a two",                               155, "T0", {{"T0", {S(1), S(13)}}}, S(2), true, Down, -1, -1, [] { AllFirstCards(1); }},
    {"155: then a queen",                             155, "T0", {{"T0", {S(1), S(13), S(2)}}}, S(12), true, Down, -1, -1, [] { AllFirstCards(1); }},
    {"155: not out of turn",                          155, "T0", {{"T0", {S(1)}}}, S(2), false, Down, -1, -1, [] { AllFirstCards(1); }},
    {"155: first card 13: an ace on a lone king",     155, "T4", {{"T4", {S(13)}}}, S(1), true, Down, -1, -1, [] { AllFirstCards(13); }},
    {"155: an empty pile: its first card, new suit",  155, "T1", {{"T0", {H(1)}}}, S(1), true, Down, -1, -1, [] { AllFirstCards(1); }},
    {"155: a suit already at the bottom refused",     155, "T1", {{"T0", {H(1)}}}, Second(H(1)), false, Down, -1, -1, [] { AllFirstCards(1); }},
    {"162: an ace on a lone base card",               162, "F0", {{"F0", {H(7)}}}, H(1), true, Up, 7, 7, [] { AllBases(7); }},
    {"162: then a jack",                              162, "F0", {{"F0", {H(7), H(1)}}}, H(11), true},
    {"162: then a two",                               162, "F0", {{"F0", {H(7), H(1), H(11)}}}, H(2), true},
    {"162: not in another suit",                      162, "F0", {{"F0", {H(7), H(1)}}}, S(11), false},
    {"173: the rank on top again",                    173, "F3", {{"F0", {H(5), D(5)}}}, C(5), true},
    {"173: the next rank after four",                 173, "F3", {{"F0", {H(5), D(5), C(5), S(5)}}}, H(6), true},
    {"173: the next rank before four refused",        173, "F3", {{"F0", {H(5), D(5)}}}, C(6), false},
    {"173: an ace after four kings",                  173, "F3", {{"F0", {H(13), D(13), C(13), S(13)}}}, H(1), true},
    {"173: nothing while foundation 0 is empty",      173, "F0", {}, H(1), false},
    {"176: down from a king base",                    176, "F0", {{"F0", {H(13)}}}, S(12), true, Up, 13, 13, [] { AllBases(13); }},
    {"176: up from another base",                     176, "F0", {{"F0", {H(5)}}}, S(6), true, Up, 5, 5, [] { AllBases(5); }},
    {"183: a jack from place 1 to 12",                183, "T11", {{"T0", {S(11)}}}, S(11), true, Down},
    {"183: a jack from place 1 to 7 refused",         183, "T6", {{"T0", {S(11)}}}, S(11), false, Down},
    {"183: a jack from place 1 to 8",                 183, "T7", {{"T0", {S(11)}}}, S(11), true, Down},
    {"183: only the other colour on a card",          183, "T11", {{"T0", {S(11)}}, {"T11", {C(5)}}}, S(11), false, Down},
    {"183: only jacks",                               183, "T11", {{"T0", {S(10)}}}, S(10), false, Down},
    {"184: pile 13 takes the four of clubs",          184, "T13", {}, C(4), true, Down},
    {"184: pile 13 refuses the four of hearts",       184, "T13", {}, H(4), false, Down},
    {"184: pile 13 refuses a second card",            184, "T13", {{"T13", {H(9), S(2)}}}, C(4), false, Down},
    {"185: twice the partner foundation's bottom",    185, "T2", {{"F2", {H(4)}}}, S(8), true, Down},
    {"185: past the king less 13",                    185, "T2", {{"F2", {H(9)}}}, S(5), true, Down},
    {"185: nothing while the partner is empty",       185, "T2", {}, S(8), false, Down},
    {"188: step 3 on pile 3: a 2 on a queen",         188, "T3", {{"T3", {H(12)}}}, S(2), true, Down},
    {"188: step 3 on pile 3: an ace on a jack",       188, "T3", {{"T3", {H(11)}}}, S(1), true, Down},
    {"188: the same colour refused",                  188, "T3", {{"T3", {H(11)}}}, D(1), false, Down},
    {"188: step 1 on pile 6",                         188, "T6", {{"T6", {H(11)}}}, S(12), true, Down},
    {"188: no step beyond pile 17",                   188, "T18", {{"T18", {H(11)}}}, S(12), false, Down},
    {"188: never on an empty pile",                   188, "T3", {}, S(12), false, Down},
    {"189: up in suit below a 7",                     189, "F1", {{"F1", {H(5)}}}, H(6), true},
    {"189: nothing on a 7",                           189, "F1", {{"F1", {H(7)}}}, H(8), false},
    {"189: foundation 5 starts with a king",          189, "F5", {}, H(13), true},
    {"189: nothing on an 8 going down",               189, "F5", {{"F5", {H(8)}}}, H(7), false},
    {"189: foundation 8 takes nothing",               189, "F8", {}, H(1), false},
    {"192: adding up to 13 in suit",                  192, "T0", {{"T0", {H(5)}}}, H(8), true, Down},
    {"192: another suit refused",                     192, "T0", {{"T0", {H(5)}}}, S(8), false, Down},
    {"192: never on an empty pile",                   192, "T0", {}, H(8), false, Down},
    {"186: foundation 1 same colour up",              186, "F1", {{"F1", {H(5)}}}, D(6), true},
    {"186: foundation 5 same colour down",            186, "F5", {{"F5", {H(5)}}}, D(4), true},
    {"186: an empty foundation needs a colour balance",186, "F2", {{"F0", {H(1)}}, {"F1", {D(1)}}}, Second(H(1)), false},
    {"186: a black ace then fits",                    186, "F2", {{"F0", {H(1)}}, {"F1", {D(1)}}}, S(1), true},
    {"140: an ace starts the first",                  140, "F0", {}, H(1), true},
    {"140: then the other colour",                    140, "F1", {{"F0", {H(1)}}}, Second(H(1)), false},
    {"140: a black ace after a red",                  140, "F1", {{"F0", {H(1)}}}, S(1), true},
    {"140: full at ten cards",                        140, "F0", {{"F0", Filler(10, H(10))}}, H(11), false},
    {"141: foundation 3 takes kings",                 141, "F3", {{"W", {H(13)}}}, H(13), true},
    {"141: the others no king",                       141, "F1", {{"W", {H(13)}}}, H(13), false},
    {"141: not from the tableau",                     141, "F1", {{"T1", {H(5)}}}, H(5), false},
    {"164: foundation 1 waits for foundation 0",      164, "F1", {{"F0", Filler(12)}}, H(1), false},
    {"164: and opens once it is full",                164, "F1", {{"F0", Filler(13)}}, H(1), true},
    {"132: an ace after a full foundation",           132, "F1", {{"F0", Filler(13)}}, H(1), true},
    {"132: up in any suit",                           132, "F1", {{"F1", {H(1)}}}, S(2), true},
    {"118: closed until the one before is full",      118, "F1", {{"F0", Filler(12)}}, H(1), false, Up, 1, 1},
    {"118: an ace on a king",                         118, "F0", {{"F0", {H(13)}}}, S(1), true},
    {"120: the king of the partner's suit",           120, "F8", {{"F0", {C(1)}}}, C(13), true},
    {"120: another king refused",                     120, "F8", {{"F0", {C(1)}}}, H(13), false},
    {"120: below foundation 8 nothing",               120, "F3", {{"F0", {C(1)}}}, C(13), false},
    {"123: the base rank of the other colour",        123, "F0", {{"F0", {H(5)}}}, S(5), true, Up, 5, 5},
    {"123: the base rank of the same colour refused", 123, "F0", {{"F0", {H(5)}}}, D(5), false, Up, 5, 5},
    {"123: an empty foundation takes the counter's suit", 123, "F0", {}, C(5), true, Up, 5, 5, [] { MainGame->SpecialCounters(0) = 2; }},
    {"123: another suit refused",                     123, "F0", {}, H(5), false, Up, 5, 5, [] { MainGame->SpecialCounters(0) = 2; }},
};

// Codes 100 to 193: where the card comes from and which piles are empty.
const Case placeCases[] = {
    {"101: a card on the third pile waits for the first two", 101, "T2", {{"T0", {C(2)}}, {"T2", {H(5)}}, {"T9", {H(6)}}}, H(6), false, Down},
    {"101: with the first two empty",                 101, "T2", {{"T2", {H(5)}}, {"T9", {H(6)}}}, H(6), true, Down},
    {"101: the right half looks to the row's end",    101, "T7", {{"T7", {H(5)}}, {"T8", {C(2)}}, {"T0", {H(6)}}}, H(6), false, Down},
    {"101: an empty pile 4 while its half is empty",  101, "T4", {{"T9", {H(6)}}}, H(6), true, Down},
    {"101: an empty pile 3 never",                    101, "T3", {{"T9", {H(6)}}}, H(6), false, Down},
    {"102: no foundation sets a trend: down",         102, "F0", {{"F0", {H(5)}}, {"T0", {H(4)}}}, H(4), true},
    {"102: a rising foundation allows only up",       102, "F0", {{"F0", {H(5)}}, {"F1", {C(2), C(3)}}, {"T0", {H(4)}}}, H(4), false},
    {"102: a king then an ace rises",                 102, "F0", {{"F0", {H(5)}}, {"F1", {C(13), C(1)}}, {"T0", {H(6)}}}, H(6), true},
    {"108: any card once the stock is empty",         108, "T0", {}, H(9), true, Down},
    {"108: nothing while the stock holds cards",      108, "T0", {{"S", {C(2)}}}, H(9), false, Down},
    {"109: from pile 3 once reserve 2 is empty",      109, "F0", {{"F0", {H(4)}}, {"T2", {H(5)}}, {"T10", {S(9)}}}, H(5), true},
    {"109: not while reserve 2 and pile 11 hold",     109, "F0", {{"F0", {H(4)}}, {"T2", {H(5)}}, {"T10", {S(9)}}, {"R2", {S(8)}}}, H(5), false},
    {"109: from pile 33 always",                      109, "F0", {{"F0", {H(4)}}, {"T32", {H(5)}}}, H(5), true},
    {"110: an ace from the tableau",                  110, "F0", {{"T5", {H(1)}}}, H(1), true},
    {"110: not from the waste",                       110, "F0", {{"W", {H(1)}}}, H(1), false},
    {"110: a seven on a lone ace from pile i",        110, "F2", {{"F2", {H(1)}}, {"T2", {H(7)}}}, H(7), true},
    {"110: not from another pile",                    110, "F2", {{"F2", {H(1)}}, {"T3", {H(7)}}}, H(7), false},
    {"110: an ace waits for the foundations before", 110, "F2", {{"F0", {C(1)}}, {"T5", {H(1)}}}, H(1), false},
    {"112: not from the second row",                  112, "T0", {{"T0", {H(5)}}, {"T9", {H(6)}}}, H(6), false, Down},
    {"112: up or down in suit",                       112, "T0", {{"T0", {H(5)}}, {"T20", {H(6)}}}, H(6), true, Down},
    {"112: targets 8 to 15 take nothing",             112, "T9", {{"T20", {H(6)}}}, H(6), false, Down},
    {"114: the first block always",                   114, "F0", {{"F0", {H(1)}}, {"T12", {H(2)}}}, H(2), true, Up, -1, -1, [] { WideTableau(); }},
    {"114: the second block waits for a space",       114, "F0", {{"F0", {H(1)}}, {"T14", {H(2)}}}, H(2), false, Up, -1, -1, [] { WideTableau(); FillTableau(0, 12); }},
    {"114: the second block once the first has one",  114, "F0", {{"F0", {H(1)}}, {"T14", {H(2)}}}, H(2), true, Up, -1, -1, [] { WideTableau(); FillTableau(0, 11); }},
    {"115: pile 0 empty takes the lower block",       115, "T0", {{"T15", {H(2)}}}, H(2), true, Down, -1, -1, [] { WideTableau(); }},
    {"115: pile 0 refuses a card from pile 2",        115, "T0", {{"T1", {H(2)}}}, H(2), false, Down},
    {"115: pile 14 down in the other colour",         115, "T14", {{"T14", {S(3)}}, {"T15", {H(2)}}}, H(2), true, Down, -1, -1, [] { WideTableau(); }},
    {"117: place 5 is always free",                   117, "F0", {{"T5", {H(1)}}}, H(1), true},
    {"117: place 0 waits for places 3 to 5",          117, "F0", {{"T0", {H(1)}}, {"T3", {S(9)}}}, H(1), false},
    {"117: place 2 once place 5 is empty",            117, "F0", {{"T2", {H(1)}}, {"T3", {S(9)}}}, H(1), true},
    {"124: foundation 4 collects its rank",           124, "F4", {{"F4", {H(5)}}}, S(5), true, Up, 5, 5, [] { BasesOf({1, 1, 1, 1, 5, 1, 1, 1}); }},
    {"124: the others refuse that rank",              124, "F0", {{"F0", {S(4)}}}, S(5), false, Up, 1, 1, [] { BasesOf({1, 1, 1, 1, 5, 1, 1, 1}); GameParams.Set(Param::FoundationDirection.Number(0), 1); }},
    {"124: the others build by their direction",      124, "F0", {{"F0", {S(5)}}}, S(6), true, Up, 1, 1, [] { BasesOf({1, 1, 1, 1, 5, 1, 1, 1}); GameParams.Set(Param::FoundationDirection.Number(0), 1); }},
    {"125: a third heart does not start",             125, "F2", {{"F0", {H(1)}}, {"F1", {Second(H(1))}}}, H(1) + 104, false, Up, 1, 1},
    {"125: a second heart starts",                    125, "F2", {{"F0", {H(1)}}}, Second(H(1)), true, Up, 1, 1},
    {"125: a full foundation takes nothing",          125, "F0", {{"F0", Filler(13, H(5))}}, H(6), false, Up, 1, 1},
    {"129: up or down in suit once the stock is empty", 129, "T0", {{"T0", {H(5)}}}, H(4), true, Down},
    {"129: never on an empty pile",                   129, "T0", {}, H(4), false, Down},
    {"130: a corner takes the waste card",            130, "T2", {{"W", {H(4)}}}, H(4), true, Down},
    {"130: a corner takes no tableau card",           130, "T2", {{"T5", {H(4)}}}, H(4), false, Down},
    {"130: pile 5 refuses a corner card",             130, "T5", {{"T5", {H(5)}}, {"T1", {H(4)}}}, H(4), false, Down},
    {"130: pile 5 takes in suit up or down",          130, "T5", {{"T5", {H(5)}}, {"T9", {H(4)}}}, H(4), true, Down},
    {"131: the card of pile 1 waits for piles 2 and 6", 131, "F0", {{"F0", {H(4)}}, {"T0", {H(5)}}, {"T6", {S(9)}}}, H(5), false, Up, -1, -1, [] { GameParams.Set(Param::FoundationDirection.Number(0), 1); }},
    {"131: and goes once they are empty",             131, "F0", {{"F0", {H(4)}}, {"T0", {H(5)}}}, H(5), true, Up, -1, -1, [] { GameParams.Set(Param::FoundationDirection.Number(0), 1); }},
    {"134: the card back from a foundation is refused", 134, "T1", {{"T1", {H(5)}}, {"F2", {H(6)}}}, H(6), false, Down},
    {"134: other piles build up",                     134, "T1", {{"T1", {H(5)}}, {"W", {S(6)}}}, S(6), true, Down},
    {"134: pile 0 builds down, not from piles 2-4",   134, "T0", {{"T0", {H(5)}}, {"T2", {S(4)}}}, S(4), false, Down},
    {"134: an empty pile takes only the waste card",  134, "T1", {{"T3", {S(4)}}}, S(4), false, Down},
    {"135: foundation 0 starts with an ace",          135, "F0", {}, S(1), true},
    {"135: foundation 0 takes no other card empty",   135, "F0", {}, S(2), false},
    {"135: not in a suit on top of foundations 1-3",  135, "F0", {{"F1", {S(13)}}}, Second(S(1)), false},
    {"135: a suit on top of foundation 3 too",        135, "F0", {{"F1", {H(13)}}, {"F3", {S(13)}}}, S(1), false},
    {"135: a suit under another card is no bar",      135, "F0", {{"F1", {C(13), S(12)}}}, S(1), true},
    {"135: on top, but a foundation holds two",       135, "F0", {{"F1", {S(13)}}, {"F2", {C(13), D(12)}}}, S(1), true},
    {"135: foundation 0 then up in suit",             135, "F0", {{"F0", {S(1)}}}, S(2), true},
    {"135: foundation 0 never out of suit",           135, "F0", {{"F0", {S(1)}}}, H(2), false},
    {"135: the others start with a king",             135, "F1", {{"F0", {H(1)}}}, S(13), true},
    {"135: a king while foundation 0 is empty",       135, "F1", {}, S(13), true},
    {"135: the others start with nothing but a king", 135, "F2", {{"F0", {H(1)}}}, S(12), false},
    {"135: the others then down regardless of suit",  135, "F1", {{"F0", {H(1)}}, {"F1", {S(13)}}}, C(12), true},
    {"135: never foundation 0's suit",                135, "F1", {{"F0", {H(1)}}}, H(13), false},
    {"135: nor further down",                         135, "F1", {{"F0", {H(1)}}, {"F1", {S(13)}}}, H(12), false},
    {"194: foundation 0 starts with an ace",          194, "F0", {}, S(1), true},
    {"194: not in a suit shown on foundations 1-3",   194, "F0", {{"F1", {S(13)}}}, Second(S(1)), false},
    {"194: not in a suit under another card there",   194, "F0", {{"F1", {C(13), S(12)}}}, S(1), false},
    {"194: foundation 0 then up in suit",             194, "F0", {{"F0", {S(1)}}}, S(2), true},
    {"194: the others start with a king",             194, "F1", {{"F0", {H(1)}}}, S(13), true},
    {"194: the others wait for foundation 0's ace",   194, "F1", {}, S(13), false},
    {"194: a started one builds on without it",       194, "F1", {{"F1", {S(13)}}}, C(12), true},
    {"194: never foundation 0's suit",                194, "F1", {{"F0", {H(1)}}}, H(13), false},
    {"136: pile 5 empty waits for two full foundations", 136, "T5", {{"F0", Filler(13)}, {"W", {S(4)}}}, S(4), false, Down},
    {"136: pile 5 once two are full",                 136, "T5", {{"F0", Filler(13)}, {"F1", Filler(13)}, {"W", {S(4)}}}, S(4), true, Down},
    {"136: on a card by alternating colours",         136, "T5", {{"T5", {H(5)}}}, S(4), true, Down},
    {"137: up or down on a short pile",               137, "T0", {{"T0", {H(5)}}, {"W", {S(4)}}}, S(4), true, Down},
    {"137: a pile of five takes nothing",             137, "T0", {{"T0", {H(9), H(8), H(7), H(6), H(5)}}, {"W", {S(4)}}}, S(4), false, Down},
    {"142: from pile i onto its foundation",          142, "F1", {{"F1", {S(3)}}, {"T1", {S(4)}}}, S(4), true},
    {"142: not from another pile while i holds",      142, "F1", {{"F1", {S(3)}}, {"T0", {S(4)}}, {"T1", {C(9)}}}, S(4), false},
    {"143: reserve 0 waits for reserve 2",            143, "T0", {{"T0", {S(5)}}, {"R0", {S(4)}}, {"R2", {C(9)}}}, S(4), false, Down},
    {"143: reserve 0 once reserve 2 is empty",        143, "T0", {{"T0", {S(5)}}, {"R0", {S(4)}}}, S(4), true, Down},
    {"144: an ace starts",                            144, "F0", {{"W", {S(1)}}}, S(1), true},
    {"148: a two of a suit not in pile 1",            148, "F0", {{"T1", {H(9), D(9)}}}, S(2), true},
    {"148: a two of a suit in pile 1 refused",        148, "F0", {{"T1", {H(9), D(9)}}}, H(2), false},
    {"152: nothing onto piles 0-4",                   152, "T3", {{"W", {S(4)}}}, S(4), false, Down},
    {"152: the waste card down in suit",              152, "T6", {{"T6", {S(5)}}, {"W", {S(4)}}}, S(4), true, Down},
    {"157: only reserve cards",                       157, "T0", {{"R1", {S(4)}}}, S(4), true, Down},
    {"157: the waste card refused",                   157, "T0", {{"W", {S(4)}}}, S(4), false, Down},
    {"163: a tableau card once stock and waste are empty", 163, "T0", {{"T3", {S(4)}}}, S(4), true, Down},
    {"163: not while the stock holds cards",          163, "T0", {{"T3", {S(4)}}, {"S", {C(2)}}}, S(4), false, Down},
    {"165: down once the foundation before is full",  165, "F1", {{"F0", Filler(13)}, {"F1", {H(5)}}, {"T1", {C(9)}}}, S(4), true, Down},
    {"166: up from the row of five",                  166, "F0", {{"F0", {H(5)}}, {"T16", {S(6)}}}, S(6), true, Up, -1, -1, [] { WideTableau(); }},
    {"166: not from another pile",                    166, "F0", {{"F0", {H(5)}}, {"T3", {S(6)}}}, S(6), false},
    {"168: foundations 0-3 from pile 10",             168, "F0", {{"F0", {S(5)}}, {"T9", {S(6)}}}, S(6), true},
    {"168: foundations 4-7 down from pile 4",         168, "F4", {{"F4", {S(5)}}, {"T3", {S(4)}}}, S(4), true},
    {"168: foundations 4-7 not from pile 10",         168, "F4", {{"F4", {S(5)}}, {"T9", {S(4)}}}, S(4), false},
    {"171: up from a listed place",                   171, "F0", {{"F0", {S(5)}}, {"T1", {H(6)}}}, H(6), true},
    {"171: not from place 5",                         171, "F0", {{"F0", {S(5)}}, {"T4", {H(6)}}}, H(6), false},
    {"172: the first card in the colour of the bottoms", 172, "T2", {{"T0", {S(9)}}, {"W", {C(13)}}}, C(13), true, Down, -1, -1, [] { AllFirstCards(13); }},
    {"172: another colour refused",                   172, "T2", {{"T0", {S(9)}}, {"W", {H(13)}}}, H(13), false, Down, -1, -1, [] { AllFirstCards(13); }},
    {"177: a tableau card onto a space",              177, "T0", {{"T3", {S(4)}}}, S(4), true, Down},
    {"177: a reserve card refused",                   177, "T0", {{"R0", {S(4)}}}, S(4), false, Down},
    {"179: down with a king on an ace",               179, "T0", {{"T0", {H(1)}}, {"W", {S(13)}}}, S(13), true, Down},
    {"181: a tableau card down",                      181, "T0", {{"T0", {H(5)}}, {"T3", {S(4)}}}, S(4), true, Down},
    {"181: a tableau card up refused",                181, "T0", {{"T0", {H(5)}}, {"T3", {S(6)}}}, S(6), false, Down},
    {"181: the waste card anywhere",                  181, "T0", {{"T0", {H(5)}}, {"W", {S(9)}}}, S(9), true, Down},
    {"190: an ace of a new suit starts",              190, "F1", {{"F0", {H(1)}}}, S(1), true},
    {"190: pile 2 feeds foundation 0 while the stock holds", 190, "F0", {{"F0", {H(1)}}, {"T1", {H(2)}}, {"S", {C(9)}}}, H(2), true},
    {"190: pile 3 does not",                          190, "F0", {{"F0", {H(1)}}, {"T2", {H(2)}}, {"S", {C(9)}}}, H(2), false},
    {"191: up or down once the stock is empty",       191, "T0", {{"T0", {H(5)}}}, S(6), true, Down},
    {"191: nothing while it holds cards",             191, "T0", {{"T0", {H(5)}}, {"S", {C(9)}}}, S(6), false, Down},
};
// clang-format on

class SpecialBuildingRuleTest : public ::testing::TestWithParam<Case> {
protected:
    // GoogleTest builds a new fixture object for every row, so this member is set up before each
    // question. SetUpCase clears no pile and resets only a few parameters, so the rows count on
    // this member for a fresh start and do not depend on the order in which they run.
    RulesTable table;
};

// Each case is asked on a table that holds only its piles; the test also sees that asking leaves
// the table as it was and shows nothing.
TEST_P(SpecialBuildingRuleTest, DecidesAsItsRowSays)
{
    const Case& c = GetParam();
    SetUpCase(c);
    // The list copies the four pile lists as they stand after the set-up and before the question.
    // Taken earlier it would miss the row's own cards and the comparison below would fail.
    // Parameters and counters are not part of the copy.
    const auto before = std::vector<PileList>{StockPiles, FoundationPiles, TableauPiles, ReservePiles};

    // EXPECT rather than ASSERT, so the checks on the table and the messages still run after a
    // wrong answer. The code and the row's text are added because the generated test name holds
    // only the row's position in its table.
    EXPECT_EQ(Ask(c), c.accepted) << "code " << c.code << ": " << c.what;

    // The piles are compared by value with the copy from before the question. A rule may look
    // ahead or count cards, but must not move one while it is only asked. The extra parentheses
    // are needed: the preprocessor would otherwise split the braces at their commas into several
    // macro arguments.
    EXPECT_EQ((std::vector<PileList>{StockPiles, FoundationPiles, TableauPiles, ReservePiles}), before) << c.what;
    // A building rule is asked about many places a player never chose, so a refusal must come back
    // as false and not as a message. This holds for accepted rows as well.
    EXPECT_TRUE(table.services.messages.shown.empty()) << c.what;
}

// Each table is a suite of its own, so one group can be run alone with a filter on its prefix. A
// test is numbered by its row's position, so a row put in the middle renumbers those after it. In
// this group code 73 fixes the rank by the pile: pile 4 wants 4 + 1 = 5, so C(5) is taken and C(6)
// refused.
INSTANTIATE_TEST_SUITE_P(Plain, SpecialBuildingRuleTest, ::testing::ValuesIn(plainCases));
// The next rank is the top's rank plus the step, less 13 past the king. By twos, a queen gives 14
// - 13 = 1, an ace. Code 37 doubles instead: 8 gives 16 - 13 = 3, and 7 gives 14 - 13 = 1, which
// closes a cycle of twelve ranks. A king doubles to itself and stays outside the cycle; it is
// taken once foundation 0 holds 48 cards, four rounds of twelve.
INSTANTIATE_TEST_SUITE_P(Steps, SpecialBuildingRuleTest, ::testing::ValuesIn(stepCases));
// These rows often come in pairs that differ only in the pile holding the card. With four grid
// columns, code 70 counts place 5 as row 1, column 1, so its neighbours are 4, 6, 1 and 9. Places
// 3 and 4 differ by one but lie in different rows, so neither feeds the other. Code 79 takes the
// 13th card of foundation 0 from reserve 0 and refuses it from reserve 1 or the waste.
INSTANTIATE_TEST_SUITE_P(Sources, SpecialBuildingRuleTest, ::testing::ValuesIn(sourceCases));
// Several of these rules turn or stop at a limit, so rows stand on both sides of it. Code 29
// builds up in suit to the 13th card, takes a king as the 14th, then goes down: on Filler(14,
// H(13)) it takes H(12) and refuses H(1). Code 83 closes foundation 2 at a three, its index plus
// one, while the one at index 3 still takes a king on an ace.
INSTANTIATE_TEST_SUITE_P(Directions, SpecialBuildingRuleTest, ::testing::ValuesIn(directionCases));
// The answer here depends on counts or on other piles. For code 40 a deal counter of 18 wants 18 -
// 13 = 5, while 13 itself wants a king and not rank 0. For code 97 foundation 5 adds the bottom of
// foundation 1: 4 + 2 = 6. Foundation 7 adds that of foundation 3: 13 + 4 = 17, less 13 is 4. Code
// 77 moves on to twos once four aces lie there.
INSTANTIATE_TEST_SUITE_P(Piles, SpecialBuildingRuleTest, ::testing::ValuesIn(pileCases));
// A joker stands for a card that the rule has to work out. On H(5) and a joker, code 72 takes a
// six or a seven, since the joker may be read as the five's neighbour or give way to it. Once H(7)
// lies on top, the joker stood for the six, and a second H(6) is accepted. With base -2 the base
// comes from another foundation: a bottom joker under C(6) makes it a five.
INSTANTIATE_TEST_SUITE_P(Jokers, SpecialBuildingRuleTest, ::testing::ValuesIn(jokerCases));
// Sequences are tested one position at a time, because the next card depends on how many lie
// there. Code 155 with first card 1 runs ace, king, two, queen. Code 133 goes down by two and
// wraps: 1 - 2 + 13 = 12 and 2 - 2 + 13 = 13. Code 188 takes its step from the pile: pile 3 steps
// by three, so a queen gives 15 - 13 = 2, and pile 6 steps by one.
INSTANTIATE_TEST_SUITE_P(Orders, SpecialBuildingRuleTest, ::testing::ValuesIn(orderCases));
// These rows lay blocking cards as well as the source. In code 117, place 0 waits for places 3 to
// 5 but place 2 only for place 5, so S(9) in T3 stops the first and not the second. Codes 135 and
// 194 are set side by side: with C(13) and S(12) on foundation 1, the ace of spades may start
// foundation 0 under 135 but not under 194.
INSTANTIATE_TEST_SUITE_P(Places, SpecialBuildingRuleTest, ::testing::ValuesIn(placeCases));

// Rows that ask a routine of the special families: the routine's answer decides, and the row's
// own conditions decide without it.
struct FamilyCase {
    // The text that both checks of the family test print. The `what` inside the question stays
    // empty, so a row is described in one place.
    const char* what;
    // An ordinary Case, set up and asked by the same functions as the other tables, so piles,
    // defaults and prepare steps mean the same here.
    Case question;
    const char* routine;  // the routine asked, or "" when the row decides by itself
    // This is the routine's return value and not the expected verdict. HasEmptyTableauPile answers
    // 1 when a space exists, and codes 99 and 100 then refuse. Some routines return more than yes
    // or no: code 149 builds up when GetFoundationDirection answers 2 and down when it answers 0.
    // Rows without a routine leave 0 here, and it is not used.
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
    {"100: a card from the next row onto a card while the stock test holds", {"", 100, "T0", {{"T0", {H(5)}}, {"T9", {S(4)}}, {"S", {C(9)}}}, S(4), true, Down}, "HasEmptyTableauPile", 0},
    {"100: refused while the stock test fails",  {"", 100, "T0", {{"T0", {H(5)}}, {"T9", {S(4)}}, {"S", {C(9)}}}, S(4), false, Down}, "HasEmptyTableauPile", 1},
    {"100: an empty pile takes the next row's card anyway", {"", 100, "T0", {{"T9", {S(4)}}, {"S", {C(9)}}}, S(4), true, Down}, "", 0},
    {"100: not from a row further down",         {"", 100, "T0", {{"T17", {S(4)}}}, S(4), false, Down, -1, -1, [] { WideTableau(); }}, "", 0},
    {"113 asks for the grid move",               {"", 113, "T3", {{"W", {S(4)}}}, S(4), true, Down}, "IsAdjacentGridMove", 1},
    {"116 asks whether the places touch",        {"", 116, "T3", {{"T3", {H(5)}}, {"T4", {S(4)}}}, S(4), true, Down}, "GridAdjacent", 1},
    {"116: not when they do not",                {"", 116, "T3", {{"T3", {H(5)}}, {"T4", {S(4)}}}, S(4), false, Down}, "GridAdjacent", 0},
    {"122 asks whether the foundation may start",{"", 122, "F1", {}, H(1), true}, "CanStartFoundation", 1},
    {"149: the direction digit 2 builds up",     {"", 149, "T3", {{"T3", {H(5)}}, {"W", {S(6)}}}, S(6), true, Down}, "GetFoundationDirection", 2},
    {"149: another digit builds down",           {"", 149, "T3", {{"T3", {H(5)}}, {"W", {S(6)}}}, S(6), false, Down}, "GetFoundationDirection", 0},
    {"151 asks whether the card is open",        {"", 151, "F0", {{"T3", {H(1)}}}, H(1), false}, "IsGridPileOpen", 0},
    {"159: the waste card needs no free way",    {"", 159, "F0", {{"F0", {H(1)}}, {"W", {H(2)}}}, H(2), true}, "", 0},
    {"159: a tableau card asks for a free way",  {"", 159, "F0", {{"F0", {H(1)}}, {"T3", {H(2)}}}, H(2), true}, "IsFreeTowardsCentre", 1},
    {"167 asks whether the places touch",        {"", 167, "T3", {{"T4", {S(4)}}}, S(4), true, Down}, "GridAdjacent5", 1},
    {"170 asks for neighbours",                  {"", 170, "T3", {{"T3", {H(5)}}, {"T4", {S(4)}}}, S(4), true, Down}, "AreTwelvePlaceNeighbours", 1},
    {"182 asks for the serpentine column",       {"", 182, "F2", {{"F10", {S(9)}}}, S(4), true}, "SerpentinePosition", 3},
    {"139: a lone card lets the pile go either way", {"", 139, "T0", {{"T0", {H(5)}}, {"T1", {H(4)}}}, H(4), true, Down}, "", 0},
    {"139: a rising pile goes on up only",       {"", 139, "T0", {{"T0", {H(5), H(6)}}, {"T1", {H(4)}}}, H(4), false, Down}, "", 0},
    {"139: a king then an ace rises",            {"", 139, "T0", {{"T0", {H(13), H(1)}}, {"T1", {H(2)}}}, H(2), true, Down}, "", 0},
    {"139: a far place asks whether it may give",{"", 139, "T0", {{"T0", {H(5)}}, {"T15", {H(4)}}}, H(4), false, Down, -1, -1, [] { WideTableau(); }}, "HasOpenOppositePlace", 0},
    {"187 asks for the triangle jump",           {"", 187, "T3", {{"T5", {S(4)}}}, S(4), false, Down}, "TriangleNeighbour", 0},
};
// clang-format on

class SpecialFamilyRuleTest : public ::testing::TestWithParam<FamilyCase> {
protected:
    RulesTable table;
};

// Checks two things for a row with a routine: that the answer decides as the row says, and that it
// was fetched through the families' interface. Pairs of rows with the same table and different
// answers, such as those of code 116, show that the verdict really follows the routine.
TEST_P(SpecialFamilyRuleTest, AsksTheFamiliesThroughTheirInterface)
{
    // Two names for one row: f carries the routine and its answer, c the question itself. Both are
    // references into the parameter that GoogleTest keeps, so nothing is copied.
    const FamilyCase& f = GetParam();
    const Case& c = f.question;
    SetUpCase(c);
    // Made a std::string so that empty() tests the text. It also serves as the key for the
    // prepared answer and for the log.
    const std::string routine = f.routine;
    // The answer must be in place before Ask, since the rule calls the routine in the middle of
    // its decision. Rows with an empty routine prepare nothing, as their verdict has to come from
    // the row's own cards and conditions.
    if (!routine.empty())
        table.neighbours.families.results.Always(routine, f.answer);

    // The text comes from f because the question's own is empty. For a row such as "71: never onto
    // a card" this is the whole check: the occupied target T0 decides, whatever a neighbour test
    // would say.
    EXPECT_EQ(Ask(c), c.accepted) << "code " << c.code << ": " << f.what;
    if (!routine.empty()) {
        // Exactly one call is expected. None would mean that the verdict came about without the
        // families, and two that the rule asks again for something it already knows. The whole log
        // is printed on failure, which shows what was called instead.
        EXPECT_EQ(table.neighbours.log.Count(routine), 1) << f.what << "\n" << table.neighbours.log.Text();
    }
}

// A family row belongs here and not in the tables above when its answer depends on a prepared
// result. Some codes use both kinds of row: code 38 asks CanPlaceInFirstEmptyPile only while the
// waste holds cards, and with an empty waste it decides by itself, a lone king taking a five but
// no queen.
INSTANTIATE_TEST_SUITE_P(Families, SpecialFamilyRuleTest, ::testing::ValuesIn(familyCases));

using SpecialBuildingRuleTableTest = RulesTableTest;

// The foundation start rule follows a special code's verdict too.
TEST_F(SpecialBuildingRuleTableTest, TheFoundationStartRuleFollowsASpecialCode)
{
    // Switches on the suit condition for starting a foundation. Code 12 takes any card on any
    // pile, so a refusal in this test can only come from this parameter and not from the building
    // code.
    GameParams.Set(Param::FoundationSuitRule, 1);
    // Foundation 0 shows hearts, while the questions below go to foundation 1, which is empty. The
    // start rule thus has a suit on another foundation to compare with.
    FoundationPiles[0] = PileOf({H(1)});
    // The second deck's ace of hearts is used because the first one already lies on foundation 0.
    // Code 12 alone would accept it; the start rule still has its say after that verdict and turns
    // it into a refusal.
    EXPECT_FALSE(CheckBuildingRule(-1, Second(H(1)), -1, -1, Up, 12, true, true, 1)) << "a second heart";
    // The same question with only the suit changed. Without it, a rule that refused every start
    // would pass the line above as well.
    EXPECT_TRUE(CheckBuildingRule(-1, S(1), -1, -1, Up, 12, true, true, 1)) << "a spade";
}

// A reserve with rule 81 takes a single card from the stock group while it is empty.
TEST_F(SpecialBuildingRuleTableTest, ReserveRule81TakesTheWasteCard)
{
    // The rule number is stored for reserve 0, the pile that the calls below name "Appogg01":
    // numbers in pile names count from 1, indexes from 0.
    GameParams.Set(Param::ReserveRule.Number(0), 81);
    // C(7) is the only card of the waste and so the one that may move. H(3) on a tableau pile is
    // the counterpart: it differs from C(7) for this rule by where it lies.
    StockPiles[1] = PileOf({C(7)});
    TableauPiles[2] = PileOf({H(3)});
    // This goes through CanPlaceOnPile, the test for a whole move by pile name, where the table
    // rows for code 81 call CheckBuildingRule directly. It shows that the reserve's rule number
    // finds its way to the special code.
    EXPECT_TRUE(CanPlaceOnPile(C(7), "Appogg01"));
    EXPECT_FALSE(CanPlaceOnPile(H(3), "Appogg01")) << "a tableau card";
    // This must come after the two checks above, because it fills the reserve they need empty. The
    // last check then repeats the first question with the same waste card, so the card now lying
    // in the reserve is the only difference.
    ReservePiles[0] = PileOf({D(9)});
    EXPECT_FALSE(CanPlaceOnPile(C(7), "Appogg01")) << "a reserve that holds a card";
}

// The checker's table of implemented codes lists every special code whose test is in place,
// and none whose test asks a routine the special families have not built.
TEST(SpecialCodeTableTest, ListsTheCodesWhoseTestsAreInPlace)
{
    // Decided by the foundation placement test before any building rule.
    const std::vector<int> foundationOnly = {10, 22};
    // Their families' routines are built and a built-in game plays them.
    const std::vector<int> builtWithFamilies = {5,   38,  45,  48,  58,  62,  64,  67,  69,  71,  72,  75,
                                                94,  95,  99,  100, 113, 116, 122, 138, 139, 149, 150, 151,
                                                158, 159, 160, 167, 169, 170, 174, 175, 180, 182, 187};
    // Both ends are included, and the loop also passes numbers in the range that have no name in
    // SpecialCode. A new code raises LastSpecial and is then checked here without another row; if
    // its test asks a family routine, it also has to be entered in builtWithFamilies once that
    // routine exists.
    for (int code = BuildingCode::FirstSpecial; code <= BuildingCode::LastSpecial; ++code) {
        // The lambda reads the loop's current code by reference, so it is made inside the loop and
        // takes only the list to search.
        const auto listed = [&](const std::vector<int>& codes) {
            return std::find(codes.begin(), codes.end(), code) != codes.end();
        };
        // A code is expected in the checker's table in either of two ways: its test needs no
        // family and it is not one of the foundation-only codes, or it is named in
        // builtWithFamilies. Code 5 passes by the second way and codes 10 and 22 by neither. A
        // code that asks a family and is missing from that list must not be reported as
        // implemented.
        const bool expected =
            (!SpecialCodeAsksFamilies(code) && !listed(foundationOnly)) ||
            listed(builtWithFamilies);
        // Equality catches both mistakes: a code left out of the checker's table although its test
        // works, and one listed too early, which would let a game through whose rule cannot be
        // decided yet. The code is printed because one test covers the whole range.
        EXPECT_EQ(IsCodeImplemented(CodeKind::BuildingRule, code), expected) << code;
    }
    // Reserve rules are looked up under a kind of their own, so the loop above says nothing about
    // them even where the number is the same. Rule 81 is the one that the reserve test above plays
    // through.
    EXPECT_TRUE(IsCodeImplemented(CodeKind::ReserveRule, 81));
}

}  // namespace special_building_rules_cases
