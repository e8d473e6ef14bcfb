// The views of the game log and the progress charts: the log's rows in both modes, the previous
// games and lost deals, and the charts' points of one game and of all games, from any bytes.

// own
#include "core/text/text_helpers.h"
#include "fuzz/fuzz_support.h"
#include "records/game_log/game_log_view.h"
#include "records/statistics/progress_chart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const bool fast : {true, false}) {
        GameLogQuery query;
        query.estimatedCount = static_cast<std::int64_t>(size / 120);
        query.fast = fast;
        query.player = fast ? "" : "Bob";
        LoadGameLogRows(bytes, query);
    }
    const std::vector<std::string> lines = SplitTextLines(bytes);
    PreviousGameRows(lines, 50);
    LostDealRows(lines, "Klondike");
    for (const int points : {30, 150}) {
        GameProgressPointsOf(bytes, points, "0018", {});
        AllProgressPointsOf(bytes, points, {});
        AllProgressPointsOf(bytes, points, {"2401", "2412"});
    }
    return 0;
}
