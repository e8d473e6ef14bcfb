#pragma once
// Recording stand-ins for the play steps and the table drawing that the table model and the deal
// call: each call becomes one line ("ExecuteMove 40 Fila3"), in order. The move executes itself on
// the pile lists (the card leaves the table and joins the named pile) so that routines built on
// it can be followed; the building rule is scripted by a function (none: every card refused).

// own
#include "engine/play/play_steps.h"
#include "engine/model/table_services.h"

// std
#include <functional>
#include <string>
#include <vector>

class RecordingPlaySteps final : public IPlaySteps {
public:
    std::vector<std::string> calls;
    // The building-rule test; arguments as CheckBuildingRule's.
    std::function<bool(int top, int card, int firstCard, int base, int direction, int code, bool foundationMode)>
        buildingRule;
    int scored = 0;  // cards counted by AddScore
    // What happens while a wait lets events through (a handler that runs meanwhile).
    std::function<void()> duringWait;

    void ClearUndoHistory() override;
    void ClearRedoHistory() override;
    void ClearHintHistory() override;
    void PushUndoState(bool piles, bool counters) override;
    void DeleteLastSnapshots(bool undo, int count) override;
    void ExecuteMove(int card, const std::string& pileName) override;
    void ShowHintArrow(int card) override;
    void PlayFaceUpSound() override;
    void WaitWithMessages(int ms) override;
    bool CheckBuildingRule(int top, int card, int firstCard, int base, int direction, int code, bool foundationMode,
                           bool pileFlag, int pileIndex) override;
    void AddScore(int cards) override;
};

class RecordingTableDrawing final : public ITableServices {
public:
    std::vector<std::string> calls;
    int cardX = 10, cardY = 20;  // where CardPlace finds every card

    void RedrawCardSlot(int card) override;
    void RepaintAfterCardTaken(int card, int location, bool single, const std::string& pileBefore) override;
    void PaintBackgroundAndPresent() override;
    void DrawTable() override;
    void FlyCardToPile(int card, const std::string& pileName, int pileIndex, int slot, int startX, int startY,
                       bool faceDown) override;
    void RedrawStockGroupTop(int pile) override;
    void RedrawPileAndPresent(const std::string& pileName, int pileIndex) override;
    bool CardPlace(int card, int& x, int& y) override;
    void ShowCardTurnedUp(int card, int x, int y, int pileIndex, bool tableWithoutCardFirst, bool onlyCard) override;
};

// Installs both for the lifetime of the guard; the defaults come back after it.
class ScopedPlayFakes {
public:
    ScopedPlayFakes();
    ~ScopedPlayFakes();
    ScopedPlayFakes(const ScopedPlayFakes&) = delete;
    ScopedPlayFakes& operator=(const ScopedPlayFakes&) = delete;

    RecordingPlaySteps steps;
    RecordingTableDrawing drawing;
};
