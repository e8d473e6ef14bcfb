#pragma once
// The fixed values of the text scramblers and check sums. Published codes and guarded records are
// written with them, so none may ever change: a changed value makes every stored check value and
// every code published so far unreadable. A test pins each one.

// std
#include <cstdint>

namespace ScramblerConstants {

// TextChecksum: each character (1-based position p, code c) adds c, p * c * numerator / denominator
// (truncated), (p + c) modulo the modulus, and p.
inline constexpr std::int64_t ChecksumFractionNumerator = 37;
inline constexpr std::int64_t ChecksumFractionDenominator = 100;
inline constexpr std::int64_t ChecksumModulus = 11;

// EncodeText64: the 64 letters, in the order of the 6-bit values 0 to 63; "=" pads a final group.
inline constexpr char Text64Alphabet[] = "cAItl5f3YxQbRiZeMXoJ2d1WOqgUSw9NyvmG78_ah6ksnuHBzpDj0-FrKPC4EVTL";
inline constexpr char Text64Padding = '=';

// XorEncrypt: after each character the running value becomes
// XorAddend - (running value + code just produced) * XorMultiplier, in 16-bit arithmetic.
inline constexpr std::uint16_t XorAddend = 0xB3C5;
inline constexpr std::uint16_t XorMultiplier = 0x6A1F;

// The key the overall scores and the published codes are shifted with (ShiftEncode). Added to a
// digit it gives codes from 129 to 175, all above 127: the files and codes are Latin-1 bytes.
inline constexpr char OverallScoreKey[] = "QvrZn";

// The XorEncrypt start values of the published codes, and the two fixed marker digits of a
// single game's code.
inline constexpr std::uint16_t OverallCodeStartKey = 0x5A3C;
inline constexpr std::uint16_t SingleGameCodeStartKey = 0x2D71;
inline constexpr char SingleGameMarkerDigits[] = "73";

}  // namespace ScramblerConstants
