#pragma once
// Window and screen measures for layout tests: a FixedTableMetrics installed for the lifetime of
// the guard; change its fields before laying out.

// own
#include "table/table_metrics.h"

class ScopedFakeTableMetrics : public FixedTableMetrics {
public:
    ScopedFakeTableMetrics() { SetTableMetrics(this); }
    ~ScopedFakeTableMetrics() override { SetTableMetrics(nullptr); }
    ScopedFakeTableMetrics(const ScopedFakeTableMetrics&) = delete;
    ScopedFakeTableMetrics& operator=(const ScopedFakeTableMetrics&) = delete;

    // A window of the given table size on a screen, with nothing scrolled and no status bar over
    // the table; the outer height adds a usual frame, menu, toolbar and status bar.
    void SetWindow(int screenW, int screenH, int tableW, int tableH)
    {
        screenWidth = screenW;
        screenHeight = screenH;
        clientWidth = tableW;
        clientHeight = tableH;
        outerHeight = tableH + 100;
    }
};
