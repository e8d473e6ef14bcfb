#pragma once
// Jokers on the foundations and baccarat points.
//
// Games whose first foundation takes jokers (foundation rules 72 and 75) show above the
// foundations which card the joker of a foundation stands for. Family 64 collects up to three
// cards on tableau piles 1 to 3 and sends them together to the second waste, scoring their
// baccarat points; a box above those piles shows the points of the cards now on them.

// std
#include <string>

// Ace to 9 count their rank, 10 to king count 0.
int BaccaratCardPoints(int rank);
// The points of up to three cards of a text, read at character positions 1, stride + 1 and
// 2 x stride + 1 (stride 3 for a pile string, 4 for a line of the undo history): the first two
// are added and taken modulo 10; a third card that takes that total past 9 gives 0.
int BaccaratPoints(const std::string& cards, int stride);
// " Partial Score: 7    (max score = 9)".
std::string BaccaratScoreLine(const std::string& cards);

// Which card the first joker of a foundation's pile string stands for: rank 1-13 and suit 0-3,
// rank 0 when it stands for none (a joker alone, a joker on a king of a pile of more than 13
// cards); slot is the joker's slot from 0, -1 when the pile holds no joker.
struct JokerStandIn {
    int slot = -1;
    int rank = 0;
    int suit = -1;
};
JokerStandIn JokerStandInOnPile(const std::string& pile);
// "Joker = 7", "Joker=10", "Joker= Q" ("J" for "Joker" at other than 96 pixels per inch).
std::string JokerLabelText(int rank, int pixelsPerInch);

// The joker label of the first foundation holding a joker, every other foundation's label erased;
// nothing is drawn while the joker's place is the one last drawn (JokerLabelKey).
void ShowJokerValues();
// The box of the partial score over tableau piles 1 to 3 and the two lines that say how to
// transfer the cards, beside the second waste.
void ShowBaccaratScore(const std::string& cards);
