#pragma once
// Every legal action of the position on the table, of every kind the games are played by: a card
// or a run from one pile to another, a click on the stock or the second waste (a deal, a turn, a
// redeal), a click on a pile of the families that play by pile clicks, and a selection completed
// (a pair, a sum, a lone king, a stretch of a row, an exchange).
//
// The list is not a second copy of the rules: each candidate is put to the routines that mouse
// play runs, in their asking mode. A move is offered as a clicked card to the automatic-move
// machinery while the hint mode only reports the targets the drop routine accepts; a stock or pile
// click is a press in the hint mode; a selection is clicked card by card through the selection
// rules while they only answer whether the card is taken and whether the selection completes. The
// table is left as it was.
//
// PlayLegalAction carries an action out through the same routines (as the demonstration makes a
// move: no hint arrow, the game not counted). A search over positions takes a snapshot, plays an
// action and puts the snapshot back (TakeTableSnapshot, RestoreTableSnapshot).

// std
#include <string>
#include <vector>

enum class ActionKind {
    Move,        // card (with the run above it when the rules move runs) from `from` to (toKind, toIndex)
    StockClick,  // a press on stock-group pile `pile` (0 the stock, 2 the second waste)
    PileClick,   // a press on the top of tableau pile `pile` (the families that play by pile clicks,
                 // a face-down top card turned, a column turned round with Ctrl)
    Selection,   // `cards` clicked in this order complete a selection
};

struct LegalAction {
    ActionKind kind = ActionKind::Move;
    int card = 0;
    std::string from;  // the pile the card lies on: "Fila3", "Appogg1", "Dest2", "Mazzo_Vis"
    int toKind = 0;    // the drop routine's kinds: 5 foundation, 4 tableau pile, 6 reserve, 3 the waste
    int toIndex = 0;
    int pile = 0;
    std::vector<int> cards;
    // A move into a fixed place (a gap, a board's square, a row of pairs' card): the place on the
    // target pile, from 1; 0 for a move onto the pile's top.
    int slot = 0;
    // A pile press made with Ctrl held (a column turned round).
    bool ctrl = false;
    bool operator==(const LegalAction&) const = default;
};

// The legal actions of the position, moves first (in the order the automatic-move machinery tries
// them: the waste, the reserves, the tableau, the foundations), then the pile and stock clicks,
// then the selections. Empty when no game is in progress.
std::vector<LegalAction> ListLegalActions();

// Whether the game is played by selecting cards (pairs, sums, stretches of a row) rather than by
// moving them: its selections come first in what the hint and the demonstration offer.
bool PlaysBySelections();

// False for a move that only shifts a pile's whole content to an empty pile of the same kind whose
// rules are the same (the position is the same up to the piles' order); true for every other
// action, and for every action of a special family, whose places are not alike.
bool ChangesPosition(const LegalAction& action);

// Where a player's press picks the card up: a point of it that shows, where the table's search at
// a point finds it (a corner of a card whose run or a neighbouring pile covers the rest). False
// when no press reaches it: another pile's cards cover it whole, or it lies where the search finds
// another pile first. The moves of such a card are not listed: mouse play could not make them.
bool CardPressPoint(int card, int& x, int& y);

// Whether two tableau piles take cards by the same rules (first card, direction, building rule and
// its flag) and no rule of the game tells them apart by their places (BuildingCodeReadsPlaces);
// false for a pile number out of range.
bool TableauPilesShareRules(int a, int b);

// A short text naming the action, as the demonstration window describes a step.
std::string DescribeAction(const LegalAction& action);

// Carries the action out through mouse play's routines, with what the release of the mouse runs
// after it (the fill of emptied piles, automatic play when it is on); true when the table changed.
bool PlayLegalAction(const LegalAction& action);

// The position lines before and after an action, which tell whether it changed the table. A search
// that plays hundreds of actions a position keeps one for all of them: the lines are rewritten in
// place, their storage kept from one action to the next.
struct ActionLines {
    std::vector<std::string> before;
    std::vector<std::string> after;
};
bool PlayLegalAction(const LegalAction& action, ActionLines& lines);

// The piles of the table (the position lines, faces included) and the counters a move changes:
// with them whether the game is in progress and the score, which a move that ends the game or
// scores a hand changes, so that a search goes on from a position after another line ended there.
struct TableSnapshot {
    std::vector<std::string> lines;
    int stockPass = 0;
    int dealCounter = 0;
    int gameWon = 0;
    int gameInProgress = 0;
    int stopAutoplay = 0;
    std::string score;
    int moveCount = 0;
    std::vector<int> specialCounters;
    // The undo log's event codes: some rules count what was done (the twenty-count family's drops
    // onto the columns, the deals of a stock that deals three times), and read the count there.
    std::string undoCodes;
};
TableSnapshot TakeTableSnapshot();
// The same into a snapshot kept by the caller, reusing its storage.
void TakeTableSnapshot(TableSnapshot& snapshot);
void RestoreTableSnapshot(const TableSnapshot& snapshot);

// For a search that keeps no history: the undo log reduced to what the rules read of it, so that
// the same position reached along two lines is the same snapshot. One group per code, codes in
// order; each code as many times as the log holds it, at most three (play asks whether a code
// was logged, and whether fewer than three times), the twenty-count family's drops onto the
// columns modulo its cycle.
void CompactUndoCodes();
