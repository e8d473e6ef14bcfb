// own
#include "core/cards/rect_tests.h"

namespace {

// Which of the tests of rectangle contact succeeded first.
enum class RectContact { None, TopLeft, BottomRight, TopRight, BottomLeft, LeftEdge, RightEdge };

bool RectTestPointInside(int x, int y, int left, int top, int right, int bottom)
{
    return x >= left && x <= right && y >= top && y <= bottom;
}

RectContact FindRectContact(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2, int bottom2)
{
    if (RectTestPointInside(left1, top1, left2, top2, right2, bottom2))
        return RectContact::TopLeft;
    if (RectTestPointInside(right1, bottom1, left2, top2, right2, bottom2))
        return RectContact::BottomRight;
    if (RectTestPointInside(right1, top1, left2, top2, right2, bottom2))
        return RectContact::TopRight;
    if (RectTestPointInside(left1, bottom1, left2, top2, right2, bottom2))
        return RectContact::BottomLeft;
    const bool leftInside = left1 >= left2 && left1 <= right2;
    const bool rightInside = right1 >= left2 && right1 <= right2;
    if (!leftInside && !rightInside)
        return RectContact::None;
    for (int y = top1; y <= bottom1; y += 50) {
        if (y >= top2 && y <= bottom2)
            return leftInside ? RectContact::LeftEdge : RectContact::RightEdge;
    }
    return RectContact::None;
}

}  // namespace

bool RectHitsArea(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2, int bottom2)
{
    return FindRectContact(left1, top1, right1, bottom1, left2, top2, right2, bottom2) != RectContact::None;
}

int OverlapAmount(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2, int bottom2)
{
    switch (FindRectContact(left1, top1, right1, bottom1, left2, top2, right2, bottom2)) {
        case RectContact::TopLeft:
            return (right2 - left1) * (bottom2 - top1);
        case RectContact::BottomRight:
            return (right1 - left2) * (bottom1 - top2);
        case RectContact::TopRight:
            return (bottom2 - top1) * (right1 - left2);
        case RectContact::BottomLeft:
            return (right2 - left1) * (bottom1 - top2);
        case RectContact::LeftEdge:
            return (right2 - left1) * (bottom1 - top1);
        case RectContact::RightEdge:
            return (right1 - left2) * (bottom1 - top1);
        case RectContact::None:
            break;
    }
    return 0;
}
