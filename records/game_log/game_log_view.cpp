// own
#include "records/game_log/game_log_view.h"
#include "core/text/number_format.h"
#include "core/text/text_helpers.h"

// std
#include <algorithm>

namespace {

std::string GameLogColumns(const std::string& line, std::size_t first, std::size_t count)
{
    if (line.size() < first)
        return {};
    return line.substr(first - 1, count);
}

std::string GameLogTrimmed(const std::string& text) { return TrimLeftSpaces(TrimRightSpaces(text)); }

bool GameLogLineWon(const std::string& line) { return GameLogColumns(line, 113, 4) == "Won "; }

void ForEachGameLogLine(const std::string& bytes, std::size_t start, const std::function<void(const std::string&)>& visit)
{
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        if (end > start)
            visit(bytes.substr(start, end - start));
        start = end;
        while (start < bytes.size() && (bytes[start] == '\r' || bytes[start] == '\n'))
            ++start;
    }
}

// Where the line after `skip` lines begins.
std::size_t GameLogOffsetAfter(const std::string& bytes, std::int64_t skip)
{
    std::size_t at = 0;
    for (std::int64_t i = 0; i < skip && at < bytes.size(); ++i) {
        at = bytes.find('\n', at);
        if (at == std::string::npos)
            return bytes.size();
        ++at;
    }
    return at;
}

}  // namespace

std::string GameLogDateText(const std::string& yyyymmdd)
{
    if (yyyymmdd.size() != 8 || !IsAllDigits(yyyymmdd))
        return {};
    const int year = std::stoi(yyyymmdd.substr(0, 4));
    const int month = std::stoi(yyyymmdd.substr(4, 2));
    const int day = std::stoi(yyyymmdd.substr(6, 2));
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1])
        return {};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap)
        return {};
    return yyyymmdd.substr(0, 4) + "-" + yyyymmdd.substr(4, 2) + "-" + yyyymmdd.substr(6, 2);
}

GameLogLineFields ReadGameLogLineFields(const std::string& line)
{
    GameLogLineFields fields;
    fields.date = GameLogColumns(line, 1, 8);
    fields.time = GameLogColumns(line, 10, 8);
    fields.gameName = TrimRightSpaces(GameLogColumns(line, 31, 50));
    fields.player = TrimRightSpaces(GameLogColumns(line, 82, 30));
    fields.won = GameLogLineWon(line);
    fields.gameNumber = GameLogTrimmed(GameLogColumns(line, 127, 16));
    return fields;
}

std::vector<std::string> GameLogRowCells(const std::string& line)
{
    const GameLogLineFields fields = ReadGameLogLineFields(line);
    std::vector<std::string> cells(GameLogColumnCount);
    cells[0] = GameLogDateText(fields.date);
    const std::string start = GameLogColumns(line, 10, 5);
    if (start.size() == 5 && IsAllDigits(start.substr(0, 2)) && start[2] == ':' && IsAllDigits(start.substr(3, 2)))
        cells[1] = start;
    const std::string seconds = GameLogTrimmed(GameLogColumns(line, 19, 6));
    if (!seconds.empty() && IsAllDigits(seconds))
        cells[2] = SecondsToHMS(std::stoll(seconds), 1);
    cells[3] = fields.gameName;
    cells[4] = fields.won ? GameLogWonText : GameLogLostText;
    cells[5] = GameLogTrimmed(GameLogColumns(line, 121, 6));
    const std::string moves = GameLogTrimmed(GameLogColumns(line, 149, 6));
    if (!moves.empty() && IsAllDigits(moves))
        cells[6] = std::to_string(std::stoll(moves));
    cells[7] = fields.player;
    cells[8] = fields.gameNumber;
    return cells;
}

