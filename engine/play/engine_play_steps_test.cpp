// own
#include "engine/play/engine_play_steps.h"
#include "engine/rules/building_rules.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "tests/support/rules_table_fixture.h"

// Qt
#include <gtest/gtest.h>

TEST(EnginePlayStepsTest, TheTableModelReachesTheUndoHistoryAndTheRules)
{
    RulesTable table;
    PlaySteps::Set(&EnginePlaySteps());
    TableauPiles[0] = PileOf({CardOf(10, 0)});
    PlaySteps::Get().PushUndoState(true, true);
    PushUndoState(false, false);
    ASSERT_EQ(SnapshotCount(PileHistory), 1);
    ASSERT_EQ(SnapshotCount(RedoHistory), 1);

    EXPECT_TRUE(PlaySteps::Get().CheckBuildingRule(CardOf(10, 0), CardOf(9, 0), -1, 1, 0, 0, false, false, 0));
    EXPECT_FALSE(PlaySteps::Get().CheckBuildingRule(CardOf(10, 0), CardOf(9, 1), -1, 1, 0, 0, false, false, 0));

    ClearTable(false, true);
    EXPECT_EQ(SnapshotCount(PileHistory), 0);
    EXPECT_EQ(SnapshotCount(RedoHistory), 0);
    PlaySteps::Set(nullptr);
}
