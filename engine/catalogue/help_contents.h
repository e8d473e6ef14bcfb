#pragma once
// The help contents page (help/index.html): every game of the game list by name, in name order,
// each linked to its rules page "rules/<3000 + code>.html". The build writes it beside the
// program from the same catalogue as the games file.

// own
#include "engine/catalogue/games_catalogue.h"

// std
#include <string>
#include <vector>

// The rules page of a game, relative to the help folder.
std::string RulesPageName(int gameCode);
// The page's HTML (Latin-1, as the game names are). Hidden games are left out.
std::string HelpContentsHtml(const std::vector<GameDefinition>& games);
// Writes the page, making its folder where needed.
bool WriteHelpContents(const std::vector<GameDefinition>& games, const std::string& path, std::string& error);
