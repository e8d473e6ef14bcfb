// own
#include "records/saved_games/saved_game.h"
#include "core/text/number_format.h"
#include "core/text/text_helpers.h"
#include "engine/model/table_model.h"

// std
#include <algorithm>
#include <cstddef>
#include <set>

namespace {

inline constexpr int SavedGameFirstPositionLine = 13;  // 1-based
inline constexpr int SavedGameLastPositionLine = 87;
inline constexpr int SavedGameMinimumLines = 50;
// Older headers end after the stock pass; the counters behind it came later.
inline constexpr int SavedGameOldHeaderLength = 95;
inline constexpr int SavedGameHighestCard = 212;

// The four history lists by header, then the log.
inline constexpr std::array<const char*, 4> SavedGameHistoryHeaders{"[UNDO - Stock]", "[UNDO - Foundations]",
                                                                    "[UNDO - Piles]", "[UNDO - Reserves]"};
inline constexpr const char* SavedGameLogHeader = "[UNDO - Log]";

// Columns from (1-based) `column`, `width` characters; what lies past the end is missing.
std::string SavedGameColumns(const std::string& line, int column, int width)
{
    const std::size_t from = static_cast<std::size_t>(column - 1);
    if (from >= line.size())
        return {};
    return line.substr(from, static_cast<std::size_t>(width));
}

// A whole number, blanks around it allowed, a minus sign in front allowed. Nothing for anything
// else (letters, asterisks, an empty field).
std::optional<long long> SavedGameNumber(const std::string& text)
{
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::nullopt;
    const std::size_t end = text.find_last_not_of(' ') + 1;
    bool negative = false;
    if (text[begin] == '-') {
        negative = true;
        ++begin;
    }
    if (begin == end || end - begin > 15)
        return std::nullopt;
    long long value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

// A pair of fields that fall back together: both 0 when either does not parse.
void SavedGameCounterPair(const std::string& first, const std::string& second, int& a, int& b)
{
    const std::optional<long long> x = SavedGameNumber(first);
    const std::optional<long long> y = SavedGameNumber(second);
    a = x && y ? static_cast<int>(*x) : 0;
    b = x && y ? static_cast<int>(*y) : 0;
}

// After every n-th line of the list, k empty lines.
void SavedGameSpreadHistory(std::vector<std::string>& list, std::size_t n, std::size_t k)
{
    std::vector<std::string> rebuilt;
    rebuilt.reserve(list.size() + list.size() / n * k);
    for (std::size_t i = 0; i < list.size(); ++i) {
        rebuilt.push_back(std::move(list[i]));
        if ((i + 1) % n == 0)
            rebuilt.insert(rebuilt.end(), k, std::string());
    }
    list = std::move(rebuilt);
}

// Empty lines put in so that they become lines `first` to `last` (1-based).
void SavedGameInsertEmptyLines(std::vector<std::string>& lines, std::size_t first, std::size_t last)
{
    const std::size_t at = std::min(first - 1, lines.size());
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), last - first + 1, std::string());
}

struct SavedGameUpgrade {
    const char* below;
    // Layout: empty lines that become these line numbers (two runs at most; 0 = none).
    std::size_t firstFrom, firstTo, secondFrom, secondTo;
    // History: the list (0-3), after every n-th line k empty lines (two rules at most).
    int listA;
    std::size_t everyA, addA;
    int listB;
    std::size_t everyB, addB;
};

// Every step whose version is above the file's applies, in this order.
inline constexpr std::array<SavedGameUpgrade, 6> SavedGameUpgrades{{
    {"0301", 24, 27, 48, 52, 1, 8, 4, 2, 20, 5},
    {"0303", 53, 54, 0, 0, 2, 26, 2, -1, 0, 0},
    {"0520", 68, 69, 0, 0, 3, 8, 2, -1, 0, 0},
    {"0530", 60, 71, 0, 0, 2, 28, 12, -1, 0, 0},
    {"0920", 82, 83, 0, 0, 3, 10, 2, -1, 0, 0},
    {"1301", 84, 87, 0, 0, 3, 12, 4, -1, 0, 0},
}};

