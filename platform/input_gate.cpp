// own
#include "platform/input_gate.h"

// Qt
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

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

void InputGate::SetMode(InputMode mode) { stack_.back() = Entry{mode, {}}; }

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
}
