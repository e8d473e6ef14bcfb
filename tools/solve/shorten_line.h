#pragma once
// A winning line with its detours cut out, for any search over a game's own moves: wherever one
// move reaches a position the line reaches later, the line goes there at once. A search's line
// wanders (a depth-first one by thousands of moves); each line is played again through mouse play,
// so a shorter one costs less to check. Positions are matched by their placed key (piles in their
// places); a key that matched a different position would only make the line fail its replay.

// std
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// `list(position, moves)` fills `moves` with every move of the position; `play(position, move)`
// plays a move and returns what `undo(position, move, change)` needs to take it back.
template <class Position, class Move, class List, class Play, class Undo>
std::vector<Move> ShortenLine(const Position& start, const std::vector<Move>& line, List list, Play play, Undo undo)
{
    // Where each position of the line is last reached.
    std::unordered_map<std::uint64_t, std::size_t> reached;
    Position position = start;
    reached[position.PlacedKey()] = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        play(position, line[k]);
        reached[position.PlacedKey()] = k + 1;
    }
    std::vector<Move> shorter, moves;
    position = start;
    for (std::size_t at = 0; at < line.size();) {
        std::size_t best = at + 1;
        Move bestMove = line[at];
        list(position, moves);
        for (const Move& move : moves) {
            const auto change = play(position, move);
            const auto found = reached.find(position.PlacedKey());
            if (found != reached.end() && found->second > best) {
                best = found->second;
                bestMove = move;
            }
            undo(position, move, change);
        }
        play(position, bestMove);
        shorter.push_back(bestMove);
        at = best;
    }
    return shorter;
}
