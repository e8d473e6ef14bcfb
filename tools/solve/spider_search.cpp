// own
#include "tools/solve/spider_search.h"
#include "tools/solve/cell_search.h"
#include "tools/solve/exact_positions.h"
#include "tools/solve/search_steps.h"
#include "tools/solve/shorten_line.h"

// std
#include <algorithm>
#include <chrono>
#include <queue>

namespace {

// The order moves are tried in, lowest first. A run onto a card of its own group builds what
// leaves the table; a move that turns a face-down card or empties a column gains a card or a place
// (the fewer face-down cards left in the column, the nearer it is to empty); a move onto a card of
// another group or into an empty column spends a place; a card taken off a card a rank above it
// gains nothing unless its new place is of its group. A deal comes last: it cannot be undone.
int MoveOrder(const SpiderPosition& position, const SpiderMove& move)
{
    if (move.from == SpiderDeal)
        return 100;
    const SpiderCardFacts& f = position.Facts();
    const auto& col = position.columns[move.from];
    const int k = position.height[move.from] - move.count;
    const int card = col[k];
    const int top = position.Top(move.to);
    int order = top == 0 ? 40 : f.group[top] == f.group[card] ? 0 : 20;
    if (k == position.down[move.from] && k > 0)
        order += position.down[move.from] - 12;
    else if (k == 0)
        order -= 8;
    else if (position.Builds(col[k - 1], card))
        order += f.group[col[k - 1]] == f.group[card] ? 50 : 25;
    // Longer runs onto their group first: they come nearer to a completed run.
    if (top != 0 && f.group[top] == f.group[card])
        order -= std::min<int>(move.count, 8);
    return order;
}

// The positions a pass has reached. A pass that may prove a deal lost keeps each as its exact
// bytes (no key collision can hide a position from it); the first pass, for wins only, keeps keys.
class SeenPositions {
public:
    explicit SeenPositions(SpiderCut cut) : exact_(cut != SpiderCut::Promising) {}
    bool Insert(const SpiderPosition& position)
    {
        if (!exact_)
            return keys_.Insert(position.Key());
        const int size = position.ExactKey(bytes_);
        const auto length = static_cast<std::size_t>(size);
        return exactKeys_.Insert(bytes_.data(), length);
    }
    std::size_t Bytes() const { return exact_ ? exactKeys_.Bytes() : 0; }

private:
    bool exact_;
    CellKeyTable keys_;
    ExactPositionSet exactKeys_;
    std::array<std::uint8_t, 256> bytes_{};
};

struct Frame {
    std::vector<SpiderMove> moves;
    std::size_t next = 0;
    SpiderMove played;  // the move that reached this frame's position
    SpiderChange change;
};

}  // namespace

