// own
#include "records/hi_scores/hi_scores.h"
#include "core/files/file_helpers.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/settings/preferences.h"
#include "core/text/number_format.h"
#include "core/services/records_services.h"
#include "core/files/safe_file.h"
#include "core/files/section_file.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/text/text_helpers.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "records/files/record_context.h"
#include "records/files/record_names.h"
#include "records/series/series.h"
#include "records/statistics/stat_store.h"

// std
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace {

HiScoreWindow& InstalledHiScoreWindow()
{
    static HiScoreWindow window;
    return window;
}

OverallScoreLink& InstalledOverallScoreLink()
{
    static OverallScoreLink link;
    return link;
}

std::string HiScoreLowerTrimmed(const std::string& text)
{
    std::string out = TrimLeftSpaces(TrimRightSpaces(text));
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const char* HiScoreFileOf(HiScoreList kind)
{
    return kind == HiScoreList::Game ? HiScoreFileName : SeriesHiScoreFileName;
}

std::string HiScoreFitted(const std::string& entry)
{
    std::string fitted = entry.substr(0, HiScoreEntryWidth - 2);
    fitted.resize(HiScoreEntryWidth - 2, ' ');
    return fitted + " x";
}

// Where the blocks of one section stand: [first line, end line) per occurrence.
std::vector<std::pair<std::size_t, std::size_t>> HiScoreBlocks(const std::vector<std::string>& lines,
                                                               const std::string& header)
{
    std::vector<std::pair<std::size_t, std::size_t>> blocks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != header)
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && (lines[end].empty() || lines[end][0] != '['))
            ++end;
        blocks.emplace_back(i, end);
        i = end - 1;
    }
    return blocks;
}

struct HiScoreSection {
    std::vector<std::string> entries;  // 20, blank where none
    bool present = false;
    bool damaged = false;
};

HiScoreSection HiScoreParse(const std::vector<std::string>& lines, const std::string& header,
                            const std::vector<std::string>& keys)
{
    HiScoreSection section;
    section.entries.assign(HiScoreListSize, BlankHiScoreEntry());
    const auto blocks = HiScoreBlocks(lines, header);
    if (blocks.empty())
        return section;
    section.present = true;
    section.damaged = blocks.size() > 1;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = blocks[0].first + 1; i < blocks[0].second; ++i) {
        if (lines[i].empty())
            continue;
        const std::size_t equals = lines[i].find('=');
        if (equals == std::string::npos) {
            section.damaged = true;
            continue;
        }
        pairs.emplace_back(lines[i].substr(0, equals), lines[i].substr(equals + 1));
    }
    section.damaged = section.damaged || pairs.size() != keys.size();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i >= keys.size() || pairs[i].first != keys[i] || pairs[i].second.size() != HiScoreEntryWidth)
            section.damaged = true;
    }
    // What can be read: each expected key's first value, fitted to the entry width.
    for (std::size_t k = 0; k < keys.size(); ++k) {
        for (const auto& [key, value] : pairs) {
            if (key == keys[k]) {
                section.entries[k] = HiScoreFitted(value);
                break;
            }
        }
    }
    return section;
}

std::optional<std::string> HiScorePath(HiScoreList kind) { return RecordFilePath(HiScoreFileOf(kind)); }

// The file with the section's every occurrence replaced by one block of these entries, standing
// where the first one stood (or appended).
std::string HiScoreRewritten(const std::vector<std::string>& lines, const std::string& header,
                             const std::vector<std::string>& keys, const std::vector<std::string>& entries)
{
    std::vector<std::string> block{header};
    for (std::size_t k = 0; k < keys.size(); ++k)
        block.push_back(keys[k] + "=" + HiScoreFitted(k < entries.size() ? entries[k] : BlankHiScoreEntry()));
    block.push_back("");
    const auto blocks = HiScoreBlocks(lines, header);
    std::vector<std::string> out;
    std::size_t next = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        out.insert(out.end(), lines.begin() + next, lines.begin() + blocks[b].first);
        if (b == 0)
            out.insert(out.end(), block.begin(), block.end());
        next = blocks[b].second;
    }
    out.insert(out.end(), lines.begin() + next, lines.end());
    if (blocks.empty()) {
        if (!out.empty() && !out.back().empty())
            out.push_back("");
        out.insert(out.end(), block.begin(), block.end());
    }
    std::string bytes;
    for (const std::string& line : out)
        bytes += line + "\r\n";
    return bytes;
}

