#pragma once
// The points of the progression charts: a player's cumulative share of won games, sampled at
// evenly spaced games of the progress file (records/statistics/progress_file.h) and labelled with the month.
// One game's line counts only that game's records (and, with a month range, only the records of
// the range); the all-games line counts every record from the player's first game and shows the
// samples that fall in the range.

// std
#include <string>
#include <vector>

// "yyyymm" of a record's year and month bytes; empty when they do not read.
std::string ProgressDateKey(unsigned char yearByte, unsigned char monthByte);
// A "yyyymm" key as "mmm yy" ("Mar 25"); the month names are fixed, not the locale's.
std::string FormatProgressMonth(const std::string& key);
// won x 100 / (won + lost) to one decimal; 0 when nothing was won.
double FormatWonPercent(long long won, long long lost);

struct ProgressPoints {
    std::vector<std::string> labels;  // "mmm yy" of each point's record
    std::vector<double> values;       // the won percentage up to that record
    std::string firstMonth;           // "yyyymm", empty when nothing was read
    std::string lastMonth;
};

// A month range: both "yyyymm", or from empty for no range.
struct ProgressRange {
    std::string from;
    std::string to;
};

// From the bytes of a progress file: the points of one game (gameCode as 4 digits, "0018") and of
// all games. points is the most samples wanted (30 or 150); the last record always ends the line.
ProgressPoints GameProgressPointsOf(const std::string& records, int points, const std::string& gameCode,
                                    const ProgressRange& range);
ProgressPoints AllProgressPointsOf(const std::string& records, int points, const ProgressRange& range);

// The same from the player's progress file, built from the game log first when it is missing. A
// file that cannot be read gives no points.
ProgressPoints ReadGameProgressPoints(int points, int gameCode, const std::string& player, const ProgressRange& range);
ProgressPoints ReadAllProgressPoints(int points, const std::string& player, const ProgressRange& range);

// The labels a chart shows under its points: the first, the middle (index count / 2) and the last
// point's, each only when it differs from the label last shown; the other points show none.
std::vector<std::string> ShownProgressLabels(const std::vector<std::string>& labels);
