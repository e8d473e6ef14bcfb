#pragma once
// When the player made an input event, on the program's own clock. The window system stamps every
// input event with the moment it saw it, on a clock of its own; the program handles the event
// later when an action held the events back (a card's flight does not let them through). The
// smallest difference seen between the two clocks is that of an event handled at once, so the
// moment an event was made is its stamp plus that difference.

// std
#include <cstdint>

class InputEventTimes {
public:
    // The program clock's moment at which the event stamped `stamp` was made, learning from it;
    // `now` (the moment it is handled) for an event without a stamp (0: made by the program).
    std::int64_t MadeAt(std::uint64_t stamp, std::int64_t now);

private:
    bool known_ = false;
    std::int64_t difference_ = 0;
};
