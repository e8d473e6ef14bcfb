// own
#include "ui/startup/data_folder_cleanup.h"
#include "core/files/stale_temporaries.h"
#include "core/services/records_services.h"
#include "records/files/record_names.h"

namespace {

bool StartsWith(const std::string& text, const std::string& head)
{
    return text.size() >= head.size() && text.compare(0, head.size(), head) == 0;
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

}  // namespace

bool IsDataFolderFileName(const std::string& name)
{
    for (const char* fixed : {"Cfg.dat", "GAM_CUST.DAT", "Rnd_cfg.dat", "Rnd_read.dat", StatFileName, HiScoreFileName,
                              SeriesHiScoreFileName, OverallScoreFileName, InternetValuesFileName, GameLogFileName,
                              SeriesFileName, BookmarkFileName, HeldGameFileName, RunningSeriesFileName}) {
        if (name == fixed)
            return true;
    }
    return (StartsWith(name, ProgressFilePrefix) && EndsWith(name, ProgressFileSuffix)) ||
           (StartsWith(name, "Comments_") && EndsWith(name, ".html"));
}

int RemoveStaleDataFolderTemporaries(const std::string& dataFolder)
{
    if (dataFolder.empty())
        return 0;
    const std::string folder = WithSlash(dataFolder);
    int removed = RemoveStaleTemporaryFilesIn(folder, IsDataFolderFileName);
    removed += RemoveStaleTemporaryFilesIn(folder + "custom card sets",
                                           [](const std::string& name) { return EndsWith(name, ".crs"); });
    removed += RemoveStaleTemporaryFilesIn(folder + "custom decks",
                                           [](const std::string& name) { return EndsWith(name, ".bmp"); });
    return removed;
}
