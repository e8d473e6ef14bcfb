// Every built-in game of data/games played on a fixed position through the mouse routines: for
// each game the rule that makes it that game (the rule its source's first comment names), as a
// drag, a stock click or a deal. Every gesture leaves each card of the deck on the table once.

// own
#include "core/card_numbers.h"
#include "core/shared_tables.h"
#include "engine/game_params.h"
#include "engine/games_catalogue.h"
#include "engine/implemented_codes.h"
#include "engine/main_game.h"
#include "engine/move_execution.h"
#include "engine/scoring.h"
#include "engine/table_model.h"
#include "special/special_families.h"
#include "tests/support/mouse_play_fixture.h"

// std
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int Heart(int rank, int deck = 0) { return PlayCard(rank, PlaySuit::Hearts, deck); }
constexpr int Diamond(int rank, int deck = 0) { return PlayCard(rank, PlaySuit::Diamonds, deck); }
constexpr int Club(int rank, int deck = 0) { return PlayCard(rank, PlaySuit::Clubs, deck); }
constexpr int Spade(int rank, int deck = 0) { return PlayCard(rank, PlaySuit::Spades, deck); }

// The cards of one suit from rank `high` down to rank `low`.
std::vector<int> SuitDown(int suit, int high, int low)
{
    std::vector<int> cards;
    for (int rank = high; rank >= low; --rank)
        cards.push_back(PlayCard(rank, suit));
    return cards;
}

// The cards of one suit from rank `low` up to rank `high`, as a foundation holds them.
std::vector<int> SuitUp(int suit, int low, int high)
{
    std::vector<int> cards = SuitDown(suit, high, low);
    std::reverse(cards.begin(), cards.end());
    return cards;
}

// A run down from the king to the two whose suits follow `suits` in turn.
std::vector<int> KingToTwo(const std::vector<int>& suits)
{
    std::vector<int> cards;
    for (int rank = 13, k = 0; rank >= 2; --rank, ++k)
        cards.push_back(PlayCard(rank, suits[static_cast<std::size_t>(k) % suits.size()]));
    return cards;
}

struct ScenarioPile {
    std::string pile;
    std::vector<int> cards;
};

// Columns Fila1 to Fila`columns` holding `size` cards each, taken in card order from the first deck
// but for the cards `kept` (which the row places itself), followed by the piles of `more`.
std::vector<ScenarioPile> FullColumns(int columns, int size, const std::vector<int>& kept,
                                      std::vector<ScenarioPile> more)
{
    std::vector<ScenarioPile> piles;
    int card = 1;
    for (int k = 1; k <= columns; ++k) {
        ScenarioPile pile{"Fila" + std::to_string(k), {}};
        while (static_cast<int>(pile.cards.size()) < size) {
            if (std::find(kept.begin(), kept.end(), card) == kept.end())
                pile.cards.push_back(card);
            ++card;
        }
        piles.push_back(std::move(pile));
    }
    piles.insert(piles.end(), more.begin(), more.end());
    return piles;
}

struct ScenarioCount {
    std::string pile;
    int cards;
};

enum class Gesture { Drag, StockClick, Clicks };

struct CatalogueScenario {
    int code;
    const char* rule;
    std::vector<ScenarioPile> position;
    const char* restTo;  // where the deck's other cards lie (face down on the stock)
    Gesture gesture;
    int card;                            // the card dragged
    const char* pile;                    // the pile it is dropped on
    std::vector<ScenarioPile> expected;  // piles holding exactly these cards afterwards
    std::vector<ScenarioCount> counts;   // piles holding this many cards afterwards
    std::vector<int> faceDown = {};      // cards of the position lying face down
    std::vector<int> faceUpAfter = {};   // cards that must be face up afterwards
    int foundationBase = 0;              // every foundation's base rank (0: the game's own)
    int stockPass = 1;                   // the pass through the stock that is running
    const char* knownFault = nullptr;    // an engine fault that keeps the row from passing
    std::vector<int> clicks = {};        // Gesture::Clicks: the cards clicked in turn
    int wonAfter = -1;                   // 1: the gesture ends the game as won, 0: it does not (-1: not looked at)
    int dealCount = 0;                   // the stock cards turned so far, as the deal counter holds them
};

constexpr Gesture kDrag = Gesture::Drag;
constexpr Gesture kStockClick = Gesture::StockClick;
constexpr Gesture kClicks = Gesture::Clicks;

