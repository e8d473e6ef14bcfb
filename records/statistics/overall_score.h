#pragma once
// The overall score: for every player, the sum over the built-in games of the player's best score
// in each game, and the sum of the times of those bests. Kept in "Stat_glo.dat", one section per
// player: T01 the overall score, T02 the overall time, T03 their check value, and GS-0018 / GT-0018
// the best score and its time of each game. Every value is a string of digits mixed with random
// digits, guarded by a check value and shifted with a fixed key: a check against accidental edits
// of the file, not encryption. The stored values are Latin-1 bytes above 127 and are never decoded
// as UTF-8. A value that fails its check moves the file aside (dated name, with a message) and the
// per-game bests that still pass their own checks are written back with recomputed totals.

// std
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The three stored values of a player's totals (shifted): 28, 28 and 12 characters.
struct OverallEncodedTotals {
    std::string t01;
    std::string t02;
    std::string t03;
};
OverallEncodedTotals EncodeOverallTotals(std::int64_t score, std::int64_t seconds);
// The stored value of a game's best score (time false) or of its time (time true): 16 characters.
std::string EncodeOverallGameValue(std::int64_t value, bool time);

// Offers a game result (removal false) or takes the game's best out of the player's totals
// (removal true). Only built-in games (codes 0-7999), scores of 0 or more, while statistics are on
// and the game counts. A new best is a positive score above the stored best, or the same score in
// fewer seconds.
void UpdateOverallScore(int code, const std::string& player, bool removal, int seconds, int score);

struct OverallRanking {
    std::vector<std::string> names;
    std::vector<std::int64_t> scores;
    std::vector<std::int64_t> seconds;
    std::vector<std::string> publish;  // T01 + T02 + T03 of the recomputed totals, shifted
};
// The players ranked by their recomputed totals: a higher score first, then a shorter time, then
// file order; players of score 0 are left out. False when the file does not exist.
bool ReadOverallScores(OverallRanking& ranking);

// One built-in game's best of a player.
struct OverallGameBest {
    int code = 0;
    std::string name;  // right-trimmed
    std::int64_t score = 0;
    std::int64_t seconds = 0;
};
// The bests of every built-in game, sorted by name, with their sums. False when a value does not
// read (the file was then moved aside and repaired).
bool ReadPlayerGameBests(const std::string& player, std::int64_t& scoreSum, std::int64_t& timeSum,
                         std::vector<OverallGameBest>& bests);

// The players that have a section in the file.
std::vector<std::string> OverallScorePlayers();

// The notice shown when a player's stored total differs from the sum of the bests in a file of an
// older version (player, stored total, sum); the program installs its dialog, nullptr removes it.
using OverallChangeNotice = std::function<void(const std::string& player, std::int64_t stored, std::int64_t sum)>;
void SetOverallChangeNotice(OverallChangeNotice notice);

// --- The guarded values, shared with the published-code counts
// A random digit from 0 to highest (drawn apart from the game's random source).
char GuardFillerDigit(int highest);
std::string ShiftWithOverallKey(const std::string& plain);
std::string UnshiftWithOverallKey(const std::string& stored);
// The 16-character plain text of a 6-digit value mixed with random digits, at the first kind of
// places (2-3, 5-6, 8-9) or the second (3-4, 6-7, 9-10), then TextChecksum of checkPrefix and the
// ten characters as 6 digits.
std::string GuardedValuePlain(std::int64_t value, bool second, const std::string& checkPrefix);
// The value and whether its check holds (a zero value with a zero check holds); nothing when a
// field is no number.
struct GuardedValue {
    std::int64_t value = 0;
    bool checked = false;
};
std::optional<GuardedValue> ReadGuardedValue(const std::string& plain, bool second, const std::string& checkPrefix);

// Connects the hi-score lists to the overall score (their results and removals reach it).
void InstallOverallScoreLink();
