#pragma once
// The table the card editors' tests start from: the built-in sets 001 and 003 and the back 011,
// the normal card size in force and its faces in CardImages, on a 1280 x 1024 screen.

// own
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "table/cards/card_images.h"
#include "tests/support/fake_card_art.h"
#include "tests/support/fake_table_metrics.h"

inline void SetUpCardEditorTable(FakeCardArt& art, ScopedFakeTableMetrics& metrics)
{
    ResetSettings(true);
    GameParams.Clear();
    art.AddStandardArt({"001", "003"}, {"011"});
    metrics.SetWindow(1280, 1024, 1280, 900);
    SetSetting(SettingsRecord::Card, "001");
    SetSetting(SettingsRecord::Card_Size, "B");
    SetSetting(SettingsRecord::Back_Card, "011");
    ApplyCardSet();
}
