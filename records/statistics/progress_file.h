#pragma once
// A player's progress file "Stat_prg_" + player + ".dat": four bytes per counted game, in the
// order the games ended, for the progression charts. Byte 1 and 2 are 33 + the first and the
// last two digits of the 4-digit game code, byte 3 is 33 + the two-digit year, byte 4 is
// 100 + the month for a won game and 50 + the month for a lost one. The game log is the master
// copy: a missing or damaged progress file is rebuilt from it.

// own
#include "core/services/services.h"

// std
#include <optional>
#include <string>

inline constexpr std::size_t ProgressRecordSize = 4;

// The file name without folder; the current player when none is given.
std::string ProgressFileName(const std::string& player);
std::string ProgressFileName();

// Bytes 1-2 of a record from the 4-digit code text; nothing when it is not 4 digits.
std::optional<std::string> EncodeGameCodeChars(const std::string& gameCode);
// Bytes 3-4 from the result and the "yymm" text; nothing when it is not 4 digits or no month.
std::optional<std::string> EncodeMonthResultChars(bool won, const std::string& yymm);

// Appends the current game's record to the current player's progress file. Nothing when the game
// does not count. A file missing or holding a partial record is rebuilt from the log instead
// (a damaged one moved aside first, with a message).
void AppendProgressRecord(bool won, const LocalDateTime& date);

// The records of a player's lines of the game log (log lines that do not read are skipped).
std::string ProgressRecordsFromLog(const std::string& logBytes, const std::string& player);

// Writes the player's progress file afresh from the game log (an empty file when there is no log).
bool BuildProgressFile(const std::string& player);
bool BuildProgressFile();
