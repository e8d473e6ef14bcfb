// own
#include "engine/rules/building_rules.h"
#include "core/cards/card_numbers.h"
#include "core/services/special_families_services.h"
#include "engine/play/drag_state.h"
#include "engine/params/game_params.h"
#include "engine/rules/special_building_rules.h"
#include "engine/model/table_model.h"

// std
#include <array>
#include <vector>

namespace {

// Location codes of the kinds of pile a rule asks about.
bool BuildingRulesIsTableauLocation(int location) { return location >= 1 && location <= 40; }

bool BuildingRulesIsReserveLocation(int location) { return location >= -41 && location <= -21; }

constexpr int BuildingRulesWasteLocation = -98;

int BuildingRulesBottomCard(const std::string& pile) { return PileCardAt(pile, 0); }

const std::string& BuildingRulesFoundation(int index) { return PileOrEmpty(FoundationPiles, index); }

int BuildingRulesFoundationCount() { return GameParams.FoundationCount(); }

bool BuildingRulesStockOrWasteHolds() { return !StockPiles[0].empty() || !StockPiles[1].empty(); }

// What an empty target accepts, by its first-card value.
bool EmptyTargetAccepts(const BuildingRuleQuery& q)
{
    // Where the card lies is asked only by the values that need it: the hint search runs this
    // test for every candidate move.
    const auto location = [&q] { return CardLocation(q.card); };
    switch (q.firstCard) {
        case 81:
        case 84:
        case 85:
        case 90:
            return CheckFoundationCode(q.firstCard, q.card);
        case 82:
        case 83:
            return false;
        case 86:
            return IsSingleCardMove();
        case 87:
            // From the stock group, or not on the table.
            return location() == 0 || location() < -41;
        case 88:
            return !BuildingRulesIsTableauLocation(location());
        case 92:
        case 93: {
            bool anyStarted = false;
            for (int f = 0; f < BuildingRulesFoundationCount(); ++f) {
                const std::string& pile = BuildingRulesFoundation(f);
                if (pile.empty())
                    continue;
                anyStarted = true;
                if (CardRank(BuildingRulesBottomCard(pile)) != CardRank(q.card))
                    return false;
            }
            if (q.firstCard == 93 && !anyStarted)
                return BuildingRulesIsReserveLocation(location());
            return true;
        }
        case 96: {
            const int from = location();
            if (BuildingRulesIsTableauLocation(from))
                return false;
            const int reserves = GameParams.ReserveCount();
            for (int r = 0; r < reserves; ++r) {
                if (!PileOrEmpty(ReservePiles, r).empty())
                    return BuildingRulesIsReserveLocation(from);
            }
            return from == BuildingRulesWasteLocation;
        }
        default:
            return CardRank(q.card) == q.firstCard || q.firstCard == -1 || q.base == -1;
    }
}

}  // namespace

const std::string& PileOrEmpty(const PileList& piles, int index)
{
    static const std::string empty;
    if (index < 0 || index >= static_cast<int>(piles.size()))
        return empty;
    return piles[static_cast<std::size_t>(index)];
}

bool HasOwnBuildingTest(int code)
{
    if (code < BuildingCode::FirstSpecial || code > BuildingCode::LastSpecial)
        return false;
    switch (code) {
        case 6:
        case 9:
        case 10:
        case 22:
        case 59:
        case 65:
        case 66:
        case 74:
        case 84:
        case 85:
        case 88:
        case 89:
        case 90:
        case 103:
        case 107:
        case 119:
        case 145:
        case 146:
        case 154:
        case 161:
        case 180:
            return false;
        default:
            return true;
    }
}

