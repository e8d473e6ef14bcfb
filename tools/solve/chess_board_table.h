#pragma once
// Between the chess board's own search (chess_board_game.h) and the engine: the rules read from
// the game's parameters, the board read from the table, the moves the engine lists set beside the
// generator's, and a winning line played through the engine's legal actions, each step checked
// against the search's position.

// own
#include "engine/hints/legal_actions.h"
#include "tools/solve/chess_board_game.h"

// std
#include <cstdint>
#include <string>
#include <vector>

// The rules of the game in GameParams when it is the board of four rows whose every row must read
// ace to king, one deck without jokers on it, a jack moving as a bishop; false for any other game
// (the board games won by their first row alone, or within a count of moves, among them).
bool ChessBoardRulesOfGame(ChessBoardRules& rules);

// The board on the table; false when a place holds no face-up card of the deck.
bool ReadChessBoardPosition(ChessBoardPosition& position);

// Plays `line` from the position on the table through the engine's legal actions; the actions
// played go to `actions`. Empty when every step played as searched, else what went wrong.
std::string PlayChessBoardLine(const std::vector<ChessBoardMove>& line, std::vector<LegalAction>& actions);

// Walks `steps` moves at random (a fixed seed) from the board on the table and sets the engine's
// list of legal moves beside the generator's at every position: the differences, as text.
std::string CheckChessBoardMoves(const ChessBoardRules& rules, int steps, std::uint64_t seed);
