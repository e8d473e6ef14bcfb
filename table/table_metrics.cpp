// own
#include "table/table_metrics.h"

namespace {
const FixedTableMetrics g_defaultTableMetrics;
const ITableMetrics* g_tableMetrics = &g_defaultTableMetrics;
}  // namespace

const ITableMetrics& TableMetrics() { return *g_tableMetrics; }

void SetTableMetrics(const ITableMetrics* metrics) { g_tableMetrics = metrics ? metrics : &g_defaultTableMetrics; }
