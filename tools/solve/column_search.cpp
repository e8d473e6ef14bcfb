// own
#include "tools/solve/column_search.h"
#include "tools/solve/cell_search.h"
#include "tools/solve/depth_first.h"
#include "tools/solve/exact_positions.h"
#include "tools/solve/search_steps.h"

// std
#include <algorithm>
#include <chrono>

namespace {

// The cards over the nearest card of column `column` below `left` that a foundation takes next
// (20 when none).
int CardsOverWanted(const ColumnPosition& position, const ColumnRules& rules, int column, int left)
{
    for (int k = left - 1; k >= 0; --k)
        if (ColumnHomePile(rules, position, position.columns[column][k]) >= 0)
            return left - 1 - k;
    return 20;
}

// The order of the first pass, lowest first: home; a move that turns a face-down card or empties a
// column; then by how near the move digs to a card the foundations want next; the waste; the
// stock; an empty column spent; a card taken back from the foundations last.
int DigOrder(const ColumnPosition& position, const ColumnRules& rules, const ColumnMove& move)
{
    if (move.to == ColumnPlace::Foundation)
        return 0;
    if (move.from == ColumnPlace::Foundation)
        return 200;
    if (move.from == ColumnPlace::Stock)
        return 120;
    const bool toEmpty = move.to < ColumnPlace::Waste && position.height[move.to] == 0;
    if (move.from == ColumnPlace::Waste)
        return toEmpty ? 140 : 3;
    const int left = position.height[move.from] - move.count;
    if (left == 0)
        return toEmpty ? 150 : 1;
    if (left <= position.down[move.from])
        return toEmpty ? 100 : 2;
    return (toEmpty ? 100 : 4) + CardsOverWanted(position, rules, move.from, left);
}

// The order of the first pass where a stock is gone through once: the moves that gain something
// at once (home, the waste's top onto a card, a column emptied, a card uncovered that goes home),
// then the stock, then the other moves by how near they dig to a card wanted next.
int StockOrder(const ColumnPosition& position, const ColumnRules& rules, const ColumnMove& move)
{
    if (move.to == ColumnPlace::Foundation)
        return 0;
    if (move.from == ColumnPlace::Foundation)
        return 200;
    if (move.from == ColumnPlace::Stock)
        return 10;
    const bool toEmpty = position.height[move.to] == 0;
    if (move.from == ColumnPlace::Waste)
        return toEmpty ? 60 : 1;
    const int left = position.height[move.from] - move.count;
    if (left == 0)
        return toEmpty ? 150 : 2;
    if (left <= position.down[move.from])
        return toEmpty ? 70 : 3;
    const int over = CardsOverWanted(position, rules, move.from, left);
    if (over == 0 && !toEmpty)
        return 4;
    return (toEmpty ? 70 : 20) + over;
}

// The plain order: home, onto a card, the waste, the stock, an empty column, back from home.
int PlainOrder(const ColumnPosition& position, const ColumnMove& move)
{
    if (move.to == ColumnPlace::Foundation)
        return 0;
    if (move.from == ColumnPlace::Foundation)
        return 6;
    if (move.from == ColumnPlace::Stock)
        return 4;
    if (position.height[move.to] == 0)
        return 5;
    return move.from == ColumnPlace::Waste ? 2 : 1;
}

ColumnSearchResult SearchOnce(const ColumnPosition& start, const ColumnRules& rules,
                              const std::vector<std::uint8_t>& stock, long long nodeBudget, double secondsBudget,
                              bool dig, bool proves)
{
    ColumnSearchResult result;
    const auto begun = std::chrono::steady_clock::now();
    // A pass that proves keeps its positions whole (ExactPositionSet), not by their keys alone: of two
    // positions whose keys collided one would be left unsearched, and a pass that ended would not
    // have searched every position. Kept whole, a position costs some half again as much time
    // (Yukon, three million positions), so the passes that look for wins only keep keys.
    ExactPositionSet exact;
    CellKeyTable keys;
    std::array<std::uint8_t, ColumnExactBytes> bytes{};
    const auto insert = [&](const ColumnPosition& position) {
        return proves ? exact.Insert(bytes.data(), static_cast<std::size_t>(position.Exact(bytes)), position.Key())
                      : keys.Insert(position.Key());
    };
    std::vector<std::pair<int, ColumnMove>> ordered;
    const auto list = [&](const ColumnPosition& position, std::vector<ColumnMove>& moves) {
        ++result.positions;
        ListColumnMoves(position, rules, stock, true, moves);
        for (const ColumnMove& move : moves)
            if (move.to == ColumnPlace::Foundation && IsSafeColumnHomeMove(position, rules, move.card)) {
                moves.assign(1, move);
                return;
            }
        SortMovesBy(moves, ordered, [&](const ColumnMove& move) {
            return !dig                                                ? PlainOrder(position, move)
                   : position.stockLeft > 0 || position.wasteCount > 0 ? StockOrder(position, rules, move)
                                                                       : DigOrder(position, rules, move);
        });
    };
    const auto step = [&](ColumnPosition& position, const ColumnMove& move) {
        PlayColumnMove(position, rules, stock, move);
        if (position.Won(rules.decks))
            return DepthFirstStep::Won;
        if (!insert(position))
            return DepthFirstStep::Skip;
        if (SearchBudgetSpent(result.positions, nodeBudget, begun, secondsBudget))
            return DepthFirstStep::Stop;
        return DepthFirstStep::Enter;
    };
    insert(start);
    if (start.Won(rules.decks)) {
        result.verdict = ColumnVerdict::Won;
        return result;
    }
    switch (WalkDepthFirst(start, list, step, result.line)) {
        case DepthFirstEnd::Won:
            result.verdict = ColumnVerdict::Won;
            break;
        case DepthFirstEnd::Exhausted:
            if (proves)
                result.verdict = ColumnVerdict::Lost;
            break;
        case DepthFirstEnd::Stopped:
            break;
    }
    return result;
}

}  // namespace

ColumnSearchResult SearchColumnGame(const ColumnPosition& start, const ColumnRules& rules,
                                    const std::vector<std::uint8_t>& stock, long long nodeBudget, double secondsBudget)
{
    const auto begun = std::chrono::steady_clock::now();
    long long positions = 0;
    const auto spent = [&begun] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    };
    // Where the foundations give cards back, a quarter of the budget digs without taking any back:
    // a smaller space, where most wins lie; a pass without them that ends proves nothing. The rest
    // goes to the pass that proves, which keeps its positions whole and so searches slower.
    if (rules.takeBack) {
        ColumnRules keep = rules;
        keep.takeBack = false;
        ColumnSearchResult found =
            SearchOnce(start, keep, stock, std::max(1LL, nodeBudget / 4), secondsBudget / 4, true, false);
        positions += found.positions;
        if (found.verdict == ColumnVerdict::Won) {
            found.positions = positions;
            return found;
        }
    } else {
        // The first pass keeps keys only: it wins, and where it ends it proves nothing; the
        // second, over the same moves with its positions kept whole, proves.
        ColumnSearchResult first =
            SearchOnce(start, rules, stock, std::max(1LL, nodeBudget / 2), secondsBudget / 2, true, false);
        if (first.verdict == ColumnVerdict::Won)
            return first;
        positions = first.positions;
    }
    ColumnSearchResult last =
        SearchOnce(start, rules, stock, std::max(1LL, nodeBudget - positions), secondsBudget - spent(), false, true);
    last.positions += positions;
    return last;
}
