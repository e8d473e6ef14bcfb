// own
#include "records/statistics/overall_score.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/text/number_format.h"
#include "core/text/record_name.h"
#include "core/files/safe_file.h"
#include "core/scramblers/scrambler_constants.h"
#include "core/scramblers/scramblers.h"
#include "core/files/section_file.h"
#include "core/text/text_helpers.h"
#include "engine/game/main_game.h"
#include "records/hi_scores/hi_scores.h"
#include "records/files/record_context.h"
#include "records/files/record_names.h"
#include "records/statistics/stat_store.h"
#include "records/hi_scores/version_stamp.h"

// std
#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <sys/stat.h>

namespace {

constexpr const char* OverallVersionKey = "VOvS";
constexpr const char* OverallVersionValue = "0300";
constexpr std::size_t OverallTotalLength = 28;
constexpr std::size_t OverallGameLength = 16;

// Filler digits: they only hide the value's digits, so they come from a generator of their own
// and leave the game's random source (and its scripted sequence in tests) alone.
char OverallFillerDigit() { return GuardFillerDigit(8); }

std::string OverallDigits(std::int64_t value, int width)
{
    std::int64_t most = 1;
    for (int i = 0; i < width; ++i)
        most *= 10;
    return IntToStrPadded(std::clamp<std::int64_t>(value, 0, most - 1), width);
}

std::string OverallShift(const std::string& plain) { return ShiftWithOverallKey(plain); }
std::string OverallUnshift(const std::string& stored) { return UnshiftWithOverallKey(stored); }

// The number made of the digits at those 0-based places; nothing when one is missing or no digit.
std::optional<std::int64_t> OverallNumberAt(const std::string& plain, std::size_t first, std::size_t count,
                                            std::size_t step)
{
    std::int64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = first + i * step;
        if (at >= plain.size() || plain[at] < '0' || plain[at] > '9')
            return std::nullopt;
        value = value * 10 + (plain[at] - '0');
    }
    return value;
}

struct OverallGameValue {
    std::int64_t value = 0;
    bool checked = false;
};
std::optional<OverallGameValue> DecodeOverallGameValue(const std::string& stored, bool time)
{
    const auto read = ReadGuardedValue(OverallUnshift(stored), time, "");
    if (!read)
        return std::nullopt;
    return OverallGameValue{read->value, read->checked};
}

std::string OverallZeros(std::size_t count) { return std::string(count, '0'); }

// A player's totals as stored; nothing when a field is no number or the check fails.
struct OverallTotals {
    std::int64_t score = 0;
    std::int64_t seconds = 0;
};
std::optional<OverallTotals> ReadOverallTotals(const std::string& path, const std::string& player, SectionRead& read)
{
    std::vector<std::string> values;
    read = ReadSectionValues(path, player, {"T01", "T02", "T03"}, values,
                             {OverallShift(OverallZeros(30)), OverallShift(OverallZeros(30)),
                              OverallShift(std::string(VersionStamp) + OverallZeros(30))});
    if (read.Failed() || values.size() != 3)
        return std::nullopt;
    const std::string t01 = OverallUnshift(values[0]);
    const std::string t02 = OverallUnshift(values[1]);
    const std::string t03 = OverallUnshift(values[2]);
    const auto score = OverallNumberAt(t01, 2, 12, 2);
    const auto seconds = OverallNumberAt(t02, 1, 12, 2);
    const auto check = OverallNumberAt(t03, 4, 8, 1);
    if (!score || !seconds || !check)
        return std::nullopt;
    if ((*check != 0 || *score != 0 || *seconds != 0) && TextChecksum(t03.substr(0, 4) + t01 + t02) != *check)
        return std::nullopt;
    return OverallTotals{*score, *seconds};
}

std::string OverallGameKey(const char* kind, int code) { return std::string(kind) + IntToStrPadded(code, 4); }

bool OverallIsPlayerSection(const std::string& section)
{
    return IsValidRecordName(section);  // refuses the file's own "Version" section too
}

OverallChangeNotice& InstalledOverallChangeNotice()
{
    static OverallChangeNotice notice;
    return notice;
}

// The lines of a player's section: the totals, then each kept game's two values.
std::string OverallSectionText(const std::string& player, std::int64_t score, std::int64_t seconds,
                               const std::vector<std::pair<int, OverallTotals>>& games)
{
    const OverallEncodedTotals totals = EncodeOverallTotals(score, seconds);
    std::string text = "\r\n[" + player + "]\r\nT01=" + totals.t01 + "\r\nT02=" + totals.t02 + "\r\nT03=" + totals.t03 +
                       "\r\n";
    for (const auto& [code, best] : games) {
        text += OverallGameKey("GS-", code) + "=" + EncodeOverallGameValue(best.score, false) + "\r\n";
        text += OverallGameKey("GT-", code) + "=" + EncodeOverallGameValue(best.seconds, true) + "\r\n";
    }
    return text;
}