SpiderSearchResult SearchSpiderGameOnce(const SpiderPosition& start, SpiderCut cut, long long nodeBudget,
                                        double secondsBudget, std::uint32_t shuffle)
{
    SpiderSearchResult result;
    const auto begun = std::chrono::steady_clock::now();
    SpiderPosition position = start;
    SeenPositions seen(cut);
    seen.Insert(position);
    std::vector<Frame> frames(1);
    std::size_t depth = 0;
    std::vector<std::pair<int, SpiderMove>> ordered;
    const auto expand = [&](Frame& frame) {
        ++result.positions;
        frame.next = 0;
        ListSpiderMoves(position, cut, frame.moves);
        SortMovesBy(frame.moves, ordered, [&](const SpiderMove& move) {
            // Sixteenths of a point: a shuffle reorders moves of one order and of orders up to
            // three points apart, and leaves the rest of the order as it was.
            const int order = MoveOrder(position, move) * 16;
            if (shuffle == 0)
                return order;
            const std::uint64_t mix = MixKey(shuffle * 0x9e3779b97f4a7c15ULL ^ SpiderMoveCard(position, move) << 16 ^
                                             move.to << 8 ^ move.count);
            return order + static_cast<int>(mix % 48);
        });
    };
    if (position.Won()) {
        result.verdict = SpiderVerdict::Won;
        return result;
    }
    expand(frames[0]);
    for (;;) {
        Frame& frame = frames[depth];
        if (frame.next >= frame.moves.size()) {
            if (depth == 0)
                break;
            UndoSpiderMove(position, frame.played, frame.change);
            --depth;
            continue;
        }
        const SpiderMove move = frame.moves[frame.next++];
        const SpiderChange change = PlaySpiderMove(position, move);
        if (position.Won()) {
            for (std::size_t k = 1; k <= depth; ++k)
                result.line.push_back(frames[k].played);
            result.line.push_back(move);
            result.verdict = SpiderVerdict::Won;
            for (int pass = 0; pass < 2; ++pass)
                result.line = ShortenSpiderLine(start, result.line);
            return result;
        }
        if (!seen.Insert(position)) {
            UndoSpiderMove(position, move, change);
            continue;
        }
        if (seen.Bytes() > SpiderSeenBytes || SearchBudgetSpent(result.positions, nodeBudget, begun, secondsBudget))
            return result;
        if (++depth == frames.size())
            frames.emplace_back();
        frames[depth].played = move;
        frames[depth].change = change;
        expand(frames[depth]);
    }
    // Only a pass over every move the rules allow proves the deal lost.
    result.finished = true;
    if (cut != SpiderCut::Promising)
        result.verdict = SpiderVerdict::Lost;
    return result;
}

namespace {

// How near a position looks to a win, higher nearer: a run gone counts a little more than the run
// did in its column; each card of a run in its group counts the more the longer the run under it
// (long runs, not many short ones, are what leaves); an empty column counts much, a face-down card
// and a card on anything but a card a rank above count against. A card still in the stock counts a
// little for the position: a deal buries what the columns could still sort (with a card dealt
// counting for the position instead, Spider's deals 1 to 20 of drawn1 won 2 to 8 in 10 s; with 4 a
// card in the stock, 12). Only the order of the best-first search reads it: no move is left out
// for it. How much a run counts is the style's.
int Promise(const SpiderPosition& position, const SpiderStyle& style)
{
    const SpiderCardFacts& f = position.Facts();
    int score = position.Completed() * SpiderRunLength * 28 + position.stockLeft * 4;
    for (int c = 0; c < position.columnCount; ++c) {
        const int h = position.height[c];
        const int down = position.down[c];
        const auto& col = position.columns[c];
        if (h == 0) {
            score += 60;
            continue;
        }
        score -= down * 8;
        int run = 0;
        for (int k = down + 1; k < h; ++k) {
            // A king on an ace lies where the building lets it but completes nothing.
            if (f.rank[col[k - 1]] != f.rank[col[k]] + 1) {
                score -= 5;
                run = 0;
                continue;
            }
            run = f.group[col[k - 1]] == f.group[col[k]] ? run + 1 : 0;
            score += run > 0 ? style.runBase + style.runStep * run : 0;
        }
    }
    return score;
}

// The positions of the best-first search, each as bytes: per column its height, its face-down
// count and its cards; then the stock left and the runs gone.
void Encode(const SpiderPosition& position, std::vector<std::uint8_t>& out)
{
    for (int c = 0; c < position.columnCount; ++c) {
        out.push_back(position.height[c]);
        out.push_back(position.down[c]);
        out.insert(out.end(), position.columns[c].begin(), position.columns[c].begin() + position.height[c]);
    }
    out.push_back(static_cast<std::uint8_t>(position.stockLeft));
    out.push_back(static_cast<std::uint8_t>(position.Completed()));
}

void Decode(const std::uint8_t* bytes, SpiderPosition& position)
{
    for (int c = 0; c < position.columnCount; ++c) {
        const int h = *bytes++;
        const int down = *bytes++;
        position.columnKey[c] = 0;
        position.height[c] = 0;
        position.down[c] = 0;
        for (int k = 0; k < h; ++k)
            position.Push(c, *bytes++, k >= down);
    }
    position.stockLeft = *bytes++;
    // The runs gone are counted only (their cards come back only in an undo of the move that took them).
    position.gone.assign(static_cast<std::size_t>(*bytes) * SpiderRunLength, 0);
}

struct Node {
    std::uint64_t at = 0;  // where its bytes start
    std::uint32_t parent = 0;
    std::uint32_t depth = 0;  // moves from the start
    SpiderMove move;  // the move from its parent
};

}  // namespace

