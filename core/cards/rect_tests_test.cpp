// own
#include "core/cards/rect_tests.h"

// std
#include <gtest/gtest.h>

namespace {

struct RectPair {
    int l1, t1, r1, b1, l2, t2, r2, b2;
};

TEST(RectTests, ContactAndOverlapAmount)
{
    struct Case {
        const char* what;
        RectPair r;
        bool hit;
        int overlap;
    };
    const Case cases[] = {
        {"top-left corner inside", {50, 50, 150, 150, 0, 0, 100, 100}, true, 50 * 50},
        {"bottom-right corner inside", {-50, -50, 50, 50, 0, 0, 100, 100}, true, 50 * 50},
        {"top-right corner inside", {-50, 50, 50, 150, 0, 0, 100, 100}, true, 50 * 50},
        {"bottom-left corner inside", {50, -50, 150, 50, 0, 0, 100, 100}, true, 50 * 50},
        {"edges belong to the rectangle", {100, 100, 200, 200, 0, 0, 100, 100}, true, 0},
        {"apart", {200, 200, 300, 300, 0, 0, 100, 100}, false, 0},
        {"rectangle 2 wholly inside rectangle 1 is no hit", {0, 0, 300, 300, 100, 100, 120, 120}, false, 0},
        // Plus sign: rectangle 1 tall and narrow, rectangle 2 wide and flat; a sample at top + 100 hits.
        {"plus sign, a sample falls in", {40, 0, 60, 300, 0, 90, 100, 110}, true, (100 - 40) * 300},
        // The same with a band between two samples (top + 50 = 50 < 60, top + 100 = 100 > 90).
        {"plus sign, the samples step over the band", {40, 0, 60, 300, 0, 60, 100, 90}, false, 0},
        {"right edge only inside", {-40, 0, 20, 300, 0, 90, 100, 110}, true, (20 - 0) * 300},
    };
    for (const Case& c : cases) {
        const RectPair& r = c.r;
        EXPECT_EQ(RectHitsArea(r.l1, r.t1, r.r1, r.b1, r.l2, r.t2, r.r2, r.b2), c.hit) << c.what;
        EXPECT_EQ(OverlapAmount(r.l1, r.t1, r.r1, r.b1, r.l2, r.t2, r.r2, r.b2), c.overlap) << c.what;
    }
}

}  // namespace
