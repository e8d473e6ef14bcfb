// own
#include "platform/clock_label.h"

// Qt
#include <QEvent>
#include <QPainter>

ClockLabel::ClockLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
{
    // Every pixel is painted here: nothing behind the widget is drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    text_.setTextFormat(Qt::PlainText);
    text_.setPerformanceHint(QStaticText::AggressiveCaching);
    text_.prepare(QTransform(), font());
}

void ClockLabel::SetText(const QString& text)
{
    if (text == text_.text())
        return;
    text_.setText(text);
    update();
}

QSize ClockLabel::sizeHint() const
{
    return fontMetrics().size(Qt::TextSingleLine, text_.text());
}

void ClockLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    const qreal width = text_.size().width();
    painter.drawStaticText(QPointF(rect().right() + 1 - width, 0), text_);
}

void ClockLabel::changeEvent(QEvent* event)
{
    // The glyphs were laid out for the font the widget had then.
    if (event->type() == QEvent::FontChange)
        text_.prepare(QTransform(), font());
    QWidget::changeEvent(event);
}
