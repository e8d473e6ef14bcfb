// own
#include "records/files/record_context.h"
#include "core/text/record_name.h"
#include "core/settings/settings_record.h"
#include "core/files/data_folder.h"
#include "core/files/safe_file.h"
#include "core/files/section_file.h"
#include "core/services/records_services.h"
#include "records/files/record_names.h"
#include "engine/game/main_game.h"

std::optional<std::string> RecordFilePath(const std::string& fileName)
{
    return RecordFilePathIn(DataFolder(), fileName);
}

std::optional<std::string> RecordFilePathIn(const std::string& folder, const std::string& fileName)
{
    // Without a data folder there is no place for records: never the current folder.
    if (folder.empty())
        return std::nullopt;
    return PathInFolder(folder, fileName);
}

std::int64_t RecordReadLimit(const std::string& fileName)
{
    const std::string prefix = ProgressFilePrefix;
    if (fileName == GameLogFileName)
        return FileReadLimit::GameLog;
    if (fileName == SeriesFileName)
        return FileReadLimit::Series;
    if (fileName == RunningSeriesFileName)
        return FileReadLimit::RunningSeries;
    if (fileName == HiScoreFileName)
        return FileReadLimit::HiScores;
    if (fileName == SeriesHiScoreFileName)
        return FileReadLimit::SeriesHiScores;
    if (fileName == OverallScoreFileName)
        return FileReadLimit::OverallScore;
    if (fileName == InternetValuesFileName)
        return FileReadLimit::GameCounts;
    if (fileName.compare(0, prefix.size(), prefix) == 0)
        return FileReadLimit::Progress;
    return FileReadLimit::Statistics;
}

std::int64_t SectionRecordReadCap(const std::string& path)
{
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const std::string prefix = ProgressFilePrefix;
    for (const char* known : {StatFileName, HiScoreFileName, SeriesHiScoreFileName, OverallScoreFileName,
                              InternetValuesFileName, GameLogFileName, SeriesFileName, RunningSeriesFileName}) {
        if (name == known)
            return RecordReadLimit(name);
    }
    if (name.compare(0, prefix.size(), prefix) == 0)
        return RecordReadLimit(name);
    return FileReadLimit::Record;
}

void InstallRecordReadCaps(bool on) { SetSectionFileReadCaps(on ? SectionFileReadCaps(SectionRecordReadCap) : nullptr); }

std::string CurrentPlayer() { return GetSetting(SettingsRecord::UserDefault); }

bool GameCountsForRecords()
{
    if (MainGame == nullptr)
        return false;
    return MainGame->StatisticsDisabled() != 1 && MainGame->GameCounted() != 0;
}