// Writes a new file from the damaged one: for every player, the game bests whose own checks hold,
// with totals recomputed from them.
void RepairOverallScoreFile(const std::string& damaged, const std::string& path)
{
    std::string bytes = std::string("[Version]\r\n") + OverallVersionKey + "=" + OverallVersionValue + "\r\n";
    std::vector<std::string> sections;
    ListSections(damaged, sections);
    for (const std::string& player : sections) {
        if (!OverallIsPlayerSection(player))
            continue;
        std::vector<std::string> keys;
        ReadSectionKeys(damaged, player, keys);
        std::vector<std::pair<int, OverallTotals>> games;
        std::int64_t score = 0;
        std::int64_t seconds = 0;
        for (const std::string& key : keys) {
            if (key.size() != 7 || key.compare(0, 3, "GS-") != 0 || !IsAllDigits(key.substr(3)))
                continue;
            const int code = std::atoi(key.c_str() + 3);
            std::string scoreText;
            std::string timeText;
            ReadSectionValue(nullptr, damaged, player, scoreText, "", key);
            ReadSectionValue(nullptr, damaged, player, timeText, "", OverallGameKey("GT-", code));
            const auto best = DecodeOverallGameValue(scoreText, false);
            const auto time = DecodeOverallGameValue(timeText, true);
            if (code > 7999 || !best || !time || !best->checked || !time->checked || best->value <= 0)
                continue;
            games.emplace_back(code, OverallTotals{best->value, time->value});
            score += best->value;
            seconds += time->value;
        }
        if (!games.empty())
            bytes += OverallSectionText(player, score, seconds, games);
    }
    ReplaceRecordFile(path, bytes);
}

// A value failed its check or does not read: the file is moved aside, never deleted, and what can
// be checked is written back.
void ReportOverallScoreCorrupt(const std::string& path)
{
    const auto moved = MoveFileAside(path);
    std::string text = "It appears as if the Overall Score Values are incorrect or corrupted.\r";
    if (moved) {
        RepairOverallScoreFile(*moved, path);
        text += "The file was moved aside to \"" + *moved +
                "\"; the scores of single games that are still sound were kept and the Overall Score recomputed.";
    } else {
        text += "The file \"" + path + "\" could not be moved aside and was left as it is.";
    }
    ShowInfo(text);
    Services::MainWindow().UpdateGameWindows();
}

std::optional<std::string> OverallScorePath() { return RecordFilePath(OverallScoreFileName); }

// Whether the file is there (a link counts), whether or not it can be read.
bool OverallFileExists(const std::string& path)
{
    struct stat st {};
    return ::lstat(NativePath(path).c_str(), &st) == 0;
}

// Tells the player that the file could not be read; nothing was written to it.
void ReportOverallScoreUnreadable(const std::string& path, const SectionRead& read)
{
    ShowInfo(FileReadProblem(path, read.error));
}

// The bests as stored, without their checks; nothing when one does not read.
std::optional<std::vector<OverallGameBest>> ReadOverallBests(const std::string& path, const std::string& player,
                                                             SectionRead& read)
{
    read = {};
    std::vector<OverallGameBest> bests;
    if (MainGame == nullptr)
        return bests;
    std::vector<std::string> keys;
    std::vector<std::string> defaults;
    const std::string zero = OverallShift(OverallZeros(30));
    for (const std::string& line : MainGame->GameList) {
        const int code = CodeOfGameListLine(line);
        if (code < 0 || code > 7999)
            continue;
        bests.push_back({code, TrimRightSpaces(line.size() > 10 ? line.substr(10, 50) : std::string()), 0, 0});
        keys.push_back(OverallGameKey("GS-", code));
        keys.push_back(OverallGameKey("GT-", code));
        defaults.push_back(zero);
        defaults.push_back(zero);
    }
    std::vector<std::string> values;
    read = ReadSectionValues(path, player, keys, values, defaults);
    if (read.Failed() || values.size() != keys.size())
        return std::nullopt;
    for (std::size_t i = 0; i < bests.size(); ++i) {
        const auto score = DecodeOverallGameValue(values[2 * i], false);
        const auto time = DecodeOverallGameValue(values[2 * i + 1], true);
        if (!score || !time)
            return std::nullopt;
        bests[i].score = score->value;
        bests[i].seconds = time->value;
    }
    std::stable_sort(bests.begin(), bests.end(),
                     [](const OverallGameBest& a, const OverallGameBest& b) { return a.name < b.name; });
    return bests;
}

}  // namespace

