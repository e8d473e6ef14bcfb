// own
#include "tools/solve/chess_board_game.h"
#include "tools/solve/search_steps.h"
#include "engine/params/family_codes.h"

// std
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>

namespace {

constexpr int PieceKinds = 5;

int RowOf(int place) { return place / ChessBoardColumns; }
int ColumnOf(int place) { return place % ChessBoardColumns; }


// What every search reads at every move, worked out once: each piece's targets from each place,
// and its fewest moves from each place to each column.
struct BoardFacts {
    std::array<std::array<std::vector<std::uint8_t>, ChessBoardPlaces>, PieceKinds> targets;
    std::array<std::array<std::array<std::uint8_t, ChessBoardColumns>, ChessBoardPlaces>, PieceKinds> distance{};
    // Random numbers by place and rank, whose xor over the board keys a position.
    std::array<std::array<std::uint64_t, 14>, ChessBoardPlaces> zobrist{};

    BoardFacts()
    {
        for (int k = 0; k < PieceKinds; ++k) {
            const auto piece = static_cast<ChessPiece>(k);
            for (int from = 0; from < ChessBoardPlaces; ++from)
                for (int to = 0; to < ChessBoardPlaces; ++to)
                    if (ChessPieceMovesBy(piece, RowOf(to) - RowOf(from), ColumnOf(to) - ColumnOf(from)))
                        targets[k][from].push_back(static_cast<std::uint8_t>(to));
            for (int from = 0; from < ChessBoardPlaces; ++from) {
                // Breadth first over the piece's moves: every place of the board is reached (the
                // knight's moves join all 52; a bishop reaches every column on its colour's rows).
                std::array<int, ChessBoardPlaces> steps;
                steps.fill(-1);
                steps[from] = 0;
                std::deque<int> queue{from};
                while (!queue.empty()) {
                    const int at = queue.front();
                    queue.pop_front();
                    for (const std::uint8_t to : targets[k][at])
                        if (steps[to] < 0) {
                            steps[to] = steps[at] + 1;
                            queue.push_back(to);
                        }
                }
                for (int column = 0; column < ChessBoardColumns; ++column) {
                    int fewest = 255;
                    for (int row = 0; row < ChessBoardRows; ++row) {
                        const int s = steps[row * ChessBoardColumns + column];
                        if (s >= 0)
                            fewest = std::min(fewest, s);
                    }
                    distance[k][from][column] = static_cast<std::uint8_t>(fewest);
                }
            }
        }
        std::uint64_t seed = 0x5eed0c4e55b0a7d1ULL;
        for (auto& place : zobrist)
            for (auto& number : place)
                number = MixKey(seed += 0x9e3779b97f4a7c15ULL);
    }
};

const BoardFacts& Facts()
{
    static const BoardFacts facts;
    return facts;
}

int PieceIndex(const ChessBoardRules& rules, int rank) { return static_cast<int>(rules.pieceOfRank[rank]); }

// What a card of `rank` at `place` still has to go: 0 in place.
int Distance(const ChessBoardRules& rules, int place, int rank)
{
    return rank < 1 || rank > 13 ? 0 : Facts().distance[PieceIndex(rules, rank)][place][rank - 1];
}

using Ranks = std::array<std::uint8_t, ChessBoardPlaces>;

// A set of 64-bit keys, open addressing; the key 0 marks a free slot (a key that is 0 is kept
// apart).
class KeySet {
public:
    bool Contains(std::uint64_t key) const
    {
        if (key == 0)
            return hasZero_;
        for (std::size_t at = key & mask_;; at = (at + 1) & mask_) {
            if (slots_[at] == key)
                return true;
            if (slots_[at] == 0)
                return false;
        }
    }
    void Insert(std::uint64_t key)
    {
        if (key == 0) {
            hasZero_ = true;
            return;
        }
        if ((count_ + 1) * 2 > slots_.size())
            Grow();
        Place(key);
    }

private:
    void Place(std::uint64_t key)
    {
        std::size_t at = key & mask_;
        while (slots_[at] != 0 && slots_[at] != key)
            at = (at + 1) & mask_;
        if (slots_[at] == 0) {
            slots_[at] = key;
            ++count_;
        }
    }
    void Grow()
    {
        std::vector<std::uint64_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        count_ = 0;
        for (const std::uint64_t key : old)
            if (key != 0)
                Place(key);
    }
    std::vector<std::uint64_t> slots_ = std::vector<std::uint64_t>(1 << 16, 0);
    std::size_t mask_ = (1 << 16) - 1;
    std::size_t count_ = 0;
    bool hasZero_ = false;
};

// The positions waiting to be taken keep only their parent and the move to them (8 bytes): a
// position taken fans out into about 150 trades, most of which are never taken. Past this many
// waiting, the search stops undecided rather than take the machine's memory.
constexpr std::size_t MaxWaiting = std::size_t{30} << 20;

}  // namespace

ChessBoardRules StandardChessBoardRules()
{
    ChessBoardRules rules;
    for (int rank = 1; rank <= 13; ++rank)
        rules.pieceOfRank[rank] = ChessPieceOfRank(rank, Family::ChessMoves);
    return rules;
}

bool ChessPieceReaches(ChessPiece piece, int from, int to)
{
    return from >= 0 && from < ChessBoardPlaces && to >= 0 && to < ChessBoardPlaces &&
           ChessPieceMovesBy(piece, RowOf(to) - RowOf(from), ColumnOf(to) - ColumnOf(from));
}

