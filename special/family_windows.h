#pragma once
// What the special families show outside the table: the cribbage panels of the main window, the
// cribbage square's score dialog and the memory games' result dialog. The families fill the
// values; the main window installs the routines that show them (none while it is not there, as
// in the rules' tests, which read the values back instead).

// own
#include "special/cribbage.h"

// std
#include <functional>
#include <string>

// Family 76: the score panel (hand, crib, their sums and the running total) and the info panel.
struct CribbagePanels {
    bool scoreVisible = false;
    CribbageScore hand;
    CribbageScore crib;
    int previous = 0;  // the score before this deal
    int total = 0;     // previous plus this deal's points; the game's score
    std::string info;  // the instruction line
    std::string dealsLeft;
    // Where the panels go on the table (window coordinates): below the row of places.
    int left = 0;
    int top = 0;
};

// The result page of a memory game: one line for matches and one for misses, as
// "count x points = total", then the start, the total and the score to win.
struct MemoryEndPage {
    int family = 0;
    bool won = false;
    std::string page;       // "Pairs", "Ace-To-King", "Forget me not", "Concentration"
    std::string groupCaption;  // "Grid: 6 x 4", "Cards: 52 "...
    int matches = 0;
    int eachMatch = 0;
    int totalMatches = 0;
    int misses = 0;
    int eachMiss = 0;
    int totalMisses = 0;
    int start = -52;
    int total = 0;
    int scoreToWin = 0;
};

struct FamilyWindowRoutines {
    // Shows or hides the two cribbage panels with these values.
    std::function<void(const CribbagePanels&)> showCribbagePanels;
    // Shows the square's score table modally.
    std::function<void(const CribbageSquareScore&)> showCribbageSquareScore;
    // Shows a memory game's result modally.
    std::function<void(const MemoryEndPage&)> showMemoryEnd;
};

// The routines in use; start-up sets them from the main window and clears them at shut-down.
FamilyWindowRoutines& FamilyWindows();
// The cribbage panels' values as the families set them last.
CribbagePanels& CurrentCribbagePanels();
// Sends the current values to the main window's panels.
void RefreshCribbagePanels();
