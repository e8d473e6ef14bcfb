#pragma once
// A stopwatch on the program clock's microsecond count: the base of the animation waits. It runs on
// Services::Clock(), so under a test's fake clock it only moves when the clock is slept on.

// std
#include <cstdint>

class C_TCounter {
public:
    // Remembers the clock's present count.
    void Start();
    // Microseconds since Start (0 and up).
    std::int64_t ElapsedMicroseconds() const;

private:
    std::int64_t start_ = 0;
};
