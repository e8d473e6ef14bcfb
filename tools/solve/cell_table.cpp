// own
#include "tools/solve/cell_table.h"
#include "core/cards/card_numbers.h"
#include "engine/model/table_model.h"

// std
#include <algorithm>
#include <set>
#include <tuple>

namespace {

// Translates between the engine's piles and the search's CellPosition, so that a line found by the
// search can be carried out on the real table. ReadCellPosition builds a position from the piles,
// and TargetOf turns a search move's destination into the engine's kind and index, the common
// ground on which moves are matched. PlayCellLine steps a predicted position beside the table and
// reads the table again after each action, while CompareCellMoves sets the two move lists for one
// position against each other.
bool IsFaceUpCard(int card) { return card >= 1 && card <= 52 && !IsCardFaceDown(card); }

// The engine's kind and index of a move's target.
std::pair<int, int> TargetOf(const CellMove& move, const CellPosition& position)
{
    // The exact test for a foundation comes first because the cell test below has no upper bound.
    if (move.to == CellPlace::Foundation) {
        const int suit = CellCards().suit[move.card];
        // Negative while the suit has no foundation yet. With piles 0 and 2 taken, an ace of a new
        // suit gets pile 1.
        int pile = position.homePile[suit];
        // An ace goes to the first foundation that holds no suit, as PlayCellMove places it.
        for (int p = 0; pile < 0 && p < CellSuits; ++p)
            if (std::find(position.homePile.begin(), position.homePile.end(), p) == position.homePile.end())
                pile = p;
        return {PileKind::Foundation, pile};
    }
    // Cells are numbered upward from CellPlace::Cell, so Cell + 2 becomes reserve 2; a smaller
    // value is the column index itself.
    if (move.to >= CellPlace::Cell)
        return {PileKind::Reserve, move.to - CellPlace::Cell};
    return {PileKind::Tableau, move.to};
}

}  // namespace

bool ReadCellPosition(const CellRules& rules, CellPosition& position)
{
    // Starts afresh because cards are pushed onto the columns and a homePile already set counts as
    // a second foundation of its suit. After a false return the position is only partly filled.
    position = CellPosition{};
    position.columnCount = rules.columns;
    position.cellCount = rules.cells;
    for (int c = 0; c < rules.columns; ++c) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(c)];
        const int count = PileCardCount(pile);
        if (count > CellMaxHeight)
            return false;
        // Index 0 is the bottom card, so pushing in this order leaves the pile's top card last.
        for (int k = 0; k < count; ++k) {
            const int card = PileCardAt(pile, k);
            if (!IsFaceUpCard(card))
                return false;
            position.Push(c, card);
        }
    }
    for (int r = 0; r < rules.cells; ++r) {
        const std::string& pile = ReservePiles[static_cast<std::size_t>(r)];
        const int count = PileCardCount(pile);
        if (count > 1 || (count == 1 && !IsFaceUpCard(PileTopCard(pile))))
            return false;
        if (count == 1)
            position.PutInCell(r, PileTopCard(pile));
    }
    const CellCardFacts& facts = CellCards();
    for (int f = 0; f < CellSuits; ++f) {
        const std::string& pile = FoundationPiles[static_cast<std::size_t>(f)];
        const int count = PileCardCount(pile);
        if (count == 0)
            continue;
        const int suit = facts.suit[PileCardAt(pile, 0)];
        // The position keeps only a count per suit, so the pile must run from the ace without a
        // gap: three cards must have ranks 1, 2 and 3.
        for (int k = 0; k < count; ++k) {
            const int card = PileCardAt(pile, k);
            if (card < 1 || card > 52 || facts.suit[card] != suit || facts.rank[card] != k + 1)
                return false;
        }
        // A second pile of the same suit would overwrite the first one's count and index.
        if (position.homePile[suit] >= 0)
            return false;
        position.homePile[suit] = static_cast<std::int8_t>(f);
        position.home[suit] = static_cast<std::uint8_t>(count);
    }
    return true;
}

bool FindCellAction(const CellMove& move, const CellPosition& position, const std::vector<LegalAction>& actions,
                    LegalAction& action)
{
    // The position must be the one before the move, since an ace's foundation depends on which
    // piles are taken. The source is not compared: the card itself tells where the move starts.
    const auto [kind, index] = TargetOf(move, position);
    for (const LegalAction& a : actions)
        if (a.kind == ActionKind::Move && a.card == move.card && a.toKind == kind && a.toIndex == index) {
            action = a;
            return true;
        }
    return false;
}

std::string PlayCellLine(const CellRules& rules, const std::vector<CellMove>& line, std::vector<LegalAction>& actions)
{
    actions.clear();
    CellPosition expected;
    if (!ReadCellPosition(rules, expected))
        return "the table is no position of the cell games";
    for (std::size_t k = 0; k < line.size(); ++k) {
        const std::string step = "step " + std::to_string(k + 1) + " (card " + CardCodeText(line[k].card) + ")";
        LegalAction action;
        // The actions are listed anew for each step, as the last one changed the table; expected
        // still stands before this move.
        if (!FindCellAction(line[k], expected, ListLegalActions(), action))
            return step + ": the engine lists no such move";
        if (!PlayLegalAction(action))
            return step + ": the engine did not play it";
        // Recorded before the check below, so after a mismatch the list still includes the step
        // that caused it. Earlier steps stay played on the table.
        actions.push_back(action);
        PlayCellMove(expected, line[k]);
        CellPosition now;
        if (!ReadCellPosition(rules, now) || !now.SamePiles(expected))
            return step + ": the table shows\n" + (ReadCellPosition(rules, now) ? now.Text() : std::string("?")) +
                   "where the search saw\n" + expected.Text();
    }
    return {};
}

std::string CompareCellMoves(const CellRules& rules)
{
    CellPosition position;
    if (!ReadCellPosition(rules, position))
        return "the table is no position of the cell games";
    using Key = std::tuple<int, int, int>;  // card, target kind, target index
    // Sets make the listing order irrelevant and fold together entries with the same card and
    // target.
    std::set<Key> engine, ours;
    for (const LegalAction& a : ListLegalActions())
        if (a.kind == ActionKind::Move && ChangesPosition(a))
            engine.insert({a.card, a.toKind, a.toIndex});
    std::vector<CellMove> moves;
    ListCellMoves(position, rules, false, moves);
    for (const CellMove& move : moves) {
        // TargetOf names just one foundation for an ace. With piles 0 and 2 taken it gives 1, and
        // the loop below adds 3.
        const auto [kind, index] = TargetOf(move, position);
        ours.insert({move.card, kind, index});
        // An ace may go onto any empty foundation: the engine lists them all.
        if (move.to == CellPlace::Foundation && position.home[CellCards().suit[move.card]] == 0)
            for (int p = 0; p < CellSuits; ++p)
                if (std::find(position.homePile.begin(), position.homePile.end(), p) == position.homePile.end())
                    ours.insert({move.card, PileKind::Foundation, p});
    }
    std::string text;
    const auto describe = [](const Key& key) {
        return CardCodeText(std::get<0>(key)) + " to " + std::to_string(std::get<1>(key)) + ":" +
               std::to_string(std::get<2>(key));
    };
    for (const Key& key : engine)
        if (!ours.count(key))
            text += "listed by the engine only: " + describe(key) + "\n";
    for (const Key& key : ours)
        if (!engine.count(key))
            text += "listed by the generator only: " + describe(key) + "\n";
    // The position is appended only to a difference, so that an empty text keeps meaning
    // agreement.
    return text.empty() ? text : text + position.Text();
}
