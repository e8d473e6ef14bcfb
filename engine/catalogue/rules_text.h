#pragma once
// The rules-text file zubr.dat: one entry a line, a key, "=" and a value, the key and the value
// each scrambled by adding the codes of RulesTextKey character by character (the key starting
// again at the first character of each). A key is the game code as four digits followed by a pile
// code, so the scrambled first four characters of every key of a game are the same.

// std
#include <string>
#include <string_view>

// The fixed key of the rules-text file. Part of the file's format: the file must be written with
// the same key. Printable ASCII, so that printable texts never wrap past 255 into a line break.
inline constexpr std::string_view RulesTextKey = "kQ4v!Zr8pW2m#Ls";

// ShiftEncode and ShiftDecode under the rules key.
std::string RulesTextScramble(std::string_view text, std::string_view key = RulesTextKey);
std::string RulesTextUnscramble(std::string_view text, std::string_view key = RulesTextKey);

// One line of the file for a plain key and value; false (and the line empty) when a scrambled
// field would hold a CR or LF, which would split the line in the file.
bool MakeRulesTextLine(std::string_view plainKey, std::string_view plainValue, std::string& line);
// The same for texts known to fit; throws std::invalid_argument for a field that does not.
std::string RulesTextLine(std::string_view plainKey, std::string_view plainValue);
// The length of every key (game code, kind letter, three characters): the "=" follows it.
inline constexpr std::size_t RulesTextKeyLength = 8;
