// own
#include "table/layout_blocks.h"

// A block places its piles through the context and returns; the common end of the layout (the
// copies and the scroll shift) follows, but neither the reserve-row second pass nor the gap
// filling of the generic section. To add a block, write it as a function of LayoutContext in a
// file of its own and add its code here; codes 094 and 095 share one block. Codes 102 and 242 have
// no block and no generic meaning: the generic section places such a game's other groups and no
// tableau pile.
bool RunLayoutBlock(LayoutContext& c)
{
    switch (c.TableauCodeNumber()) {
        default:
            return false;
    }
}
