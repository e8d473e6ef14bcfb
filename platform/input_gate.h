#pragma once
// The input gate: one application-wide event filter that keeps the player's mouse buttons and
// keys away from the main window and its tool windows while the program animates, shows a
// click-to-cancel display or pauses. Other windows (a message box opened meanwhile) are not
// touched, so they still work.
//
// The modes form a stack: ScopedInputMode puts a mode in force for its lifetime and puts back the
// one before it when it ends, also when an exception passes.

// Qt
#include <QObject>
#include <QPointer>

// std
#include <functional>
#include <memory>
#include <vector>

class QEvent;
class QWidget;

enum class InputMode {
    Normal,      // everything passes
    DropInput,   // mouse-button presses, releases and double clicks and key presses are dropped
    EndDisplay,  // the first mouse-button or key press ends the display (press action) and is swallowed
    EndPause,    // the first mouse-button press, or key press without Alt, ends the pause and is swallowed
    HoldInput,   // mouse buttons, moves with a button down and key presses are kept, and handed on in
                 // order once this mode is no longer in force
};

class InputGate : public QObject {
    Q_OBJECT
public:
    // The one gate; installed on the application at the first call.
    static InputGate& Instance();

    // The windows whose input the gate holds back: the main window and its tool windows.
    void AddGuardedWindow(QWidget* window);
    void RemoveGuardedWindow(QWidget* window);
    bool IsGuarded(const QObject* receiver) const;

    InputMode Mode() const { return stack_.back().mode; }
    // What a press does in EndDisplay and EndPause when the mode's installer gave no action of its
    // own (the main window: end the winning animation or pile display; end the pause).
    void SetPressAction(InputMode mode, std::function<void()> action);
    // Replaces the mode in force, for callers that set and reset it by hand; the ScopedInputMode
    // in force still puts back what was before it.
    void SetMode(InputMode mode);
    // Whether input kept while HoldInput was in force still waits to be handed on.
    bool HoldsInput() const { return !held_.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ScopedInputMode;
    struct Entry {
        InputMode mode;
        std::function<void()> onPress;
    };
    struct HeldEvent {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    InputGate();
    void RunPressAction();
    bool Hold(QObject* receiver, QEvent* event);
    // After a change of mode: the kept input goes on from the event loop once HoldInput has ended.
    void ReleaseHeldLater();
    void ReleaseHeld();

    std::vector<Entry> stack_{{InputMode::Normal, {}}};
    std::vector<QPointer<QWidget>> guarded_;
    std::function<void()> endDisplayAction_;
    std::function<void()> endPauseAction_;
    std::vector<HeldEvent> held_;
    bool releaseQueued_ = false;
};

// Puts a mode in force for its lifetime; onPress, when given, is what a press does in this mode.
class ScopedInputMode {
public:
    explicit ScopedInputMode(InputMode mode, std::function<void()> onPress = {});
    ~ScopedInputMode();
    ScopedInputMode(const ScopedInputMode&) = delete;
    ScopedInputMode& operator=(const ScopedInputMode&) = delete;

private:
    std::size_t depth_;
};
