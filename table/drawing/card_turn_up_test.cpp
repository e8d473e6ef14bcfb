// own
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"
#include "table/table_services.h"
#include "tests/support/drag_table_fixture.h"

// std
#include <gtest/gtest.h>

namespace {

class CardTurnUpTest : public DragTableFixture {};

}  // namespace

TEST_F(CardTurnUpTest, ACardTurnedUpWithShadowsLeavesNoShadowOnTheWindow)
{
    UseShadows(true);
    SetTableauOrigin(0, 100, 120);
    TableLayerServices drawing;
    drawing.ShowCardTurnedUp(5, 100, 120, 0, false, false);
    // The window shows the back buffer everywhere, the card's shadow strips included.
    EXPECT_EQ(FirstDifference(), "");
}
