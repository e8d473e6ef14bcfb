// own
#include "tools/solve/discard_table.h"
#include "core/cards/card_numbers.h"
#include "engine/game/game_won.h"
#include "engine/model/table_model.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/rules/building_rules.h"

// std
#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>

namespace {

// The foundation rule that takes a card a rank above or below its top, any suit.
constexpr int HoleFoundationRule = 68;

const std::string& DiscardPile(const DiscardDeal& deal);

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
    position.top = static_cast<std::uint8_t>(std::max(0, PileTopCard(DiscardPile(deal))));
    return true;
}

bool SamePosition(const DiscardPosition& a, const DiscardPosition& b)
{
    return a.height == b.height && a.stockLeft == b.stockLeft && a.top == b.top;
}

const std::string& DiscardPile(const DiscardDeal& deal) { return deal.ontoFoundation ? FoundationPiles[0] : StockPiles[2]; }

// The column a legal action takes a card from onto the discard: a press on the column (Golf's
// kin) or a move of its card onto the foundation (Black Hole); DiscardStockMove for the stock;
// -100 and below for an action of a kind the search has none of.
int DiscardMoveOf(const DiscardDeal& deal, const LegalAction& a)
{
    if (a.kind == ActionKind::StockClick && a.pile == 0)
        return DiscardStockMove;
    if (!deal.ontoFoundation && a.kind == ActionKind::PileClick && !a.ctrl)
        return a.pile;
    if (deal.ontoFoundation && a.kind == ActionKind::Move && a.toKind == PileKind::Foundation && a.toIndex == 0 &&
        a.from.rfind("Fila", 0) == 0)
        return std::atoi(a.from.c_str() + 4) - 1;
    return -100 - static_cast<int>(a.kind);
}

// The engine's legal action for `move`; false when it lists none.
bool FindDiscardAction(const DiscardDeal& deal, int move, const std::vector<LegalAction>& actions, LegalAction& action)
{
    for (const LegalAction& a : actions) {
        const bool same = DiscardMoveOf(deal, a) == move;
        if (same) {
            action = a;
            return true;
        }
    }
    return false;
}

}  // namespace

// Black Hole: one foundation, dealt a card, that takes a card a rank off its top (HoleFoundationRule), from
// columns that build nothing.
static bool IsHoleGame()
{
    TGameParams& p = GameParams;
    if (p.SpecialFamily() != 0 || p.CardCount() != 52 || p.JokersPresent() != 0 || p.StrippedDeck() != 0 ||
        p.StockGroupCount() != 0 || p.FoundationCount() != 1 || p.FoundationBuildRule(0) != HoleFoundationRule ||
        p.FoundationPickUpRule() != 0 || p.ReserveCount() != 0 || p.TargetScore() != 0 || p.TableauCount() < 1 ||
        p.TableauCount() > DiscardMaxColumns || p.SecondWasteCount() != 0)
        return false;
    for (int c = 0; c < p.TableauCount(); ++c)
        if (p.TableauBuildRule(c) != BuildingCode::NoBuilding)
            return false;
    return true;
}

bool IsDiscardGame()
{
    if (IsHoleGame())
        return true;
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
    // Two of the families join a king and an ace, the first does not; the hole does.
    deal.ontoFoundation = IsHoleGame();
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
    if (deal.stock.size() > 63 || !StockPiles[1].empty() || PileCardCount(DiscardPile(deal)) > 1)
        return false;
    deal.discardTop = std::max(0, PileTopCard(DiscardPile(deal)));
    // As few bits a height as the highest column needs, so that the key holds every column.
    std::size_t highest = 1;
    for (int c = 0; c < deal.columnCount; ++c)
        highest = std::max(highest, deal.columns[c].size());
    deal.heightBits = 1;
    while ((std::size_t{1} << deal.heightBits) <= highest)
        ++deal.heightBits;
    return deal.columnCount * deal.heightBits + 12 <= 64;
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
        if (!FindDiscardAction(deal, line[k], ListLegalActions(), action))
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
        for (const LegalAction& a : ListLegalActions())
            engine.insert(DiscardMoveOf(deal, a));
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
