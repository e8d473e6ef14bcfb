// own
#include "ui/main_window/table_widget.h"
#include "core/services/services.h"
#include "core/settings/shared_tables.h"
#include "ui/main_window/main_window.h"

// Qt
#include <QResizeEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

bool ToTableButton(Qt::MouseButton button, TableMouseButton& out)
{
    switch (button) {
        case Qt::LeftButton:
            out = TableMouseButton::Left;
            return true;
        case Qt::RightButton:
            out = TableMouseButton::Right;
            return true;
        case Qt::MiddleButton:
            out = TableMouseButton::Middle;
            return true;
        default:
            return false;
    }
}

TableShiftState ShiftStateOf(const QMouseEvent* event)
{
    TableShiftState state;
    const Qt::KeyboardModifiers keys = event->modifiers();
    state.shift = keys.testFlag(Qt::ShiftModifier);
    state.ctrl = keys.testFlag(Qt::ControlModifier);
    state.alt = keys.testFlag(Qt::AltModifier);
    const Qt::MouseButtons buttons = event->buttons();
    state.left = buttons.testFlag(Qt::LeftButton);
    state.right = buttons.testFlag(Qt::RightButton);
    state.middle = buttons.testFlag(Qt::MiddleButton);
    return state;
}

}  // namespace

TableWidget::TableWidget(WindowSurface& surface, TfrmMain& form, QWidget* parent)
    : SurfaceWidget(surface, parent), form_(form)
{
    setObjectName("imgSfondo");
    // What a resize adds is painted from the back buffer at once (TfrmMain::imgSfondoResize).
    SetOwnerPaintsResizedArea(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

bool TableWidget::IsChordPress(const QMouseEvent* event) const
{
    return (event->buttons() & ~Qt::MouseButtons(event->button())) != Qt::NoButton;
}

std::int64_t TableWidget::MadeAt(const QMouseEvent* event)
{
    return eventTimes_.MadeAt(event->timestamp(), Services::Clock().TickMs());
}

void TableWidget::mousePressEvent(QMouseEvent* event)
{
    TableMouseButton button;
    if (!ToTableButton(event->button(), button) || IsChordPress(event))
        return;
    gestureButton_ = event->button();
    const QPoint at = event->position().toPoint();
    // A press held back while cards flew is played on the table as it is now; the engine knows
    // when it was made, so that a double click begun on a card that has since moved does nothing.
    TableShiftState shift = ShiftStateOf(event);
    shift.madeAtMs = MadeAt(event);
    form_.imgSfondoMouseDown(button, shift, at.x(), at.y());
}

void TableWidget::mouseMoveEvent(QMouseEvent* event)
{
    MadeAt(event);
    const QPoint at = event->position().toPoint();
    form_.imgSfondoMouseMove(at.x(), at.y());
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    TableMouseButton button;
    if (!ToTableButton(event->button(), button) || event->button() != gestureButton_)
        return;
    gestureButton_ = Qt::NoButton;
    MadeAt(event);
    const QPoint at = event->position().toPoint();
    form_.imgSfondoMouseUp(at.x(), at.y());
}

void TableWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click: the double click first, then the press it also is. A
    // double-click move marks that press to be skipped; the mark lives for that press only, so the
    // player's next real press is never swallowed, also when the press was not passed on.
    TableMouseButton button;
    if (!ToTableButton(event->button(), button) || IsChordPress(event))
        return;
    gestureButton_ = event->button();
    TableShiftState shift = ShiftStateOf(event);
    shift.madeAtMs = MadeAt(event);
    if (button == TableMouseButton::Left)
        form_.imgSfondoDblClick();
    const QPoint at = event->position().toPoint();
    form_.imgSfondoMouseDown(button, shift, at.x(), at.y());
    SetSharedFlag(SharedFlags::SkipNextClick, 0);
}

void TableWidget::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta != 0 && form_.FormMouseWheel(delta < 0))
        event->accept();
    else
        event->ignore();
}

void TableWidget::keyPressEvent(QKeyEvent* event) { form_.keyPressEvent(event); }

void TableWidget::paintEvent(QPaintEvent* event)
{
    form_.FormPaint();
    SurfaceWidget::paintEvent(event);
}

void TableWidget::resizeEvent(QResizeEvent* event)
{
    SurfaceWidget::resizeEvent(event);
    form_.imgSfondoResize();
}
