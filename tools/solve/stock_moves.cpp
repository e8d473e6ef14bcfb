// own
#include "tools/solve/stock_moves.h"

// std
#include <algorithm>

namespace {

// The card of `suit` whose rank counted from the base is `fromBase`.
int CardFromBase(int suit, int fromBase, int base)
{
    static const auto cards = [] {
        std::array<std::array<std::uint8_t, 14>, CellSuits> table{};
        for (int s = 0; s < CellSuits; ++s)
            for (int rank = 1; rank <= 13; ++rank)
                table[s][rank] = static_cast<std::uint8_t>(CellCardOf(s, rank));
        return table;
    }();
    return cards[suit][(base - 1 + fromBase - 1) % 13 + 1];
}

// Whether `upper` lies on `lower` by the columns' rule: down a rank in the other colour (a king on
// an ace where the columns turn the corner).
bool Builds(const StockRules& rules, int lower, int upper)
{
    const CellCardFacts& f = CellCards();
    if (f.red[lower] == f.red[upper])
        return false;
    if (f.rank[upper] + 1 == f.rank[lower])
        return true;
    return rules.wrap && f.rank[lower] == 1 && f.rank[upper] == 13;
}

// The lowest face-up card of the column from which the cards up to its top are built.
int RunStart(const StockPosition& position, const StockRules& rules, int column)
{
    int k = position.height[column] - 1;
    while (k > 0 && Builds(rules, position.up[column][k - 1], position.up[column][k]))
        --k;
    return k;
}

void TurnUp(StockPosition& position, const StockDeal& deal, int column)
{
    if (position.height[column] == 0 && position.down[column] > 0) {
        position.up[column][0] = deal.down[column][--position.down[column]];
        position.height[column] = 1;
    }
}

void FillFromReserve(StockPosition& position, const StockRules& rules, const StockDeal& deal, int column)
{
    if (rules.reserve && position.height[column] == 0 && position.down[column] == 0 && position.reserveLeft > 0) {
        position.up[column][0] = deal.reserve[--position.reserveLeft];
        position.height[column] = 1;
    }
}

// A card onto its foundation; a suit's first card takes the first foundation that holds no suit,
// as the table's move of it does.
void Home(StockPosition& position, int card)
{
    const int suit = CellCards().suit[card];
    if (position.home[suit]++ == 0)
        for (int p = 0; p < CellSuits && position.homePile[suit] < 0; ++p)
            if (std::find(position.homePile.begin(), position.homePile.end(), p) == position.homePile.end())
                position.homePile[suit] = static_cast<std::int8_t>(p);
}

// A foundation's top card taken back; a foundation left empty holds no suit.
void TakeBack(StockPosition& position, int card)
{
    const int suit = CellCards().suit[card];
    if (--position.home[suit] == 0)
        position.homePile[suit] = -1;
}

// The cards that go on each card by the columns' rule, without and with a king on an ace.
struct OntoTable {
    std::array<std::array<std::array<std::uint8_t, 2>, 53>, 2> cards{};
    OntoTable()
    {
        for (int wrap = 0; wrap < 2; ++wrap) {
            StockRules rules;
            rules.wrap = wrap == 1;
            for (int lower = 1; lower <= 52; ++lower) {
                int found = 0;
                for (int upper = 1; upper <= 52 && found < 2; ++upper)
                    if (Builds(rules, lower, upper))
                        cards[wrap][lower][found++] = static_cast<std::uint8_t>(upper);
            }
        }
    }
};

// Where the cards of a position can go, worked out once a position: for each card the columns
// whose top takes it, the empty columns, and the cards each foundation takes next.
struct Targets {
    std::array<std::uint16_t, 53> onto{};
    std::uint16_t empty = 0;
    std::array<bool, 53> home{};
    Targets(const StockPosition& position, const StockRules& rules, const StockDeal& deal)
    {
        static const OntoTable table;
        const auto& goesOn = table.cards[rules.wrap ? 1 : 0];
        for (int c = 0; c < rules.columns; ++c) {
            if (position.height[c] > 0) {
                for (const std::uint8_t card : goesOn[position.Top(c)])
                    onto[card] = static_cast<std::uint16_t>(onto[card] | (1u << c));
            } else if (position.down[c] == 0 && !(rules.reserve && position.reserveLeft > 0)) {
                // An empty column; while a reserve fills it, it stays empty only for a moment.
                empty = static_cast<std::uint16_t>(empty | (1u << c));
            }
        }
        for (int s = 0; s < CellSuits; ++s)
            if (position.home[s] < 13)
                home[CardFromBase(s, position.home[s] + 1, deal.base)] = true;
    }
};

// The moves of one card (or a run from it) that lies where `from` says.
void ListCardMoves(const Targets& targets, const StockPosition& position, const StockRules& rules, StockListing listing,
                   int card, std::uint8_t from, int count, std::uint8_t turns, std::vector<StockMove>& out)
{
    if (count == 1 && from != StockPlace::Foundation && targets.home[card])
        out.push_back({static_cast<std::uint8_t>(card), from, StockPlace::Foundation, 1, turns});
    unsigned columns = targets.onto[card];
    // A whole column's content onto an empty column changes nothing the rules tell apart; with
    // piles alike as one, a run goes to the first empty column only.
    const bool wholeColumn = from < StockPlace::Waste && position.down[from] == 0 && position.height[from] == count;
    if (targets.empty != 0 && !wholeColumn && (!rules.kingsOnly || CellCards().rank[card] == 13))
        columns |= listing == StockListing::Streamlined ? (targets.empty & -targets.empty) : targets.empty;
    if (from < StockPlace::Waste)
        columns &= ~(1u << from);
    for (int c = 0; columns != 0; ++c, columns >>= 1)
        if (columns & 1u)
            out.push_back({static_cast<std::uint8_t>(card), from, static_cast<std::uint8_t>(c),
                           static_cast<std::uint8_t>(count), turns});
}

}  // namespace

