// own
#include "tools/solve/column_table.h"
#include "core/cards/card_numbers.h"
#include "engine/model/table_model.h"
#include "engine/params/game_params.h"
#include "tools/solve/search_steps.h"
#include "engine/rules/building_rules.h"

// std
#include <algorithm>
#include <random>
#include <set>
#include <tuple>

namespace {

// The drop routine's kinds of target.
constexpr int FoundationKind = 5;
constexpr int TableauKind = 4;

using MoveKey = std::tuple<int, int, int>;  // card, target kind, target index (-1: any foundation); (0, 0, 0) the stock

MoveKey KeyOf(const ColumnMove& move)
{
    if (move.from == ColumnPlace::Stock)
        return {0, 0, 0};
    if (move.to == ColumnPlace::Foundation)
        return {move.card, FoundationKind, -1};
    return {move.card, TableauKind, move.to};
}

MoveKey KeyOf(const LegalAction& a)
{
    if (a.kind == ActionKind::StockClick && a.pile == 0)
        return {0, 0, 0};
    if (a.kind == ActionKind::Move)
        return {a.card, a.toKind, a.toKind == FoundationKind ? -1 : a.toIndex};
    return {-1, static_cast<int>(a.kind), a.pile};
}

std::string MoveText(const MoveKey& key)
{
    const auto [card, kind, index] = key;
    if (card == 0)
        return "stock";
    if (card < 0)
        return "action of kind " + std::to_string(kind);
    return CardCodeText(card) + (kind == FoundationKind ? " home" : " to " + std::to_string(kind) + ":" + std::to_string(index));
}

// A foundation's card onto another foundation: in one deck only an ace alone onto an empty pile,
// the same position with the piles in another order.
bool ShiftsBetweenFoundations(const LegalAction& a)
{
    return a.kind == ActionKind::Move && a.toKind == FoundationKind && a.from.rfind("Dest", 0) == 0;
}

bool SamePiles(const ColumnPosition& a, const ColumnPosition& b)
{
    if (a.columnCount != b.columnCount || a.wasteCount != b.wasteCount || a.stockLeft != b.stockLeft ||
        !std::equal(a.waste.begin(), a.waste.begin() + a.wasteCount, b.waste.begin()))
        return false;
    for (int c = 0; c < a.columnCount; ++c)
        if (a.height[c] != b.height[c] || a.down[c] != b.down[c] ||
            !std::equal(a.columns[c].begin(), a.columns[c].begin() + a.height[c], b.columns[c].begin()))
            return false;
    for (int s = 0; s < 4; ++s) {
        auto x = a.home[s], y = b.home[s];
        std::sort(x.begin(), x.end());
        std::sort(y.begin(), y.end());
        if (x != y)
            return false;
    }
    return true;
}

}  // namespace

