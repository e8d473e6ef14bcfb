#pragma once
// The search of the Spider games over their own moves (spider_moves.h), every position reached kept
// so that none is searched twice. A first pass, for wins only, goes best first (the
// position that looks nearest to a win next) over the promising moves (SpiderCut::Promising: no part
// of a run taken off the rest, no card moved from one card a rank above it to another of no better
// group); the second goes best first over every move, empty columns alike once the stock is empty
// (depth first, keeping only what tells positions apart, should they outgrow their memory), and
// when it ends with every position searched the deal is lost. The first pass keeps positions by a
// 64-bit key; the passes over every move keep each as its exact bytes (SpiderPosition::ExactKey),
// so that no collision of keys hides a position from a proof of loss.

// own
#include "tools/solve/spider_moves.h"
#include "tools/solve/spider_position.h"

// std
#include <cstddef>
#include <cstdint>
#include <vector>

enum class SpiderVerdict { Won, Lost, Undecided };

struct SpiderSearchResult {
    SpiderVerdict verdict = SpiderVerdict::Undecided;
    std::vector<SpiderMove> line;  // the winning line, from the start
    long long positions = 0;       // positions whose moves were listed
    // The pass searched every position it reached (over the promising moves: no win among them).
    bool finished = false;
};

// Searches `start` within `nodeBudget` positions and `secondsBudget` seconds.
SpiderSearchResult SearchSpiderGame(const SpiderPosition& start, long long nodeBudget, double secondsBudget);

// The memory the positions reached by a depth-first pass over every move may take (each kept as its
// exact bytes); a pass that would take more ends undecided.
inline constexpr std::size_t SpiderSeenBytes = std::size_t{600} << 20;

// One pass of the search with the moves cut as `cut` says; only a pass over every move (Alike or
// Every) that ends proves the deal lost.
// A `shuffle` other than 0 reorders the moves a little (each seed its own way), so that a pass
// started again goes in by another way.
SpiderSearchResult SearchSpiderGameOnce(const SpiderPosition& start, SpiderCut cut, long long nodeBudget,
                                        double secondsBudget, std::uint32_t shuffle = 0);

// The search best first: the position that looks nearest to a win (Promise) is expanded next, the
// positions kept as bytes (at most `byteBudget` of them, counting a complete pass's exact keys). Wins soonest; over every move, a search
// that expands every position reached proves the deal lost.
inline constexpr std::size_t SpiderBestFirstBytes = std::size_t{400} << 20;
// How a best-first pass weighs a position: `depthPull` moves it forward by sixteenths of a point
// for each move of its line (the deeper positions of a plateau, many positions that look alike,
// come first); each card of a run in its group counts `runBase` and `runStep` times the run's
// length under it.
struct SpiderStyle {
    int depthPull = 0;
    int runBase = 4;
    int runStep = 4;
};
SpiderSearchResult SearchSpiderBestFirst(const SpiderPosition& start, SpiderCut cut, long long nodeBudget,
                                         double secondsBudget, std::size_t byteBudget, const SpiderStyle& style = {});

// The winning line with its detours cut out: wherever one move reaches a position the line reaches
// later, it goes there at once.
std::vector<SpiderMove> ShortenSpiderLine(const SpiderPosition& start, const std::vector<SpiderMove>& line);
