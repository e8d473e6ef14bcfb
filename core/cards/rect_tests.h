#pragma once
// Contact tests of two rectangles, used to place piles and to choose drop targets. Rectangle 1 is
// the moving or new thing (the dragged cards, a pile being placed), rectangle 2 a pile's card.
// Edges belong to a rectangle.

// True when a corner of rectangle 1 lies inside rectangle 2 (top-left, bottom-right, top-right,
// bottom-left), or when its left or right edge lies within rectangle 2's horizontal extent and a
// sample of its height, taken from the top in steps of 50, lies within rectangle 2's vertical
// extent. Rectangle 2 lying wholly inside rectangle 1 is therefore no hit.
bool RectHitsArea(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2, int bottom2);

// The same tests in the same order, giving a size of the overlap instead of true (0 for no hit);
// the drop code ranks candidate piles by it.
int OverlapAmount(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2, int bottom2);
