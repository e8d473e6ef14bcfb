#pragma once
// The search over the actions the engine lists as legal (ListLegalActions), for every game: nothing
// here knows a rule of any game.
//
// It is best first: the position that looks nearest to a win (cards on the foundations, empty piles
// and cells, few cards over those the foundations want next, in the columns and in a waste turned
// only once; a board of a family of its own without foundations or stock, by the family's score) is
// searched next. A family won only within a number of moves is searched no further than that. The
// cards wanted next are those within two steps of a foundation's top in its own direction (kings
// down, a turn at the king, a base the deal sets); where the foundations stop short of the king,
// the higher cards count as home on a reserve. Positions already reached are kept in a table of
// hashes; piles the rules treat alike (free cells, and the tableau piles of a game whose piles all
// share one rule that reads no pile's place) count as one whatever their order, where only the
// foundations take cards a foundation counts by its size and the cards its top takes next (Tam
// O'Shanter's, up regardless of suit from any ace, whatever their suits and order), and of the
// empty foundations that share their rules a card goes to the first only; moves that take a card
// back off a foundation are searched only in the last pass, over every move; the first passes start
// only the first of empty foundations of the same settings even where their rule reads the
// foundation's number (a group that takes each suit once). Where no pile but the foundations takes
// a card, the first passes send a card home at once unless another card could go onto the same
// foundation. Where a foundation has a rule of its own (by twos, by threes), its own test tells
// which cards it takes next; in a game whose places hold one card each, a card a foundation takes
// within its next four (by that test) counts for its place, and the first passes put no other card
// there. A first pass makes a safe move to a foundation (a card at most two ranks above the lowest
// foundation; never a card that starts a foundation whose rule reads the other piles, which chooses
// what they take) at once; when it passed other moves by and found no win, a second pass searches
// every move. A press that turns a face-down card is made at once in every pass (it takes nothing
// away). Where the foundations take only whole suits (Spider and its kin), the promise counts the
// runs built in suit (each card the more the longer the run under it), the empty columns (but for
// those that take only one rank) and the face-down cards instead of the cards the foundations want
// next, a suit sent home a little more than its run, the first pass leaves out a run moved off the
// card it continues in suit to a worse place and a run moved from one card of another suit to
// another such card, and the best-first search has most of the budget. In every game the first pass
// leaves out a card moved off the card it builds on onto that card's twin (two decks): such a move
// only shuffles equal runs. The best-first search has half of a deal's budget; when it finds no win
// in it, a depth-first search (the most promising child first) has the rest, which wins the deals
// where the estimate of promise misleads; where a stock click deals onto 20 piles or more, it
// counts each card dealt out of the stock as one sent home, so that it deals the stock out. While
// it searches, the table draws nothing. Each deal gets a node and a time budget (default 200000
// nodes, 60 s) and ends winnable (with its winning line), unwinnable (every position reached was
// searched) or undecided (the budget ran out first, or an action the engine listed as legal did not
// play, or it listed none on a special family's fresh deal: then the search proves nothing).
//
// Where a rule reads the undo history back as far as it goes (Second Row's stock), each position
// carries its line's history, kept as what each step changed of its parent's.

// own
#include "engine/hints/hints.h"
#include "engine/params/game_params.h"
#include "tools/solve/solve_result.h"

// std
#include <cstddef>
#include <memory>

class SearchTableServices;

// Whether the game on the table is won: while it goes on, by the family's win test (or the win flag
// its play set); once a move has ended it, by the verdict the end of the game recorded (which
// weighs a target score, and clears the flag).
bool GameEndsWon();

// Whether no move made from the position on the table can end the game won any more: the moves
// of a family that wins only within a number of moves are spent.
bool MovesSpent();

// Position lines: 3 of the stock group, then the foundations, the tableau piles and the reserves
// (WritePositionLines).
constexpr std::size_t SolveFirstFoundationLine = 3;
constexpr std::size_t SolveFirstTableauLine = SolveFirstFoundationLine + MaxFoundations;
constexpr std::size_t SolveFirstReserveLine = SolveFirstTableauLine + MaxTableauPiles;

// The search's services installed for the lifetime of the guard (the table's services without
// their drawing: the geometry and the hit tests stay, no pile, card, mark or buffer is drawn); the
// table's own after it. The replay through mouse play runs on the table's own services.
class SearchTable {
public:
    SearchTable();
    ~SearchTable();
    SearchTable(const SearchTable&) = delete;
    SearchTable& operator=(const SearchTable&) = delete;

private:
    std::unique_ptr<SearchTableServices> services_;
};

class LegalActionSearch;

// One deal searched over the engine's legal actions within a node and a time budget. Run deals
// deal `number` itself and leaves the table where the search left it.
class DealSearch {
public:
    DealSearch(long long nodeBudget, double secondsBudget, AlikePiles alike);
    ~DealSearch();
    DealSearch(const DealSearch&) = delete;
    DealSearch& operator=(const DealSearch&) = delete;

    SolveResult Run(long long number);

private:
    std::unique_ptr<LegalActionSearch> search_;
};
