// The overall score (Stat_glo.dat) and the published counts (Stat_uni.dat): rankings, players'
// bests and counts read from any bytes; a damaged file is kept aside and repaired in the fuzzing
// folder.

// own
#include "core/files/data_folder.h"
#include "engine/game/main_game.h"
#include "fuzz/fuzz_support.h"
#include "records/hi_scores/internet_values.h"
#include "records/statistics/overall_score.h"
#include "records/files/record_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        SetDataFolder(FuzzFolder());
        CreateMainGame();
        return true;
    }();
    (void)ready;
    RemoveFuzzFiles();
    WriteFuzzFile(OverallScoreFileName, data, size);
    OverallRanking ranking;
    ReadOverallScores(ranking);
    for (const std::string& player : OverallScorePlayers()) {
        std::int64_t score = 0;
        std::int64_t seconds = 0;
        std::vector<OverallGameBest> bests;
        ReadPlayerGameBests(player, score, seconds, bests);
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadGuardedValue(UnshiftWithOverallKey(text.substr(0, 64)), false, "");
    WriteFuzzFile(InternetValuesFileName, data, size);
    for (const char* player : {"Bob", "Ann"}) {
        InternetGameValues values;
        ReadInternetGameValues(1, player, values);
        ReadInternetGameValues(18, player, values);
    }
    return 0;
}
