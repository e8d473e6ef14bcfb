#pragma once
// What every special building rule reads: the move asked about, the piles by kind and the small
// tests the rules share. The rules themselves live in codes_5_to_99.cpp and codes_100_to_193.cpp;
// CheckSpecialBuildingRule (engine/rules/special_building_rules.cpp) dispatches to them by code.

// own
#include "engine/rules/special_building_rules.h"
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/services/special_families_services.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/rules/move_legality.h"
#include "engine/model/table_model.h"

// std
#include <string>

namespace special_rules {


using Verdict = SpecialRuleVerdict;

// What every row reads: the ranks of the top card (T) and of the card (C), and where the card
// lies (L). An empty target (top -1, or 0 from some callers) has rank -1, suit 0 (hearts) and is
// not red, so that a row comparing with it without asking for the empty pile first gets these
// values.
class Move {
public:
    explicit Move(const BuildingRuleQuery& q) : q_(q), empty_(q.top <= 0)
    {
        t_ = empty_ ? -1 : CardRank(q.top);
        c_ = CardRank(q.card);
    }

    int T() const { return t_; }
    int C() const { return c_; }
    int I() const { return q_.pileIndex; }
    int Card() const { return q_.card; }
    int Top() const { return q_.top; }
    bool Empty() const { return empty_; }
    int Direction() const { return q_.direction; }
    int Base() const { return q_.base; }
    int FirstCard() const { return q_.firstCard; }

    // Asked only by the rows that need it: the hint search runs these tests for every candidate.
    int L() const
    {
        if (!locationKnown_) {
            location_ = CardLocation(q_.card);
            locationKnown_ = true;
        }
        return location_;
    }

    int TopSuit() const { return empty_ ? 0 : CardSuit(q_.top); }
    bool TopRed() const { return !empty_ && IsRedCard(q_.top); }
    bool SameSuit() const { return CardSuit(q_.card) == TopSuit(); }
    bool SameColour() const { return IsRedCard(q_.card) == TopRed(); }
    bool OtherColour() const { return !SameColour(); }

    bool Up() const { return c_ == t_ + 1; }
    bool Down() const { return c_ == t_ - 1; }
    bool UpWrap() const { return Up() || (t_ == 13 && c_ == 1); }
    bool DownWrap() const { return Down() || (t_ == 1 && c_ == 13); }
    bool UpOrDown() const { return Up() || Down(); }
    bool BothWraps() const { return UpWrap() || DownWrap(); }

private:
    const BuildingRuleQuery& q_;
    bool empty_;
    int t_ = -1;
    int c_ = 0;
    mutable int location_ = 0;
    mutable bool locationKnown_ = false;
};

inline Verdict Decide(bool accepted) { return accepted ? Verdict::Accepted : Verdict::Refused; }

// Location codes of the kinds of pile a row asks about.
inline bool FromTableau(int l) { return l >= 1 && l <= 40; }
inline bool FromReserve(int l) { return l >= -41 && l <= -21; }
inline bool FromFoundationOrReserve(int l) { return l >= -41 && l <= -1; }
constexpr int WasteLocation = LocationCode::Waste;

// Piles by index; an index outside the lists reads as an empty pile.
inline const std::string& Foundation(int i) { return PileOrEmpty(FoundationPiles, i); }
inline const std::string& Tableau(int i) { return PileOrEmpty(TableauPiles, i); }
inline const std::string& Reserve(int i) { return PileOrEmpty(ReservePiles, i); }
inline const std::string& Stock() { return PileOrEmpty(StockPiles, 0); }
inline const std::string& Waste() { return PileOrEmpty(StockPiles, 1); }
inline int Count(const std::string& pile) { return PileCardCount(pile); }
inline int BottomRank(const std::string& pile) { return CardRank(PileCardAt(pile, 0)); }
inline int BottomSuit(const std::string& pile) { return CardSuit(PileCardAt(pile, 0)); }

// The first foundation of the group of four that foundation i belongs to (0-3 or 4-7).
inline int GroupStart(int i) { return i <= 3 ? 0 : 4; }

// No suit twice among the top cards of foundation i's group with the card in i's place.
inline bool SuitFreeInGroupInPlace(const Move& m)
{
    const int g = GroupStart(m.I());
    return FoundationSuitsDistinct(g, g + 1, g + 2, g + 3, m.Card(), m.I() - g);
}

// The same with the card counted in addition to the group's top cards.
inline bool SuitFreeInGroupAdded(const Move& m)
{
    const int g = GroupStart(m.I());
    return FoundationSuitsDistinct(g, g + 1, g + 2, g + 3, m.Card(), -1);
}

inline ISpecialFamilies& Families() { return Services::SpecialFamilies(); }

}  // namespace special_rules
