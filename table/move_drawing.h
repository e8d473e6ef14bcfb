#pragma once
// The table's side of move execution's drawing (engine/move_drawing_services.h): the drag image
// set down and stamped, corners restored from the table background, cards of a run drawn at their
// own places, areas of the back buffer shown, and pile redraws through the table drawing. The
// program's start-up installs it with MoveDrawing::Set(&TableMoveDrawing()).

// own
#include "engine/move_drawing_services.h"

IMoveDrawing& TableMoveDrawing();
