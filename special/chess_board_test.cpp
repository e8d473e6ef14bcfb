// own
#include "special/chess_board.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/params/game_params.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "engine/rules/scoring.h"
#include "special/special_families.h"
#include "tests/support/rules_table_fixture.h"

// std
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int BoardHearts = 0, BoardClubs = 2, BoardSpades = 3;

// Place n (1 to 52) of the board: row (n - 1) / 13, column (n - 1) % 13 + 1.
int BoardPlace(int row, int column) { return 13 * (row - 1) + column; }

class ChessBoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameParams.Set(Param::SpecialFamily, 96);
        GameParams.Set(Param::TableauCount, 4);
        for (int row = 0; row < 4; ++row)
            TableauPiles[static_cast<std::size_t>(row)] = std::string(13 * 3, '0');
    }
    // Puts the card at row (from 1) and column (from 1).
    static void Put(int card, int row, int column)
    {
        TableauPiles[static_cast<std::size_t>(row - 1)].replace(static_cast<std::size_t>(column - 1) * 3, 3,
                                                                CardCodeText(card));
    }
    RulesTable table;
};

struct ChessMoveCase {
    const char* what;
    int family;
    int rank;
    int row, column;  // where the card stands
    int target;       // place number
    bool allowed;
};

TEST_F(ChessBoardTest, EachRankMovesAsItsPiece)
{
    const ChessMoveCase cases[] = {
        {"a king one step along the row", 96, 13, 1, 5, BoardPlace(1, 6), true},
        {"a king one step diagonally", 96, 13, 2, 5, BoardPlace(3, 4), true},
        {"a king does not wrap from the row's end to the next row", 96, 13, 1, 13, BoardPlace(2, 1), false},
        {"a king two steps", 96, 13, 1, 5, BoardPlace(1, 7), false},
        {"a knight (3) to the next row two columns on", 96, 3, 1, 1, BoardPlace(2, 3), true},
        {"a knight (3) two rows down one column on", 96, 3, 1, 1, BoardPlace(3, 2), true},
        {"a knight never to column 12 of its row", 96, 3, 1, 1, BoardPlace(1, 12), false},
        {"a knight does not wrap round the row's end", 96, 3, 1, 13, BoardPlace(2, 2), false},
        {"a queen along its whole row", 96, 12, 2, 1, BoardPlace(2, 13), true},
        {"a queen along its column", 96, 12, 1, 4, BoardPlace(4, 4), true},
        {"a queen along a diagonal of three rows", 96, 12, 1, 1, BoardPlace(4, 4), true},
        {"a queen not as a knight", 96, 12, 1, 1, BoardPlace(2, 3), false},
        {"a rook (8) along its row", 96, 8, 3, 2, BoardPlace(3, 11), true},
        {"a rook not diagonally", 96, 8, 3, 2, BoardPlace(4, 3), false},
        {"a jack moves as a bishop in family 96", 96, 11, 1, 1, BoardPlace(3, 3), true},
        {"a jack's knight move in family 96", 96, 11, 1, 1, BoardPlace(2, 3), false},
        {"a jack moves as a knight in family 98", 98, 11, 1, 1, BoardPlace(2, 3), true},
        {"a jack's bishop move in family 98", 98, 11, 1, 1, BoardPlace(3, 3), false},
        {"a rook onto its own place", 96, 10, 2, 6, BoardPlace(2, 6), false},
        {"a queen onto its own place", 96, 12, 2, 6, BoardPlace(2, 6), false},
        {"a place off the board", 96, 12, 4, 13, 53, false},
    };
    for (const ChessMoveCase& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        GameParams.Set(Param::SpecialFamily, k.family);
        const int card = CardOf(k.rank, BoardSpades);
        Put(card, k.row, k.column);
        EXPECT_EQ(IsChessMove(card, k.target), k.allowed);
    }
    EXPECT_FALSE(IsChessMove(CardOf(5, BoardHearts), BoardPlace(1, 1))) << "a card not on the board";
}

