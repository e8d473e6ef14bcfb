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

// The longest player name: the game log and the hi-score lists keep a player in 30 columns.
inline constexpr std::size_t PlayerNameWidth = 30;

// The one check of a player's name, wherever a name enters: typed in the players dialog, read from
// the players list, a saved game or the multi-player set-up. On top of RecordNameProblem it
// refuses the characters that file names or our own lists forbid (IsValidFileName) and names
// longer than PlayerNameWidth. The answer is the message the player is shown; nothing when the
// name can be used.
std::optional<std::string> PlayerNameProblem(const std::string& latin1Name);
std::optional<std::string> PlayerNameProblem(const QString& name);
bool IsValidPlayerName(const std::string& latin1Name);
// The message for a name holding one of the characters IsValidFileName refuses.
inline constexpr const char* PlayerNameCharactersMessage =
    "A Player name cannot contain any of the following characters: \\ / : * ? \" < > |";

// folder + fileName, with one "/" between them, when fileName is a plain file name that keeps
// the path inside the folder; nothing otherwise ("", ".", "..", separators, NUL).
std::optional<std::string> PathInFolder(const std::string& folder, const std::string& fileName);
