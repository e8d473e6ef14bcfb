#pragma once
// The stack of a depth-first search over a game's own moves, kept by the searches whose positions
// are small enough to copy move by move (the column games, Pyramid, Golf's kin): each frame holds
// a position, its moves in the order they are tried and the move that reached it. The search
// decides what a move leads to; the stack only walks, backs up and gives the line of a win.

// std
#include <cstddef>
#include <vector>

// What a move leads to, as the search tells the walk.
enum class DepthFirstStep {
    Enter,  // a position not searched yet: its moves are listed and tried next
    Skip,   // a position searched already (or not worth searching): the walk tries the next move
    Won,    // the position is won: the walk ends, the line leading to it given
    Stop,   // the budget is spent: the walk ends undecided
};

// How a walk ended: a win, the budget spent, or every move of every position entered tried (with
// the search's table of positions, a proof that no win is reachable).
enum class DepthFirstEnd { Won, Stopped, Exhausted };

// Walks depth first from `start`. `list(position, moves)` lists a position entered; `step(child,
// move)` gets the position the move is played from, plays `move` on it and says what it led to.
// On a win, `line` gets the moves from `start` to the won position.
template <class Position, class Move, class List, class Step>
DepthFirstEnd WalkDepthFirst(const Position& start, List list, Step step, std::vector<Move>& line)
{
    struct Frame {
        Position position;
        std::vector<Move> moves;
        std::size_t next = 0;
        Move played{};
    };
    std::vector<Frame> frames(1);
    std::size_t depth = 0;
    frames[0].position = start;
    list(frames[0].position, frames[0].moves);
    for (;;) {
        Frame& frame = frames[depth];
        if (frame.next >= frame.moves.size()) {
            if (depth == 0)
                return DepthFirstEnd::Exhausted;
            --depth;
            continue;
        }
        const Move move = frame.moves[frame.next++];
        if (++depth == frames.size())
            frames.emplace_back();  // may move the frames: only indices are held across it
        Frame& child = frames[depth];
        child.position = frames[depth - 1].position;
        switch (step(child.position, move)) {
            case DepthFirstStep::Skip:
                --depth;
                continue;
            case DepthFirstStep::Stop:
                return DepthFirstEnd::Stopped;
            case DepthFirstStep::Won:
                line.clear();
                for (std::size_t k = 1; k < depth; ++k)
                    line.push_back(frames[k].played);
                line.push_back(move);
                return DepthFirstEnd::Won;
            case DepthFirstStep::Enter:
                break;
        }
        child.played = move;
        child.next = 0;
        list(child.position, child.moves);
    }
}
