// own
#include "records/statistics/progress_chart.h"
#include "records/statistics/progress_file.h"

// std
#include <gtest/gtest.h>

namespace {

// A progress file's bytes: count records of a game, in a month ("2503"), won or lost.
std::string ProgressRecordsFor(const std::string& gameCode, const std::string& yymm, bool won, int count)
{
    std::string one = *EncodeGameCodeChars(gameCode) + *EncodeMonthResultChars(won, yymm);
    std::string records;
    for (int i = 0; i < count; ++i)
        records += one;
    return records;
}

TEST(ProgressChartMonths, KeysAndLabelsDoNotDependOnTheLocale)
{
    const std::string record = *EncodeMonthResultChars(true, "2503");
    EXPECT_EQ(ProgressDateKey(record[0], record[1]), "202503");
    const std::string lost = *EncodeMonthResultChars(false, "2512");
    EXPECT_EQ(ProgressDateKey(lost[0], lost[1]), "202512");
    EXPECT_EQ(ProgressDateKey(40, 49), "") << "no month";
    EXPECT_EQ(FormatProgressMonth("202503"), "Mar 25");
    EXPECT_EQ(FormatWonPercent(1, 2), 33.3);
    EXPECT_EQ(FormatWonPercent(0, 5), 0);
    EXPECT_EQ(FormatWonPercent(2, 0), 100);
}

TEST(GameProgressPoints, SamplesEveryStepAndEndsWithTheLastRecord)
{
    struct Case {
        const char* what;
        int records;
        int points;
        std::size_t expected;
    };
    const Case cases[] = {
        {"300 records on the dialog: every 10th and the last", 300, 30, 31},
        {"fewer records than points: each record", 12, 30, 12},
        {"one record: one point", 1, 30, 1},
        {"none: no points", 0, 30, 0},
        {"the zoom's 150 points", 300, 150, 151},
    };
    for (const Case& c : cases) {
        std::string records = ProgressRecordsFor("0018", "2503", false, c.records);
        // Another game's records between them count for nothing.
        records += ProgressRecordsFor("0002", "2504", true, 7);
        const ProgressPoints points = GameProgressPointsOf(records, c.points, "0018", {});
        EXPECT_EQ(points.values.size(), c.expected) << c.what;
        EXPECT_EQ(points.labels.size(), c.expected) << c.what;
        if (c.records > 0) {
            EXPECT_EQ(points.firstMonth, "202503") << c.what;
            EXPECT_EQ(points.lastMonth, "202503") << c.what;
        }
    }
}

TEST(GameProgressPoints, CountsWonAndLostUpToEachPoint)
{
    // Jan: lost, won; Feb: won, won.
    const std::string records = ProgressRecordsFor("0018", "2501", false, 1) + ProgressRecordsFor("0018", "2501", true, 1) +
                                ProgressRecordsFor("0018", "2502", true, 2);
    const ProgressPoints all = GameProgressPointsOf(records, 30, "0018", {});
    EXPECT_EQ(all.values, (std::vector<double>{0, 50, 66.7, 75}));
    EXPECT_EQ(all.labels, (std::vector<std::string>{"Jan 25", "Jan 25", "Feb 25", "Feb 25"}));
    // A range counts from its first month.
    const ProgressPoints february = GameProgressPointsOf(records, 30, "0018", {"202502", "202512"});
    EXPECT_EQ(february.values, (std::vector<double>{100, 100}));
    EXPECT_EQ(february.firstMonth, "202502");
}

TEST(AllProgressPoints, CountFromTheFirstGameWhateverTheRange)
{
    // Two lost games in January, then two won in February, of two games.
    const std::string records = ProgressRecordsFor("0018", "2501", false, 2) + ProgressRecordsFor("0002", "2502", true, 1) +
                                ProgressRecordsFor("0018", "2502", true, 1);
    const ProgressPoints all = AllProgressPointsOf(records, 30, {});
    EXPECT_EQ(all.values, (std::vector<double>{0, 0, 33.3, 50}));
    EXPECT_EQ(all.firstMonth, "202501");
    EXPECT_EQ(all.lastMonth, "202502");
    const ProgressPoints february = AllProgressPointsOf(records, 30, {"202502", "202502"});
    EXPECT_EQ(february.values, (std::vector<double>{33.3, 50})) << "the January losses still count";

    // 300 records, 30 points: positions 1, 11, ... 291 and the last.
    EXPECT_EQ(AllProgressPointsOf(ProgressRecordsFor("0018", "2501", true, 300), 30, {}).values.size(), 31u);
    EXPECT_TRUE(AllProgressPointsOf("", 30, {}).values.empty());
}

TEST(ProgressChartLabels, FirstMiddleAndLastWhenTheyChange)
{
    EXPECT_EQ(ShownProgressLabels({"Jan 25", "Jan 25", "Feb 25", "Mar 25", "Apr 25"}),
              (std::vector<std::string>{"Jan 25", "", "Feb 25", "", "Apr 25"}));
    EXPECT_EQ(ShownProgressLabels({"Jan 25", "Jan 25", "Jan 25"}), (std::vector<std::string>{"Jan 25", "", ""}));
    EXPECT_EQ(ShownProgressLabels({"Jan 25"}), (std::vector<std::string>{"Jan 25"}));
}

}  // namespace
