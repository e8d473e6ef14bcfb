#pragma once
// C_TPieChart: a share (won games of all games) drawn as a tilted pie with a rim, the used slice
// starting at the left end of the top face and growing clockwise over the top. Drawn on exact
// pixels (no antialiasing): the flood fills that colour the rim stop at the outline's pixels.

// Qt
#include <QColor>
#include <QImage>
#include <QWidget>

// std
#include <string>

struct PieChartLook {
    int Value = 80;
    int Maximum = 100;
    int Depth = 10;
    QColor Color = QColor(240, 240, 240);  // the control's background
    QColor UsedColor = QColor(0, 0, 255);
    QColor UsedShadowColor = QColor(0, 0, 128);
    QColor FreeColor = QColor(255, 0, 255);
    QColor FreeShadowColor = QColor(128, 0, 128);
    QColor LineColor = QColor(0, 0, 0);
};

// The chart as a picture of width x height.
QImage DrawPieChart(int width, int height, const PieChartLook& look);

class C_TPieChart : public QWidget {
    Q_OBJECT
public:
    explicit C_TPieChart(QWidget* owner = nullptr);

    const PieChartLook& Look() const { return look_; }
    int Value() const { return look_.Value; }
    int Maximum() const { return look_.Maximum; }
    int Depth() const { return look_.Depth; }
    // Refused silently (nothing stored): a negative value or depth, a maximum of 0 or less.
    void SetValue(int value);
    void SetMaximum(int maximum);
    void SetDepth(int depth);
    void SetUsedColor(const QColor& colour);
    void SetUsedShadowColor(const QColor& colour);
    void SetFreeColor(const QColor& colour);
    void SetFreeShadowColor(const QColor& colour);
    void SetLineColor(const QColor& colour);
    // The background behind the chart.
    void SetColor(const QColor& colour);
    std::string About;

    // The chart as the control shows it.
    QImage Picture() const;

    // A child may not be renamed to the name of another child (compared without regard to case):
    // the message that refuses it, or an empty text when the name is free.
    std::string ValidateRename(const QObject* component, const std::string& currentName,
                               const std::string& newName) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override { return {135, 75}; }

private:
    PieChartLook look_;
};
