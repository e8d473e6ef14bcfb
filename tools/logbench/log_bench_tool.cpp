// quorvane-logbench: how long the game log dialog takes to read a long log into its rows.
//
//   quorvane-logbench [LINES] [RUNS]
//
// Writes LINES log lines (default 12,000) of three players and two games in memory, then reads
// them RUNS times (default 5) in the fast mode and with every record, and prints the best time of
// each with the number of rows, e.g. "fast: 5000 rows in 38 ms".

// own
#include "records/game_log/game_log.h"
#include "records/game_log/game_log_view.h"

// std
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string LogBenchBytes(int lines)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(lines) * (GameLogLineLength + 2));
    for (int i = 0; i < lines; ++i) {
        GameLogEntry entry;
        entry.date = {2020 + i / 4000, 1 + i % 12, 1 + i % 28};
        entry.time = {0, 0, 0, i % 24, i % 60, i % 60};
        entry.seconds = 60 + i % 3000;
        entry.gameCode = i % 2 == 0 ? 1 : 18;
        entry.gameName = i % 2 == 0 ? "Klondike" : "Spider";
        entry.player = i % 3 == 0 ? "Anna" : (i % 3 == 1 ? "Ben" : "Carla");
        entry.won = i % 4 == 0;
        entry.scoringMode = "01";
        entry.score = std::to_string(i % 500);
        entry.gameNumber = std::to_string(1000000 + i);
        entry.movesAndUndos = 100 + i % 200;
        bytes += FormatGameLogLine(entry) + "\r\n";
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    const int lines = argc > 1 ? std::atoi(argv[1]) : 12000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::string bytes = LogBenchBytes(lines);
    for (const bool fast : {true, false}) {
        double best = 1e18;
        std::size_t rows = 0;
        for (int run = 0; run < std::max(1, runs); ++run) {
            GameLogQuery query;
            query.estimatedCount = lines;
            query.fast = fast;
            const auto start = std::chrono::steady_clock::now();
            rows = LoadGameLogRows(bytes, query).rows.size();
            const auto end = std::chrono::steady_clock::now();
            best = std::min(best, std::chrono::duration<double, std::milli>(end - start).count());
        }
        std::printf("%s: %zu rows in %.0f ms\n", fast ? "fast" : "all records", rows, best);
    }
    return 0;
}