std::string HiScoreDateText(const LocalDateTime& d)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", d.year % 10000, d.month % 100, d.day % 100);
    return text;
}

std::string HiScoreTimeText(const LocalDateTime& t)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
    return text;
}

bool HiScoreReadInt(const std::string& text, int* value)
{
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.pop_back();
    while (!trimmed.empty() && trimmed.front() == ' ')
        trimmed.erase(0, 1);
    if (trimmed.empty())
        return false;
    std::size_t start = trimmed[0] == '-' ? 1 : 0;
    if (start == trimmed.size())
        return false;
    for (std::size_t i = start; i < trimmed.size(); ++i) {
        if (trimmed[i] < '0' || trimmed[i] > '9')
            return false;
    }
    if (trimmed.size() > 9)
        return false;
    *value = std::stoi(trimmed);
    return true;
}

// "[Clear scores]" Cleared=Y among the file's lines.
bool HiScoreClearedIn(const std::vector<std::string>& lines)
{
    const std::string key = "Cleared=";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "[Clear scores]")
            continue;
        for (std::size_t k = i + 1; k < lines.size() && (lines[k].empty() || lines[k][0] != '['); ++k) {
            if (lines[k].compare(0, key.size(), key) == 0)
                return TrimRightSpaces(lines[k].substr(key.size())) == "Y";
        }
        return false;
    }
    return false;
}

// Placeholders fill a list that was read empty (never one that could not be read) while the
// finished game counts and the file's lists were not cleared.
bool HiScorePlaceholdersAllowed(const HiScoreListRead& read)
{
    if (MainGame == nullptr || MainGame->StatisticsDisabled() == 1 || MainGame->GameCounted() == 0)
        return false;
    return !read.Failed() && HiScoreEntryEmpty(read.entries[0]) && !read.cleared;
}

const std::array<const char*, HiScoreListSize> kHiScoreGameNames = {
    "Anna", "Marco", "Lucy", "Paul", "Greta", "Omar", "Ines", "Tom", "Clara", "Ivan",
    "Rosa", "Felix", "Nora", "Hugo", "Lena", "Emil", "Vera", "Otto", "Mia", "Karl"};
const std::array<const char*, HiScoreListSize> kHiScoreSeriesNames = {
    "Karl", "Mia", "Otto", "Vera", "Emil", "Lena", "Hugo", "Nora", "Felix", "Rosa",
    "Ivan", "Clara", "Tom", "Ines", "Omar", "Greta", "Paul", "Lucy", "Marco", "Anna"};

std::vector<std::string> HiScorePlaceholderEntries(HiScoreList kind, const std::vector<int>& scores)
{
    const LocalDateTime now = Services::Clock().Now();
    const auto& names = kind == HiScoreList::Game ? kHiScoreGameNames : kHiScoreSeriesNames;
    std::vector<std::string> entries;
    for (int i = 0; i < HiScoreListSize; ++i)
        entries.push_back(MakeHiScoreEntry(scores[i], 5 * scores[i], now, now, std::string("* ") + names[i],
                                           "000000000000000", true));
    return entries;
}

