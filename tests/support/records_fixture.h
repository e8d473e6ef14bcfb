#pragma once
// A data folder in a temporary directory, a game object and a settings record with a player in
// a game, for the tests of the record files.

// own
#include "core/files/safe_file.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/main_game.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"

// Qt
#include <QDir>
#include <QFile>

// std
#include <gtest/gtest.h>
#include <string>

class RecordsFixture : public ::testing::Test {
protected:
    ScopedFakeServices services;
    ScopedDataFolder dataFolder;
    std::string folder = dataFolder.Data();
    QDir dir{QString::fromStdString(folder)};

    void SetUp() override
    {
        ResetSettings(true);
        ResetSharedTables();
        CreateMainGame();
        MainGame->GameCounted() = 1;
        PlayGame(18, "Bob", 0);
    }

    void TearDown() override
    {
        FreeMainGame();
        ResetSharedTables();
        ResetSettings(true);
    }

    void PlayGame(int code, const std::string& player, int score)
    {
        SetSettingPadded(SettingsRecord::Game, code);
        SetSetting(SettingsRecord::UserDefault, player);
        SetSetting(SettingsRecord::Score, std::to_string(score));
    }

    // Removes every file of the data folder.
    void EmptyDataFolder()
    {
        dir.removeRecursively();
        QDir().mkpath(QString::fromStdString(folder));
    }

    std::string Path(const std::string& name) const { return folder + name; }
    std::string Read(const std::string& name) const { return ReadFileBytes(Path(name)).value_or("<missing>"); }
    void Write(const std::string& name, const std::string& bytes)
    {
        ASSERT_TRUE(WriteFileAtomically(Path(name), bytes));
    }
    bool Exists(const std::string& name) const { return QFile::exists(QString::fromStdString(Path(name))); }
    QStringList Entries() const { return dir.entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};
