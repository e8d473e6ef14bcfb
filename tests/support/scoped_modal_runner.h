#pragma once
// The one-use modal dialogs in tests: the test program's default runner cancels every dialog at
// once, so that no test waits for a person; a test installs its own for a while.

// own
#include "ui/dialogs/modal_dialog.h"

// Qt
#include <QDialog>

inline void InstallDefaultModalDialogRunner()
{
    SetModalDialogRunner([](QDialog& dialog) { dialog.reject(); });
}

class ScopedModalDialogRunner {
public:
    explicit ScopedModalDialogRunner(ModalDialogRunner runner) { SetModalDialogRunner(std::move(runner)); }
    ~ScopedModalDialogRunner() { InstallDefaultModalDialogRunner(); }
    ScopedModalDialogRunner(const ScopedModalDialogRunner&) = delete;
    ScopedModalDialogRunner& operator=(const ScopedModalDialogRunner&) = delete;
};
