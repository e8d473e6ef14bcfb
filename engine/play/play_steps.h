#pragma once
// Steps of play that the table model and the deal need from other parts of the engine: the undo
// and hint histories, move execution, building rules, scoring and the face-up sound. They are
// reached through this interface so that those parts plug in where they are built; until then,
// and in tests, a default stands in that keeps no history, moves nothing, accepts no card on a
// foundation and scores nothing.

// std
#include <string>

class IPlaySteps {
public:
    virtual ~IPlaySteps() = default;

    // Empties the undo history (PileHistory); the undo log is cleared by the caller.
    virtual void ClearUndoHistory() {}
    // Empties the redo history; the redo log is cleared by the caller.
    virtual void ClearRedoHistory() {}
    virtual void ClearHintHistory() {}
    // After a move made in a hint or the demonstration: a hint keeps only its newest move, the
    // demonstration its whole history.
    virtual void TrimHintHistory() {}
    // Records an undo snapshot of every pile.
    virtual void PushUndoState(bool piles, bool counters) {}
    // Drops the last recorded snapshots.
    virtual void DeleteLastSnapshots(bool undo, int count) {}
    // Carries out the move of a card to the named pile.
    virtual void ExecuteMove(int card, const std::string& pileName) {}
    // Shows the hint arrow at a card.
    virtual void ShowHintArrow(int card) {}
    // Plays the "Face_up" sound when the preferences ask for it.
    virtual void PlayFaceUpSound() {}
    // A wait that lets waiting window messages through.
    virtual void WaitWithMessages(int ms) {}
    // The common building-rule test: may the card go on a pile whose top card is top (-1 empty)?
    virtual bool CheckBuildingRule(int top, int card, int firstCard, int base, int direction, int code,
                                   bool foundationMode, bool pileFlag, int pileIndex)
    {
        return false;
    }
    // Adds 5 points per card to the stored score (standard scoring) and publishes it.
    virtual void AddScore(int cards) {}

    // --- What the start and the end of a game run
    // Computes the score of the game as the table now stands and publishes it.
    virtual void UpdateScore() {}
    // The win test of the running deal.
    virtual bool IsGameWon() { return false; }
    // Plays to the foundations what can go there (ask: with the question first); true when a card
    // moved.
    virtual bool AutoplayToFoundations(bool ask) { return false; }
    // Fills the empty tableau piles by the game's fill rule.
    virtual void AutoFillTableaus() {}
    // Plays a sound of the image library by name (the caller checked the player's switch).
    virtual void PlayNamedSound(const std::string& name) {}
};

namespace PlaySteps {
IPlaySteps& Get();
// Installs the steps; nullptr puts the default back. The caller keeps ownership.
void Set(IPlaySteps* steps);
}  // namespace PlaySteps