namespace {

// The positions a best-first pass has reached, by key, each entry naming the node whose bytes hold
// the position: a pass over every move asks it, so that no collision of keys hides a position
// from a proof of loss without keeping any bytes beside the nodes' own. Where two positions' keys
// are equal they are one position only when their bytes are (the same cards in the same places)
// or their exact keys are (SpiderPosition::ExactKey: copies of a card, columns in another order).
class NodeIndex {
public:
    NodeIndex() : slots_(1u << 16, Slot{0, None}) {}
    // True when no node holds a position `same(node)` finds equal; `node` is entered then.
    template <class Same>
    bool Insert(std::uint64_t key, std::uint32_t node, Same same)
    {
        if ((size_ + 1) * 2 > slots_.size())
            Grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(MixKey(key)) & mask;; at = (at + 1) & mask) {
            if (slots_[at].node == None) {
                slots_[at] = {key, node};
                ++size_;
                return true;
            }
            if (slots_[at].key == key && same(slots_[at].node))
                return false;
        }
    }
    std::size_t Bytes() const { return slots_.size() * sizeof(Slot); }

private:
    static constexpr std::uint32_t None = 0xffffffffu;
    struct Slot {
        std::uint64_t key;
        std::uint32_t node;
    };
    void Grow()
    {
        std::vector<Slot> old(slots_.size() * 2, Slot{0, None});
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.node == None)
                continue;
            std::size_t at = static_cast<std::size_t>(MixKey(slot.key)) & mask;
            while (slots_[at].node != None)
                at = (at + 1) & mask;
            slots_[at] = slot;
        }
    }
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace

