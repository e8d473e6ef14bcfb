#pragma once
// Between the cell games' own search and the engine: the table read as a position, the moves the
// engine lists set beside the generator's, and a winning line played on the table through the
// engine's own legal actions (then through mouse play by the solver's replay), so that the game
// stays the judge of every line.

// own
#include "engine/hints/legal_actions.h"
#include "tools/solve/cell_moves.h"
#include "tools/solve/cell_position.h"

// std
#include <string>
#include <vector>

// The position on the table; false when a card lies where the cell games have none (face down, a
// second card in a cell, a foundation out of order).
bool ReadCellPosition(const CellRules& rules, CellPosition& position);

// The engine's legal action that plays `move` on the table; false when it lists none.
bool FindCellAction(const CellMove& move, const CellPosition& position, const std::vector<LegalAction>& actions,
                    LegalAction& action);

// Plays `line` from the position on the table through the engine's legal actions, each step checked
// against the position the search saw; the actions played go to `actions`. Empty when every step
// played so, else what went wrong.
std::string PlayCellLine(const CellRules& rules, const std::vector<CellMove>& line, std::vector<LegalAction>& actions);

// The moves on the table the engine lists (that change the position) and the generator does not,
// and the other way round, as text; empty when both list the same moves.
std::string CompareCellMoves(const CellRules& rules);
