#pragma once
// The key map of full-screen mode, where the menu bar is gone: which command a key with its
// modifiers runs. The first matching row acts; a row guarded by a small tool button runs its
// command only while that button is enabled, and a match whose button is disabled still ends the
// search.

// std
#include <string>

struct FullScreenCommand {
    // The menu item whose command runs (e.g. "mnuNew"); empty when the key has no row or its row
    // does nothing.
    std::string menuItem;
    // The small tool button that must be enabled (e.g. "tbUndo_Small"); empty when none.
    std::string guardButton;
};

// key: a Qt::Key value; ctrl and shift: the modifiers held.
FullScreenCommand FullScreenCommandFor(int key, bool ctrl, bool shift);
