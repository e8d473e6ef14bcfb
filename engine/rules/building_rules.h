#pragma once
// The building rules: whether a card may be put on top of a foundation or tableau pile. Every pile
// has a building-rule code (0 in suit, 1 by the same colour, 2 regardless of suit, 3 in alternating
// colours, 4 no building, 5 and above special rules) and a direction (0 down, 1 up, 2 either).
// The tests here are pure: they read the table, the game parameters and the drag state, show
// nothing and change nothing (the hint search calls them thousands of times per search).

// own
#include "engine/model/table_model.h"

// std
#include <string>

// Building-rule codes of the four suit relations and of the pile that takes nothing.
namespace BuildingCode {
inline constexpr int InSuit = 0;
inline constexpr int SameColour = 1;
inline constexpr int AnySuit = 2;
inline constexpr int AlternateColour = 3;
inline constexpr int NoBuilding = 4;
inline constexpr int FirstSpecial = 5;
// The shared codes end at 193; the codes after it are our own games' (special_building_rules.h).
inline constexpr int LastSpecial = 194;
}  // namespace BuildingCode

// Directions of building.
namespace BuildDirection {
inline constexpr int Down = 0;
inline constexpr int Up = 1;
inline constexpr int Either = 2;
}  // namespace BuildDirection

// The questions one building-rule test answers. `top` is the target's top card (-1 or 0 for an
// empty pile), `card` the card to be placed (for a run, its bottom card), `firstCard` what an empty
// target accepts (a tableau pile's first-card value, a foundation's base), `base` the base value,
// `foundationMode` selects the foundation form of the wrap and the foundation start rule,
// `pileFlag` lifts the base block of tableau piles, `pileIndex` is the target's index from 0.
struct BuildingRuleQuery {
    int top = -1;
    int card = 0;
    int firstCard = -1;
    int base = -1;
    int direction = BuildDirection::Up;
    int code = BuildingCode::InSuit;
    bool foundationMode = false;
    bool pileFlag = false;
    int pileIndex = 0;
};

// The one test that decides whether `card` may go on the target: the game-wide waste rules, the
// code's own test (the suit relation and direction for codes 0-3, refusal for 4, the special test
// for codes 5 and above), then the foundation start rule.
bool CheckBuildingRule(int top, int card, int firstCard, int base, int direction, int code, bool foundationMode,
                       bool pileFlag, int pileIndex);
bool CheckBuildingRule(const BuildingRuleQuery& query);

// The common test of the suit relations and directions (what the special codes hand over to). It
// does not apply the waste rules or the foundation start rule.
bool CommonBuildingTest(const BuildingRuleQuery& query);

// A code that has no test of its own and builds by the common test.
bool HasOwnBuildingTest(int code);

// Tableau piles whose rule flag is 2 build strictly by one rank: on an ace a 2 (building up), on a
// king a queen (building down).
bool CanPlaceSpecialFoundation(int top, int card, int pileIndex);

// The first-card codes 80, 81, 84, 85 and 90: the rank they need (ace, ace, king, ace, 2), and no
// more than half of their group of foundations (those with that base) of one colour; 84, 85 and
// 90 also allow each suit once. A joker in the group refuses.
bool CheckFoundationCode(int value, int card);

// The foundation start rules. Foundations are numbered from 0.
// No suit twice among the top cards of foundations f0-f3 with the card in position `target`
// (0-3) or, for another target, counted in addition. Jokers are not counted.
bool FoundationSuitsDistinct(int f0, int f1, int f2, int f3, int card, int target);
// At most two red and two black among the card and the top cards of foundations f0-f3.
bool FoundationColoursBalanced(int f0, int f1, int f2, int f3, int card, int target);
// The foundations' bottom cards alternate in colour along the row, counted from the first one
// started; the card must have the colour that falls to `target`.
bool FoundationColoursAlternate(int card, int target);

// Pile `index` of a pile list; an index outside the list (a foundation 16 or a tableau pile -1
// that a rule computes) reads as an empty pile.
const std::string& PileOrEmpty(const PileList& piles, int index);

// Helpers of special building rules.
// No suit twice among the card and the first four cards of the pile string (a gap counts as
// hearts, jokers are not counted).
bool SuitsDistinctInString(const std::string& pile, int card);
// Fewer than two foundations in play have a bottom card of the card's suit.
bool SuitCountBelowTwo(int card);
// The card and the bottom cards of the started foundations show at most `limit` suits.
bool DistinctSuitsWithin(int card, int limit);
