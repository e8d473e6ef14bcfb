// The chess board searched over its own moves, on boards set up by hand: where each piece goes
// (and that no move wraps from one row into the next), the moves a board lists, the fewest moves a
// piece needs to reach a column, and the search: a won board, a board one trade from won, a board
// whose misplaced cards cannot trade with each other directly, and a search out of budget, which
// says undecided (the search never says lost).

// own
#include "tools/solve/chess_board_game.h"

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace chess_board_game_test {

int Place(int row, int column) { return row * ChessBoardColumns + column; }

// The won board: row r holds suit r ace to king (card codes: suit x 13 + rank).
ChessBoardPosition WonBoard()
{
    ChessBoardPosition position;
    for (int place = 0; place < ChessBoardPlaces; ++place) {
        const int rank = place % ChessBoardColumns + 1;
        position.card[static_cast<std::size_t>(place)] = static_cast<std::uint8_t>(place / ChessBoardColumns * 13 + rank);
        position.rank[static_cast<std::size_t>(place)] = static_cast<std::uint8_t>(rank);
    }
    return position;
}

// The won board with the given pairs of places traded.
ChessBoardPosition BoardWithTrades(const std::vector<std::pair<int, int>>& trades)
{
    ChessBoardPosition position = WonBoard();
    for (const auto& [a, b] : trades)
        PlayChessBoardMove(position, {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)});
    return position;
}

// Every step of the line is a move the board lists, and the line ends on the won board.
void ExpectLineWins(const ChessBoardRules& rules, ChessBoardPosition position, const std::vector<ChessBoardMove>& line)
{
    std::vector<ChessBoardMove> moves;
    for (std::size_t k = 0; k < line.size(); ++k) {
        ListChessBoardMoves(rules, position, moves);
        ASSERT_NE(std::find(moves.begin(), moves.end(), line[k]), moves.end()) << "step " << k + 1 << " is no move";
        PlayChessBoardMove(position, line[k]);
    }
    EXPECT_TRUE(ChessBoardWon(position));
}

