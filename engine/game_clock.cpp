// own
#include "engine/game_clock.h"
#include "core/main_window_services.h"
#include "core/services.h"
#include "core/shared_tables.h"

// std
#include <cctype>
#include <cstdint>
#include <cstdio>

namespace {

// Reads one or two digits at pos; -1 when there is none.
int ReadClockField(const std::string& text, std::size_t& pos)
{
    // pos moves past the digits taken and stops after two, so a third digit is left where the
    // caller expects a colon: "0:001:02" gives 0, then 00, then fails on the 1.
    int value = 0;
    int digits = 0;
    // The cast matters because isdigit is undefined for negative char values.
    while (pos < text.size() && digits < 2 && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits > 0 ? value : -1;
}

// The monotonic tick at which the running game's clock started.
std::int64_t g_gameClockStartMs = 0;
bool g_gameClockStarted = false;

}  // namespace

void RefreshTimeLabel() { Services::MainWindow().Timer1Timer(); }

int ElapsedSeconds() { return SecondsOfTimeText(Services::MainWindow().TimeLabel()); }

int SecondsOfTimeText(const std::string& text)
{
    std::size_t pos = text.find_first_not_of(' ');
    const std::size_t end = text.find_last_not_of(' ');
    // An empty or all-blank text leaves both positions at npos, so this check must come before
    // they are used as a range.
    if (pos == std::string::npos)
        return 0;
    const std::string body = text.substr(pos, end - pos + 1);
    pos = 0;
    int fields[3] = {0, 0, 0};
    int count = 0;
    while (count < 3) {
        const int value = ReadClockField(body, pos);
        if (value < 0)
            return 0;
        fields[count++] = value;
        if (pos == body.size())
            break;
        if (body[pos] != ':')
            return 0;
        ++pos;
    }
    // A full match uses up the whole text, which rejects a fourth field, and has at least two
    // fields, which rejects a lone "5".
    if (pos != body.size() || count < 2)
        return 0;
    // A seconds field that was not given is still 0, so "2:30" passes and yields 2 * 3600 + 30 *
    // 60 = 9000.
    if (fields[0] > 23 || fields[1] > 59 || fields[2] > 59)
        return 0;
    return fields[0] * 3600 + fields[1] * 60 + fields[2];
}

void StartGameClock()
{
    g_gameClockStartMs = Services::Clock().TickMs();
    g_gameClockStarted = true;
    const LocalDateTime now = Services::Clock().Now();
    // The time of day is stored as a fraction of a day: 6:00 gives 21600 / 86400 = 0.25.
    SetSharedDouble(SharedDoubles::ClockStart,
                    (now.hour * 3600.0 + now.minute * 60.0 + now.second + now.millisecond / 1000.0) / 86400.0);
    SetSharedFlag(SharedFlags::ClockRunning, 1);
}

int GameClockSeconds()
{
    if (!g_gameClockStarted)
        return 0;
    const std::int64_t elapsed = Services::Clock().TickMs() - g_gameClockStartMs;
    return elapsed > 0 ? static_cast<int>(elapsed / 1000) : 0;
}

void SetGameClockSeconds(int seconds)
{
    // The product is widened first, since an int would overflow beyond 2147483 seconds. Unlike
    // StartGameClock, this leaves ClockStart and ClockRunning as they are.
    g_gameClockStartMs = Services::Clock().TickMs() - static_cast<std::int64_t>(seconds) * 1000;
    g_gameClockStarted = true;
}

std::string ClockText(int seconds)
{
    if (seconds < 0)
        seconds = 0;
    char text[32];
    // 3725 seconds give 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, hence "1:02:05".
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}
