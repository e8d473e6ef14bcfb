// own
#include "special/chess_board.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/sounds/sounds.h"
#include "engine/play/drag_state.h"
#include "engine/play/drop_play.h"
#include "engine/params/game_params.h"
#include "engine/game/game_won.h"
#include "engine/game/main_game.h"
#include "engine/rules/scoring.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "engine/model/undo_redo.h"
#include "special/special_families.h"

// std
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

constexpr int BoardRows = 4;
constexpr int BoardColumns = 13;
constexpr int PairRowLineLength = 8;
constexpr int PairRowSuitFoundation = 8;

std::string& BoardRow(int row) { return TableauPiles[static_cast<std::size_t>(row)]; }

// The card's row (from 0) and column (from 1); false when it is not on the board.
bool FindOnBoard(int card, int& row, int& column)
{
    // A card is found by its code's three characters: a move's test asks where its card stands
    // several times, and a search tries hundreds of moves a position.
    if (card >= 1 && card <= 999) {
        const char hundreds = static_cast<char>('0' + card / 100);
        const char tens = static_cast<char>('0' + card / 10 % 10);
        const char units = static_cast<char>('0' + card % 10);
        for (row = 0; row < BoardRows; ++row) {
            const std::string& pile = BoardRow(row);
            const char* const codes = pile.data();
            for (std::size_t at = 0; at + 3 <= pile.size(); at += 3)
                if (codes[at + 2] == units && codes[at + 1] == tens && codes[at] == hundreds) {
                    column = static_cast<int>(at / 3) + 1;
                    return true;
                }
        }
        return false;
    }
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

// The common course of a trade on the board or in the row: the move is counted and recorded, a
// picked card's mark comes off, `write` puts the two cards in each other's places, then the card
// flies from the drag picture to (toX, toY) and the card it met (if any) to (fromX, fromY).
struct TradeFlight {
    int card, other;
    int fromX, fromY, toX, toY;
};

template <typename WritePlaces>
void TradeOnTable(const TradeFlight& f, WritePlaces write)
{
    Services::MainWindow().IncMoveCounter();
    PushUndoState(true, true);
    if (MainGame && MainGame->ClickToMoveNow() == 1 && MainGame->ClickSelectedCard() != 0) {
        MainGame->ClickSelectedCard() = 0;
        MainGame->ClickStep() = 0;
        DrawPilesWithoutCard(f.card, true);
    }
    write();
    SetSharedFlag(SharedFlags::GameWon, IsGameWon() ? 1 : 0);
    ITableServices& table = TableServices::Get();
    table.AnimateCardMove(f.card, DragRect.left, DragRect.top, f.toX, f.toY, true, false, true, false);
    if (f.other > 0)
        table.AnimateCardMove(f.other, f.toX, f.toY, f.fromX, f.fromY, true, false, false, true);
    table.DrawTable();
    table.PresentBackBuffer();
    PlaySoundIfEnabled("card_down", SettingIsYes(SettingsRecord::Sounds_CardDown));
}

// --- The paired row (family 97)

std::string& PairRow() { return TableauPiles[0]; }

// The place (from 0) of the card in the row string; -1 when it is not there.
int PairRowPlace(int card)
{
    const std::string& row = PairRow();
    for (int place = 0; place < PileCardCount(row); ++place)
        if (PileCardAt(row, place) == card)
            return place;
    return -1;
}

// The card's number (from 1) among the cards of the row, gaps skipped; 0 when it is not there.
int PairRowCardNumber(int card)
{
    const std::string& row = PairRow();
    int k = 0;
    for (int place = 0; place < PileCardCount(row); ++place) {
        const int rowCard = PileCardAt(row, place);
        if (rowCard <= 0)
            continue;
        ++k;
        if (rowCard == card)
            return k;
    }
    return 0;
}

// The k-th card (from 1) of the row; 0 when the row holds fewer cards.
int PairRowCard(int k)
{
    const std::string& row = PairRow();
    for (int place = 0; place < PileCardCount(row) && k > 0; ++place) {
        const int rowCard = PileCardAt(row, place);
        if (rowCard > 0 && --k == 0)
            return rowCard;
    }
    return 0;
}

int ColumnOfRowNumber(int k)
{
    const int line = (k - 1) / PairRowLineLength;
    const int column = (k - 1) % PairRowLineLength + 1;
    return line % 2 == 0 ? column : PairRowLineLength + 1 - column;
}

// The suit card shown above the column (from 1); 0 when its foundation is empty.
int ColumnSuitCard(int column)
{
    return PileTopCard(FoundationPiles[static_cast<std::size_t>(PairRowSuitFoundation + column - 1)]);
}

// The window point of the row card's place; false when the table does not show it.
bool PairRowCardPoint(int card, int& x, int& y) { return TableServices::Get().FindCardPoint(card, x, y); }

// The two traded cards go on to the foundations (the one standing earlier first) when the player's
// right-click preferences send cards there. Only the foundations: the row is the only tableau pile,
// and a move onto it would be a further trade the player did not make. The snapshots these plays
// record, and only those, are merged into the trade's, so one undo takes everything back.
void PlayTradedCardsOn(int first, int second)
{
    if (!SettingIsYes(SettingsRecord::RightClick_To_Foundations))
        return;
    if (IsEarlierInPairRow(first, second))
        std::swap(first, second);
    const int before = SnapshotCount(PileHistory);
    ITableServices& table = TableServices::Get();
    for (const int card : {first, second}) {
        int x = 0, y = 0;
        if (card <= 0 || PairRowPlace(card) < 0 || !PairRowCardPoint(card, x, y))
            continue;
        PickUpCard(card, x, y, x + table.CardWidth(), y + table.CardHeight(), true, false, false, false, true, false);
    }
    const int recorded = SnapshotCount(PileHistory) - before;
    if (recorded > 0)
        DeleteLastSnapshots(true, recorded);
}

// Family 97: the card trades places with the k-th card of the row.
bool TradeCardsInPairRow(int card, int k)
{
    const int other = PairRowCard(k);
    if (other == card || !IsRowPairMoveAllowed(card, k))
        return false;
    const int from = PairRowPlace(card);
    const int to = PairRowPlace(other);
    if (from < 0 || to < 0)
        return false;
    if (AskingPlaceDrops())
        return true;
    TradeFlight flight{card, other, 0, 0, 0, 0};
    PairRowCardPoint(card, flight.fromX, flight.fromY);
    PairRowCardPoint(other, flight.toX, flight.toY);
    TradeOnTable(flight, [&] {
        std::string& row = PairRow();
        row.replace(static_cast<std::size_t>(to) * 3, 3, CardCodeText(card));
        row.replace(static_cast<std::size_t>(from) * 3, 3, CardCodeText(other));
    });
    PlayTradedCardsOn(card, other);
    UpdateScore();
    SetSharedFlag(SharedFlags::GameWon, IsGameWon() ? 1 : 0);
    return true;
}

class ChessBoard final : public FamilyModule {
public:
    const char* Name() const override { return "chess board"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {FamilyRoutine::MoveCardOnBoard, FamilyRoutine::SerpentinePosition,
                                                  FamilyRoutine::RemoveCardFromPairRow};
        return owned;
    }
    bool MoveCardOnBoard(int card, int pileIndex, int slot, bool noAnimation) override
    {
        static_cast<void>(noAnimation);
        return ::MoveCardOnBoard(card, pileIndex, slot);
    }
    int SerpentinePosition(int card) override { return ::SerpentinePosition(card); }
    void RemoveCardFromPairRow(int card) override { ::RemoveCardFromPairRow(card); }
};

}  // namespace