bool StockColumnTakes(const StockPosition& position, const StockRules& rules, int column, int card)
{
    if (position.height[column] == 0) {
        // A column with face-down cards always shows one; an empty one takes a king (or a run from
        // one) or, once the reserve that fills it is out, any card.
        if (position.down[column] > 0)
            return false;
        if (rules.reserve && position.reserveLeft > 0)
            return false;
        return !rules.kingsOnly || CellCards().rank[card] == 13;
    }
    return Builds(rules, position.Top(column), card);
}

bool StockGoesHome(const StockPosition& position, const StockDeal& deal, int card)
{
    const CellCardFacts& f = CellCards();
    return position.home[f.suit[card]] + 1 == RankFromBase(card, deal.base);
}

bool PressStock(StockPosition& position, const StockRules& rules)
{
    if (position.waste < position.stockCount) {
        position.waste = static_cast<std::uint8_t>(std::min<int>(position.waste + rules.perClick, position.stockCount));
        return true;
    }
    // The waste turned over, and the first press of the new pass made with it.
    if (position.waste > 0 && (rules.passes < 0 || position.pass < rules.passes)) {
        position.waste = static_cast<std::uint8_t>(std::min<int>(rules.perClick, position.stockCount));
        position.pass += 1;
        return true;
    }
    return false;
}

void ListStockMoves(const StockPosition& position, const StockRules& rules, const StockDeal& deal, StockListing listing,
                    std::vector<StockMove>& out)
{
    out.clear();
    const Targets targets(position, rules, deal);
    for (int c = 0; c < rules.columns; ++c) {
        const int height = position.height[c];
        if (height == 0)
            continue;
        const int start = RunStart(position, rules, c);
        for (int k = height - 1; k >= start; --k) {
            // Where only the top card or the whole column moves, a run from lower down is no move.
            if (rules.topOrWholeColumn && k != height - 1 && !(k == 0 && position.down[c] == 0))
                continue;
            ListCardMoves(targets, position, rules, listing, position.up[c][k], static_cast<std::uint8_t>(c),
                          height - k, 0, out);
        }
    }
    if (rules.reserve && position.reserveLeft > 0)
        ListCardMoves(targets, position, rules, listing, deal.reserve[position.reserveLeft - 1], StockPlace::Reserve, 1,
                      0, out);
    if (rules.takeBacks)
        for (int s = 0; s < CellSuits; ++s)
            if (position.home[s] > 0)
                ListCardMoves(targets, position, rules, listing, CardFromBase(s, position.home[s], deal.base),
                              StockPlace::Foundation, 1, 0, out);
    if (listing == StockListing::Single) {
        if (position.WasteTop())
            ListCardMoves(targets, position, rules, listing, position.WasteTop(), StockPlace::Waste, 1, 0, out);
        // A press that turns the waste's one card over and up again leaves the table as it was.
        StockPosition pressed = position;
        if (PressStock(pressed, rules) && pressed.waste != position.waste)
            out.push_back({});
        return;
    }
    // Every card the presses bring up, until the stock and the waste are as they were (or the
    // passes run out); a pointer reached again has nothing new to give.
    std::array<bool, StockMaxCards + 1> seen{};
    StockPosition walk = position;
    for (int turns = 0; turns < 255; ++turns) {
        if (seen[walk.waste])
            break;
        seen[walk.waste] = true;
        if (walk.WasteTop())
            ListCardMoves(targets, walk, rules, listing, walk.WasteTop(), StockPlace::Waste, 1,
                          static_cast<std::uint8_t>(turns), out);
        if (!PressStock(walk, rules))
            break;
    }
    if (position.pending == 0)
        return;
    // After a take-back, only the moves that use it.
    const int suit = CellCards().suit[position.pending];
    out.erase(std::remove_if(out.begin(), out.end(),
                             [&position, suit](const StockMove& move) {
                                 const bool onto =
                                     move.to < StockPlace::Waste && position.Top(move.to) == position.pending;
                                 const bool under =
                                     move.from == StockPlace::Foundation && CellCards().suit[move.card] == suit;
                                 return !onto && !under;
                             }),
              out.end());
}

