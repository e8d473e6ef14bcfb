#pragma once
// Between the search of Golf and its kin (discard_game.h) and the engine: the rules and the deal
// read from the table, the moves the engine lists set beside the generator's, and a winning line
// played through the engine's legal actions, each step checked against the search's position.

// own
#include "engine/hints/legal_actions.h"
#include "tools/solve/discard_game.h"

// std
#include <string>
#include <vector>

// Whether the game in GameParams is one the discard search knows: a tableau card goes onto the
// one foundation (Black Hole) or
// second waste by its rank against the top, one deck, no foundations, reserves or redeals.
bool IsDiscardGame();

// The deal on the table; false when a card lies where the search has none (face down, jokers).
bool ReadDiscardDeal(DiscardDeal& deal);

// Plays `line` from the deal on the table; the actions played go to `actions`. Empty when every step
// played as searched, else what went wrong.
std::string PlayDiscardLine(const DiscardDeal& deal, const std::vector<int>& line, std::vector<LegalAction>& actions);

// Walks `steps` moves at random from the deal on the table (it must be the deal `deal` was read
// from) and sets the engine's moves beside the generator's at every position: the differences.
std::string CheckDiscardMoves(const DiscardDeal& deal, int steps, unsigned long long seed);
