#pragma once
// The one check for every name that becomes part of a file name or a section header of the
// player's records: player names now, game, card-set and deck names later. A name that passes
// can be put between "[" and "]", used as a key before "=", and joined to a folder without
// leaving it.

// Qt
#include <QString>

// std
#include <optional>
#include <string>

// Why the name (Latin-1) cannot be used, as a sentence for a message box; nothing when it can.
// Refused: the empty name, "/" and "\", "[" and "]", "=", control characters, leading or
// trailing blanks or dots.
std::optional<std::string> RecordNameProblem(const std::string& latin1Name);
bool IsValidRecordName(const std::string& latin1Name);

// The same check for a name typed by the player, which must also fit in Latin-1.
std::optional<std::string> RecordNameProblem(const QString& name);

// folder + fileName, with one "/" between them, when fileName is a plain file name that keeps
// the path inside the folder; nothing otherwise ("", ".", "..", separators, NUL).
std::optional<std::string> PathInFolder(const std::string& folder, const std::string& fileName);