ChessPiece ChessPieceOfRank(int rank, int family)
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

bool ChessPieceMovesBy(ChessPiece piece, int dr, int dc)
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

bool IsChessMove(int card, int target)
{
    int row = 0, column = 0;
    if (card <= 0 || target < 1 || target > BoardRows * BoardColumns || !FindOnBoard(card, row, column))
        return false;
    const int targetRow = (target - 1) / BoardColumns;
    const int targetColumn = (target - 1) % BoardColumns + 1;
    return ChessPieceMovesBy(ChessPieceOfRank(CardRank(card), GameParams.SpecialFamily()), targetRow - row,
                             targetColumn - column);
}

int SerpentinePosition(int card)
{
    const int k = card > 0 ? PairRowCardNumber(card) : 0;
    return k > 0 ? ColumnOfRowNumber(k) : -1;
}

bool IsRowPairMoveAllowed(int card, int k)
{
    const int other = PairRowCard(k);
    const int column = SerpentinePosition(card);
    if (other <= 0 || column < 0)
        return false;
    const int otherColumn = ColumnOfRowNumber(k);
    const int suitHere = ColumnSuitCard(column);
    const int suitThere = ColumnSuitCard(otherColumn);
    return suitHere > 0 && suitThere > 0 && CardSuit(suitThere) == CardSuit(card) &&
           CardSuit(suitHere) == CardSuit(other);
}

bool IsEarlierInPairRow(int a, int b)
{
    const int placeA = PairRowPlace(a);
    const int placeB = PairRowPlace(b);
    return placeA >= 0 && placeB >= 0 && placeB < placeA;
}

void RemoveCardFromPairRow(int card)
{
    const int place = card > 0 ? PairRowPlace(card) : -1;
    if (place < 0)
        return;
    std::string& row = PairRow();
    const int count = PileCardCount(row);
    // The gap before the card goes with it; the first card takes the gap after it instead.
    const int first = place > 0 && PileCardAt(row, place - 1) == 0 ? place - 1 : place;
    const int last = first == place && place + 1 < count && PileCardAt(row, place + 1) == 0 ? place + 1 : place;
    row.erase(static_cast<std::size_t>(first) * 3, static_cast<std::size_t>(last - first + 1) * 3);
    // The row's last place is left empty: the background goes under the table again.
    ITableServices& table = TableServices::Get();
    table.PaintConfiguredBackground();
    table.DrawTable();
    table.PresentBackBuffer();
}

bool MoveCardOnBoard(int card, int row, int column)
{
    if (GameParams.SpecialFamily() == Family::PairedRows)
        return row == 0 && TradeCardsInPairRow(card, column);
    int fromRow = 0, fromColumn = 0;
    if (row < 0 || row >= BoardRows || column < 1 || column > BoardColumns || !FindOnBoard(card, fromRow, fromColumn) ||
        !IsChessMove(card, BoardColumns * row + column))
        return false;
    if (AskingPlaceDrops())
        return true;
    ITableServices& table = TableServices::Get();
    const std::string taken = BoardPlaceText(row, column);
    const TradeFlight flight{card,
                             ParseCardCode(taken),
                             table.TableauFanCardLeft(fromColumn - 1, fromRow),
                             table.TableauTop(fromRow),
                             table.TableauFanCardLeft(column - 1, row),
                             table.TableauTop(row)};
    TradeOnTable(flight, [&] {
        WriteBoardPlace(row, column, CardCodeText(card));
        WriteBoardPlace(fromRow, fromColumn, taken);
    });
    UpdateScore();
    SetSharedFlag(SharedFlags::GameWon, IsGameWon() ? 1 : 0);
    return true;
}

std::unique_ptr<FamilyModule> MakeChessBoard() { return std::make_unique<ChessBoard>(); }
