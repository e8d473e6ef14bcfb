// own
#include "engine/play/engine_play_steps.h"
#include "core/settings/settings_record.h"
#include "core/sounds/sounds.h"
#include "engine/play/autoplay.h"
#include "engine/rules/building_rules.h"
#include "engine/play/fill_piles.h"
#include "engine/play/move_execution.h"
#include "engine/rules/scoring.h"
#include "engine/model/undo_redo.h"
#include "engine/game/game_won.h"
#include "engine/hints/hints.h"
#include "engine/model/table_services.h"
#include "platform/waits.h"

namespace {

class EngineRulesPlaySteps final : public IPlaySteps {
public:
    void ClearUndoHistory() override { ClearHistory(PileHistory); }
    void ClearRedoHistory() override { ClearHistory(RedoHistory); }
    void ClearHintHistory() override { ::ClearHintHistory(true); }
    void TrimHintHistory() override { ::ClearHintHistory(false); }
    // The arrow at a card about to be turned face up.
    void ShowHintArrow(int card) override
    {
        int x = 0, y = 0;
        if (TableServices::Get().CardPlace(card, x, y))
            ShowCardHintArrow(x, y);
    }
    void PushUndoState(bool undoSide, bool clearRedo) override { ::PushUndoState(undoSide, clearRedo); }
    void DeleteLastSnapshots(bool flag, int count) override { ::DeleteLastSnapshots(flag, count); }
    // The model and the deal move one card at a time.
    void ExecuteMove(int card, const std::string& pileName) override { ::ExecuteMove(card, pileName, 1); }
    bool AutoplayToFoundations(bool) override { return ::AutoplayToFoundations(); }
    void AutoFillTableaus() override { ::AutoFillTableaus(); }
    void PlayFaceUpSound() override { PlaySoundIfEnabled("Face_up", SettingIsYes(SettingsRecord::Sounds_FaceUp)); }
    // The caller has checked the sound's own switch; the master switch still holds.
    void PlayNamedSound(const std::string& name) override { PlaySoundIfEnabled(name, true); }
    void WaitWithMessages(int ms) override { ::WaitWithMessages(ms); }
    bool CheckBuildingRule(int top, int card, int firstCard, int base, int direction, int code, bool foundationMode,
                           bool pileFlag, int pileIndex) override
    {
        return ::CheckBuildingRule(top, card, firstCard, base, direction, code, foundationMode, pileFlag, pileIndex);
    }
    void AddScore(int cards) override { ::AddScore(cards); }
    void UpdateScore() override { ::UpdateScore(); }
    bool IsGameWon() override { return ::IsGameWon(); }
};

}  // namespace

IPlaySteps& EnginePlaySteps()
{
    static EngineRulesPlaySteps steps;
    return steps;
}
