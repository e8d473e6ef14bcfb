#pragma once
// The fan steps of the current card size: how far each card of a fanned pile
// lies from the one under it. Written into the game object by SetFanSteps
// whenever a game is prepared or the card size changes.

// Writes the fan steps for the size letter in the settings record and the
// game's fan types.
void SetFanSteps();
