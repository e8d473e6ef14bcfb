#pragma once
// Games won or scored by adding up ranks (ace 1 to king 13): four rows meeting their targets
// (family 57), five foundation cards meeting a target taken from the game number (58), columns
// of thirty on a gaps board (74), a magic square of fifteen (81), cards counted on the first
// eight piles (82), and top cards adding up to 91 (44).

// std
#include <array>
#include <string>

// Five distinct digits from the digits at positions 3, 5, 8, 10 and 12 (from 1) of a game
// number; a digit already taken gives way to the next free one up, 9 wrapping to 0. A character
// that is not a digit counts as 0.
std::string TargetDigitsFromGameNumber(const std::string& gameNumber);
// Appends the first digit the text does not hold yet, counting up from `start`, 9 wrapping to 0.
void AddDistinctDigit(int start, std::string& digits);
// The sum of the digits, a 0 counting 10.
int SumTargetFromDigits(const std::string& digits);

// Family 81: every row, every column and both diagonals add up to 15 (ranks row by row).
bool IsMagicSquare(const std::array<int, 9>& ranks);
// Family 57: the rank total of each row of four meets the row's target.
bool RowsMeetTargets(const std::array<int, 16>& ranks, const std::array<int, 4>& targets);
