// The stock games' moves as the generator lists them, on small positions set up by hand: which
// runs leave a column, what fills an empty column, the presses on the stock (the waste turned over
// with the first cards of the next pass, the passes running out), the take-backs, the waste's
// cards the streamlined presses bring up, what goes home at once, and the key.

// own
#include "tools/solve/stock_moves.h"
#include "tools/solve/stock_search.h"

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace stock_moves_test {

constexpr int Hearts = 0, Diamonds = 1, Clubs = 2, Spades = 3;

std::uint8_t Card(int suit, int rank) { return static_cast<std::uint8_t>(CellCardOf(suit, rank)); }

StockRules KlondikeRules(int perClick = 1)
{
    StockRules rules;
    rules.columns = 4;
    rules.perClick = perClick;
    rules.kingsOnly = true;
    rules.takeBacks = true;
    return rules;
}

StockRules CanfieldRules()
{
    StockRules rules;
    rules.columns = 4;
    rules.perClick = 3;
    rules.wrap = true;
    rules.topOrWholeColumn = true;
    rules.reserve = true;
    return rules;
}

// A position with every card home but those the test lays out (the test sets the foundations).
struct Table {
    StockRules rules;
    StockDeal deal;
    StockPosition position;
    explicit Table(const StockRules& r) : rules(r) { position.home = {13, 13, 13, 13}; }
    void Down(int column, const std::vector<std::uint8_t>& cards)
    {
        deal.down[column] = cards;
        position.down[column] = static_cast<std::uint8_t>(cards.size());
    }
    void Up(int column, const std::vector<std::uint8_t>& cards)
    {
        for (const std::uint8_t card : cards)
            position.up[column][position.height[column]++] = card;
    }
    // The stock and waste as one list; the first `waste` of them on the waste.
    void Stock(const std::vector<std::uint8_t>& cards, int waste)
    {
        for (const std::uint8_t card : cards)
            position.stock[position.stockCount++] = card;
        position.waste = static_cast<std::uint8_t>(waste);
    }
    void Reserve(const std::vector<std::uint8_t>& cards)
    {
        deal.reserve = cards;
        position.reserveLeft = static_cast<std::uint8_t>(cards.size());
    }
    std::set<std::string> Moves(StockListing listing = StockListing::Single) const
    {
        std::vector<StockMove> moves;
        ListStockMoves(position, rules, deal, listing, moves);
        std::set<std::string> texts;
        for (const StockMove& m : moves)
            texts.insert(Text(m));
        return texts;
    }
    static std::string Place(int place)
    {
        if (place < StockPlace::Waste)
            return "c" + std::to_string(place);
        return place == StockPlace::Waste        ? "waste"
               : place == StockPlace::Reserve    ? "reserve"
               : place == StockPlace::Foundation ? "home"
                                                 : "stock";
    }
    static std::string Text(const StockMove& m)
    {
        if (m.card == 0)
            return "press";
        std::string text = (m.turns ? std::to_string(m.turns) + "x " : "") + CardCodeName(m.card) + " " +
                           Place(m.from) + ">" + Place(m.to);
        return m.count > 1 ? text + " (" + std::to_string(m.count) + ")" : text;
    }
    static std::string CardCodeName(int card)
    {
        static const char* const suits = "HDCS";
        return std::to_string(CellCards().rank[card]) + suits[CellCards().suit[card]];
    }
};

TEST(StockMovesTest, ListsTheMovesTheRulesAllowOnHandMadePositions)
{
    struct Case {
        const char* what;
        Table table;
        std::set<std::string> moves;
    };
    std::vector<Case> cases;
    {
        Case c{"any part of a run moves, a king (and its run) fills the empty column, a take-back",
               Table(KlondikeRules()),
               {"13H c0>home", "13H c0>c3", "12S c1>c0", "13D c1>c3 (2)", "11H c2>c1", "10C home>c2"}};
        Table& t = c.table;
        t.position.home = {12, 12, 10, 9};
        t.Down(0, {Card(Clubs, 13)});
        t.Up(0, {Card(Hearts, 13)});
        t.Down(1, {Card(Clubs, 11)});
        t.Up(1, {Card(Diamonds, 13), Card(Spades, 12)});
        t.Up(2, {Card(Hearts, 11)});
        cases.push_back(c);
    }
    {
        Case c{
            "only the top card or the whole column leaves, a king on an ace, the reserve's top plays, and "
            "no empty column while the reserve fills it",
            Table(CanfieldRules()),
            {"1S c0>home", "1S c0>c3", "13D c2>c0 (3)", "2H c3>home", "13H reserve>c0"}};
        Table& t = c.table;
        t.rules.columns = 5;
        t.position.home = {1, 12, 11, 0};
        t.Up(0, {Card(Spades, 1)});
        t.Up(1, {Card(Hearts, 3), Card(Spades, 2)});
        t.Up(2, {Card(Diamonds, 13), Card(Clubs, 12), Card(Hearts, 11)});
        t.Up(3, {Card(Hearts, 2)});
        t.Reserve({Card(Hearts, 13)});
        cases.push_back(c);
    }
    {
        Case c{"the reserve out, any card fills the empty column; a whole column onto it is no move",
               Table(CanfieldRules()),
               {"4H c0>c1", "4H c0>home"}};
        Table& t = c.table;
        t.rules.columns = 2;
        t.position.home = {3, 13, 13, 4};
        t.Up(0, {Card(Spades, 5), Card(Hearts, 4)});
        cases.push_back(c);
    }
    {
        Case c{"the waste's top plays and a press turns the next card",
               Table(KlondikeRules()),
               {"12H waste>c0", "press", "13S c0>home"}};
        Table& t = c.table;
        t.rules.takeBacks = false;
        t.position.home = {0, 13, 13, 12};
        t.Up(0, {Card(Spades, 13)});
        t.Stock({Card(Hearts, 1), Card(Hearts, 12), Card(Hearts, 2)}, 2);
        cases.push_back(c);
    }
    {
        Case c{"the stock out and no pass left: no press", Table(KlondikeRules()), {}};
        Table& t = c.table;
        t.rules.takeBacks = false;
        t.rules.passes = 2;
        t.position.pass = 2;
        t.position.home = {0, 13, 13, 13};
        t.Stock({Card(Hearts, 5), Card(Hearts, 6)}, 2);
        cases.push_back(c);
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.table.Moves(), c.moves) << c.table.position.Text(c.table.rules.columns);
    }
}

