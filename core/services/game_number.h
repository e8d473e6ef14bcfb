#pragma once
// How a new game's number is drawn, apart from the window that shows it, so that the solver's deal
// lists draw exactly as players' new games do.

// std
#include <string>

class IRandomSource;

// A game number as a player's new game draws it from rng: the product of two random numbers below
// 9999999 and 999999, zero-padded to 13 digits; a draw of 0 counts as 1, so the number is never 0.
// DrawNewGameNumber draws it from the program's random source.
std::string DrawGameNumber(IRandomSource& rng);
