// own
#include "tools/solve/discard_table.h"
#include "core/cards/card_numbers.h"
#include "engine/game/game_won.h"
#include "engine/model/table_model.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"

// std
#include <algorithm>
#include <random>
#include <set>

namespace {

bool ReadDiscardPosition(const DiscardDeal& deal, DiscardPosition& position)
{
    position = DiscardPosition{};
    for (int c = 0; c < deal.columnCount; ++c) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(c)];
        const int count = PileCardCount(pile);
        if (count > static_cast<int>(deal.columns[c].size()) || (count > 0 && PileTopCard(pile) != deal.columns[c][count - 1]))
            return false;
        position.height[c] = static_cast<std::uint8_t>(count);
    }
    const int stock = PileCardCount(StockPiles[0]);
    if (stock > static_cast<int>(deal.stock.size()))
        return false;
    position.stockLeft = static_cast<std::uint8_t>(stock);
    position.top = static_cast<std::uint8_t>(std::max(0, PileTopCard(StockPiles[2])));
    return true;
}

bool SamePosition(const DiscardPosition& a, const DiscardPosition& b) { return a.Key() == b.Key(); }

// The engine's legal action for `move`; false when it lists none.
bool FindDiscardAction(int move, const std::vector<LegalAction>& actions, LegalAction& action)
{
    for (const LegalAction& a : actions) {
        const bool same = move == DiscardStockMove ? a.kind == ActionKind::StockClick && a.pile == 0
                                                   : a.kind == ActionKind::PileClick && a.pile == move && !a.ctrl;
        if (same) {
            action = a;
            return true;
        }
    }
    return false;
}

}  // namespace

bool IsDiscardGame()
{
    TGameParams& p = GameParams;
    const int family = p.SpecialFamily();
    if (family != Family::ToWasteByRuleA && family != Family::ToWasteUpOrDown && family != Family::ToWasteByRuleB)
        return false;
    return p.CardCount() == 52 && p.JokersPresent() == 0 && p.StrippedDeck() == 0 && p.StockGroupCount() == 1 &&
           p.SecondWasteCount() == 1 && p.FoundationCount() == 0 && p.ReserveCount() == 0 &&
           p.RedealsAllowed() == 0 && p.CardsPerClick() == 1 && p.TableauCount() >= 1 &&
           p.TableauCount() <= DiscardMaxColumns && p.WasteBuildRule() == 0 && p.TargetScore() == 0;
}

bool ReadDiscardDeal(DiscardDeal& deal)
{
    deal = DiscardDeal{};
    // Two of the families join a king and an ace, the first does not.
    deal.wrap = GameParams.SpecialFamily() != Family::ToWasteByRuleA;
    deal.columnCount = GameParams.TableauCount();
    const auto card = [](const std::string& pile, int k, int& out) {
        out = PileCardAt(pile, k);
        return out >= 1 && out <= 52;
    };
    for (int c = 0; c < deal.columnCount; ++c) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(c)];
        for (int k = 0; k < PileCardCount(pile); ++k) {
            int code = 0;
            if (!card(pile, k, code) || IsCardFaceDown(code))
                return false;
            deal.columns[c].push_back(code);
        }
        if (deal.columns[c].size() > 31)
            return false;
    }
    for (int k = 0; k < PileCardCount(StockPiles[0]); ++k) {
        int code = 0;
        if (!card(StockPiles[0], k, code))
            return false;
        deal.stock.push_back(code);
    }
    if (deal.stock.size() > 63 || !StockPiles[1].empty() || PileCardCount(StockPiles[2]) > 1)
        return false;
    deal.discardTop = std::max(0, PileTopCard(StockPiles[2]));
    return true;
}

std::string PlayDiscardLine(const DiscardDeal& deal, const std::vector<int>& line, std::vector<LegalAction>& actions)
{
    actions.clear();
    DiscardPosition expected;
    if (!ReadDiscardPosition(deal, expected))
        return "the table is not the deal searched";
    for (std::size_t k = 0; k < line.size(); ++k) {
        // Some of the family end the game won once the columns are cleared, the stock left as it is.
        if (DiscardColumnsCleared(deal, expected) && IsGameWon())
            break;
        const std::string step = "step " + std::to_string(k + 1);
        LegalAction action;
        if (!FindDiscardAction(line[k], ListLegalActions(), action))
            return step + ": the engine lists no such move";
        if (!PlayLegalAction(action))
            return step + ": the engine did not play it";
        actions.push_back(action);
        PlayDiscardMove(deal, expected, line[k]);
        DiscardPosition now;
        if (!ReadDiscardPosition(deal, now) || !SamePosition(now, expected))
            return step + ": the table shows another position than the search saw";
    }
    return {};
}

std::string CheckDiscardMoves(const DiscardDeal& deal, int steps, unsigned long long seed)
{
    std::mt19937_64 random(seed);
    for (int step = 0; step <= steps; ++step) {
        DiscardPosition position;
        if (!ReadDiscardPosition(deal, position))
            return "after " + std::to_string(step) + " moves: the table is not the deal searched";
        std::vector<int> moves;
        ListDiscardMoves(deal, position, moves);
        std::set<int> ours(moves.begin(), moves.end()), engine;
        for (const LegalAction& a : ListLegalActions()) {
            if (a.kind == ActionKind::StockClick && a.pile == 0)
                engine.insert(DiscardStockMove);
            else if (a.kind == ActionKind::PileClick && !a.ctrl)
                engine.insert(a.pile);
            else
                engine.insert(-100 - static_cast<int>(a.kind));  // an action of a kind the search has none of
        }
        if (ours != engine) {
            std::string text = "after " + std::to_string(step) + " moves: the engine lists";
            for (int m : engine)
                text += " " + std::to_string(m);
            text += ", the generator";
            for (int m : ours)
                text += " " + std::to_string(m);
            return text + "\n";
        }
        if (moves.empty())
            break;
        std::vector<LegalAction> played;
        const std::string fault = PlayDiscardLine(deal, {moves[random() % moves.size()]}, played);
        if (!fault.empty())
            return "after " + std::to_string(step) + " moves: " + fault;
    }
    return {};
}
