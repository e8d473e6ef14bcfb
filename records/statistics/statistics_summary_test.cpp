// own
#include "records/statistics/statistics_summary.h"
#include "tests/support/scoped_process_locale.h"

// std
#include <gtest/gtest.h>

namespace {

GameStatRecord WonLost(std::int64_t won, std::int64_t lost, std::int64_t score = 0)
{
    GameStatRecord record;
    record.Won = won;
    record.Lost = lost;
    record.TotalScore = score;
    return record;
}

TEST(StatisticsPercentTexts, OneDecimalAtMostAndAPointWhateverTheLocale)
{
    ScopedProcessLocale german(true);
    EXPECT_EQ(FormatPercentShort(50), "50");
    EXPECT_EQ(FormatPercentShort(33.33), "33.3");
    EXPECT_EQ(FormatPercentShort(0), "0");
    EXPECT_EQ(FormatPercentInBrackets(66.7), "(66.7%)");
    EXPECT_EQ(LostPercentage(1, 2), 66.7);
    EXPECT_EQ(LostPercentage(0, 0), 0) << "nothing played";
    EXPECT_EQ(ReferencePercentage("00000000010000000004"), 25) << "won 1 in 4";
    EXPECT_EQ(ReferencePercentage("00000000000000000000"), 0) << "no reference (customized game)";
    EXPECT_EQ(ReferencePercentage("garbage"), 0);
}

TEST(StatisticsListFilter, KeepsTheRowsOfEachShowChoice)
{
    struct Case {
        const char* what;
        StatListFilter filter;
        GameStatRecord record;
        double yours;
        double reference;
        bool kept;
    };
    const Case cases[] = {
        {"all games: a game never played", StatListFilter::All, WonLost(0, 0), 0, 25, true},
        {"won: won once", StatListFilter::Won, WonLost(1, 5), 16.7, 25, true},
        {"won: only lost", StatListFilter::Won, WonLost(0, 5), 0, 25, false},
        {"not won: only lost", StatListFilter::NotWon, WonLost(0, 5), 0, 25, true},
        {"not won: never played", StatListFilter::NotWon, WonLost(0, 0), 0, 25, false},
        {"over average: equal", StatListFilter::OverAverage, WonLost(1, 3), 25, 25, true},
        {"over average: never played, no reference (0 >= 0)", StatListFilter::OverAverage, WonLost(0, 0), 0, 0, true},
        {"over average: below", StatListFilter::OverAverage, WonLost(1, 4), 20, 25, false},
        {"under average: below", StatListFilter::UnderAverage, WonLost(1, 4), 20, 25, true},
        {"under average: equal", StatListFilter::UnderAverage, WonLost(1, 3), 25, 25, false},
        {"not played", StatListFilter::NotPlayed, WonLost(0, 0), 0, 25, true},
        {"not played: lost once", StatListFilter::NotPlayed, WonLost(0, 1), 0, 25, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatListRowKept(c.filter, c.record, c.yours, c.reference), c.kept) << c.what;
}

TEST(StatisticsTotals, AveragesCountEveryGameOfTheList)
{
    const std::vector<GameStatRecord> records = {WonLost(1, 1), WonLost(0, 0), WonLost(0, 2), WonLost(3, 0)};
    const std::vector<double> references = {50, 10, 20, 0};
    const StatTotals totals = SumStatTotals(records, references);
    EXPECT_EQ(totals.won, 4);
    EXPECT_EQ(totals.lost, 3);
    EXPECT_DOUBLE_EQ(totals.ownAverage, 150.0 / 4);
    EXPECT_DOUBLE_EQ(totals.referenceAverage, 80.0 / 4);

    const StatThreeShares won = WonShares(records);
    EXPECT_EQ(std::vector<int>(won.counts, won.counts + 3), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(std::vector<double>(won.percents, won.percents + 3), (std::vector<double>{50, 25, 25}));
    // Game 1 at its reference is over, game 3 under, game 4 over a reference of 0.
    const StatThreeShares average = AverageShares(records, references);
    EXPECT_EQ(std::vector<int>(average.counts, average.counts + 3), (std::vector<int>{2, 1, 1}));

    const StatTotals none = SumStatTotals({WonLost(0, 0), WonLost(0, 0)}, {30, 10});
    EXPECT_EQ(none.won + none.lost, 0);
    EXPECT_DOUBLE_EQ(none.referenceAverage, 20);
    const StatThreeShares empty = WonShares({});
    EXPECT_EQ(empty.percents[2], 0) << "no game at all";
}

TEST(PlayersCompared, FiveBarsLargestFirstLaterPlayerFirstOnATie)
{
    EXPECT_EQ(PlayerComparisonValue(0, WonLost(2, 1)), 67);
    EXPECT_EQ(PlayerComparisonValue(0, WonLost(0, 0)), 0);
    EXPECT_EQ(PlayerComparisonValue(1, WonLost(7, 1)), 7);
    EXPECT_EQ(PlayerComparisonValue(2, WonLost(1, 2, 100)), 33);
    EXPECT_EQ(PlayerComparisonValue(2, WonLost(1, 2, -100)), -33) << "toward zero";
    EXPECT_EQ(PlayerComparisonValue(2, WonLost(0, 0, 50)), 0);

    // Seven players; the two at the top tie.
    const std::vector<std::int64_t> values = {50, 90, 10, 90, 70, 30, 20};
    EXPECT_EQ(PlayerComparisonBars(values), (std::vector<std::size_t>{3, 1, 4, 0, 5}));
    EXPECT_EQ(PlayerComparisonBars({5, 5}), (std::vector<std::size_t>{1, 0}));
    EXPECT_TRUE(PlayerComparisonBars({}).empty());
}

}  // namespace
