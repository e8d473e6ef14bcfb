// quorvane-gamesgen FOLDER OUTPUT [CONTENTS [RULESTEXT]]
//   Reads every *.game file of FOLDER, checks every game and writes the games file OUTPUT, the
//   help contents page CONTENTS (every listed game linked to its rules page) when given, and the
//   rules-text file RULESTEXT (the games' own pile texts) when given.
// quorvane-gamesgen --check FOLDER
//   Reads and checks only.
// Exit code 0 on success; 1 with the messages on standard error when a source is wrong or a game
// would be unplayable; 2 on bad arguments.

// own
#include "engine/catalogue/game_checker.h"
#include "engine/catalogue/games_catalogue.h"
#include "engine/catalogue/help_contents.h"

// std
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool checkOnly = args.size() == 2 && args[0] == "--check";
    if (args.size() < 2 || args.size() > 4 || (args.size() > 2 && args[0] == "--check")) {
        std::fprintf(stderr, "usage: quorvane-gamesgen FOLDER OUTPUT [CONTENTS [RULESTEXT]]\n"
                             "       quorvane-gamesgen --check FOLDER\n");
        return 2;
    }
    const std::string folder = checkOnly ? args[1] : args[0];

    std::vector<GameDefinition> games;
    std::string error;
    if (!LoadGameCatalogue(folder, games, error)) {
        std::fprintf(stderr, "quorvane-gamesgen: %s\n", error.c_str());
        return 1;
    }
    const std::vector<std::string> problems = CheckGameCatalogue(games);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "quorvane-gamesgen: %s\n", problem.c_str());
    if (!problems.empty())
        return 1;
    if (games.empty()) {
        std::fprintf(stderr, "quorvane-gamesgen: %s holds no game\n", folder.c_str());
        return 1;
    }
    if (checkOnly)
        return 0;
    if (!WriteGamesFile(games, args[1], error) || (args.size() >= 3 && !WriteHelpContents(games, args[2], error)) ||
        (args.size() == 4 && !WriteRulesTextFile(games, args[3], error))) {
        std::fprintf(stderr, "quorvane-gamesgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
