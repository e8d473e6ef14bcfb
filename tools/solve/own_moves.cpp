// own
#include "tools/solve/own_moves.h"
#include "tools/common/headless_play.h"
#include "tools/solve/cell_search.h"
#include "tools/solve/cell_table.h"
#include "tools/solve/chess_board_table.h"
#include "tools/solve/column_search.h"
#include "tools/solve/column_table.h"
#include "tools/solve/discard_game.h"
#include "tools/solve/discard_table.h"
#include "tools/solve/stock_search.h"
#include "tools/solve/stock_table.h"
#include "tools/solve/pyramid_table.h"
#include "tools/solve/spider_search.h"
#include "tools/solve/spider_table.h"

// std
#include <chrono>
#include <random>

// The line of `actions` from a fresh deal, with the position after each step.
std::vector<SolveStep> RecordLine(long long number, const std::vector<LegalAction>& actions)
{
    DealHeadlessGame(number);
    std::vector<SolveStep> line;
    for (const LegalAction& action : actions) {
        PlayLegalAction(action);
        line.push_back({action, TakeTableSnapshot().lines});
    }
    return line;
}

namespace {

// What every search over the game's own moves does once it has run: its counts and its verdict,
// and a winning line played on the table through the engine's legal actions (`playLine` lists
// them, or tells the step the engine refused, which is a fault and leaves the deal undecided)
// and recorded for the replay through mouse play.
template <class PlayLine>
void TakeVerdict(long long number, std::chrono::steady_clock::time_point start, long long positions, bool won,
                 bool lost, PlayLine playLine, SolveResult& result, std::string& fault)
{
    result.nodes = positions;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (lost)
        result.verdict = Verdict::Unwinnable;
    if (!won)
        return;
    std::vector<LegalAction> actions;
    fault = playLine(actions);
    if (!fault.empty())
        return;
    result.verdict = Verdict::Winnable;
    result.line = RecordLine(number, actions);
}

}  // namespace

// A deal of a cell game searched over the game's own moves (cell_search.h); its winning line is
// played on the table through the engine's legal actions, each step checked against the search's
// position. A line the engine does not play as searched is a fault, told in `fault`.
SolveResult SolveCellGame(long long number, const CellRules& rules, long long nodeBudget, double secondsBudget,
                          std::string& fault)
{
    const auto start = std::chrono::steady_clock::now();
    SolveResult result;
    CellPosition position;
    if (!ReadCellPosition(rules, position)) {
        fault = "the deal is no position of the cell games";
        return result;
    }
    const CellSearchResult found = SearchCellGame(position, rules, nodeBudget, secondsBudget);
    TakeVerdict(
        number, start, found.positions, found.verdict == CellVerdict::Won, found.verdict == CellVerdict::Lost,
        [&](std::vector<LegalAction>& actions) { return PlayCellLine(rules, found.line, actions); }, result, fault);
    return result;
}

// A deal of Golf or its kin searched over the game's own moves (discard_game.h), its winning line
// played on the table through the engine's legal actions. False when the deal is not one the
// search reads (the engine's legal actions are searched then).
bool SolveDiscardGame(long long number, long long nodeBudget, double secondsBudget, SolveResult& result,
                      std::string& fault)
{
    const auto start = std::chrono::steady_clock::now();
    DiscardDeal deal;
    if (!ReadDiscardDeal(deal))
        return false;
    const DiscardSearchResult found = SearchDiscardGame(deal, nodeBudget, secondsBudget);
    TakeVerdict(
        number, start, found.positions, found.verdict == DiscardVerdict::Won, found.verdict == DiscardVerdict::Lost,
        [&](std::vector<LegalAction>& actions) { return PlayDiscardLine(deal, found.line, actions); }, result, fault);
    return true;
}

// A deal of a stock game searched over the game's own moves (stock_search.h), its winning line
// played on the table through the engine's legal actions, each press and each card checked against
// the search's position.
bool SolveStockGame(long long number, long long nodeBudget, double secondsBudget, SolveResult& result,
                    std::string& fault)
{
    const auto start = std::chrono::steady_clock::now();
    StockRules rules;
    StockDeal deal;
    StockPosition position;
    if (!StockRulesOfGame(rules) || !ReadStockDeal(rules, deal, position))
        return false;
    const StockSearchResult found = SearchStockGame(position, rules, deal, nodeBudget, secondsBudget);
    TakeVerdict(
        number, start, found.positions, found.verdict == StockVerdict::Won, found.verdict == StockVerdict::Lost,
        [&](std::vector<LegalAction>& actions) { return PlayStockLine(rules, deal, found.line, actions); }, result,
        fault);
    return true;
}