// The game's card count and top score (-1 for none), from the built-in game or a customized
// game's base.
void HiScoreGameMeasures(int code, int* cardCount, int* topScore)
{
    int source = code;
    if (code >= 8000 && MainGame != nullptr) {
        std::string ruleLine;
        int base = code;
        if (MainGame->CustomGameBase(code, base, ruleLine))
            source = base;
    }
    std::array<int, 9> numbers{386, 52, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, 9> values{};
    ReadGameParameters(source, numbers, values);
    *cardCount = values[0] > 0 ? values[0] : 52;
    *topScore = values[1] == -99 ? -1 : values[1];
}

// The placeholder scores of a game's list (its card count and top score) or a series' list (its
// number of games); nothing when the series file could not be read (the player was told).
std::optional<std::vector<int>> HiScorePlaceholderScores(HiScoreList kind, int code)
{
    if (kind == HiScoreList::Series) {
        const auto games = ReadSeriesGames(code);
        if (!games)
            return std::nullopt;
        return PlaceholderSeriesScores(static_cast<int>(games->size()));
    }
    int cardCount = 52, topScore = -1;
    HiScoreGameMeasures(code, &cardCount, &topScore);
    return PlaceholderGameScores(cardCount, topScore);
}

}  // namespace

std::string BlankHiScoreEntry() { return std::string(HiScoreEntryWidth - 1, ' ') + "x"; }

std::string HiScoreSectionName(int code) { return IntToStrPadded(code, 4); }

std::vector<std::string> HiScoreKeys(const std::string& scoringMode)
{
    std::vector<std::string> keys;
    for (int rank = 1; rank <= HiScoreListSize; ++rank)
        keys.push_back(scoringMode + "-" + IntToStrPadded(rank, 2));
    return keys;
}

std::vector<int> PlaceholderGameScores(int cardCount, int topScore)
{
    int d = 52;
    int cards = cardCount;
    if (topScore != -1) {
        cards = 52;
        if (topScore < 92)
            d = topScore / 2;
    }
    int step = cards == 52 ? -3 : -6;
    if (d < 30)
        step = -2;
    std::vector<int> scores;
    int score = cards * d / 52;
    for (int rank = 1; rank <= HiScoreListSize; ++rank) {
        if (rank > 1)
            score += rank <= 13 ? step : step + 1;
        if (score < 1)
            score = 1;
        scores.push_back(score);
    }
    return scores;
}

std::vector<int> PlaceholderSeriesScores(int games)
{
    std::vector<int> scores;
    int score = 52 * games;
    for (int rank = 1; rank <= HiScoreListSize; ++rank) {
        if (rank > 1)
            score -= rank <= 13 ? 20 : 5;
        if (score < 1)
            score = 1;
        scores.push_back(score);
    }
    return scores;
}

std::string MakeHiScoreEntry(int score, int seconds, const LocalDateTime& date, const LocalDateTime& time,
                             const std::string& player, const std::string& numberField, bool won)
{
    std::string name = player.substr(0, 30);
    name.resize(30, ' ');
    std::string number = numberField.substr(0, 15);
    number.resize(15, ' ');
    return HiScoreFitted(IntToStrPadded(score, 6) + " " + IntToStrPadded(seconds, 6) + " " + HiScoreDateText(date) +
                         " " + HiScoreTimeText(time) + " " + name + " " + number + " " + (won ? "Won " : "Lost"));
}

bool HiScoreEntryEmpty(const std::string& entry)
{
    return entry.substr(0, 6).find_first_not_of(' ') == std::string::npos;
}

int HiScoreRankScore(const std::string& entry)
{
    int score = 0;
    if (HiScoreEntryEmpty(entry) || !HiScoreReadInt(entry.substr(0, 6), &score))
        return -999999;
    return score;
}

int HiScoreRankSeconds(const std::string& entry)
{
    int seconds = 0;
    if (entry.size() < 13 || !HiScoreReadInt(entry.substr(7, 6), &seconds))
        return 999999;
    return seconds;
}

int HiScoreInsertPlace(const std::vector<std::string>& list, int score, int seconds)
{
    for (int i = 0; i < HiScoreListSize && i < static_cast<int>(list.size()); ++i) {
        const int other = HiScoreRankScore(list[i]);
        if (other < score || (other == score && HiScoreRankSeconds(list[i]) > seconds))
            return i;
    }
    return static_cast<int>(list.size()) < HiScoreListSize ? static_cast<int>(list.size()) : -1;
}

