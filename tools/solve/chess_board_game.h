#pragma once
// The chess board searched over its own moves: one deck on a board of four rows of thirteen
// places, every place holding a card. A card moves as the chess piece of its rank (a king as a
// king, a queen as a queen, a jack as a bishop, the odd numbers as knights, the even numbers as
// rooks) and trades places with the card it lands on; pieces jump (nothing stands between), and a
// move never wraps from the end of a row into the next. Won when in every row the place of each
// number holds a card of that rank, of any suit.
//
// Suits change nothing here: two cards of one rank move alike and stand in place alike, so the
// search keys a position by its ranks alone. Every trade can be undone by the same piece, so the
// positions reachable from a deal form one connected set too large to search through: the search
// proves wins (best first, toward the cards in place) and never says a deal is lost.

// own
#include "special/chess_board.h"

// std
#include <array>
#include <cstdint>
#include <vector>

inline constexpr int ChessBoardRows = 4;
inline constexpr int ChessBoardColumns = 13;
inline constexpr int ChessBoardPlaces = ChessBoardRows * ChessBoardColumns;  // 52


// What the game's parameters say of its moves: the piece each rank (1 to 13) moves as.
struct ChessBoardRules {
    std::array<ChessPiece, 14> pieceOfRank{};
};
// The pieces of the board games that move a jack as a bishop.
ChessBoardRules StandardChessBoardRules();

// Place n = 13 x row + column, both from 0. `card` holds the engine's card codes (0 none),
// `rank` their ranks (1 to 13), which the table fills as it reads the board.
struct ChessBoardPosition {
    std::array<std::uint8_t, ChessBoardPlaces> card{};
    std::array<std::uint8_t, ChessBoardPlaces> rank{};
    bool operator==(const ChessBoardPosition&) const = default;
};

// The card at `from` moves to `to` and the card there comes to `from`.
struct ChessBoardMove {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    bool operator==(const ChessBoardMove&) const = default;
};

// Whether the piece goes from place `from` to place `to` in one move.
bool ChessPieceReaches(ChessPiece piece, int from, int to);
// Every move the rules allow, a trade of two cards of one rank included (it changes the table,
// not what the search sees): for each place in order, its card's targets in place order.
void ListChessBoardMoves(const ChessBoardRules& rules, const ChessBoardPosition& position,
                         std::vector<ChessBoardMove>& out);
void PlayChessBoardMove(ChessBoardPosition& position, const ChessBoardMove& move);
bool ChessBoardWon(const ChessBoardPosition& position);

// The fewest moves the piece takes from `place` to a place of column `column` (from 0) on an
// otherwise free board: what a card still has to go by its own moves.
int ChessPieceDistance(ChessPiece piece, int place, int column);

enum class ChessBoardVerdict { Won, Undecided };
struct ChessBoardSearchResult {
    ChessBoardVerdict verdict = ChessBoardVerdict::Undecided;
    std::vector<ChessBoardMove> line;
    long long positions = 0;
};

// Best first: the position whose cards have the fewest own moves left to their places is taken
// next (the latest reached among equals), with a table of the positions taken, until the board is
// won or the budget (positions taken, seconds) is spent.
ChessBoardSearchResult SearchChessBoard(const ChessBoardRules& rules, const ChessBoardPosition& start,
                                        long long nodeBudget, double secondsBudget);