// Scenarios whose cards fill no more than a few piles: the others lie on restTo.
const std::vector<CatalogueScenario> kOwnScenarios = {
    // --- Klondike family
    {1,
     "a queen does not fill an empty column",
     {{"Fila2", {Spade(13)}}, {"Fila3", {Heart(12)}}},
     "Mazzo",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {}}, {"Fila3", {Heart(12)}}},
     {}},
    {1,
     "a king fills an empty column",
     {{"Fila2", {Spade(13)}}, {"Fila3", {Heart(12)}}},
     "Mazzo",
     kDrag,
     Spade(13),
     "Fila1",
     {{"Fila1", {Spade(13)}}, {"Fila2", {}}},
     {}},
    {2,
     "a stock click turns three cards to the waste",
     {{"Fila1", {Spade(13)}}},
     "Mazzo",
     kStockClick,
     0,
     "",
     {{"Mazzo_Vis", {Spade(12), Spade(11), Spade(10)}}},
     {{"Mazzo", 48}}},
    {14,
     "any card fills an empty column",
     {{"Fila2", {Heart(12)}}},
     "Mazzo",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {Heart(12)}}, {"Fila2", {}}},
     {}},
    {14,
     "the stock is gone through once",
     {{"Fila1", {Spade(13)}}},
     "Mazzo_Vis",
     kStockClick,
     0,
     "",
     {},
     {{"Mazzo", 0}, {"Mazzo_Vis", 51}}},
    {16,
     "a card goes on one of the same colour",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Club(12)}}},
     "Mazzo",
     kDrag,
     Club(12),
     "Fila1",
     {{"Fila1", {Spade(13), Club(12)}}, {"Fila2", {}}},
     {}},
    {16,
     "a run of one colour but two suits does not move",
     {{"Fila1", {Club(13)}}, {"Fila2", {Spade(12), Club(11)}}},
     "Mazzo",
     kDrag,
     Spade(12),
     "Fila1",
     {{"Fila1", {Club(13)}}, {"Fila2", {Spade(12), Club(11)}}},
     {}},
    {44,
     "the waste is turned over while a second pass remains",
     {{"Fila1", {Spade(13)}}},
     "Mazzo_Vis",
     kStockClick,
     0,
     "",
     {},
     {{"Mazzo", 102}, {"Mazzo_Vis", 1}}},
    {44,
     "the waste is not turned over in the second pass",
     {{"Fila1", {Spade(13)}}},
     "Mazzo_Vis",
     kStockClick,
     0,
     "",
     {},
     {{"Mazzo", 0}, {"Mazzo_Vis", 103}},
     {},
     {},
     0,
     2},
    {11,
     "a stock click deals one card to each of the seven columns",
     {{"Fila1", {Spade(13)}},
      {"Fila2", {Spade(12)}},
      {"Fila3", {Spade(11)}},
      {"Fila4", {Spade(10)}},
      {"Fila5", {Spade(9)}},
      {"Fila6", {Spade(8)}},
      {"Fila7", {Spade(7)}}},
     "Mazzo",
     kStockClick,
     0,
     "",
     {},
     {{"Fila1", 2}, {"Fila2", 2}, {"Fila3", 2}, {"Fila4", 2}, {"Fila5", 2}, {"Fila6", 2}, {"Fila7", 2}, {"Mazzo", 38}}},
    {10,
     "a stock click deals a card to all eight columns, the empty one too",
     {{"Fila2", {Spade(12)}},
      {"Fila3", {Spade(11)}},
      {"Fila4", {Spade(10)}},
      {"Fila5", {Spade(9)}},
      {"Fila6", {Spade(8)}},
      {"Fila7", {Spade(7)}},
      {"Fila8", {Spade(6)}}},
     "Mazzo",
     kStockClick,
     0,
     "",
     {},
     {{"Fila1", 1},
      {"Fila2", 2},
      {"Fila3", 2},
      {"Fila4", 2},
      {"Fila5", 2},
      {"Fila6", 2},
      {"Fila7", 2},
      {"Fila8", 2},
      {"Mazzo", 89}}},

    // --- FreeCell family: a run moves one card further than the empty cells (no empty column)
    {3,
     "a run of three does not move with one empty cell",
     {{"Fila1", {Spade(13)}},
      {"Fila2", {Heart(12), Spade(11), Heart(10)}},
      {"Fila3", {Club(2)}},
      {"Fila4", {Diamond(2)}},
      {"Fila5", {Club(3)}},
      {"Fila6", {Diamond(3)}},
      {"Fila7", {Club(4)}},
      {"Appogg1", {Heart(2)}},
      {"Appogg2", {Heart(3)}},
      {"Appogg3", {Heart(4)}}},
     "Fila8",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Heart(12), Spade(11), Heart(10)}}},
     {}},
    {3,
     "a run of three moves with two empty cells",
     {{"Fila1", {Spade(13)}},
      {"Fila2", {Heart(12), Spade(11), Heart(10)}},
      {"Fila3", {Club(2)}},
      {"Fila4", {Diamond(2)}},
      {"Fila5", {Club(3)}},
      {"Fila6", {Diamond(3)}},
      {"Fila7", {Club(4)}},
      {"Appogg1", {Heart(2)}},
      {"Appogg2", {Heart(3)}}},
     "Fila8",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {Spade(13), Heart(12), Spade(11), Heart(10)}}, {"Fila2", {}}},
     {}},
    {27,
     "a card goes only on the next higher one of its suit",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Heart(12)}}},
     "Fila8",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Heart(12)}}},
     {}},
    {27,
     "a card goes on the next higher one of its suit",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Spade(12)}}},
     "Fila8",
     kDrag,
     Spade(12),
     "Fila1",
     {{"Fila1", {Spade(13), Spade(12)}}, {"Fila2", {}}},
     {}},
    {21,
     "a queen does not fill an empty column",
     {{"Fila2", {Heart(12)}}, {"Fila3", {Spade(13)}}},
     "Fila8",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {}}, {"Fila2", {Heart(12)}}},
     {}},
    {21,
     "a king fills an empty column and a card goes to the eighth cell",
     {{"Fila2", {Heart(12)}}, {"Fila3", {Spade(13)}}},
     "Fila8",
     kDrag,
     Spade(13),
     "Fila1",
     {{"Fila1", {Spade(13)}}},
     {}},
    {21,
     "the eighth cell takes a card",
     {{"Fila2", {Heart(12)}}},
     "Fila8",
     kDrag,
     Heart(12),
     "Appogg8",
     {{"Appogg8", {Heart(12)}}, {"Fila2", {}}},
     {}},
    {22,
     "a queen does not fill an empty column",
     {{"Fila2", {Heart(12)}}, {"Fila3", {Spade(13)}}},
     "Fila10",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {}}, {"Fila2", {Heart(12)}}},
     {}},
    {22,
     "a card goes only on the next higher one of its suit",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Heart(12)}}},
     "Fila10",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Heart(12)}}},
     {}},
    {22,
     "a card goes on the next higher one of its suit",
     {{"Fila1", {Heart(13)}}, {"Fila2", {Heart(12)}}},
     "Fila10",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {Heart(13), Heart(12)}}, {"Fila2", {}}},
     {}},

    // --- Yukon family: a face-up card moves with every card on it, in order or not
    {4,
     "a face-up card moves with the cards on it and the card under it turns up",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Club(5), Heart(12), Club(3), Diamond(9)}}},
     "Fila7",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {Spade(13), Heart(12), Club(3), Diamond(9)}}, {"Fila2", {Club(5)}}},
     {},
     {Club(5)},
     {Club(5)}},
    {17,
     "a card goes on the next lower one of its suit with the cards on it",
     {{"Fila1", {Spade(8)}}, {"Fila2", {Spade(9), Heart(2)}}},
     "Fila7",
     kDrag,
     Spade(9),
     "Fila1",
     {{"Fila1", {Spade(8), Spade(9), Heart(2)}}, {"Fila2", {}}},
     {}},
    {17,
     "a card of another suit is refused",
     {{"Fila1", {Spade(8)}}, {"Fila2", {Club(9)}}},
     "Fila7",
     kDrag,
     Club(9),
     "Fila1",
     {{"Fila1", {Spade(8)}}, {"Fila2", {Club(9)}}},
     {}},
    {19,
     "a card goes on the next higher one of its suit with the cards on it",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Spade(12), Heart(3)}}},
     "Fila7",
     kDrag,
     Spade(12),
     "Fila1",
     {{"Fila1", {Spade(13), Spade(12), Heart(3)}}, {"Fila2", {}}},
     {}},
    {19,
     "a card of the other colour is refused",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Heart(12)}}},
     "Fila7",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Heart(12)}}},
     {}},

    // --- Forty Thieves family
    {5,
     "a run of two does not move",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Spade(12), Spade(11)}}},
     "Mazzo",
     kDrag,
     Spade(12),
     "Fila1",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Spade(12), Spade(11)}}},
     {}},
    {5,
     "a single card goes on the next higher one of its suit",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Spade(12)}}},
     "Mazzo",
     kDrag,
     Spade(12),
     "Fila1",
     {{"Fila1", {Spade(13), Spade(12)}}, {"Fila2", {}}},
     {}},
    {5,
     "the stock is gone through once",
     {{"Fila1", {Spade(13)}}},
     "Mazzo_Vis",
     kStockClick,
     0,
     "",
     {},
     {{"Mazzo", 0}, {"Mazzo_Vis", 103}}},
    {29,
     "a run in suit moves whole",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Spade(12), Spade(11)}}},
     "Mazzo",
     kDrag,
     Spade(12),
     "Fila1",
     {{"Fila1", {Spade(13), Spade(12), Spade(11)}}, {"Fila2", {}}},
     {}},
    {30,
     "a card goes on one of the other colour",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Heart(12)}}},
     "Mazzo",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {Spade(13), Heart(12)}}, {"Fila2", {}}},
     {}},
    {30,
     "a card of the same suit is refused",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Spade(12)}}},
     "Mazzo",
     kDrag,
     Spade(12),
     "Fila1",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Spade(12)}}},
     {}},
    {31,
     "the twelfth column takes a card",
     {{"Fila12", {Spade(13)}}, {"Fila2", {Spade(12)}}},
     "Mazzo",
     kDrag,
     Spade(12),
     "Fila12",
     {{"Fila12", {Spade(13), Spade(12)}}, {"Fila2", {}}},
     {}},
    // --- Canfield family: an empty column is filled at once from the reserve
    {6,
     "the reserve's top card fills the emptied column",
     {{"Fila1", {Spade(8)}},
      {"Fila2", {Heart(7)}},
      {"Fila3", {Club(2)}},
      {"Fila4", {Diamond(3)}},
      {"Appogg1", {Heart(1), Club(5)}}},
     "Mazzo",
     kDrag,
     Heart(7),
     "Fila1",
     {{"Fila1", {Spade(8), Heart(7)}}, {"Fila2", {Club(5)}}, {"Appogg1", {Heart(1)}}},
     {},
     {},
     {},
     12},
    {6,
     "with the reserve empty, any card fills an empty column",
     {{"Fila1", {Spade(8)}}, {"Fila3", {Club(2)}}, {"Fila4", {Diamond(3)}}},
     "Mazzo",
     kDrag,
     Diamond(3),
     "Fila2",
     {{"Fila2", {Diamond(3)}}, {"Fila4", {}}, {"Appogg1", {}}},
     {},
     {},
     {},
     12},
    {33,
     "the ace goes on the king of its suit's foundation",
     {{"Dest1", SuitUp(PlaySuit::Hearts, 2, 13)}, {"Fila1", {Heart(1)}}},
     "Mazzo",
     kDrag,
     Heart(1),
     "Dest1",
     {{"Fila1", {}}},
     {{"Dest1", 13}},
     {},
     {},
     2},
    {34,
     "the reserve's top card fills the emptied column",
     {{"Fila1", {Spade(8)}},
      {"Fila2", {Spade(7)}},
      {"Fila3", {Club(2)}},
      {"Fila4", {Diamond(3)}},
      {"Fila5", {Club(3)}},
      {"Fila6", {Diamond(4)}},
      {"Fila7", {Club(4)}},
      {"Fila8", {Diamond(5)}},
      {"Appogg1", {Heart(1), Club(5)}}},
     "Mazzo",
     kDrag,
     Spade(7),
     "Fila1",
     {{"Fila1", {Spade(8), Spade(7)}}, {"Fila2", {Club(5)}}, {"Appogg1", {Heart(1)}}},
     {},
     {},
     {},
     12},

    // --- Four Seasons: the foundations' common base rank
    {12,
     "a card of the base rank starts another foundation",
     {{"Dest1", {Club(5)}}, {"Fila1", {Heart(5)}}},
     "Mazzo",
     kDrag,
     Heart(5),
     "Dest2",
     {{"Dest2", {Heart(5)}}, {"Fila1", {}}},
     {},
     {},
     {},
     5},
    {12,
     "a card of another rank does not start a foundation",
     {{"Dest1", {Club(5)}}, {"Fila1", {Heart(6)}}},
     "Mazzo",
     kDrag,
     Heart(6),
     "Dest2",
     {{"Dest2", {}}, {"Fila1", {Heart(6)}}},
     {},
     {},
     {},
     5},
    {12,
     "a king goes on an ace",
     {{"Dest1", {Club(5)}}, {"Fila1", {Heart(1)}}, {"Fila2", {Spade(13)}}},
     "Mazzo",
     kDrag,
     Spade(13),
     "Fila1",
     {{"Fila1", {Heart(1), Spade(13)}}},
     {},
     {},
     {},
     5},

    // --- Baker's Dozen family
    {7,
     "an empty column takes not even a king",
     {{"Fila2", {Spade(13)}}},
     "Fila13",
     kDrag,
     Spade(13),
     "Fila1",
     {{"Fila1", {}}, {"Fila2", {Spade(13)}}},
     {}},
    {7,
     "a card goes on the next higher one whatever its suit",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Heart(12)}}},
     "Fila13",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {Spade(13), Heart(12)}}, {"Fila2", {}}},
     {}},
    {39,
     "an empty column takes not even a king",
     {{"Fila2", {Spade(13)}}},
     "Fila10",
     kDrag,
     Spade(13),
     "Fila1",
     {{"Fila1", {}}, {"Fila2", {Spade(13)}}},
     {}},
    {39,
     "a card goes on the next higher one whatever its suit",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Heart(12)}}},
     "Fila10",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {Spade(13), Heart(12)}}, {"Fila2", {}}},
     {}},
    {38,
     "any card fills an empty column",
     {{"Fila2", {Heart(12)}}},
     "Fila13",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {Heart(12)}}, {"Fila2", {}}},
     {}},
    {40,
     "a queen does not fill an empty column",
     {{"Fila2", {Heart(12)}}, {"Fila3", {Spade(13)}}},
     "Fila13",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {}}, {"Fila2", {Heart(12)}}},
     {}},
    {40,
     "a king fills an empty column",
     {{"Fila2", {Heart(12)}}, {"Fila3", {Spade(13)}}},
     "Fila13",
     kDrag,
     Spade(13),
     "Fila1",
     {{"Fila1", {Spade(13)}}, {"Fila3", {}}},
     {}},

    // --- Beleaguered Castle family: single cards only
    {8,
     "a covered card does not move",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Heart(12), Club(11)}}},
     "Fila8",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Heart(12), Club(11)}}},
     {}},
    {8,
     "a card goes on the next higher one regardless of suit",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Spade(12)}}},
     "Fila8",
     kDrag,
     Spade(12),
     "Fila1",
     {{"Fila1", {Spade(13), Spade(12)}}, {"Fila2", {}}},
     {}},
    {35,
     "an ace dug out of a column starts a foundation",
     {{"Fila1", {Heart(1)}}},
     "Fila8",
     kDrag,
     Heart(1),
     "Dest1",
     {{"Dest1", {Heart(1)}}, {"Fila1", {}}},
     {}},
    {37,
     "a card goes on the next lower one of its suit",
     {{"Fila1", {Spade(8)}}, {"Fila2", {Spade(9)}}},
     "Fila10",
     kDrag,
     Spade(9),
     "Fila1",
     {{"Fila1", {Spade(8), Spade(9)}}, {"Fila2", {}}},
     {}},
    {37,
     "a card of another suit is refused",
     {{"Fila1", {Spade(8)}}, {"Fila2", {Heart(9)}}},
     "Fila10",
     kDrag,
     Heart(9),
     "Fila1",
     {{"Fila1", {Spade(8)}}, {"Fila2", {Heart(9)}}},
     {}},

    // --- Stalactites: nothing is built on the columns
    {20,
     "a column takes no card",
     {{"Fila1", {Spade(8)}}, {"Fila2", {Heart(7)}}},
     "Fila8",
     kDrag,
     Heart(7),
     "Fila1",
     {{"Fila1", {Spade(8)}}, {"Fila2", {Heart(7)}}},
     {}},
    {20,
     "a cell takes a card",
     {{"Fila1", {Spade(8)}}, {"Fila2", {Heart(7)}}},
     "Fila8",
     kDrag,
     Heart(7),
     "Appogg2",
     {{"Appogg2", {Heart(7)}}, {"Fila2", {}}},
     {}},

    // --- Fan family
    {13,
     "a queen does not fill an empty fan",
     {{"Fila2", {Heart(12)}}, {"Fila3", {Spade(13)}}},
     "Fila18",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {}}, {"Fila2", {Heart(12)}}},
     {}},
    {13,
     "a king fills an empty fan",
     {{"Fila2", {Heart(12)}}, {"Fila3", {Spade(13)}}},
     "Fila18",
     kDrag,
     Spade(13),
     "Fila1",
     {{"Fila1", {Spade(13)}}, {"Fila3", {}}},
     {}},
    {42,
     "a fan of three takes no card",
     {{"Fila1", {Heart(5), Spade(6), Diamond(7)}}, {"Fila2", {Club(8)}}},
     "Fila18",
     kDrag,
     Club(8),
     "Fila1",
     {{"Fila1", {Heart(5), Spade(6), Diamond(7)}}, {"Fila2", {Club(8)}}},
     {}},
    {42,
     "a fan of two takes a card one rank up",
     {{"Fila1", {Spade(6), Diamond(7)}}, {"Fila2", {Club(8)}}},
     "Fila18",
     kDrag,
     Club(8),
     "Fila1",
     {{"Fila1", {Spade(6), Diamond(7), Club(8)}}, {"Fila2", {}}},
     {}},
    {42,
     "an empty fan takes not even a king",
     {{"Fila2", {Spade(13)}}},
     "Fila18",
     kDrag,
     Spade(13),
     "Fila1",
     {{"Fila1", {}}, {"Fila2", {Spade(13)}}},
     {}},
    {41,
     "a click on the empty stock deals the fans again in threes",
     {{"Dest1", SuitUp(PlaySuit::Hearts, 1, 13)},
      {"Dest2", SuitUp(PlaySuit::Diamonds, 1, 13)},
      {"Dest3", SuitUp(PlaySuit::Clubs, 1, 13)},
      {"Fila1", {Spade(13), Spade(9)}},
      {"Fila2", {Spade(11), Spade(12), Spade(10)}}},
     "Dest4",
     kStockClick,
     0,
     "",
     {},
     {{"Fila1", 3}, {"Fila2", 2}, {"Fila3", 0}}},
    {41,
     "the third deal is the last",
     {{"Dest1", SuitUp(PlaySuit::Hearts, 1, 13)},
      {"Dest2", SuitUp(PlaySuit::Diamonds, 1, 13)},
      {"Dest3", SuitUp(PlaySuit::Clubs, 1, 13)},
      {"Fila1", {Spade(13), Spade(9)}},
      {"Fila2", {Spade(11), Spade(12), Spade(10)}}},
     "Dest4",
     kStockClick,
     0,
     "",
     {{"Fila1", {Spade(13), Spade(9)}}, {"Fila2", {Spade(11), Spade(12), Spade(10)}}},
     {},
     {},
     {},
     0,
     3},
    {43,
     "a click on the empty stock deals the fans again in threes",
     {{"Dest1", SuitUp(PlaySuit::Hearts, 1, 13)},
      {"Dest2", SuitUp(PlaySuit::Diamonds, 1, 13)},
      {"Dest3", SuitUp(PlaySuit::Clubs, 1, 13)},
      {"Fila5", {Spade(13), Spade(9)}},
      {"Fila9", {Spade(11), Spade(12), Spade(10)}}},
     "Dest4",
     kStockClick,
     0,
     "",
     {},
     {{"Fila1", 3}, {"Fila2", 2}, {"Fila5", 0}, {"Fila9", 0}}},

    // --- Spider family
    {18,
     "the stock deals no row while a column is empty",
     {{"Fila2", {Spade(12)}},
      {"Fila3", {Spade(11)}},
      {"Fila4", {Spade(10)}},
      {"Fila5", {Spade(9)}},
      {"Fila6", {Spade(8)}},
      {"Fila7", {Spade(7)}},
      {"Fila8", {Spade(6)}},
      {"Fila9", {Spade(5)}},
      {"Fila10", {Spade(4)}}},
     "Mazzo",
     kStockClick,
     0,
     "",
     {},
     {{"Fila1", 0}, {"Fila2", 1}, {"Fila10", 1}, {"Mazzo", 95}}},
    {18,
     "the stock deals a row when no column is empty",
     {{"Fila1", {Spade(13)}},
      {"Fila2", {Spade(12)}},
      {"Fila3", {Spade(11)}},
      {"Fila4", {Spade(10)}},
      {"Fila5", {Spade(9)}},
      {"Fila6", {Spade(8)}},
      {"Fila7", {Spade(7)}},
      {"Fila8", {Spade(6)}},
      {"Fila9", {Spade(5)}},
      {"Fila10", {Spade(4)}}},
     "Mazzo",
     kStockClick,
     0,
     "",
     {},
     {{"Fila1", 2}, {"Fila2", 2}, {"Fila10", 2}, {"Mazzo", 84}}},
    {18,
     "a completed run in suit leaves the tableau",
     {{"Fila1", SuitDown(PlaySuit::Spades, 13, 2)}, {"Fila2", {Heart(9), Spade(1)}}},
     "Mazzo",
     kDrag,
     Spade(1),
     "Fila1",
     {{"Fila1", {}}, {"Fila2", {Heart(9)}}},
     {{"Dest1", 13}}},
    {18,
     "a run of two suits does not move",
     {{"Fila1", {Heart(9)}}, {"Fila2", {Spade(8), Club(7)}}},
     "Mazzo",
     kDrag,
     Spade(8),
     "Fila1",
     {{"Fila1", {Heart(9)}}, {"Fila2", {Spade(8), Club(7)}}},
     {}},
    {23,
     "a completed run of one colour leaves the tableau",
     {{"Fila1", KingToTwo({PlaySuit::Spades, PlaySuit::Clubs})}, {"Fila2", {Heart(9), Spade(1)}}},
     "Mazzo",
     kDrag,
     Spade(1),
     "Fila1",
     {{"Fila1", {}}, {"Fila2", {Heart(9)}}},
     {{"Dest1", 13}}},
    {23,
     "a run of two colours does not move",
     {{"Fila1", {Heart(9)}}, {"Fila2", {Spade(8), Heart(7)}}},
     "Mazzo",
     kDrag,
     Spade(8),
     "Fila1",
     {{"Fila1", {Heart(9)}}, {"Fila2", {Spade(8), Heart(7)}}},
     {}},
    {24,
     "a completed run of any suits leaves the tableau",
     {{"Fila1", KingToTwo({PlaySuit::Spades, PlaySuit::Hearts, PlaySuit::Clubs, PlaySuit::Diamonds})},
      {"Fila2", {Heart(9), Spade(1)}}},
     "Mazzo",
     kDrag,
     Spade(1),
     "Fila1",
     {{"Fila1", {}}, {"Fila2", {Heart(9)}}},
     {{"Dest1", 13}}},
    {25,
     "the stock deals no row while a column is empty",
     {{"Fila2", {Spade(12)}},
      {"Fila3", {Spade(11)}},
      {"Fila4", {Spade(10)}},
      {"Fila5", {Spade(9)}},
      {"Fila6", {Spade(8)}},
      {"Fila7", {Spade(7)}}},
     "Mazzo",
     kStockClick,
     0,
     "",
     {},
     {{"Fila1", 0}, {"Fila2", 1}, {"Fila7", 1}, {"Mazzo", 46}}},
    {26,
     "the stock deals a row of seven when no column is empty",
     {{"Fila1", {Spade(13)}},
      {"Fila2", {Spade(12)}},
      {"Fila3", {Spade(11)}},
      {"Fila4", {Spade(10)}},
      {"Fila5", {Spade(9)}},
      {"Fila6", {Spade(8)}},
      {"Fila7", {Spade(7)}}},
     "Mazzo",
     kStockClick,
     0,
     "",
     {},
     {{"Fila1", 2}, {"Fila7", 2}, {"Fila8", 0}, {"Mazzo", 38}}},
    {26,
     "the stock deals no row while a column is empty",
     {{"Fila2", {Spade(12)}},
      {"Fila3", {Spade(11)}},
      {"Fila4", {Spade(10)}},
      {"Fila5", {Spade(9)}},
      {"Fila6", {Spade(8)}},
      {"Fila7", {Spade(7)}}},
     "Mazzo",
     kStockClick,
     0,
     "",
     {},
     {{"Fila1", 0}, {"Fila2", 1}, {"Mazzo", 46}}},

    // --- Scorpion
    {9,
     "the stock deals its three cards to the first three columns",
     {{"Fila1", {Spade(13)}},
      {"Fila2", {Heart(13)}},
      {"Fila3", {Diamond(13)}},
      {"Fila4", {Club(13)}},
      {"Mazzo", {Club(2), Club(3), Club(4)}}},
     "Fila7",
     kStockClick,
     0,
     "",
     {{"Mazzo", {}}, {"Fila4", {Club(13)}}},
     {{"Fila1", 2}, {"Fila2", 2}, {"Fila3", 2}},
     {Club(2), Club(3), Club(4)},
     {Club(2), Club(3), Club(4)}},
    {9,
     "a completed run leaves the tableau",
     {{"Fila1", SuitDown(PlaySuit::Spades, 13, 2)}, {"Fila2", {Heart(9), Spade(1)}}},
     "Fila7",
     kDrag,
     Spade(1),
     "Fila1",
     {{"Fila1", {}}, {"Fila2", {Heart(9)}}},
     {{"Dest1", 13}}},
    {9,
     "a face-up card moves with the cards on it",
     {{"Fila1", {Spade(10)}}, {"Fila2", {Club(2), Spade(9), Heart(3), Diamond(8)}}},
     "Fila7",
     kDrag,
     Spade(9),
     "Fila1",
     {{"Fila1", {Spade(10), Spade(9), Heart(3), Diamond(8)}}, {"Fila2", {Club(2)}}},
     {}},

    // --- Foundations that build by steps of their own
    {45,
     "the second foundation builds by twos in any suit",
     {{"Dest1", {Club(1)}}, {"Dest2", {Heart(2)}}, {"Dest3", {Heart(3)}}, {"Dest4", {Club(4)}}, {"Mazzo_Vis", {Spade(4)}}},
     "Mazzo",
     kDrag,
     Spade(4),
     "Dest2",
     {{"Dest2", {Heart(2), Spade(4)}}, {"Mazzo_Vis", {}}},
     {}},
    {45,
     "the fourth foundation goes on past the king (a queen and four make a three)",
     {{"Dest1", {Club(1)}}, {"Dest2", {Heart(2)}}, {"Dest3", {Heart(3)}}, {"Dest4", {Club(4), Club(8), Club(12)}},
      {"Fila1", {Spade(3)}}},
     "Mazzo",
     kDrag,
     Spade(3),
     "Dest4",
     {{"Dest4", {Club(4), Club(8), Club(12), Spade(3)}}, {"Fila1", {}}},
     {}},
    {45,
     "the waste card goes onto a waste pile",
     {{"Dest1", {Club(1)}}, {"Fila1", {Heart(9)}}, {"Mazzo_Vis", {Spade(4)}}},
     "Mazzo",
     kDrag,
     Spade(4),
     "Fila1",
     {{"Fila1", {Heart(9), Spade(4)}}, {"Mazzo_Vis", {}}},
     {}},
    {45,
     "a card does not move from one waste pile to another",
     {{"Dest1", {Club(1)}}, {"Fila1", {Heart(9)}}, {"Fila2", {Spade(5)}}},
     "Mazzo",
     kDrag,
     Spade(5),
     "Fila1",
     {{"Fila1", {Heart(9)}}, {"Fila2", {Spade(5)}}},
     {}},
    {46,
     "the foundation started with a six builds by threes",
     {{"Dest1", {Club(1)}}, {"Dest2", {Heart(2)}}, {"Dest3", {Heart(3)}}, {"Dest4", {Club(4)}},
      {"Dest5", {Spade(2)}}, {"Dest6", {Diamond(4)}}, {"Dest7", {Spade(6)}}, {"Dest8", {Diamond(8)}},
      {"Mazzo_Vis", {Heart(9)}}},
     "Mazzo",
     kDrag,
     Heart(9),
     "Dest7",
     {{"Dest7", {Spade(6), Heart(9)}}, {"Mazzo_Vis", {}}},
     {}},
    {46,
     "a key card takes nothing",
     {{"Dest1", {Club(1)}}, {"Dest2", {Heart(2)}}, {"Dest3", {Heart(3)}}, {"Dest4", {Club(4)}},
      {"Dest5", {Spade(2)}}, {"Dest6", {Diamond(4)}}, {"Dest7", {Spade(6)}}, {"Dest8", {Diamond(8)}},
      {"Mazzo_Vis", {Spade(3)}}},
     "Mazzo",
     kDrag,
     Spade(3),
     "Dest2",
     {{"Dest2", {Heart(2)}}, {"Mazzo_Vis", {Spade(3)}}},
     {}},
    {47,
     "an ace foundation builds up in suit by twos",
     {{"Dest1", {Heart(1)}}, {"Fila1", {Heart(3)}}},
     "Mazzo",
     kDrag,
     Heart(3),
     "Dest1",
     {{"Dest1", {Heart(1), Heart(3)}}, {"Fila1", {}}},
     {}},
    {47,
     "a two foundation goes on past the queen to the ace",
     {{"Dest5", {Club(2), Club(4), Club(6), Club(8), Club(10), Club(12)}}, {"Fila1", {Club(1)}}},
     "Mazzo",
     kDrag,
     Club(1),
     "Dest5",
     {{"Dest5", {Club(2), Club(4), Club(6), Club(8), Club(10), Club(12), Club(1)}}, {"Fila1", {}}},
     {}},
    {47,
     "a card of another suit is refused",
     {{"Dest1", {Heart(1)}}, {"Fila1", {Spade(3)}}},
     "Mazzo",
     kDrag,
     Spade(3),
     "Dest1",
     {{"Dest1", {Heart(1)}}, {"Fila1", {Spade(3)}}},
     {}},
    {47,
     "an emptied place takes the waste card",
     {{"Fila2", {Spade(3)}}, {"Mazzo_Vis", {Club(7)}}},
     "Mazzo",
     kDrag,
     Club(7),
     "Fila1",
     {{"Fila1", {Club(7)}}, {"Mazzo_Vis", {}}},
     {}},
    {51,
     "the foundation takes twice its top card's rank",
     {{"Dest1", {Heart(6)}}, {"Fila1", {Spade(12)}}},
     "Mazzo",
     kDrag,
     Spade(12),
     "Dest1",
     {{"Dest1", {Heart(6), Spade(12)}}, {"Fila1", {}}},
     {}},
    {51,
     "the next rank up is refused",
     {{"Dest1", {Heart(6)}}, {"Fila1", {Spade(7)}}},
     "Mazzo",
     kDrag,
     Spade(7),
     "Dest1",
     {{"Dest1", {Heart(6)}}, {"Fila1", {Spade(7)}}},
     {}},
    {51,
     "a king waits for the other 48 cards",
     {{"Dest1", {Heart(6)}}, {"Fila1", {Spade(13)}}},
     "Mazzo",
     kDrag,
     Spade(13),
     "Dest1",
     {{"Dest1", {Heart(6)}}, {"Fila1", {Spade(13)}}},
     {}},

    // --- One foundation built up or down round the corner
    {48,
     "any top card starts the foundation",
     {{"Fila1", {Spade(7)}}},
     "Fila13",
     kDrag,
     Spade(7),
     "Dest1",
     {{"Dest1", {Spade(7)}}, {"Fila1", {}}},
     {}},
    {48,
     "an ace goes on a king",
     {{"Dest1", {Heart(13)}}, {"Fila1", {Spade(1)}}},
     "Fila13",
     kDrag,
     Spade(1),
     "Dest1",
     {{"Dest1", {Heart(13), Spade(1)}}, {"Fila1", {}}},
     {}},
    {48,
     "two ranks apart is refused",
     {{"Dest1", {Heart(5)}}, {"Fila1", {Spade(3)}}},
     "Fila13",
     kDrag,
     Spade(3),
     "Dest1",
     {{"Dest1", {Heart(5)}}, {"Fila1", {Spade(3)}}},
     {}},
    {49,
     "a king goes on the ace of spades",
     {{"Dest1", {Spade(1)}}, {"Fila1", {Heart(13)}}},
     "Fila17",
     kDrag,
     Heart(13),
     "Dest1",
     {{"Dest1", {Spade(1), Heart(13)}}, {"Fila1", {}}},
     {}},
    {49,
     "a card is not built on a fan",
     {{"Dest1", {Spade(1)}}, {"Fila1", {Heart(9)}}, {"Fila2", {Club(8)}}},
     "Fila17",
     kDrag,
     Club(8),
     "Fila1",
     {{"Fila1", {Heart(9)}}, {"Fila2", {Club(8)}}},
     {}},
    {52,
     "the king of hearts' foundation takes a queen",
     {{"Dest1", {Spade(1)}}, {"Dest2", {Heart(13)}}, {"Fila1", {Spade(12)}}},
     "Fila17",
     kDrag,
     Spade(12),
     "Dest2",
     {{"Dest2", {Heart(13), Spade(12)}}, {"Fila1", {}}},
     {}},

    // --- Building in any suit but the card's own
    {50,
     "a card does not go on its own suit",
     {{"Fila1", {Heart(9)}}, {"Fila2", {Heart(8)}}},
     "Mazzo",
     kDrag,
     Heart(8),
     "Fila1",
     {{"Fila1", {Heart(9)}}, {"Fila2", {Heart(8)}}},
     {}},
    {50,
     "a card goes on another suit, even of its colour",
     {{"Fila1", {Heart(9)}}, {"Fila2", {Diamond(8)}}},
     "Mazzo",
     kDrag,
     Diamond(8),
     "Fila1",
     {{"Fila1", {Heart(9), Diamond(8)}}, {"Fila2", {}}},
     {}},

    // --- Games of the layout blocks
    {70,
     "a run of two does not move",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Heart(12), Club(11)}}},
     "Mazzo",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Heart(12), Club(11)}}},
     {}},
    {71,
     "a run in alternating colours moves as a unit",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Heart(12), Club(11)}}},
     "Mazzo",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {Spade(13), Heart(12), Club(11)}}, {"Fila2", {}}},
     {}},
    {73,
     "a queen does not fill an empty row",
     {{"Fila2", {Spade(13)}}, {"Fila3", {Heart(12)}}},
     "Fila8",
     kDrag,
     Heart(12),
     "Fila1",
     {{"Fila1", {}}, {"Fila3", {Heart(12)}}},
     {}},
    {73,
     "a king fills an empty row",
     {{"Fila2", {Spade(13)}}, {"Fila3", {Heart(12)}}},
     "Fila8",
     kDrag,
     Spade(13),
     "Fila1",
     {{"Fila1", {Spade(13)}}, {"Fila2", {}}},
     {}},
    {75,
     "nothing is built on the carpet",
     {{"Fila2", {Spade(6)}}, {"Mazzo_Vis", {Heart(5)}}},
     "Mazzo",
     kDrag,
     Heart(5),
     "Fila2",
     {{"Fila2", {Spade(6)}}, {"Mazzo_Vis", {Heart(5)}}},
     {}},
    {75,
     "a space takes the waste card",
     {{"Fila2", {Spade(6)}}, {"Mazzo_Vis", {Heart(5)}}},
     "Mazzo",
     kDrag,
     Heart(5),
     "Fila1",
     {{"Fila1", {Heart(5)}}, {"Mazzo_Vis", {}}},
     {}},
    {77,
     "a run in suit moves as a unit",
     {{"Fila1", {Spade(13)}}, {"Fila2", {Spade(12), Spade(11)}}},
     "Mazzo",
     kDrag,
     Spade(12),
     "Fila1",
     {{"Fila1", {Spade(13), Spade(12), Spade(11)}}, {"Fila2", {}}},
     {}},

    // --- Top cards clicked onto the discard pile a rank up or down, king and ace both ways
    {150,
     "a king goes on an ace of the discard pile",
     {{"Mazzo_Waste", {Spade(1)}}, {"Fila1", {Club(2), Heart(13)}}},
     "Mazzo",
     kDrag,
     Heart(13),
     "Mazzo_Waste",
     {{"Mazzo_Waste", {Spade(1), Heart(13)}}, {"Fila1", {Club(2)}}},
     {}},
    {150,
     "a card one rank down goes on in any suit",
     {{"Mazzo_Waste", {Spade(9)}}, {"Fila3", {Diamond(8)}}},
     "Mazzo",
     kDrag,
     Diamond(8),
     "Mazzo_Waste",
     {{"Mazzo_Waste", {Spade(9), Diamond(8)}}, {"Fila3", {}}},
     {}},
    {150,
     "a card of the same rank stays",
     {{"Mazzo_Waste", {Spade(9)}}, {"Fila2", {Heart(9)}}},
     "Mazzo",
     kDrag,
     Heart(9),
     "Mazzo_Waste",
     {{"Mazzo_Waste", {Spade(9)}}, {"Fila2", {Heart(9)}}},
     {}},
    {150,
     "a covered card stays",
     {{"Mazzo_Waste", {Spade(9)}}, {"Fila1", {Heart(10), Club(4)}}},
     "Mazzo",
     kDrag,
     Heart(10),
     "Mazzo_Waste",
     {{"Mazzo_Waste", {Spade(9)}}, {"Fila1", {Heart(10), Club(4)}}},
     {}},
    {150,
     "a stock click turns one card onto the discard pile",
     {{"Mazzo_Waste", {Spade(9)}}, {"Fila1", {Heart(10)}}},
     "Mazzo",
     kStockClick,
     0,
     "",
     {{"Mazzo_Waste", {Spade(9), Spade(13)}}},
     {{"Mazzo", 49}}},

    // --- Face-down cards played from memory to one foundation; a wrong click costs two stock cards
    {151,
     "an ace starts the empty foundation",
     {{"Fila1", {Club(1)}}},
     "Mazzo",
     kDrag,
     Club(1),
     "Dest1",
     {{"Dest1", {Club(1)}}, {"Fila1", {}}},
     {},
     {Club(1)}},
    {151,
     "a face-down card of the next rank goes up in any suit",
     {{"Dest1", {Heart(3)}}, {"Fila2", {Club(4)}}},
     "Mazzo",
     kDrag,
     Club(4),
     "Dest1",
     {{"Dest1", {Heart(3), Club(4)}}, {"Fila2", {}}},
     {},
     {Club(4)}},
    {151,
     "an ace follows a king",
     {{"Dest1", {Heart(13)}}, {"Fila3", {Spade(1)}}},
     "Mazzo",
     kDrag,
     Spade(1),
     "Dest1",
     {{"Dest1", {Heart(13), Spade(1)}}, {"Fila3", {}}},
     {},
     {Spade(1)}},
    {151,
     "a wrong card stays and two stock cards turn onto the waste",
     {{"Dest1", {Heart(3)}}, {"Fila1", {Club(9)}}},
     "Mazzo",
     kDrag,
     Club(9),
     "Dest1",
     {{"Dest1", {Heart(3)}}, {"Fila1", {Club(9)}}},
     {{"Mazzo_Vis", 2}, {"Mazzo", 48}},
     {Club(9)}},
    // --- Special families
    {460,
     "a run of mixed suits moves as a unit",
     {{"Fila1", {Heart(9)}}, {"Fila2", {Spade(8), Club(7), Heart(6)}}},
     "Mazzo",
     kDrag,
     Spade(8),
     "Fila1",
     {{"Fila1", {Heart(9), Spade(8), Club(7), Heart(6)}}, {"Fila2", {}}},
     {}},
    {460,
     "the stock refuses a row while a column is empty",
     {{"Fila1", {Spade(13)}},
      {"Fila2", {Spade(12)}},
      {"Fila3", {Spade(11)}},
      {"Fila4", {Spade(10)}},
      {"Fila5", {Spade(9)}},
      {"Fila6", {Spade(8)}},
      {"Fila7", {Spade(7)}},
      {"Fila8", {Spade(6)}},
      {"Fila10", {Spade(4)}}},
     "Mazzo",
     kStockClick,
     0,
     "",
     {},
     {{"Fila9", 0}, {"Fila1", 1}, {"Fila10", 1}, {"Mazzo", 95}}},
    {460,
     "the stock deals a row once every column holds a card",
     {{"Fila1", {Spade(13)}},
      {"Fila2", {Spade(12)}},
      {"Fila3", {Spade(11)}},
      {"Fila4", {Spade(10)}},
      {"Fila5", {Spade(9)}},
      {"Fila6", {Spade(8)}},
      {"Fila7", {Spade(7)}},
      {"Fila8", {Spade(6)}},
      {"Fila9", {Spade(5)}},
      {"Fila10", {Spade(4)}}},
     "Mazzo",
     kStockClick,
     0,
     "",
     {},
     {{"Fila1", 2}, {"Fila9", 2}, {"Fila10", 2}, {"Mazzo", 84}}},
    {463,
     "the card in hand goes onto an empty place of the grid",
     {{"Fila1", {Spade(2)}}, {"Mazzo_Vis", {Heart(5)}}},
     "Mazzo",
     kDrag,
     Heart(5),
     "Fila13",
     {{"Fila13", {Heart(5)}}, {"Mazzo_Vis", {}}},
     {}},
    {463,
     "a placed card takes no other card",
     {{"Fila1", {Spade(2)}}, {"Mazzo_Vis", {Heart(5)}}},
     "Mazzo",
     kDrag,
     Heart(5),
     "Fila1",
     {{"Fila1", {Spade(2)}}, {"Mazzo_Vis", {Heart(5)}}},
     {}},
    {463,
     "the stock gives no card while one is in hand",
     {{"Fila1", {Spade(2)}}, {"Mazzo_Vis", {Heart(5)}}},
     "Mazzo",
     kStockClick,
     0,
     "",
     {{"Mazzo_Vis", {Heart(5)}}},
     {{"Mazzo", 50}}},
    {462,
     "a column of four kings leaves for the discard pile, the top card first",
     {{"Fila1", {Heart(13), Diamond(13), Club(13)}}, {"Fila2", {Heart(2)}}, {"Mazzo_Vis", {Spade(13)}}},
     "Mazzo",
     kDrag,
     Spade(13),
     "Fila1",
     {{"Fila1", {}}, {"Fila2", {Heart(2)}}, {"Mazzo_Waste", {Spade(13), Club(13), Diamond(13), Heart(13)}}},
     {}},
    {462,
     "a card of another rank stays off a column",
     {{"Fila1", {Heart(13)}}, {"Mazzo_Vis", {Spade(12)}}},
     "Mazzo",
     kDrag,
     Spade(12),
     "Fila1",
     {{"Fila1", {Heart(13)}}, {"Mazzo_Vis", {Spade(12)}}},
     {}},
    {461,
     "four of a kind on top of a column fly to the discard pile, the top card first",
     {{"Fila1", {Heart(7), Club(7), Spade(7)}}, {"Fila2", {Diamond(7)}}, {"Fila3", {Heart(2)}}},
     "Mazzo",
     kDrag,
     Diamond(7),
     "Fila1",
     {{"Mazzo_Waste", {Diamond(7), Spade(7), Club(7), Heart(7)}}, {"Fila3", {Heart(2)}}},
     {}},
    {461,
     "three of a kind on top stay",
     {{"Fila1", {Heart(7), Club(7)}}, {"Fila2", {Heart(3), Spade(7)}}},
     "Mazzo",
     kDrag,
     Spade(7),
     "Fila1",
     {{"Fila1", {Heart(7), Club(7), Spade(7)}}, {"Fila2", {Heart(3)}}, {"Mazzo_Waste", {}}},
     {}},
    {461,
     "a card of another rank is refused",
     {{"Fila1", {Heart(7)}}, {"Fila2", {Heart(8)}}},
     "Mazzo",
     kDrag,
     Heart(8),
     "Fila1",
     {{"Fila1", {Heart(7)}}, {"Fila2", {Heart(8)}}},
     {}},
    // --- Golf: top cards to the discard pile a rank up or down, no turn between king and ace
    {.code = 152,
     .rule = "a king does not go on an ace",
     .position = {{"Mazzo_Waste", {Spade(1)}}, {"Fila1", {Club(2), Heart(13)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(13),
     .pile = "Mazzo_Waste",
     .expected = {{"Mazzo_Waste", {Spade(1)}}, {"Fila1", {Club(2), Heart(13)}}},
     .counts = {}},
    {.code = 152,
     .rule = "a two goes on an ace in any suit",
     .position = {{"Mazzo_Waste", {Spade(1)}}, {"Fila1", {Heart(13), Club(2)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Club(2),
     .pile = "Mazzo_Waste",
     .expected = {{"Mazzo_Waste", {Spade(1), Club(2)}}, {"Fila1", {Heart(13)}}},
     .counts = {}},
    {.code = 152,
     .rule = "the last table card played with the stock gone wins the game",
     .position = {{"Fila4", {Spade(12)}}},
     .restTo = "Mazzo_Waste",
     .gesture = kDrag,
     .card = Spade(12),
     .pile = "Mazzo_Waste",
     .expected = {{"Fila4", {}}},
     .counts = {{"Mazzo_Waste", 52}},
     .wonAfter = 1},
    // --- Relaxed Golf: as Golf, by the pile's building test, king and ace following each other
    {.code = 153,
     .rule = "a king goes on an ace",
     .position = {{"Mazzo_Waste", {Spade(1)}}, {"Fila1", {Club(2), Heart(13)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(13),
     .pile = "Mazzo_Waste",
     .expected = {{"Mazzo_Waste", {Spade(1), Heart(13)}}, {"Fila1", {Club(2)}}},
     .counts = {}},
    {.code = 153,
     .rule = "a card two ranks away stays",
     .position = {{"Mazzo_Waste", {Spade(7)}}, {"Fila2", {Diamond(9)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Diamond(9),
     .pile = "Mazzo_Waste",
     .expected = {{"Mazzo_Waste", {Spade(7)}}, {"Fila2", {Diamond(9)}}},
     .counts = {}},

    // --- Aces Up: discards under a higher card of the suit, won with an ace on each column
    {.code = 154,
     .rule = "a card is discarded while a higher one of its suit tops another column",
     .position = {{"Fila1", {Heart(5)}}, {"Fila2", {Heart(9)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(5),
     .pile = "Dest1",
     .expected = {{"Dest1", {Heart(5)}}, {"Fila1", {}}, {"Fila2", {Heart(9)}}},
     .counts = {}},
    {.code = 154,
     .rule = "a card stays while no higher one of its suit tops a column",
     .position = {{"Fila1", {Heart(9)}}, {"Fila2", {Heart(5)}}, {"Fila3", {Spade(12)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(9),
     .pile = "Dest1",
     .expected = {{"Dest1", {}}, {"Fila1", {Heart(9)}}},
     .counts = {}},
    {.code = 154,
     .rule = "any top card fills an empty column",
     .position = {{"Fila2", {Heart(5), Club(7)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Club(7),
     .pile = "Fila1",
     .expected = {{"Fila1", {Club(7)}}, {"Fila2", {Heart(5)}}},
     .counts = {}},
    {.code = 154,
     .rule = "a stock click deals a card onto each column",
     .position = {{"Fila1", {Heart(5)}}, {"Fila2", {Heart(9)}}, {"Fila3", {Club(2)}}, {"Fila4", {Club(3)}}},
     .restTo = "Mazzo",
     .gesture = kStockClick,
     .card = 0,
     .pile = "",
     .expected = {},
     .counts = {{"Fila1", 2}, {"Fila2", 2}, {"Fila3", 2}, {"Fila4", 2}, {"Mazzo", 44}}},
    {.code = 154,
     .rule = "the discard that leaves an ace alone on each column wins the game",
     .position = {{"Fila1", {Heart(1)}}, {"Fila2", {Club(1)}}, {"Fila3", {Diamond(1), Spade(13)}}, {"Fila4", {Spade(1)}}},
     .restTo = "Dest1",
     .gesture = kDrag,
     .card = Spade(13),
     .pile = "Dest1",
     .expected = {{"Fila3", {Diamond(1)}}},
     .counts = {{"Dest1", 48}},
     .wonAfter = 1},
    {.code = 154,
     .rule = "a discard with the stock left does not win",
     .position = {{"Fila1", {Heart(1)}}, {"Fila2", {Club(1)}}, {"Fila3", {Diamond(1), Spade(13)}}, {"Fila4", {Spade(1)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Spade(13),
     .pile = "Dest1",
     .expected = {{"Dest1", {Spade(13)}}, {"Fila3", {Diamond(1)}}},
     .counts = {},
     .wonAfter = 0},
    // --- Three Shuffles and a Draw: one buried card pulled to the top after the last redeal
    {.code = 155,
     .rule = "after the last redeal a buried card comes to the top of its fan",
     .position = {{"Fila1", {Heart(5), Club(9), Spade(2)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(5),
     .pile = "Fila1",
     .expected = {{"Fila1", {Club(9), Spade(2), Heart(5)}}},
     .counts = {},
     .stockPass = 3},
    {.code = 155,
     .rule = "before the last redeal a buried card stays",
     .position = {{"Fila1", {Heart(5), Club(9), Spade(2)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(5),
     .pile = "Fila1",
     .expected = {{"Fila1", {Heart(5), Club(9), Spade(2)}}},
     .counts = {},
     .stockPass = 2},

    // --- Hit or Miss: the waste card goes up when its rank is the rank called
    {.code = 156,
     .rule = "the waste card of the rank called goes to the discard pile",
     .position = {{"Mazzo_Vis", {Heart(5)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(5),
     .pile = "Dest1",
     .expected = {{"Dest1", {Heart(5)}}, {"Mazzo_Vis", {}}},
     .counts = {},
     .dealCount = 5},
    {.code = 156,
     .rule = "a waste card of another rank stays",
     .position = {{"Mazzo_Vis", {Heart(6)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(6),
     .pile = "Dest1",
     .expected = {{"Dest1", {}}, {"Mazzo_Vis", {Heart(6)}}},
     .counts = {},
     .dealCount = 5},
    {.code = 156,
     .rule = "the count starts again from the ace after the king",
     .position = {{"Mazzo_Vis", {Club(1)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Club(1),
     .pile = "Dest1",
     .expected = {{"Dest1", {Club(1)}}, {"Mazzo_Vis", {}}},
     .counts = {},
     .dealCount = 14},

    // --- Chameleon: columns down regardless of suit, won with the reserve cleared too
    {.code = 157,
     .rule = "a card goes on the next higher card of another suit",
     .position = {{"Fila1", {Spade(9)}}, {"Fila2", {Heart(8)}}, {"Appogg1", {Club(4)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(8),
     .pile = "Fila1",
     .expected = {{"Fila1", {Spade(9), Heart(8)}}},
     .counts = {}},
    {.code = 157,
     .rule = "the last reserve card played up wins the game",
     .position = {{"Dest1", SuitUp(PlaySuit::Hearts, 1, 13)},
                  {"Dest2", SuitUp(PlaySuit::Diamonds, 1, 13)},
                  {"Dest3", SuitUp(PlaySuit::Clubs, 1, 13)},
                  {"Dest4", SuitUp(PlaySuit::Spades, 1, 12)},
                  {"Appogg1", {Spade(13)}}},
     .restTo = "",
     .gesture = kDrag,
     .card = Spade(13),
     .pile = "Dest4",
     .expected = {{"Appogg1", {}}},
     .counts = {{"Dest4", 13}},
     .foundationBase = 1,
     .wonAfter = 1},
    // --- Lone Kings: won with one card alone on every column
    {.code = 158,
     .rule = "a card goes on the next higher card of another suit",
     .position = {{"Fila1", {Spade(9)}}, {"Fila2", {Heart(8)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(8),
     .pile = "Fila1",
     .expected = {{"Fila1", {Spade(9), Heart(8)}}, {"Fila2", {}}},
     .counts = {}},
    {.code = 158,
     .rule = "a king does not go on the queen of its foundation",
     .position = {{"Dest1", SuitUp(PlaySuit::Hearts, 1, 12)}, {"Fila1", {Heart(13)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(13),
     .pile = "Dest1",
     .expected = {{"Fila1", {Heart(13)}}},
     .counts = {{"Dest1", 12}}},
    {.code = 158,
     .rule = "the card that leaves a king alone on each column wins the game",
     .position = {{"Dest1", SuitUp(PlaySuit::Hearts, 1, 12)},
                  {"Dest2", SuitUp(PlaySuit::Diamonds, 1, 12)},
                  {"Dest3", SuitUp(PlaySuit::Clubs, 1, 12)},
                  {"Dest4", SuitUp(PlaySuit::Spades, 1, 11)},
                  {"Fila1", {Heart(13)}},
                  {"Fila2", {Diamond(13)}},
                  {"Fila3", {Club(13)}},
                  {"Fila4", {Spade(13), Spade(12)}}},
     .restTo = "",
     .gesture = kDrag,
     .card = Spade(12),
     .pile = "Dest4",
     .expected = {{"Fila4", {Spade(13)}}},
     .counts = {{"Dest4", 12}},
     .wonAfter = 1},

    // --- Nine to One: won by a column of exactly the nine down to the ace
    {.code = 159,
     .rule = "an empty column takes a nine",
     .position = {{"Fila2", {Heart(10), Club(9)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Club(9),
     .pile = "Fila1",
     .expected = {{"Fila1", {Club(9)}}, {"Fila2", {Heart(10)}}},
     .counts = {}},
    {.code = 159,
     .rule = "an empty column takes no ten",
     .position = {{"Fila2", {Club(9), Heart(10)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(10),
     .pile = "Fila1",
     .expected = {{"Fila1", {}}, {"Fila2", {Club(9), Heart(10)}}},
     .counts = {}},
    {.code = 159,
     .rule = "the ace that ends a column from the nine wins the game",
     .position = {{"Fila1", SuitDown(PlaySuit::Hearts, 9, 2)}, {"Fila2", {Spade(13), Heart(1)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(1),
     .pile = "Fila1",
     .expected = {{"Fila1", SuitDown(PlaySuit::Hearts, 9, 1)}},
     .counts = {},
     .wonAfter = 1},
    {.code = 159,
     .rule = "a run from the nine to the ace on another card does not win",
     .position = {{"Fila1", {Spade(13), Heart(9), Heart(8), Heart(7), Heart(6), Heart(5), Heart(4), Heart(3), Heart(2)}},
                  {"Fila2", {Heart(1)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(1),
     .pile = "Fila1",
     .expected = {{"Fila2", {}}},
     .counts = {{"Fila1", 10}},
     .wonAfter = 0},

    // --- Five Steps: columns down by one up to five cards, won with five on every column
    {.code = 160,
     .rule = "the waste card goes on the next higher card of any suit",
     .position = {{"Fila1", {Spade(9)}}, {"Mazzo_Vis", {Heart(8)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(8),
     .pile = "Fila1",
     .expected = {{"Fila1", {Spade(9), Heart(8)}}, {"Mazzo_Vis", {}}},
     .counts = {}},
    {.code = 160,
     .rule = "a column of five takes no sixth card",
     .position = {{"Fila1", {Spade(13), Heart(12), Club(11), Diamond(10), Spade(9)}}, {"Mazzo_Vis", {Heart(8)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(8),
     .pile = "Fila1",
     .expected = {{"Fila1", {Spade(13), Heart(12), Club(11), Diamond(10), Spade(9)}}, {"Mazzo_Vis", {Heart(8)}}},
     .counts = {}},
    {.code = 160,
     .rule = "the card that fills the last column to five wins the game",
     .position = FullColumns(9, 5, {Club(9), Club(8), Club(7), Club(6), Heart(5)},
                             {{"Fila10", {Club(9), Club(8), Club(7), Club(6)}}, {"Mazzo_Vis", {Heart(5)}}}),
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(5),
     .pile = "Fila10",
     .expected = {{"Fila10", {Club(9), Club(8), Club(7), Club(6), Heart(5)}}},
     .counts = {},
     .wonAfter = 1},

    // --- Nine Clear: won when the nine columns are empty, cards in the cells or not
    {.code = 161,
     .rule = "the last column card moved to a cell wins the game",
     .position = {{"Fila9", {Heart(13)}}, {"Appogg2", {Club(12)}}},
     .restTo = "Dest1",
     .gesture = kDrag,
     .card = Heart(13),
     .pile = "Appogg1",
     .expected = {{"Appogg1", {Heart(13)}}, {"Fila9", {}}},
     .counts = {},
     .wonAfter = 1},
    {.code = 161,
     .rule = "a card moved to a cell with another column card left does not win",
     .position = {{"Fila8", {Club(5)}}, {"Fila9", {Heart(13)}}},
     .restTo = "Dest1",
     .gesture = kDrag,
     .card = Heart(13),
     .pile = "Appogg1",
     .expected = {{"Appogg1", {Heart(13)}}, {"Fila8", {Club(5)}}},
     .counts = {},
     .wonAfter = 0},

    // --- Waiting Room: foundations to the jack, won with the eight court cards on the reserve
    {.code = 162,
     .rule = "a queen does not go on the jack of its foundation",
     .position = {{"Dest1", SuitUp(PlaySuit::Hearts, 1, 11)}, {"Fila1", {Heart(12)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Heart(12),
     .pile = "Dest1",
     .expected = {{"Fila1", {Heart(12)}}},
     .counts = {{"Dest1", 11}}},
    {.code = 162,
     .rule = "the reserve takes a king on a queen",
     .position = {{"Appogg1", {Heart(12)}}, {"Fila1", {Club(4), Spade(13)}}},
     .restTo = "Mazzo",
     .gesture = kDrag,
     .card = Spade(13),
     .pile = "Appogg1",
     .expected = {{"Appogg1", {Heart(12), Spade(13)}}, {"Fila1", {Club(4)}}},
     .counts = {}},
    {.code = 162,
     .rule = "the eighth court card on the reserve wins the game",
     .position = {{"Dest1", SuitUp(PlaySuit::Hearts, 1, 11)},
                  {"Dest2", SuitUp(PlaySuit::Diamonds, 1, 11)},
                  {"Dest3", SuitUp(PlaySuit::Clubs, 1, 11)},
                  {"Dest4", SuitUp(PlaySuit::Spades, 1, 11)},
                  {"Appogg1", {Heart(12), Heart(13), Diamond(12), Diamond(13), Club(12), Club(13), Spade(12)}},
                  {"Fila3", {Spade(13)}}},
     .restTo = "",
     .gesture = kDrag,
     .card = Spade(13),
     .pile = "Appogg1",
     .expected = {{"Fila3", {}}},
     .counts = {{"Appogg1", 8}},
     .wonAfter = 1},
    // --- Selection games
    {100,
     "two cards adding up to thirteen leave the table together, the stock fills their places",
     {{"Fila1", {Spade(3)}}, {"Fila2", {Heart(6)}}, {"Fila3", {Club(7)}}, {"Fila4", {Heart(13)}}},
     "Mazzo",
     kClicks,
     0,
     "",
     {{"Fila1", {Spade(3)}}, {"Fila4", {Heart(13)}}, {"Mazzo_Waste", {Heart(6), Club(7)}}},
     {{"Fila2", 1}, {"Fila3", 1}, {"Mazzo", 40}},
     {},
     {},
     0,
     1,
     nullptr,
     {Heart(6), Club(7)}},
    {100,
     "a third card is refused, a king goes alone",
     {{"Fila1", {Spade(7)}}, {"Fila2", {Club(5)}}, {"Fila3", {Heart(13)}}},
     "Mazzo",
     kClicks,
     0,
     "",
     {{"Fila1", {Spade(7)}}, {"Fila2", {Club(5)}}, {"Mazzo_Waste", {Heart(13)}}},
     {{"Fila3", 1}},
     {},
     {},
     0,
     1,
     nullptr,
     {Spade(7), Club(5), Heart(13), Club(5), Spade(7), Heart(13)}},
    {101,
     "two cards adding up to ten leave the table and the stock fills their places",
     {{"Fila1", {Spade(3)}}, {"Fila2", {Club(7)}}, {"Fila3", {Heart(13)}}},
     "Mazzo",
     kClicks,
     0,
     "",
     {{"Mazzo_Waste", {Spade(3), Club(7)}}, {"Fila3", {Heart(13)}}},
     {{"Fila1", 1}, {"Fila2", 1}, {"Mazzo", 41}},
     {},
     {},
     0,
     1,
     nullptr,
     {Spade(3), Club(7)}},
    {101,
     "a third number card is refused, four kings go together",
     {{"Fila1", {Spade(3)}}, {"Fila2", {Club(2)}}, {"Fila3", {Heart(13)}}, {"Fila4", {Club(13)}},
      {"Fila5", {Spade(13)}}, {"Fila6", {Diamond(13)}}},
     "Mazzo",
     kClicks,
     0,
     "",
     {{"Fila1", {Spade(3)}}, {"Fila2", {Club(2)}}, {"Mazzo_Waste", {Heart(13), Club(13), Spade(13), Diamond(13)}}},
     {{"Fila3", 1}, {"Fila6", 1}, {"Mazzo", 39}},
     {},
     {},
     0,
     1,
     nullptr,
     {Spade(3), Club(2), Spade(3), Club(2), Heart(13), Club(13), Spade(13), Diamond(13)}},
    {102,
     "a jack, a queen and a king leave the table together",
     {{"Fila1", {Spade(11)}}, {"Fila2", {Club(12)}}, {"Fila3", {Heart(13)}}, {"Fila4", {Heart(5)}}},
     "Mazzo",
     kClicks,
     0,
     "",
     {{"Mazzo_Waste", {Spade(11), Club(12), Heart(13)}}, {"Fila4", {Heart(5)}}},
     {{"Fila1", 1}, {"Mazzo", 40}},
     {},
     {},
     0,
     1,
     nullptr,
     {Spade(11), Heart(5), Club(12), Heart(13)}},
    {103,
     "a face card and three number cards adding up to eighteen leave the table together",
     {{"Fila1", {Spade(11)}}, {"Fila2", {Club(9)}}, {"Fila3", {Heart(5)}}, {"Fila4", {Heart(4)}},
      {"Fila5", {Diamond(5)}}},
     "Mazzo",
     kClicks,
     0,
     "",
     {{"Mazzo_Waste", {Spade(11), Club(9), Heart(5), Heart(4)}}, {"Fila5", {Diamond(5)}}},
     {{"Fila1", 1}, {"Mazzo", 36}},
     {},
     {},
     0,
     1,
     nullptr,
     {Spade(11), Club(9), Heart(5), Diamond(5), Heart(4)}},
    {104,
     "two top cards of equal rank leave the table; a covered card cannot be taken",
     {{"Fila1", {Spade(9), Heart(4)}}, {"Fila2", {Club(9)}}, {"Fila3", {Diamond(4)}}},
     "Mazzo_Waste",
     kClicks,
     0,
     "",
     {{"Fila1", {Spade(9)}}, {"Fila2", {Club(9)}}, {"Fila3", {}}},
     {{"Mazzo_Waste", 50}},
     {},
     {},
     0,
     1,
     nullptr,
     {Club(9), Spade(9), Club(9), Heart(4), Diamond(4)}},
    {105,
     "after a pair of equal rank leaves, the cards under it turn face up",
     {{"Fila1", {Spade(9), Heart(4)}}, {"Fila2", {Club(8), Diamond(4)}}},
     "Mazzo_Waste",
     kClicks,
     0,
     "",
     {{"Fila1", {Spade(9)}}, {"Fila2", {Club(8)}}},
     {{"Mazzo_Waste", 50}},
     {Spade(9), Club(8)},
     {Spade(9), Club(8)},
     0,
     1,
     nullptr,
     {Heart(4), Diamond(4)}},
};

// Games whose rule is played by the same scenario as another game's: the row of game `sameAs`
// named `rule` is played again on `code`.
struct SharedScenario {
    int code;
    int sameAs;
    const char* rule;
};
const SharedScenario kSharedScenarios[] = {
    {464, 463, "the card in hand goes onto an empty place of the grid"},
    {464, 463, "a placed card takes no other card"},
    {28, 5, "a run of two does not move"},
    {28, 5, "a single card goes on the next higher one of its suit"},
    {31, 5, "a run of two does not move"},
    {31, 5, "a single card goes on the next higher one of its suit"},
    {32, 30, "a card goes on one of the other colour"},
    {36, 8, "a covered card does not move"},
    {25, 18, "a completed run in suit leaves the tableau"},
    {70, 30, "a card goes on one of the other colour"},
    {72, 71, "a run in alternating colours moves as a unit"},
    {74, 73, "a queen does not fill an empty row"},
    {74, 73, "a king fills an empty row"},
    {76, 5, "a run of two does not move"},
    {76, 5, "a single card goes on the next higher one of its suit"},
};

std::vector<CatalogueScenario>::const_iterator FindOwnScenario(const SharedScenario& shared)
{
    return std::find_if(kOwnScenarios.begin(), kOwnScenarios.end(), [&](const CatalogueScenario& c) {
        return c.code == shared.sameAs && std::string(c.rule) == shared.rule;
    });
}

std::vector<CatalogueScenario> AllCatalogueScenarios()
{
    std::vector<CatalogueScenario> all = kOwnScenarios;
    for (const SharedScenario& shared : kSharedScenarios) {
        const auto row = FindOwnScenario(shared);
        if (row == kOwnScenarios.end())
            continue;  // CatalogueSharedScenarios names it
        CatalogueScenario copy = *row;
        copy.code = shared.code;
        all.push_back(std::move(copy));
    }
    return all;
}

const std::vector<CatalogueScenario> kCatalogueScenarios = AllCatalogueScenarios();

void PrintTo(const CatalogueScenario& c, std::ostream* out) { *out << "game " << c.code << ": " << c.rule; }

// The built-in games play with the program's own special families, as start-up installs them.
class CataloguePlayTest : public MousePlayFixture, public ::testing::WithParamInterface<CatalogueScenario> {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        InstallSpecialFamilies(true);
    }
};

// The win test and the score as the program's start-up installs them, for the rows that look at the
// end of the game; the steps before are put back afterwards.
class ScopedWinTest {
public:
    ScopedWinTest() : saved_(CurrentMoveFollowUps()) { InstallWinTestAndScoring(); }
    ~ScopedWinTest() { CurrentMoveFollowUps() = saved_; }
    ScopedWinTest(const ScopedWinTest&) = delete;
    ScopedWinTest& operator=(const ScopedWinTest&) = delete;

private:
    MoveFollowUps saved_;
};

std::string ScenarioName(const ::testing::TestParamInfo<CatalogueScenario>& info)
{
    return "Game" + std::to_string(info.param.code) + "_" + std::to_string(info.index);
}

// The codes of the built-in games, from the names of their sources.
std::set<int> BuiltinGameCodes()
{
    std::set<int> codes;
    for (const auto& entry : std::filesystem::directory_iterator(BuiltinGamesFolder()))
        if (entry.path().extension() == ".game")
            codes.insert(std::stoi(entry.path().filename().string().substr(0, 4)));
    return codes;
}

}  // namespace

TEST_P(CataloguePlayTest, TheGamesRulePlays)
{
    const CatalogueScenario& c = GetParam();
    SCOPED_TRACE(std::string("game ") + std::to_string(c.code) + ": " + c.rule);
    if (c.knownFault != nullptr)
        GTEST_SKIP() << c.knownFault;
    std::optional<ScopedWinTest> winTest;
    if (c.wonAfter >= 0)
        winTest.emplace();
    LoadGame(c.code, BuiltinGamesFolder());
    std::vector<PileCards> position;
    for (const ScenarioPile& pile : c.position)
        position.push_back({pile.pile, pile.cards});
    std::vector<int> faceDown = c.faceDown;
    SetPosition(position, faceDown, c.restTo);
    if (c.foundationBase != 0)
        for (int k = 0; k < 16; ++k)
            GameParams.Set(Param::FoundationBase.Number(k), c.foundationBase);
    MainGame->StockPass() = static_cast<std::int16_t>(c.stockPass);
    SetSharedInt(SharedInts::DealCounter, c.dealCount);
    ASSERT_TRUE(EveryCardOnceOnTable());

    if (c.gesture == Gesture::Drag) {
        // The row's own outcome says whether the drop is taken: the card ends on the pile, or the
        // pile ends with more cards than the position gave it.
        const bool endsOnPile = std::any_of(c.expected.begin(), c.expected.end(), [&](const ScenarioPile& pile) {
            return pile.pile == c.pile && std::find(pile.cards.begin(), pile.cards.end(), c.card) != pile.cards.end();
        });
        const auto before = std::find_if(c.position.begin(), c.position.end(),
                                         [&](const ScenarioPile& pile) { return pile.pile == c.pile; });
        const int cardsBefore = before == c.position.end() ? 0 : static_cast<int>(before->cards.size());
        const bool pileGrows = std::any_of(c.counts.begin(), c.counts.end(), [&](const ScenarioCount& count) {
            return count.pile == c.pile && count.cards > cardsBefore;
        });
        const bool taken = endsOnPile || pileGrows;
        EXPECT_EQ(DragCardToPile(c.card, c.pile), taken) << (taken ? "the drop is refused" : "the drop is taken");
    } else if (c.gesture == Gesture::Clicks) {
        // Each click leaves every card of the deck on the table once, a removal included.
        for (int card : c.clicks) {
            ClickCard(card);
            EXPECT_TRUE(EveryCardOnceOnTable()) << "after the click on " << card;
        }
    } else {
        PressStock();
    }

    for (const ScenarioPile& pile : c.expected)
        EXPECT_EQ(CardsOf(pile.pile), pile.cards) << pile.pile;
    for (const ScenarioCount& count : c.counts)
        EXPECT_EQ(static_cast<int>(CardsOf(count.pile).size()), count.cards) << count.pile;
    for (int card : c.faceUpAfter)
        EXPECT_FALSE(IsCardFaceDown(card)) << card;
    if (c.wonAfter >= 0) {
        const std::vector<std::string>& calls = neighbours.log.Lines();
        const bool endedWon = std::any_of(calls.begin(), calls.end(), [](const std::string& line) {
            return line.rfind("AppendGameLog(won=1", 0) == 0;
        });
        EXPECT_EQ(endedWon, c.wonAfter == 1) << (c.wonAfter == 1 ? "the game is not won" : "the game ends as won");
    }
    EXPECT_EQ(MainGame->MovingCard(), 0);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

INSTANTIATE_TEST_SUITE_P(BuiltinGames, CataloguePlayTest, ::testing::ValuesIn(kCatalogueScenarios), ScenarioName);

TEST(CatalogueCoverageTest, EveryBuiltinGameHasAScenario)
{
    std::set<int> covered;
    for (const CatalogueScenario& c : kCatalogueScenarios)
        covered.insert(c.code);
    covered.insert(15);  // Agnes Sorel's base rank comes from the deal: its own test below
    EXPECT_EQ(covered, BuiltinGameCodes());
}

namespace {

// The special families a table of played codes lists that no game with a scenario plays.
std::set<int> FamiliesWithoutScenario(std::span<const ImplementedCodes> table, const std::vector<GameDefinition>& games)
{
    std::set<int> scenarioCodes;
    for (const CatalogueScenario& c : kCatalogueScenarios)
        scenarioCodes.insert(c.code);
    std::set<int> played;
    for (const GameDefinition& game : games)
        if (!game.hidden && scenarioCodes.count(game.code) != 0)
            played.insert(game.params.SpecialFamily());
    std::set<int> missing;
    for (const ImplementedCodes& row : table)
        if (row.kind == CodeKind::SpecialFamily)
            for (int family = row.first; family <= row.last; ++family)
                if (played.count(family) == 0)
                    missing.insert(family);
    return missing;
}

}  // namespace

TEST(CatalogueCoverageTest, EveryPlayedFamilyHasAGameWithAScenario)
{
    std::vector<GameDefinition> games;
    std::string error;
    ASSERT_TRUE(LoadGameCatalogue(BuiltinGamesFolder(), games, error)) << error;
    EXPECT_EQ(FamiliesWithoutScenario(ImplementedCodeTable(), games), std::set<int>{});

    // A family the table lists with no game behind it is caught.
    std::vector<ImplementedCodes> planted(ImplementedCodeTable().begin(), ImplementedCodeTable().end());
    planted.push_back({CodeKind::SpecialFamily, 998, 999, "planted"});
    EXPECT_EQ(FamiliesWithoutScenario(planted, games), (std::set<int>{998, 999}));
}

TEST(CatalogueCoverageTest, EverySharedScenarioNamesARowOfItsGame)
{
    for (const SharedScenario& shared : kSharedScenarios)
        EXPECT_NE(FindOwnScenario(shared), kOwnScenarios.end())
            << "game " << shared.code << " plays game " << shared.sameAs << "'s \"" << shared.rule << "\"";
}

namespace {

class AgnesSorelPlayTest : public MousePlayFixture {};

}  // namespace

// The deal fixes the foundations' base; an empty column then takes only the rank just below it.
TEST_F(AgnesSorelPlayTest, AnEmptyColumnTakesOnlyTheRankBelowTheBase)
{
    LoadGame(15, BuiltinGamesFolder());
    DealGame("0000000000007");
    const int base = GameParams.FoundationBase(0);
    ASSERT_GE(base, 1);
    ASSERT_LE(base, 13);
    const int below = PrevRank(base);
    const int other = PrevRank(below);
    for (const bool fitting : {false, true}) {
        SCOPED_TRACE(fitting ? "the rank below the base" : "another rank");
        const int card = PlayCard(fitting ? below : other, PlaySuit::Hearts);
        SetPosition({{"Fila2", {card}}});
        DragCardToPile(card, "Fila1");
        EXPECT_EQ(CardsOf("Fila1"), fitting ? std::vector<int>{card} : std::vector<int>{});
        EXPECT_EQ(CardsOf("Fila2"), fitting ? std::vector<int>{} : std::vector<int>{card});
        EXPECT_TRUE(EveryCardOnceOnTable());
    }
}

namespace {

// What a game's deal itself must show, over a few game numbers.
struct CatalogueDealRule {
    int code;
    const char* rule;
    bool (*holds)();
};

bool KingsLieUnderTheOtherCards()
{
    for (int k = 0; k < GameParams.TableauCount(); ++k) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(k)];
        bool otherSeen = false;
        for (int slot = 0; slot < PileCardCount(pile); ++slot) {
            const bool king = CardRank(PileCardAt(pile, slot)) == 13;
            if (king && otherSeen)
                return false;
            otherSeen = otherSeen || !king;
        }
    }
    return true;
}

bool EachFoundationStartsWithItsAce()
{
    for (int k = 0; k < GameParams.FoundationCount(); ++k)
        if (PileCardAt(FoundationPiles[static_cast<std::size_t>(k)], 0) != k * 13 + 1)
            return false;
    return true;
}

bool OnlyTwoAcesStartTheFoundations()
{
    return PileCardCount(FoundationPiles[0]) == 1 && PileCardAt(FoundationPiles[0], 0) == Heart(1) &&
           PileCardCount(FoundationPiles[1]) == 1 && PileCardAt(FoundationPiles[1], 0) == Diamond(1) &&
           FoundationPiles[2].empty() && FoundationPiles[3].empty();
}

bool FoundationsStartEmpty()
{
    return std::all_of(FoundationPiles.begin(), FoundationPiles.end(), [](const std::string& p) { return p.empty(); });
}

// The deal played cards beyond the aces to the foundations, each in suit from its ace.
bool CardsWentUpDuringTheDeal()
{
    int cards = 0;
    for (int f = 0; f < GameParams.FoundationCount(); ++f) {
        const std::string& pile = FoundationPiles[static_cast<std::size_t>(f)];
        for (int slot = 0; slot < PileCardCount(pile); ++slot)
            if (PileCardAt(pile, slot) != f * 13 + slot + 1)
                return false;
        cards += PileCardCount(pile);
    }
    return cards > GameParams.FoundationCount();
}

// One card on the first foundation, whose rank is every foundation's base.
bool TheFirstFoundationCardSetsEveryBase()
{
    if (PileCardCount(FoundationPiles[0]) != 1)
        return false;
    const int rank = CardRank(PileCardAt(FoundationPiles[0], 0));
    for (int k = 0; k < GameParams.FoundationCount(); ++k)
        if (GameParams.FoundationBase(k) != rank)
            return false;
    return true;
}

// A two of each suit on the foundations (in the order the deck gives them), every base 2.
bool FoundationsStartWithTheTwos()
{
    std::set<int> suits;
    for (int k = 0; k < GameParams.FoundationCount(); ++k) {
        const std::string& pile = FoundationPiles[static_cast<std::size_t>(k)];
        if (PileCardCount(pile) != 1 || CardRank(PileCardAt(pile, 0)) != 2 || GameParams.FoundationBase(k) != 2)
            return false;
        suits.insert(CardSuit(PileCardAt(pile, 0)));
    }
    return suits.size() == 4;
}

bool EmptyColumnsTakeTheRankBelowTheBase()
{
    for (int k = 0; k < GameParams.TableauCount(); ++k)
        if (GameParams.TableauFirstCard(k) != PrevRank(GameParams.FoundationBase(0)))
            return false;
    return true;
}

const CatalogueDealRule kCatalogueDealRules[] = {
    {7, "kings lie under the other cards of their column", KingsLieUnderTheOtherCards},
    {39, "kings lie under the other cards of their column", KingsLieUnderTheOtherCards},
    {39, "the aces of hearts and diamonds start the foundations", OnlyTwoAcesStartTheFoundations},
    {42, "kings lie under the other cards of their fan", KingsLieUnderTheOtherCards},
    {8, "the aces start the foundations", EachFoundationStartsWithItsAce},
    {28, "the eight aces start the foundations", EachFoundationStartsWithItsAce},
    {43, "the aces start the foundations", EachFoundationStartsWithItsAce},
    {36, "the aces start the foundations", EachFoundationStartsWithItsAce},
    {36, "cards that fit the foundations went there during the deal", CardsWentUpDuringTheDeal},
    {35, "no card starts on the foundations", FoundationsStartEmpty},
    {6, "the first foundation card sets every base", TheFirstFoundationCardSetsEveryBase},
    {12, "the first foundation card sets every base", TheFirstFoundationCardSetsEveryBase},
    {34, "the first foundation card sets every base", TheFirstFoundationCardSetsEveryBase},
    {33, "the twos start the foundations", FoundationsStartWithTheTwos},
    {15, "an empty column takes the rank below the base", EmptyColumnsTakeTheRankBelowTheBase},
    {73, "the aces start the foundations", EachFoundationStartsWithItsAce},
    {74, "the aces start the foundations", EachFoundationStartsWithItsAce},
    {75, "the aces start the foundations", EachFoundationStartsWithItsAce},
};

class CatalogueDealTest : public MousePlayFixture {};

}  // namespace

TEST_F(CatalogueDealTest, TheDealShowsTheGamesRule)
{
    for (const CatalogueDealRule& rule : kCatalogueDealRules) {
        for (const char* number : {"0000000000001", "0000000000002", "0000000000345"}) {
            SCOPED_TRACE(std::string("game ") + std::to_string(rule.code) + ", deal " + number + ": " + rule.rule);
            LoadGame(rule.code, BuiltinGamesFolder());
            DealGame(number);
            EXPECT_TRUE(rule.holds());
            EXPECT_TRUE(EveryCardOnceOnTable());
        }
    }
}