bool HiScoresCleared(HiScoreList kind)
{
    const auto path = HiScorePath(kind);
    if (!path)
        return false;
    const FileRead read = ReadWholeFile(*path, FileLinks::Refuse, RecordReadLimit(HiScoreFileOf(kind)));
    return read.Ok() && HiScoreClearedIn(SplitTextLines(read.bytes));
}

HiScoreListRead ReadHiScoreEntries(HiScoreList kind, int code, const std::string& scoringMode)
{
    HiScoreListRead result;
    result.entries.assign(HiScoreListSize, BlankHiScoreEntry());
    const auto path = HiScorePath(kind);
    const std::vector<std::string> keys = HiScoreKeys(scoringMode);
    if (!path)
        return result;
    result.path = *path;
    // One read gives the list and the cleared mark, so that the two cannot come from different
    // states of the file.
    const FileRead read = ReadWholeFile(*path, FileLinks::Refuse, RecordReadLimit(HiScoreFileOf(kind)));
    result.status = read.status;
    result.error = read.error;
    if (!read.Ok())
        return result;
    const std::vector<std::string> lines = SplitTextLines(read.bytes);
    result.cleared = HiScoreClearedIn(lines);
    const std::string header = "[" + HiScoreSectionName(code) + "]";
    HiScoreSection section = HiScoreParse(lines, header, keys);
    result.entries = section.entries;
    if (section.damaged) {
        const auto copy = CopyFileAside(*path);
        if (!copy) {
            ShowInfo("The hi-score list " + header + " in " + *path +
                     " is damaged, and no copy of the file could be kept. The list was left as it is.");
            return result;
        }
        ShowInfo("The hi-score list " + header + " in " + *path +
                 " was damaged; what could be read was kept. A copy of the file was saved as " + *copy + ".");
        ReplaceRecordFile(*path, HiScoreRewritten(lines, header, keys, section.entries));
    }
    return result;
}

bool WriteHiScoreEntries(HiScoreList kind, int code, const std::string& scoringMode,
                         const std::vector<std::string>& entries)
{
    const auto path = HiScorePath(kind);
    if (!path)
        return false;
    // The file holds the other games' lists too: one that is there and cannot be read is left alone.
    const FileRead read = ReadWholeFile(*path, FileLinks::Refuse, RecordReadLimit(HiScoreFileOf(kind)));
    if (read.Failed()) {
        ShowInfo(FileReadProblem(*path, read.error));
        return false;
    }
    // A missing file is made here, its head and the list in one save.
    const std::vector<std::string> lines = SplitTextLines(read.Absent() ? std::string(StatFileHead) : read.bytes);
    return ReplaceRecordFile(*path, HiScoreRewritten(lines, "[" + HiScoreSectionName(code) + "]",
                                                     HiScoreKeys(scoringMode), entries));
}

HiScoreListRead ReadHiScoreList(HiScoreList kind, int code, const std::string& scoringMode)
{
    HiScoreListRead read = ReadHiScoreEntries(kind, code, scoringMode);
    if (read.Failed()) {
        ShowInfo(FileReadProblem(read.path, read.error));
        return read;
    }
    if (HiScorePlaceholdersAllowed(read)) {
        if (const auto scores = HiScorePlaceholderScores(kind, code)) {
            read.entries = HiScorePlaceholderEntries(kind, *scores);
            WriteHiScoreEntries(kind, code, scoringMode, read.entries);
        }
    }
    return read;
}