void PlayStockMove(StockPosition& position, const StockRules& rules, const StockDeal& deal, const StockMove& move)
{
    for (int t = 0; t < move.turns; ++t)
        PressStock(position, rules);
    position.pending = move.from == StockPlace::Foundation ? move.card : 0;
    if (move.card == 0) {
        if (move.turns == 0)
            PressStock(position, rules);
        return;
    }
    // Take the cards off their place.
    std::array<std::uint8_t, StockMaxUp> cards{};
    const int count = move.count;
    if (move.from < StockPlace::Waste) {
        const int c = move.from;
        const int left = position.height[c] - count;
        std::copy_n(position.up[c].begin() + left, count, cards.begin());
        position.height[c] = static_cast<std::uint8_t>(left);
    } else {
        cards[0] = move.card;
        if (move.from == StockPlace::Waste) {
            std::copy(position.stock.begin() + position.waste, position.stock.begin() + position.stockCount,
                      position.stock.begin() + position.waste - 1);
            --position.waste;
            --position.stockCount;
        } else if (move.from == StockPlace::Reserve) {
            --position.reserveLeft;
        } else {
            TakeBack(position, move.card);
        }
    }
    // And put them down.
    if (move.to == StockPlace::Foundation) {
        Home(position, move.card);
    } else {
        const int c = move.to;
        std::copy_n(cards.begin(), count, position.up[c].begin() + position.height[c]);
        position.height[c] = static_cast<std::uint8_t>(position.height[c] + count);
    }
    if (move.from < StockPlace::Waste) {
        TurnUp(position, deal, move.from);
        FillFromReserve(position, rules, deal, move.from);
    }
}

bool IsSafeStockHomeMove(const StockPosition& position, const StockRules& rules, const StockDeal& deal, int card,
                         std::uint8_t from)
{
    if (from == StockPlace::Foundation || !StockGoesHome(position, deal, card))
        return false;
    // Taking a card off the waste shifts which cards later presses bring up, unless a press turns
    // one card and the passes never run out: then every card of the list comes up whenever wanted.
    if (from == StockPlace::Waste && !(rules.perClick == 1 && rules.passes < 0))
        return false;
    const CellCardFacts& f = CellCards();
    const int rank = RankFromBase(card, deal.base);
    // Where the columns do not turn the corner and the base is the ace, nothing goes on an ace, and
    // the only cards that go on a two are aces, which go home from anywhere as well (an empty
    // foundation always waits for an ace whose suit is not home). That holds where foundations give
    // cards back too: an ace taken back onto the two stays as well home, it is the only card its
    // foundation holds while the line without the two sent home leaves it on a column.
    if (!rules.wrap && deal.base == 1 && rank <= 2)
        return true;
    // Where foundations give cards back, a column's top card that is built on the card under it
    // goes home at once as well: home, it can come back onto that card whenever a line wants it
    // there. Any line L from the position has a line L' as good from the position with the card
    // home: L' plays L's moves, and differs from L only by the card, home in L' and on the same
    // card in L, until L moves the card (alone: L' takes it back to the same place; with the cards
    // under it: L' moves those, the card stays on top of them), lays a card on it or takes back
    // the card under it on its foundation (L' first takes the card back onto the card it lies on,
    // the top of that column in L'; then both lines are alike), or sends it home (L' has nothing
    // to do). A card lying on a face-down card, the reserve or an empty column has no such place
    // to come back to, and a card of the waste none either: not these.
    if (rules.takeBacks && from < StockPlace::Waste) {
        const int height = position.height[from];
        return height >= 2 && position.up[from][height - 1] == card && Builds(rules, position.up[from][height - 2], card);
    }
    // A card taken back from a foundation could be laid on a higher card again, and the cards on it
    // in turn: nothing higher is safe there.
    if (rules.takeBacks || rank == 1)
        return false;
    // The cards that go on it are the other colour's a rank below: both home, they stay there.
    for (int s = 0; s < CellSuits; ++s)
        if (f.red[CellCardOf(s, 1)] != f.red[card] && position.home[s] < rank - 1)
            return false;
    return true;
}

