// own
#include "tools/solve/pyramid_game.h"
#include "core/cards/card_numbers.h"
#include "tools/solve/cell_search.h"
#include "tools/solve/depth_first.h"
#include "tools/solve/search_steps.h"

// std
#include <chrono>

namespace {

constexpr std::uint64_t Bit(int place) { return std::uint64_t{1} << place; }

constexpr std::array<std::uint8_t, PyramidCards> Rows = [] {
    std::array<std::uint8_t, PyramidCards> rows{};
    for (int row = 0, place = 0; row < PyramidRows; ++row)
        for (int k = 0; k <= row; ++k)
            rows[static_cast<std::size_t>(place++)] = static_cast<std::uint8_t>(row);
    return rows;
}();

int RowOf(int place) { return Rows[static_cast<std::size_t>(place)]; }

bool Uncovered(const PyramidPosition& position, int place)
{
    if (position.gone & Bit(place))
        return false;
    const int row = RowOf(place);
    if (row == PyramidRows - 1)
        return true;
    // The two cards of the next row that overlap it: the same index in the row, and the one after.
    const int below = place + row + 1;
    return (position.gone & Bit(below)) && (position.gone & Bit(below + 1));
}

// The first stock card (by deal order) at or after `from` that has not left; `count` when none.
int NextInStock(const PyramidDeal& deal, const PyramidPosition& position, int from)
{
    const int count = static_cast<int>(deal.stock.size());
    while (from < count && (position.gone & Bit(PyramidCards + from)))
        ++from;
    return from;
}

// The waste's top (by deal order index), -1 when the waste is empty.
int WasteTopIndex(const PyramidPosition& position)
{
    for (int k = position.turned - 1; k >= 0; --k)
        if (!(position.gone & Bit(PyramidCards + k)))
            return k;
    return -1;
}

// The index the stock begins at as few as it can be: the cards gone from between the waste's top
// and the stock's top tell no position apart.
void Settle(PyramidPosition& position) { position.turned = static_cast<std::uint8_t>(WasteTopIndex(position) + 1); }

std::uint64_t AllGone(const PyramidDeal& deal) { return Bit(PyramidCards + static_cast<int>(deal.stock.size())) - 1; }

}  // namespace

std::uint64_t PyramidPosition::Key() const
{
    std::uint64_t x = gone | std::uint64_t{turned} << 52 | std::uint64_t{pass} << 58;
    x ^= x >> 31;
    x *= 0x7fb5d329728ea185ULL;
    x ^= x >> 27;
    x *= 0x81dadef4bc2dd44dULL;
    x ^= x >> 33;
    return x;
}

void IndexPyramidDeal(PyramidDeal& deal)
{
    deal.indexed = false;
    for (int card = 0; card <= 52; ++card)
        deal.place[static_cast<std::size_t>(card)] = static_cast<std::int8_t>(PyramidPlaceOf(deal, card));
    const int places = PyramidCards + static_cast<int>(deal.stock.size());
    const auto cardAt = [&deal](int place) {
        return place < PyramidCards ? deal.pyramid[static_cast<std::size_t>(place)]
                                    : deal.stock[static_cast<std::size_t>(place - PyramidCards)];
    };
    for (int p = places - 1; p >= 0; --p) {
        std::uint64_t partners = 0, cone = 0;
        for (int q = 0; q < places; ++q)
            if (CardRank(cardAt(p)) + CardRank(cardAt(q)) == 13)
                partners |= Bit(q);
        if (p < PyramidCards && RowOf(p) < PyramidRows - 1) {
            const int below = p + RowOf(p) + 1;
            cone = Bit(below) | Bit(below + 1) | deal.cone[static_cast<std::size_t>(below)] |
                   deal.cone[static_cast<std::size_t>(below + 1)];
        }
        deal.partners[static_cast<std::size_t>(p)] = partners;
        deal.cone[static_cast<std::size_t>(p)] = cone;
    }
    deal.indexed = true;
}

