#pragma once
// The shared, ordered log of the recording fakes of the main window, the records and the special
// families, and the scripted answers of their questions. Every call made through a fake becomes
// one readable line such as "AppendGameLog(won=1,seconds=42,date=2026-12-14,time=10:30:00)", so a
// test can state the expected order of calls as a list of lines.

// own
#include "core/services/main_window_services.h"
#include "core/services/services.h"

// std
#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class CallLog {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void Clear() { lines_.clear(); }
    const std::vector<std::string>& Lines() const { return lines_; }
    // The lines of the calls with one of the given names, in order.
    std::vector<std::string> Only(std::initializer_list<std::string_view> names) const;
    // The names of all calls, in order.
    std::vector<std::string> Names() const;
    // How many calls of that name were made.
    int Count(std::string_view name) const;
    // The log, one call a line (for failure messages).
    std::string Text() const;

private:
    std::vector<std::string> lines_;
};

// The name of a call line: the text before "(".
std::string_view CallName(std::string_view line);

// Builds one line: CallLine("Name").Arg("a", 1).Arg("s", text) gives Name(a=1,s="text").
class CallLine {
public:
    explicit CallLine(std::string_view name);
    CallLine& Arg(std::string_view name, int value);
    CallLine& Arg(std::string_view name, bool value);
    CallLine& Arg(std::string_view name, const std::string& value);
    CallLine& Arg(std::string_view name, const char* value);
    CallLine& Arg(std::string_view name, const Canvas* canvas);  // "none" or "canvas"
    CallLine& Arg(std::string_view name, MainMenuItem item);
    CallLine& Arg(std::string_view name, AppMessageFilter filter);
    CallLine& Arg(std::string_view name, const ScrollBarState& state);
    CallLine& Date(std::string_view name, const LocalDateTime& date);  // yyyy-mm-dd
    CallLine& Time(std::string_view name, const LocalDateTime& time);  // hh:mm:ss
    operator std::string() const { return text_ + ")"; }

private:
    CallLine& Raw(std::string_view name, std::string_view value);
    std::string text_;
    bool first_ = true;
};

// Answers of the calls that return something, by call name; an out-parameter is scripted under
// "Name.parameter" (e.g. "CheckRowSums.score"). A pushed answer is used once, in order; after
// them the standing answer set by Always; else the fake's default (that of the built-in default).
class ScriptedResults {
public:
    void Push(const std::string& name, long long value) { once_[name].push_back(value); }
    void Always(const std::string& name, long long value) { always_[name] = value; }
    void PushText(const std::string& name, std::string value) { onceText_[name].push_back(std::move(value)); }
    void AlwaysText(const std::string& name, std::string value) { alwaysText_[name] = std::move(value); }
    long long Next(const std::string& name, long long fallback);
    std::string NextText(const std::string& name, const std::string& fallback = {});

private:
    std::map<std::string, std::deque<long long>> once_;
    std::map<std::string, long long> always_;
    std::map<std::string, std::deque<std::string>> onceText_;
    std::map<std::string, std::string> alwaysText_;
};
