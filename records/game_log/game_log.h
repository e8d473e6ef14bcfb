#pragma once
// The game log "Stat_log.dat": one line of 154 fixed columns per finished game that counts, oldest
// first. It is the master copy of the player's history: the progress files are rebuilt from it.
//
// columns  1-8   date the game ended, yyyymmdd      82-111 player
//         10-17  time it ended, hh:nn:ss            113-117 "Won  " or "Lost "
//         19-24  game time in seconds               118-119 scoring mode
//         26-29  game code                          121-126 final score, left-aligned
//         31-80  game name                          128-142 game number
//                                                   144-147 version stamp
//                                                   149-154 moves plus undos
// Blanks stand between the fields; a number too wide for its field is written as asterisks.

// own
#include "core/services/services.h"

// std
#include <cstdint>
#include <optional>
#include <string>

inline constexpr std::size_t GameLogLineLength = 154;

struct GameLogEntry {
    LocalDateTime date;  // of the day the game ended, only the date counts
    LocalDateTime time;  // of the time it ended, only the time of day counts
    std::int64_t seconds = 0;
    int gameCode = 0;
    std::string gameName;
    std::string player;
    bool won = false;
    std::string scoringMode;
    std::string score;  // as the settings record holds it
    std::string gameNumber;
    std::int64_t movesAndUndos = 0;
};

// The line without its line end; always GameLogLineLength characters. Line breaks and other
// control characters in the texts become blanks.
std::string FormatGameLogLine(const GameLogEntry& entry);

// Appends the current game's line (settings Game, Game_name, UserDefault, ScoringMode, Score,
// GameNumber; moves and undos of the shared counters). Nothing when the game does not count.
void AppendGameLog(bool won, std::int64_t seconds, const LocalDateTime& date, const LocalDateTime& time);

// The number of lines: the file's size over the length of its first line and its line end. 0 for
// a missing or empty file.
std::int64_t LogRecordCount();

// The fields the records read back from a line; nothing when the line is too short or a field
// does not read.
struct GameLogKey {
    int gameCode = 0;
    std::string player;  // right-trimmed
    bool won = false;
    std::string yymm;  // year and month the game ended, "2503"
};
std::optional<GameLogKey> ReadGameLogKey(const std::string& line);
// The player column alone, right-trimmed (empty for a short line).
std::string GameLogPlayer(const std::string& line);
// The game code column; nothing when it does not read as a number.
std::optional<int> GameLogGameCode(const std::string& line);