int AddHiScore(HiScoreList kind, int code, const std::string& player, const std::string& scoringMode, int score,
               int seconds, const LocalDateTime& date, const LocalDateTime& time, bool won, bool atMaximum)
{
    const bool counts = GameCountsForRecords();
    // The game's list, written below, is created by that write when it is missing.
    const bool writesGameList = counts && kind == HiScoreList::Game;
    EnsureStatisticsFiles(writesGameList ? StatisticsFiles::AllButTheGameEndWrites : StatisticsFiles::All);
    if (!counts)
        return -1;
    const HiScoreListRead read = ReadHiScoreEntries(kind, code, scoringMode);
    std::vector<std::string> entries = read.entries;
    bool changed = false;
    if (HiScorePlaceholdersAllowed(read)) {
        if (const auto scores = HiScorePlaceholderScores(kind, code)) {
            entries = HiScorePlaceholderEntries(kind, *scores);
            changed = true;
        }
    }
    const std::string numberField =
        kind == HiScoreList::Game ? GetSetting(SettingsRecord::GameNumber) : std::string(atMaximum ? "Y" : "N");
    const bool wonWord = kind == HiScoreList::Game ? GetSharedFlag(SharedFlags::GameWon) == 1 : won;
    // The list of a file that could not be read is unknown: the result is not entered, and the
    // file is left as it is.
    int rank = read.Failed() ? -1 : HiScoreInsertPlace(entries, score, seconds);
    if (read.Failed())
        ShowInfo(FileReadProblem(read.path, read.error));
    if (rank >= 0) {
        entries.insert(entries.begin() + rank,
                       MakeHiScoreEntry(score, seconds, date, time, player, numberField, wonWord));
        entries.resize(HiScoreListSize);
        changed = true;
    }
    // A list that could not be stored was not entered.
    if (changed && !WriteHiScoreEntries(kind, code, scoringMode, entries))
        rank = -1;
    if (kind == HiScoreList::Game && InstalledOverallScoreLink().update)
        InstalledOverallScoreLink().update(code, player, false, seconds, score);
    // What those writes left missing (an unchanged list, no overall score to update) is made now.
    if (writesGameList)
        EnsureStatisticsFiles();
    if (rank >= 0 && GetSetting(SettingsRecord::ConfirmEnterHiScores) != "N" && InstalledHiScoreWindow()) {
        std::string name = kind == HiScoreList::Game ? GetSetting(SettingsRecord::Game_name)
                                                     : Services::Records().GetSeriesName(code);
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        // A lost game can rank too; only a won one is congratulated.
        const std::string congratulation = wonWord ? "Congratulations! " : "";
        const std::string caption = kind == HiScoreList::Game
                                        ? congratulation + "Your score has made the \"" + name + "\" Hi-Scores list!"
                                        : "Your score has made the \"" + name + "\" Series Hi-Scores list!";
        // The list is looked at with the program's own input handling, not the filter of an
        // animation or a pause that may be in force.
        IMainWindowServices& window = Services::MainWindow();
        const AppMessageFilter before = window.CurrentAppMessageFilter();
        window.SetAppMessageFilter(AppMessageFilter::Saved);
        InstalledHiScoreWindow()(kind, rank, caption);
        window.SetAppMessageFilter(before);
    }
    return rank;
}

bool ClearGameHiScoreList(int code, const std::string& scoringMode)
{
    return WriteHiScoreEntries(HiScoreList::Game, code, scoringMode,
                               std::vector<std::string>(HiScoreListSize, BlankHiScoreEntry()));
}

void SetHiScoreWindow(HiScoreWindow window) { InstalledHiScoreWindow() = std::move(window); }

void RemovePlayerHiScores(int code, const std::string& player, const std::string& scoringMode, bool allPlayers)
{
    RemovePlayerHiScores(HiScoreList::Game, code, player, scoringMode, allPlayers);
}

