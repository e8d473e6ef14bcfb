// own
#include "table/table_metrics.h"
#include "core/services/main_window_services.h"

namespace {
const FixedTableMetrics g_defaultTableMetrics;
const ITableMetrics* g_tableMetrics = &g_defaultTableMetrics;
}  // namespace

const ITableMetrics& TableMetrics() { return *g_tableMetrics; }

void SetTableMetrics(const ITableMetrics* metrics) { g_tableMetrics = metrics ? metrics : &g_defaultTableMetrics; }

int MainWindowTableMetrics::ScreenWidth() const { return Services::MainWindow().ScreenWidth(); }
int MainWindowTableMetrics::ScreenHeight() const { return Services::MainWindow().ScreenHeight(); }
int MainWindowTableMetrics::ClientWidth() const { return Services::MainWindow().ClientWidth(); }
int MainWindowTableMetrics::ClientHeight() const { return Services::MainWindow().ClientHeight(); }
int MainWindowTableMetrics::OuterHeight() const { return Services::MainWindow().WindowHeight(); }
bool MainWindowTableMetrics::VerticalScrollBarVisible() const
{
    return Services::MainWindow().GetTableScrollBar().visible;
}
int MainWindowTableMetrics::VerticalScrollBarWidth() const { return Services::MainWindow().GetTableScrollBar().width; }
int MainWindowTableMetrics::ScrollPosition() const { return Services::MainWindow().GetTableScrollBar().position; }
bool MainWindowTableMetrics::StatusBarVisible() const { return Services::MainWindow().IsStatusBarVisible(); }
int MainWindowTableMetrics::StatusBarTop() const { return Services::MainWindow().StatusBarTop(); }
int MainWindowTableMetrics::StatusBarHeight() const { return Services::MainWindow().StatusBarHeight(); }
int MainWindowTableMetrics::PlayAreaTop() const { return Services::MainWindow().GetPlayAreaTop(); }
