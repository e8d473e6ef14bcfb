// own
#include "engine/drag_state.h"
#include "table/card_size.h"

int DragHeight = 0;

bool IsSingleCardMove() { return DragHeight == CardHeight; }