TEST_F(ChessBoardTest, ADropTradesPlacesAsOneStepAndARefusedOneChangesNothing)
{
    const int rook = CardOf(4, BoardClubs), knight = CardOf(5, BoardHearts);
    Put(rook, 1, 1);
    Put(knight, 1, 9);
    ASSERT_TRUE(MoveCardOnBoard(rook, 0, 9));
    EXPECT_EQ(TableauPiles[0].substr(0, 3), CardCodeText(knight)) << "the knight took the rook's place";
    EXPECT_EQ(TableauPiles[0].substr(24, 3), CardCodeText(rook));
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 1);
    EXPECT_EQ(SnapshotCount(PileHistory), 1);

    // Onto an empty place: the place left behind is empty.
    ASSERT_TRUE(MoveCardOnBoard(rook, 3, 9));
    EXPECT_EQ(TableauPiles[0].substr(24, 3), "000");
    EXPECT_EQ(TableauPiles[3].substr(24, 3), CardCodeText(rook));

    const std::string before = TableauPiles[0] + TableauPiles[1] + TableauPiles[2] + TableauPiles[3];
    EXPECT_FALSE(MoveCardOnBoard(rook, 3, 9)) << "its own place";
    EXPECT_FALSE(MoveCardOnBoard(knight, 0, 2)) << "not a knight's move";
    EXPECT_EQ(TableauPiles[0] + TableauPiles[1] + TableauPiles[2] + TableauPiles[3], before);
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 2) << "no move counted for a refused drop";
    EXPECT_EQ(SnapshotCount(PileHistory), 2) << "and no snapshot";
}

// Family 96 scores every row: a card of rank k in its place k by its rank. The first-row family
// counts the first row alone, four times, and 3 for each place still waiting that a card of its
// rank could trade into with one move.
TEST_F(ChessBoardTest, TheBoardScoresItsPlacedCardsAndTheFirstRowFamilyThePlacesOneMoveAway)
{
    InstallSpecialFamilies(true);
    GameParams.Set(Param::CardCount, 52);
    struct Case {
        const char* what;
        int family;
        std::vector<std::pair<int, int>> cards;  // card, place number
        int expected;
    };
    const int firstRow = Family::ChessMovesFirstRow;
    const Case cases[] = {
        {"an ace in place 1", firstRow, {{CardOf(1, BoardHearts), 1}}, -52 + 12},
        {"an ace in place 1 of the second row", firstRow, {{CardOf(1, BoardHearts), BoardPlace(2, 1)}}, -52},
        {"a rook (2) in its column, two rows down: it moves up", firstRow,
         {{CardOf(2, BoardClubs), BoardPlace(3, 2)}}, -52 + 3},
        {"a knight (3) a knight's jump from place 3", firstRow, {{CardOf(3, BoardClubs), BoardPlace(2, 1)}},
         -52 + 3},
        {"a knight (3) a rook's move from place 3", firstRow, {{CardOf(3, BoardClubs), BoardPlace(2, 3)}}, -52},
        {"the rook in place 3 reaches the knight under it, and its own place 4 along the row", firstRow,
         {{CardOf(3, BoardClubs), BoardPlace(2, 3)}, {CardOf(4, BoardSpades), 3}},
         -52 + 3 + 3},
        {"a king and a queen home, a jack on a diagonal of place 11", firstRow,
         {{CardOf(13, BoardHearts), 13}, {CardOf(12, BoardHearts), 12}, {CardOf(11, BoardHearts), BoardPlace(3, 9)}},
         -52 + 40 + 36 + 3},
        {"96: an ace in place 1 of the second row, a 2 in place 2 of the third", Family::ChessMoves,
         {{CardOf(1, BoardHearts), BoardPlace(2, 1)}, {CardOf(2, BoardClubs), BoardPlace(3, 2)}}, -52 + 3 + 5},
        {"96: a king and a queen home, a jack out of place", Family::ChessMoves,
         {{CardOf(13, BoardHearts), 13}, {CardOf(12, BoardHearts), 12}, {CardOf(11, BoardHearts), BoardPlace(3, 9)}},
         -52 + 10 + 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        GameParams.Set(Param::SpecialFamily, c.family);
        for (const auto& [card, place] : c.cards)
            Put(card, (place - 1) / 13 + 1, (place - 1) % 13 + 1);
        UpdateScore();
        EXPECT_EQ(GetSetting(SettingsRecord::Score), std::to_string(c.expected));
    }
    InstallSpecialFamilies(false);
}

}  // namespace