bool IsDeadStockPosition(const StockPosition& position, const StockRules& rules, const StockDeal& deal)
{
    // The cards a card can be laid on (the ones it builds on), without and with a king on an ace.
    static const auto onto = [] {
        std::array<std::array<std::array<std::uint8_t, 2>, 53>, 2> table{};
        for (int wrap = 0; wrap < 2; ++wrap) {
            StockRules any;
            any.wrap = wrap == 1;
            for (int upper = 1; upper <= 52; ++upper) {
                int found = 0;
                for (int lower = 1; lower <= 52 && found < 2; ++lower)
                    if (Builds(any, lower, upper))
                        table[wrap][upper][found++] = static_cast<std::uint8_t>(lower);
            }
        }
        return table;
    }();
    const auto& parents = onto[rules.wrap ? 1 : 0];
    std::array<bool, 53> inReserve{};
    for (int k = 0; k < position.reserveLeft; ++k)
        inReserve[deal.reserve[k]] = true;
    const CellCardFacts& f = CellCards();
    enum : std::uint8_t { Nowhere, InColumn, InStock, IsHome };
    std::array<std::uint8_t, 53> where{};
    std::array<bool, 53> faceUp{};
    // Each column's cards, the face-down ones first, bottom first.
    std::array<std::array<std::uint8_t, 24 + StockMaxUp>, StockMaxColumns> columns{};
    std::array<int, StockMaxColumns> count{};
    for (int c = 0; c < rules.columns; ++c) {
        for (int k = 0; k < position.down[c]; ++k)
            columns[c][count[c]++] = deal.down[c][k];
        for (int k = 0; k < position.height[c]; ++k) {
            faceUp[position.up[c][k]] = true;
            columns[c][count[c]++] = position.up[c][k];
        }
        for (int k = 0; k < count[c]; ++k)
            where[columns[c][k]] = InColumn;
    }
    for (int k = 0; k < position.stockCount; ++k)
        where[position.stock[k]] = InStock;
    // The reserve, as one more pile whose top card plays (and fills an emptied column).
    const int reserveCount = position.reserveLeft;
    for (int k = 0; k < reserveCount; ++k)
        where[deal.reserve[k]] = InColumn;
    std::array<bool, 53> home{}, left{}, free{};
    for (int s = 0; s < CellSuits; ++s)
        for (int r = 1; r <= position.home[s]; ++r) {
            const int card = CardFromBase(s, r, deal.base);
            where[card] = IsHome;
            home[card] = true;
        }
    for (int card = 1; card <= 52; ++card) {
        if (where[card] == Nowhere)
            return false;  // a card the position does not hold: not a position this reads
        free[card] = where[card] == InStock;
    }
    // `left`: the card has left its place (or, home, comes back where foundations give cards back).
    bool changed = true;
    while (changed) {
        changed = false;
        bool clears = false;  // a column can be emptied
        for (int c = 0; c < rules.columns; ++c) {
            bool clear = true;  // every card above has left
            for (int k = count[c] - 1; k >= 0; --k) {
                free[columns[c][k]] = clear;
                clear = clear && left[columns[c][k]];
            }
            clears = clears || clear;
        }
        bool reserveOut = true;
        for (int k = reserveCount - 1; k >= 0; --k) {
            free[deal.reserve[k]] = reserveOut;
            reserveOut = reserveOut && left[deal.reserve[k]];
        }
        // An emptied column takes the reserve's top card while the reserve lasts, any other card
        // only after.
        const bool empty = clears && reserveOut;
        const auto atTop = [&](int card) {
            // (Nothing is laid on the reserve.)
            return (where[card] == InColumn && !inReserve[card] && free[card]) || left[card] ||
                   (home[card] && rules.takeBacks);
        };
        for (int card = 1; card <= 52; ++card) {
            if (where[card] == IsHome)
                continue;
            const int rank = RankFromBase(card, deal.base);
            const bool ready = rank == 1 || home[CardFromBase(f.suit[card], rank - 1, deal.base)];
            if (!left[card]) {
                bool goes = ready && free[card];
                // A face-up card moves with the cards on it; a face-down one once uncovered.
                if (!goes && (free[card] || faceUp[card])) {
                    for (const std::uint8_t parent : parents[card])
                        goes = goes || (parent != 0 && atTop(parent));
                    goes = goes || (empty && (!rules.kingsOnly || f.rank[card] == 13));
                    goes = goes || (clears && inReserve[card]);
                }
                if (goes) {
                    left[card] = true;
                    changed = true;
                }
            }
            if (!home[card] && ready && (free[card] || left[card])) {
                home[card] = true;
                changed = true;
            }
        }
    }
    for (int card = 1; card <= 52; ++card)
        if (!home[card])
            return true;
    return false;
}
