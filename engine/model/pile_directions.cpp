// own
#include "engine/model/pile_directions.h"
#include "core/text/code_logs.h"
#include "engine/game/main_game.h"

// std
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kReversiblePiles = 8;
constexpr int kFirstReversalCode = 11;

// The four digits of the counter that holds pile n + 3, and the digit's place among them.
std::int16_t& DirectionCounter(int n) { return MainGame->SpecialCounters(n / 4); }

int DirectionDigitAt(int value, int place)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04d", value % 10000);
    return text[place] - '0';
}

}  // namespace

int PileDirection(int n)
{
    if (n < 0 || n >= kReversiblePiles)
        return 0;
    return DirectionDigitAt(DirectionCounter(n), n % 4);
}

void TogglePileDirection(int n)
{
    if (n < 0 || n >= kReversiblePiles)
        return;
    std::int16_t& counter = DirectionCounter(n);
    const int digit = DirectionDigitAt(counter, n % 4);
    const int next = digit == 2 ? 1 : 2;
    int weight = 1;
    for (int k = 3; k > n % 4; --k)
        weight *= 10;
    counter = static_cast<std::int16_t>(counter % 10000 + (next - digit) * weight);
}

int PileReversalCode(int n) { return kFirstReversalCode + n; }

void ToggleReversedPilesOfGroup(int log)
{
    for (int n = 0; n < kReversiblePiles; ++n) {
        if (CodeInLastGroup(log, PileReversalCode(n)))
            TogglePileDirection(n);
    }
}
