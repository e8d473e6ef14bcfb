#pragma once
// A game object on fresh settings (shadowed cards, as the layout's gaps assume) and fake window
// measures, for tests that lay out tables without a window.

// own
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "tests/support/fake_table_metrics.h"

// std
#include <gtest/gtest.h>

// The parameters a layout reads of a game: its tableau code and pile counts; the stock group
// and the foundations on row 1, the tableau and the reserves on row 2, the stock shown and
// turning cards to the waste.
struct LayoutGameShape {
    int code;
    int stock = 2, foundations = 4, tableau = 16, reserves = 0, secondWaste = 0;
    int tableauRows = 1, stockShown = 1, stockToWaste = 1, cards = 52;
};

inline void ApplyLayoutGameShape(const LayoutGameShape& g)
{
    GameParams.Clear();
    GameParams.Set(Param::StockGroupRow, 1);
    GameParams.Set(Param::StockGroupCount, g.stock);
    GameParams.Set(Param::FoundationRow, 1);
    GameParams.Set(Param::FoundationCount, g.foundations);
    GameParams.Set(Param::TableauRow, 2);
    GameParams.Set(Param::TableauLayout, g.code);
    GameParams.Set(Param::TableauCount, g.tableau);
    GameParams.Set(Param::ReserveRow, 2);
    GameParams.Set(Param::ReserveCount, g.reserves);
    GameParams.Set(Param::SecondWasteRow, 1);
    GameParams.Set(Param::SecondWasteCount, g.secondWaste);
    GameParams.Set(Param::TableauRows, g.tableauRows);
    GameParams.Set(Param::StockShown, g.stockShown);
    GameParams.Set(Param::StockToWaste, g.stockToWaste);
    GameParams.Set(Param::CardCount, g.cards);
}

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
