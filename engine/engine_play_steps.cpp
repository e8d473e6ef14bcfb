// own
#include "engine/engine_play_steps.h"
#include "engine/building_rules.h"
#include "engine/undo_redo.h"

namespace {

// Steps that belong to parts not built here (moves, hints, sounds, scoring) keep the defaults of
// IPlaySteps until those parts take them over.
class EngineRulesPlaySteps final : public IPlaySteps {
public:
    void ClearUndoHistory() override { ClearHistory(PileHistory); }
    void ClearRedoHistory() override { ClearHistory(RedoHistory); }
    void PushUndoState(bool undoSide, bool clearRedo) override { ::PushUndoState(undoSide, clearRedo); }
    void DeleteLastSnapshots(bool flag, int count) override { ::DeleteLastSnapshots(flag, count); }
    bool CheckBuildingRule(int top, int card, int firstCard, int base, int direction, int code, bool foundationMode,
                           bool pileFlag, int pileIndex) override
    {
        return ::CheckBuildingRule(top, card, firstCard, base, direction, code, foundationMode, pileFlag, pileIndex);
    }
};

}  // namespace

IPlaySteps& EnginePlaySteps()
{
    static EngineRulesPlaySteps steps;
    return steps;
}
