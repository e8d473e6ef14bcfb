#pragma once
// The height of the picture being dragged and the height of one card. A single card is being moved
// exactly when the two are equal; the rules ask this of every drop. Mouse play writes DragHeight
// when it picks cards up, game preparation writes CardHeight when it chooses the card size.

extern int DragHeight;
extern int CardHeight;

// One card, not a run, is being moved.
bool IsSingleCardMove();
