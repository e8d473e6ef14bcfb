// own
#include "records/clear_records.h"
#include "core/safe_file.h"
#include "core/section_file.h"
#include "core/settings_record.h"
#include "core/text_helpers.h"
#include "engine/main_game.h"
#include "records/hi_scores.h"
#include "records/progress_file.h"
#include "records/record_context.h"
#include "core/record_name.h"
#include "core/data_folder.h"
#include "records/record_names.h"
#include "records/stat_store.h"

// std
#include <unistd.h>
#include <vector>

namespace {

// The offsets at which the log's lines start, one per line (a last line without its end counts).
std::vector<std::size_t> ClearLogLineStarts(const std::string& bytes)
{
    std::vector<std::size_t> starts;
    std::size_t start = 0;
    while (start < bytes.size()) {
        starts.push_back(start);
        const auto end = bytes.find('\n', start);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return starts;
}

std::string ClearLogBytes()
{
    const auto path = RecordFilePath(GameLogFileName);
    return path ? ReadFileBytes(*path, FileLinks::Refuse).value_or(std::string()) : std::string();
}

void RemoveCurrentProgressFile()
{
    const std::string player = TrimRightSpaces(GetSetting(SettingsRecord::UserDefault));
    if (!player.empty())
        DeleteProgressFiles({player});
}

}  // namespace

void ClearHiScores(const std::string& folder, const std::string& gameCode, const std::string& player,
                   const std::string& scoringMode, bool allGames, bool allPlayers)
{
    const auto scores = RecordFilePathIn(folder, HiScoreFileName);
    if (!scores || !ReadFileBytes(*scores, FileLinks::Refuse))
        return;
    const std::string name = TrimRightSpaces(player);
    if (!allPlayers && !IsValidRecordName(name))
        return;
    if (!allGames && (gameCode.size() != 4 || !IsAllDigits(gameCode)))
        return;
    if (allGames && allPlayers) {
        ReplaceRecordFile(*scores, std::string(StatFileHead) + ClearedScoresMark);
        if (const auto overall = RecordFilePathIn(folder, OverallScoreFileName))
            ::unlink(NativePath(*overall).c_str());
        return;
    }
    std::vector<int> codes;
    if (allGames) {
        std::vector<std::string> names;
        if (MainGame != nullptr)
            MainGame->AllGameNames(names);
        for (const std::string& gameName : names) {
            const int code = MainGame->GameCodeByName(gameName);
            if (code > 0)
                codes.push_back(code);
        }
    } else {
        codes.push_back(std::atoi(gameCode.c_str()));
    }
    for (const int code : codes)
        RemovePlayerHiScores(code, allPlayers ? std::string() : name, scoringMode, allPlayers);
}

std::int64_t GameLogLineCount() { return static_cast<std::int64_t>(ClearLogLineStarts(ClearLogBytes()).size()); }

bool KeepNewestLogRecords(std::int64_t keep)
{
    const auto path = RecordFilePath(GameLogFileName);
    if (!path)
        return false;
    const std::string bytes = ClearLogBytes();
    const auto starts = ClearLogLineStarts(bytes);
    const auto count = static_cast<std::int64_t>(starts.size());
    if (keep < 1 || keep >= count)
        return true;
    if (!ReplaceRecordFile(*path, bytes.substr(starts[static_cast<std::size_t>(count - keep)])))
        return false;
    RemoveCurrentProgressFile();
    return true;
}

bool ClearGameLog()
{
    const auto path = RecordFilePath(GameLogFileName);
    if (!path)
        return false;
    if (!ReplaceRecordFile(*path, std::string()))
        return false;
    RemoveCurrentProgressFile();
    return true;
}

void ClearAllRecords()
{
    const std::string folder = DataFolder();
    ResetStatistics(folder, "0000", "", true, true);
    ResetSessionCounters();
    ClearHiScores(folder, "0000", "", "01", true, true);
    ClearSeriesHiScores(false);
    DeleteProgressFiles();
}
