#pragma once
// The fan steps of the current card size: how far each card of a fanned pile
// lies from the one under it. Written into the game object by SetFanSteps
// whenever a game is prepared or the card size changes.

// Writes the fan steps for the size letter in the settings record and the
// game's fan types.
void SetFanSteps();

// The plain steps of a size letter, before a game's fan type scales them: face-up and face-down
// steps down a pile and to the right, and the short step to the right. Any other letter gives
// those of "B".
struct FanStepSizes {
    int faceUp, faceDown, horzFaceUp, horzFaceDown, shortHorz;
};
FanStepSizes FanStepsForSize(char letter);
