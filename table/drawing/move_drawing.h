#pragma once
// The table's side of move execution's drawing (engine/play/move_drawing_services.h): the drag image
// set down and stamped, corners restored from the table background, cards of a run drawn at their
// own places, areas of the back buffer shown, and pile redraws through the table drawing. The
// table's services (table/table_services.h) hand the drawing of a move to it.

// own
#include "engine/play/move_drawing_services.h"

IMoveDrawing& TableMoveDrawing();
