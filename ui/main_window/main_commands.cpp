// own
#include "ui/main_window/main_commands.h"
#include "core/services/message_box.h"
#include "ui/startup/main_program.h"

// std
#include <iterator>

namespace {

using K = CommandRowKind;

// clang-format off
constexpr MainCommandRow kMainMenuRows[] = {
    // kind, name, parent, caption, shortcut, image, hint, tag
    {K::Menu, "mnuFile", "MainMenu1", "&File", "", -1, " ", 0},
    {K::Item, "mnuNew", "mnuFile", "&New game", "F2", 0, " Start a new game.", 0},
    {K::Item, "mnuOpen", "mnuFile", "&Open a game...", "Ctrl+F12", 1, " Select a new game to play.", 0},
    {K::Item, "mnuGamesFastSearch", "mnuFile", "Games &Fast Search...", "", -1, " Quickly opens and plays a preferred game.", 0},
    {K::Separator, "", "mnuFile", "", "", -1, " ", 0},
    {K::Item, "mnuRestartGame", "mnuFile", "&Restart game", "Ctrl+F2", 3, " Restart the current game.", 0},
    {K::Item, "mnuSelect", "mnuFile", "S&elect a game number...", "F3", 4, " Select a game number to play.", 0},
    {K::Menu, "mnuRandomGame", "mnuFile", "R&andom game", "", -1, " Contains commands for playing random games.", 0},
    {K::Item, "mnuRandomFavorites", "mnuRandomGame", "From &favorite games", "Ctrl+Shift+F", -1, " Randomly select a game to play from your list of favorites.", 0},
    {K::Item, "mnuRandomAll", "mnuRandomGame", "From &all games", "Ctrl+Shift+A", -1, " Randomly select a game to play from all games.", 0},
    {K::Menu, "mnuRandomGameType", "mnuRandomGame", "From game type", "", -1, "", 0},
    {K::Item, "mnuRandom_Adding", "mnuRandomGameType", "Adding games type", "", -1, "", 15},
    {K::Item, "mnuRandom_BakersDozen", "mnuRandomGameType", "Baker's Dozen type", "", -1, "", 12},
    {K::Item, "mnuRandom_Beleaguered", "mnuRandomGameType", "Beleaguered Castle type", "", -1, "", 17},
    {K::Item, "mnuRandom_Canfield", "mnuRandomGameType", "Canfield type", "", -1, "", 2},
    {K::Item, "mnuRnaodm_FaerieQueen", "mnuRandomGameType", "Faerie Queen type", "", -1, "", 25},
    {K::Item, "mnuRandom_Fan", "mnuRandomGameType", "Fan games type", "", -1, "", 11},
    {K::Item, "mnuRandom_Flower", "mnuRandomGameType", "Flower Garden type", "", -1, "", 26},
    {K::Item, "mnuRandom_Forty", "mnuRandomGameType", "Forty Thieves type", "", -1, "", 3},
    {K::Item, "mnuRandom_FourSeasons", "mnuRandomGameType", "Four Seasons type", "", -1, "", 24},
    {K::Item, "mnuRandom_Freecell", "mnuRandomGameType", "FreeCell type", "", -1, "", 4},
    {K::Item, "mnuRandom_Klondike", "mnuRandomGameType", "Klondike type", "", -1, "", 5},
    {K::Item, "mnuRandom_Mathematical", "mnuRandomGameType", "Mathematical games", "", -1, "", 20},
    {K::Item, "mnuRandom_Memory", "mnuRandomGameType", "Memory games type", "", -1, "", 16},
    {K::Item, "mnuRandom_NonBuilders", "mnuRandomGameType", "Non-Builders games", "", -1, "", 22},
    {K::Item, "mnuRandom_Pairing", "mnuRandomGameType", "Pairing games type", "", -1, "", 6},
    {K::Item, "mnuRandom_Puzzle", "mnuRandomGameType", "Puzzle games type", "", -1, "", 14},
    {K::Item, "mnuRandom_Queen", "mnuRandomGameType", "Queen of Italy type", "", -1, "", 18},
    {K::Item, "mnuRandom_Row", "mnuRandomGameType", "Row games type", "", -1, "", 13},
    {K::Item, "mnuRandom_Simple", "mnuRandomGameType", "Simple games type", "", -1, "", 7},
    {K::Item, "mnuRandom_SirTommy", "mnuRandomGameType", "Sir Tommy type", "", -1, "", 21},
    {K::Item, "mnuRandom_SlyFox", "mnuRandomGameType", "Sly Fox type", "", -1, "", 27},
    {K::Item, "mnuRandom_Spider", "mnuRandomGameType", "Spider type", "", -1, "", 8},
    {K::Item, "mnuRandom_Yukon", "mnuRandomGameType", "Yukon type", "", -1, "", 19},
    {K::Item, "mnuRandom_OneDeck", "mnuRandomGameType", "One-Deck games type", "", -1, "", 9},
    {K::Item, "mnuRandom_TwoDeck", "mnuRandomGameType", "Two-Deck games type", "", -1, "", 10},
    {K::Item, "mnuRandom_Stripped", "mnuRandomGameType", "Stripped Deck games type", "", -1, "", 23},
    {K::Separator, "", "mnuFile", "", "", -1, " ", 0},
    {K::Item, "mnuSave", "mnuFile", "&Save...", "Ctrl+Shift+F12", 5, " Save the current game as a file.", 0},
    {K::Item, "mnuPlayers", "mnuFile", "&Players...", "Ctrl+L", -1, " Select the current player.", 0},
    {K::Separator, "", "mnuFile", "", "", -1, " ", 0},
    {K::Item, "mnuHoldAndExit", "mnuFile", "&Hold and exit...", "", -1, " Allows you to exit and \"hold\" the current unfinished game.", 0},
    {K::Item, "mnuEsci", "mnuFile", "E&xit", "", 7, " Exit the game.", 0},

    {K::Menu, "mnuGame", "MainMenu1", "&Game", "", -1, " ", 0},
    {K::Item, "mnuUndo", "mnuGame", "&Undo", "Ctrl+Z", 8, " Undo the previous move.", 0},
    {K::Item, "mnuRedo", "mnuGame", "&Redo", "Ctrl+Y", 9, " Redo the previously undone moves.", 0},
    {K::Separator, "", "mnuGame", "", "", -1, " ", 0},
    {K::Item, "mnuSnapshotPosition", "mnuGame", "Insert &bookmark", "", 10, " Place a bookmark at the current state of the game.", 0},
    {K::Item, "mnuUndoToSnapshot", "mnuGame", "Go &to bookmark", "", -1, " Restore the game to a previously saved state.", 0},
    {K::Separator, "", "mnuGame", "", "", -1, " ", 0},
    {K::Item, "mnuPause", "mnuGame", "P&ause", "Ctrl+P", 11, " Pause current game.", 0},
    {K::Item, "mnuQuitGame", "mnuGame", "&Quit game", "Ctrl+Q", -1, " Stop playing the current game.", 0},
    {K::Item, "mnuAutoPlay", "mnuGame", "Auto&play", "F7", 12, " Automatically move cards that can be played to the foundations.", 0},
    {K::Separator, "", "mnuGame", "", "", -1, " ", 0},
    {K::Menu, "mnuTwoPlayersMode", "mnuGame", "Multi-Player Mode", "", -1, "", 0},
    {K::Item, "mnuMultiPlayersStart", "mnuTwoPlayersMode", "Start Multi-Player Mode", "", -1, "", 0},
    {K::Item, "mnuMultiPlayersStatistics", "mnuTwoPlayersMode", "Statistics", "", -1, "", 0},
    {K::Item, "mnuMultiPlayersQuit", "mnuTwoPlayersMode", "Quit Multi-Player Mode", "", -1, "", 0},
    {K::Menu, "mnuTutor", "mnuGame", "Tut&or", "", -1, " Contains commands for tutor mode.", 0},
    {K::Item, "mnuTutorSuggestMove", "mnuTutor", "Show a legal &move", "M", -1, " Shows all the legal moves in the game.", 0},
    {K::Item, "mnuTutorDemo", "mnuTutor", "Game &Demo", "", -1, " Runs a game demo.", 0},
    {K::Item, "mnuShowPilesInfo", "mnuGame", "Show piles' info", "", -1, " Shows information about piles.", 0},
    {K::Item, "mnuShowHiddenCards", "mnuGame", "Show hidden cards", "", -1, " Shows the hidden cards in  the piles.", 0},
    {K::Separator, "", "mnuGame", "", "", -1, " ", 0},
    {K::Item, "mnuFullScreen", "mnuGame", "Full Screen", "F11", -1, " Maximizes windows to full screen.", 0},

    {K::Menu, "mnuSeries", "MainMenu1", "S&eries", "", -1, " ", 0},
    {K::Item, "mnuSeriesManager", "mnuSeries", "Series &Manager...", "", 13, " Allows you to add, edit or delete a series of games.", 0},
    {K::Separator, "", "mnuSeries", "", "", -1, " ", 0},
    {K::Item, "mnuSeriesNextGame", "mnuSeries", "&Next game", "", -1, " Stops the current game and start the next.", 0},
    {K::Item, "mnuSeriesDisplay", "mnuSeries", "Series &Display", "", -1, " Shows all the games played, scores and times.", 0},
    {K::Item, "mnuSeriesSituation", "mnuSeries", "S&ituation...", "", -1, " Shows a dialog box with the most important information about the current series.", 0},
    {K::Item, "mnuSeriesStatistics", "mnuSeries", "Se&ries Hi-Scores...", "", -1, " Shows a dialog box that contains the names of the twenty best scores.", 0},
    {K::Separator, "", "mnuSeries", "", "", -1, " ", 0},
    {K::Item, "mnuSeriesEnd", "mnuSeries", "&Quit Series", "", -1, " Allows to end a series.", 0},

    {K::Menu, "mnuStatistics", "MainMenu1", "&Statistics", "", -1, " ", 0},
    {K::Item, "mnuGameStatistics", "mnuStatistics", "&Game statistics...", "F4", 14, " Displays graphs of game results.", 0},
    {K::Item, "mnuHiScores", "mnuStatistics", "&Hi-Scores...", "F9", -1, " Displays high scores.", 0},
    {K::Item, "mnuLogStatistics", "mnuStatistics", "&Log statistics...", "", -1, " Displays the statistical log of played games.", 0},
    {K::Item, "mnuGameInformation", "mnuStatistics", "Game &information...", "F5", -1, " Provides information about the current game.", 0},
    {K::Separator, "", "mnuStatistics", "", "", -1, " ", 0},
    {K::Menu, "Publishingyouscore1", "mnuStatistics", "Publish statistics on the &Web", "", -1, " Contains commands for publishing statistics on the Web.", 0},
    {K::Item, "mnuOverallScore", "Publishingyouscore1", "\"&Overall Score\" Champions...", "", -1, " Allows to publish the \"Overall Scores\" Champions on the Web.", 0},
    {K::Item, "mnuSingleGame", "Publishingyouscore1", "\"&Single Game\" Champions...", "", -1, " Allows to publish the \"Single Game\" Champions on the Web.", 0},

    {K::Menu, "mnuFavorites", "MainMenu1", "F&avorites", "", -1, " ", 0},
    {K::Item, "mnuAddFavorites", "mnuFavorites", "&Add to Favorites...", "Ctrl+A", 15, " Adds the current game to your Favorites list.", 1},
    {K::Item, "mnuOrganizeFavorite", "mnuFavorites", "&Organize Favorites...", "Ctrl+F", -1, " Opens the Favorites folder.", 1},
    {K::Separator, "mnuSepFavorites", "mnuFavorites", "", "", -1, " ", 1},

    {K::Menu, "mnuTools", "MainMenu1", "&Tools", "", -1, " ", 0},
    {K::Item, "mnuCustomize", "mnuTools", "C&ustomize...", "Ctrl+U", 16, " Enables you to change settings.", 0},
    {K::Item, "Selectthemes1", "mnuTools", "&Select themes...", "", -1, "", 0},
    {K::Item, "mnuCustomizeRules", "mnuTools", "&Rules Wizard...", "Ctrl+R", 17, " Allows you to customize the rules of the games.", 0},
    {K::Item, "mnuCardCounter", "mnuTools", "&Card Counter...", "F8", 18, " Display or hide the card counter.", 0},
    {K::Item, "mnuComments", "mnuTools", "Co&mments...", "", 29, " Allows you to add, edit or delete comments about games.", 0},

    {K::Menu, "mnuHelp", "MainMenu1", "&Help", "", -1, " ", 0},
    {K::Item, "mnuRules", "mnuHelp", "&Rules", "F1", 19, " Displays the rules of the game.", 0},
    {K::Item, "mnuContents", "mnuHelp", "&Contents", "", -1, " Opens Help.", 0},
    {K::Separator, "", "mnuHelp", "", "", -1, " ", 0},
    {K::Item, "mnuTips", "mnuHelp", "&Tip of the Day...", "", -1, " Displays the Tip of the Day.", 0},
    {K::Item, "mnuNewsletter", "mnuHelp", "&Free Newsletter...", "", -1, " Instructions to sign-up for free newsletter.", 0},
    {K::Separator, "", "mnuHelp", "", "", -1, " ", 0},
    {K::Menu, "mnuQuorvaneontheWeb", "mnuHelp", "[Program] on the &Web...", "", -1, " Gets help and other product information on the Internet.", 0},
    {K::Item, "mnuQuorvaneHomePage", "mnuQuorvaneontheWeb", "[Program] &Home Page", "", 22, " Opens the [Program] home page on the Web.", 0},
    {K::Item, "mnuProductNews", "mnuQuorvaneontheWeb", "&Product News", "", 22, " Displays information about Quorvane.", 0},
    {K::Item, "mnuUpdate", "mnuQuorvaneontheWeb", "[Program] &Update", "", 22, " Opens the [Program] download page on the Web.", 0},
    {K::Separator, "", "mnuHelp", "", "", -1, " ", 0},
    {K::Item, "mnuAbout", "mnuHelp", "A&bout [Program]...", "", -1, " Displays program information, version number, and copyright.", 0},
};

constexpr MainCommandRow kPopupRows[] = {
    {K::Item, "mnuPopGameInformation", "popMain", "Game information...", "", -1, "", 0},
    {K::Item, "mnuPopFavoriteGames", "popMain", "Favorite games...", "", -1, "", 0},
    {K::Separator, "", "popMain", "", "", -1, "", 0},
    {K::Item, "mnuPopChangeCardSet", "popMain", "Change card set", "", -1, "", 0},
    {K::Item, "mnuPopChangeDeck", "popMain", "Change deck", "", -1, "", 0},
    {K::Item, "mnuPopChangebackground", "popMain", "Change background", "", -1, "", 0},
    {K::Separator, "", "popMain", "", "", -1, "", 0},
    {K::Item, "mnuPopPause", "popMain", "Pause", "Ctrl+P", -1, "", 0},
    {K::Item, "mnuPopQuitGame", "popMain", "Quit game", "Ctrl+Q", -1, "", 0},
    // Its shortcut (the main keyboard's minus key) does nothing.
    {K::Separator, "", "popMain", "", "-", -1, "", 0},
    {K::Item, "mnuPopCardCounter", "popMain", "Card counter", "F8", -1, "", 0},

    {K::Item, "Largeicons1", "popTB", "Large icons", "", -1, "", 0},
    {K::Item, "Smallicons1", "popTB", "Small icons", "", -1, "", 0},
    {K::Separator, "", "popTB", "", "", -1, "", 0},
    {K::Item, "Buttonflat1", "popTB", "Flat button", "", -1, "", 0},
    {K::Item, "Buttonnoflat1", "popTB", "No flat button", "", -1, "", 0},
    {K::Separator, "", "popTB", "", "", -1, "", 0},
    {K::Item, "popXPstyle", "popTB", "XP style", "", -1, "", 0},
    {K::Item, "popWin98style", "popTB", "Win 98 style", "", -1, "", 0},
    {K::Separator, "", "popTB", "", "", -1, "", 0},
    {K::Item, "mnuShowTime", "popTB", "Show time", "", -1, "", 0},
    {K::Item, "mnuShowMoves", "popTB", "Show Moves", "", -1, "", 0},
    {K::Item, "mnuShowScore", "popTB", "Show score", "", -1, "", 0},

    {K::Item, "mnuHideTime", "popTime", "&Hide", "", -1, "", 0},
    {K::Item, "mnuHideMoves", "popMoves", "&Hide", "", -1, "", 0},
    {K::Item, "mnuHideScore", "popScore", "Hide", "", -1, "", 0},
};
// clang-format on

}  // namespace

std::span<const MainCommandRow> MainMenuRows() { return kMainMenuRows; }
std::span<const MainCommandRow> PopupMenuRows() { return kPopupRows; }

const MainCommandRow* FindCommandRow(const std::string& name)
{
    for (std::span<const MainCommandRow> rows : {MainMenuRows(), PopupMenuRows()}) {
        for (const MainCommandRow& row : rows) {
            if (name == row.name)
                return &row;
        }
    }
    return nullptr;
}

std::string PlainCaption(const std::string& caption)
{
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != '&')
            continue;
        plain += caption[i];
    }
    while (!plain.empty() && plain.back() == '.')
        plain.pop_back();
    return plain;
}

std::string CommandNotAvailableText(const std::string& caption)
{
    // A caption that carries quotes of its own is not quoted again.
    const std::string plain = PlainCaption(ExpandTextMacros(caption));
    const std::string quoted = plain.find('"') == std::string::npos ? "\"" + plain + "\"" : plain;
    return quoted + " is not available in this version of " + ApplicationTitle + ".";
}

void ShowCommandNotAvailable(const std::string& caption) { ShowInfo(CommandNotAvailableText(caption)); }
