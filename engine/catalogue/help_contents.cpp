// own
#include "engine/catalogue/help_contents.h"

// std
#include <algorithm>
#include <filesystem>

namespace {

std::string EscapedHtml(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::string RulesPageName(int gameCode) { return "rules/" + std::to_string(3000 + gameCode) + ".html"; }

std::string HelpContentsHtml(const std::vector<GameDefinition>& games)
{
    std::vector<const GameDefinition*> listed;
    for (const GameDefinition& game : games)
        if (!game.hidden)
            listed.push_back(&game);
    std::stable_sort(listed.begin(), listed.end(),
                     [](const GameDefinition* a, const GameDefinition* b) { return a->name < b->name; });

    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"iso-8859-1\">\n"
        "<title>Quorvane Help</title>\n<link rel=\"stylesheet\" href=\"help.css\">\n</head>\n<body>\n"
        "<h1>Quorvane Help</h1>\n"
        "<p>Choose a game with File &gt; Open a game (Ctrl+F12); Help &gt; Rules (F1) shows the rules of "
        "the game being played.</p>\n"
        "<h2>Rules of the games (" + std::to_string(listed.size()) + ")</h2>\n<ul>\n";
    for (const GameDefinition* game : listed)
        html += "<li><a href=\"" + RulesPageName(game->code) + "\">" + EscapedHtml(game->name) + "</a></li>\n";
    html += "</ul>\n</body>\n</html>\n";
    return html;
}

bool WriteHelpContents(const std::vector<GameDefinition>& games, const std::string& path, std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return WriteBuildFile(path, HelpContentsHtml(games), error);
}
