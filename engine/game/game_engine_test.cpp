// own
#include "engine/game/game_engine.h"
#include "core/files/data_folder.h"
#include "core/settings/settings_record.h"
#include "engine/play/engine_play_steps.h"
#include "engine/game/main_game.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_model.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"

// std
#include <gtest/gtest.h>

TEST(GameEngine, InitCreatesTheRunsObjectsAndDoneFreesThem)
{
    ScopedFakeServices services;
    ScopedDataFolder folder;
    FreeMainGame();

    EXPECT_TRUE(InitGameEngine());
    ASSERT_NE(MainGame, nullptr);
    EXPECT_EQ(DataFolder(), folder.Root() + "appdata/Quorvane/");
    EXPECT_TRUE(QDir(QString::fromStdString(DataFolder())).exists()) << "the data folder is created";
    EXPECT_EQ(StockPiles.size(), 3u);
    EXPECT_EQ(TableauPiles.size(), 40u);
    EXPECT_EQ(GetSetting(SettingsRecord::IniFileName), "Cfg.dat");
    EXPECT_EQ(&PlaySteps::Get(), &EnginePlaySteps());

    DoneGameEngine();
    EXPECT_EQ(MainGame, nullptr);
    EXPECT_NE(&PlaySteps::Get(), &EnginePlaySteps());
    DoneGameEngine();  // a second call is harmless
}
