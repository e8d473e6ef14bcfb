// own
#include "records/game_log/game_log.h"
#include "core/text/number_format.h"
#include "core/text/record_name.h"
#include "core/files/safe_file.h"
#include "core/files/section_file.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/text/text_helpers.h"
#include "records/files/record_context.h"
#include "records/files/record_names.h"
#include "records/hi_scores/version_stamp.h"

// std
#include <charconv>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A text field of the log: control characters would break the line, so they become blanks.
std::string LogTextField(const std::string& text, int width)
{
    std::string field = PadRight(text, width);
    for (char& c : field) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            c = ' ';
    }
    return field;
}

std::string LogDateField(const LocalDateTime& date)
{
    const int year = date.year < 0 ? 0 : (date.year > 9999 ? 9999 : date.year);
    return IntToStrPadded(year, 4) + IntToStrPadded(date.month, 2) + IntToStrPadded(date.day, 2);
}

std::string LogTimeField(const LocalDateTime& time)
{
    return IntToStrPadded(time.hour, 2) + ":" + IntToStrPadded(time.minute, 2) + ":" + IntToStrPadded(time.second, 2);
}

std::optional<int> LogNumberAt(const std::string& line, std::size_t column, std::size_t width)
{
    if (line.size() < column - 1 + width)
        return std::nullopt;
    const char* begin = line.data() + column - 1;
    const char* end = begin + width;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace

std::string FormatGameLogLine(const GameLogEntry& entry)
{
    std::string line;
    line.reserve(GameLogLineLength);
    line += LogDateField(entry.date) + " ";
    line += LogTimeField(entry.time) + " ";
    line += IntToStrPadded(entry.seconds, 6) + " ";
    line += IntToStrPadded(entry.gameCode, 4) + " ";
    line += LogTextField(entry.gameName, 50) + " ";
    line += LogTextField(entry.player, 30) + " ";
    line += entry.won ? "Won  " : "Lost ";
    line += LogTextField(entry.scoringMode, 2) + " ";
    line += LogTextField(entry.score, 6) + " ";
    line += LogTextField(entry.gameNumber, 15) + " ";
    line += std::string(VersionStamp) + " ";
    line += IntToStrPadded(entry.movesAndUndos, 6);
    return line;
}

void AppendGameLog(bool won, std::int64_t seconds, const LocalDateTime& date, const LocalDateTime& time)
{
    if (!GameCountsForRecords() || !IsValidRecordName(CurrentPlayer()))
        return;
    const auto path = RecordFilePath(GameLogFileName);
    if (!path)
        return;
    GameLogEntry entry;
    entry.date = date;
    entry.time = time;
    entry.seconds = seconds;
    entry.gameCode = SettingInt(SettingsRecord::Game, -1);
    entry.gameName = GetSetting(SettingsRecord::Game_name);
    entry.player = CurrentPlayer();
    entry.won = won;
    entry.scoringMode = GetSetting(SettingsRecord::ScoringMode);
    entry.score = GetSetting(SettingsRecord::Score);
    entry.gameNumber = GetSetting(SettingsRecord::GameNumber);
    entry.movesAndUndos =
        static_cast<std::int64_t>(GetSharedInt(SharedInts::MoveCount)) + GetSharedInt(SharedInts::UndoCount);
    AppendToRecordFile(*path, FormatGameLogLine(entry) + "\r\n", true);
}

std::int64_t LogRecordCount()
{
    const auto path = RecordFilePath(GameLogFileName);
    if (!path)
        return 0;
    struct stat st {};
    if (::stat(NativePath(*path).c_str(), &st) != 0 || st.st_size <= 0)
        return 0;
    // The first line is enough: every writer gives every line the same length.
    const int file = OpenFileForReading(*path, FileLinks::Refuse, FileReadLimit::GameLog);
    if (file < 0)
        return 0;
    char head[4096];
    const ssize_t n = ReadFromFile(file, *path, head, sizeof head);
    ::close(file);
    const std::string first(head, n > 0 ? static_cast<std::size_t>(n) : 0);
    const auto lineEnd = first.find_first_of("\r\n");
    if (lineEnd == std::string::npos)
        return 0;
    return static_cast<std::int64_t>(st.st_size) / static_cast<std::int64_t>(lineEnd + 2);
}

std::optional<GameLogKey> ReadGameLogKey(const std::string& line)
{
    if (line.size() < 117)
        return std::nullopt;
    const auto code = GameLogGameCode(line);
    const std::string yymm = line.substr(2, 4);
    if (!code || !IsAllDigits(yymm))
        return std::nullopt;
    GameLogKey key;
    key.gameCode = *code;
    key.player = GameLogPlayer(line);
    key.won = line.compare(112, 3, "Won") == 0;
    key.yymm = yymm;
    return key;
}

std::string GameLogPlayer(const std::string& line)
{
    if (line.size() < 82)
        return {};
    return TrimRightSpaces(line.substr(81, 30));
}

std::optional<int> GameLogGameCode(const std::string& line) { return LogNumberAt(line, 26, 4); }
