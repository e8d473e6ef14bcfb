#pragma once
// The games file's character substitution. Every line of GAMES.DAT is stored through it, and as
// it is its own inverse the same call encodes and decodes.
//
// The printable ASCII codes 33 to 126 are split at SubstitutionThreshold: a code at or above it
// is lowered by SubstitutionShift, a code below it is raised by the same amount. Every other byte
// (blank, line breaks, control codes, Latin-1 letters) is left as it is, so the table is an
// involution on all 256 byte values and an encoded line never gains a line break. These values are
// part of the games file's format: a file written with other values reads as nonsense.

// std
#include <array>
#include <string>
#include <string_view>

inline constexpr int SubstitutionFirst = 33;
inline constexpr int SubstitutionLast = 126;
inline constexpr int SubstitutionThreshold = 80;
inline constexpr int SubstitutionShift = 47;

// The substitute of every byte value.
const std::array<unsigned char, 256>& SubstitutionTable();

// The text with every character replaced by its substitute.
std::string SubstituteText(std::string_view text);
