// own
#include "tests/support/game_files_fixture.h"
#include "engine/params/game_params.h"
#include "engine/catalogue/games_file.h"
#include "engine/game/main_game.h"

// std
#include <fstream>
#include <stdexcept>

namespace {

void WriteLinesTo(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines)
        out << line << "\r\n";
}

}  // namespace

std::string FixtureGamesFolder() { return std::string(QV_SOURCE_DIR) + "/tests/fixtures/games"; }

ScopedGameFiles::ScopedGameFiles(const std::string& catalogueFolder)
{
    GameFilePaths::SetProgramFolder(ProgramFolder());
    const std::string data = DataFolder();
    GameFilePaths::SetDataFolderSource([data] { return data; });
    std::string error;
    if (!LoadGameCatalogue(catalogueFolder, games, error))
        throw std::runtime_error(error);
    if (!::WriteGamesFile(games, GameFilePaths::GamesFile(), error))
        throw std::runtime_error(error);
    CreateMainGame();
    if (!LoadGameListFromGamesFile(error))
        throw std::runtime_error(error);
    GameParams.Clear();
}

ScopedGameFiles::~ScopedGameFiles()
{
    GameParams.Clear();
    FreeMainGame();
    ForgetProgramGamesFile();
    GameFilePaths::SetProgramFolder("");
    GameFilePaths::SetDataFolderSource(nullptr);
}

std::string ScopedGameFiles::ProgramFolder() const { return programDir_.path().toStdString() + "/"; }

std::string ScopedGameFiles::DataFolder() const { return dataDir_.path().toStdString() + "/"; }

bool ScopedGameFiles::WriteGamesFile(const std::vector<std::string>& lines, std::string& error)
{
    WriteLinesTo(GameFilePaths::GamesFile(), lines);
    return LoadGameListFromGamesFile(error);
}

void ScopedGameFiles::WriteCustomGames(const std::vector<CustomGame>& customGames)
{
    std::vector<std::string> lines{"[R-0301]"};
    for (const CustomGame& game : customGames) {
        std::string name = game.name;
        name.resize(50, ' ');
        lines.push_back(game.code + name + game.base);
        lines.push_back(game.rules);
        lines.insert(lines.end(), 28, std::string());
    }
    WriteLinesTo(DataFolder() + "GAM_CUST.DAT", lines);
}

void ScopedGameFiles::WriteRulesText(const std::vector<std::string>& lines)
{
    WriteLinesTo(ProgramFolder() + "zubr.dat", lines);
}
