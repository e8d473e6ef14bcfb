#pragma once
// Filling empty piles: many games refill an empty tableau pile (and some an empty reserve) at once
// from the waste, the stock, a reserve or another pile, by the game's FillRule (24 rules). Every
// fill card flies and is carried out through ExecuteMove, but is neither counted nor an undo step
// of its own: it belongs to the move that emptied the place, so one undo takes both back. The
// exception is rule 15, whose fill follows a completed selection rather than a move: it counts as
// one move and one undo step of its own.

// std
#include <string>

// Applies the fill rule once. True when at least one place was filled or, for the rules that
// count a place as soon as it is found, found to need filling. While a hint is shown it only
// reports what it would fill and moves nothing. Runs under the table's busy guard; a fill stops
// when the table changed during one of its waits.
bool AutoFillTableaus();

// Special family 80's stock click: every gap in the first ten places of a tableau pile, and every
// place that makes a pile as long as the longest, receives the stock's top card. One move and one
// undo step when a card was placed; nothing recorded otherwise.
bool FillGapsFromStock();

// The opening of games with FirstMoveToFoundation (while FillPhase is 0): false when the move must
// be refused (a card not on a tableau pile, or an action other than "Dest..."); otherwise true, and
// every candidate kind that is not a foundation (5) becomes -1. Always true outside the opening.
bool FoundationOnlyDropFilter(int card, const std::string& action, int& kind1, int& kind2, int& kind3, int& kind4);

// Games with FillAfterFirstMove: after the move that opened the game (FillPhase 1), deals one
// stock card to every empty tableau pile once ("Fill_Tableaus").
void TriggerFillTableaus();
