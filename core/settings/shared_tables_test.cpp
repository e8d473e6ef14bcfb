// own
#include "core/settings/shared_tables.h"

// std
#include <gtest/gtest.h>

namespace {

TEST(SharedTables, SlotsHoldTheirValuesAndOutsideIndexesAreIgnored)
{
    ResetSharedTables();
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameWon), 0);
    SetSharedFlag(SharedFlags::GameWon, 1);
    SetSharedInt(SharedInts::LastMouseMoveTick, -1);
    SetSharedDouble(SharedDoubles::PauseStart, 0.5);
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameWon), 1);
    EXPECT_EQ(GetSharedFlag(SharedFlags::StopAutoplay), 0);
    EXPECT_EQ(GetSharedInt(SharedInts::LastMouseMoveTick), -1);
    EXPECT_DOUBLE_EQ(GetSharedDouble(SharedDoubles::PauseStart), 0.5);

    SetSharedFlag(10, 1);
    SetSharedInt(-1, 5);
    SetSharedDouble(3, 1.0);
    EXPECT_EQ(GetSharedFlag(10), 0);
    EXPECT_EQ(GetSharedInt(-1), 0);
    EXPECT_DOUBLE_EQ(GetSharedDouble(3), 0.0);

    ResetSharedTables();
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameWon), 0);
    EXPECT_EQ(GetSharedInt(SharedInts::LastMouseMoveTick), 0);
}

}  // namespace
