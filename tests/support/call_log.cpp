// own
#include "tests/support/call_log.h"

// std
#include <algorithm>
#include <cstdio>
#include <iterator>

std::string_view CallName(std::string_view line) { return line.substr(0, line.find('(')); }

std::vector<std::string> CallLog::Only(std::initializer_list<std::string_view> names) const
{
    std::vector<std::string> picked;
    for (const auto& line : lines_)
        if (std::find(names.begin(), names.end(), CallName(line)) != names.end())
            picked.push_back(line);
    return picked;
}

std::vector<std::string> CallLog::Names() const
{
    std::vector<std::string> names;
    for (const auto& line : lines_)
        names.emplace_back(CallName(line));
    return names;
}

int CallLog::Count(std::string_view name) const
{
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [name](const std::string& l) { return CallName(l) == name; }));
}

std::string CallLog::Text() const
{
    std::string text;
    for (const auto& line : lines_)
        text += line + "\n";
    return text;
}

CallLine::CallLine(std::string_view name) : text_(std::string(name) + "(") {}

CallLine& CallLine::Raw(std::string_view name, std::string_view value)
{
    if (!first_)
        text_ += ",";
    first_ = false;
    text_.append(name).append("=").append(value);
    return *this;
}

CallLine& CallLine::Arg(std::string_view name, int value) { return Raw(name, std::to_string(value)); }
CallLine& CallLine::Arg(std::string_view name, bool value) { return Raw(name, value ? "1" : "0"); }
CallLine& CallLine::Arg(std::string_view name, const std::string& value) { return Raw(name, "\"" + value + "\""); }
CallLine& CallLine::Arg(std::string_view name, const char* value) { return Arg(name, std::string(value)); }
CallLine& CallLine::Arg(std::string_view name, const Canvas* canvas) { return Raw(name, canvas ? "canvas" : "none"); }

CallLine& CallLine::Arg(std::string_view name, MainMenuItem item)
{
    static const char* const names[] = {"AutoPlay",
                                        "TutorDemo",
                                        "TutorSuggestMove",
                                        "SnapshotPosition",
                                        "UndoToSnapshot",
                                        "HoldAndExit",
                                        "Pause",
                                        "QuitGame",
                                        "Save",
                                        "Undo",
                                        "Redo"};
    static_assert(std::size(names) == static_cast<int>(MainMenuItem::Redo) + 1);
    return Raw(name, names[static_cast<int>(item)]);
}

CallLine& CallLine::Arg(std::string_view name, AppMessageFilter filter)
{
    static const char* const names[] = {"Saved", "BlockInput", "EndPause", "StopOnInput", "HoldInput"};
    static_assert(std::size(names) == static_cast<int>(AppMessageFilter::HoldInput) + 1);
    return Raw(name, names[static_cast<int>(filter)]);
}

CallLine& CallLine::Arg(std::string_view name, const ScrollBarState& s)
{
    char text[160];
    std::snprintf(text, sizeof text, "{position=%d,max=%d,largeChange=%d,visible=%d,left=%d,top=%d,width=%d,height=%d}",
                  s.position, s.max, s.largeChange, s.visible ? 1 : 0, s.left, s.top, s.width, s.height);
    return Raw(name, text);
}

CallLine& CallLine::Date(std::string_view name, const LocalDateTime& d)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return Raw(name, text);
}

CallLine& CallLine::Time(std::string_view name, const LocalDateTime& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return Raw(name, text);
}

long long ScriptedResults::Next(const std::string& name, long long fallback)
{
    if (auto it = once_.find(name); it != once_.end() && !it->second.empty()) {
        const long long value = it->second.front();
        it->second.pop_front();
        return value;
    }
    if (auto it = always_.find(name); it != always_.end())
        return it->second;
    return fallback;
}

std::string ScriptedResults::NextText(const std::string& name, const std::string& fallback)
{
    if (auto it = onceText_.find(name); it != onceText_.end() && !it->second.empty()) {
        std::string value = std::move(it->second.front());
        it->second.pop_front();
        return value;
    }
    if (auto it = alwaysText_.find(name); it != alwaysText_.end())
        return it->second;
    return fallback;
}