void ListChessBoardMoves(const ChessBoardRules& rules, const ChessBoardPosition& position,
                         std::vector<ChessBoardMove>& out)
{
    out.clear();
    for (int from = 0; from < ChessBoardPlaces; ++from) {
        const int rank = position.rank[from];
        if (position.card[from] == 0 || rank < 1 || rank > 13)
            continue;
        for (const std::uint8_t to : Facts().targets[PieceIndex(rules, rank)][from])
            out.push_back({static_cast<std::uint8_t>(from), to});
    }
}

void PlayChessBoardMove(ChessBoardPosition& position, const ChessBoardMove& move)
{
    std::swap(position.card[move.from], position.card[move.to]);
    std::swap(position.rank[move.from], position.rank[move.to]);
}

bool ChessBoardWon(const ChessBoardPosition& position)
{
    for (int place = 0; place < ChessBoardPlaces; ++place)
        if (position.rank[place] != ColumnOf(place) + 1)
            return false;
    return true;
}

int ChessPieceDistance(ChessPiece piece, int place, int column)
{
    return Facts().distance[static_cast<int>(piece)][place][column];
}

ChessBoardSearchResult SearchChessBoard(const ChessBoardRules& rules, const ChessBoardPosition& start,
                                        long long nodeBudget, double secondsBudget)
{
    const auto begun = std::chrono::steady_clock::now();
    const BoardFacts& facts = Facts();
    ChessBoardSearchResult result;

    struct Taken {
        Ranks rank;
        std::uint64_t key;
        int parent;
        int left;  // the cards' own moves left to their places
        ChessBoardMove move;
    };
    struct Waiting {
        std::int32_t parent;
        ChessBoardMove move;
    };
    std::vector<Taken> taken;
    // The waiting positions by the moves they have left; the lowest is taken next, the latest
    // first among equals (it goes on from where the search just was).
    std::vector<std::vector<Waiting>> waiting(ChessBoardPlaces * 16);
    std::size_t waitingCount = 0;
    KeySet seen;

    const auto keyOf = [&](const Ranks& rank) {
        std::uint64_t key = 0;
        for (int place = 0; place < ChessBoardPlaces; ++place)
            key ^= facts.zobrist[place][rank[place]];
        return key;
    };
    const auto leftOf = [&](const Ranks& rank) {
        int left = 0;
        for (int place = 0; place < ChessBoardPlaces; ++place)
            left += Distance(rules, place, rank[place]);
        return left;
    };
    const auto won = [&](int index) {
        for (int at = index; taken[static_cast<std::size_t>(at)].parent >= 0;
             at = taken[static_cast<std::size_t>(at)].parent)
            result.line.push_back(taken[static_cast<std::size_t>(at)].move);
        std::reverse(result.line.begin(), result.line.end());
        result.verdict = ChessBoardVerdict::Won;
    };

    Taken first{start.rank, keyOf(start.rank), -1, leftOf(start.rank), {}};
    std::size_t lowest = static_cast<std::size_t>(first.left);
    waiting.at(lowest);  // a board whose cards are not 1 to 13 is refused here
    seen.Insert(first.key);
    taken.push_back(first);
    result.positions = 1;
    if (ChessBoardWon(start)) {
        result.verdict = ChessBoardVerdict::Won;
        return result;
    }
    int current = 0;
    for (;;) {
        // The taken position's trades: each pair of places once (from the first place whose
        // piece reaches the other), a trade of two cards of one rank left out (it changes nothing
        // the search sees).
        const Taken& at = taken[static_cast<std::size_t>(current)];
        const Ranks& rank = at.rank;
        for (int from = 0; from < ChessBoardPlaces; ++from) {
            const int mover = rank[from];
            const int moverLeft = Distance(rules, from, mover);
            for (const std::uint8_t to : facts.targets[PieceIndex(rules, mover)][from]) {
                const int other = rank[to];
                if (other == mover || (to < from && ChessPieceReaches(rules.pieceOfRank[other], to, from)))
                    continue;
                const std::uint64_t key = at.key ^ facts.zobrist[from][mover] ^ facts.zobrist[to][other] ^
                                          facts.zobrist[from][other] ^ facts.zobrist[to][mover];
                if (seen.Contains(key))
                    continue;
                const int left = at.left - moverLeft - Distance(rules, to, other) + Distance(rules, to, mover) +
                                 Distance(rules, from, other);
                waiting[static_cast<std::size_t>(left)].push_back({current, {static_cast<std::uint8_t>(from), to}});
                lowest = std::min(lowest, static_cast<std::size_t>(left));
                ++waitingCount;
            }
        }
        // The next position to take: the lowest waiting one not taken since it was listed.
        for (;;) {
            while (lowest < waiting.size() && waiting[lowest].empty())
                ++lowest;
            if (lowest >= waiting.size() || waitingCount > MaxWaiting ||
                SearchBudgetSpent(result.positions, nodeBudget, begun, secondsBudget))
                return result;
            const Waiting next = waiting[lowest].back();
            waiting[lowest].pop_back();
            --waitingCount;
            const Taken& parent = taken[static_cast<std::size_t>(next.parent)];
            Taken child{parent.rank, 0, next.parent, static_cast<int>(lowest), next.move};
            std::swap(child.rank[next.move.from], child.rank[next.move.to]);
            child.key = parent.key ^ facts.zobrist[next.move.from][parent.rank[next.move.from]] ^
                        facts.zobrist[next.move.to][parent.rank[next.move.to]] ^
                        facts.zobrist[next.move.from][child.rank[next.move.from]] ^
                        facts.zobrist[next.move.to][child.rank[next.move.to]];
            if (seen.Contains(child.key))
                continue;
            seen.Insert(child.key);
            taken.push_back(child);
            current = static_cast<int>(taken.size()) - 1;
            ++result.positions;
            if (child.left == 0) {
                won(current);
                return result;
            }
            break;
        }
    }
}
