// own
#include "records/game_records.h"
#include "records/game_log.h"
#include "records/progress_file.h"
#include "records/stat_store.h"

namespace {

class GameRecords final : public IRecordsServices {
public:
    void AppendGameLog(bool won, int seconds, const LocalDateTime& date, const LocalDateTime& time) override
    {
        ::AppendGameLog(won, seconds, date, time);
    }
    void AppendProgressRecord(bool won, const LocalDateTime& date) override { ::AppendProgressRecord(won, date); }
    void UpdateGameStatistics(bool won) override { ::UpdateGameStatistics(won); }
    void EnsureStatisticsFiles() override { ::EnsureStatisticsFiles(); }

    // Not recorded yet.
    void UpdateInternetGameValues(int, const std::string&, const std::string&, bool, bool) override {}
    int AddHiScore(int, int, const std::string&, const std::string&, int, int, const LocalDateTime&,
                   const LocalDateTime&, int, int) override
    {
        return 0;
    }
    void AddMultiPlayerResult(const std::string&, bool, int, int) override {}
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

}  // namespace

IRecordsServices& GameRecordsServices()
{
    static GameRecords records;
    return records;
}