bool CommonBuildingTest(const BuildingRuleQuery& q)
{
    const int t = CardRank(q.top);
    if (t <= 0)
        return EmptyTargetAccepts(q);

    // The suit relation.
    switch (q.code) {
        case 0:
        case 11:
            if (CardSuit(q.card) != CardSuit(q.top))
                return false;
            break;
        case 1:
            if (IsRedCard(q.card) != IsRedCard(q.top))
                return false;
            break;
        case 3:
            if (IsRedCard(q.card) == IsRedCard(q.top))
                return false;
            break;
        case 6:
            return false;
        default:
            break;
    }

    // The direction. "result" carries a verdict that a later step may still turn into acceptance.
    const int c = CardRank(q.card);
    const int flag = GameParams.TableauRuleFlag(q.pileIndex);
    bool result = false;
    if (q.direction == BuildDirection::Up || q.direction == BuildDirection::Either) {
        if (q.foundationMode) {
            if (t == 13) {
                // A foundation wraps from king to ace unless it starts with an ace.
                result = c == 1 && q.firstCard != 1;
                if (q.direction == BuildDirection::Up)
                    return result;
            }
        } else if (flag == 2) {
            result = CanPlaceSpecialFoundation(q.top, q.card, q.pileIndex);
        } else if (t == q.base && !q.pileFlag) {
            return false;
        } else if (t == 13) {
            if (c == 1)
                return true;
            result = false;
        }
        if (c == t + 1)
            return true;
    }
    if (q.direction == BuildDirection::Down || q.direction == BuildDirection::Either) {
        if (q.foundationMode) {
            if (t == 1)
                return c == 13 && q.firstCard != 13;
        } else if (flag == 2) {
            result = CanPlaceSpecialFoundation(q.top, q.card, q.pileIndex);
        } else if ((t == q.base || (t == 1 && (q.base == 81 || q.base == 82 || q.base == 83))) && !q.pileFlag) {
            return false;
        } else if (t == 1) {
            return c == 13;
        }
        if (c == t - 1)
            return true;
    }
    return result;
}

bool CheckBuildingRule(const BuildingRuleQuery& query)
{
    BuildingRuleQuery q = query;
    // A card dropped back on itself (its own pile).
    if (q.top == q.card)
        return false;

    const int wasteFirst = GameParams.WasteFirstRule();
    if (((q.foundationMode && wasteFirst == 1) || wasteFirst == 2 || wasteFirst == 3) &&
        BuildingRulesStockOrWasteHolds() && BuildingRulesIsTableauLocation(CardLocation(q.card)))
        return false;
    if (!q.foundationMode && (wasteFirst == 2 || wasteFirst == 3) && !StockPiles[1].empty()) {
        if (CardLocation(q.card) != BuildingRulesWasteLocation)
            return false;
        return Services::SpecialFamilies().IsWasteTargetPile(wasteFirst == 2, q.pileIndex);
    }

    bool result = false;
    if (q.code <= BuildingCode::AlternateColour) {
        result = CommonBuildingTest(q);
    } else if (q.code == BuildingCode::NoBuilding) {
        result = false;
    } else if (HasOwnBuildingTest(q.code)) {
        switch (CheckSpecialBuildingRule(q)) {
            case SpecialRuleVerdict::Refused:
                result = false;
                break;
            case SpecialRuleVerdict::Accepted:
                result = true;
                break;
            case SpecialRuleVerdict::HandOver:
                result = CommonBuildingTest(q);
                break;
        }
    } else {
        result = CommonBuildingTest(q);
    }

    // The foundation start rule: how the first card of a foundation relates to the others.
    if (q.foundationMode && result && BuildingRulesFoundation(q.pileIndex).empty()) {
        switch (GameParams.FoundationSuitRule()) {
            case 1:
                result = FoundationSuitsDistinct(0, 1, 2, 3, q.card, q.pileIndex);
                break;
            case 2:
                result = FoundationColoursAlternate(q.card, q.pileIndex);
                break;
            case 3:
                if (q.pileIndex <= 3)
                    result = FoundationColoursBalanced(0, 1, 2, 3, q.card, q.pileIndex);
                else
                    result = FoundationColoursBalanced(4, 5, 6, 7, q.card, q.pileIndex);
                break;
            case 4:
                result = FoundationSuitsDistinct(8, 9, 10, 11, q.card, q.pileIndex);
                break;
            default:
                break;
        }
    }
    return result;
}

bool CheckBuildingRule(int top, int card, int firstCard, int base, int direction, int code, bool foundationMode,
                       bool pileFlag, int pileIndex)
{
    return CheckBuildingRule(
        BuildingRuleQuery{top, card, firstCard, base, direction, code, foundationMode, pileFlag, pileIndex});
}

bool CanPlaceSpecialFoundation(int top, int card, int pileIndex)
{
    if (GameParams.TableauRuleFlag(pileIndex) != 2)
        return false;
    const int direction = GameParams.TableauDirection(pileIndex);
    if (CardRank(top) == 1)
        return CardRank(card) == 2 && (direction == BuildDirection::Up || direction == BuildDirection::Either);
    if (CardRank(top) == 13)
        return CardRank(card) == 12 && direction == BuildDirection::Down;
    return false;
}