bool SavedGameVersionBelow(const std::string& version, const char* below) { return version < below; }

}  // namespace

std::vector<std::string> SavedGameLines(const SavedGame& game)
{
    std::string header = std::string("[S-") + SavedGameVersion + "]";
    header += IntToStrPadded(game.gameCode, 4);
    header += PadRight(game.background, 30);
    header += IntToStrPadded(game.backgroundColour, 15);
    header += PadRight(game.backgroundDefault, 4);
    header += PadRight(game.cardSize, 1);
    header += PadRight(game.cardSet, 9);
    header += IntToStrPadded(game.cardBack, 4);
    header += IntToStrPadded(game.elapsedSeconds, 6);
    header += PadRight(game.scoringMode, 2);
    header += IntToStrPadded(game.score, 6);
    header += IntToStrPadded(game.stockPass, 6);
    header += IntToStrPadded(game.specialCounters[0], 4);
    header += IntToStrPadded(game.specialCounters[1], 4);
    header += IntToStrPadded(game.moveCount, 5);
    header += IntToStrPadded(game.undoCount, 5);

    std::string second = PadRight(game.player, 50) + PadRight(game.gameNumber, 15) + " ";
    for (int base : game.foundationBase)
        second += IntToStrPadded(base, 2);

    std::vector<std::string> lines{header, second};
    if (game.specialCounters[2] != 0 || game.specialCounters[3] != 0)
        lines.push_back(IntToStrPadded(game.specialCounters[2], 4) + IntToStrPadded(game.specialCounters[3], 4));
    lines.resize(SavedGameFirstPositionLine - 1);
    lines.insert(lines.end(), game.positions.begin(), game.positions.end());
    lines.resize(SavedGameLastPositionLine);
    for (std::size_t k = 0; k < SavedGameHistoryHeaders.size(); ++k) {
        lines.emplace_back(SavedGameHistoryHeaders[k]);
        lines.insert(lines.end(), game.history[k].begin(), game.history[k].end());
    }
    lines.emplace_back(SavedGameLogHeader);
    lines.push_back(game.undoLog);
    return lines;
}

std::string SavedGameBytes(const SavedGame& game)
{
    std::string bytes;
    for (const std::string& line : SavedGameLines(game)) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

void UpgradeSavedGameLayout(std::vector<std::string>& lines, const std::string& version)
{
    for (const SavedGameUpgrade& step : SavedGameUpgrades) {
        if (!SavedGameVersionBelow(version, step.below))
            continue;
        if (step.firstFrom == 24 && lines.size() > 1)
            lines[1] += "00000000";
        SavedGameInsertEmptyLines(lines, step.firstFrom, step.firstTo);
        if (step.secondFrom != 0)
            SavedGameInsertEmptyLines(lines, step.secondFrom, step.secondTo);
    }
}

void UpgradeSavedGameHistory(SnapshotHistory& history, const std::string& version)
{
    for (const SavedGameUpgrade& step : SavedGameUpgrades) {
        if (!SavedGameVersionBelow(version, step.below))
            continue;
        SavedGameSpreadHistory(history[static_cast<std::size_t>(step.listA)], step.everyA, step.addA);
        if (step.listB >= 0)
            SavedGameSpreadHistory(history[static_cast<std::size_t>(step.listB)], step.everyB, step.addB);
    }
}

std::optional<std::string> PositionLinesProblem(const std::vector<std::string>& lines, const std::string& what)
{
    std::set<int> seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string where = "line " + std::to_string(i + 1) + " of " + what;
        if (line.size() % 4 != 0)
            return where + " does not hold whole card places (" + std::to_string(line.size()) + " characters).";
        for (std::size_t at = 0; at < line.size(); at += 4) {
            const std::string code = line.substr(at, 3);
            const char face = line[at + 3];
            if (!IsAllDigits(code) || (face != '0' && face != '1'))
                return where + " holds \"" + line.substr(at, 4) + "\", which is no card.";
            const int card = std::stoi(code);
            if (card > SavedGameHighestCard)
                return where + " holds the card code " + code + ", which does not exist.";
            if (card != 0 && !seen.insert(card).second)
                return where + " holds the card " + code + " a second time.";
        }
    }
    return std::nullopt;
}