// A deal of the Spider games searched over their own moves (spider_search.h), its winning line
// played on the table through the engine's legal actions. False when the game is not one of them.
bool SolveSpiderGame(long long number, long long nodeBudget, double secondsBudget, SolveResult& result,
                     std::string& fault)
{
    const auto start = std::chrono::steady_clock::now();
    SpiderRules rules;
    if (!SpiderRulesOfGame(rules))
        return false;
    SpiderPosition position;
    if (!ReadSpiderPosition(rules, position)) {
        fault = "the deal is no position of the Spider games";
        return true;
    }
    const SpiderSearchResult found = SearchSpiderGame(position, nodeBudget, secondsBudget);
    TakeVerdict(
        number, start, found.positions, found.verdict == SpiderVerdict::Won, found.verdict == SpiderVerdict::Lost,
        [&](std::vector<LegalAction>& actions) { return PlaySpiderLine(rules, found.line, actions); }, result, fault);
    return true;
}

// A deal of Pyramid searched over its own moves (pyramid_game.h), its winning line played on the
// table through the engine's legal actions.
bool SolvePyramidGame(long long number, long long nodeBudget, double secondsBudget, SolveResult& result,
                      std::string& fault)
{
    const auto start = std::chrono::steady_clock::now();
    PyramidDeal deal;
    if (!IsPyramidGame() || !ReadPyramidDeal(deal))
        return false;
    const PyramidSearchResult found = SearchPyramidGame(deal, nodeBudget, secondsBudget);
    TakeVerdict(
        number, start, found.positions, found.verdict == PyramidVerdict::Won, found.verdict == PyramidVerdict::Lost,
        [&](std::vector<LegalAction>& actions) { return PlayPyramidLine(deal, found.line, actions); }, result, fault);
    return true;
}

// A deal of the chess board searched over its own moves (chess_board_game.h), its winning line
// played on the table through the engine's legal actions.
bool SolveChessBoardGame(long long number, long long nodeBudget, double secondsBudget, SolveResult& result,
                         std::string& fault)
{
    const auto start = std::chrono::steady_clock::now();
    ChessBoardRules rules;
    if (!ChessBoardRulesOfGame(rules))
        return false;
    ChessBoardPosition position;
    if (!ReadChessBoardPosition(position)) {
        fault = "the deal is no full board";
        return true;
    }
    const ChessBoardSearchResult found = SearchChessBoard(rules, position, nodeBudget, secondsBudget);
    TakeVerdict(
        number, start, found.positions, found.verdict == ChessBoardVerdict::Won, false,
        [&](std::vector<LegalAction>& actions) { return PlayChessBoardLine(found.line, actions); }, result, fault);
    return true;
}

bool IsStockOwnMovesGame()
{
    ColumnRules rules;
    return IsPyramidGame() || ColumnRulesOfGame(rules);
}

// A deal of a column game searched over its own moves (column_search.h), its winning line played
// on the table through the engine's legal actions.
static bool SolveColumnGame(long long number, long long nodeBudget, double secondsBudget, SolveResult& result,
                            std::string& fault)
{
    const auto start = std::chrono::steady_clock::now();
    ColumnRules rules;
    std::vector<std::uint8_t> stock;
    ColumnPosition position;
    if (!ColumnRulesOfGame(rules) || !ReadColumnDeal(rules, stock, position))
        return false;
    const ColumnSearchResult found = SearchColumnGame(position, rules, stock, nodeBudget, secondsBudget);
    TakeVerdict(
        number, start, found.positions, found.verdict == ColumnVerdict::Won, found.verdict == ColumnVerdict::Lost,
        [&](std::vector<LegalAction>& actions) { return PlayColumnLine(rules, stock, found.line, actions); }, result,
        fault);
    return true;
}

bool SolveStockOwnMovesGame(long long number, long long nodeBudget, double secondsBudget, SolveResult& result,
                            std::string& fault)
{
    if (IsPyramidGame())
        return SolvePyramidGame(number, nodeBudget, secondsBudget, result, fault);
    return SolveColumnGame(number, nodeBudget, secondsBudget, result, fault);
}

std::string CheckStockOwnMoves(int steps, std::uint64_t seed)
{
    PyramidDeal pyramid;
    if (IsPyramidGame())
        return ReadPyramidDeal(pyramid) ? CheckPyramidMoves(pyramid, steps, seed)
                                        : "the deal is not one the Pyramid search reads";
    ColumnRules rules;
    if (ColumnRulesOfGame(rules))
        return CheckColumnMoves(rules, steps, seed);
    return "the game is not one the searches over their own moves read";
}

// Walks `steps` moves at random (a fixed seed) from the deal on the table and sets the engine's
// list of legal moves beside the generator's at every position: the differences, as text.
std::string CheckCellMoves(const CellRules& rules, int steps, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    for (int step = 0; step <= steps; ++step) {
        const std::string difference = CompareCellMoves(rules);
        if (!difference.empty())
            return "after " + std::to_string(step) + " moves:\n" + difference;
        CellPosition position;
        std::vector<CellMove> moves;
        if (!ReadCellPosition(rules, position))
            return "the table is no position of the cell games";
        ListCellMoves(position, rules, false, moves);
        if (moves.empty())
            break;
        std::vector<LegalAction> played;
        const std::string fault = PlayCellLine(rules, {moves[random() % moves.size()]}, played);
        if (!fault.empty())
            return "after " + std::to_string(step) + " moves: " + fault;
    }
    return {};
}
