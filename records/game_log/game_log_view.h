#pragma once
// The game log as its windows show it: the rows of the log dialog (filtered by game and player,
// newest first, with the fast mode for long logs), the previous deals and the deals lost and never
// won of the game-number dialog. Each line is read by its columns (records/game_log/game_log.h); a field
// that does not read shows empty and never drops its line.

// std
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A log line's date "yyyymmdd" as "yyyy-mm-dd" (the grids' date form); empty when it is no date.
std::string GameLogDateText(const std::string& yyyymmdd);

// The fields the dialogs read from a line (texts trimmed; empty where the line is too short).
struct GameLogLineFields {
    std::string date;  // "yyyymmdd" as written
    std::string time;  // "hh:nn:ss" as written
    std::string gameName;
    std::string player;
    bool won = false;
    std::string gameNumber;
};
GameLogLineFields ReadGameLogLineFields(const std::string& line);

// The W/L texts of the grids.
inline constexpr const char* GameLogWonText = "Won";
inline constexpr const char* GameLogLostText = "Lost";

// The nine cells of the log dialog's row of a line: date, start (hh:nn), time played, game, W/L,
// score, moves, player, game number.
inline constexpr int GameLogColumnCount = 9;
std::vector<std::string> GameLogRowCells(const std::string& line);

// Above this estimated count of lines the log offers the fast mode (and the browse choice).
inline constexpr std::int64_t GameLogBrowseThreshold = 5000;
// The fast mode reads at most this many of the newest lines and shows at most
// GameLogBrowseThreshold rows.
inline constexpr std::int64_t GameLogFastLines = 10000;

struct GameLogQuery {
    std::int64_t estimatedCount = 0;  // LogRecordCount
    bool fast = true;                 // "Last records (fast)"
    std::string game;                 // empty: every game
    std::string player;               // empty: every player
    // Told the progress from 0 to 100 now and then.
    std::function<void(int)> progress;
};
struct GameLogRows {
    std::vector<std::vector<std::string>> rows;  // newest first
    bool browseShown = false;                    // the log is long enough for the fast mode
};
GameLogRows LoadGameLogRows(const std::string& logBytes, const GameLogQuery& query);

// The game-number dialog's previous games: the newest lines first, at most `limit`; cells game
// number, game, W/L, date, player.
std::vector<std::vector<std::string>> PreviousGameRows(const std::vector<std::string>& lines, std::size_t limit);
// The deals of a game that were lost and never won, by any player, one row per game number, the
// newest first; cells game number, W/L, date, player.
std::vector<std::vector<std::string>> LostDealRows(const std::vector<std::string>& lines, const std::string& gameName);
