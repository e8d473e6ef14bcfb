#pragma once
// Text scramblers and check sums that protect the program's guarded files and published codes.
// Their fixed values live in core/scramblers/scrambler_constants.h; the keys belong to the callers.

// std
#include <cstdint>
#include <string>

// Adds the key's character codes to the text's, the key repeating; codes wrap within 8 bits. An
// empty key leaves the text as it is.
std::string ShiftEncode(const std::string& text, const std::string& key);
// Subtracts them the same way: ShiftDecode (ShiftEncode (t, k), k) == t.
std::string ShiftDecode(const std::string& text, const std::string& key);

// A check value summed over the characters (see ScramblerConstants).
std::int64_t TextChecksum(const std::string& text);

// The base64 bit layout over our own alphabet: 4 letters per 3 bytes, a final group of one byte
// ends in "==", of two bytes in "=".
std::string EncodeText64(const std::string& text);

// Each character is combined by exclusive-or with the high byte of a 16-bit running value that
// starts at startValue and moves on with every character produced.
std::string XorEncrypt(const std::string& text, std::uint16_t startValue);
// The inverse of XorEncrypt with the same start value.
std::string XorDecrypt(const std::string& text, std::uint16_t startValue);
