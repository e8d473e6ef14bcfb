// own
#include "records/statistics/clear_records.h"
#include "core/files/safe_file.h"
#include "core/files/section_file.h"
#include "core/settings/settings_record.h"
#include "core/text/text_helpers.h"
#include "engine/game/main_game.h"
#include "core/services/message_box.h"
#include "records/hi_scores/hi_scores.h"
#include "records/hi_scores/internet_values.h"
#include "records/statistics/progress_file.h"
#include "records/files/record_context.h"
#include "core/text/record_name.h"
#include "core/files/data_folder.h"
#include "records/files/record_names.h"
#include "records/statistics/stat_store.h"

// std
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>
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

FileRead ClearLogRead()
{
    const auto path = RecordFilePath(GameLogFileName);
    return path ? ReadWholeFile(*path, FileLinks::Refuse, FileReadLimit::GameLog) : FileRead{};
}

std::string ClearLogBytes() { return ClearLogRead().bytes; }

// Takes the player's section ("[Bob]" up to the next header) out of a file of one section per
// player, through a temporary file. Nothing when the file holds no such section; a file that is
// there and cannot be read is named in a message and left alone.
void RemovePlayerSection(const std::string& path, const std::string& player)
{
    const FileRead read = ReadWholeFile(path, FileLinks::Refuse, FileReadLimit::Record);
    if (read.Failed())
        ShowInfo(FileReadProblem(path, read.error));
    if (!read.Ok())
        return;
    const std::string* bytes = &read.bytes;
    const std::string header = "[" + player + "]";
    std::string kept;
    bool inSection = false;
    bool removed = false;
    std::size_t start = 0;
    while (start < bytes->size()) {
        const std::size_t end = bytes->find('\n', start);
        const std::size_t next = end == std::string::npos ? bytes->size() : end + 1;
        std::string line = bytes->substr(start, next - start);
        std::string text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (!text.empty() && text.front() == '[')
            inSection = text == header;
        if (inSection)
            removed = true;
        else
            kept += line;
        start = next;
    }
    if (removed)
        ReplaceRecordFile(path, kept);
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
    if (!scores)
        return;
    if (const FileRead read = ReadWholeFile(*scores, FileLinks::Refuse, FileReadLimit::HiScores); !read.Ok()) {
        if (read.Failed())
            ShowInfo(FileReadProblem(*scores, read.error));
        return;
    }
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
    const FileRead read = ClearLogRead();
    if (read.Failed()) {
        ShowInfo(FileReadProblem(*path, read.error));
        return false;
    }
    const std::string& bytes = read.bytes;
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

bool DeletePlayerRecords(const std::string& player)
{
    const std::string name = TrimRightSpaces(player);
    const std::string folder = DataFolder();
    if (!IsValidRecordName(name) || folder.empty())
        return false;
    const std::string mark = "deleted-" + name;
    // Any call of the file layer that fails from here on, in a look at the files or in a step, told
    // by the step or not, leaves every file as it was.
    const std::uint64_t failuresBefore = FileCallFailureCount();
    const char* const files[] = {StatFileName,         GameLogFileName,       HiScoreFileName, SeriesHiScoreFileName,
                                 OverallScoreFileName, InternetValuesFileName};
    // Every file is read, and a copy of it kept from those bytes, before anything changes: a file
    // that is there and cannot be read could keep part of the player, so nothing is deleted. The
    // copies are made all or none: one that cannot be made takes back those made before it (their
    // files are untouched).
    struct Kept {
        std::string path;
        std::optional<std::string> copy;  // none: the file was not there
    };
    std::vector<Kept> kept;
    const auto takeBackCopies = [&kept] {
        for (const Kept& file : kept) {
            if (file.copy)
                ::unlink(NativePath(*file.copy).c_str());
        }
    };
    const bool hadRecords = PlayerHasRecords(folder, name);
    for (const char* file : files) {
        const auto path = RecordFilePathIn(folder, file);
        if (!path)
            continue;
        const FileRead read = ReadWholeFile(*path, FileLinks::Refuse, RecordReadLimit(file));
        if (read.Failed()) {
            takeBackCopies();
            ShowInfo("The records of " + name + " were not deleted. " + FileReadProblem(*path, read.error));
            return false;
        }
        if (read.Absent()) {
            kept.push_back({*path, std::nullopt});
            continue;
        }
        const auto copy = KeepCopyAside(*path, read.bytes, mark);
        if (!copy) {
            takeBackCopies();
            ShowInfo("The records of " + name + " were not deleted: no copy of " + *path + " could be kept.");
            return false;
        }
        kept.push_back({*path, *copy});
    }
    ResetStatistics(folder, "", name, true, false, [](const std::string& section, const std::string& key) {
        if (section.size() == 4 && IsAllDigits(section))
            UpdateInternetGameValues(std::atoi(section.c_str()), key, false, true);
    });
    // The player's entries leave the game lists and the series lists alike: a new player of the
    // same name starts with none.
    for (const auto& [file, kind] : {std::pair{HiScoreFileName, HiScoreList::Game},
                                     std::pair{SeriesHiScoreFileName, HiScoreList::Series}}) {
        const auto scores = RecordFilePathIn(folder, file);
        if (!scores)
            continue;
        std::vector<std::string> sections;
        ListSections(*scores, sections);
        for (const std::string& section : sections) {
            if (section.size() != 4 || !IsAllDigits(section))
                continue;
            std::vector<std::string> keys;
            ReadSectionKeys(*scores, section, keys);
            std::set<std::string> modes;
            for (const std::string& key : keys) {
                if (key.size() == 5 && key[2] == '-')
                    modes.insert(key.substr(0, 2));
            }
            for (const std::string& mode : modes)
                RemovePlayerHiScores(kind, std::atoi(section.c_str()), name, mode, false);
        }
    }
    // What is left of the player in the overall score and the published-code counts goes whole.
    for (const char* file : {OverallScoreFileName, InternetValuesFileName}) {
        if (const auto path = RecordFilePathIn(folder, file))
            RemovePlayerSection(*path, name);
    }
    std::optional<std::string> progressAside;
    std::optional<std::string> progressPath = RecordFilePathIn(folder, ProgressFileName(name));
    if (progressPath && ReadFileBytes(*progressPath, FileLinks::Refuse, FileReadLimit::Progress))
        progressAside = MoveFileAside(*progressPath, mark);
    const std::vector<std::string> left = FilesHoldingPlayer(folder, name);
    if (FileCallFailureCount() == failuresBefore && left.empty()) {
        // Nothing of the player was there: the copies keep nothing worth keeping.
        if (!hadRecords)
            takeBackCopies();
        return true;
    }
    // A step met a file it could not read or write, whether or not it said so: a deletion in part
    // would leave the player in some files and not in others, so every file is put back as it was.
    const FileCallFailure failure = LastFileCallFailure();
    std::string reason;
    if (FileCallFailureCount() == failuresBefore)
        reason = "Some of them could not be taken out.";
    else if (failure.call == FileCall::Write || failure.call == FileCall::Rename)
        reason = "The file " + failure.path + " could not be written (" + std::strerror(failure.error) + ").";
    else
        reason = FileReadProblem(failure.path, failure.error);
    std::vector<std::string> stillAside;
    for (const Kept& file : kept) {
        if (!file.copy) {
            ::unlink(NativePath(file.path).c_str());
        } else if (RenameFile(*file.copy, file.path) != 0) {
            stillAside.push_back(*file.copy);
        }
    }
    if (progressAside && RenameFile(*progressAside, *progressPath) != 0)
        stillAside.push_back(*progressAside);
    std::string message = "The records of " + name + " were not deleted. " + reason;
    if (stillAside.empty()) {
        message += " Every file was put back as it was.";
    } else {
        std::string aside;
        for (const std::string& copy : stillAside)
            aside += (aside.empty() ? "" : ", ") + copy;
        message += " Not every file could be put back: the files as they were before are kept as " + aside + ".";
    }
    ShowInfo(message);
    return false;
}
