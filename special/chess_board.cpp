// own
#include "special/chess_board.h"
#include "engine/family_codes.h"
#include "core/card_numbers.h"
#include "core/main_window_services.h"
#include "core/services.h"
#include "core/settings_record.h"
#include "core/shared_tables.h"
#include "core/sounds.h"
#include "engine/drag_state.h"
#include "engine/game_params.h"
#include "engine/game_won.h"
#include "engine/main_game.h"
#include "engine/scoring.h"
#include "engine/table_model.h"
#include "engine/table_services.h"
#include "engine/undo_redo.h"
#include "special/special_families.h"

// std
#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr int BoardRows = 4;
constexpr int BoardColumns = 13;

enum class ChessPiece { King, Queen, Bishop, Knight, Rook };

ChessPiece PieceOfRank(int rank, int family)
{
    if (rank == 11 && family == Family::ChessMovesEight)
        rank = 1;
    switch (rank) {
        case 13:
            return ChessPiece::King;
        case 12:
            return ChessPiece::Queen;
        case 11:
            return ChessPiece::Bishop;
        default:
            return rank % 2 == 1 ? ChessPiece::Knight : ChessPiece::Rook;
    }
}

bool PieceMoves(ChessPiece piece, int dr, int dc)
{
    const int r = std::abs(dr), c = std::abs(dc);
    if (r == 0 && c == 0)
        return false;
    switch (piece) {
        case ChessPiece::King:
            return std::max(r, c) == 1;
        case ChessPiece::Queen:
            return r == 0 || c == 0 || r == c;
        case ChessPiece::Bishop:
            return r == c;
        case ChessPiece::Knight:
            return (r == 1 && c == 2) || (r == 2 && c == 1);
        case ChessPiece::Rook:
            return r == 0 || c == 0;
    }
    return false;
}

std::string& BoardRow(int row) { return TableauPiles[static_cast<std::size_t>(row)]; }

// The card's row (from 0) and column (from 1); false when it is not on the board.
bool FindOnBoard(int card, int& row, int& column)
{
    for (row = 0; row < BoardRows; ++row)
        for (column = 1; column <= PileCardCount(BoardRow(row)); ++column)
            if (PileCardAt(BoardRow(row), column - 1) == card)
                return true;
    return false;
}

void WriteBoardPlace(int row, int column, const std::string& code)
{
    std::string& pile = BoardRow(row);
    while (PileCardCount(pile) < column)
        pile += "000";
    pile.replace(static_cast<std::size_t>(column - 1) * 3, 3, code);
}

std::string BoardPlaceText(int row, int column)
{
    const std::string& pile = BoardRow(row);
    return column >= 1 && column <= PileCardCount(pile) ? pile.substr(static_cast<std::size_t>(column - 1) * 3, 3)
                                                         : "000";
}

class ChessBoard final : public FamilyModule {
public:
    const char* Name() const override { return "chess board"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {FamilyRoutine::MoveCardOnBoard};
        return owned;
    }
    bool MoveCardOnBoard(int card, int pileIndex, int slot, bool noAnimation) override
    {
        static_cast<void>(noAnimation);
        return ::MoveCardOnBoard(card, pileIndex, slot);
    }
};

}  // namespace

bool IsChessMove(int card, int target)
{
    int row = 0, column = 0;
    if (card <= 0 || target < 1 || target > BoardRows * BoardColumns || !FindOnBoard(card, row, column))
        return false;
    const int targetRow = (target - 1) / BoardColumns;
    const int targetColumn = (target - 1) % BoardColumns + 1;
    return PieceMoves(PieceOfRank(CardRank(card), GameParams.SpecialFamily()), targetRow - row, targetColumn - column);
}

bool MoveCardOnBoard(int card, int row, int column)
{
    int fromRow = 0, fromColumn = 0;
    if (row < 0 || row >= BoardRows || column < 1 || column > BoardColumns || !FindOnBoard(card, fromRow, fromColumn) ||
        !IsChessMove(card, BoardColumns * row + column))
        return false;
    Services::MainWindow().IncMoveCounter();
    PushUndoState(true, true);
    ITableServices& table = TableServices::Get();
    const int toX = table.TableauFanCardLeft(column - 1, row);
    const int toY = table.TableauTop(row);
    const int fromX = table.TableauFanCardLeft(fromColumn - 1, fromRow);
    const int fromY = table.TableauTop(fromRow);
    const std::string taken = BoardPlaceText(row, column);
    if (MainGame && MainGame->ClickToMoveNow() == 1 && MainGame->ClickSelectedCard() != 0) {
        MainGame->ClickSelectedCard() = 0;
        MainGame->ClickStep() = 0;
        DrawPilesWithoutCard(card, true);
    }
    WriteBoardPlace(row, column, CardCodeText(card));
    WriteBoardPlace(fromRow, fromColumn, taken);
    SetSharedFlag(SharedFlags::GameWon, IsGameWon() ? 1 : 0);
    table.AnimateCardMove(card, DragRect.left, DragRect.top, toX, toY, true, false, true, false);
    const int other = ParseCardCode(taken);
    if (other > 0)
        table.AnimateCardMove(other, toX, toY, fromX, fromY, true, false, false, true);
    table.DrawTable();
    table.PresentBackBuffer();
    PlaySoundIfEnabled("card_down", SettingIsYes(SettingsRecord::Sounds_CardDown));
    UpdateScore();
    SetSharedFlag(SharedFlags::GameWon, IsGameWon() ? 1 : 0);
    return true;
}

std::unique_ptr<FamilyModule> MakeChessBoard() { return std::make_unique<ChessBoard>(); }