bool ColumnRulesOfGame(ColumnRules& rules)
{
    TGameParams& p = GameParams;
    const int decks = p.CardCount() / 52;
    if (p.SpecialFamily() != 0 || (p.CardCount() != 52 && p.CardCount() != 104) || p.JokersPresent() != 0 ||
        p.StrippedDeck() != 0 || p.ReserveCount() != 0 || p.SecondWasteCount() != 0 || p.SelectionSum() != 0 ||
        p.TargetScore() != 0 || p.FirstMoveToFoundation() != 0 || p.FillAfterFirstMove() != 0 || p.FillRule() != 0 ||
        p.MaxTableauCards() != -1 || p.MaxFoundationCards() != 13 || p.FirstFoundationCard() != 0 ||
        p.FoundationSuitRule() != 0 || p.FoundationCount() != 4 * decks || p.TableauCount() < 1 ||
        p.TableauCount() > ColumnMaxColumns || p.TableauGridRows() != 0 || p.MonoColourSuits() != 0 ||
        p.WasteBuildRule() != 0 || p.WasteDropRule() != 0)
        return false;
    if (p.StockGroupCount() != 0 &&
        (p.StockGroupCount() != 2 || p.StockToWaste() != 1 || p.CardsPerClick() != 1 || p.StockClickRule() != 0 ||
         (p.RedealsAllowed() != 0 && p.RedealsAllowed() != 1) || p.RedealMethod() != 0 || p.WasteFaceDown() != 0 ||
         p.StockShown() != 1 || p.WasteDealCount() != 0))
        return false;
    const int takeBack = p.FoundationPickUpRule();
    if (takeBack != 0 && (takeBack != 1 || decks != 1))
        return false;
    for (int f = 0; f < p.FoundationCount(); ++f)
        if (p.FoundationBase(f) != 1 || p.FoundationDirection(f) != BuildDirection::Up ||
            p.FoundationBuildRule(f) != BuildingCode::InSuit || p.FoundationDealCard(f) != 0 ||
            (p.FoundationFullCount(f) != -1 && p.FoundationFullCount(f) != 13))
            return false;
    const int build = p.TableauBuildRule(0);
    const int first = p.TableauFirstCard(0);
    if ((build != BuildingCode::InSuit && build != BuildingCode::AlternateColour && build != BuildingCode::AnySuit) ||
        (first != -1 && first != 13))
        return false;
    for (int c = 0; c < p.TableauCount(); ++c)
        if (p.TableauBuildRule(c) != build || p.TableauFirstCard(c) != first ||
            p.TableauDirection(c) != BuildDirection::Down || p.TableauRuleFlag(c) != 0 || p.TableauRowDeal(c) != 0)
            return false;
    // A face-down card turns up only by a press of its own where the tops do not turn themselves:
    // no move of the search's.
    if (p.AutoTurnTableauTops() != 1)
        for (int c = 0; c < p.TableauCount(); ++c)
            if (p.TableauDealFaces(c) < p.TableauDealCount(c))
                return false;
    // One card at a time, or any face-up card with every card on it, in sequence or not.
    const bool anyFaceUp = p.RunMoveRule() == -1 && p.CheckRunOnDrop() == 0;
    if (p.RunMoveRule() != 1 && !anyFaceUp)
        return false;
    rules.columns = p.TableauCount();
    rules.decks = decks;
    rules.build = build;
    rules.kingsOnly = first == 13;
    rules.anyFaceUpRuns = anyFaceUp;
    rules.takeBack = takeBack == 1;
    return true;
}

bool ReadColumnPosition(const ColumnRules& rules, const std::vector<std::uint8_t>& stock, ColumnPosition& position)
{
    position = ColumnPosition{};
    position.columnCount = rules.columns;
    const int lastCard = 52 * rules.decks;
    const auto real = [lastCard](int card) { return card >= 1 && card <= lastCard; };
    for (int c = 0; c < rules.columns; ++c) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(c)];
        const int count = PileCardCount(pile);
        if (count > ColumnMaxHeight)
            return false;
        bool faceUpSeen = false;
        for (int k = 0; k < count; ++k) {
            const int card = PileCardAt(pile, k);
            if (!real(card))
                return false;
            if (IsCardFaceDown(card)) {
                // Face-down cards lie under the face-up ones only, and one is never on top.
                if (faceUpSeen || k == count - 1 || GameParams.AutoTurnTableauTops() != 1)
                    return false;
                ++position.down[c];
            } else {
                faceUpSeen = true;
            }
            position.columns[c][k] = static_cast<std::uint8_t>(card);
        }
        position.height[c] = static_cast<std::uint8_t>(count);
    }
    const std::string& stockPile = StockPiles[0];
    const int left = PileCardCount(stockPile);
    if (left > static_cast<int>(stock.size()))
        return false;
    for (int k = 0; k < left; ++k)
        if (PileCardAt(stockPile, k) != stock[static_cast<std::size_t>(k)])
            return false;
    position.stockLeft = static_cast<std::uint8_t>(left);
    const std::string& waste = StockPiles[1];
    if (PileCardCount(waste) > ColumnMaxStock)
        return false;
    for (int k = 0; k < PileCardCount(waste); ++k) {
        const int card = PileCardAt(waste, k);
        if (!real(card) || IsCardFaceDown(card))
            return false;
        position.waste[position.wasteCount++] = static_cast<std::uint8_t>(card);
    }
    std::array<int, 4> piles{};
    for (int f = 0; f < 4 * rules.decks; ++f) {
        const std::string& pile = FoundationPiles[static_cast<std::size_t>(f)];
        const int count = PileCardCount(pile);
        if (count == 0)
            continue;
        const int suit = ColumnSuit(PileCardAt(pile, 0));
        for (int k = 0; k < count; ++k) {
            const int card = PileCardAt(pile, k);
            if (!real(card) || ColumnSuit(card) != suit || ColumnRank(card) != k + 1)
                return false;
        }
        // Taken back from one deck's foundations, a suit's top card is known by its rank.
        if (piles[suit] >= rules.decks || (rules.takeBack && PileCardAt(pile, count - 1) != suit * 13 + count))
            return false;
        position.home[suit][piles[suit]++] = static_cast<std::uint8_t>(count);
    }
    return true;
}

