#pragma once
// A status bar of fixed-width panels that can switch to one text panel across its whole width (the
// menu hints). Panels are drawn by their owner when a drawer is set, else as left-aligned text;
// each panel sits in a lowered bevel. A tool tip can follow the panel under the mouse.

// Qt
#include <QColor>
#include <QString>
#include <QWidget>

// std
#include <functional>
#include <vector>

class QPainter;

class StatusPanelBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusPanelBar(QWidget* parent = nullptr);

    void SetPanelWidths(const std::vector<int>& widths);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    int PanelWidth(int panel) const;
    // The panel's rectangle inside its bevel.
    QRect PanelRect(int panel) const;
    void SetPanelText(int panel, const QString& text);
    QString PanelText(int panel) const;

    // The single text panel in place of the panels (true) or the panels (false).
    void SetSimplePanel(bool simple);
    bool IsSimplePanel() const { return simple_; }
    void SetSimpleText(const QString& text);
    QString SimpleText() const { return simpleText_; }

    void SetBarColour(const QColor& colour);
    QColor BarColour() const { return colour_; }

    // Draws panel `panel` inside `rect`; the painter's pen, brush and font are set by the caller.
    std::function<void(QPainter&, int panel, const QRect& rect)> drawPanel;
    // The tool tip of the panel under the mouse (empty for none).
    std::function<QString(int panel)> panelHint;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Panel {
        int width = 0;
        QString text;
    };
    std::vector<Panel> panels_;
    bool simple_ = false;
    QString simpleText_;
    QColor colour_;
};
