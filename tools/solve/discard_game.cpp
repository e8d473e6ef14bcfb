// own
#include "tools/solve/discard_game.h"
#include "core/cards/card_numbers.h"
#include "tools/solve/depth_first.h"
#include "tools/solve/search_steps.h"

// std
#include <chrono>
#include <unordered_set>

std::uint64_t DiscardPosition::Key(int heightBits) const
{
    // The last column first: the columns past the deal's, always empty, shift out at the top.
    std::uint64_t key = 0;
    for (int c = DiscardMaxColumns - 1; c >= 0; --c)
        key = key << heightBits | height[c];
    key = key << 6 | stockLeft;
    return key << 6 | top;
}

bool DiscardTakes(const DiscardDeal& deal, int top, int card)
{
    const int a = CardRank(top), b = CardRank(card);
    if (a - b == 1 || b - a == 1)
        return true;
    return deal.wrap && ((a == 1 && b == 13) || (a == 13 && b == 1));
}

DiscardPosition DiscardStart(const DiscardDeal& deal)
{
    DiscardPosition position;
    for (int c = 0; c < deal.columnCount; ++c)
        position.height[c] = static_cast<std::uint8_t>(deal.columns[c].size());
    position.stockLeft = static_cast<std::uint8_t>(deal.stock.size());
    position.top = static_cast<std::uint8_t>(deal.discardTop);
    return position;
}

bool DiscardColumnsCleared(const DiscardDeal& deal, const DiscardPosition& position)
{
    for (int c = 0; c < deal.columnCount; ++c)
        if (position.height[c] > 0)
            return false;
    return true;
}

void ListDiscardMoves(const DiscardDeal& deal, const DiscardPosition& position, std::vector<int>& out)
{
    out.clear();
    for (int c = 0; c < deal.columnCount; ++c)
        if (position.height[c] > 0 &&
            (position.top == 0 || DiscardTakes(deal, position.top, deal.columns[c][position.height[c] - 1])))
            out.push_back(c);
    if (position.stockLeft > 0)
        out.push_back(DiscardStockMove);
}

void PlayDiscardMove(const DiscardDeal& deal, DiscardPosition& position, int move)
{
    if (move == DiscardStockMove) {
        position.top = static_cast<std::uint8_t>(deal.stock[--position.stockLeft]);
        return;
    }
    position.top = static_cast<std::uint8_t>(deal.columns[move][--position.height[move]]);
}

DiscardSearchResult SearchDiscardGame(const DiscardDeal& deal, long long nodeBudget, double secondsBudget)
{
    DiscardSearchResult result;
    const auto begun = std::chrono::steady_clock::now();
    // The key holds every column's height, the stock left and the discard's top whole (the table
    // reads a deal only where they fit in 64 bits): two positions share a key only when they are one
    // position, so a search that ends proves a loss.
    std::unordered_set<std::uint64_t> seen;
    const DiscardPosition start = DiscardStart(deal);
    seen.insert(start.Key(deal.heightBits));
    int stockLeftAtWin = 0;
    const auto won = [&](const DiscardPosition& position) {
        stockLeftAtWin = position.stockLeft;
        return DiscardColumnsCleared(deal, position);
    };
    const auto finish = [&] {
        for (int left = stockLeftAtWin; left > 0; --left)
            result.line.push_back(DiscardStockMove);
        result.verdict = DiscardVerdict::Won;
        return result;
    };
    if (won(start))
        return finish();
    const auto list = [&](const DiscardPosition& position, std::vector<int>& moves) {
        ListDiscardMoves(deal, position, moves);
    };
    const auto step = [&](DiscardPosition& position, int move) {
        PlayDiscardMove(deal, position, move);
        if (!seen.insert(position.Key(deal.heightBits)).second)
            return DepthFirstStep::Skip;
        if (SearchBudgetSpent(result.positions, nodeBudget, begun, secondsBudget))
            return DepthFirstStep::Stop;
        ++result.positions;
        return won(position) ? DepthFirstStep::Won : DepthFirstStep::Enter;
    };
    ++result.positions;
    switch (WalkDepthFirst(start, list, step, result.line)) {
        case DepthFirstEnd::Won:
            return finish();
        case DepthFirstEnd::Exhausted:
            result.verdict = DiscardVerdict::Lost;
            break;
        case DepthFirstEnd::Stopped:
            break;
    }
    return result;
}