SpiderSearchResult SearchSpiderBestFirst(const SpiderPosition& start, SpiderCut cut, long long nodeBudget,
                                         double secondsBudget, std::size_t byteBudget, const SpiderStyle& style)
{
    SpiderSearchResult result;
    const auto begun = std::chrono::steady_clock::now();
    if (start.Won()) {
        result.verdict = SpiderVerdict::Won;
        return result;
    }
    std::vector<std::uint8_t> bytes;
    std::vector<Node> nodes;
    std::priority_queue<std::pair<int, std::uint32_t>> open;
    // Over the promising moves positions are kept by key; over every move, exactly (NodeIndex).
    const bool exact = cut != SpiderCut::Promising;
    CellKeyTable seen;
    NodeIndex index;
    SpiderPosition position = start;
    SpiderPosition other = start;  // a node's position, set beside the one reached
    std::vector<std::uint8_t> reached;
    std::array<std::uint8_t, 256> reachedKey{}, otherKey{};
    // Whether the position reached (its bytes in `reached`) is the one of node `node`.
    const auto same = [&](std::uint32_t node) {
        const std::size_t at = nodes[node].at;
        const std::size_t end = node + 1 < nodes.size() ? nodes[node + 1].at : bytes.size();
        if (end - at == reached.size() && std::equal(reached.begin(), reached.end(), bytes.begin() + at))
            return true;
        Decode(bytes.data() + at, other);
        const int size = position.ExactKey(reachedKey);
        return other.ExactKey(otherKey) == size &&
               std::equal(reachedKey.begin(), reachedKey.begin() + size, otherKey.begin());
    };
    // Whether the position reached is new; its bytes are in `reached` then.
    const auto fresh = [&] {
        reached.clear();
        Encode(position, reached);
        if (!exact)
            return seen.Insert(position.Key());
        return index.Insert(position.Key(), static_cast<std::uint32_t>(nodes.size()), same);
    };
    fresh();
    bytes = reached;
    nodes.push_back({0, 0, 0, {}});
    open.push({Promise(position, style) * 16, 0});
    std::vector<SpiderMove> moves;
    while (!open.empty()) {
        const std::uint32_t parent = open.top().second;
        open.pop();
        Decode(bytes.data() + nodes[parent].at, position);
        ++result.positions;
        ListSpiderMoves(position, cut, moves);
        for (const SpiderMove& move : moves) {
            const SpiderChange change = PlaySpiderMove(position, move);
            if (position.Won()) {
                result.line.push_back(move);
                for (std::uint32_t at = parent; at != 0; at = nodes[at].parent)
                    result.line.push_back(nodes[at].move);
                std::reverse(result.line.begin(), result.line.end());
                result.verdict = SpiderVerdict::Won;
                for (int pass = 0; pass < 2; ++pass)
                    result.line = ShortenSpiderLine(start, result.line);
                return result;
            }
            if (fresh()) {
                const std::uint32_t depth = nodes[parent].depth + 1;
                nodes.push_back({bytes.size(), parent, depth, move});
                bytes.insert(bytes.end(), reached.begin(), reached.end());
                open.push({Promise(position, style) * 16 + static_cast<int>(depth) * style.depthPull,
                           static_cast<std::uint32_t>(nodes.size() - 1)});
            }
            UndoSpiderMove(position, move, change);
        }
        if (bytes.size() + index.Bytes() > byteBudget || SearchBudgetSpent(result.positions, nodeBudget, begun, secondsBudget))
            return result;
    }
    // Every position reached was expanded: over every move, the deal is lost.
    result.finished = true;
    if (cut != SpiderCut::Promising)
        result.verdict = SpiderVerdict::Lost;
    return result;
}

namespace {

// The budget of a deal shared by its passes in turn: each runs until its share of the whole is
// spent (or it decides the deal), the next one gets what the earlier left.
class SharedBudget {
public:
    SharedBudget(long long nodes, double seconds)
        : begun_(std::chrono::steady_clock::now()), nodes_(nodes), seconds_(seconds)
    {
    }
    long long NodesUpTo(double share) const
    {
        return std::max(1LL, static_cast<long long>(static_cast<double>(nodes_) * share) - used_);
    }
    double SecondsUpTo(double share) const
    {
        return seconds_ * share - std::chrono::duration<double>(std::chrono::steady_clock::now() - begun_).count();
    }
    bool LeftUpTo(double share) const { return NodesUpTo(share) > 1 && SecondsUpTo(share) > 0.01; }
    // Counts a pass's positions into the result that goes back.
    SpiderSearchResult Take(SpiderSearchResult pass)
    {
        used_ += pass.positions;
        pass.positions = used_;
        return pass;
    }

private:
    std::chrono::steady_clock::time_point begun_;
    long long nodes_;
    double seconds_;
    long long used_ = 0;
};

// Passes depth first over the promising moves, started again and again in another order with half
// as many positions again as the last (from 10,000), until `share` of the budget is spent. Its
// wins come soon or not at all (Spider Two Suits' wins of deals 1 to 20 of drawn1 took 365 to
// 52,000 positions, its other deals none in 300,000): a fresh order finds another way in (with
// passes from 20,000 positions, each twice the last, deals 3, 6 and 14 stayed undecided in 10 s;
// from 10,000, half as many again each time, 3 and 14 were won).
SpiderSearchResult RestartDepthFirst(const SpiderPosition& start, SharedBudget& budget, double share)
{
    SpiderSearchResult result;
    long long positions = 10000;
    for (std::uint32_t shuffle = 0; budget.LeftUpTo(share); ++shuffle, positions += positions / 2) {
        result = budget.Take(SearchSpiderGameOnce(start, SpiderCut::Promising,
                                                  std::min(positions, budget.NodesUpTo(share)),
                                                  budget.SecondsUpTo(share), shuffle));
        // Every promising position searched: another order reaches the same ones.
        if (result.verdict == SpiderVerdict::Won || result.finished)
            break;
    }
    return result;
}

}  // namespace

