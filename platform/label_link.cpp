// own
#include "platform/label_link.h"
#include "platform/links.h"

// Qt
#include <QMouseEvent>

C_TLabel_Link::C_TLabel_Link(QWidget* owner) : QLabel(owner)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(palette);
    setCursor(Qt::PointingHandCursor);
    // The label shows its parent's colour behind the text.
    setAutoFillBackground(false);
}

void C_TLabel_Link::SetLink(const std::string& kind, const std::string& target)
{
    kind_ = kind;
    target_ = target;
}

bool C_TLabel_Link::OpenTarget()
{
    if (target_.empty())
        return false;
    return OpenLink(kind_, target_);
}

void C_TLabel_Link::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    Q_EMIT clicked();
    OpenTarget();
}
