// own
#include "tools/solve/cell_search.h"
#include "tools/solve/exact_positions.h"
#include "tools/solve/search_steps.h"
#include "tools/solve/shorten_line.h"

// std
#include <algorithm>
#include <chrono>

CellKeyTable::CellKeyTable() : slots_(1u << 16, 0) {}

bool CellKeyTable::Insert(std::uint64_t key)
{
    if (key == 0) {
        const bool fresh = !zero_;
        zero_ = true;
        return fresh;
    }
    if ((size_ + 1) * 2 > slots_.size())
        Grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = static_cast<std::size_t>(key) & mask;; at = (at + 1) & mask) {
        if (slots_[at] == key)
            return false;
        if (slots_[at] == 0) {
            slots_[at] = key;
            ++size_;
            return true;
        }
    }
}

void CellKeyTable::Grow()
{
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint64_t key : old) {
        if (key == 0)
            continue;
        std::size_t at = static_cast<std::size_t>(key) & mask;
        while (slots_[at] != 0)
            at = (at + 1) & mask;
        slots_[at] = key;
    }
}

namespace {

// The order moves are tried in, lowest first: home, onto a card, out of a cell onto a card, to an
// empty column, into a cell (a cell or a column spent is a resource gone).
int MoveOrder(const CellPosition& position, const CellMove& move)
{
    if (move.to == CellPlace::Foundation)
        return 0;
    if (move.to >= CellPlace::Cell)
        return 5;
    const bool toEmpty = position.height[move.to] == 0;
    if (move.from >= CellPlace::Cell)
        return toEmpty ? 4 : 1;
    if (toEmpty)
        return 4;
    // A run that empties its column or uncovers a card that goes home comes first among its kind.
    const int left = position.height[move.from] - move.count;
    return left == 0 ? 1 : 2;
}

// The order of the first pass: the move that digs nearest to a card the foundations want
// next comes first (the cards over it, counted after the move, fewest first).
int DigOrder(const CellPosition& position, const CellMove& move)
{
    if (move.to == CellPlace::Foundation)
        return 0;
    if (move.from >= CellPlace::Cell)
        return move.to < CellPlace::Cell && position.height[move.to] > 0 ? 1 : 30;
    const CellCardFacts& f = CellCards();
    const int column = move.from;
    const int left = position.height[column] - move.count;
    int over = 20;
    for (int k = left - 1; k >= 0; --k)
        if (position.home[f.suit[position.columns[column][k]]] + 1 == f.rank[position.columns[column][k]]) {
            over = left - 1 - k;
            break;
        }
    const bool toEmpty = move.to < CellPlace::Cell && position.height[move.to] == 0;
    return 2 + over * 4 + (move.to >= CellPlace::Cell ? 2 : 0) + (toEmpty ? 1 : 0);
}

struct Frame {
    std::vector<CellMove> moves;
    std::size_t next = 0;
    CellMove played;  // the move that reached this frame's position
};

}  // namespace

namespace {

CellSearchResult SearchCellGameOnce(const CellPosition& start, const CellRules& rules, long long nodeBudget,
                                    double secondsBudget, bool dig)
{
    CellSearchResult result;
    const auto begun = std::chrono::steady_clock::now();
    CellPosition position = start;
    // Positions are kept by their exact bytes, not by the key alone: two positions of one key
    // would count as one, and a search that then ends would call a deal lost with a position never
    // searched.
    ExactPositionSet seen;
    std::vector<std::uint8_t> bytes;
    const auto fresh = [&] {
        position.ExactBytes(bytes);
        return seen.Insert(bytes);
    };
    fresh();
    // The frames of the line searched; a frame's list of moves is kept for the next line that
    // reaches as deep, so that no list is allocated per position.
    std::vector<Frame> frames(1);
    std::size_t depth = 0;
    std::vector<std::pair<int, CellMove>> ordered;
    const auto expand = [&](Frame& frame) {
        ++result.positions;
        frame.next = 0;
        frame.moves.clear();
        // A safe card home is the position's only move.
        for (int c = 0; c < position.cellCount; ++c)
            if (position.cells[c] && IsSafeHomeMove(position, rules, position.cells[c])) {
                frame.moves.push_back(
                    {position.cells[c], static_cast<std::uint8_t>(CellPlace::Cell + c), CellPlace::Foundation, 1});
                return;
            }
        for (int c = 0; c < position.columnCount; ++c)
            if (position.height[c] && IsSafeHomeMove(position, rules, position.Top(c))) {
                frame.moves.push_back({static_cast<std::uint8_t>(position.Top(c)), static_cast<std::uint8_t>(c),
                                       CellPlace::Foundation, 1});
                return;
            }
        ListCellMoves(position, rules, true, frame.moves);
        SortMovesBy(frame.moves, ordered,
                    [&](const CellMove& move) { return dig ? DigOrder(position, move) : MoveOrder(position, move); });
    };
    if (position.Won()) {
        result.verdict = CellVerdict::Won;
        return result;
    }
    expand(frames[0]);
    for (;;) {
        Frame& frame = frames[depth];
        if (frame.next >= frame.moves.size()) {
            if (depth == 0)
                break;
            UndoCellMove(position, frame.played);
            --depth;
            continue;
        }
        const CellMove move = frame.moves[frame.next++];
        PlayCellMove(position, move);
        if (position.Won()) {
            for (std::size_t k = 1; k <= depth; ++k)
                result.line.push_back(frames[k].played);
            result.line.push_back(move);
            result.verdict = CellVerdict::Won;
            // Twice: a cut can bring two positions of the line next to each other that it kept apart.
            for (int pass = 0; pass < 2; ++pass)
                result.line = ShortenCellLine(start, rules, result.line);
            return result;
        }
        if (!fresh()) {
            UndoCellMove(position, move);
            continue;
        }
        if (SearchBudgetSpent(result.positions, nodeBudget, begun, secondsBudget))
            return result;
        if (++depth == frames.size())
            frames.emplace_back();
        frames[depth].played = move;
        expand(frames[depth]);
    }
    result.verdict = CellVerdict::Lost;
    return result;
}

}  // namespace

CellSearchResult SearchCellGame(const CellPosition& start, const CellRules& rules, long long nodeBudget,
                                double secondsBudget)
{
    // Half the budget in each of two orders of the moves: first digging for the cards wanted next
    // (short lines, most wins), then the plain order, which wins some deals where digging wanders;
    // each alone proves a deal lost.
    const auto begun = std::chrono::steady_clock::now();
    CellSearchResult first = SearchCellGameOnce(start, rules, std::max(1LL, nodeBudget / 2), secondsBudget / 2, true);
    if (first.verdict != CellVerdict::Undecided)
        return first;
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    CellSearchResult second =
        SearchCellGameOnce(start, rules, std::max(1LL, nodeBudget - first.positions), secondsBudget - spent, false);
    second.positions += first.positions;
    return second;
}

std::vector<CellMove> ShortenCellLine(const CellPosition& start, const CellRules& rules,
                                      const std::vector<CellMove>& line)
{
    return ShortenLine(
        start, line, [&](const CellPosition& position, std::vector<CellMove>& moves) { ListCellMoves(position, rules, false, moves); },
        [](CellPosition& position, const CellMove& move) {
            PlayCellMove(position, move);
            return 0;
        },
        [](CellPosition& position, const CellMove& move, int) { UndoCellMove(position, move); });
}
