#pragma once
// A program folder and a data folder of their own for a test: the games file written from a
// catalogue folder (by default tests/fixtures/games), the game object created with its game list,
// and helpers to write GAM_CUST.DAT and zubr.dat. Everything is put back when the guard ends.

// own
#include "engine/catalogue/games_catalogue.h"

// Qt
#include <QTemporaryDir>

// std
#include <string>
#include <vector>

std::string FixtureGamesFolder();  // tests/fixtures/games in the source tree

class ScopedGameFiles {
public:
    explicit ScopedGameFiles(const std::string& catalogueFolder = FixtureGamesFolder());
    ~ScopedGameFiles();
    ScopedGameFiles(const ScopedGameFiles&) = delete;
    ScopedGameFiles& operator=(const ScopedGameFiles&) = delete;

    // The catalogue the games file was written from.
    std::vector<GameDefinition> games;

    std::string ProgramFolder() const;
    std::string DataFolder() const;
    // Replaces the games file with these lines and reloads the game list; false (with the error)
    // when the reader refuses them.
    bool WriteGamesFile(const std::vector<std::string>& lines, std::string& error);
    // GAM_CUST.DAT: a header line, then 30 lines per block (code + name + base, rule line, 28 empty).
    struct CustomGame {
        std::string code;  // 4 characters
        std::string name;
        std::string base;  // 4 characters
        std::string rules;
    };
    void WriteCustomGames(const std::vector<CustomGame>& customGames);
    void WriteRulesText(const std::vector<std::string>& lines);

private:
    QTemporaryDir programDir_;
    QTemporaryDir dataDir_;
};
