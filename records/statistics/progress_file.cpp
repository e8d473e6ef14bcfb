// own
#include "records/statistics/progress_file.h"
#include "core/services/message_box.h"
#include "core/text/number_format.h"
#include "core/text/record_name.h"
#include "core/files/safe_file.h"
#include "core/files/section_file.h"
#include "core/settings/settings_record.h"
#include "core/text/text_helpers.h"
#include "records/game_log/game_log.h"
#include "records/files/record_context.h"
#include "records/files/record_names.h"

// std
#include <sys/stat.h>

namespace {

std::optional<std::string> ProgressFilePath(const std::string& player)
{
    if (!IsValidRecordName(player))
        return std::nullopt;
    return RecordFilePath(ProgressFileName(player));
}

}  // namespace

std::string ProgressFileName(const std::string& player)
{
    return std::string(ProgressFilePrefix) + player + ProgressFileSuffix;
}

std::string ProgressFileName() { return ProgressFileName(CurrentPlayer()); }

std::optional<std::string> EncodeGameCodeChars(const std::string& gameCode)
{
    if (gameCode.size() != 4 || !IsAllDigits(gameCode))
        return std::nullopt;
    const int high = (gameCode[0] - '0') * 10 + (gameCode[1] - '0');
    const int low = (gameCode[2] - '0') * 10 + (gameCode[3] - '0');
    return std::string{static_cast<char>(33 + high), static_cast<char>(33 + low)};
}

std::optional<std::string> EncodeMonthResultChars(bool won, const std::string& yymm)
{
    if (yymm.size() != 4 || !IsAllDigits(yymm))
        return std::nullopt;
    const int year = (yymm[0] - '0') * 10 + (yymm[1] - '0');
    const int month = (yymm[2] - '0') * 10 + (yymm[3] - '0');
    if (month < 1 || month > 12)
        return std::nullopt;
    return std::string{static_cast<char>(33 + year), static_cast<char>((won ? 100 : 50) + month)};
}

void AppendProgressRecord(bool won, const LocalDateTime& date)
{
    if (!GameCountsForRecords())
        return;
    const std::string player = CurrentPlayer();
    const auto path = ProgressFilePath(player);
    if (!path)
        return;
    const int code = SettingInt(SettingsRecord::Game, -1);
    if (code < 0 || code > 9999)
        return;
    const auto codeChars = EncodeGameCodeChars(IntToStrPadded(code, 4));
    const auto monthChars =
        EncodeMonthResultChars(won, IntToStrPadded(((date.year % 100) + 100) % 100, 2) + IntToStrPadded(date.month, 2));
    if (!codeChars || !monthChars)
        return;

    struct stat st {};
    if (::stat(NativePath(*path).c_str(), &st) != 0) {
        // The log already holds this game: the rebuilt file includes it.
        BuildProgressFile(player);
        return;
    }
    if (st.st_size % static_cast<off_t>(ProgressRecordSize) != 0) {
        const auto aside = MoveFileAside(*path);
        if (!aside) {
            ShowInfo("The progress file " + *path +
                     " is damaged and could not be moved aside; this game was not "
                     "added to it.");
            return;
        }
        ShowInfo("The progress file " + *path + " was damaged. It was kept as " + *aside +
                 " and has been rebuilt from the game log.");
        BuildProgressFile(player);
        return;
    }
    AppendToRecordFile(*path, *codeChars + *monthChars, false);
}

std::string ProgressRecordsFromLog(const std::string& logBytes, const std::string& player)
{
    std::string records;
    std::size_t start = 0;
    while (start < logBytes.size()) {
        auto end = logBytes.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = logBytes.size();
        const auto key = ReadGameLogKey(logBytes.substr(start, end - start));
        start = end + 1;
        if (!key || key->player != player || key->gameCode < 0 || key->gameCode > 9999)
            continue;
        const auto codeChars = EncodeGameCodeChars(IntToStrPadded(key->gameCode, 4));
        const auto monthChars = EncodeMonthResultChars(key->won, key->yymm);
        if (codeChars && monthChars)
            records += *codeChars + *monthChars;
    }
    return records;
}

bool BuildProgressFile(const std::string& player)
{
    const auto path = ProgressFilePath(player);
    const auto logPath = RecordFilePath(GameLogFileName);
    if (!path || !logPath)
        return false;
    // A log that is there and cannot be read would give an empty chart: the old file stays.
    const FileRead log = ReadWholeFile(*logPath, FileLinks::Refuse, FileReadLimit::GameLog);
    if (log.Failed()) {
        ShowInfo(FileReadProblem(*logPath, log.error));
        return false;
    }
    return ReplaceRecordFile(*path, ProgressRecordsFromLog(log.bytes, player));
}

bool BuildProgressFile() { return BuildProgressFile(CurrentPlayer()); }