// Streamlined, the waste's cards come with the presses that bring them up: three a press, the
// waste turned over with the first three of the next pass, until a pointer comes again (two cards
// of the seven never come up) or the passes run out.
TEST(StockMovesTest, BringsUpTheWastesCardsWithThePressesTheyNeed)
{
    struct Case {
        const char* what;
        int passes;
        std::set<std::string> moves;
    };
    const std::vector<Case> cases = {
        {"unlimited passes",
         -1,
         {"1H waste>c0", "1x 4H waste>c0", "2x 7H waste>c0", "3x 3H waste>c0", "4x 6H waste>c0"}},
        {"one pass", 1, {"1H waste>c0", "1x 4H waste>c0", "2x 7H waste>c0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StockRules rules = KlondikeRules(3);
        rules.columns = 1;
        rules.kingsOnly = false;
        rules.takeBacks = false;
        rules.passes = c.passes;
        Table t(rules);
        std::vector<std::uint8_t> cards;
        for (int rank = 1; rank <= 7; ++rank)
            cards.push_back(Card(Hearts, rank));
        t.Stock(cards, 1);
        EXPECT_EQ(t.Moves(StockListing::Streamlined), c.moves);
    }
}

// Streamlined, a take-back comes only with its use: after the queen of spades is taken back onto
// the king, the next move lays a jack on her or takes back the jack of spades; the moves home and
// the other take-backs wait.
TEST(StockMovesTest, AfterATakeBackListsOnlyTheMovesThatUseIt)
{
    struct Case {
        const char* what;
        bool pending;
        std::set<std::string> moves;
    };
    const std::vector<Case> cases = {
        {"after the take-back", true, {"11H waste>c0", "11D c1>c0", "11S home>c2"}},
        {"any other time",
         false,
         {"11H waste>c0", "11H waste>home", "11D c1>c0", "11D c1>home", "11S home>c2", "12S c0>home", "13C home>c3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t(KlondikeRules());
        t.position.home = {10, 10, 13, 11};
        t.Up(0, {Card(Hearts, 13), Card(Spades, 12)});
        t.Up(1, {Card(Diamonds, 11)});
        t.Up(2, {Card(Diamonds, 12)});
        t.Stock({Card(Hearts, 11)}, 1);
        t.position.pending = c.pending ? Card(Spades, 12) : 0;
        EXPECT_EQ(t.Moves(StockListing::Streamlined), c.moves);
    }
}

TEST(StockMovesTest, PlaysPressesTurnsUpUncoveredCardsAndFillsFromTheReserve)
{
    // Three a press; at the stock's end the waste turned over with the first three; then no pass left.
    StockRules rules = KlondikeRules(3);
    rules.passes = 2;
    Table t(rules);
    t.position.home = {4, 13, 13, 13};
    t.Stock({Card(Hearts, 1), Card(Hearts, 2), Card(Hearts, 3), Card(Hearts, 4), Card(Hearts, 5)}, 3);
    StockPosition& p = t.position;
    EXPECT_TRUE(PressStock(p, rules));
    EXPECT_EQ(p.waste, 5);
    EXPECT_TRUE(PressStock(p, rules));
    EXPECT_EQ(p.waste, 3);
    EXPECT_EQ(p.pass, 2);
    EXPECT_TRUE(PressStock(p, rules));
    EXPECT_FALSE(PressStock(p, rules)) << "the last pass is out";
    // The waste's top card leaves the list; the cards keep their order.
    PlayStockMove(p, rules, t.deal, {Card(Hearts, 5), StockPlace::Waste, StockPlace::Foundation, 1, 0});
    EXPECT_EQ(p.stockCount, 4);
    EXPECT_EQ(p.WasteTop(), Card(Hearts, 4));

    // A column's last face-up card gone, the card under it turns up.
    Table k(KlondikeRules());
    k.position.home = {12, 13, 13, 13};
    k.Down(0, {Card(Spades, 9), Card(Clubs, 4)});
    k.Up(0, {Card(Hearts, 13)});
    PlayStockMove(k.position, k.rules, k.deal, {Card(Hearts, 13), 0, StockPlace::Foundation, 1, 0});
    EXPECT_EQ(k.position.down[0], 1);
    EXPECT_EQ(k.position.Top(0), Card(Clubs, 4));
    EXPECT_EQ(k.position.home[Hearts], 13);

    // A column emptied takes the reserve's top card at once.
    Table c(CanfieldRules());
    c.position.home = {12, 13, 13, 13};
    c.Up(1, {Card(Hearts, 13)});
    c.Reserve({Card(Spades, 3), Card(Clubs, 8)});
    PlayStockMove(c.position, c.rules, c.deal, {Card(Hearts, 13), 1, StockPlace::Foundation, 1, 0});
    EXPECT_EQ(c.position.Top(1), Card(Clubs, 8));
    EXPECT_EQ(c.position.reserveLeft, 1);
}

TEST(StockMovesTest, SendsHomeAtOnceOnlyTheCardsNoLineCanWant)
{
    struct Case {
        const char* what;
        StockRules rules;
        std::array<std::uint8_t, 4> home;
        int card;
        std::uint8_t from;
        bool safe;
        // Column 0's cards under the card (bottom first), the card itself on them; face down or up.
        std::vector<std::uint8_t> under{};
        bool underDown = false;
    };
    StockRules noTakeBacks = KlondikeRules();
    noTakeBacks.takeBacks = false;
    StockRules oneTurnLimited = noTakeBacks;
    oneTurnLimited.passes = 3;
    const std::vector<Case> cases = {
        {"a two, where foundations give cards back", KlondikeRules(), {1, 0, 0, 0}, Card(Hearts, 2), 0, true},
        {"a five with the black fours home, where foundations give cards back",
         KlondikeRules(),
         {4, 4, 4, 4},
         Card(Hearts, 5),
         0,
         false},
        {"a five with the black fours home", noTakeBacks, {4, 0, 4, 4}, Card(Hearts, 5), 0, true},
        {"a five with a black four out", noTakeBacks, {4, 0, 3, 4}, Card(Hearts, 5), 0, false},
        {"an ace off the waste, one card a press, unlimited passes",
         noTakeBacks,
         {0, 0, 0, 0},
         Card(Hearts, 1),
         StockPlace::Waste,
         true},
        {"an ace off the waste, three a press",
         KlondikeRules(3),
         {0, 0, 0, 0},
         Card(Hearts, 1),
         StockPlace::Waste,
         false},
        {"an ace off the waste, the passes limited",
         oneTurnLimited,
         {0, 0, 0, 0},
         Card(Hearts, 1),
         StockPlace::Waste,
         false},
        {"the base card where the columns turn the corner", CanfieldRules(), {0, 0, 0, 0}, Card(Hearts, 1), 0, false},
        {"a two with the black aces out where the columns turn the corner",
         CanfieldRules(),
         {1, 0, 0, 0},
         Card(Hearts, 2),
         StockPlace::Reserve,
         false},
        {"a two with the black aces home where the columns turn the corner, its ace home",
         CanfieldRules(),
         {1, 0, 1, 1},
         Card(Hearts, 2),
         StockPlace::Reserve,
         true},
        {"a card that cannot go home", noTakeBacks, {13, 13, 13, 1}, Card(Spades, 3), 0, false},
        // Home, a card built on the card under it can come back onto it whenever wanted there.
        {"a five on the black six it is built on, where foundations give cards back",
         KlondikeRules(),
         {4, 4, 4, 4},
         Card(Hearts, 5),
         0,
         true,
         {Card(Clubs, 9), Card(Spades, 6)}},
        {"a five on a black six, where foundations give no cards back",
         noTakeBacks,
         {4, 4, 3, 3},
         Card(Hearts, 5),
         0,
         false,
         {Card(Spades, 6)}},
        {"a five on a card it is not built on", KlondikeRules(), {4, 4, 4, 4}, Card(Hearts, 5), 0, false,
         {Card(Spades, 9)}},
        {"a five on a face-down card", KlondikeRules(), {4, 4, 4, 4}, Card(Hearts, 5), 0, false,
         {Card(Spades, 6)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t(c.rules);
        t.position.home = c.home;
        if (!c.under.empty() || c.from == 0) {
            if (c.underDown)
                t.Down(0, c.under);
            else
                t.Up(0, c.under);
            t.Up(0, {static_cast<std::uint8_t>(c.card)});
        }
        EXPECT_EQ(IsSafeStockHomeMove(t.position, c.rules, t.deal, c.card, c.from), c.safe);
    }
}

// Positions the rules cannot tell apart share a key and their exact bytes: columns without
// face-down cards in another order, and, with one card a press and unlimited passes, another
// pointer into the stock. Any other difference tells both apart.
TEST(StockMovesTest, KeysTellApartOnlyWhatTheRulesTellApart)
{
    struct Shape {
        bool swapped = false;
        bool down = false;
        int waste = 1;
        std::uint8_t pending = 0;
        bool split = false;  // the second column's card laid on the first column instead
    };
    const auto make = [](const StockRules& rules, const Shape& shape) {
        Table t(rules);
        t.position.home = {10, 10, 10, 10};
        const int first = shape.swapped ? 1 : 0, second = shape.swapped ? 0 : 1;
        if (shape.down)
            t.Down(first, {Card(Hearts, 11)});
        t.Up(first, {Card(Spades, 13), Card(Hearts, 12)});
        t.Up(shape.split ? first : second, {Card(Clubs, 11)});
        t.Stock({Card(Diamonds, 11), Card(Diamonds, 12), Card(Diamonds, 13)}, shape.waste);
        t.position.pending = shape.pending;
        return t;
    };
    struct Case {
        const char* what;
        StockRules rules;
        Shape one, two;
        bool same;
    };
    const StockRules one = KlondikeRules(1), three = KlondikeRules(3);
    const Case cases[] = {
        {"alike columns in another order", one, {}, {.swapped = true}, true},
        {"face-down cards are a column's own", one, {.down = true}, {.swapped = true, .down = true}, false},
        {"presses reach every pointer", one, {}, {.waste = 2}, true},
        {"three a press", three, {}, {.waste = 2}, false},
        {"a card a take-back laid down", one, {}, {.pending = Card(Hearts, 12)}, false},
        {"a card on another column", one, {}, {.split = true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Table a = make(c.rules, c.one), b = make(c.rules, c.two);
        std::vector<std::uint8_t> bytesA, bytesB;
        a.position.ExactBytes(c.rules, bytesA);
        b.position.ExactBytes(c.rules, bytesB);
        EXPECT_EQ(a.position.Key(c.rules) == b.position.Key(c.rules), c.same);
        EXPECT_EQ(bytesA == bytesB, c.same);
    }
}

// A card that can never go home proves a position lost: here the two of hearts lies on its ace,
// and the cards that take it (the black threes) are home. Where foundations give cards back, a
// three comes back onto a red four built from the stock on a king in the empty column; where an
// empty column takes any card, the two goes there. The search's verdict agrees each time.
TEST(StockMovesTest, APositionIsDeadOnlyWhereACardCanNeverGoHome)
{
    struct Case {
        const char* what;
        bool takeBacks;
        bool kingsOnly;
        bool dead;
    };
    const Case cases[] = {
        {"the threes stay home, only a king fills a column", false, true, true},
        {"a three comes back", true, true, false},
        {"any card fills an empty column", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StockRules rules = KlondikeRules();
        rules.columns = 2;
        rules.takeBacks = c.takeBacks;
        rules.kingsOnly = c.kingsOnly;
        Table t(rules);
        t.position.home = {0, 13, 3, 3};
        t.Down(0, {Card(Hearts, 1)});
        t.Up(0, {Card(Hearts, 2)});
        std::vector<std::uint8_t> stock;
        for (int rank = 3; rank <= 13; ++rank)
            stock.push_back(Card(Hearts, rank));
        for (int rank = 4; rank <= 13; ++rank) {
            stock.push_back(Card(Clubs, rank));
            stock.push_back(Card(Spades, rank));
        }
        t.Stock(stock, 0);
        EXPECT_EQ(IsDeadStockPosition(t.position, rules, t.deal), c.dead);
        const StockSearchResult result = SearchStockGame(t.position, rules, t.deal, 2000000, 1000);
        EXPECT_EQ(result.verdict, c.dead ? StockVerdict::Lost : StockVerdict::Won);
    }
}

// With a reserve: its two of hearts lies on its ace and the black threes are home, so the two
// leaves only into a column emptied, which the reserve's top card fills. A king of spades that
// goes home empties the column; a king of hearts, waiting for the ace under the two, never does.
TEST(StockMovesTest, TheReservesTopCardLeavesIntoAColumnEmptied)
{
    struct Case {
        const char* what;
        int suit;
        bool dead;
    };
    const Case cases[] = {
        {"the column's king goes home", Spades, false},
        {"the column's king never leaves", Hearts, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StockRules rules = CanfieldRules();
        rules.columns = 1;
        rules.perClick = 1;  // (three a press would bury the hearts' order in the stock)
        Table t(rules);
        t.position.home = {0, 13, 13, c.suit == Spades ? 12 : 13};
        t.Reserve({Card(Hearts, 1), Card(Hearts, 2)});
        t.Up(0, {Card(c.suit, 13)});
        std::vector<std::uint8_t> stock;
        for (int rank = 3; rank <= (c.suit == Spades ? 13 : 12); ++rank)
            stock.push_back(Card(Hearts, rank));
        t.Stock(stock, 0);
        EXPECT_EQ(IsDeadStockPosition(t.position, rules, t.deal), c.dead);
        const StockSearchResult result = SearchStockGame(t.position, rules, t.deal, 2000000, 1000);
        EXPECT_EQ(result.verdict, c.dead ? StockVerdict::Lost : StockVerdict::Won);
    }
}

}  // namespace stock_moves_test
