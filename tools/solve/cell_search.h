#pragma once
// The search of the cell games over their own moves (cell_moves.h): depth first, the most
// promising move first, every position reached kept by its key in a table so that none is searched
// twice (a transposition table; columns and cells in another order are the same position). A card
// that can go home and never be wanted elsewhere (IsSafeHomeMove) goes at once: the position has
// that one move. A search that ends with every position searched proves the deal lost.

// own
#include "tools/solve/cell_moves.h"
#include "tools/solve/cell_position.h"

// std
#include <cstdint>
#include <vector>

enum class CellVerdict { Won, Lost, Undecided };

struct CellSearchResult {
    CellVerdict verdict = CellVerdict::Undecided;
    std::vector<CellMove> line;  // the winning line, from the start
    long long positions = 0;     // positions whose moves were listed
};

// Searches `start` within `nodeBudget` positions and `secondsBudget` seconds.
CellSearchResult SearchCellGame(const CellPosition& start, const CellRules& rules, long long nodeBudget,
                                double secondsBudget);

// The winning line with its detours cut out: wherever one move reaches a position the line reaches
// later, it goes there at once. A depth-first search's line wanders (thousands of moves in
// FreeCell); each is played again through mouse play.
std::vector<CellMove> ShortenCellLine(const CellPosition& start, const CellRules& rules,
                                      const std::vector<CellMove>& line);

// The keys of the positions reached: open addressing, grown as it fills; key 0 stands for a key
// of 0 kept aside.
class CellKeyTable {
public:
    CellKeyTable();
    // True when the key was not there yet.
    bool Insert(std::uint64_t key);
    std::size_t Size() const { return size_; }

private:
    void Grow();
    std::vector<std::uint64_t> slots_;
    std::size_t size_ = 0;
    bool zero_ = false;
};