OverallEncodedTotals EncodeOverallTotals(std::int64_t score, std::int64_t seconds)
{
    std::string t01{OverallFillerDigit(), OverallFillerDigit()};
    for (const char digit : OverallDigits(score, 12))
        t01 += std::string{digit, OverallFillerDigit()};
    t01 += std::string{OverallFillerDigit(), OverallFillerDigit()};
    std::string t02{OverallFillerDigit()};
    for (const char digit : OverallDigits(seconds, 12))
        t02 += std::string{digit, OverallFillerDigit()};
    t02 += std::string{OverallFillerDigit(), OverallFillerDigit(), OverallFillerDigit()};
    const std::string t03 = std::string(VersionStamp) + OverallDigits(TextChecksum(VersionStamp + t01 + t02), 8);
    return {OverallShift(t01), OverallShift(t02), OverallShift(t03)};
}

std::string EncodeOverallGameValue(std::int64_t value, bool time)
{
    return OverallShift(GuardedValuePlain(value, time, ""));
}

char GuardFillerDigit(int highest)
{
    static std::mt19937 generator{std::random_device{}()};
    return static_cast<char>('0' + std::uniform_int_distribution<int>(0, highest)(generator));
}

std::string ShiftWithOverallKey(const std::string& plain)
{
    return ShiftEncode(plain, ScramblerConstants::OverallScoreKey);
}

std::string UnshiftWithOverallKey(const std::string& stored)
{
    return ShiftDecode(stored, ScramblerConstants::OverallScoreKey);
}

namespace {

// The places of a guarded value's six digits: the first kind (best score, games won) or the
// second (time, games lost).
constexpr std::array<std::size_t, 6> GuardFirstPlaces{1, 2, 4, 5, 7, 8};
constexpr std::array<std::size_t, 6> GuardSecondPlaces{2, 3, 5, 6, 8, 9};

}  // namespace

std::string GuardedValuePlain(std::int64_t value, bool second, const std::string& checkPrefix)
{
    const std::string digits = OverallDigits(value, 6);
    const auto& places = second ? GuardSecondPlaces : GuardFirstPlaces;
    std::string plain(10, '0');
    for (char& c : plain)
        c = GuardFillerDigit(8);
    for (std::size_t i = 0; i < places.size(); ++i)
        plain[places[i]] = digits[i];
    return plain + OverallDigits(TextChecksum(checkPrefix + plain), 6);
}

std::optional<GuardedValue> ReadGuardedValue(const std::string& plain, bool second, const std::string& checkPrefix)
{
    const auto& places = second ? GuardSecondPlaces : GuardFirstPlaces;
    std::int64_t value = 0;
    for (const std::size_t at : places) {
        const auto digit = OverallNumberAt(plain, at, 1, 1);
        if (!digit)
            return std::nullopt;
        value = value * 10 + *digit;
    }
    const auto check = OverallNumberAt(plain, 10, 6, 1);
    if (!check)
        return std::nullopt;
    const bool checked = (value == 0 && *check == 0) || TextChecksum(checkPrefix + plain.substr(0, 10)) == *check;
    return GuardedValue{value, checked};
}

void UpdateOverallScore(int code, const std::string& player, bool removal, int seconds, int score)
{
    if (code < 0 || code > 7999 || score < 0 || MainGame == nullptr)
        return;
    if (MainGame->StatisticsDisabled() == 1 || MainGame->GameCounted() == 0)
        return;
    const std::string name = TrimRightSpaces(player);
    if (!OverallIsPlayerSection(name))
        return;
    EnsureStatisticsFiles(StatisticsFiles::AllButTheOverallScore);
    const auto path = OverallScorePath();
    if (!path)
        return;
    // A missing file reads as zeros: a new best makes it, its head and the values in one save. A
    // file that is there and cannot be read is no file of zeros: nothing is written.
    SectionRead totalsRead;
    const auto totals = ReadOverallTotals(*path, name, totalsRead);
    std::string scoreText;
    std::string timeText;
    const std::string zero = OverallShift(OverallZeros(30));
    for (const SectionRead& read :
         {totalsRead, ReadSectionValue(nullptr, *path, name, scoreText, zero, OverallGameKey("GS-", code)),
          ReadSectionValue(nullptr, *path, name, timeText, zero, OverallGameKey("GT-", code))}) {
        if (read.Failed()) {
            ReportOverallScoreUnreadable(*path, read);
            return;
        }
    }
    const auto best = DecodeOverallGameValue(scoreText, false);
    const auto bestTime = DecodeOverallGameValue(timeText, true);
    if (!totals || !best || !bestTime || !best->checked || !bestTime->checked) {
        ReportOverallScoreCorrupt(*path);
        return;
    }
    if (!removal && (score <= 0 || score < best->value || (score == best->value && seconds >= bestTime->value))) {
        // Without one, a missing file is made with its head alone, as the other statistics files are.
        if (!OverallFileExists(*path))
            ReplaceRecordFile(*path, OverallScoreFileHead);
        return;
    }
    const std::int64_t newScore = removal ? 0 : score;
    const std::int64_t newSeconds = removal ? 0 : std::max(seconds, 0);
    const OverallEncodedTotals encoded =
        EncodeOverallTotals(std::max<std::int64_t>(totals->score + newScore - best->value, 0),
                            std::max<std::int64_t>(totals->seconds + newSeconds - bestTime->value, 0));
    // The totals and the game's bests together: one write of the file, whole.
    WriteSectionValues(*path, name,
                       {"T01", "T02", "T03", OverallGameKey("GS-", code), OverallGameKey("GT-", code)},
                       {encoded.t01, encoded.t02, encoded.t03, EncodeOverallGameValue(newScore, false),
                        EncodeOverallGameValue(newSeconds, true)},
                       OverallScoreFileHead);
}

