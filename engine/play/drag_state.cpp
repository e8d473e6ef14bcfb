// own
#include "engine/play/drag_state.h"
#include "engine/model/table_services.h"

PixelRect DragRect{0, 0, 71, 96};
int GrabOffsetX = 0;
int GrabOffsetY = 0;
int DragHeight = 0;

bool IsSingleCardMove() { return DragHeight == TableServices::Get().CardHeight(); }
