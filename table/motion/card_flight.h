#pragma once
// Card flights: the drag image flies along a straight line from one point to another, with a step
// that grows with the distance and a delay per step from the speed preference. A flight runs to
// its end inside one call: its waits let no event through, so nothing else happens on the table
// meanwhile. Positions are window coordinates.

// own
#include "table/motion/drag_image.h"

// std
#include <utility>
#include <vector>

// The step length on the major axis for a flight of `distance` pixels (> 0): about 4 pixels for
// short flights, approaching 78 for very long ones; 0.9 times that when fast, half of it again in
// the demonstration; at least 1 and at most the distance.
int FlightStep(int distance, bool fast, bool demonstration);

// The points at which the picture is drawn on the way (the end point not included: it is set
// down there last), for a flight with the given step length on the major axis.
std::vector<std::pair<int, int>> FlightPath(int fromX, int fromY, int toX, int toY, int step);

// Flies a card (code -1: a card back) or, without build, the picture in DragImage, from (fromX,
// fromY) to (toX, toY). stampAtEnd: the picture is set into the back buffer at the end. fast:
// shorter delays and steps. shadowAdjust: the picture travels to the target lifted by its shadow
// and settles down and right onto it at the end. A target below -9999 (a pile off the table) ends
// up and left of the table, at (-3 x CardWidth, -3 x CardHeight). The player's own flights have no
// shadow; those of the demonstration and of automatic moves keep it.
void AnimateCardMove(int code, int fromX, int fromY, int toX, int toY, bool stampAtEnd, bool fast, bool shadowAdjust,
                     bool build);
