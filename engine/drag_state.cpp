// own
#include "engine/drag_state.h"

int DragHeight = 0;
int CardHeight = 0;

bool IsSingleCardMove()
{
    return DragHeight == CardHeight;
}
