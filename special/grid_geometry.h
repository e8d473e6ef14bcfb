#pragma once
// Games whose tableau piles form a fixed figure (a grid, a frame around a grid, rows that cover
// each other, a cross, a diamond, two blocks of four rows) and allow a card to move, or a pair
// or path of cards to be taken, only between places in a given relation. Places are 0-based
// tableau indexes unless a routine says otherwise; a place is empty when its pile string is.
//
// Every neighbour test checks its bounds: a place outside the figure has no neighbours and is
// never read.

// The 3 x 4 grid (tableau piles 15 to 26) inside a frame of 14 places (piles 1 to 14).
// Whether grid place g lies on the grid line that ends at frame place f.
bool IsLinkedPlace(int frame, int grid);
// Whether, for the column or for the row of grid place g, one of the two frame places at the
// line's ends is empty.
bool HasOpenOppositePlace(int grid);

// Three rows of twelve piles (1-12 over 13-24 over 25-36). The argument is a card code, or minus
// a 1-based pile number: whether that pile is uncovered.
bool IsGridPileOpen(int cardOrPile);
// Whether card a lies on the pile directly below card b's (pile number twelve higher).
bool IsPileBelow(int a, int b);

// Twelve places in four rows of three.
bool IsOuterPlace(int place);
// Whether place `to` neighbours place `from`; a card from a foundation (from -21 to -1) may go
// to the inner places and the middle of the outer rows only.
bool AreTwelvePlaceNeighbours(int from, int to);

// Plain grids of `columns` columns, places counted from 0 row by row.
bool GridAdjacent(int a, int b, int columns);
bool GridSameRowOrColumn(int a, int b, int columns);
// The cross of 21 places (rows of 3, 5, 5, 5, 3): same row or same column.
bool Layout21Adjacent(int a, int b);
// The five-column grid: different places that touch, diagonals included.
bool GridAdjacent5(int a, int b);

// Jumps: the moving card's 1-based location and the 0-based target. True when the two places are
// two apart in one line and the place between (`over`, else -1) holds a card.
bool GridNeighbourPair(int location, int to, int& over);
// The diamond of 13 places (rows of 1, 4, 3, 4, 1).
int ThirteenPlaceRow(int place);
bool TriangleNeighbour(int location, int to, int& over);

// Four rows of seven (family 33): whether two cards' places touch in any of eight directions.
bool AreGridNeighbours(int a, int b);
// Whether the selection (the first foundation's codes, in the order clicked) is a path so far:
// it starts in the left column, each step touches the one before and goes to the same rank or one
// rank up or down (a king and an ace follow each other both ways; in the wide family up to two
// ranks, counted round the corner), and it holds at most one card of each side column.
// Complete when it holds one of each.
bool CheckPathSelection(bool& complete);

// The 5 x 5 board: a card may go to an empty place next to the last place filled while one of
// those is empty; the first card anywhere.
bool IsAdjacentGridMove(int target);

// Two blocks of four rows of four (places 1-32 counted from 1): whether the places between p and
// the centre line, or between p and its block's outer edge, are all empty.
bool IsFreeTowardsCentre(int place);
bool IsFreeTowardsEdge(int place);

// After a jump onto an empty place: the card jumped over goes to the second waste; the jump
// stays the one counted move.
void RemoveAdjacentPair(int formerLocation, int to);
