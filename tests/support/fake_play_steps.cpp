// own
#include "tests/support/fake_play_steps.h"
#include "engine/model/table_model.h"

namespace {

std::string FakeStepNumber(int value) { return std::to_string(value); }

}  // namespace

void RecordingPlaySteps::ClearUndoHistory() { calls.push_back("ClearUndoHistory"); }
void RecordingPlaySteps::ClearRedoHistory() { calls.push_back("ClearRedoHistory"); }
void RecordingPlaySteps::ClearHintHistory() { calls.push_back("ClearHintHistory"); }
void RecordingPlaySteps::PushUndoState(bool, bool) { calls.push_back("PushUndoState"); }

void RecordingPlaySteps::DeleteLastSnapshots(bool, int count)
{
    calls.push_back("DeleteLastSnapshots " + FakeStepNumber(count));
}

void RecordingPlaySteps::ExecuteMove(int card, const std::string& pileName)
{
    calls.push_back("ExecuteMove " + FakeStepNumber(card) + " " + pileName);
    RemoveCardFromTable(card);
    AddCardToNamedPile(pileName, card);
}

void RecordingPlaySteps::ShowHintArrow(int card) { calls.push_back("ShowHintArrow " + FakeStepNumber(card)); }
void RecordingPlaySteps::PlayFaceUpSound() { calls.push_back("PlayFaceUpSound"); }
void RecordingPlaySteps::WaitWithMessages(int ms)
{
    calls.push_back("Wait " + FakeStepNumber(ms));
    if (duringWait)
        duringWait();
}

bool RecordingPlaySteps::CheckBuildingRule(int top, int card, int firstCard, int base, int direction, int code,
                                           bool foundationMode, bool, int)
{
    return buildingRule && buildingRule(top, card, firstCard, base, direction, code, foundationMode);
}

void RecordingPlaySteps::AddScore(int cards) { scored += cards; }

void RecordingTableDrawing::RedrawCardSlot(int card) { calls.push_back("RedrawCardSlot " + FakeStepNumber(card)); }

void RecordingTableDrawing::RepaintAfterCardTaken(int card, int location, bool, const std::string& pileBefore)
{
    calls.push_back("Repaint " + FakeStepNumber(card) + " at " + FakeStepNumber(location) + " was " + pileBefore);
}

void RecordingTableDrawing::PaintBackgroundAndPresent() { calls.push_back("PaintBackground"); }
void RecordingTableDrawing::DrawTable() { calls.push_back("DrawTable"); }

void RecordingTableDrawing::FlyCardToPile(int card, const std::string& pileName, int, int slot, int, int, bool faceDown)
{
    calls.push_back("Fly " + FakeStepNumber(card) + " " + pileName + " " + FakeStepNumber(slot) +
                    (faceDown ? " back" : " face"));
}

void RecordingTableDrawing::RedrawStockGroupTop(int pile)
{
    calls.push_back("RedrawStockGroupTop " + FakeStepNumber(pile));
}

void RecordingTableDrawing::RedrawPileAndPresent(const std::string& pileName, int)
{
    calls.push_back("RedrawPile " + pileName);
}

bool RecordingTableDrawing::CardPlace(int, int& x, int& y)
{
    x = cardX;
    y = cardY;
    return true;
}

void RecordingTableDrawing::ShowCardTurnedUp(int card, int x, int y, int, bool, bool)
{
    calls.push_back("ShowCardTurnedUp " + FakeStepNumber(card) + " at " + FakeStepNumber(x) + "," + FakeStepNumber(y));
}

ScopedPlayFakes::ScopedPlayFakes()
{
    PlaySteps::Set(&steps);
    TableServices::Set(&drawing);
}

ScopedPlayFakes::~ScopedPlayFakes()
{
    PlaySteps::Set(nullptr);
    TableServices::Set(nullptr);
}