void RemovePlayerHiScores(HiScoreList kind, int code, const std::string& player, const std::string& scoringMode,
                          bool allPlayers)
{
    EnsureStatisticsFiles();
    const OverallScoreLink& overall = InstalledOverallScoreLink();
    std::vector<std::string> overallPlayers;
    if (kind == HiScoreList::Game && overall.players)
        overallPlayers = overall.players();
    const HiScoreListRead read = ReadHiScoreEntries(kind, code, scoringMode);
    if (read.Failed()) {
        ShowInfo(FileReadProblem(read.path, read.error));
        return;
    }
    std::vector<std::string> entries = read.entries;
    bool held = false;
    for (const std::string& entry : entries)
        held = held || entry.substr(0, 30).find_first_not_of(' ') != std::string::npos;
    bool removed = false;
    for (auto it = entries.begin(); it != entries.end();) {
        const std::string name = TrimRightSpaces(it->substr(32, 30));
        if (!allPlayers && name != player) {
            ++it;
            continue;
        }
        for (const std::string& known : overallPlayers) {
            if (overall.update && HiScoreLowerTrimmed(known) == HiScoreLowerTrimmed(name)) {
                overall.update(code, name, true, 0, 0);
                break;
            }
        }
        it = entries.erase(it);
        removed = true;
    }
    if (held && removed) {
        entries.resize(HiScoreListSize, BlankHiScoreEntry());
        WriteHiScoreEntries(kind, code, scoringMode, entries);
    }
}

bool ClearSeriesHiScores(bool confirm)
{
    if (confirm && Services::Messages().Show("Are you sure you want to clear all the Series statistics?", ProgramTitle,
                                             MessageButtons::YesNo, MessageIcon::Question) != MessageResult::Yes)
        return false;
    const auto path = HiScorePath(HiScoreList::Series);
    if (!path)
        return true;
    // The new file replaces the old one in one step: a crash leaves either of them, never none.
    ReplaceRecordFile(*path, std::string(StatFileHead) + ClearedScoresMark);
    EnsureStatisticsFiles();
    return true;
}

void UpgradeScoreFile()
{
    const auto path = HiScorePath(HiScoreList::Game);
    const auto bytes = path ? ReadFileBytes(*path, FileLinks::Refuse, FileReadLimit::HiScores) : std::nullopt;
    if (bytes) {
        // The version comes from the bytes that are upgraded, never from a second read.
        std::string version = "0000";
        const std::vector<std::string> lines = SplitTextLines(*bytes);
        const auto head = std::find(lines.begin(), lines.end(), "[Version]");
        for (auto it = head == lines.end() ? head : head + 1; it != lines.end() && (it->empty() || (*it)[0] != '[');
             ++it) {
            if (it->rfind("Version=", 0) == 0) {
                version = TrimRightSpaces(it->substr(8));
                break;
            }
        }
        if (version < "0300") {
            std::string upgraded = "[Version]\r\nVersion=0300\r\n\r\n";
            for (const std::string& line : SplitTextLines(*bytes)) {
                if (line.rfind("[Version]", 0) == 0 || line.rfind("Version=", 0) == 0)
                    continue;
                if (!line.empty() && line[0] == '0') {
                    std::string entry = line.substr(0, 89);
                    entry.resize(89, ' ');
                    upgraded += entry + " x\r\n";
                } else {
                    upgraded += line + "\r\n";
                }
            }
            // The old file stays whole until the upgraded one is renamed over it.
            if (!ReplaceRecordFile(*path, upgraded))
                ShowInfo("Error in renaming the file: " + *path);
        }
    }
    for (const char* key : {"Cards_Animate", "ConfirmQuit"}) {
        if (ReadPreference("Preference", key, "") == "S")
            WritePreference("Preference", key, "Y");
    }
}

void DisableHiScorePrompt()
{
    if (Services::Messages().Show("The enter Hi-Scores dialog box will not open again.\rIf you want, you can change "
                                  "this option in the \"Customize\" dialog box.",
                                  ProgramTitle, MessageButtons::OkCancel, MessageIcon::Information) != MessageResult::Ok)
        return;
    WritePreference("Preference", "ConfirmEnterHiScores", "N");
    SetSetting(SettingsRecord::ConfirmEnterHiScores, "N");
}

void SetOverallScoreLink(OverallScoreLink link) { InstalledOverallScoreLink() = std::move(link); }