bool ReadColumnDeal(const ColumnRules& rules, std::vector<std::uint8_t>& stock, ColumnPosition& position)
{
    stock.clear();
    const std::string& stockPile = StockPiles[0];
    if (PileCardCount(stockPile) > ColumnMaxStock)
        return false;
    for (int k = 0; k < PileCardCount(stockPile); ++k) {
        const int card = PileCardAt(stockPile, k);
        if (card < 1 || card > 52 * rules.decks)
            return false;
        stock.push_back(static_cast<std::uint8_t>(card));
    }
    return ReadColumnPosition(rules, stock, position);
}

std::string PlayColumnLine(const ColumnRules& rules, const std::vector<std::uint8_t>& stock,
                           const std::vector<ColumnMove>& line, std::vector<LegalAction>& actions)
{
    actions.clear();
    ColumnPosition expected;
    if (!ReadColumnPosition(rules, stock, expected))
        return "the table is no position of the column games";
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
        PlayColumnMove(expected, rules, stock, line[k]);
        ColumnPosition now;
        if (!ReadColumnPosition(rules, stock, now) || !SamePiles(now, expected))
            return step + ": the table shows\n" + (ReadColumnPosition(rules, stock, now) ? now.Text() : std::string("?\n")) +
                   "where the search saw\n" + expected.Text();
    }
    return {};
}

std::string CheckColumnMoves(const ColumnRules& rules, int steps, unsigned long long seed)
{
    std::mt19937_64 random(seed);
    std::vector<std::uint8_t> stock;
    ColumnPosition position;
    if (!ReadColumnDeal(rules, stock, position))
        return "the deal is no position of the column games\n";
    for (int step = 0; step <= steps; ++step) {
        const std::string after = "after " + std::to_string(step) + " moves: ";
        if (!ReadColumnPosition(rules, stock, position))
            return after + "the table is no position of the column games\n";
        std::vector<ColumnMove> moves;
        ListColumnMoves(position, rules, stock, false, moves);
        std::set<MoveKey> ours, engine;
        for (const ColumnMove& move : moves)
            ours.insert(KeyOf(move));
        for (const LegalAction& a : ListLegalActions())
            if (ChangesPosition(a) && !ShiftsBetweenFoundations(a))
                engine.insert(KeyOf(a));
        if (const std::string differ = MoveListDifference(engine, ours, MoveText); !differ.empty())
            return after + differ + position.Text();
        if (moves.empty())
            break;
        std::vector<LegalAction> played;
        const std::string fault = PlayColumnLine(rules, stock, {moves[random() % moves.size()]}, played);
        if (!fault.empty())
            return after + fault + "\n";
    }
    return {};
}
