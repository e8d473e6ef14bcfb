#pragma once
// Installs recording fakes of the main window, the records and the special families for the
// lifetime of the guard, all writing to one call log, so a test sees the order of every call the
// engine makes to its neighbours. The built-in defaults come back when the guard ends.

// own
#include "tests/support/call_log.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/fake_records.h"
#include "tests/support/fake_special_families.h"

class ScopedFakeNeighbours {
public:
    ScopedFakeNeighbours();
    ~ScopedFakeNeighbours();
    ScopedFakeNeighbours(const ScopedFakeNeighbours&) = delete;
    ScopedFakeNeighbours& operator=(const ScopedFakeNeighbours&) = delete;

    CallLog log;
    FakeMainWindow mainWindow{log};
    FakeRecords records{log};
    FakeSpecialFamilies families{log};
};
