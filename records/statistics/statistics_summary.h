#pragma once
// The figures the statistics dialogs show, apart from the windows: the percentage texts, the
// reference chance of winning of a game, the Show filter of the list of games, the sums over the
// game list and the order of the players compared. Percentages are made with "." whatever the
// locale says.

// own
#include "records/statistics/stat_store.h"

// std
#include <string>
#include <vector>

// "##0.#": at most one decimal, none when it is 0 ("50", "33.3", "0").
std::string FormatPercentShort(double value);
// "(" + FormatPercentShort + "%)".
std::string FormatPercentInBrackets(double value);
// 100 minus the won percentage to one decimal; 0 when nothing was played.
double LostPercentage(std::int64_t won, std::int64_t lost);

// A line of the reference list (two 10-digit numbers: the game is won about a times in b) as the
// percentage Percentage (a, b - a); 0 for a line that does not read.
double ReferencePercentage(const std::string& pairLine);
// The two numbers of such a line; false when it does not read.
bool ReadReferencePair(const std::string& pairLine, std::int64_t& a, std::int64_t& b);

// A game's chance of winning as the player's percentage is compared with it: the bounds its
// measure proved (low: the deals won, high: the deals not proved lost), one value where every
// deal was decided; 0 and 0 for a game without a figure. A player is over it at or above the high
// bound and under it below the low bound; between the two nobody can tell.
struct StatReference {
    double low = 0;
    double high = 0;
    bool Decided() const { return low == high; }
};
// The reference of a figure: wins won and mostWins at most winnable of deals ("##0.#" percentages
// as Percentage gives them); no deals, no figure.
StatReference StatReferenceOf(std::int64_t wins, std::int64_t mostWins, std::int64_t deals);
// "25" for a decided reference, "20 - 75" for one that is two bounds.
std::string FormatStatReference(const StatReference& reference);

// The Show choices of the list of games, in the order of the radio group.
enum class StatListFilter { All = 0, Won, NotWon, OverAverage, UnderAverage, NotPlayed };
bool StatListRowKept(StatListFilter filter, const GameStatRecord& record, double yours, const StatReference& reference);

// The won and lost games of a player summed over the games of the game list, with the averages of
// the player's won percentages and of the games' references, each bound on its own (every listed
// game counts, played or not).
struct StatTotals {
    std::int64_t won = 0;
    std::int64_t lost = 0;
    double ownAverage = 0;
    StatReference referenceAverage;
};
StatTotals SumStatTotals(const std::vector<GameStatRecord>& records, const std::vector<StatReference>& references);

// Shares of the games of the list: their counts and their percentages (the last is 100 minus the
// others; all 0 when there is no game).
struct StatShares {
    std::vector<int> counts;
    std::vector<double> percents;
};
// Won at least once / played but never won / never played.
StatShares WonShares(const std::vector<GameStatRecord>& records);
// Played at or over the game's reference / played under it / played between its bounds / never
// played.
StatShares AverageShares(const std::vector<GameStatRecord>& records, const std::vector<StatReference>& references);

// The value compared among players: 0 the percentage of games won (rounded), 1 the games won,
// 2 the average score (truncated toward zero).
std::int64_t PlayerComparisonValue(int kind, const GameStatRecord& record);
// The players' indexes of the bars, largest value first, at most five; among equal values the
// player later in the list comes first.
std::vector<std::size_t> PlayerComparisonBars(const std::vector<std::int64_t>& values);
