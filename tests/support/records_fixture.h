#pragma once
// A data folder in a temporary directory, a game object and a settings record with a player in
// a game, for the tests of the record files.

// own
#include "core/safe_file.h"
#include "core/settings_record.h"
#include "core/shared_tables.h"
#include "engine/games_file.h"
#include "engine/main_game.h"
#include "tests/support/fake_services.h"

// Qt
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// std
#include <gtest/gtest.h>
#include <string>

class RecordsFixture : public ::testing::Test {
protected:
    ScopedFakeServices services;
    QTemporaryDir dir;
    std::string folder = dir.path().toStdString() + "/";

    void SetUp() override
    {
        GameFilePaths::SetDataFolderSource([this] { return folder; });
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
        GameFilePaths::SetDataFolderSource(nullptr);
    }

    void PlayGame(int code, const std::string& player, int score)
    {
        SetSettingPadded(SettingsRecord::Game, code);
        SetSetting(SettingsRecord::UserDefault, player);
        SetSetting(SettingsRecord::Score, std::to_string(score));
    }

    std::string Path(const std::string& name) const { return folder + name; }
    std::string Read(const std::string& name) const { return ReadFileBytes(Path(name)).value_or("<missing>"); }
    void Write(const std::string& name, const std::string& bytes)
    {
        ASSERT_TRUE(WriteFileAtomically(Path(name), bytes));
    }
    bool Exists(const std::string& name) const { return QFile::exists(QString::fromStdString(Path(name))); }
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};