std::optional<std::string> ParseSavedGame(std::vector<std::string> lines, SavedGame& game)
{
    if (lines.size() < static_cast<std::size_t>(SavedGameMinimumLines))
        return "The file is too short to be a saved game (" + std::to_string(lines.size()) + " lines).";

    const std::string& header = lines[0];
    const std::string version = SavedGameColumns(header, 4, 4);
    if (SavedGameColumns(header, 1, 3) != "[S-" || SavedGameColumns(header, 8, 1) != "]" || version.size() != 4 ||
        !IsAllDigits(version))
        return std::string("The first line is not the header of a saved game.");
    if (version > std::string(SavedGameVersion))
        return "The file was written in a newer format (" + version + ") than this program reads.";
    const std::size_t needed = version == SavedGameVersion ? SavedGameHeaderLength : SavedGameOldHeaderLength;
    if (header.size() < needed)
        return "The first line is cut short (" + std::to_string(header.size()) + " characters).";
    const std::string code = SavedGameColumns(header, 9, 4);
    if (!IsAllDigits(code) || code.size() != 4)
        return "The game code \"" + code + "\" is not a number.";
    game = SavedGame();
    game.version = version;
    game.gameCode = std::stoi(code);

    // The fields that the program reads back must be numbers; the look's fields are not read.
    struct NumberField {
        const char* name;
        int column, width;
        int* target;
    };
    const NumberField numbers[] = {{"elapsed time", 76, 6, &game.elapsedSeconds},
                                   {"score", 84, 6, &game.score},
                                   {"stock pass", 90, 6, &game.stockPass}};
    for (const NumberField& field : numbers) {
        const std::string text = SavedGameColumns(header, field.column, field.width);
        const std::optional<long long> value = SavedGameNumber(text);
        if (!value)
            return std::string("The ") + field.name + " \"" + text + "\" is not a number.";
        *field.target = static_cast<int>(*value);
    }
    if (game.elapsedSeconds < 0 || game.elapsedSeconds >= 24 * 3600)
        return "The elapsed time of " + std::to_string(game.elapsedSeconds) + " seconds is out of range.";
    game.scoringMode = TrimRightSpaces(SavedGameColumns(header, 82, 2));
    SavedGameCounterPair(SavedGameColumns(header, 96, 4), SavedGameColumns(header, 100, 4), game.specialCounters[0],
                         game.specialCounters[1]);
    SavedGameCounterPair(SavedGameColumns(header, 104, 5), SavedGameColumns(header, 109, 5), game.moveCount,
                         game.undoCount);
    game.background = TrimRightSpaces(SavedGameColumns(header, 13, 30));
    game.backgroundColour = SavedGameNumber(SavedGameColumns(header, 43, 15)).value_or(0);
    game.backgroundDefault = TrimRightSpaces(SavedGameColumns(header, 58, 4));
    game.cardSize = TrimRightSpaces(SavedGameColumns(header, 62, 1));
    game.cardSet = TrimRightSpaces(SavedGameColumns(header, 63, 9));
    game.cardBack = static_cast<int>(SavedGameNumber(SavedGameColumns(header, 72, 4)).value_or(0));

    UpgradeSavedGameLayout(lines, version);

    const std::string& second = lines[1];
    if (lines.size() > 2 && !lines[2].empty())
        SavedGameCounterPair(SavedGameColumns(lines[2], 1, 4), SavedGameColumns(lines[2], 5, 4), game.specialCounters[2],
                             game.specialCounters[3]);
    game.player = TrimRightSpaces(SavedGameColumns(second, 1, SavedGamePlayerWidth));
    game.gameNumber = TrimRightSpaces(SavedGameColumns(second, 51, 13));
    for (std::size_t f = 0; f < game.foundationBase.size(); ++f) {
        const std::string pair = SavedGameColumns(second, 67 + 2 * static_cast<int>(f), 2);
        const std::optional<long long> base = pair.size() == 2 ? SavedGameNumber(pair) : std::nullopt;
        game.foundationBase[f] = base ? static_cast<int>(*base) : SavedGameNoFoundationBase;
    }

    // The table: the position lines come before the first undo section.
    std::size_t firstSection = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].empty() && lines[i][0] == '[' && i > 0) {
            firstSection = i;
            break;
        }
    }
    if (firstSection < static_cast<std::size_t>(SavedGameLastPositionLine))
        return "The table ends after " + std::to_string(firstSection) + " lines; a saved game needs " +
               std::to_string(SavedGameLastPositionLine) + ".";
    game.positions.assign(lines.begin() + (SavedGameFirstPositionLine - 1), lines.begin() + SavedGameLastPositionLine);
    if (std::optional<std::string> problem = PositionLinesProblem(game.positions, "the table"))
        return "In " + *problem;

    // The undo sections: a header switches the target; lines before the first have none.
    int target = -1;  // 0-3 a history list, 4 the log
    bool logSeen = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        int header = -1;
        for (std::size_t k = 0; k < SavedGameHistoryHeaders.size(); ++k) {
            if (line.rfind(SavedGameHistoryHeaders[k], 0) == 0)
                header = static_cast<int>(k);
        }
        if (line.rfind(SavedGameLogHeader, 0) == 0)
            header = 4;
        if (header >= 0) {
            target = header;
            continue;
        }
        if (target >= 0 && target < 4)
            game.history[static_cast<std::size_t>(target)].push_back(line);
        else if (target == 4 && !logSeen) {
            game.undoLog = line;
            logSeen = true;
        } else if (target == 4 && !line.empty())
            return std::string("The undo log holds more than one line.");
    }
    if (game.undoLog.find_first_not_of("0123456789,") != std::string::npos)
        return std::string("The undo log holds characters other than event codes.");
    UpgradeSavedGameHistory(game.history, version);

    const std::size_t snapshots = game.history[0].size() / SnapshotLines[0];
    for (std::size_t k = 0; k < game.history.size(); ++k) {
        const std::size_t size = static_cast<std::size_t>(SnapshotLines[k]);
        if (game.history[k].size() % size != 0 || game.history[k].size() / size != snapshots)
            return std::string("The undo history is incomplete: ") + SavedGameHistoryHeaders[k] + " holds " +
                   std::to_string(game.history[k].size()) + " lines, not " + std::to_string(snapshots * size) + ".";
    }
    if (snapshots > static_cast<std::size_t>(SavedGameMaxSnapshots))
        return "The undo history is too long (" + std::to_string(snapshots) + " moves).";
    for (std::size_t s = 0; s < snapshots; ++s) {
        std::vector<std::string> snapshot;
        snapshot.reserve(PositionLineCount);
        for (std::size_t k = 0; k < game.history.size(); ++k) {
            const std::size_t size = static_cast<std::size_t>(SnapshotLines[k]);
            snapshot.insert(snapshot.end(), game.history[k].begin() + static_cast<std::ptrdiff_t>(s * size),
                            game.history[k].begin() + static_cast<std::ptrdiff_t>((s + 1) * size));
        }
        if (std::optional<std::string> problem =
                PositionLinesProblem(snapshot, "undo step " + std::to_string(s + 1)))
            return "In " + *problem;
    }
    return std::nullopt;
}
