// own
#include "table/layouts/layout_blocks.h"

// A block places its piles through the context and returns; the common end of the layout (the
// copies and the scroll shift) follows, but neither the reserve-row second pass nor the gap
// filling of the generic section. Each family's file holds the blocks of similar shape; codes
// 094 and 095 share one block. Codes 102 and 242 have no block and no generic meaning: the
// generic section places such a game's other groups and no tableau pile.
bool RunLayoutBlock(LayoutContext& c)
{
    return RunGridLayout(c) || RunFigureLayout(c) || RunColumnLayout(c) || RunRowLayout(c) ||
           RunFoundationRowLayout(c) || RunBoardLayout(c) || RunPatternLayout(c);
}

bool HasLayoutBlock(int tableauCode)
{
    return tableauCode >= 51 && tableauCode <= 257 && tableauCode != 102 && tableauCode != 242;
}
