// own
#include "tools/solve/cell_moves.h"
#include "engine/params/game_params.h"
#include "engine/rules/building_rules.h"

// std
#include <algorithm>

namespace {

// Whether `card` builds on `on` in a column.
bool Builds(const CellRules& rules, int card, int on)
{
    const CellCardFacts& f = CellCards();
    if (f.rank[card] + 1 != f.rank[on])
        return false;
    return rules.inSuit ? f.suit[card] == f.suit[on] : f.red[card] != f.red[on];
}

bool GoesHome(const CellPosition& position, int card)
{
    const CellCardFacts& f = CellCards();
    return position.home[f.suit[card]] + 1 == f.rank[card];
}

// The length of the run on top of `column`: the cards that build on each other from the top down.
int RunLength(const CellPosition& position, const CellRules& rules, int column)
{
    const int height = position.height[column];
    int length = height > 0 ? 1 : 0;
    while (length < height &&
           Builds(rules, position.columns[column][height - length], position.columns[column][height - length - 1]))
        ++length;
    return length;
}

}  // namespace

bool CellRulesOfGame(CellRules& rules)
{
    TGameParams& p = GameParams;
    if (p.SpecialFamily() != 0 || p.CardCount() != 52 || p.StockGroupCount() != 0 || p.FoundationCount() != 4 ||
        p.FoundationPickUpRule() != 0 || p.RunMoveRule() != -5 || p.CheckRunOnDrop() != 1 ||
        p.MaxTableauCards() != -1 || p.SelectionSum() != 0 || p.JokersPresent() != 0 || p.StrippedDeck() != 0 ||
        p.FirstMoveToFoundation() != 0 || p.FillAfterFirstMove() != 0 || p.TargetScore() != 0 ||
        p.MaxFoundationCards() != 13 || p.FirstFoundationCard() != 0 || p.FoundationSuitRule() != 0 ||
        p.SecondWasteCount() != 0 || p.TableauCount() < 1 || p.TableauCount() > CellMaxColumns ||
        p.ReserveCount() > CellMaxCells || p.ReservePickUpRule() != 0)
        return false;
    for (int f = 0; f < 4; ++f)
        if (p.FoundationBase(f) != 1 || p.FoundationDirection(f) != BuildDirection::Up ||
            p.FoundationBuildRule(f) != BuildingCode::InSuit || p.FoundationDealCard(f) != 0 ||
            (p.FoundationFullCount(f) != -1 && p.FoundationFullCount(f) != 13))
            return false;
    const int build = p.TableauBuildRule(0);
    const int first = p.TableauFirstCard(0);
    if ((build != BuildingCode::InSuit && build != BuildingCode::AlternateColour) || (first != -1 && first != 13))
        return false;
    for (int c = 0; c < p.TableauCount(); ++c)
        if (p.TableauBuildRule(c) != build || p.TableauFirstCard(c) != first ||
            p.TableauDirection(c) != BuildDirection::Down || p.TableauRuleFlag(c) != 0 || p.TableauRowDeal(c) != 0)
            return false;
    for (int r = 0; r < p.ReserveCount(); ++r)
        if (p.ReserveRule(r) != 0)
            return false;
    rules.inSuit = build == BuildingCode::InSuit;
    rules.kingsOnly = first == 13;
    rules.columns = p.TableauCount();
    rules.cells = p.ReserveCount();
    return true;
}

int CellRunLimit(const CellPosition& position, const CellRules& rules, bool toEmptyColumn)
{
    int emptyCells = 0;
    for (int c = 0; c < position.cellCount; ++c)
        emptyCells += position.cells[c] == 0 ? 1 : 0;
    // Cards pass through the empty cells and the empty columns that take any card, one at a time.
    int open = 0;
    if (!rules.kingsOnly)
        for (int c = 0; c < position.columnCount; ++c)
            open += position.height[c] == 0 ? 1 : 0;
    if (open == 0)
        return emptyCells + 1;
    return emptyCells + open + (toEmptyColumn ? 0 : 1);
}

bool IsSafeHomeMove(const CellPosition& position, const CellRules& rules, int card)
{
    const CellCardFacts& f = CellCards();
    if (!GoesHome(position, card))
        return false;
    const int rank = f.rank[card];
    if (rules.inSuit || rank <= 2)
        return true;
    for (int s = 0; s < CellSuits; ++s) {
        const int other = CellCardOf(s, 1);
        if (f.red[other] != f.red[card] && position.home[s] + 1 < rank)
            return false;
    }
    return true;
}

