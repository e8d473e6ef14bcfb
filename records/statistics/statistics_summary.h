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

// The Show choices of the list of games, in the order of the radio group.
enum class StatListFilter { All = 0, Won, NotWon, OverAverage, UnderAverage, NotPlayed };
bool StatListRowKept(StatListFilter filter, const GameStatRecord& record, double yours, double reference);

// The won and lost games of a player summed over the games of the game list, with the averages of
// the player's won percentages and of the games' reference percentages (every listed game counts,
// played or not).
struct StatTotals {
    std::int64_t won = 0;
    std::int64_t lost = 0;
    double ownAverage = 0;
    double referenceAverage = 0;
};
StatTotals SumStatTotals(const std::vector<GameStatRecord>& records, const std::vector<double>& references);

// Three shares of the games of the list: their counts and their percentages (the third is 100 minus
// the first two; all 0 when there is no game).
struct StatThreeShares {
    int counts[3] = {0, 0, 0};
    double percents[3] = {0, 0, 0};
};
// Won at least once / played but never won / never played.
StatThreeShares WonShares(const std::vector<GameStatRecord>& records);
// Played at or over the game's reference / played under it / never played.
StatThreeShares AverageShares(const std::vector<GameStatRecord>& records, const std::vector<double>& references);

// The value compared among players: 0 the percentage of games won (rounded), 1 the games won,
// 2 the average score (truncated toward zero).
std::int64_t PlayerComparisonValue(int kind, const GameStatRecord& record);
// The players' indexes of the bars, largest value first, at most five; among equal values the
// player later in the list comes first.
std::vector<std::size_t> PlayerComparisonBars(const std::vector<std::int64_t>& values);
