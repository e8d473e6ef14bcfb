#pragma once
// The searches over the games' own moves run on a deal on the table: the cell games
// (cell_search.h), Golf's kin (discard_game.h), the stock games (stock_search.h), Pyramid
// (pyramid_game.h) and the column games with a stock (column_search.h). Each winning line is
// played on the table through the engine's legal actions, each step checked against the search's
// position, and recorded for the replay through mouse play.

// own
#include "engine/hints/legal_actions.h"
#include "tools/solve/cell_moves.h"
#include "tools/solve/solve_result.h"

// std
#include <cstdint>
#include <string>
#include <vector>

// The line of `actions` from a fresh deal of game number `number`, with the piles after each step.
std::vector<SolveStep> RecordLine(long long number, const std::vector<LegalAction>& actions);

// A deal of a cell game (on the table, fresh) searched over the game's own moves. A line the
// engine does not play as searched is a fault, told in `fault`.
SolveResult SolveCellGame(long long number, const CellRules& rules, long long nodeBudget, double secondsBudget,
                          std::string& fault);

// A deal of Golf or its kin searched over the game's own moves. False when the deal is not one the
// search reads (the engine's legal actions are searched then).
bool SolveDiscardGame(long long number, long long nodeBudget, double secondsBudget, SolveResult& result,
                      std::string& fault);

// A deal of Klondike, Klondike by Threes, Canfield or a game of their rules (stock_table.h) searched
// over the game's own moves. False when the game or the deal is not one the search reads (the
// engine's legal actions are searched then).
bool SolveStockGame(long long number, long long nodeBudget, double secondsBudget, SolveResult& result,
                    std::string& fault);

// A deal of Pyramid searched over its own moves (pyramid_game.h). False when the game or the deal
// is not one the search reads (the engine's legal actions are searched then).
bool SolvePyramidGame(long long number, long long nodeBudget, double secondsBudget, SolveResult& result,
                      std::string& fault);

// Pyramid, Yukon, Forty Thieves and the games of their rules: whether the game in GameParams is
// one of them, a deal of it solved (false when the deal is not one the searches read), and the
// generator's moves set beside the engine's on random walks from the deal on the table.
bool IsStockOwnMovesGame();
bool SolveStockOwnMovesGame(long long number, long long nodeBudget, double secondsBudget, SolveResult& result,
                            std::string& fault);
std::string CheckStockOwnMoves(int steps, std::uint64_t seed);

// A deal of Spider or its kin (Spider Two Suits, Mrs Mop) searched over the game's own moves. False
// when the game's rules are not the Spider games' (the engine's legal actions are searched then).
bool SolveSpiderGame(long long number, long long nodeBudget, double secondsBudget, SolveResult& result,
                     std::string& fault);

// A deal of the chess board whose every row must read ace to king, searched over its own moves
// (chess_board_game.h): won or undecided, never lost. False when the game is not that board (the
// engine's legal actions are searched then).
bool SolveChessBoardGame(long long number, long long nodeBudget, double secondsBudget, SolveResult& result,
                         std::string& fault);

// Walks `steps` moves at random (a fixed seed) from the deal on the table and sets the engine's
// list of legal moves beside the generator's at every position: the differences, as text.
std::string CheckCellMoves(const CellRules& rules, int steps, std::uint64_t seed);
