#pragma once
// The order of the deck that a game number fixes. The 13-digit number drives three fixed tables
// (ranks taken one per cycle, suit orders, steps between slots); no random generator is involved,
// so the same number always gives the same order.

// std
#include <optional>
#include <string>
#include <vector>

// The deck order for a deck of cardCount cards (52, 104, 156 or 208; fewer than 52 counts as one
// deck) with jokerCount jokers (0-4), from the game number's text (zero-padded on the left to 13
// digits; a character that is not a digit counts as 0). Each entry is a 3-digit card code, the
// first entry dealt first. strippedDeck 1 removes ranks 2 to 6, 2 also the kings. No value when the
// card count is not one the tables serve.
std::optional<std::vector<std::string>> BuildDeckOrder(int cardCount, int jokerCount, const std::string& gameNumber,
                                                       int strippedDeck = 0);

// The deck order of the current game from the stored game number (CardCount, JokersPresent,
// JokerCount and StrippedDeck of the game's parameters). An unserved card count shows
// "Error 01 - fnGameNumberCardsArray" and leaves the list empty.
void fnGameNumberCardsArray(std::vector<std::string>& deck);
