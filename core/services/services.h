#pragma once
// Services the whole program reaches through one place so that tests can replace them: message
// boxes, the clock and the random source. The program installs the real ones at start-up; tests
// install scripted fakes (tests/support) and never sleep or block.

// std
#include <cstdint>
#include <string>

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

class IMessageBoxes {
public:
    virtual ~IMessageBoxes() = default;
    // Shows a modal box with the text (Latin-1) and returns the button chosen.
    virtual MessageResult Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                               MessageIcon icon) = 0;
    // The system beep: the refusal sound of play.
    virtual void Beep() = 0;
};

struct LocalDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

class IClock {
public:
    virtual ~IClock() = default;
    // Milliseconds on a monotonic clock (never goes back, no wrap at midnight).
    virtual std::int64_t TickMs() = 0;
    // Microseconds on the same clock, for the fine waits of the animations. A clock without a finer
    // source answers whole milliseconds.
    virtual std::int64_t TickUs() { return TickMs() * 1000; }
    // The local calendar date and time of day.
    virtual LocalDateTime Now() = 0;
    // Sleeps the calling thread; a fake clock only advances its time.
    virtual void SleepMs(int ms) = 0;
    // Sleeps until TickUs() reaches deadlineUs (at once when it has). The real clock sleeps to the
    // absolute deadline without spinning; a clock of whole milliseconds sleeps the milliseconds
    // left, rounded up.
    virtual void SleepUntilUs(std::int64_t deadlineUs)
    {
        const std::int64_t remainingUs = deadlineUs - TickUs();
        if (remainingUs > 0)
            SleepMs(static_cast<int>((remainingUs + 999) / 1000));
    }
    // True for the system's clock: its time passes while the thread waits for events, so a wait that
    // lets events through can sleep in the event loop until its deadline. A fake clock moves only
    // when slept on.
    virtual bool PassesWhileWaiting() { return false; }
};

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A whole number from 0 to range - 1; 0 when range is 0 or less.
    virtual int Random(int range) = 0;
    virtual void Seed(std::uint64_t seed) = 0;
};

namespace Services {
IMessageBoxes& Messages();
IClock& Clock();
IRandomSource& Rng();

// Installs a service; nullptr puts the built-in default back. The caller keeps ownership.
void SetMessages(IMessageBoxes* messages);
void SetClock(IClock* clock);
void SetRng(IRandomSource* rng);
}  // namespace Services
