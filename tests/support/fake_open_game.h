#pragma once
// Running the open-a-game dialog in tests without waiting for a person: a runner shows the dialog
// (so that it fills its views as on the screen) and acts on it at once.

// own
#include "ui/game_choice/open_game_dialog.h"

// std
#include <functional>

// The test program's default: the dialog picks the stored game, else Spider, else the first
// listed game, in the all-games view and presses OK (nothing when no game is listed).
void ChoosePlayableGameInDialog(TfrmOpenGame& dialog);
// Selects a game's node in the all-games view (shown first) and presses OK; false when the view
// has no node of that code.
bool ChooseGameInDialog(TfrmOpenGame& dialog, int code);

// Installs a runner for the guard's lifetime; the test program's default comes back after it.
class ScopedOpenGameRunner {
public:
    explicit ScopedOpenGameRunner(OpenGameDialogRunner runner);
    ~ScopedOpenGameRunner();
    ScopedOpenGameRunner(const ScopedOpenGameRunner&) = delete;
    ScopedOpenGameRunner& operator=(const ScopedOpenGameRunner&) = delete;
};

// The test program's default runner (installed by the test main).
void InstallDefaultOpenGameRunner();
