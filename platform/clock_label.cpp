// own
#include "platform/clock_label.h"
#include "platform/x11_presenter.h"

// Qt
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

ClockLabel::ClockLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
{
    // Every pixel is painted here: nothing behind the widget is drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    text_.setTextFormat(Qt::PlainText);
    text_.setPerformanceHint(QStaticText::AggressiveCaching);
    text_.prepare(QTransform(), font());
    if (X11Presenter::Wanted()) {
        // A window of its own for the new texts to be put into; its panel and siblings need none.
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAttribute(Qt::WA_NativeWindow);
        direct_ = true;
    }
}

ClockLabel::~ClockLabel() = default;

void ClockLabel::SetText(const QString& text)
{
    if (text == text_.text())
        return;
    text_.setText(text);
    if (isVisible() && PresentDirectly())
        return;
    update();
}

bool ClockLabel::PresentDirectly()
{
    if (!direct_ || width() <= 0 || height() <= 0)
        return false;
    // A picture of the widget's pixels is the window's only on a screen of one device pixel per
    // pixel; elsewhere Qt scales.
    if (devicePixelRatioF() != 1.0) {
        direct_ = false;
        return false;
    }
    if (presenter_ == nullptr) {
        presenter_ = X11Presenter::Create(*this);
        if (presenter_ == nullptr) {
            direct_ = false;
            return false;
        }
        if (windowHandle() != nullptr)
            windowHandle()->installEventFilter(this);
    }
    if (picture_.size() != size())
        picture_ = QImage(size(), QImage::Format_RGB32);
    {
        QPainter painter(&picture_);
        painter.setFont(font());
        Paint(painter, rect());
    }
    if (!presenter_->Present(picture_, QRegion(rect()))) {
        presenter_.reset();
        direct_ = false;
        return false;
    }
    putPastQt_ = true;
    return true;
}

QSize ClockLabel::sizeHint() const
{
    return fontMetrics().size(Qt::TextSingleLine, text_.text());
}

void ClockLabel::Paint(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    const qreal width = text_.size().width();
    painter.drawStaticText(QPointF(area.right() + 1 - width, 0), text_);
}

void ClockLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter, rect());
}

void ClockLabel::changeEvent(QEvent* event)
{
    // The glyphs were laid out for the font the widget had then.
    if (event->type() == QEvent::FontChange)
        text_.prepare(QTransform(), font());
    QWidget::changeEvent(event);
}

bool ClockLabel::eventFilter(QObject* watched, QEvent* event)
{
    // The window uncovered: Qt shows its backing store there, which has not seen the texts put
    // since it last painted the widget; painted anew, the widget shows the text of now.
    if (event->type() == QEvent::Expose && watched == windowHandle() && putPastQt_) {
        update();
        putPastQt_ = false;
    }
    return QWidget::eventFilter(watched, event);
}