bool CheckFoundationCode(int value, int card)
{
    const int rank = CardRank(card);
    if ((value == 80 || value == 81 || value == 85) && rank != 1)
        return false;
    if (value == 84 && rank != 13)
        return false;
    if (value == 90 && rank != 2)
        return false;

    const bool countSuits = value == 84 || value == 85 || value == 90;
    int groupSize = 0;
    std::vector<int> cards{card};
    for (int f = 0; f < BuildingRulesFoundationCount(); ++f) {
        if (GameParams.FoundationBase(f) != value)
            continue;
        ++groupSize;
        const std::string& pile = BuildingRulesFoundation(f);
        if (!pile.empty())
            cards.push_back(BuildingRulesBottomCard(pile));
    }
    int red = 0;
    int black = 0;
    std::array<int, 4> suits{};
    for (int c : cards) {
        // A card without a suit cannot be placed in a group that counts colours.
        if (CardSuit(c) < 0)
            return false;
        (IsRedCard(c) ? red : black) += 1;
        if (red > groupSize / 2 || black > groupSize / 2)
            return false;
        if (countSuits && ++suits[CardSuit(c)] > 1)
            return false;
    }
    return true;
}

bool FoundationSuitsDistinct(int f0, int f1, int f2, int f3, int card, int target)
{
    std::array<int, 4> suitOf{};
    const std::array<int, 4> foundations{f0, f1, f2, f3};
    for (int k = 0; k < 4; ++k) {
        const std::string& pile = BuildingRulesFoundation(foundations[k]);
        suitOf[k] = pile.empty() ? -1 : CardSuit(PileTopCard(pile));
    }
    std::vector<int> suits(suitOf.begin(), suitOf.end());
    if (target >= 0 && target <= 3)
        suits[target] = CardSuit(card);
    else
        suits.push_back(CardSuit(card));
    std::array<int, 4> seen{};
    for (int s : suits) {
        if (s < 0)
            continue;
        if (++seen[s] > 1)
            return false;
    }
    return true;
}

bool FoundationColoursBalanced(int f0, int f1, int f2, int f3, int card, int /*target*/)
{
    int red = IsRedCard(card) ? 1 : 0;
    int black = 1 - red;
    for (int f : {f0, f1, f2, f3}) {
        const std::string& pile = BuildingRulesFoundation(f);
        if (pile.empty())
            continue;
        (IsRedCard(PileTopCard(pile)) ? red : black) += 1;
    }
    return red <= 2 && black <= 2;
}

bool FoundationColoursAlternate(int card, int target)
{
    const int count = BuildingRulesFoundationCount();
    // -1 no colour yet, 1 red, 0 black.
    std::vector<int> colour(count > 0 ? count : 0, -1);
    int first = -1;
    for (int f = 0; f < count; ++f) {
        const std::string& pile = BuildingRulesFoundation(f);
        if (pile.empty())
            continue;
        colour[f] = IsRedCard(BuildingRulesBottomCard(pile)) ? 1 : 0;
        if (first < 0)
            first = f;
    }
    if (first < 0)
        return true;
    for (int f = first + 1; f < count; ++f) {
        if (colour[f] < 0)
            colour[f] = 1 - colour[f - 1];
    }
    for (int f = first - 1; f >= 0; --f)
        colour[f] = 1 - colour[f + 1];
    if (target < 0 || target >= count)
        return false;
    return colour[target] == (IsRedCard(card) ? 1 : 0);
}

bool SuitsDistinctInString(const std::string& pile, int card)
{
    std::array<int, 4> seen{};
    std::vector<int> cards{card};
    for (int k = 0; k < 4 && (k + 1) * 3 <= static_cast<int>(pile.size()); ++k)
        cards.push_back(ParseCardCode(pile.substr(k * 3, 3)));
    for (int c : cards) {
        const int suit = CardSuit(c);
        if (suit < 0)
            continue;
        if (++seen[suit] > 1)
            return false;
    }
    return true;
}

bool SuitCountBelowTwo(int card)
{
    int same = 0;
    for (int f = 0; f < BuildingRulesFoundationCount(); ++f) {
        const std::string& pile = BuildingRulesFoundation(f);
        if (!pile.empty() && CardSuit(BuildingRulesBottomCard(pile)) == CardSuit(card))
            ++same;
    }
    return same < 2;
}

bool DistinctSuitsWithin(int card, int limit)
{
    std::array<bool, 4> present{};
    if (CardSuit(card) >= 0)
        present[CardSuit(card)] = true;
    for (int f = 0; f < BuildingRulesFoundationCount(); ++f) {
        const std::string& pile = BuildingRulesFoundation(f);
        if (pile.empty())
            continue;
        const int suit = CardSuit(BuildingRulesBottomCard(pile));
        if (suit >= 0)
            present[suit] = true;
    }
    int distinct = 0;
    for (bool p : present)
        distinct += p ? 1 : 0;
    return distinct <= limit;
}
