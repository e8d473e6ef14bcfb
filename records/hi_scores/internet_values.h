#pragma once
// The single-game champions' counts and the published codes. "Stat_uni.dat" holds, per player
// ("[Bob]") and built-in game, the games won (GW-0018) and lost (GL-0018) with a freshly drawn game
// number, each a guarded value shifted with the overall score's key: a check against accidental
// edits, not encryption, and Latin-1 bytes above 127. A published code is one line of text the
// player copies: the name and values with a check value, shifted, mixed by exclusive-or and
// written in 64 letters. A value that fails its check moves the file aside (dated name, with a
// message) and the counts that still pass are written back.

// std
#include <cstdint>
#include <string>

// Counts a finished game (reset false: only a deal whose number was freshly drawn, while
// statistics are on and the game counts) or sets the player's two counts of the game to zero.
// Built-in games only (codes 0-7999).
void UpdateInternetGameValues(int code, const std::string& player, bool won, bool reset);

struct InternetGameValues {
    std::int64_t won = 0;
    std::int64_t lost = 0;
    std::string plainWon;   // the 16 plain characters, random digits included
    std::string plainLost;
};
// False after a failed check (the file was moved aside and repaired) or a failed read (the
// player was told, nothing was written); zero counts for codes
// outside 0-7999 and for a player without counts.
bool ReadInternetGameValues(int code, const std::string& player, InternetGameValues& values);

// The overall score's code (145 characters, "2" first) from a player's publish values of the
// ranking (68 characters); the single game's code (105 characters, "2" first). Empty when the
// input does not fit: a name that cannot name records, values of the wrong length or not made of
// the expected characters, a code outside 0-7999.
std::string OverallPublishCode(const std::string& player, const std::string& publishValues);
std::string SingleGamePublishCode(int code, const std::string& player, const InternetGameValues& values);
