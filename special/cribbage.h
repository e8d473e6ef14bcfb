#pragma once
// Cribbage hands played as a patience game (family 76: a hand, a crib and a starter a deal;
// family 77: the rows and columns of a 4 x 4 square), and the cribbage count that scores them.
// Cards are card codes; a missing card is -1 (0, a gap, counts as missing too).

// std
#include <array>
#include <string>

struct CribbageScore {
    int fifteens = 0;
    int pairs = 0;
    int runs = 0;
    int flush = 0;
    int nobs = 0;  // his nobs, plus his heels for a hand
    int Total() const { return fifteens + pairs + runs + flush + nobs; }
};

// The four cards of a hand or crib; the starter is passed apart.
using CribbageCards = std::array<int, 4>;

// The number of sets of two to five cards whose values (ace 1, face cards 10) add up to 15.
int CountFifteens(const CribbageCards& cards, int starter);
// The number of pairs of equal rank among the five cards.
int CountPairs(const CribbageCards& cards, int starter);
// Run points: the longest run of consecutive ranks (three cards or more) times the number of
// ways it can be formed; 3-4-5-5 and a king score 6, 3-4-4-5-5 score 12.
int ScoreRuns(const CribbageCards& cards, int starter);
// A hand's four cards of one suit score 4, 5 with the starter in it too; a crib scores only
// five cards of one suit (5).
int ScoreFlush(bool isHand, const CribbageCards& cards, int starter);
// 1 when one of the four cards is the jack of the starter's suit.
int ScoreNobs(const CribbageCards& cards, int starter);
// 2 when the starter is a jack.
int ScoreHeels(int starter);
// The five categories of a hand (isHand: his heels join its nobs) or a crib.
CribbageScore ScoreCribbageHand(bool isHand, const CribbageCards& cards, int starter);

// Family 76: the deals still to come with this many cards in the stock ("6" down to "0").
std::string CribbageDealsLeftText(int stockCards);

// Family 77: the eight lines of the square (tableau places 0-15 row by row) scored with the
// starter; the rows score his nobs, row 1 alone his heels, the columns neither.
struct CribbageSquareScore {
    std::array<CribbageScore, 4> rows;
    std::array<CribbageScore, 4> columns;
    CribbageScore categories;  // each category over the eight lines
    int Total() const { return categories.Total(); }
};
CribbageSquareScore ScoreCribbageSquareCards(const std::array<int, 16>& grid, int starter);
