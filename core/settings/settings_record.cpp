// own
#include "core/settings/settings_record.h"

// std
#include <array>
#include <charconv>
#include <cstdio>

namespace {

std::array<std::string, 3> g_blocks{std::string(250, ' '), std::string(250, ' '), std::string(250, ' ')};

// The block and the 0-based character index where a position starts; false when the position
// addresses nothing.
bool Locate(int position, int& block, std::size_t& start)
{
    if (position >= 1 && position <= 249) {
        block = 0;
        start = static_cast<std::size_t>(position - 1);
    } else if (position >= 251 && position <= 499) {
        block = 1;
        start = static_cast<std::size_t>(position - 251);
    } else if (position >= 501 && position <= 999) {
        block = 2;
        start = static_cast<std::size_t>(position - 501);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::string GetSetting(int position, int width)
{
    int block = 0;
    std::size_t start = 0;
    if (width <= 0 || !Locate(position, block, start))
        return {};
    const std::string& text = g_blocks[block];
    if (start >= text.size())
        return {};
    std::string field = text.substr(start, static_cast<std::size_t>(width));
    const auto last = field.find_last_not_of(' ');
    field.erase(last == std::string::npos ? 0 : last + 1);
    return field;
}

void SetSetting(int position, int width, const std::string& value)
{
    int block = 0;
    std::size_t start = 0;
    if (width <= 0 || !Locate(position, block, start))
        return;
    const auto first = value.find_first_not_of(' ');
    std::string field = first == std::string::npos ? std::string() : value.substr(first);
    field.resize(static_cast<std::size_t>(width), ' ');
    std::string& text = g_blocks[block];
    if (text.size() < start + field.size())
        text.resize(start + field.size(), ' ');
    text.replace(start, field.size(), field);
}

bool SettingIsYes(SettingField f) { return GetSetting(f) == "Y"; }

int SettingInt(SettingField f, int fallback)
{
    const std::string text = GetSetting(f);
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end)
        return fallback;
    return value;
}

void SetSettingInt(SettingField f, int value) { SetSetting(f, std::to_string(value)); }

void SetSettingPadded(SettingField f, int value)
{
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -static_cast<long long>(value) : value);
    const int room = f.width - (negative ? 1 : 0);
    if (static_cast<int>(digits.size()) < room)
        digits.insert(0, static_cast<std::size_t>(room) - digits.size(), '0');
    SetSetting(f, negative ? "-" + digits : digits);
}

void ResetSettings(bool reset)
{
    if (!reset)
        return;
    for (auto& block : g_blocks)
        block.assign(250, ' ');
    SetSetting(SettingsRecord::IniFileName, "Cfg.dat");
}

void InitSettings() { ResetSettings(true); }

void DoneSettings() { ResetSettings(false); }

void ResetSessionCounters()
{
    SetSetting(SettingsRecord::SessionWon, "0000");
    SetSetting(SettingsRecord::SessionLost, "0000");
}

const std::string& SettingsBlock(int index) { return g_blocks.at(static_cast<std::size_t>(index)); }
