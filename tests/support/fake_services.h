#pragma once
// Scripted stand-ins for the program-wide services: message boxes that record what they were
// asked and answer from a script, a clock that only moves when told, a random source that plays
// back a list (and then answers 0, or, when told to vary, a fixed sequence of different draws). Install them with the
// Scoped* guards so every test leaves the defaults behind.

// own
#include "core/services/services.h"

// std
#include <deque>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class FakeMessages final : public IMessageBoxes {
public:
    struct Shown {
        std::string text;
        std::string caption;
        MessageButtons buttons;
    };
    std::vector<Shown> shown;
    std::deque<MessageResult> answers;  // taken in order; when empty, the first button
    int beeps = 0;

    MessageResult Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                       MessageIcon) override;
    void Beep() override { ++beeps; }
    // The texts shown so far, in order.
    std::vector<std::string> Texts() const;
};

class FakeClock final : public IClock {
public:
    std::int64_t now = 1'000'000;
    LocalDateTime date{2026, 12, 14, 10, 30, 0, 0};
    std::int64_t TickMs() override { return now; }
    LocalDateTime Now() override { return date; }
    // Runs after every sleep: a test's way of acting at a moment of a wait (a click posted
    // while an animation runs).
    std::function<void()> afterSleep;
    void SleepMs(int ms) override
    {
        now += ms > 0 ? ms : 0;
        if (afterSleep)
            afterSleep();
    }
};

class FakeRandom final : public IRandomSource {
public:
    std::deque<int> script;  // values returned in order (taken modulo the range); then 0
    // Values for the draws of one range only, taken before the script: a deal's number is drawn
    // in the ranges 9999999 and 999999 whatever else was drawn before it.
    std::map<int, std::deque<int>> scriptByRange;
    // Once the script is used up: 0 (every deal is number 1), or, when varied, the next draw of a
    // fixed sequence, so that two deals differ unless a test scripts them and a run repeats.
    bool varied = false;
    int Random(int range) override;
    void Seed(std::uint64_t) override {}

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// Installs the fakes for the lifetime of the guard.
class ScopedFakeServices {
public:
    ScopedFakeServices();
    ~ScopedFakeServices();
    ScopedFakeServices(const ScopedFakeServices&) = delete;
    ScopedFakeServices& operator=(const ScopedFakeServices&) = delete;

    FakeMessages messages;
    FakeClock clock;
    FakeRandom rng;
};
