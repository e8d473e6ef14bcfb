// own
#include "table/drawing/table_surfaces.h"
#include "engine/game/main_game.h"
#include "platform/window_surface.h"

// std
#include <gtest/gtest.h>

namespace {

class TableSurfacesTest : public ::testing::Test {
protected:
    void SetUp() override { CreateMainGame(); }
    void TearDown() override { FreeMainGame(); }
};

TEST_F(TableSurfacesTest, OnlyTheTableBitmapsAreAddressedInTableCoordinates)
{
    WindowSurface window;
    window.Resize(10, 10);
    Bitmap scratch(5, 5);
    MainGame->ScrollShift() = 40;

    EXPECT_EQ(CanvasY(TableBuffer.GetCanvas(), 7), 47);
    EXPECT_EQ(CanvasY(TableBackground.GetCanvas(), -3), 37);
    EXPECT_EQ(CanvasY(window.GetCanvas(), 7), 7);
    EXPECT_EQ(CanvasY(scratch.GetCanvas(), 7), 7);
    EXPECT_EQ(CanvasRect(TableBuffer.GetCanvas(), {1, 2, 3, 4}), (PixelRect{1, 42, 3, 44}));
    EXPECT_EQ(CanvasRect(window.GetCanvas(), {1, 2, 3, 4}), (PixelRect{1, 2, 3, 4}));

    MainGame->ScrollShift() = 0;
    EXPECT_EQ(CanvasY(TableBuffer.GetCanvas(), 7), 7);
}

}  // namespace
