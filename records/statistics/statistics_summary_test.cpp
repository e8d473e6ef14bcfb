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
    const StatReference quarter{25, 25};
    const StatReference none;
    const StatReference bounds{20, 60};  // a measure that left deals open
    struct Case {
        const char* what;
        StatListFilter filter;
        GameStatRecord record;
        double yours;
        StatReference reference;
        bool kept;
    };
    const Case cases[] = {
        {"all games: a game never played", StatListFilter::All, WonLost(0, 0), 0, quarter, true},
        {"won: won once", StatListFilter::Won, WonLost(1, 5), 16.7, quarter, true},
        {"won: only lost", StatListFilter::Won, WonLost(0, 5), 0, quarter, false},
        {"not won: only lost", StatListFilter::NotWon, WonLost(0, 5), 0, quarter, true},
        {"not won: never played", StatListFilter::NotWon, WonLost(0, 0), 0, quarter, false},
        {"over average: equal", StatListFilter::OverAverage, WonLost(1, 3), 25, quarter, true},
        {"over average: never played, no reference (0 >= 0)", StatListFilter::OverAverage, WonLost(0, 0), 0, none, true},
        {"over average: below", StatListFilter::OverAverage, WonLost(1, 4), 20, quarter, false},
        {"under average: below", StatListFilter::UnderAverage, WonLost(1, 4), 20, quarter, true},
        {"under average: equal", StatListFilter::UnderAverage, WonLost(1, 3), 25, quarter, false},
        {"over bounds: at the high bound", StatListFilter::OverAverage, WonLost(3, 2), 60, bounds, true},
        {"over bounds: between them is not over", StatListFilter::OverAverage, WonLost(1, 1), 50, bounds, false},
        {"under bounds: between them is not under", StatListFilter::UnderAverage, WonLost(1, 1), 50, bounds, false},
        {"under bounds: below the low bound", StatListFilter::UnderAverage, WonLost(1, 9), 10, bounds, true},
        {"not played", StatListFilter::NotPlayed, WonLost(0, 0), 0, quarter, true},
        {"not played: lost once", StatListFilter::NotPlayed, WonLost(0, 1), 0, quarter, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatListRowKept(c.filter, c.record, c.yours, c.reference), c.kept) << c.what;
}

TEST(StatisticsReferences, AFigureLeftOpenIsTwoBoundsNeverOneAverage)
{
    const StatReference decided = StatReferenceOf(36, 36, 100);
    EXPECT_TRUE(decided.Decided());
    EXPECT_EQ(FormatStatReference(decided), "36");
    const StatReference open = StatReferenceOf(36, 97, 100);
    EXPECT_FALSE(open.Decided());
    EXPECT_EQ(std::make_pair(open.low, open.high), std::make_pair(36.0, 97.0));
    EXPECT_EQ(FormatStatReference(open), "36 - 97");
    EXPECT_EQ(FormatStatReference(StatReferenceOf(1, 2, 3)), "33.3 - 66.7");
    EXPECT_TRUE(StatReferenceOf(0, 0, 0).Decided()) << "no figure: 0, as before";
    EXPECT_EQ(StatReferenceOf(5, 4, 10).high, 0) << "counts that do not fit give no figure";
}

TEST(StatisticsTotals, AveragesCountEveryGameOfTheList)
{
    const std::vector<GameStatRecord> records = {WonLost(1, 1), WonLost(0, 0), WonLost(0, 2), WonLost(3, 0),
                                                 WonLost(1, 1)};
    const std::vector<StatReference> references = {{50, 50}, {10, 10}, {20, 20}, {0, 0}, {40, 90}};
    const StatTotals totals = SumStatTotals(records, references);
    EXPECT_EQ(totals.won, 5);
    EXPECT_EQ(totals.lost, 4);
    EXPECT_DOUBLE_EQ(totals.ownAverage, 200.0 / 5);
    EXPECT_DOUBLE_EQ(totals.referenceAverage.low, 120.0 / 5) << "each bound averaged on its own";
    EXPECT_DOUBLE_EQ(totals.referenceAverage.high, 170.0 / 5);

    const StatShares won = WonShares(records);
    EXPECT_EQ(won.counts, (std::vector<int>{3, 1, 1}));
    EXPECT_EQ(won.percents, (std::vector<double>{60, 20, 20}));
    // Game 1 at its reference is over, game 3 under, game 4 over a reference of 0, game 5 (50 %)
    // between its bounds of 40 % and 90 %: neither.
    const StatShares average = AverageShares(records, references);
    EXPECT_EQ(average.counts, (std::vector<int>{2, 1, 1, 1}));
    EXPECT_EQ(average.percents, (std::vector<double>{40, 20, 20, 20}));

    const StatTotals none = SumStatTotals({WonLost(0, 0), WonLost(0, 0)}, {{30, 30}, {10, 10}});
    EXPECT_EQ(none.won + none.lost, 0);
    EXPECT_DOUBLE_EQ(none.referenceAverage.low, 20);
    const StatShares empty = WonShares({});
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
