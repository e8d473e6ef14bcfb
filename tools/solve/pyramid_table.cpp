// own
#include "tools/solve/pyramid_table.h"
#include "core/cards/card_numbers.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "tools/solve/search_steps.h"

// std
#include <algorithm>
#include <random>
#include <set>
#include <utility>

namespace {

using MoveKey = std::pair<int, int>;  // the cards, the lower first; (0, 0) the press on the stock

MoveKey KeyOf(const PyramidMove& move)
{
    if (move.first == 0)
        return {0, 0};
    if (move.second == 0)
        return {move.first, 0};
    return {std::min(move.first, move.second), std::max(move.first, move.second)};
}

// The move a legal action makes; (-1, kind) for an action of a kind the search has none of.
MoveKey KeyOf(const LegalAction& a)
{
    if (a.kind == ActionKind::StockClick && a.pile == 0)
        return {0, 0};
    if (a.kind == ActionKind::Selection && (a.cards.size() == 1 || a.cards.size() == 2)) {
        if (a.cards.size() == 1)
            return {a.cards[0], 0};
        return {std::min(a.cards[0], a.cards[1]), std::max(a.cards[0], a.cards[1])};
    }
    return {-1, static_cast<int>(a.kind)};
}

std::string MoveText(const MoveKey& key)
{
    if (key.first == 0)
        return "stock";
    if (key.first < 0)
        return "action of kind " + std::to_string(key.second);
    return CardCodeText(key.first) + (key.second ? "+" + CardCodeText(key.second) : std::string());
}

}  // namespace

// The position in a line: the pass, then the waste's cards, "|", the stock's (top first), and the
// number of the pyramid's cards gone.
static std::string PositionText(const PyramidDeal& deal, const PyramidPosition& position)
{
    std::vector<int> waste, stock;
    PyramidStockAndWaste(deal, position, waste, stock);
    std::string text = "pass " + std::to_string(position.pass) + ":";
    for (int card : waste)
        text += " " + CardCodeText(card);
    text += " |";
    for (int card : stock)
        text += " " + CardCodeText(card);
    int gone = 0;
    for (int p = 0; p < PyramidCards; ++p)
        gone += (position.gone >> p) & 1 ? 1 : 0;
    return text + ", " + std::to_string(gone) + " gone from the pyramid";
}

bool IsPyramidGame()
{
    TGameParams& p = GameParams;
    if (p.SpecialFamily() != Family::ThirteensCoveredJoker || p.CardCount() != 52 || p.JokersPresent() != 0 ||
        p.JokerCount() != 0 || p.StrippedDeck() != 0 || p.TableauCount() != PyramidRows ||
        p.StockGroupCount() != 2 || p.FoundationCount() != 0 || p.ReserveCount() != 0 || p.StockToWaste() != 1 ||
        p.CardsPerClick() != 1 || p.StockClickRule() != 0 || p.RedealMethod() != 0 || p.WasteFaceDown() != 0 ||
        p.StockFaceDown() != 0 || p.StockShown() != 1 || p.SelectionSum() != 0 || p.TargetScore() != 0)
        return false;
    for (int r = 0; r < PyramidRows; ++r)
        if (p.TableauDealCount(r) != r + 1 || p.TableauRowDeal(r) != 0)
            return false;
    return true;
}

bool ReadPyramidDeal(PyramidDeal& deal)
{
    deal = PyramidDeal{};
    std::set<int> seen;
    const auto take = [&seen](int card) { return card >= 1 && card <= 52 && !IsCardFaceDown(card) && seen.insert(card).second; };
    for (int r = 0; r < PyramidRows; ++r) {
        const std::string& row = TableauPiles[static_cast<std::size_t>(r)];
        if (PileCardCount(row) != r + 1)
            return false;
        for (int k = 0; k <= r; ++k) {
            const int card = PileCardAt(row, k);
            if (!take(card))
                return false;
            deal.pyramid[static_cast<std::size_t>(r * (r + 1) / 2 + k)] = static_cast<std::uint8_t>(card);
        }
    }
    const std::string& stock = StockPiles[0];
    for (int k = PileCardCount(stock) - 1; k >= 0; --k) {
        const int card = PileCardAt(stock, k);
        if (!take(card))
            return false;
        deal.stock.push_back(static_cast<std::uint8_t>(card));
    }
    deal.passes = GameParams.RedealsAllowed();
    return deal.stock.size() <= PyramidMaxStock && StockPiles[1].empty() && StockPiles[2].empty() &&
           FoundationPiles[0].empty() && MainGame->StockPass() == 1;
}

