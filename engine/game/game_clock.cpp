// own
#include "engine/game/game_clock.h"
#include "core/services/main_window_services.h"
#include "core/services/services.h"
#include "core/settings/shared_tables.h"

// std
#include <cctype>
#include <cstdint>
#include <cstdio>

namespace {

// The monotonic tick at which the clock, as it now reads, started; and the seconds it shows while
// it stands.
std::int64_t g_gameClockStartMs = 0;
int g_gameClockStoppedSeconds = 0;
// The pause stopped a running clock, which the end of the pause runs on.
bool g_gameClockPaused = false;

// Reads one or two digits at pos; -1 when there is none.
int ReadClockField(const std::string& text, std::size_t& pos)
{
    int value = 0;
    int digits = 0;
    while (pos < text.size() && digits < 2 && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits > 0 ? value : -1;
}

bool GameClockRuns() { return GetSharedFlag(SharedFlags::ClockRunning) == 1; }

// SharedDoubles.ClockStart: the time of day (a fraction of a day) that many seconds ago.
void KeepClockStartOfDay(int seconds)
{
    const LocalDateTime now = Services::Clock().Now();
    double secondsOfDay = now.hour * 3600.0 + now.minute * 60.0 + now.second + now.millisecond / 1000.0 - seconds;
    while (secondsOfDay < 0)
        secondsOfDay += 86400.0;
    SetSharedDouble(SharedDoubles::ClockStart, secondsOfDay / 86400.0);
}

}  // namespace

void StartGameClock() { RunGameClockFrom(0); }

void RunGameClockFrom(int seconds)
{
    g_gameClockPaused = false;
    SetGameClockSeconds(seconds);
    KeepClockStartOfDay(seconds < 0 ? 0 : seconds);
    SetSharedFlag(SharedFlags::ClockRunning, 1);
}

void StopGameClock()
{
    g_gameClockPaused = false;
    g_gameClockStoppedSeconds = GameClockSeconds();
    SetSharedFlag(SharedFlags::ClockRunning, 0);
}

void PauseGameClock(bool on)
{
    if (on) {
        if (!GameClockRuns())
            return;
        StopGameClock();
        g_gameClockPaused = true;
    } else if (g_gameClockPaused) {
        RunGameClockFrom(g_gameClockStoppedSeconds);
    }
}

void ResetGameClock()
{
    g_gameClockPaused = false;
    SetSharedFlag(SharedFlags::ClockRunning, 0);
    SetGameClockSeconds(0);
    Services::MainWindow().SetTimeLabel(ClockText(0));
}

void SetGameClockSeconds(int seconds)
{
    if (seconds < 0)
        seconds = 0;
    g_gameClockStartMs = Services::Clock().TickMs() - static_cast<std::int64_t>(seconds) * 1000;
    g_gameClockStoppedSeconds = seconds;
}

int GameClockSeconds()
{
    if (!GameClockRuns())
        return g_gameClockStoppedSeconds;
    const std::int64_t elapsed = Services::Clock().TickMs() - g_gameClockStartMs;
    if (elapsed <= 0)
        return 0;
    const std::int64_t seconds = elapsed / 1000;
    return seconds > INT32_MAX ? INT32_MAX : static_cast<int>(seconds);
}

std::string ClockText(int seconds)
{
    if (seconds < 0)
        seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void RefreshTimeLabel() { Services::MainWindow().SetTimeLabel(ClockText(GameClockSeconds())); }

int ElapsedSeconds() { return GameClockSeconds(); }

int SecondsOfTimeText(const std::string& text)
{
    std::size_t pos = text.find_first_not_of(' ');
    const std::size_t end = text.find_last_not_of(' ');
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
    if (pos != body.size() || count < 2)
        return 0;
    if (fields[0] > 23 || fields[1] > 59 || fields[2] > 59)
        return 0;
    return fields[0] * 3600 + fields[1] * 60 + fields[2];
}
