#pragma once
// The drop of the row games whose whole tableau is one row of places in the first pile (a grid
// with "000" between places): a card dropped on the top card of the place one or two places before
// its own, sharing its rank or its suit, goes on top of that place with the cards under it, and its
// own place closes up.

// std
#include <string>
#include <vector>

// The places of a row string, each the cards stacked there from the bottom; separators ("000")
// split the places, and a place without a card is left out.
std::vector<std::vector<int>> RowPlaces(const std::string& row);

// The row string of the places: the cards of each place in order, "000" between places.
std::string RowOfPlaces(const std::vector<std::vector<int>>& places);

// True when the card on top of place `from` may go onto the top of place `to`: `to` lies one or
// two places before `from` and the two top cards share a rank or a suit (a colour where the row
// builds by colour: TableauBuildRule 1).
bool RowMoveAllowed(const std::vector<std::vector<int>>& places, int from, int to);

// The drop: the place under the dropped rectangle (left, top, right, bottom) that it overlaps
// most, other than the card's own, is the one meant; when the move is allowed it is carried out
// as one move and one undo step and true is returned. False, with nothing changed, otherwise and
// while a hint or the demonstration runs.
bool DropOnRowPlace(int card, int left, int top, int right, int bottom, bool animate);

// The move of the card on top of its place onto place `to` (from 0), as the drop there makes it
// (the list of legal actions and its play name the place rather than a point); true when the rule
// allows it. While a PlaceDropQuestion lives it only answers whether the rule allows it.
bool DropOnRowPlaceNumber(int card, int to);

// The row holds every card in one place.
bool RowGathered();