bool ReadPyramidPosition(const PyramidDeal& deal, PyramidPosition& position)
{
    position = PyramidPosition{};
    for (int r = 0; r < PyramidRows; ++r) {
        const std::string& row = TableauPiles[static_cast<std::size_t>(r)];
        for (int k = 0; k <= r; ++k) {
            const int place = r * (r + 1) / 2 + k;
            const int card = k < PileCardCount(row) ? PileCardAt(row, k) : 0;
            if (card == 0)
                position.gone |= std::uint64_t{1} << place;
            else if (card != deal.pyramid[static_cast<std::size_t>(place)])
                return false;
        }
    }
    // The waste holds the stock's cards turned, in the deal's order; the stock the rest.
    std::vector<int> waste, stock;
    for (int k = 0; k < PileCardCount(StockPiles[1]); ++k)
        waste.push_back(PileCardAt(StockPiles[1], k));
    for (int k = PileCardCount(StockPiles[0]) - 1; k >= 0; --k)
        stock.push_back(PileCardAt(StockPiles[0], k));
    int turned = 0;
    for (int card : waste)
        turned = std::max(turned, PyramidPlaceOf(deal, card) - PyramidCards + 1);
    position.turned = static_cast<std::uint8_t>(turned);
    for (std::size_t k = 0; k < deal.stock.size(); ++k)
        if (std::find(waste.begin(), waste.end(), deal.stock[k]) == waste.end() &&
            std::find(stock.begin(), stock.end(), deal.stock[k]) == stock.end())
            position.gone |= std::uint64_t{1} << (PyramidCards + k);
    position.pass = static_cast<std::uint8_t>(deal.passes < 0 ? 1 : MainGame->StockPass());
    std::vector<int> wantWaste, wantStock;
    PyramidStockAndWaste(deal, position, wantWaste, wantStock);
    return wantWaste == waste && wantStock == stock && FoundationPiles[0].empty();
}

std::string PlayPyramidLine(const PyramidDeal& deal, const std::vector<PyramidMove>& line,
                            std::vector<LegalAction>& actions)
{
    actions.clear();
    PyramidPosition expected;
    if (!ReadPyramidPosition(deal, expected))
        return "the table is not the deal searched";
    for (std::size_t k = 0; k < line.size(); ++k) {
        const std::string step = "step " + std::to_string(k + 1) + " (" + MoveText(KeyOf(line[k])) + ")";
        const std::vector<LegalAction> listed = ListLegalActions();
        const auto found = std::find_if(listed.begin(), listed.end(),
                                        [&](const LegalAction& a) { return KeyOf(a) == KeyOf(line[k]); });
        if (found == listed.end())
            return step + ": the engine lists no such move";
        if (!PlayLegalAction(*found))
            return step + ": the engine did not play it";
        actions.push_back(*found);
        PlayPyramidMove(deal, expected, line[k]);
        PyramidPosition now;
        if (!ReadPyramidPosition(deal, now) || !(now == expected))
            return step + ": the table shows " + PositionText(deal, now) + " where the search saw " +
                   PositionText(deal, expected);
    }
    return {};
}

std::string CheckPyramidMoves(const PyramidDeal& deal, int steps, unsigned long long seed)
{
    std::mt19937_64 random(seed);
    for (int step = 0; step <= steps; ++step) {
        const std::string after = "after " + std::to_string(step) + " moves: ";
        PyramidPosition position;
        if (!ReadPyramidPosition(deal, position))
            return after + "the table is not the deal searched\n";
        std::vector<PyramidMove> moves;
        ListPyramidMoves(deal, position, moves);
        std::set<MoveKey> ours, engine;
        for (const PyramidMove& move : moves)
            ours.insert(KeyOf(move));
        for (const LegalAction& a : ListLegalActions())
            engine.insert(KeyOf(a));
        if (const std::string differ = MoveListDifference(engine, ours, MoveText); !differ.empty())
            return after + differ;
        if (moves.empty())
            break;
        std::vector<LegalAction> played;
        const std::string fault = PlayPyramidLine(deal, {moves[random() % moves.size()]}, played);
        if (!fault.empty())
            return after + fault + "\n";
    }
    return {};
}
