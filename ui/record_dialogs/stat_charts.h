#pragma once
// The charts of the statistics dialogs: bars with a colour each (the chance of winning, the shares
// of games, the players compared, the streaks), the progression line of the won percentage drawn
// with Qt Charts, and the picture shown where a pie has nothing to show.

// own
#include "records/statistics/progress_chart.h"

// Qt
#include <QChartView>
#include <QColor>
#include <QImage>
#include <QWidget>

// std
#include <string>
#include <vector>

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

// The fixed colours of the statistics displays.
inline const QColor kStatWonColor(153, 255, 102);
inline const QColor kStatWonShadowColor(91, 183, 0);
inline const QColor kStatLostColor(255, 121, 75);
inline const QColor kStatLostShadowColor(177, 54, 1);
inline const QColor kStatYoursColor(255, 255, 153);
inline const QColor kStatReferenceColor(0, 131, 215);
inline const QColor kStatNotPlayedColor(255, 255, 153);

struct StatBar {
    double value = 0;
    QColor color;
    std::string label;
};

// Bars from a common base, upright or lying (horizontal), each in its colour with its value above
// (or beside) it and its label under (or before) it. The scale runs to the largest value (at least 1).
class StatBarChart : public QWidget {
    Q_OBJECT
public:
    explicit StatBarChart(QWidget* owner = nullptr, bool horizontal = false);
    void Clear();
    void AddBar(double value, const QColor& color, const std::string& label = {});
    const std::vector<StatBar>& Bars() const { return bars_; }
    // A line written in the middle of a chart that has no bar (cleared with the bars).
    void SetNote(const std::string& note);
    const std::string& Note() const { return note_; }
    // Values shown with one decimal (else whole numbers).
    bool decimals = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override { return {160, 110}; }

private:
    std::vector<StatBar> bars_;
    std::string note_;
    bool horizontal_;
};

// The chance of winning of one game: the player's bar beside the reference's; without a reference
// the player's bar alone, or a note when the player has no game either.
void FillChanceChart(StatBarChart& chart, double yours, long long played, bool hasReference, double reference);

// A line of won percentages with month labels under some points.
class ProgressChartView : public QChartView {
    Q_OBJECT
public:
    explicit ProgressChartView(QWidget* owner = nullptr);
    QLineSeries* Series() const { return series_; }
    QValueAxis* LeftAxis() const { return left_; }
    QCategoryAxis* BottomAxis() const { return bottom_; }
    // The labels under the points, empty where none shows.
    const std::vector<std::string>& PointLabels() const { return labels_; }
    // Shows the points: one point is drawn twice (a flat line); all values 0 fix the left axis from 0
    // to 100; its labels have one decimal while the largest value is below 10.
    void ShowPoints(const ProgressPoints& points);
    // The bottom axis over all points, or over the points from first to first + 25.
    void FitBottomAxis();
    void ScrollBottomAxis(int first);

private:
    QLineSeries* series_;
    QValueAxis* left_;
    QCategoryAxis* bottom_;
    std::vector<std::string> labels_;
};

// The progression of a player for a game (by name) or for all games: compact gives at most 30
// points, else 150. Gives back the first and last month of the records read ("yyyymm").
void FillProgressChart(bool compact, ProgressChartView& chart, const ProgressRange& range, std::string& lastMonth,
                       std::string& firstMonth, const std::string& player, const std::string& gameName,
                       bool allGames);

// The picture a pie's place shows when nothing was played.
QImage StatNoValuesPicture(int width, int height);
