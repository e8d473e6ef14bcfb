#pragma once
// The height of the picture being dragged. A single card is being moved exactly when it equals the
// height of one card (CardHeight, table/card_size.h); the rules ask this of every drop. Mouse
// play writes DragHeight when it picks cards up.

extern int DragHeight;

// One card, not a run, is being moved.
bool IsSingleCardMove();
