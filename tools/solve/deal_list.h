#pragma once
// The deals a measurement plays, by name, so that a run can be repeated and a figure says what it
// was measured on:
//   "numbers"  game numbers FIRST, FIRST + 1, ... as given (one deal by its number);
//   "drawnS"   the game numbers a player's new game draws (DrawGameNumber), from the program's
//              random source seeded with S (a positive whole number): the FIRSTth number drawn and
//              those after it. The same list for every game.
// Game numbers 1 to N are not the deals players get: their 13 digits share 11 or 12 leading zeros,
// so neighbouring numbers deal much alike.

// own
#include "core/services/game_number.h"
#include "core/services/mersenne_random.h"

// std
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// The list the chances of winning are measured on.
inline constexpr const char* MeasuredDealList = "drawn1";
inline constexpr const char* NumberedDealList = "numbers";

// The game numbers FIRST (counted from 1) to FIRST + COUNT - 1 of the list; false with `error` set
// for a name that is no list.
inline bool DealListNumbers(const std::string& list, long long first, long long count,
                            std::vector<long long>& numbers, std::string& error)
{
    numbers.clear();
    if (first <= 0 || count <= 0) {
        error = "a deal list starts at its first deal and has at least one";
        return false;
    }
    if (list == NumberedDealList) {
        for (long long n = first; n < first + count; ++n)
            numbers.push_back(n);
        return true;
    }
    const std::string drawn = "drawn";
    if (list.rfind(drawn, 0) == 0 && list.size() > drawn.size() && list.size() <= drawn.size() + 9 &&
        list.find_first_not_of("0123456789", drawn.size()) == std::string::npos && list[drawn.size()] != '0') {
        MersenneRandom rng(std::strtoull(list.c_str() + drawn.size(), nullptr, 10));
        for (long long n = 1; n < first + count; ++n) {
            const std::string number = DrawGameNumber(rng);
            if (n >= first)
                numbers.push_back(std::atoll(number.c_str()));
        }
        return true;
    }
    error = "no deal list \"" + list + "\": \"" + NumberedDealList + "\" or \"drawn\" and a seed, as \"" +
            MeasuredDealList + "\"";
    return false;
}
