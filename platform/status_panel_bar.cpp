// own
#include "platform/status_panel_bar.h"

// Qt
#include <QPalette>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kStatusPanelGap = 2;

void DrawLoweredBevel(QPainter& p, const QRect& r, const QPalette& palette)
{
    p.setPen(palette.color(QPalette::Dark));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette.color(QPalette::Light));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

StatusPanelBar::StatusPanelBar(QWidget* parent) : QWidget(parent), colour_(palette().color(QPalette::Button))
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatusPanelBar::SetPanelWidths(const std::vector<int>& widths)
{
    panels_.resize(widths.size());
    for (std::size_t i = 0; i < widths.size(); ++i)
        panels_[i].width = widths[i];
    update();
}

int StatusPanelBar::PanelWidth(int panel) const
{
    return panel >= 0 && panel < PanelCount() ? panels_[panel].width : 0;
}

QRect StatusPanelBar::PanelRect(int panel) const
{
    int left = 0;
    for (int i = 0; i < panel && i < PanelCount(); ++i)
        left += panels_[i].width + kStatusPanelGap;
    // The last panel takes what is left of the bar.
    const int width =
        panel == PanelCount() - 1 ? std::max(panels_[panel].width, this->width() - left) : PanelWidth(panel);
    return QRect(left + 1, 3, std::max(0, width - 2), std::max(0, height() - 5));
}

void StatusPanelBar::SetPanelText(int panel, const QString& text)
{
    if (panel < 0 || panel >= PanelCount() || panels_[panel].text == text)
        return;
    panels_[panel].text = text;
    if (!simple_)
        update(PanelRect(panel).adjusted(-1, -1, 1, 1));
}

QString StatusPanelBar::PanelText(int panel) const
{
    return panel >= 0 && panel < PanelCount() ? panels_[panel].text : QString();
}

void StatusPanelBar::SetSimplePanel(bool simple)
{
    if (simple_ == simple)
        return;
    simple_ = simple;
    update();
}

void StatusPanelBar::SetSimpleText(const QString& text)
{
    if (simpleText_ == text)
        return;
    simpleText_ = text;
    if (simple_)
        update();
}

void StatusPanelBar::SetBarColour(const QColor& colour)
{
    colour_ = colour;
    update();
}

QSize StatusPanelBar::sizeHint() const { return QSize(400, fontMetrics().height() + 8); }

void StatusPanelBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), colour_);
    const QPalette pal = palette();
    if (simple_) {
        const QRect r(1, 3, width() - 2, height() - 5);
        DrawLoweredBevel(p, r.adjusted(-1, -1, 0, 0), pal);
        p.setPen(pal.color(QPalette::WindowText));
        p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, simpleText_);
        return;
    }
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect r = PanelRect(i);
        if (r.left() >= width())
            break;
        DrawLoweredBevel(p, r.adjusted(-1, -1, 0, 0), pal);
        p.save();
        p.setClipRect(r);
        p.setPen(pal.color(QPalette::WindowText));
        p.setBrush(colour_);
        p.setFont(font());
        if (drawPanel)
            drawPanel(p, i, r);
        else
            p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, panels_[i].text);
        p.restore();
    }
}

void StatusPanelBar::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!panelHint || simple_)
        return;
    // The tip follows the panel under the mouse: it is cleared first, then given again.
    QToolTip::hideText();
    int right = 0;
    QString hint;
    const int x = event->position().toPoint().x();
    for (int i = 0; i < PanelCount(); ++i) {
        right += panels_[i].width;
        if (right >= x) {
            hint = panelHint(i);
            break;
        }
    }
    setToolTip(hint);
}

void StatusPanelBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}
