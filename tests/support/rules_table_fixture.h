#pragma once
// A small table for the rule tests: an empty table model with every card face up, cleared game
// parameters, a fresh game object, empty histories and logs, one card being dragged, and the
// scripted services, neighbours and a fake table of known card size installed. Tests then set
// only what their case needs.

// own
#include "engine/params/game_params.h"
#include "tests/support/fake_neighbours.h"
#include "tests/support/fake_services.h"
#include "tests/support/fake_table.h"

// std
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

// Card code of a rank (1 ace to 13 king) of a suit (0 hearts, 1 diamonds, 2 clubs, 3 spades).
constexpr int CardOf(int rank, int suit) { return suit * 13 + rank; }
// The pile string of the cards, bottom first (0 is a gap).
std::string PileOf(std::initializer_list<int> cards);

class RulesTable {
public:
    RulesTable();
    ~RulesTable();
    RulesTable(const RulesTable&) = delete;
    RulesTable& operator=(const RulesTable&) = delete;

    // A single card is being dragged (true) or a run (false).
    void DragSingleCard(bool single);

    ScopedFakeServices services;
    ScopedFakeNeighbours neighbours;
    ScopedFakeTable fakeTable;
};

// A test on the rules table of a game with four foundations, seven tableau piles and four
// reserves.
class RulesTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameParams.Set(Param::FoundationCount, 4);
        GameParams.Set(Param::TableauCount, 7);
        GameParams.Set(Param::ReserveCount, 4);
    }
    RulesTable table;
};
