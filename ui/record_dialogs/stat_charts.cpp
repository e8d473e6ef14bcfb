// own
#include "ui/record_dialogs/stat_charts.h"
#include "core/widgets/pie_chart.h"
#include "engine/game/main_game.h"
#include "records/statistics/statistics_summary.h"

// Qt
#include <QCategoryAxis>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

// std
#include <algorithm>

StatBarChart::StatBarChart(QWidget* owner, bool horizontal) : QWidget(owner), horizontal_(horizontal) {}

void StatBarChart::Clear()
{
    bars_.clear();
    note_.clear();
    update();
}

void StatBarChart::SetNote(const std::string& note)
{
    note_ = note;
    update();
}

void StatBarChart::AddBar(double value, const QColor& color, const std::string& label)
{
    bars_.push_back({value, color, label});
    update();
}

void StatBarChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (bars_.empty()) {
        painter.setPen(Qt::black);
        painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                         QString::fromLatin1(note_.c_str()));
        return;
    }
    double largest = 1;
    for (const StatBar& bar : bars_)
        largest = std::max(largest, bar.value);
    const QFontMetrics metrics(font());
    const int text = metrics.height();
    const int count = static_cast<int>(bars_.size());
    for (int i = 0; i < count; ++i) {
        const StatBar& bar = bars_[static_cast<std::size_t>(i)];
        const QString value = QString::fromLatin1(
            (decimals ? FormatPercentShort(bar.value) : std::to_string(static_cast<long long>(bar.value))).c_str());
        const QString label = QString::fromLatin1(bar.label.c_str());
        QRect box;
        if (horizontal_) {
            const int labelWidth = bar.label.empty() ? 4 : 70;
            const int slot = (height() - 8) / count;
            const int length =
                static_cast<int>((width() - labelWidth - 40) * std::max(0.0, bar.value) / largest);
            box = QRect(labelWidth, 4 + i * slot + slot / 6, std::max(length, 1), slot * 2 / 3);
            painter.setPen(Qt::black);
            painter.drawText(QRect(4, box.top(), labelWidth - 8, box.height()), Qt::AlignVCenter | Qt::AlignRight,
                             label);
            painter.drawText(QRect(box.right() + 4, box.top(), 40, box.height()), Qt::AlignVCenter, value);
        } else {
            const int labelHeight = bar.label.empty() ? 4 : text + 4;
            const int slot = (width() - 8) / count;
            const int room = height() - labelHeight - text - 8;
            const int length = static_cast<int>(room * std::max(0.0, bar.value) / largest);
            box = QRect(4 + i * slot + slot / 6, height() - labelHeight - std::max(length, 1), slot * 2 / 3,
                        std::max(length, 1));
            painter.setPen(Qt::black);
            painter.drawText(QRect(4 + i * slot, box.top() - text - 2, slot, text), Qt::AlignCenter, value);
            painter.drawText(QRect(4 + i * slot, height() - labelHeight, slot, labelHeight), Qt::AlignCenter,
                             metrics.elidedText(label, Qt::ElideRight, slot));
        }
        painter.fillRect(box, bar.color);
        painter.setPen(bar.color.darker(160));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
}

void FillChanceChart(StatBarChart& chart, double yours, long long played, bool hasReference, double reference)
{
    chart.Clear();
    if (hasReference || played > 0)
        chart.AddBar(yours, kStatYoursColor, "Yours");
    if (hasReference)
        chart.AddBar(reference, kStatReferenceColor, "Average");
    else if (played <= 0)
        chart.SetNote("No games played yet");
}

ProgressChartView::ProgressChartView(QWidget* owner)
    // The view's own default chart would be left ownerless by setChart: the chart is given here.
    : QChartView(new QChart, owner), series_(new QLineSeries), left_(new QValueAxis), bottom_(new QCategoryAxis)
{
    QChart* chart = this->chart();
    chart->legend()->hide();
    // Room on the right for the last point's month, which is centred on it.
    chart->setMargins(QMargins(2, 2, 16, 2));
    chart->setBackgroundRoundness(0);
    chart->addSeries(series_);
    chart->addAxis(left_, Qt::AlignLeft);
    chart->addAxis(bottom_, Qt::AlignBottom);
    series_->attachAxis(left_);
    series_->attachAxis(bottom_);
    series_->setColor(kStatReferenceColor);
    bottom_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    QFont small = font();
    small.setPointSize(7);
    left_->setLabelsFont(small);
    bottom_->setLabelsFont(small);
    left_->setRange(0, 100);
    bottom_->setRange(0, 1);
    setRenderHint(QPainter::Antialiasing);
}

void ProgressChartView::ShowPoints(const ProgressPoints& points)
{
    series_->clear();
    for (const QString& label : bottom_->categoriesLabels())
        bottom_->remove(label);
    std::vector<std::string> allLabels = points.labels;
    std::vector<double> values = points.values;
    if (values.size() == 1) {
        values.push_back(values.front());
        allLabels.push_back(allLabels.front());
    }
    labels_ = ShownProgressLabels(allLabels);
    double largest = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        series_->append(static_cast<double>(i), values[i]);
        largest = std::max(largest, values[i]);
        // A category label must be unique; the same month twice is never shown anyway.
        if (!labels_[i].empty() && !bottom_->categoriesLabels().contains(QString::fromLatin1(labels_[i].c_str())))
            bottom_->append(QString::fromLatin1(labels_[i].c_str()), static_cast<double>(i));
    }
    if (largest == 0) {
        left_->setRange(0, 100);
    } else {
        double smallest = largest;
        for (double v : values)
            smallest = std::min(smallest, v);
        const double pad = std::max(1.0, (largest - smallest) * 0.1);
        left_->setRange(std::max(0.0, smallest - pad), std::min(100.0, largest + pad));
        left_->applyNiceNumbers();
    }
    left_->setLabelFormat(largest >= 10 ? "%.0f" : "%.1f");
    FitBottomAxis();
}

void ProgressChartView::FitBottomAxis()
{
    const int count = series_->count();
    bottom_->setRange(0, count > 1 ? count - 1 : 1);
}

void ProgressChartView::ScrollBottomAxis(int first) { bottom_->setRange(first, first + 25); }

void FillProgressChart(bool compact, ProgressChartView& chart, const ProgressRange& range, std::string& lastMonth,
                       std::string& firstMonth, const std::string& player, const std::string& gameName, bool allGames)
{
    const int points = compact ? 30 : 150;
    ProgressPoints read;
    if (allGames) {
        read = ReadAllProgressPoints(points, player, range);
    } else if (MainGame != nullptr) {
        const int code = MainGame->GameCodeByName(gameName);
        if (code >= 0)
            read = ReadGameProgressPoints(points, code, player, range);
    }
    chart.ShowPoints(read);
    firstMonth = read.firstMonth;
    lastMonth = read.lastMonth;
}

QImage StatNoValuesPicture(int width, int height)
{
    PieChartLook look;
    look.Value = 0;
    look.Depth = 10;
    look.FreeColor = QColor(235, 235, 235);
    look.FreeShadowColor = QColor(190, 190, 190);
    look.LineColor = QColor(150, 150, 150);
    QImage picture = DrawPieChart(width, height, look);
    QPainter painter(&picture);
    painter.setPen(QColor(90, 90, 90));
    painter.drawText(QRect(0, 0, width, height - 10), Qt::AlignCenter, "No values");
    return picture;
}