SpiderSearchResult SearchSpiderGame(const SpiderPosition& start, long long nodeBudget, double secondsBudget)
{
    SharedBudget budget(nodeBudget, secondsBudget);
    SpiderSearchResult result;
    // A pass over the promising moves that searched all it reached leaves the others nothing.
    const auto done = [&] { return result.verdict == SpiderVerdict::Won || result.finished; };
    const auto bestFirst = [&](double share, const SpiderStyle& style) {
        result = budget.Take(SearchSpiderBestFirst(start, SpiderCut::Promising, budget.NodesUpTo(share),
                                                   budget.SecondsUpTo(share), SpiderBestFirstBytes, style));
    };
    const bool stock = start.stockLeft > 0;
    if (start.kingOnAce) {
        // Where a king goes on an ace the runs wrap round and the promise (which counts runs by
        // rank) misleads: Spider Two Suits' deals 1 to 20 of drawn1, 3 s a deal, were won 0 best
        // first, 5 depth first over every move, 11 depth first over the promising moves.
        result = RestartDepthFirst(start, budget, stock ? 1.0 : 0.6);
    } else {
        // Best first four times, the deeper positions pulled forward the more (0, 2 and 4 points
        // a move), and long runs counting less: each wins deals the others do not (Spider's deals
        // 1 to 20 of drawn1, 3 s a deal: 8, 11, 8 and 12 won, 19 by one of them). Without a
        // stock, depth first with restarts wins others again (Mrs Mop's deal 7).
        const std::array<SpiderStyle, 4> styles = {{{0, 4, 4}, {32, 4, 4}, {64, 4, 4}, {32, 6, 2}}};
        const double part = stock ? 1.0 / styles.size() : 0.1;
        for (std::size_t pass = 0; pass < styles.size() && !done() && budget.LeftUpTo(part * (pass + 1)); ++pass)
            bestFirst(part * static_cast<double>(pass + 1), styles[pass]);
        if (!stock && !done())
            result = RestartDepthFirst(start, budget, 0.8);
    }
    // With a stock to come the search over every move is far too large to end, and wins are all
    // the budget can buy (unless the promising moves ran out). Without one, the rest of the budget
    // searches every move best first
    // (it wins deals the other passes missed, and where every position reached is expanded it
    // proves the deal lost), then depth first should its positions outgrow their memory.
    if (result.verdict == SpiderVerdict::Won || (stock && !result.finished))
        return result;
    if (budget.LeftUpTo(1.0))
        result = budget.Take(SearchSpiderBestFirst(start, SpiderCut::Alike, budget.NodesUpTo(1.0),
                                                   budget.SecondsUpTo(1.0), SpiderBestFirstBytes));
    if (result.verdict == SpiderVerdict::Undecided && budget.SecondsUpTo(1.0) > 0.5 && budget.LeftUpTo(1.0))
        result = budget.Take(
            SearchSpiderGameOnce(start, SpiderCut::Alike, budget.NodesUpTo(1.0), budget.SecondsUpTo(1.0), 0));
    return result;
}

std::vector<SpiderMove> ShortenSpiderLine(const SpiderPosition& start, const std::vector<SpiderMove>& line)
{
    return ShortenLine(
        start, line,
        [](const SpiderPosition& position, std::vector<SpiderMove>& moves) {
            ListSpiderMoves(position, SpiderCut::Every, moves);
        },
        PlaySpiderMove, UndoSpiderMove);
}
