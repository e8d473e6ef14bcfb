// own
#include "platform/input_gate.h"
#include "platform/busy_guard.h"

// Qt
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

// Qt's own first step for a key from the window system: the focus object may claim the key
// (ShortcutOverride), otherwise the shortcut map tries it; true when a shortcut took it. Exported
// by QtGui (its test library declares it the same way), so that a key handed on later runs the
// menu command it names, as it would have at once.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

bool IsGateMouseButton(const QEvent* event)
{
    const auto button = static_cast<const QMouseEvent*>(event)->button();
    return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}

// A button going down: a press or the second press of a double click.
bool IsGateButtonDown(const QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return IsGateMouseButton(event);
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
            return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
        default:
            return false;
    }
}

bool IsGateButtonEvent(const QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return IsGateMouseButton(event);
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
            return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
        default:
            return false;
    }
}

// A key that the desktop's menu handling would take (Alt held): passes in the pause.
bool IsGateSystemKey(const QEvent* event)
{
    return static_cast<const QKeyEvent*>(event)->modifiers() & Qt::AltModifier;
}

QPointer<InputGate> g_inputGate;

}  // namespace

InputGate::InputGate() = default;

InputGate& InputGate::Instance()
{
    if (!g_inputGate) {
        g_inputGate = new InputGate;
        if (QCoreApplication* app = QCoreApplication::instance()) {
            // Owned by the application, so that it ends with it.
            g_inputGate->setParent(app);
            app->installEventFilter(g_inputGate);
        }
    }
    return *g_inputGate;
}

void InputGate::AddGuardedWindow(QWidget* window)
{
    if (window && !IsGuarded(window))
        guarded_.emplace_back(window);
}

void InputGate::RemoveGuardedWindow(QWidget* window)
{
    std::erase_if(guarded_, [window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
}

bool InputGate::IsGuarded(const QObject* receiver) const
{
    if (!receiver || !receiver->isWidgetType())
        return false;
    const QWidget* top = static_cast<const QWidget*>(receiver)->window();
    for (const QPointer<QWidget>& w : guarded_) {
        if (w && w == top)
            return true;
    }
    return false;
}

void InputGate::SetPressAction(InputMode mode, std::function<void()> action)
{
    if (mode == InputMode::EndDisplay)
        endDisplayAction_ = std::move(action);
    else if (mode == InputMode::EndPause)
        endPauseAction_ = std::move(action);
}

void InputGate::SetMode(InputMode mode)
{
    stack_.back() = Entry{mode, {}};
    ReleaseHeldLater();
}

bool InputGate::Hold(QObject* receiver, QEvent* event)
{
    held_.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
    return true;
}

void InputGate::ReleaseHeldLater()
{
    if (held_.empty() || releaseQueued_ || Mode() == InputMode::HoldInput)
        return;
    // Not at once: the mode changes inside the routine that held the input, which finishes first,
    // as it would have before the player's key reached the window.
    releaseQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        releaseQueued_ = false;
        ReleaseHeld();
    });
}

void InputGate::ReleaseHeld()
{
    if (held_.empty() || Mode() == InputMode::HoldInput)
        return;  // nothing kept, or held again meanwhile: it goes on when that hold ends
    // Not while an action runs (automatic play after the deal): its waits let events through, and
    // the table and the game commands start nothing then, so the input would be lost after all.
    QPointer<InputGate> self(this);
    if (DeferUntilIdle([self] {
            if (self)
                self->ReleaseHeld();
        }))
        return;
    std::vector<HeldEvent> events;
    events.swap(held_);
    for (HeldEvent& held : events) {
        QObject* receiver = held.receiver;
        QEvent* event = held.event.get();
        if (receiver == nullptr)
            continue;
        // Each event meets the gate again: a mode put in force by an earlier one (a new deal's
        // animation) treats the rest as it treats the player's input then.
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (qt_sendShortcutOverrideEvent(receiver, key->timestamp(), key->key(), key->modifiers(), key->text(),
                                             key->isAutoRepeat(), static_cast<ushort>(key->count())))
                continue;
        }
        QCoreApplication::sendEvent(receiver, event);
    }
    // What the events' own actions kept meanwhile goes on in turn.
    ReleaseHeldLater();
}

void InputGate::RunPressAction()
{
    // Copied first: the action may end the mode and so change the stack.
    std::function<void()> action = stack_.back().onPress;
    if (!action)
        action = Mode() == InputMode::EndDisplay ? endDisplayAction_ : endPauseAction_;
    if (action)
        action();
}

bool InputGate::eventFilter(QObject* watched, QEvent* event)
{
    const InputMode mode = Mode();
    if (mode == InputMode::Normal || !IsGuarded(watched))
        return false;
    const QEvent::Type type = event->type();
    // A shortcut override accepted here keeps menu shortcuts from firing; the key press that
    // follows then meets the rules below.
    if (type == QEvent::ShortcutOverride) {
        if (mode == InputMode::EndPause && IsGateSystemKey(event))
            return false;
        event->accept();
        return true;
    }
    if (type == QEvent::ContextMenu)
        return true;
    switch (mode) {
        case InputMode::DropInput:
            return IsGateButtonEvent(event) || type == QEvent::KeyPress;
        case InputMode::EndDisplay:
            if (IsGateButtonDown(event) || type == QEvent::KeyPress) {
                RunPressAction();
                return true;
            }
            return false;
        case InputMode::EndPause:
            if (IsGateButtonDown(event) || (type == QEvent::KeyPress && !IsGateSystemKey(event))) {
                RunPressAction();
                return true;
            }
            return false;
        case InputMode::HoldInput:
            if (IsGateButtonEvent(event) || type == QEvent::KeyPress ||
                (type == QEvent::MouseMove && static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton))
                return Hold(watched, event);
            return false;
        case InputMode::Normal:
            break;
    }
    return false;
}

ScopedInputMode::ScopedInputMode(InputMode mode, std::function<void()> onPress)
{
    InputGate& gate = InputGate::Instance();
    depth_ = gate.stack_.size();
    gate.stack_.push_back({mode, std::move(onPress)});
}

ScopedInputMode::~ScopedInputMode()
{
    InputGate& gate = InputGate::Instance();
    if (gate.stack_.size() > depth_)
        gate.stack_.resize(depth_);
    gate.ReleaseHeldLater();
}
