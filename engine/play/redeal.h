#pragma once
// Redeals: when the stock is exhausted (or, for RedealMethod 6, at any stock click) a game may
// gather the cards of its tableau, waste or reserves and lay them out again in the way its
// RedealMethod selects. Redeal is called by the stock action of ExecuteMove, after it has recorded
// the undo snapshot and raised StockPass; the move is counted and scored by ExecuteMove's tail.
// Every redeal is animated card by card with the player's input dropped (the table is busy), and
// the same position always redeals the same way: nothing in it is random.

// std
#include <string>
#include <vector>

// Carries out one redeal by RedealMethod.
void Redeal();

// Gathers one card: it is taken out of its pile (which is repainted) and flies from (fromX, fromY)
// to the collecting pile's place (its back when it is face down).
void RedealStep(int card, int fromX, int fromY, const std::string& collectingPile);
// Deals one card back: the collecting pile's place first shows what remains there (its empty
// place when nextCard is 0; a back when nextCard is face down or showBack; else nextCard's face),
// then the card flies from there to (toX, toY).
void RedealDealStep(int card, int toX, int toY, int nextCard, const std::string& collectingPile, bool showBack);

// Method 7: every tableau pile of more than one card brings its bottom card to its top, face up.
void RotatePileTops();
// Method 13: the pile that this pass sows keeps its top card; the cards below it go one each to
// the tableau piles from the first.
void SowPile();
// Method 19: the top cards move one pile along the row of piles 1 to 8, in the other direction at
// each redeal, until one pile is left.
void RedealAlternate();
// Method 20: once per game, the waste's bottom cards go to reserves 1 to 8.
void DealWasteToReserves();
// Whether a redeal now would change the table: false for method 20 once its deal to the reserves
// has been made (the undo log holds it), when a redeal finds nothing to do. The stock then offers
// no redeal, to the player's click or to the hint, the demonstration and the solver.
bool RedealChangesTable();
// Method 16: the stock's fixed reordering.
void ReorderStock();

// The fixed reordering of gathered cards (methods other than 12 and 15): exposed for tests.
std::vector<int> ReorderGatheredCards(std::vector<int> gathered);
