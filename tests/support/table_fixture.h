#pragma once
// A clean table for geometry and layout tests: fresh settings (no card shadow,
// regular piles), a new game object with no parameters, an empty table model
// with every card face up, size B cards and fixed window measures. Piles are
// placed by hand with the helpers.

// own
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "table/places/card_size.h"
#include "table/places/fan_steps.h"
#include "table/places/pile_origins.h"
#include "tests/support/fake_table_metrics.h"

// std
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings(true);
        SetSetting(SettingsRecord::Cards_Shadowed, "N");
        SetSetting(SettingsRecord::Piles_TT, "N");
        SetSetting(SettingsRecord::Card_Size, "B");
        CreateMainGame();
        GameParams.Clear();
        ResetTableModel();
        SetCardSize('B');
        TakePilesOffTable();
    }
    void TearDown() override
    {
        FreeMainGame();
        GameParams.Clear();
        ResetTableModel();
        ResetSettings(true);
    }

    // The pile string of the codes, bottom card first ("000" for 0).
    static std::string Pile(std::initializer_list<int> codes)
    {
        std::string text;
        for (int code : codes) {
            std::string digits = std::to_string(code);
            text += std::string(3 - digits.size(), '0') + digits;
        }
        return text;
    }
    static void TurnFaceDown(std::initializer_list<int> codes)
    {
        for (int code : codes)
            SetCardFace(code, ::FaceDown);
    }
    // Sets the size letter and the fan steps that go with it and the game's fan
    // types.
    static void UseSize(char letter)
    {
        SetSetting(SettingsRecord::Card_Size, std::string(1, letter));
        SetCardSize(letter);
        SetFanSteps();
    }
    static void PlaceTableau(int i, int x, int y, const std::string& cards)
    {
        SetTableauOrigin(i, x, y);
        TableauPiles[static_cast<std::size_t>(i)] = cards;
    }

    ScopedFakeTableMetrics metrics;
};
