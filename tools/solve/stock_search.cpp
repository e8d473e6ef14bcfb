// own
#include "tools/solve/stock_search.h"
#include "tools/solve/cell_search.h"
#include "tools/solve/exact_positions.h"

// std
#include <algorithm>
#include <chrono>
#include <unordered_map>

namespace {

// Whether a card that can go home is left wanted by no card on the columns: the cards that go on
// it (the other colour a rank below) are home. Where foundations give cards back this is a guess,
// good for the greedy pass only.
bool LooksSafeHome(const StockPosition& position, const StockRules& rules, const StockDeal& deal, int card,
                   std::uint8_t from)
{
    StockRules without = rules;
    without.takeBacks = false;
    return IsSafeStockHomeMove(position, without, deal, card, from);
}

// The order moves are tried in, lowest first.
int MoveOrder(const StockPosition& position, const StockMove& move)
{
    // A column emptied takes the reserve's next card: that digs into the reserve as well.
    const bool fills = position.reserveLeft > 0;
    int order = 0;
    if (move.to == StockPlace::Foundation) {
        order = 0;
    } else if (move.from < StockPlace::Waste) {
        const int left = position.height[move.from] - move.count;
        if (left == 0 && position.down[move.from] > 0)
            order = 10 - std::min<int>(position.down[move.from], 8);  // turns a card: the deepest column first
        else if (left == 0)
            order = fills ? 2 : 12;  // empties a column
        else
            order = 16;  // part of a run: only for what it uncovers
    } else if (move.from == StockPlace::Reserve) {
        order = 1;
    } else if (move.from == StockPlace::Waste) {
        order = 11;
    } else {
        order = 20;  // a take-back
    }
    return order * 256 + move.turns;
}

// The greedy order of a restart: the same kinds of move first, within a kind an order of the
// restart's own (a search that went deep into a poor line at first goes elsewhere the next time).
int RestartOrder(const StockPosition& position, const StockMove& move, std::uint64_t seed)
{
    if (seed == 0)
        return MoveOrder(position, move);
    std::uint64_t x = seed * 0x9e3779b97f4a7c15ULL ^ (std::uint64_t{move.card} << 24 | move.to << 16 | move.turns);
    x ^= x >> 29;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 32;
    return MoveOrder(position, move) / 256 * 256 + static_cast<int>(x % 256);
}

struct Frame {
    StockPosition position;
    std::vector<StockMove> moves;
    std::size_t next = 0;
    bool homed = false;  // reached by a card sent home
};

struct Pass {
    bool greedy = true;      // the greedy order, its guessed home moves and its pruned moves
    bool proves = true;      // an exhausted pass proves the deal lost
    std::uint64_t seed = 0;  // the greedy order's restart (0 the first)
};

// A dead position (IsDeadStockPosition) is searched no further. The test costs more than listing
// a position's moves, and what makes a position dead is mostly a card gone home (that card no
// longer takes the card that would go on it): it is made at the start and after each card sent
// home, where the foundations give no cards back. Where they do, a card sent home changes
// nothing the test reads: the card was free and could go home before, and home it still counts
// as a card at a column's top (it comes back): only the start is tested.
// The first passes, for wins only, test the start alone: the test after each card home pays only
// where it proves.
bool DeadAfter(const Frame& frame, bool start, bool proves, const StockRules& rules, const StockDeal& deal)
{
    return (start || (proves && frame.homed && !rules.takeBacks)) && IsDeadStockPosition(frame.position, rules, deal);
}

// The moves the greedy pass leaves out, as the published Klondike solvers' players do: a take-back,
// and a run between columns that neither turns a face-down card, nor empties its column, nor
// uncovers a card that goes home. Lines that need them are left to the complete pass.
bool GreedySkips(const StockPosition& position, const StockDeal& deal, const StockMove& move)
{
    if (move.from == StockPlace::Foundation)
        return true;
    if (move.from >= StockPlace::Waste || move.to == StockPlace::Foundation)
        return false;
    const int left = position.height[move.from] - move.count;
    if (left == 0)
        return false;
    return !StockGoesHome(position, deal, position.up[move.from][left - 1]);
}

StockSearchResult RunPass(const StockPosition& start, const StockRules& rules, const StockDeal& deal, Pass pass,
                          long long nodeBudget, std::chrono::steady_clock::time_point deadline)
{
    StockSearchResult result;
    // A pass that may prove the deal lost keeps its positions by their exact bytes: by a hash
    // alone, two positions of one key would count as one, and the second would go unsearched. The
    // greedy passes prove nothing and go faster by the key.
    CellKeyTable seenKeys;
    ExactPositionSet seenExact;
    std::vector<std::uint8_t> bytes;
    const auto firstVisit = [&](const StockPosition& position) {
        if (!pass.proves)
            return seenKeys.Insert(position.Key(rules));
        position.ExactBytes(rules, bytes);
        return seenExact.Insert(bytes);
    };
    std::vector<Frame> stack(1);
    stack[0].position = start;
    firstVisit(start);
    std::size_t depth = 1;
    bool fresh = true;
    while (depth > 0) {
        Frame& frame = stack[depth - 1];
        if (fresh) {
            fresh = false;
            if (frame.position.Won()) {
                for (std::size_t k = 0; k + 1 < depth; ++k)
                    result.line.push_back(stack[k].moves[stack[k].next - 1]);
                result.verdict = StockVerdict::Won;
                return result;
            }
            if (++result.positions > nodeBudget ||
                ((result.positions & 4095) == 0 && std::chrono::steady_clock::now() > deadline))
                return result;
            frame.next = 0;
            // A position some card of which can never go home has no move worth searching.
            if (DeadAfter(frame, depth == 1, pass.proves, rules, deal)) {
                frame.moves.clear();
                continue;
            }
            ListStockMoves(frame.position, rules, deal, StockListing::Streamlined, frame.moves);
            // A card that can go home and never be wanted is the position's one move.
            for (const StockMove& move : frame.moves)
                if (move.to == StockPlace::Foundation && move.turns == 0 && frame.position.pending == 0 &&
                    (pass.greedy ? LooksSafeHome(frame.position, rules, deal, move.card, move.from)
                                 : IsSafeStockHomeMove(frame.position, rules, deal, move.card, move.from))) {
                    const StockMove only = move;
                    frame.moves.assign(1, only);
                    break;
                }
            if (pass.greedy)
                frame.moves.erase(std::remove_if(frame.moves.begin(), frame.moves.end(),
                                                 [&frame, &deal](const StockMove& move) {
                                                     return GreedySkips(frame.position, deal, move);
                                                 }),
                                  frame.moves.end());
            if (pass.greedy && frame.moves.size() > 1)
                std::stable_sort(
                    frame.moves.begin(), frame.moves.end(), [&frame, &pass](const StockMove& a, const StockMove& b) {
                        return RestartOrder(frame.position, a, pass.seed) < RestartOrder(frame.position, b, pass.seed);
                    });
        }
        if (frame.next == frame.moves.size()) {
            --depth;
            continue;
        }
        const StockMove move = frame.moves[frame.next++];
        if (stack.size() <= depth)
            stack.emplace_back();  // (moves the frames: `frame` is read again below)
        Frame& child = stack[depth];
        child.position = stack[depth - 1].position;
        PlayStockMove(child.position, rules, deal, move);
        child.homed = move.to == StockPlace::Foundation;
        if (!firstVisit(child.position))
            continue;
        ++depth;
        fresh = true;
    }
    if (pass.proves)
        result.verdict = StockVerdict::Lost;
    return result;
}

}  // namespace