TEST(ChessBoardGameTest, EachPieceReachesItsPlacesAndNoMoveWrapsIntoTheNextRow)
{
    const struct {
        const char* what;
        ChessPiece piece;
        int from, to;
        bool reaches;
    } cases[] = {
        {"a king one step along the diagonal", ChessPiece::King, Place(1, 5), Place(2, 6), true},
        {"a king two places along its row", ChessPiece::King, Place(1, 5), Place(1, 7), false},
        {"a queen along its row, pieces between jumped", ChessPiece::Queen, Place(0, 0), Place(0, 12), true},
        {"a queen along a diagonal", ChessPiece::Queen, Place(0, 2), Place(3, 5), true},
        {"a queen as a knight", ChessPiece::Queen, Place(0, 2), Place(1, 4), false},
        {"a bishop along a diagonal", ChessPiece::Bishop, Place(3, 0), Place(0, 3), true},
        {"a bishop along its column", ChessPiece::Bishop, Place(3, 0), Place(0, 0), false},
        {"a knight two across, one down", ChessPiece::Knight, Place(0, 0), Place(1, 2), true},
        {"a knight two along its row", ChessPiece::Knight, Place(0, 4), Place(0, 6), false},
        {"a rook along its column", ChessPiece::Rook, Place(0, 7), Place(3, 7), true},
        {"a rook from a row's end to the next row's start (no wrap)", ChessPiece::Rook, Place(0, 12), Place(1, 0),
         false},
        {"a king from a row's end to the next row's start (no wrap)", ChessPiece::King, Place(1, 12), Place(2, 0),
         false},
        {"a knight off the board's last place", ChessPiece::Knight, Place(3, 12), ChessBoardPlaces + 1, false},
        {"no piece stays in its place", ChessPiece::Queen, Place(2, 2), Place(2, 2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChessPieceReaches(c.piece, c.from, c.to), c.reaches);
    }
}

TEST(ChessBoardGameTest, ListsEveryTargetOfEveryCardTradesOfOneRankIncluded)
{
    const ChessBoardRules rules = StandardChessBoardRules();
    const ChessBoardPosition board = WonBoard();
    std::vector<ChessBoardMove> moves;
    ListChessBoardMoves(rules, board, moves);
    const auto targets = [&](int from) {
        return std::count_if(moves.begin(), moves.end(), [&](const ChessBoardMove& m) { return m.from == from; });
    };
    EXPECT_EQ(targets(Place(0, 1)), 12 + 3) << "a rook (the 2): its row and its column";
    EXPECT_EQ(targets(Place(0, 0)), 2) << "a knight (the ace) in the corner";
    EXPECT_EQ(targets(Place(1, 12)), 5) << "a king at the row's end";
    EXPECT_EQ(targets(Place(3, 10)), 3 + 2) << "a bishop (the jack) on the last row";
    // The 4 of the first row trades with the 4 under it: the table changes, the ranks do not.
    EXPECT_NE(std::find(moves.begin(), moves.end(), ChessBoardMove{Place(0, 3), Place(1, 3)}), moves.end());
    long long all = 0;
    for (int place = 0; place < ChessBoardPlaces; ++place)
        all += targets(place);
    EXPECT_EQ(all, static_cast<long long>(moves.size())) << "each move from a card of the board";
}

TEST(ChessBoardGameTest, KnowsThePiecesFewestMovesToAColumn)
{
    const struct {
        const char* what;
        ChessPiece piece;
        int from, column, moves;
    } cases[] = {
        {"already in the column, any row", ChessPiece::Knight, Place(3, 4), 4, 0},
        {"a rook anywhere in one move", ChessPiece::Rook, Place(2, 0), 12, 1},
        {"a king a step a column", ChessPiece::King, Place(0, 0), 12, 12},
        {"a knight two columns on, one row down", ChessPiece::Knight, Place(0, 0), 2, 1},
        {"a bishop three columns a move at most on four rows", ChessPiece::Bishop, Place(0, 0), 10, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChessPieceDistance(c.piece, c.from, c.column), c.moves);
    }
}

TEST(ChessBoardGameTest, SearchesBoardsToAWinAndNeverCallsOneLost)
{
    const ChessBoardRules rules = StandardChessBoardRules();
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> trades;
        std::size_t fewestSteps;
    } cases[] = {
        {"the won board", {}, 0},
        {"a rook's trade along the last row", {{Place(3, 1), Place(3, 3)}}, 1},
        // The 3 and the 5 are knights two places apart in one row, which no piece of theirs
        // reaches: other cards must move for them.
        {"two knights that cannot trade with each other", {{Place(1, 2), Place(1, 4)}}, 2},
        {"a king and an ace across the board", {{Place(0, 0), Place(3, 12)}, {Place(2, 6), Place(1, 9)}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ChessBoardPosition board = BoardWithTrades(c.trades);
        const ChessBoardSearchResult found = SearchChessBoard(rules, board, 100000, 1e9);
        ASSERT_EQ(found.verdict, ChessBoardVerdict::Won);
        EXPECT_GE(found.line.size(), c.fewestSteps);
        ExpectLineWins(rules, board, found.line);
    }
    // Out of positions before the board is won: undecided, the only other verdict there is.
    const ChessBoardPosition scrambled =
        BoardWithTrades({{Place(0, 0), Place(3, 12)}, {Place(1, 2), Place(2, 9)}, {Place(0, 5), Place(3, 7)}});
    const ChessBoardSearchResult spent = SearchChessBoard(rules, scrambled, 1, 1e9);
    EXPECT_EQ(spent.verdict, ChessBoardVerdict::Undecided);
    EXPECT_TRUE(spent.line.empty());
}

}  // namespace chess_board_game_test