void ListCellMoves(const CellPosition& position, const CellRules& rules, bool alike, std::vector<CellMove>& out)
{
    out.clear();
    const CellCardFacts& f = CellCards();
    const auto place = [](std::uint8_t base, int index) { return static_cast<std::uint8_t>(base + index); };
    int firstEmptyCell = -1, firstEmptyColumn = -1;
    for (int c = 0; c < position.cellCount && firstEmptyCell < 0; ++c)
        if (position.cells[c] == 0)
            firstEmptyCell = c;
    for (int c = 0; c < position.columnCount && firstEmptyColumn < 0; ++c)
        if (position.height[c] == 0)
            firstEmptyColumn = c;
    const int limitOnCard = CellRunLimit(position, rules, false);
    const int limitOnEmpty = CellRunLimit(position, rules, true);

    // Home first: the cells' cards, then the columns' tops.
    for (int c = 0; c < position.cellCount; ++c)
        if (position.cells[c] && GoesHome(position, position.cells[c]))
            out.push_back({position.cells[c], place(CellPlace::Cell, c), CellPlace::Foundation, 1});
    for (int c = 0; c < position.columnCount; ++c)
        if (position.height[c] && GoesHome(position, position.Top(c)))
            out.push_back({static_cast<std::uint8_t>(position.Top(c)), place(CellPlace::Column, c),
                           CellPlace::Foundation, 1});
    // Runs between columns.
    for (int s = 0; s < position.columnCount; ++s) {
        const int height = position.height[s];
        if (height == 0)
            continue;
        const int run = RunLength(position, rules, s);
        for (int t = 0; t < position.columnCount; ++t) {
            if (t == s)
                continue;
            if (position.height[t] > 0) {
                const int top = position.Top(t);
                // The one card of the run that builds on the target's top.
                for (int k = 1; k <= run && k <= limitOnCard; ++k) {
                    const int card = position.columns[s][height - k];
                    if (Builds(rules, card, top)) {
                        out.push_back({static_cast<std::uint8_t>(card), place(CellPlace::Column, s),
                                       place(CellPlace::Column, t), static_cast<std::uint8_t>(k)});
                        break;
                    }
                }
            } else if (!alike || t == firstEmptyColumn) {
                // Every part of the run that may move, but the whole column (that only shifts it).
                for (int k = 1; k <= run && k <= limitOnEmpty; ++k) {
                    const int card = position.columns[s][height - k];
                    if (k == height || (rules.kingsOnly && f.rank[card] != 13))
                        continue;
                    out.push_back({static_cast<std::uint8_t>(card), place(CellPlace::Column, s),
                                   place(CellPlace::Column, t), static_cast<std::uint8_t>(k)});
                }
            }
        }
    }
    // Out of the cells onto the columns.
    for (int c = 0; c < position.cellCount; ++c) {
        const int card = position.cells[c];
        if (card == 0)
            continue;
        for (int t = 0; t < position.columnCount; ++t) {
            const bool fits = position.height[t] > 0 ? Builds(rules, card, position.Top(t))
                                                     : (!alike || t == firstEmptyColumn) &&
                                                           (!rules.kingsOnly || f.rank[card] == 13);
            if (fits)
                out.push_back({static_cast<std::uint8_t>(card), place(CellPlace::Cell, c), place(CellPlace::Column, t), 1});
        }
    }
    // Into the cells.
    for (int s = 0; s < position.columnCount; ++s) {
        if (position.height[s] == 0)
            continue;
        for (int c = 0; c < position.cellCount; ++c)
            if (position.cells[c] == 0 && (!alike || c == firstEmptyCell))
                out.push_back({static_cast<std::uint8_t>(position.Top(s)), place(CellPlace::Column, s),
                               place(CellPlace::Cell, c), 1});
    }
}

void PlayCellMove(CellPosition& position, const CellMove& move)
{
    const CellCardFacts& f = CellCards();
    if (move.to == CellPlace::Foundation) {
        const int suit = f.suit[move.card];
        if (move.from >= CellPlace::Cell)
            position.TakeFromCell(move.from - CellPlace::Cell);
        else
            position.Pop(move.from);
        if (position.home[suit] == 0) {
            // The first foundation pile that holds no suit yet, as a player's ace goes there.
            for (int pile = 0; pile < CellSuits; ++pile)
                if (std::find(position.homePile.begin(), position.homePile.end(), pile) == position.homePile.end()) {
                    position.homePile[suit] = static_cast<std::int8_t>(pile);
                    break;
                }
        }
        ++position.home[suit];
        return;
    }
    if (move.from >= CellPlace::Cell) {
        const int card = position.TakeFromCell(move.from - CellPlace::Cell);
        if (move.to >= CellPlace::Cell)
            position.PutInCell(move.to - CellPlace::Cell, card);
        else
            position.Push(move.to, card);
        return;
    }
    if (move.to >= CellPlace::Cell) {
        position.PutInCell(move.to - CellPlace::Cell, position.Pop(move.from));
        return;
    }
    const int from = move.from, to = move.to;
    const int base = position.height[from] - move.count;
    for (int k = 0; k < move.count; ++k)
        position.Push(to, position.columns[from][base + k]);
    for (int k = 0; k < move.count; ++k)
        position.Pop(from);
}

void UndoCellMove(CellPosition& position, const CellMove& move)
{
    const CellCardFacts& f = CellCards();
    if (move.to == CellPlace::Foundation) {
        const int suit = f.suit[move.card];
        if (--position.home[suit] == 0)
            position.homePile[suit] = -1;
        if (move.from >= CellPlace::Cell)
            position.PutInCell(move.from - CellPlace::Cell, move.card);
        else
            position.Push(move.from, move.card);
        return;
    }
    CellMove back{move.card, move.to, move.from, move.count};
    PlayCellMove(position, back);
}
