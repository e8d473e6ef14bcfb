#pragma once
// Move execution: every change of the table that the player causes, once the rules have allowed
// it, goes through ExecuteMove with an action name. It records the undo snapshot, moves the card
// codes between the pile strings, sets the moving picture down and redraws what changed, tells
// the card counter, plays the move's sound, counts the move, updates the score and the won flag,
// turns uncovered tableau cards face up, clears the redo history and runs the special families'
// follow-ups.
//
// Action names: "Dest" + n and "Dest_Autoplay" + n (a foundation), "Fila" + n (a tableau pile),
// "Appogg" + n (a reserve), "Waste" (the second waste), "Stock02" (the waste), and the table
// actions that the stock code carries out ("Mazzo...", "Add_Tableau...", "Add_Reserve...",
// "Fill_Tableaus", "Selezionate_...", "Stock_To_Pile_Monte_Carlo"). Pile numbers count from 1.

// std
#include <functional>
#include <string>

// What a table action (stock click, row deal, refill, selection removal) reports back to the
// common tail of ExecuteMove.
struct TableActionResult {
    bool handled = false;      // the name belongs to a table action
    bool done = false;         // it did something
    bool runTail = true;       // false: it ended before the common tail (special family 60)
    bool fromTableau = false;  // cards left a tableau pile
    int lowestCardY = 0;       // window y of the lowest card it placed (0: none)
};

// The steps of parts built on top of move execution, each installed by its owner. An empty step
// is skipped; an empty win test answers "not won".
struct MoveFollowUps {
    std::function<bool()> isGameWon;
    std::function<void()> updateScore;
    std::function<void(int foundation)> sortFoundation;
    std::function<void(int tableauPile)> moveCompletedSequence;
    std::function<void()> triggerFillTableaus;
    std::function<void(int foundation)> markFullFoundations;
    std::function<void()> adjustTableScrollBar;
    std::function<void()> endGame;
    // The stock actions, row deals, refills and selection removals.
    std::function<TableActionResult(int card, const std::string& action)> tableAction;
};
void SetMoveFollowUps(MoveFollowUps followUps);
MoveFollowUps& CurrentMoveFollowUps();

// Carries out the action. runLength tells how many cards move: 1 is the card alone, wherever it
// lies; more (for "Fila" + n only) is the run from the card to the top of its pile. The result is
// true when something was carried out.
//
// A move that cannot be carried out is refused before anything happens (false, nothing counted):
// a card that is not on the table, a pile number outside the game's piles, and, while the opening
// of a game with FirstMoveToFoundation is running, anything but a tableau card to a foundation.
bool ExecuteMove(int card, const std::string& action, int runLength = 1);

// The opening restriction of games with FirstMoveToFoundation: false when the move must be
// refused. With an action name only a tableau card to a foundation passes.
bool FirstMoveAllowed(int card, const std::string& action);

// The Draw (run-move rule -17): the buried card is taken out of tableau pile `pileNumber` (from 1)
// and put on top of the same pile, flies from the pile's origin to its new place, and the pile is
// redrawn. (Move legality then marks the Draw as used and the move in the undo log.)
void CarryOutDraw(int card, int pileNumber);

// Puts the Draw into move legality's hands (SetDrawMoveHandler). The engine's start-up calls it.
void InstallMoveExecution();
