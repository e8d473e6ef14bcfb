#pragma once
// Fixed-width number texts and clock texts. Everything these routines produce may end up in a
// file, so the decimal point is always "." and the time separator always ":", whatever the
// user's locale says.

// std
#include <cstdint>
#include <string>

// The number rounded to that many decimals (halves away from zero), right-aligned in the width,
// blanks replaced by "0" and a minus sign moved to the front: (4, 0, -1) gives "-001". A text
// longer than the width gives width asterisks.
std::string FormatFixed(int width, int decimals, double number);
// FormatFixed (width, 0, number) for whole numbers: -1 in 4 is "-001", 12345 in 4 is "****".
std::string IntToStrPadded(std::int64_t number, int width);

// base multiplied by itself exponent times; 1 for an exponent of 0 or less.
std::int64_t IntPower(std::int64_t base, int exponent);
inline int IntMax(int a, int b) { return a > b ? a : b; }
inline int IntMin(int a, int b) { return a < b ? a : b; }

// a * b / c in 64 bits, rounded to the nearest whole number with halves away from zero; -1 when
// c is 0 or the result does not fit an int (the classic contract the gradient bands rely on).
int MulDiv(int a, int b, int c);

// Hours in the hour width, then minutes and seconds of 2 digits, joined by ":". Hours that do not
// fit the width (a text that begins with "**") give "99:99:99".
std::string SecondsToHMS(std::int64_t seconds, int hourWidth);

// Characters taken at fixed 1-based columns and joined: kind 1 columns 2-3, 5-6, 8-9; kind 2
// columns 3-4, 6-7, 9-10; kind 3 the twelve characters at 3, 5, ... 25; kind 4 the twelve at 2, 4,
// ... 24. Columns past the end of the text give nothing; any other kind leaves `out` unchanged.
void DatePart(const std::string& text, int kind, std::string& out);