StockSearchResult SearchStockGame(const StockPosition& start, const StockRules& rules, const StockDeal& deal,
                                  long long nodeBudget, double secondsBudget, bool completeOnly)
{
    const auto begin = std::chrono::steady_clock::now();
    const auto deadline = [&](double share) {
        return begin + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(secondsBudget * share));
    };
    // The greedy pass leaves moves out: it proves nothing. It restarts with twice the positions
    // each time, in another order, until half the budget is spent.
    StockSearchResult first;
    const long long greedyBudget = nodeBudget / 2;
    for (std::uint64_t seed = 0; !completeOnly && first.positions < greedyBudget; ++seed) {
        const long long cap = std::min(greedyBudget - first.positions, 100000LL << std::min<std::uint64_t>(seed, 20));
        StockSearchResult restart = RunPass(start, rules, deal, Pass{true, false, seed}, cap, deadline(0.5));
        first.positions += restart.positions;
        if (restart.verdict == StockVerdict::Won) {
            restart.positions = first.positions;
            restart.line = ShortenStockLine(start, rules, deal, restart.line);
            return restart;
        }
        // A pruned search that ran out of positions within its cap found no win in its order: the
        // next order could, but only if the clock allows.
        if (std::chrono::steady_clock::now() > deadline(0.5) || restart.positions < cap)
            break;
    }
    // Where the foundations give cards back, the take-backs multiply the positions many times
    // over, and a complete search with them can spend the whole budget far from a win that needs
    // none: a complete search without them comes first, for wins only (it leaves moves out).
    if (rules.takeBacks && !completeOnly) {
        StockRules without = rules;
        without.takeBacks = false;
        StockSearchResult plain = RunPass(start, without, deal, Pass{false, false},
                                          std::max(1LL, (nodeBudget - first.positions) / 2), deadline(0.7));
        first.positions += plain.positions;
        if (plain.verdict == StockVerdict::Won) {
            plain.positions = first.positions;
            plain.line = ShortenStockLine(start, rules, deal, plain.line);
            return plain;
        }
    }
    StockSearchResult second =
        RunPass(start, rules, deal, Pass{false, true}, nodeBudget - first.positions, deadline(1.0));
    second.positions += first.positions;
    if (second.verdict == StockVerdict::Won)
        second.line = ShortenStockLine(start, rules, deal, second.line);
    return second;
}

std::vector<StockMove> ShortenStockLine(const StockPosition& start, const StockRules& rules, const StockDeal& deal,
                                        const std::vector<StockMove>& line)
{
    // The positions of the line by their exact piles (the key leaves the pointer out where
    // presses reach it, but the moves after a position read it): the last time each comes.
    std::vector<StockPosition> positions{start};
    for (const StockMove& move : line) {
        positions.push_back(positions.back());
        PlayStockMove(positions.back(), rules, deal, move);
    }
    std::unordered_map<std::uint64_t, std::size_t> last;
    for (std::size_t k = 0; k < positions.size(); ++k)
        last[positions[k].Key(rules)] = k;
    std::vector<StockMove> shorter;
    for (std::size_t k = 0; k < line.size();) {
        const auto found = last.find(positions[k].Key(rules));
        std::size_t at = found->second;
        // Jump only to the same piles, pointer and pass included.
        if (at <= k || !positions[at].SamePiles(positions[k], rules.columns) || positions[at].pass != positions[k].pass)
            at = k;
        shorter.push_back(line[at]);
        k = at + 1;
    }
    return shorter;
}
