#pragma once
// The engine's entry points as the main window calls them: the table's mouse down, move and up,
// the double click, the end of a hint display, presenting the back buffer, the pause, the timed
// steps of the special families, and the end of the run (end of game, holding it, sounds, the
// engine's objects). The window calls them only through this table of routes, so that tests can
// record the calls and the parts of the engine that are not built yet plug in at one place
// (DefaultEngineRoutes).

// std
#include <cstdint>
#include <functional>

enum class TableMouseButton { Left, Right, Middle };

// The keys and buttons held during a mouse event, and when the player made it.
struct TableShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool left = false;
    bool right = false;
    bool middle = false;
    // The moment on the program's clock at which the player pressed; -1: when it is handled.
    std::int64_t madeAtMs = -1;
};

struct EngineRoutes {
    // PlayMouseDown (button, shift state, x, y) in table coordinates.
    std::function<bool(TableMouseButton, const TableShiftState&, int, int)> playMouseDown;
    std::function<void(int, int)> playMouseUp;
    std::function<void(int, int)> tableMouseMove;
    // StockPressPoint (x, y): where a press turns the stock (the waste's place for a hidden stock);
    // false when no press turns it now.
    std::function<bool(int&, int&)> stockPressPoint;
    // DoubleClickMove for a double click.
    std::function<void()> doubleClickMove;
    // StopHintMode (force).
    std::function<void(bool)> stopHintMode;
    // Copies the visible part of the back buffer to the window.
    std::function<void()> presentBackBuffer;
    // RedrawTable: layout, background and the whole table after a change of size.
    std::function<void()> redrawTable;
    // ApplyTableScroll: the scroll bar moved to a new position.
    std::function<void(int)> applyTableScroll;
    // SetPause (on).
    std::function<void(bool)> setPause;
    // The one-second timer's step of the special families with timed actions.
    std::function<void()> specialFamilyTimerStep;
    // EndGame: a game still in progress is recorded; true when it was won.
    std::function<bool()> endGame;
    // HoldCurrentGame: the game is kept for the next start; false (the player told) when it could
    // not be saved and stays on the table.
    std::function<bool()> holdCurrentGame;
    std::function<void()> stopSounds;
    // DoneGameEngine: the engine's objects are freed.
    std::function<void()> doneGameEngine;
};

// What the program runs with: the engine's and the table's routines where they exist, else steps
// that do nothing (a table that accepts no click yet).
EngineRoutes DefaultEngineRoutes();
