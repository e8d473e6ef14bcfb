// own
#include "core/services/records_services.h"

namespace {

RecordsSwitchedOff g_defaultRecords;
IRecordsServices* g_records = &g_defaultRecords;

}  // namespace

namespace Services {
IRecordsServices& Records() { return *g_records; }
void SetRecords(IRecordsServices* records) { g_records = records ? records : &g_defaultRecords; }
}  // namespace Services
