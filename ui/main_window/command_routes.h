#pragma once
// The routines outside the main window that its commands call: undo and redo, the hint and the
// demonstration's move finder, automatic play, restarting, saving and bookmarks through the
// records, the series. The window calls them only through this table, so that tests record the
// calls and parts built later plug in at one place (DefaultCommandRoutes). A route left empty
// means the routine is not part of the program yet: its command then tells the player so
// (ShowCommandNotAvailable).

// std
#include <functional>

struct CommandRoutes {
    // UndoRedoMove (true) / (false).
    std::function<void()> undo;
    std::function<void()> redo;
    // LoadGame in restart mode (2): the current deal from its start.
    std::function<void()> restartGame;
    // SaveGame in file mode (1).
    std::function<void()> saveGame;
    // InsertBookmark / GoToBookmark.
    std::function<void()> insertBookmark;
    std::function<void()> goToBookmark;
    // AutoplayToFoundations (false): true when a card moved; AutoFillTableaus.
    std::function<bool()> autoplayToFoundations;
    std::function<void()> autoFillTableaus;
    // SuggestMove (mode): mode 0 shows a legal move, mode 1 makes one demonstration move; true
    // when there was a move.
    std::function<bool(int)> suggestMove;
    // PlayRandomGame (mode): 1 favourites, 2 all games, minus a game type.
    std::function<void(int)> playRandomGame;
    // PlayNextSeriesGame (skip) and QuitSeries (confirm, open the manager).
    std::function<void(bool)> playNextSeriesGame;
    std::function<void(bool, bool)> quitSeries;
    // ShowPilesInfo and ShowHiddenCards (mode).
    std::function<void()> showPilesInfo;
    std::function<void(int)> showHiddenCards;
    // The clear-values dialog (ShowClearValuesDialog) of the statistics.
    std::function<void()> showClearValues;
};

// What the program runs with: the routines that exist, empty routes for the others.
CommandRoutes DefaultCommandRoutes();
