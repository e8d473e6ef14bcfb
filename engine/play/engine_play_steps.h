#pragma once
// The play steps that the table model and the deal ask for, carried out by the engine's own
// routines: the undo history, the building rules. The engine's start-up installs them with
// PlaySteps::Set(&EnginePlaySteps()).

// own
#include "engine/play/play_steps.h"

IPlaySteps& EnginePlaySteps();