GameLogRows LoadGameLogRows(const std::string& logBytes, const GameLogQuery& query)
{
    GameLogRows result;
    const std::int64_t estimate = query.estimatedCount;
    result.browseShown = estimate > GameLogBrowseThreshold;
    const bool fast = result.browseShown && query.fast;
    const std::size_t start =
        fast && estimate > GameLogFastLines ? GameLogOffsetAfter(logBytes, estimate - GameLogFastLines) : 0;
    std::vector<std::string> kept;
    std::int64_t read = 0;
    const std::int64_t toRead = fast ? std::min(estimate, GameLogFastLines) : estimate;
    const auto report = [&query, toRead](std::int64_t n) {
        if (query.progress && toRead > 0)
            query.progress(static_cast<int>(std::min<std::int64_t>(100, (n * 100 + 100) / (2 * toRead))));
    };
    std::size_t dropped = 0;  // kept lines before the fast mode's window, dropped lazily
    ForEachGameLogLine(logBytes, start, [&](const std::string& line) {
        if (++read % 500 == 0)
            report(read);
        if (!query.game.empty() && TrimRightSpaces(GameLogColumns(line, 31, 50)) != query.game)
            return;
        if (!query.player.empty() && TrimRightSpaces(GameLogColumns(line, 82, 30)) != query.player)
            return;
        kept.push_back(line);
        if (fast && kept.size() - dropped > static_cast<std::size_t>(GameLogBrowseThreshold))
            ++dropped;
    });
    result.rows.reserve(kept.size() - dropped);
    for (std::size_t i = kept.size(); i > dropped; --i) {
        result.rows.push_back(GameLogRowCells(kept[i - 1]));
        if (result.rows.size() % 500 == 0)
            report(toRead + static_cast<std::int64_t>(result.rows.size()) * toRead /
                                static_cast<std::int64_t>(kept.size() - dropped));
    }
    report(2 * toRead);
    return result;
}

std::vector<std::vector<std::string>> PreviousGameRows(const std::vector<std::string>& lines, std::size_t limit)
{
    std::vector<std::vector<std::string>> rows;
    for (auto it = lines.rbegin(); it != lines.rend() && rows.size() < limit; ++it) {
        if (it->empty())
            continue;
        const GameLogLineFields fields = ReadGameLogLineFields(*it);
        rows.push_back({fields.gameNumber, fields.gameName, fields.won ? GameLogWonText : GameLogLostText,
                        GameLogDateText(fields.date), fields.player});
    }
    return rows;
}

std::vector<std::vector<std::string>> LostDealRows(const std::vector<std::string>& lines, const std::string& gameName)
{
    struct LostDealKey {
        std::string number;
        bool won = false;
        std::string player;
        std::string date;
        std::string time;
    };
    const std::string wanted = TrimRightSpaces(gameName);
    std::vector<LostDealKey> keys;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const GameLogLineFields fields = ReadGameLogLineFields(*it);
        if (fields.gameName != wanted || fields.gameNumber.empty())
            continue;
        keys.push_back({fields.gameNumber, fields.won, fields.player, fields.date, fields.time});
    }
    // By number, the wins of a number before its losses: a win drops the number whole.
    std::stable_sort(keys.begin(), keys.end(), [](const LostDealKey& a, const LostDealKey& b) {
        if (a.number != b.number)
            return a.number < b.number;
        if (a.won != b.won)
            return a.won;
        if (a.player != b.player)
            return a.player < b.player;
        return a.date + a.time < b.date + b.time;
    });
    std::vector<LostDealKey> kept;
    std::string wonNumber;
    for (const LostDealKey& key : keys) {
        if (key.won) {
            wonNumber = key.number;
            continue;
        }
        if (key.number == wonNumber || (!kept.empty() && kept.back().number == key.number))
            continue;
        kept.push_back(key);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const LostDealKey& a, const LostDealKey& b) {
        return a.date + a.time + a.number > b.date + b.time + b.number;
    });
    std::vector<std::vector<std::string>> rows;
    for (const LostDealKey& key : kept)
        rows.push_back({key.number, GameLogLostText, GameLogDateText(key.date), key.player});
    return rows;
}