bool ReadPlayerGameBests(const std::string& player, std::int64_t& scoreSum, std::int64_t& timeSum,
                         std::vector<OverallGameBest>& bests)
{
    scoreSum = 0;
    timeSum = 0;
    bests.clear();
    const auto path = OverallScorePath();
    if (!path)
        return false;
    SectionRead status;
    auto read = ReadOverallBests(*path, TrimRightSpaces(player), status);
    if (status.Failed()) {
        ReportOverallScoreUnreadable(*path, status);
        return false;
    }
    if (!read) {
        ReportOverallScoreCorrupt(*path);
        return false;
    }
    bests = std::move(*read);
    for (const OverallGameBest& best : bests) {
        scoreSum += best.score;
        timeSum += best.seconds;
    }
    return true;
}

bool ReadOverallScores(OverallRanking& ranking)
{
    ranking = {};
    const auto path = OverallScorePath();
    if (!path || !OverallFileExists(*path))
        return false;
    // Shown only: a read that fails shows nothing and writes nothing, not even the version mark.
    std::int64_t offset = 0;
    const SectionRead markRead =
        FindInFile(nullptr, *path, std::string(OverallVersionKey) + "=" + OverallVersionValue, offset);
    bool marked = markRead.found;
    std::vector<std::string> sections;
    const SectionRead sectionsRead = ListSections(*path, sections);
    for (const SectionRead& read : {markRead, sectionsRead}) {
        if (read.Failed()) {
            ReportOverallScoreUnreadable(*path, read);
            return true;
        }
    }
    struct Ranked {
        std::string name;
        std::int64_t score;
        std::int64_t seconds;
    };
    std::vector<Ranked> ranked;
    for (const std::string& player : sections) {
        if (!OverallIsPlayerSection(player))
            continue;
        SectionRead totalsRead;
        const auto totals = ReadOverallTotals(*path, player, totalsRead);
        if (totalsRead.Failed()) {
            ReportOverallScoreUnreadable(*path, totalsRead);
            return true;
        }
        if (!totals) {
            ReportOverallScoreCorrupt(*path);
            return true;
        }
        std::int64_t score = 0;
        std::int64_t seconds = 0;
        std::vector<OverallGameBest> bests;
        if (!ReadPlayerGameBests(player, score, seconds, bests))
            return true;
        if ((score != totals->score || seconds != totals->seconds) && !marked) {
            if (InstalledOverallChangeNotice())
                InstalledOverallChangeNotice()(player, totals->score, score);
            WriteSectionValue(*path, "Version", OverallVersionKey, OverallVersionValue);
            marked = true;
        }
        if (score == 0)
            continue;
        const auto place = std::find_if(ranked.begin(), ranked.end(), [&](const Ranked& other) {
            return other.score < score || (other.score == score && other.seconds > seconds);
        });
        ranked.insert(place, Ranked{player, score, seconds});
    }
    for (const Ranked& player : ranked) {
        const OverallEncodedTotals encoded = EncodeOverallTotals(player.score, player.seconds);
        ranking.names.push_back(player.name);
        ranking.scores.push_back(player.score);
        ranking.seconds.push_back(player.seconds);
        ranking.publish.push_back(encoded.t01 + encoded.t02 + encoded.t03);
    }
    return true;
}

std::vector<std::string> OverallScorePlayers()
{
    std::vector<std::string> players;
    const auto path = OverallScorePath();
    if (!path || !OverallFileExists(*path))
        return players;
    std::vector<std::string> sections;
    if (const SectionRead read = ListSections(*path, sections); read.Failed())
        ReportOverallScoreUnreadable(*path, read);
    for (const std::string& section : sections) {
        if (OverallIsPlayerSection(section))
            players.push_back(section);
    }
    return players;
}

void SetOverallChangeNotice(OverallChangeNotice notice) { InstalledOverallChangeNotice() = std::move(notice); }

void InstallOverallScoreLink() { SetOverallScoreLink({OverallScorePlayers, UpdateOverallScore}); }