bool PyramidHasDeadCard(const PyramidDeal& deal, const PyramidPosition& position)
{
    const int places = PyramidCards + static_cast<int>(deal.stock.size());
    const bool lastPass = deal.passes >= 0 && position.pass >= deal.passes;
    // What lies on each card left: its cone in the pyramid; in the last pass, on the waste, the
    // cards turned after it.
    const auto over = [&](int p) {
        if (p < PyramidCards)
            return deal.cone[static_cast<std::size_t>(p)];
        const int k = p - PyramidCards;
        if (!lastPass || k >= position.turned)
            return std::uint64_t{0};
        return (Bit(PyramidCards + position.turned) - 1) & ~(Bit(p + 1) - 1);
    };
    const auto rankAt = [&deal](int p) {
        return CardRank(p < PyramidCards ? deal.pyramid[static_cast<std::size_t>(p)]
                                         : deal.stock[static_cast<std::size_t>(p - PyramidCards)]);
    };
    for (int low = 1; low <= 6; ++low) {
        std::array<int, 8> lows{}, highs{};
        int lowCount = 0, highCount = 0;
        for (int p = 0; p < places; ++p) {
            if (position.gone & Bit(p))
                continue;
            const int rank = rankAt(p);
            if (rank == low && lowCount < 8)
                lows[static_cast<std::size_t>(lowCount++)] = p;
            else if (rank == 13 - low && highCount < 8)
                highs[static_cast<std::size_t>(highCount++)] = p;
        }
        if (lowCount != highCount)
            return true;
        // The pairs that may leave together: neither card lies on the other.
        std::array<std::uint8_t, 8> fits{};
        for (int a = 0; a < lowCount; ++a)
            for (int b = 0; b < highCount; ++b)
                if (!(over(lows[static_cast<std::size_t>(a)]) & Bit(highs[static_cast<std::size_t>(b)])) &&
                    !(over(highs[static_cast<std::size_t>(b)]) & Bit(lows[static_cast<std::size_t>(a)])))
                    fits[static_cast<std::size_t>(a)] |= static_cast<std::uint8_t>(1u << b);
        // A pairing of them all, found over the subsets of the high cards taken (at most four a
        // side in one deck): reachable[m] when the first popcount(m) low cards pair with set m.
        std::array<bool, 256> reachable{};
        reachable[0] = true;
        for (int m = 0; m < (1 << highCount); ++m) {
            if (!reachable[static_cast<std::size_t>(m)])
                continue;
            const int a = __builtin_popcount(static_cast<unsigned>(m));
            if (a >= lowCount)
                continue;
            for (int b = 0; b < highCount; ++b)
                if ((fits[static_cast<std::size_t>(a)] >> b & 1) && !(m >> b & 1))
                    reachable[static_cast<std::size_t>(m | 1 << b)] = true;
        }
        if (!reachable[static_cast<std::size_t>((1 << highCount) - 1)])
            return true;
    }
    return false;
}

int PyramidPlaceOf(const PyramidDeal& deal, int card)
{
    if (deal.indexed)
        return card >= 0 && card <= 52 ? deal.place[static_cast<std::size_t>(card)] : -1;
    if (card == 0)
        return -1;
    for (int p = 0; p < PyramidCards; ++p)
        if (deal.pyramid[p] == card)
            return p;
    for (std::size_t k = 0; k < deal.stock.size(); ++k)
        if (deal.stock[k] == card)
            return PyramidCards + static_cast<int>(k);
    return -1;
}

PyramidPosition PyramidStart(const PyramidDeal&) { return PyramidPosition{}; }

void PyramidFreeCards(const PyramidDeal& deal, const PyramidPosition& position, std::vector<int>& pyramid,
                      int& wasteTop, int& stockTop)
{
    pyramid.clear();
    for (int p = 0; p < PyramidCards; ++p)
        if (Uncovered(position, p))
            pyramid.push_back(deal.pyramid[p]);
    const int waste = WasteTopIndex(position);
    wasteTop = waste >= 0 ? deal.stock[waste] : 0;
    const int stock = NextInStock(deal, position, position.turned);
    stockTop = stock < static_cast<int>(deal.stock.size()) ? deal.stock[stock] : 0;
}

void ListPyramidMoves(const PyramidDeal& deal, const PyramidPosition& position, std::vector<PyramidMove>& out)
{
    out.clear();
    // The uncovered cards of the pyramid (at most a row's worth and the cards they free), the
    // waste's top, the stock's top.
    std::array<int, PyramidCards + 2> free{};
    std::size_t count = 0;
    for (int p = 0; p < PyramidCards; ++p)
        if (Uncovered(position, p))
            free[count++] = deal.pyramid[p];
    const int waste = WasteTopIndex(position);
    const int stock = NextInStock(deal, position, position.turned);
    const int stockTop = stock < static_cast<int>(deal.stock.size()) ? deal.stock[stock] : 0;
    if (waste >= 0)
        free[count++] = deal.stock[waste];
    // The stock's top joins a pair only as its second card; it never leaves alone.
    const std::size_t alone = count;
    if (stockTop)
        free[count++] = stockTop;
    for (std::size_t a = 0; a < count; ++a) {
        const int rank = CardRank(free[a]);
        if (rank == 13 && a < alone)
            out.push_back({static_cast<std::uint8_t>(free[a]), 0});
        for (std::size_t b = a + 1; b < count; ++b)
            if (rank + CardRank(free[b]) == 13)
                out.push_back({static_cast<std::uint8_t>(free[a]), static_cast<std::uint8_t>(free[b])});
    }
    int wasteCount = 0;
    for (int k = 0; k <= waste; ++k)
        wasteCount += (position.gone & Bit(PyramidCards + k)) ? 0 : 1;
    // With the stock empty a press turns the waste back, while a pass remains and the waste holds
    // more than one card.
    if (stockTop || (wasteCount > 1 && (deal.passes < 0 || position.pass < deal.passes)))
        out.push_back({0, 0});
}

