// own
#include "core/files/system_info.h"

// std
#include <gtest/gtest.h>

namespace {

TEST(SystemInfo, ColourCountOfADisplayDepth)
{
    struct Case {
        int bits, planes;
        long long colours;
    };
    const Case cases[] = {
        {8, 1, 256}, {16, 1, 65536}, {24, 1, 16777216}, {32, 1, 999999999}, {4, 2, 256}, {1, 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColourCount(c.bits, c.planes), c.colours) << c.bits << " bits, " << c.planes << " planes";
    EXPECT_GT(ScreenColourCount(), 256) << "the fade and the previews need more than 256 colours";
}

}  // namespace
