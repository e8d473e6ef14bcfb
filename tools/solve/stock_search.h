#pragma once
// The search of the stock games over their own moves (stock_moves.h): depth first over the
// streamlined moves, every position reached kept by its key (stock_position.h) so that none is
// searched twice. Three passes share the budget:
//
// - the first goes greedy, as the published Klondike solvers' players do: moves that turn a
//   face-down card over or dig into the reserve first, the waste's cards that need the fewest
//   presses before those that need more; no take-back, no run between columns that neither turns a
//   card, nor empties its column, nor uncovers a card that goes home; every card that can go home
//   and is not wanted on a column goes at once (where foundations give cards back, a guess). It
//   restarts with twice the positions each time, the moves of a kind in another order;
// - where the foundations give cards back, a complete search without the take-backs, for wins
//   only, in half of what is left;
// - the last searches every move, sending home at once only the cards that provably no line
//   needs elsewhere (IsSafeStockHomeMove), and keeps its positions by their exact bytes.
//
// Every pass leaves out the positions some card of which can never go home (IsDeadStockPosition).
// Only the last pass, ended with every position searched, proves the deal lost.

// own
#include "tools/solve/stock_moves.h"
#include "tools/solve/stock_position.h"

// std
#include <vector>

enum class StockVerdict { Won, Lost, Undecided };

struct StockSearchResult {
    StockVerdict verdict = StockVerdict::Undecided;
    std::vector<StockMove> line;  // the winning line, from the start
    long long positions = 0;      // positions whose moves were listed
};

// `completeOnly`: the complete pass alone, as a test sees what it proves and wins by itself.
StockSearchResult SearchStockGame(const StockPosition& start, const StockRules& rules, const StockDeal& deal,
                                  long long nodeBudget, double secondsBudget, bool completeOnly = false);

// The winning line with its detours cut out: wherever a position of the line comes again later,
// the moves between go (a depth-first line wanders; each step is played again through mouse play).
std::vector<StockMove> ShortenStockLine(const StockPosition& start, const StockRules& rules, const StockDeal& deal,
                                        const std::vector<StockMove>& line);
