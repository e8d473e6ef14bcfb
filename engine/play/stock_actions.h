#pragma once
// The table actions of ExecuteMove that take cards from the stock or remove a selection: the
// stock click (dealing to the waste or the second waste, turning the waste over, the start of a
// redeal), the row deals that put one stock card on each of a group of piles, the refills of empty
// tableau piles, and the removal of the selected cards in the pairing and adding families. They
// run between ExecuteMove's prologue and its common tail, which counts, scores and clears the redo
// history; the engine's start-up installs them as move execution's tableAction.
//
// Action names handled: every name beginning "Mazzo" ("Mazzo_Vis", "Mazzo_Waste",
// "Mazzo_Redeal"), "Add_Tableaus", "Add_Tableaus_Last", "Add_Tableau_" + nn, "Add_Reserves",
// "Add_Reserve_" + n, "Fill_Tableaus", "Selezionate_Dest", "Selezionate_Dest_Deck",
// "Selezionate_Reserve", "Selezionate_Fila" and "Stock_To_Pile_Monte_Carlo".
//
// In a hint (TutorMode 1) an action that could be carried out only shows the stock hint and
// answers done: nothing moves and nothing is recorded. A stock click on an empty stock that may be
// redealt or turned over only shows the stock pressed (StockPressed := 1) and answers done; the
// redeal or the turning over happens on the next call, made while StockPressed is 1 (the mouse-up).

// own
#include "engine/play/move_execution.h"

// std
#include <functional>
#include <string>

// Carries out a table action. handled is false for a name that is not a table action.
TableActionResult RunTableAction(int card, const std::string& action);

// What the stock actions need of parts built beside them; an empty step is skipped.
struct StockActionSteps {
    // Redeal: gathers and lays out the cards again by RedealMethod (the snapshot is already
    // recorded and StockPass raised when it is called).
    std::function<void()> redeal;
    // ShowStockHint (pile): the hint at a stock-group pile (0 stock, 1 waste, 2 second waste).
    std::function<void(int pile)> showStockHint;
};
StockActionSteps& CurrentStockActionSteps();

// Installs RunTableAction as move execution's table action; the other follow-ups stay as they are.
// The engine's start-up calls it.
void InstallStockActions();

// Whether another pass through the stock remains: "unlimited passes" is RedealsAllowed -1;
// otherwise a pass remains while StockPass is below RedealsAllowed. Every place that counts
// passes asks this.
bool StockPassRemains();

// Whether the stock lies off the table and is turned by a press on its waste, which the table shows.
bool StockHiddenBehindWaste();

// Whether a close-up of the rows changes the table: a tableau pile is empty and either the stock
// can fill it or the gap stands before cards.
bool TableauNeedsClosingUp();
