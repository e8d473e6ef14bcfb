// own
#include "core/settings/settings_record.h"
#include "records/statistics/progress_file.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"
#include "ui/record_dialogs/stat_charts.h"
#include "ui/record_dialogs/statistics_subdialogs.h"

// Qt
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineSeries>
#include <QToolButton>
#include <QValueAxis>

// std
#include <gtest/gtest.h>

namespace {

// A player's progress file of three months: January lost twice, February won, March won.
class ProgressZoomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSettings();
        std::string records;
        const auto add = [&records](bool won, const char* yymm, int count) {
            for (int i = 0; i < count; ++i)
                records += *EncodeGameCodeChars("0001") + *EncodeMonthResultChars(won, yymm);
        };
        add(false, "2501", 2);
        add(true, "2502", 1);
        add(true, "2503", 1);
        QFile file(QString::fromStdString(home_.Data() + ProgressFileName("Anna")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(records.data(), static_cast<qint64>(records.size()));
    }
    ScopedFakeServices services_;
    ScopedDataFolder home_;
};

TEST_F(ProgressZoomTest, MonthsRangesAndAReversedRange)
{
    TfrmStatisProgression zoom("Anna", "", true);
    EXPECT_EQ(zoom.MonthKeys(), (std::vector<std::string>{"202501", "202502", "202503"}));
    ASSERT_EQ(zoom.cboStart->count(), 4);
    EXPECT_EQ(zoom.cboStart->itemText(0).toStdString(), "First");
    EXPECT_EQ(zoom.cboEnd->itemText(3).toStdString(), "Mar 25");
    EXPECT_FALSE(zoom.cboStart->isEnabled()) << "All Values is on";
    EXPECT_EQ(zoom.GraphProgressionGame->Series()->count(), 4);

    zoom.chkAllValues->setChecked(false);
    zoom.cboStart->setCurrentIndex(2);  // Feb 25
    // The all-games line counts the January losses before the range.
    ASSERT_EQ(zoom.GraphProgressionGame->Series()->count(), 2);
    EXPECT_DOUBLE_EQ(zoom.GraphProgressionGame->Series()->at(0).y(), 33.3);

    zoom.cboEnd->setCurrentIndex(1);  // Jan 25, before the start
    EXPECT_EQ(services_.messages.Texts(), std::vector<std::string>{"Start Date is more recent than End Date."});
    EXPECT_EQ(zoom.GraphProgressionGame->Series()->count(), 2) << "the chart stays as it was";
}

TEST_F(ProgressZoomTest, WithoutMonthsTheDateScrollAndZoomGroupsAreAllGreyedOut)
{
    for (const bool months : {true, false}) {
        if (!months)
            QFile::remove(QString::fromStdString(home_.Data() + ProgressFileName("Anna")));
        TfrmStatisProgression zoom("Anna", "", true);
        const QList<QGroupBox*> groups = zoom.findChildren<QGroupBox*>();
        ASSERT_EQ(groups.size(), 3);
        for (const QGroupBox* group : groups)
            EXPECT_EQ(group->isEnabled(), months) << group->title().toStdString() << (months ? " with" : " without")
                                                  << " months";
        EXPECT_EQ(zoom.btnZoomPlus->isVisibleTo(&zoom), months);
    }
}

TEST(ProgressChartViewTest, OnePointIsAFlatLineAndNoValuesFixTheAxis)
{
    ProgressChartView chart;
    ProgressPoints one;
    one.labels = {"Mar 25"};
    one.values = {50};
    chart.ShowPoints(one);
    ASSERT_EQ(chart.Series()->count(), 2);
    EXPECT_EQ(chart.Series()->at(0).y(), chart.Series()->at(1).y());
    EXPECT_EQ(chart.LeftAxis()->labelFormat().toStdString(), "%.0f");

    ProgressPoints zeros;
    zeros.labels = {"Jan 25", "Feb 25"};
    zeros.values = {0, 0};
    chart.ShowPoints(zeros);
    EXPECT_EQ(chart.LeftAxis()->min(), 0);
    EXPECT_EQ(chart.LeftAxis()->max(), 100);
    EXPECT_EQ(chart.LeftAxis()->labelFormat().toStdString(), "%.1f");

    chart.ShowPoints({});
    EXPECT_EQ(chart.Series()->count(), 0);
}

TEST(ChanceChartTest, TheReferenceBarShowsOnlyWhenTheGameHasOne)
{
    struct Case {
        long long played;
        bool hasReference;
        std::vector<std::string> labels;
        std::string note;
    };
    const Case cases[] = {
        {4, true, {"Yours", "Average"}, ""},
        {0, true, {"Yours", "Average"}, ""},
        {4, false, {"Yours"}, ""},
        {0, false, {}, "No games played yet"},
    };
    StatBarChart chart;
    for (const Case& c : cases) {
        chart.SetNote("stale");
        chart.AddBar(99, kStatYoursColor, "stale");
        FillChanceChart(chart, 25, c.played, c.hasReference, 19);
        std::vector<std::string> labels;
        for (const StatBar& bar : chart.Bars())
            labels.push_back(bar.label);
        EXPECT_EQ(labels, c.labels) << c.played << " played, reference " << c.hasReference;
        EXPECT_EQ(chart.Note(), c.note) << c.played << " played, reference " << c.hasReference;
        if (!chart.Bars().empty()) {
            EXPECT_EQ(chart.Bars().front().value, 25);
        }
    }
}

}  // namespace
