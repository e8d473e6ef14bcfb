// own
#include "special/building_rule_tests.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "engine/rules/building_rules.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "special/special_families.h"

// std
#include <algorithm>
#include <string>

namespace {

const std::string& RuleFoundation(int f) { return PileOrEmpty(FoundationPiles, f); }
const std::string& RuleTableau(int t) { return PileOrEmpty(TableauPiles, t); }
const std::string& RuleWaste() { return PileOrEmpty(StockPiles, 1); }

int RuleTableauCount() { return std::clamp(static_cast<int>(GameParams.TableauCount()), 0, MaxTableauPiles); }

int FirstCardOf(const std::string& pile) { return PileCardAt(pile, 0); }

// The top card of the pile has the colour (red true); an empty pile asks nothing.
bool TopHasColour(const std::string& pile, bool red) { return pile.empty() || IsRedCard(PileTopCard(pile)) == red; }

bool PileHoldsRank(const std::string& pile, int rank)
{
    for (int k = 0; k < PileCardCount(pile); ++k) {
        if (CardRank(PileCardAt(pile, k)) == rank)
            return true;
    }
    return false;
}

// The ace of a jack's suit, the queen of a king's; 0 for any other card.
int PartnerCard(int card)
{
    switch (CardRank(card)) {
        case 11:
            return card - 10;
        case 13:
            return card - 1;
        default:
            return 0;
    }
}

bool IsFreeCard(int card)
{
    for (int t = 0; t < RuleTableauCount(); ++t) {
        if (PileTopCard(RuleTableau(t)) == card)
            return true;
    }
    return PileTopCard(RuleWaste()) == card;
}

int FoundationWithTop(int card)
{
    for (int f = 0; f < MaxFoundations; ++f) {
        if (PileTopCard(RuleFoundation(f)) == card)
            return f;
    }
    return -1;
}

class BuildingRuleTests final : public FamilyModule {
public:
    const char* Name() const override { return "special building-rule tests"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {
            FamilyRoutine::CanStartFoundationByColour,   FamilyRoutine::CanStartFoundation,
            FamilyRoutine::CanPlaceFaceCardOnFoundation, FamilyRoutine::MoveRelatedCardToFoundation,
            FamilyRoutine::CanPlaceInFirstEmptyPile,     FamilyRoutine::CanPlaceFromOutside,
            FamilyRoutine::AreFollowingReservesEmpty,    FamilyRoutine::IsWasteTargetPile};
        return owned;
    }
    bool CanStartFoundationByColour(int f, int card) override { return ::CanStartFoundationByColour(f, card); }
    bool CanStartFoundation(int card, int f, bool withBase) override
    {
        return ::CanStartFoundation(card, f, withBase);
    }
    bool CanPlaceFaceCardOnFoundation(int card, int top, int f) override
    {
        return ::CanPlaceFaceCardOnFoundation(card, top, f);
    }
    void MoveRelatedCardToFoundation(int card) override { ::MoveRelatedCardToFoundation(card); }
    bool CanPlaceInFirstEmptyPile(int card, int t, int rank) override
    {
        return ::CanPlaceInFirstEmptyPile(card, t, rank);
    }
    bool CanPlaceFromOutside(int card, int t) override { return ::CanPlaceFromOutside(card, t); }
    bool AreFollowingReservesEmpty(int r) override { return ::AreFollowingReservesEmpty(r); }
    bool IsWasteTargetPile(bool dealTurn, int t) override { return ::IsWasteTargetPile(dealTurn, t); }
};

}  // namespace

bool CanStartFoundationByColour(int f, int card)
{
    if (f < 0 || f > 3)
        return false;
    const bool red = IsRedCard(card);
    const int pair = f <= 1 ? 0 : 2;
    const int other = f <= 1 ? 2 : 0;
    const std::string& partner = RuleFoundation(pair).empty() ? RuleFoundation(pair + 1) : RuleFoundation(pair);
    if (!TopHasColour(partner, red))
        return false;
    if (!TopHasColour(RuleFoundation(other), !red) || !TopHasColour(RuleFoundation(other + 1), !red))
        return false;
    if (!FoundationSuitsDistinct(0, 1, 2, 3, card, f))
        return false;
    return CardRank(card) == (f <= 1 ? 1 : 13);
}

