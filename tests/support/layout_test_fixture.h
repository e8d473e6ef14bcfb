#pragma once
// A game object on fresh settings (shadowed cards, as the layout's gaps assume) and fake window
// measures, for tests that lay out tables without a window.

// own
#include "core/settings_record.h"
#include "engine/game_params.h"
#include "engine/main_game.h"
#include "tests/support/fake_table_metrics.h"

// std
#include <gtest/gtest.h>

class LayoutTestFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings(true);
        SetSetting(SettingsRecord::Cards_Shadowed, "Y");
        CreateMainGame();
    }
    void TearDown() override
    {
        FreeMainGame();
        GameParams.Clear();
        ResetSettings(true);
    }
    ScopedFakeTableMetrics metrics;
};
