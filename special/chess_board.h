#pragma once
// Games played on a fixed board of places, tableau piles 1 to 4 as its rows of 13 places ("000" an
// empty place), place number n = 13 x (row - 1) + column. A card dropped on another place moves
// there as the chess piece of its rank moves and trades places with what lies there: a king a king,
// a queen a queen, a jack a bishop (a knight in family 98), the ace, 3, 5, 7 and 9 knights, the
// even ranks rooks. A move never wraps from the end of a row to the start of the next.
//
// Family 97 plays one long row instead, in tableau pile 1 with a gap place between each two cards,
// laid out in lines of eight that run left to right and right to left in turn. Foundations 9 to 16
// stand above the eight columns and show each column's suit; two cards of the row may trade places
// when each then stands in a column of its own suit.

// std
#include <cstdint>

enum class ChessPiece : std::uint8_t { King, Queen, Bishop, Knight, Rook };
// The piece a card of `rank` (1 to 13) moves as in the board family `family`.
ChessPiece ChessPieceOfRank(int rank, int family);
// The piece may move `dr` rows and `dc` columns in one move (on a free board: no piece blocks another).
bool ChessPieceMovesBy(ChessPiece piece, int dr, int dc);

// The card may move from its place to place `target` (1 to 52). A card not on the board, a place
// off the board and the card's own place are refused.
bool IsChessMove(int card, int target);
// Tests a drop of the card on `column` (from 1) of tableau pile `row` (from 0) and carries it out
// as one move and one recorded step: the two places trade contents. False, with nothing changed,
// when the piece cannot move there.
bool MoveCardOnBoard(int card, int row, int column);

// Family 97: the column (1 to 8) of the card in the row laid out in lines of eight, every second
// line running right to left; -1 when the card is not in the row.
int SerpentinePosition(int card);
// Family 97: the card may trade places with the k-th card of the row (from 1): both columns show a
// suit, and after the trade each card stands in a column of its own suit.
bool IsRowPairMoveAllowed(int card, int k);
// Family 97: card b stands before card a in the row.
bool IsEarlierInPairRow(int a, int b);
// Family 97: the card leaves the row together with the gap place before it (after it for the first
// card), so the cards after it close up.
void RemoveCardFromPairRow(int card);
