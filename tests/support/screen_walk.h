#pragma once
// A walk through games of the running program with the screen check (screen_check.h) after every
// step of play. The program is the real one (StartProgram), its window driven as a player would:
// clicks and drags on the table, menu commands, the demo window's buttons. For each deal:
//
//   the deal (animated, on the window) and a bookmark inserted;
//   the family's own clicks: memory games a non-matching turn and its turning back, then a
//     matching turn; selection games a pair and a single card; gap games a card moved into a gap;
//     every game a few clicks on the cards it shows;
//   the demo, where it moves, a step at a time, with a pause of the demo window half-way;
//   pause and resume, undo and redo, go to bookmark, the window made smaller and larger, restart.
//
// Every check that finds a difference is a fault: game, deal, step and rectangle are kept, both
// pictures saved when a folder is given. The walk answers every question the program asks the way
// its scripted message boxes do; the caller installs them (and a clock that jumps, so that waits
// and flights take no time).

// own
#include "tests/support/screen_check.h"

// std
#include <functional>
#include <string>
#include <vector>

class TfrmMain;

struct ScreenWalkOptions {
    int demoSteps = 40;   // demo steps per deal at most
    int tableClicks = 6;  // clicks on shown cards per deal
    bool resize = true;   // the window made smaller and back
};

struct ScreenFault {
    int game = 0;
    std::string gameName;
    long long deal = 0;
    int step = 0;  // the check's number within the deal, from 1
    std::string action;
    ScreenCheckResult result;
    std::string pictures;  // where the two pictures were saved (empty when not)

    // "game 650 Concentration, deal 1, step 4 (memory: the miss turned back): window differs ..."
    std::string Describe() const;
};

class ScreenWalk {
public:
    // pictureFolder: where the pictures of a difference go (empty: nowhere).
    ScreenWalk(TfrmMain& form, std::string pictureFolder);

    // Deals game `code` with game number `deal` and walks it; false (nothing checked) when the game
    // could not be dealt.
    bool WalkDeal(int code, long long deal, const ScreenWalkOptions& options = {});
    // The check of the moment, counted as a step of the current deal, named by `action`.
    bool Check(const std::string& action);

    int Games() const { return static_cast<int>(games_.size()); }
    int Deals() const { return deals_; }
    int Checks() const { return checks_; }
    int Skipped() const { return skipped_; }
    const std::vector<ScreenFault>& Faults() const { return faults_; }

    // Told every fault as it is found (the tool prints them), and every check made.
    std::function<void(const ScreenFault&)> onFault;
    std::function<void(int step, const std::string& action, const ScreenCheckResult& result)> onCheck;

    // --- The steps, each followed by a check (usable on their own by a test)
    void ClickCard(int card, const std::string& action);
    void ClickAt(int x, int y);
    void DragTo(int fromX, int fromY, int toX, int toY);
    void Menu(const std::string& name);

private:
    bool Deal(int code, long long deal);
    void MemoryTurns();
    void SelectionClicks();
    void GapMove();
    void TableClicks(int clicks);
    void DemoSteps(int steps);
    void CommandSteps(const ScreenWalkOptions& options);

    TfrmMain& form_;
    std::string pictureFolder_;
    std::vector<int> games_;
    int game_ = 0;
    long long deal_ = 0;
    int step_ = 0;
    int deals_ = 0;
    int checks_ = 0;
    int skipped_ = 0;
    std::vector<ScreenFault> faults_;
};

// The built-in games of the games file the program has loaded, by code.
std::vector<int> BuiltInGameCodes();
// A smaller set holding one game of every special family and of every layout kind (each layout
// code of the stock group, foundations, tableau, reserves and second waste, each tableau fan type):
// each time the game that adds the most kinds not held yet, in code order.
std::vector<int> RepresentativeGameCodes(const std::vector<int>& codes);
