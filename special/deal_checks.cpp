// own
#include "special/deal_checks.h"
#include "core/message_box.h"
#include "engine/game_params.h"
#include "engine/table_model.h"
#include "special/special_families.h"

// std
#include <algorithm>

namespace {

int DealCheckPileCount() { return std::clamp(static_cast<int>(GameParams.TableauCount()), 0, MaxTableauPiles); }

bool IsTableauSpace(int index) { return TableauPiles[static_cast<std::size_t>(index)].empty(); }

class DealChecks final : public FamilyModule {
public:
    const char* Name() const override { return "checks before a deal"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {FamilyRoutine::CheckFoundationsFilledBeforeReserveDeal,
                                                  FamilyRoutine::HasEmptyTableauPile};
        return owned;
    }
    bool CheckFoundationsFilledBeforeReserveDeal() override { return ::CheckFoundationsFilledBeforeReserveDeal(); }
    bool HasEmptyTableauPile() override { return ::HasEmptyTableauPile(); }
};

}  // namespace

bool CheckFoundationsFilledBeforeReserveDeal()
{
    for (int p = 0; p < DealCheckPileCount() - 1; ++p) {
        if (IsTableauSpace(p)) {
            ShowInfo("You must fill any space(s) on the foundations before dealing new cards to the reserve.");
            return false;
        }
    }
    return true;
}

bool HasEmptyTableauPile()
{
    for (int p = 0; p < DealCheckPileCount(); ++p) {
        if (IsTableauSpace(p))
            return true;
    }
    return false;
}

std::unique_ptr<FamilyModule> MakeDealChecks() { return std::make_unique<DealChecks>(); }
