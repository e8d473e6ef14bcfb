// The Spider games' moves and search on small positions set up by hand: which runs move where, when
// the stock deals, a completed run leaving with the card that completes it, every move undone
// leaving the position and its key as they were, and tiny deals the search proves won or lost.

// own
#include "tools/solve/spider_moves.h"
#include "tools/solve/spider_search.h"

// std
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <tuple>
#include <vector>

namespace spider_moves_test {

constexpr int Hearts = 0, Diamonds = 1, Clubs = 2, Spades = 3;

// The card of deck 0 or 1, suit and rank: the engine's codes, each deck hearts, diamonds, clubs,
// spades, ace to king.
int Card(int suit, int rank, int deck = 0) { return deck * 52 + suit * 13 + rank; }

// A face-down card, for a column laid out by hand.
struct Down {
    int card;
};

// A position of `columns` columns whose cards not laid out are gone as completed runs (the ones
// laid out are left off them).
struct Table {
    SpiderPosition position;
    explicit Table(int columns, bool byColour = false)
    {
        position.columnCount = columns;
        position.byColour = byColour;
        position.kingOnAce = byColour;
    }
    void Column(int column, const std::vector<Down>& down, const std::vector<int>& up)
    {
        for (const Down& card : down)
            position.Push(column, card.card, false);
        for (int card : up)
            position.Push(column, card, true);
    }
    // The cards out of play: as many completed runs as the cards laid out leave room for.
    void SettleGone()
    {
        int onTable = static_cast<int>(position.stock.size());
        for (int c = 0; c < position.columnCount; ++c)
            onTable += position.height[c];
        position.gone.assign(static_cast<std::size_t>(SpiderMaxCards - onTable), 0);
    }
};

using MoveSet = std::set<std::tuple<int, int, int>>;  // from, to, count

MoveSet Moves(const SpiderPosition& position, SpiderCut cut)
{
    std::vector<SpiderMove> moves;
    ListSpiderMoves(position, cut, moves);
    MoveSet set;
    for (const SpiderMove& move : moves)
        set.insert({move.from, move.to, move.count});
    EXPECT_EQ(set.size(), moves.size()) << "a move listed twice";
    return set;
}

constexpr int Deal = SpiderDeal;

TEST(SpiderMovesTest, ListsTheRunsThatMoveOntoACardARankAboveOrAnEmptyColumn)
{
    // Column 0: a spade 9-8 with a heart 7 on it; column 1 a heart 8; column 2 empty; column 3 a
    // diamond 10.
    Table seated(4);
    seated.Column(0, {{Card(Clubs, 5)}}, {Card(Spades, 9), Card(Spades, 8), Card(Hearts, 7)});
    seated.Column(1, {}, {Card(Hearts, 8)});
    seated.Column(3, {}, {Card(Diamonds, 10)});
    // Column 0: a run of three spades; the targets take the whole run, its top two or its top card.
    Table run(4);
    run.Column(0, {}, {Card(Spades, 9), Card(Spades, 8), Card(Spades, 7)});
    run.Column(1, {}, {Card(Hearts, 8)});
    run.Column(2, {}, {Card(Diamonds, 9)});
    run.Column(3, {}, {Card(Clubs, 10)});
    const struct {
        const char* what;
        const SpiderPosition& position;
        SpiderCut cut;
        MoveSet moves;
    } cases[] = {
        {"every move, a whole column onto the empty one too", seated.position, SpiderCut::Every,
         {{0, 1, 1}, {0, 2, 1}, {1, 2, 1}, {3, 2, 1}}},
        {"empty columns alike: a whole column onto one is no move", seated.position, SpiderCut::Alike,
         {{0, 1, 1}, {0, 2, 1}}},
        {"promising: the heart 7 leaves the spade 8 for a heart or a space, not another 8", seated.position,
         SpiderCut::Promising, {{0, 1, 1}, {0, 2, 1}}},
        {"a run moves whole or in part; a lone card onto a card a rank above", run.position, SpiderCut::Every,
         {{0, 3, 3}, {0, 2, 2}, {0, 1, 1}, {1, 2, 1}, {2, 3, 1}}},
        {"promising: a part of a run stays with the rest", run.position, SpiderCut::Promising,
         {{0, 3, 3}, {1, 2, 1}, {2, 3, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Moves(c.position, c.cut), c.moves);
    }
}

TEST(SpiderMovesTest, RunsAndBuildingFollowTheGroupAndTheWrapOfTheRules)
{
    // A red king-queen-jack of mixed suits on a red ace: by colour one run of four (the king follows
    // the ace where the building wraps), which goes onto a 2; by suit only the jack moves.
    for (const bool byColour : {false, true}) {
        SCOPED_TRACE(byColour ? "by colour" : "by suit");
        Table table(3, byColour);
        table.Column(0, {}, {Card(Diamonds, 1), Card(Hearts, 13), Card(Diamonds, 12), Card(Hearts, 11)});
        table.Column(1, {}, {Card(Spades, 2)});
        table.Column(2, {}, {Card(Clubs, 12)});
        const MoveSet moves = Moves(table.position, SpiderCut::Every);
        EXPECT_EQ(moves.count({0, 2, 1}), 1u) << "the jack onto the queen";
        EXPECT_EQ(moves.count({0, 1, 4}), byColour ? 1u : 0u) << "the run from the ace onto the 2";
        EXPECT_EQ(moves.size(), byColour ? 2u : 1u);
        EXPECT_EQ(table.position.Builds(Card(Diamonds, 1), Card(Hearts, 13)), byColour) << "the king on the ace";
    }
}

TEST(SpiderMovesTest, TheStockDealsOnlyWhileNoColumnIsEmptyAndARunCompletedLeaves)
{
    Table table(2);
    // Column 0: a spade king to 2 over a face-down card; column 1: a face-down card under a 5.
    std::vector<int> run;
    for (int rank = 13; rank >= 2; --rank)
        run.push_back(Card(Spades, rank));
    table.Column(0, {{Card(Hearts, 4)}}, run);
    table.Column(1, {{Card(Hearts, 9)}}, {Card(Clubs, 5)});
    // The next card dealt (the stock's last) goes to column 0: the spade ace completes the run.
    table.position.stock = {static_cast<std::uint8_t>(Card(Diamonds, 2)), static_cast<std::uint8_t>(Card(Hearts, 3)),
                            static_cast<std::uint8_t>(Card(Clubs, 6)), static_cast<std::uint8_t>(Card(Spades, 1))};
    table.position.stockLeft = 4;
    table.SettleGone();
    EXPECT_EQ(Moves(table.position, SpiderCut::Every).count({Deal, 0, 0}), 1u);

    const SpiderPosition before = table.position;
    const SpiderMove deal{SpiderDeal, 0, 0};
    const SpiderChange change = PlaySpiderMove(table.position, deal);
    EXPECT_EQ(table.position.Completed(), before.Completed() + 1) << table.position.Text();
    EXPECT_EQ(table.position.height[0], 1) << "the heart 4 alone, turned face up";
    EXPECT_EQ(table.position.down[0], 0);
    EXPECT_EQ(table.position.Top(1), Card(Clubs, 6));
    EXPECT_EQ(table.position.stockLeft, 2);
    UndoSpiderMove(table.position, deal, change);
    EXPECT_TRUE(table.position.SamePiles(before)) << table.position.Text();
    EXPECT_EQ(table.position.Key(), before.Key());

    // With a column empty the stock waits.
    table.position.Pop(1);
    table.position.Pop(1);
    EXPECT_EQ(Moves(table.position, SpiderCut::Every).count({Deal, 0, 0}), 0u);
}

TEST(SpiderMovesTest, EveryMoveUndoneLeavesThePositionAndItsKeyAsTheyWere)
{
    Table table(4);
    std::vector<int> run;
    for (int rank = 13; rank >= 3; --rank)
        run.push_back(Card(Hearts, rank, 1));
    table.Column(0, {{Card(Clubs, 7)}, {Card(Clubs, 8)}}, run);
    table.Column(1, {{Card(Spades, 4)}}, {Card(Hearts, 2), Card(Hearts, 1)});
    table.Column(2, {}, {Card(Diamonds, 3), Card(Spades, 9)});
    table.SettleGone();
    const SpiderPosition start = table.position;
    std::vector<SpiderMove> moves;
    ListSpiderMoves(start, SpiderCut::Every, moves);
    ASSERT_FALSE(moves.empty());
    bool completed = false;
    for (const SpiderMove& move : moves) {
        SpiderPosition position = start;
        const SpiderChange change = PlaySpiderMove(position, move);
        completed = completed || position.Completed() > start.Completed();
        UndoSpiderMove(position, move, change);
        EXPECT_TRUE(position.SamePiles(start)) << position.Text();
        EXPECT_EQ(position.Key(), start.Key());
        EXPECT_EQ(position.PlacedKey(), start.PlacedKey());
    }
    EXPECT_TRUE(completed) << "the heart 2-ace onto the 3 completes the run";
}

TEST(SpiderSearchTest, ProvesATinyDealWonOrLost)
{
    // A spade ace under the king, the queen to 2 beside it: the run goes onto the king, the king's
    // run into the column it left, and the ace onto the 2. With the 2 under the ace too, the ace
    // never finds a place.
    const auto deal = [](bool twoUnderAce) {
        Table table(2);
        std::vector<Down> down;
        if (twoUnderAce)
            down.push_back({Card(Spades, 2)});
        down.push_back({Card(Spades, 1)});
        table.Column(0, down, {Card(Spades, 13)});
        std::vector<int> run;
        for (int rank = 12; rank >= (twoUnderAce ? 3 : 2); --rank)
            run.push_back(Card(Spades, rank));
        table.Column(1, {}, run);
        table.SettleGone();
        return table.position;
    };
    // Every pass over every move, in each order it can take, and the whole search with its
    // passes for wins before the complete one.
    struct Pass {
        const char* what;
        std::function<SpiderSearchResult(const SpiderPosition&)> search;
    };
    const std::vector<Pass> passes = {
        {"depth first", [](const SpiderPosition& p) { return SearchSpiderGameOnce(p, SpiderCut::Alike, 100000, 100); }},
        {"depth first, shuffled",
         [](const SpiderPosition& p) { return SearchSpiderGameOnce(p, SpiderCut::Alike, 100000, 100, 7); }},
        {"best first",
         [](const SpiderPosition& p) {
             return SearchSpiderBestFirst(p, SpiderCut::Alike, 100000, 100, SpiderBestFirstBytes);
         }},
        {"best first, the deeper first",
         [](const SpiderPosition& p) {
             return SearchSpiderBestFirst(p, SpiderCut::Alike, 100000, 100, SpiderBestFirstBytes, {64, 6, 2});
         }},
        {"every pass in turn", [](const SpiderPosition& p) { return SearchSpiderGame(p, 100000, 100); }},
    };
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.what);
        const SpiderSearchResult won = pass.search(deal(false));
        EXPECT_EQ(won.verdict, SpiderVerdict::Won);
        SpiderPosition replay = deal(false);
        for (const SpiderMove& move : won.line)
            PlaySpiderMove(replay, move);
        EXPECT_TRUE(replay.Won()) << replay.Text();
        const SpiderSearchResult lost = pass.search(deal(true));
        EXPECT_EQ(lost.verdict, SpiderVerdict::Lost);
        EXPECT_LT(lost.positions, 1000) << "the passes for wins end where their moves run out";
    }
    EXPECT_EQ(SearchSpiderGameOnce(deal(true), SpiderCut::Promising, 100000, 100).verdict, SpiderVerdict::Undecided)
        << "a pass that leaves moves out proves nothing";
}

TEST(SpiderSearchTest, ThePassesOverEveryMoveCountOnePositionOnceWhateverCopiesAndColumnsHoldIt)
{
    // The lost deal above beside two columns whose eight of clubs goes from one heart 9 to the
    // other deck's copy and back: positions the same but for a copy of a card or the columns'
    // order. Each complete pass searches each position once, so both count the same positions;
    // a pass that told copies apart would count more, one that took different positions for one
    // (a key collision) fewer.
    Table table(4);
    table.Column(0, {{Card(Spades, 2)}, {Card(Spades, 1)}}, {Card(Spades, 13)});
    std::vector<int> run;
    for (int rank = 12; rank >= 3; --rank)
        run.push_back(Card(Spades, rank));
    table.Column(1, {}, run);
    table.Column(2, {}, {Card(Hearts, 9)});
    table.Column(3, {}, {Card(Hearts, 9, 1), Card(Clubs, 8)});
    table.SettleGone();
    const SpiderSearchResult deep = SearchSpiderGameOnce(table.position, SpiderCut::Alike, 100000, 100);
    const SpiderSearchResult best =
        SearchSpiderBestFirst(table.position, SpiderCut::Alike, 100000, 100, SpiderBestFirstBytes);
    EXPECT_EQ(deep.verdict, SpiderVerdict::Lost);
    EXPECT_EQ(best.verdict, SpiderVerdict::Lost);
    EXPECT_EQ(deep.positions, best.positions);
    EXPECT_GT(deep.positions, 10);
}

}  // namespace spider_moves_test
