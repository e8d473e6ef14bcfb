#pragma once
// The celebration of a won game: random cards stamped over the table in one of six patterns for a
// set time, on the window and into TableBuffer, so that the pattern stays on the table until the
// next full redraw. The animation runs inside the call, letting waiting events through at
// intervals; it ends when its time is up or as soon as SharedFlags.WinAnimationRunning is cleared
// (a click or key while the input gate ends displays, a new game, the close of the window).
//
// Every wait goes through the program clock (Services::Clock()), so a test's fake clock runs a
// whole animation without sleeping.

// std
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The six styles, in the order "(Random)" picks from.
inline const std::array<std::string, 6> WinningAnimationStyles = {"Festoons",      "Circles",     "Lines",
                                                                  "Open order",    "Left to right", "Up to down"};
inline const std::string RandomWinningAnimation = "(Random)";

// Where and how the cards are stamped. The window is the table's visible area (the table is a
// widget of its own under the menu and the toolbars), so window and client sizes are the same
// here; bottom is the last row the cards may reach (the table has no status bar over it).
struct WinningStage {
    int top = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    int bottom = 0;
    int cardWidth = 0;
    int cardHeight = 0;
    // SettingsRecord.Speed_Move_Card: the pace of every style (Lines waits it whole, the others half).
    int speed = 0;
    // Draws a card at a window place on the window (onWindow) or into TableBuffer.
    std::function<void(int code, int x, int y, bool onWindow)> draw;
    // Lets the waiting events through once (a click may clear the running flag there).
    std::function<void()> processMessages;
    // A wait that lets no event through.
    std::function<void(int ms)> wait;

    // False for an area in which no card can be placed (a minimised window).
    bool HasArea() const { return windowWidth > 0 && windowHeight > 0 && clientWidth > 0 && clientHeight > 0; }
};

// The stage of the running program: the table's visible area, the current card size and speed,
// DrawCard on the window and into TableBuffer, WaitWithMessages (0) and BusyWait.
WinningStage ProgramWinningStage();

// Runs one animation to its end. An empty style takes the style and the seconds from the
// preferences "Winning_Animations" (default "(Random)") and "Winning_Animations_Time" (default
// 30); "(Random)" picks one of the six. A name that is none of them draws nothing. The running
// flag is 1 during the call and 0 after it.
void PlayWinningAnimation(const std::string& style = "", int seconds = 0);

// One style on a stage until the program clock reaches endTick (milliseconds) or the running flag
// is cleared; the flag is cleared when the time is up.
void RunWinningStyle(const std::string& style, const WinningStage& stage, std::int64_t endTick);

// The points of the circle the Circles style walks: the outline of a circle of that radius in a
// square of twice the radius (its top-left corner the origin), every fourth pixel row, first down
// the right half and then up the left half. Entries 0 to maxIndex; those without a point hold
// NoCirclePoint.
inline constexpr int NoCirclePoint = -10000;
void CircleOutlinePoints(int radius, int maxIndex, std::vector<int>& xs, std::vector<int>& ys);