bool CanStartFoundation(int card, int f, bool withBase)
{
    const std::string& own = RuleFoundation(f);
    if (!own.empty()) {
        if (CardSuit(FirstCardOf(own)) != CardSuit(card))
            return false;
    } else if (withBase) {
        if (CardRank(card) != GameParams.FoundationBase(f))
            return false;
    } else if (f > 0) {
        const std::string& before = RuleFoundation(f - 1);
        if (before.empty() || IsRedCard(FirstCardOf(before)) == IsRedCard(card))
            return false;
        for (int k = 0; k < 4; ++k) {
            const std::string& pile = RuleFoundation(k);
            if (!pile.empty() && CardSuit(FirstCardOf(pile)) == CardSuit(card))
                return false;
        }
    }
    return f <= 0 || PileHoldsRank(RuleFoundation(f - 1), CardRank(card));
}

bool CanPlaceFaceCardOnFoundation(int card, int top, int f)
{
    if (GameParams.SpecialFamily() != Family::JackKingFoundations)
        return false;
    const int rank = CardRank(card);
    if (rank == 1 || rank == 12)
        return false;
    if (rank != 11 && rank != 13)
        return top > 0 && CardSuit(top) == CardSuit(card) && CardRank(top) == rank + 1;
    // The partner goes to the foundation four places before: the first four foundations have none
    // and cannot be started by a jack or king.
    if (f < 4 || !RuleFoundation(f).empty() || rank != GameParams.FoundationBase(f))
        return false;
    return IsFreeCard(PartnerCard(card));
}

void MoveRelatedCardToFoundation(int card)
{
    const int partner = PartnerCard(card);
    const int f = FoundationWithTop(card);
    if (partner <= 0 || f < 4 || !IsFreeCard(partner))
        return;
    const int target = f - 4;
    ITableServices& table = TableServices::Get();
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    table.GetCardRect(partner, left, top, right, bottom);
    DrawPilesWithoutCard(partner, true);
    table.AnimateCardMove(partner, left, top, MainGame->FoundationLeft(target), MainGame->FoundationTop(target), true,
                          false, false, true);
    if (!ExecuteMove(partner, "Dest" + std::to_string(target + 1)))
        return;
    table.RedrawPileAndPresent("Dest" + std::to_string(f + 1), f);
    if (MainGame->HighlightFoundationMark() != 0)
        table.MarkFullFoundations(-1);
    // The partner's move and the drop before it are taken back together.
    PlaySteps::Get().DeleteLastSnapshots(true, 1);
}

bool CanPlaceInFirstEmptyPile(int card, int t, int rank)
{
    if (CardLocation(card) >= 0)
        return false;
    const int count = RuleTableauCount();
    if (t < 0 || t >= count)
        return false;
    const auto empty = [](int p) { return RuleTableau(p).empty(); };
    if (CardRank(card) == rank) {
        int first = 0;
        while (first < count && !empty(first))
            ++first;
        return first == t;
    }
    if (empty(t))
        return false;
    if (t == 0)
        return count == 1 || empty(1);
    return !empty(t - 1) && (t == count - 1 || empty(t + 1));
}

bool CanPlaceFromOutside(int card, int t) { return RuleTableau(t).empty() && CardLocation(card) < 1; }

bool AreFollowingReservesEmpty(int r)
{
    const int groupEnd = r <= 4 ? 4 : 9;
    for (int k = r + 1; k <= groupEnd; ++k) {
        if (!PileOrEmpty(ReservePiles, k).empty())
            return false;
    }
    return true;
}

bool IsWasteTargetPile(bool dealTurn, int t)
{
    if (dealTurn) {
        const int dealt = GameParams.WasteDealCount() - PileCardCount(RuleWaste());
        return t == ((dealt % 12) + 12) % 12;
    }
    const int count = RuleTableauCount();
    int longest = 0;
    for (int p = 0; p < count; ++p) {
        if (PileCardCount(RuleTableau(p)) >= PileCardCount(RuleTableau(longest)))
            longest = p;
    }
    return count > 0 && t == (longest + 1) % count;
}

std::unique_ptr<FamilyModule> MakeBuildingRuleTests() { return std::make_unique<BuildingRuleTests>(); }
