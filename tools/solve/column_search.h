#pragma once
// The search of the column games with a stock over their own moves (column_game.h): depth first,
// every position reached kept so that none is searched twice. A card that can go home
// and never be wanted on the columns again (IsSafeColumnHomeMove) goes at once, as the position's
// only move; no other move is left out, so a search that ends with every position searched proves
// the deal lost. Half the budget (a quarter, without take-backs, where the foundations give cards
// back) goes to an order that digs for the cards the foundations want next, keeping positions by
// their keys (a win only); the rest to a plain order over every move that keeps each position
// whole beside its key, so that no two positions are ever taken for one: only that pass, run to
// its end, proves the deal lost.

// own
#include "tools/solve/column_game.h"

// std
#include <vector>

enum class ColumnVerdict { Won, Lost, Undecided };

struct ColumnSearchResult {
    ColumnVerdict verdict = ColumnVerdict::Undecided;
    std::vector<ColumnMove> line;
    long long positions = 0;
};

ColumnSearchResult SearchColumnGame(const ColumnPosition& start, const ColumnRules& rules,
                                    const std::vector<std::uint8_t>& stock, long long nodeBudget, double secondsBudget);
