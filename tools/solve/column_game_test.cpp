// The column games' moves and search on positions set up by hand: Yukon's face-up cards moving
// with every card on them, Forty Thieves' one card at a time, what fills an empty column, the
// waste and the stock, cards taken back from the foundations only where the rules allow, the two
// decks' foundations, and deals won and proved lost.

// own
#include "tools/solve/column_game.h"
#include "tools/solve/column_search.h"
#include "engine/rules/building_rules.h"

// std
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <tuple>
#include <vector>

namespace column_game_test {

// Engine codes of the first deck, 13 to a suit: hearts 1 to 13, clubs 27 to 39, spades 40 to 52.
// Adding 52 gives the same card of the second deck.
int Hearts(int rank) { return rank; }
int Clubs(int rank) { return 26 + rank; }
int Spades(int rank) { return 39 + rank; }

// In field order the last three flags are kings only on empty columns, runs from any face-up card,
// and cards taken back from the foundations.
ColumnRules Yukon(int columns)
{
    return {columns, 1, BuildingCode::AlternateColour, true, true, true};
}

// All three flags are off: any card fills an empty column, one card moves at a time, and nothing
// comes back from the foundations.
ColumnRules FortyThieves(int columns, int decks = 1)
{
    return {columns, decks, BuildingCode::InSuit, false, false, false};
}

// Columns bottom first, the first `down` cards of each face down; foundations all empty unless set.
ColumnPosition Position(const std::vector<std::vector<int>>& columns, const std::vector<int>& down = {},
                        const std::vector<int>& waste = {}, int stockLeft = 0)
{
    ColumnPosition position;
    position.columnCount = static_cast<int>(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (int card : columns[c])
            position.columns[c][position.height[c]++] = static_cast<std::uint8_t>(card);
        // Columns past the end of `down` lie wholly face up, so a test names only the columns that
        // hide cards.
        position.down[c] = static_cast<std::uint8_t>(c < down.size() ? down[c] : 0);
    }
    for (int card : waste)
        position.waste[position.wasteCount++] = static_cast<std::uint8_t>(card);
    // Only the count is kept in the position; the stock's cards are handed separately to the calls
    // that need them.
    position.stockLeft = static_cast<std::uint8_t>(stockLeft);
    return position;
}

using Move = std::tuple<int, int, int, int>;  // card, from, to, count

// With `alike` off every empty column is listed as a target of its own. The set lets a case state
// its moves in any order.
std::set<Move> MovesOf(const ColumnPosition& position, const ColumnRules& rules, const std::vector<std::uint8_t>& stock)
{
    std::vector<ColumnMove> moves;
    ListColumnMoves(position, rules, stock, false, moves);
    std::set<Move> out;
    for (const ColumnMove& m : moves)
        out.insert({m.card, m.from, m.to, m.count});
    return out;
}

constexpr int Waste = ColumnPlace::Waste, Home = ColumnPlace::Foundation, Stock = ColumnPlace::Stock;

TEST(ColumnGameTest, ListsTheMovesEachGamesRulesAllow)
{
    // A face-down ace under a 9 of hearts and a 4 of clubs (out of sequence), a 10 of spades alone,
    // an empty column.
    const ColumnPosition open = Position({{Spades(1), Hearts(9), Clubs(4)}, {Spades(10)}, {}}, {1});
    ColumnPosition withWaste = open;
    // The 9 of spades fits the 10 of spades in suit and may also fill the empty column, so the
    // waste adds two moves and the stock a third.
    withWaste.waste[withWaste.wasteCount++] = static_cast<std::uint8_t>(Spades(9));
    withWaste.stockLeft = 1;
    // A 9 of spades alone and the hearts home up to the 8.
    ColumnPosition homeHeld = Position({{Spades(9)}, {}, {}});
    // The black 9 can take the red 8 in alternating colours. The 9 itself has no move: no 10 is in
    // the columns, its foundation is empty, and a lone card is not shifted to another empty
    // column.
    homeHeld.home[0][0] = 8;
    // The queen's face appears in no expected move, because a press on the stock is listed with
    // card 0.
    const std::vector<std::uint8_t> stock{static_cast<std::uint8_t>(Hearts(12))};
    const struct {
        const char* what;
        ColumnPosition position;
        ColumnRules rules;
        std::set<Move> moves;
    } cases[] = {
        {"Yukon: the 9 moves with the 4 on it onto the 10; the 4 fills no empty column", open, Yukon(3),
         {{Hearts(9), 0, 1, 2}}},
        {"Forty Thieves: the top card only, onto an empty column; a lone card is not shifted", open,
         FortyThieves(3), {{Clubs(4), 0, 2, 1}}},
        {"the waste's top onto a card and an empty column, and the stock turned", withWaste, FortyThieves(3),
         {{Clubs(4), 0, 2, 1}, {Spades(9), Waste, 1, 1}, {Spades(9), Waste, 2, 1}, {0, Stock, Waste, 1}}},
        {"a foundation's top card back onto a column where the rules allow it", homeHeld, Yukon(3),
         {{Hearts(8), Home, 0, 1}}},
        {"and nowhere else", homeHeld, FortyThieves(3), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole sets are compared, so a move too many fails as surely as a missing one.
        EXPECT_EQ(MovesOf(c.position, c.rules, stock), c.moves);
    }
}

TEST(ColumnGameTest, TwoDecksFoundationsTakeACardOnThePileARankBelowAndSendItHomeSafelyOnlyWhenNoTwinWantsIt)
{
    const ColumnRules rules = FortyThieves(2, 2);
    ColumnPosition position = Position({{}, {}});
    // A 3 fits the pile at 2, and both piles already hold the 2 that could have been built on it,
    // so it is safe. A 6 fits the pile at 5, but the other pile stops at 2, so a 5 is still out. A
    // 4 would need a pile at 3.
    position.home[0] = {5, 2};  // the hearts' two piles
    const struct {
        const char* what;
        int card;
        int pile;
        bool safe;
    } cases[] = {
        {"a 3 onto the pile of 2", Hearts(3), 1, true},
        {"the second deck's 6 onto the pile of 5: a 5 of hearts is still out to go on it", 52 + Hearts(6), 0, false},
        {"a 4 onto neither", Hearts(4), -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ColumnHomePile(rules, position, c.card), c.pile);
        EXPECT_EQ(IsSafeColumnHomeMove(position, rules, c.card), c.safe);
    }
}

TEST(ColumnGameTest, AKeyKnowsNeitherTheColumnsOrderNorTheDeckOfACard)
{
    const ColumnPosition one = Position({{Hearts(5), Spades(7)}, {Clubs(2)}});
    // Both differences at once: the columns are swapped, and the 5 of hearts has code 57 in place
    // of 5.
    const ColumnPosition two = Position({{Clubs(2)}, {52 + Hearts(5), Spades(7)}});
    // The cards and the column order match `two`, with the 5 of hearts turned down, so the
    // face-down mark alone must change the key.
    const ColumnPosition faceDown = Position({{Clubs(2)}, {Hearts(5), Spades(7)}}, {0, 1});
    EXPECT_EQ(one.Key(), two.Key());
    EXPECT_NE(one.Key(), faceDown.Key()) << "a card face down is another position";
}

TEST(ColumnGameTest, ThePositionsExactBytesTellApartWhatTheKeyTellsApartAndNothingElse)
{
    // Every pair the key calls one position has the same bytes; every other pair different bytes,
    // however the key's hash might have fallen.
    const ColumnPosition base = Position({{Hearts(5), Spades(7)}, {Clubs(2)}, {}}, {1}, {Hearts(9), Spades(3)}, 4);
    ColumnPosition homeOne = base, homeTwo = base, homeThree = base;
    // Clubs at 3 and 1, then at 1 and 3, must give the same bytes, as the higher pile is written
    // first. Heights 3 and 2 differ in the second byte of the pair.
    homeOne.home[2] = {3, 1};
    homeTwo.home[2] = {1, 3};
    homeThree.home[2] = {3, 2};
    const struct {
        const char* what;
        ColumnPosition a, b;
        bool same;
    } cases[] = {
        {"the columns in another order", base,
         Position({{}, {Clubs(2)}, {Hearts(5), Spades(7)}}, {0, 0, 1}, {Hearts(9), Spades(3)}, 4), true},
        {"a card of the other deck", base,
         Position({{52 + Hearts(5), Spades(7)}, {Clubs(2)}, {}}, {1}, {Hearts(9), 52 + Spades(3)}, 4), true},
        {"a suit's two piles the other way round", homeOne, homeTwo, true},
        {"a card face up that lay face down", base, Position({{Hearts(5), Spades(7)}, {Clubs(2)}, {}}, {0},
                                                             {Hearts(9), Spades(3)}, 4), false},
        {"the same cards split between the columns elsewhere", base,
         Position({{Hearts(5)}, {Spades(7), Clubs(2)}, {}}, {1}, {Hearts(9), Spades(3)}, 4), false},
        {"a card from a column on the waste", base,
         Position({{Hearts(5), Spades(7)}, {}, {}}, {1}, {Hearts(9), Spades(3), Clubs(2)}, 4), false},
        {"the waste in another order", base,
         Position({{Hearts(5), Spades(7)}, {Clubs(2)}, {}}, {1}, {Spades(3), Hearts(9)}, 4), false},
        {"another count of cards in the stock", base,
         Position({{Hearts(5), Spades(7)}, {Clubs(2)}, {}}, {1}, {Hearts(9), Spades(3)}, 3), false},
        {"a foundation a card higher", homeOne, homeThree, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<std::uint8_t, ColumnExactBytes> a{}, b{};
        const int na = c.a.Exact(a), nb = c.b.Exact(b);
        // The lengths are compared first, so bytes past the end of the shorter form are not taken
        // into account.
        EXPECT_EQ(na == nb && std::equal(a.begin(), a.begin() + na, b.begin()), c.same);
        // Keys are checked only for pairs that should be equal. Different positions may share a
        // 64-bit hash by chance, so their keys prove nothing here.
        if (c.same)
            EXPECT_EQ(c.a.Key(), c.b.Key());
    }
    // The most cards there can be: two decks, all in the columns, none home.
    ColumnPosition full;
    // 104 cards over 13 columns put 8 in each. The form then takes 104 card bytes, 13 column ends,
    // the waste's end, the stock and 8 heights: 127, exactly the size of the array.
    full.columnCount = ColumnMaxColumns;
    for (int card = 1; card <= 104; ++card) {
        const int c = card % ColumnMaxColumns;
        full.columns[c][full.height[c]++] = static_cast<std::uint8_t>(card);
    }
    std::array<std::uint8_t, ColumnExactBytes> bytes{};
    EXPECT_LE(full.Exact(bytes), ColumnExactBytes);
}

TEST(ColumnGameTest, WinsWhereTheCardOverTheAceFindsAPlaceAndProvesLostWhereItFindsNone)
{
    // Every card home but the hearts: the 2 of hearts lies over the face-down ace.
    ColumnPosition position = Position({{Hearts(1), Hearts(2)}, {}}, {1});
    // Hearts is the one suit left to play. The loop below stacks it from the king at the bottom to
    // the 3 on top, so the game hangs on whether the 2 can leave the ace.
    position.home = {{{0, 0}, {13, 0}, {13, 0}, {13, 0}}};
    for (int rank = 3; rank <= 13; ++rank)
        position.columns[1][position.height[1]++] = static_cast<std::uint8_t>(Hearts(16 - rank));
    // In alternating colours the red 2 cannot go onto the red 3, so with two columns no move
    // exists at all. A third column frees the ace, unless it takes kings only: the king lies at
    // the bottom of its pile, and one card moves at a time.
    const int alternate = BuildingCode::AlternateColour;
    const struct {
        const char* what;
        ColumnRules rules;
        ColumnVerdict verdict;
    } cases[] = {
        {"alternating colours, no empty column: the 2 goes onto no card", {2, 1, alternate, false, false, false},
         ColumnVerdict::Lost},
        {"an empty column that takes any card: the 2 moves aside, the ace turns up",
         {3, 1, alternate, false, false, false}, ColumnVerdict::Won},
        {"an empty column for kings only", {3, 1, alternate, true, false, false}, ColumnVerdict::Lost},
        {"in suit the 2 goes onto the 3", {2, 1, BuildingCode::InSuit, false, false, false}, ColumnVerdict::Won},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ColumnPosition start = position;
        // The third column was never filled, so its height is 0; raising the count brings it into
        // play as an empty column.
        start.columnCount = c.rules.columns;
        const ColumnSearchResult result = SearchColumnGame(start, c.rules, {}, 10000, 100);
        // A lost verdict is the whole result of its case; only a win has moves to replay.
        ASSERT_EQ(result.verdict, c.verdict);
        if (result.verdict != ColumnVerdict::Won)
            continue;
        // The winning line is played from the starting position move by move, so a win counts only
        // if its moves really bring every suit to the king.
        for (const ColumnMove& move : result.line)
            PlayColumnMove(start, c.rules, {}, move);
        EXPECT_TRUE(start.Won(c.rules.decks));
    }
}

}  // namespace column_game_test
