#pragma once
// Games played on a fixed board of places, tableau piles 1 to 4 as its rows of 13 places ("000" an
// empty place), place number n = 13 x (row - 1) + column. A card dropped on another place moves
// there as the chess piece of its rank moves and trades places with what lies there: a king a king,
// a queen a queen, a jack a bishop (a knight in family 98), the ace, 3, 5, 7 and 9 knights, the
// even ranks rooks. A move never wraps from the end of a row to the start of the next.

// The card may move from its place to place `target` (1 to 52). A card not on the board, a place
// off the board and the card's own place are refused.
bool IsChessMove(int card, int target);
// Tests a drop of the card on `column` (from 1) of tableau pile `row` (from 0) and carries it out
// as one move and one recorded step: the two places trade contents. False, with nothing changed,
// when the piece cannot move there.
bool MoveCardOnBoard(int card, int row, int column);
