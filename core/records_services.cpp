// own
#include "core/records_services.h"

namespace {

// Stands in while no records exist: as with statistics switched off, no series, nothing saved.
class RecordsSwitchedOff final : public IRecordsServices {
public:
    void AppendGameLog(bool, int, const LocalDateTime&, const LocalDateTime&) override {}
    void AppendProgressRecord(bool, const LocalDateTime&) override {}
    void UpdateGameStatistics(bool) override {}
    void UpdateInternetGameValues(int, const std::string&, const std::string&, bool, bool) override {}
    int AddHiScore(int, int, const std::string&, const std::string&, int, int, const LocalDateTime&,
                   const LocalDateTime&, int, int) override
    {
        return 0;
    }
    void AddMultiPlayerResult(const std::string&, bool, int, int) override {}
    void EnsureStatisticsFiles() override {}
    void ShowGameWonDialog() override {}
    int GetRunningSeriesNumber() override { return -1; }
    std::string GetSeriesName(int) override { return {}; }
    void RecordSeriesResult(int, bool, int) override {}
    void PlayNextSeriesGame(bool) override {}
    void QuitSeries(bool, bool) override {}
    void EnableSeriesMenus(bool) override {}
    void ShowSeriesDisplay() override {}
    void UpdateSeriesDisplay() override {}
    void UpdateSeriesTotalScore() override {}
    SeriesEndChoice AskSeriesEnd(const std::string&) override { return SeriesEndChoice::Cancel; }
    bool SaveGame(int) override { return false; }
    void LoadGame(int, bool, const std::string&) override {}
};

RecordsSwitchedOff g_defaultRecords;
IRecordsServices* g_records = &g_defaultRecords;

}  // namespace

namespace Services {
IRecordsServices& Records() { return *g_records; }
void SetRecords(IRecordsServices* records) { g_records = records ? records : &g_defaultRecords; }
}  // namespace Services