void PlayPyramidMove(const PyramidDeal& deal, PyramidPosition& position, const PyramidMove& move)
{
    if (move.first == 0) {
        const int stock = NextInStock(deal, position, position.turned);
        if (stock < static_cast<int>(deal.stock.size())) {
            position.turned = static_cast<std::uint8_t>(stock + 1);
        } else {
            // The press that turns the waste back turns the stock's new top over too.
            position.turned = static_cast<std::uint8_t>(NextInStock(deal, position, 0) + 1);
            if (deal.passes >= 0)
                ++position.pass;
        }
        return;
    }
    for (int card : {int{move.first}, int{move.second}})
        if (card)
            position.gone |= Bit(PyramidPlaceOf(deal, card));
    Settle(position);
}

bool PyramidWon(const PyramidDeal& deal, const PyramidPosition& position) { return position.gone == AllGone(deal); }

void PyramidStockAndWaste(const PyramidDeal& deal, const PyramidPosition& position, std::vector<int>& waste,
                          std::vector<int>& stock)
{
    waste.clear();
    stock.clear();
    for (int k = 0; k < static_cast<int>(deal.stock.size()); ++k)
        if (!(position.gone & Bit(PyramidCards + k)))
            (k < position.turned ? waste : stock).push_back(deal.stock[k]);
}

static PyramidSearchResult SearchIndexed(const PyramidDeal& deal, const PyramidPosition& start, long long nodeBudget,
                                         double secondsBudget);

PyramidSearchResult SearchPyramidGame(const PyramidDeal& deal, long long nodeBudget, double secondsBudget)
{
    return SearchPyramidGame(deal, PyramidStart(deal), nodeBudget, secondsBudget);
}

PyramidSearchResult SearchPyramidGame(const PyramidDeal& deal, const PyramidPosition& start, long long nodeBudget,
                                      double secondsBudget)
{
    PyramidDeal indexed = deal;
    IndexPyramidDeal(indexed);
    return SearchIndexed(indexed, start, nodeBudget, secondsBudget);
}

static PyramidSearchResult SearchIndexed(const PyramidDeal& deal, const PyramidPosition& start, long long nodeBudget,
                                         double secondsBudget)
{
    PyramidSearchResult result;
    const auto begun = std::chrono::steady_clock::now();
    CellKeyTable seen;
    // A position is as good as the same cards with fewer passes made: a pass left over is never
    // spent (turning the waste back is a move of its own). So a position reached is kept as
    // reached in the later passes too, and one reached again in a later pass is searched no more.
    const auto insert = [&seen, &deal](PyramidPosition position) {
        const bool fresh = seen.Insert(position.Key());
        if (fresh && deal.passes >= 0)
            for (++position.pass; position.pass <= deal.passes; ++position.pass)
                seen.Insert(position.Key());
        return fresh;
    };
    const auto list = [&](const PyramidPosition& position, std::vector<PyramidMove>& moves) {
        ++result.positions;
        // A card that can never leave loses the deal: the position needs no move searched.
        if (PyramidHasDeadCard(deal, position)) {
            moves.clear();
            return;
        }
        ListPyramidMoves(deal, position, moves);
        // A king free in the pyramid leaves at once, as the position's only move: it leaves alone,
        // so it is no card of any pair, and its leaving only frees cards; every other move stays
        // as it was after it, so a win from the position is a win after it.
        for (const PyramidMove& move : moves)
            if (move.second == 0 && move.first != 0 && PyramidPlaceOf(deal, move.first) < PyramidCards) {
                moves.assign(1, move);
                return;
            }
    };
    const auto step = [&](PyramidPosition& position, const PyramidMove& move) {
        PlayPyramidMove(deal, position, move);
        if (!insert(position))
            return DepthFirstStep::Skip;
        if (PyramidWon(deal, position))
            return DepthFirstStep::Won;
        if (SearchBudgetSpent(result.positions, nodeBudget, begun, secondsBudget))
            return DepthFirstStep::Stop;
        return DepthFirstStep::Enter;
    };
    insert(start);
    if (PyramidWon(deal, start)) {
        result.verdict = PyramidVerdict::Won;
        return result;
    }
    switch (WalkDepthFirst(start, list, step, result.line)) {
        case DepthFirstEnd::Won:
            result.verdict = PyramidVerdict::Won;
            break;
        case DepthFirstEnd::Exhausted:
            result.verdict = PyramidVerdict::Lost;
            break;
        case DepthFirstEnd::Stopped:
            break;
    }
    return result;
}
