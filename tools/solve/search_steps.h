#pragma once
// The small steps every search over the games' own moves takes alike: mixing a position's key,
// checking the budget, and putting a position's moves in the order the search tries them.

// std
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Spreads a key's bits over all 64 (the finaliser of splitmix64), so that keys built by adding
// or xoring a few random numbers fill a hash table's buckets evenly.
inline std::uint64_t MixKey(std::uint64_t x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Whether a search begun at `begun` has spent its budget. The clock is read only every 1,024
// positions: reading it costs more than a position.
inline bool SearchBudgetSpent(long long positions, long long nodeBudget, std::chrono::steady_clock::time_point begun,
                              double secondsBudget)
{
    return positions >= nodeBudget ||
           ((positions & 1023) == 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count() > secondsBudget);
}

// Sorts `moves` by `order(move)`, lowest first, keeping the generator's order among equals;
// `scratch` is kept by the caller so that no position allocates.
template <class Move, class Order>
void SortMovesBy(std::vector<Move>& moves, std::vector<std::pair<int, Move>>& scratch, Order order)
{
    scratch.clear();
    for (const Move& move : moves)
        scratch.push_back({order(move), move});
    std::stable_sort(scratch.begin(), scratch.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < scratch.size(); ++k)
        moves[k] = scratch[k].second;
}

// Where a generator's moves and the engine's legal actions at one position differ, says which
// each lists that the other does not ("" where they agree); `text(key)` names a move.
template <class Key, class Text>
std::string MoveListDifference(const std::set<Key>& engine, const std::set<Key>& ours, Text text)
{
    if (ours == engine)
        return {};
    std::string said = "the engine lists";
    for (const Key& key : engine)
        if (!ours.count(key))
            said += " " + text(key);
    said += " the generator does not; the generator";
    for (const Key& key : ours)
        if (!engine.count(key))
            said += " " + text(key);
    return said + " the engine does not\n";
}
