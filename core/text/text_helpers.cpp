// own
#include "core/text/text_helpers.h"

// std
#include <algorithm>
#include <cstring>

std::string StuffText(const std::string& text, int position, int length, const std::string& newText)
{
    const int size = static_cast<int>(text.size());
    // The head ends before the position, the tail starts at position + length, both kept inside the text.
    const int headEnd = std::clamp(position - 1, 0, size);
    const long tailStart =
        std::clamp(static_cast<long>(position) + std::max(length, 0) - 1, 0L, static_cast<long>(size));
    return text.substr(0, static_cast<std::size_t>(headEnd)) + newText +
           text.substr(static_cast<std::size_t>(std::max<long>(tailStart, headEnd)));
}

std::string RightStr(const std::string& text, int n)
{
    if (n <= 0)
        return {};
    if (static_cast<std::size_t>(n) >= text.size())
        return text;
    return text.substr(text.size() - static_cast<std::size_t>(n));
}

std::string RepeatChar(char c, int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), c) : std::string(); }

std::string Spaces(int n) { return RepeatChar(' ', n); }

std::string PadRight(const std::string& text, int n)
{
    if (n <= 0)
        return {};
    std::string result = text.substr(0, static_cast<std::size_t>(n));
    result.resize(static_cast<std::size_t>(n), ' ');
    return result;
}

std::string ReplaceChar(char c, const std::string& replacement, const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (char ch : text) {
        if (ch == c)
            result += replacement;
        else
            result += ch;
    }
    return result;
}

std::string TrimRightSpaces(const std::string& text)
{
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string TrimLeftSpaces(const std::string& text)
{
    const auto start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

std::string_view TrimSpaces(std::string_view text)
{
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

std::string AsciiLower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

int IndexOfTrimmed(const std::vector<std::string>& list, const std::string& text)
{
    const std::string wanted = TrimRightSpaces(text);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (TrimRightSpaces(list[i]) == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::string> ExtractSection(const std::vector<std::string>& lines, const std::string& header)
{
    std::vector<std::string> result;
    bool inSection = false;
    for (const std::string& line : lines) {
        if (line.compare(0, header.size(), header) == 0)
            inSection = true;
        else if (!line.empty() && line[0] == '[')
            inSection = false;
        else if (inSection)
            result.push_back(line);
    }
    return result;
}

bool IsAllDigits(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsAllZeros(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '0'; });
}

bool IsValidFileName(const std::string& name)
{
    // Besides what file systems forbid, ";", "=" and "+" would break the keys and lists of our own files.
    return name.find_first_of("\\/:*?\"<>|;=+") == std::string::npos;
}

bool IsValidEmailPart(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '_';
    });
}

bool IsValidEmail(const std::string& address)
{
    const auto at = address.find('@');
    if (at == std::string::npos || address.find("..") != std::string::npos)
        return false;
    const std::string local = address.substr(0, at);
    const std::string domain = address.substr(at + 1);
    // An address needs someone before the "@".
    if (local.empty())
        return false;
    if (domain.size() <= 3 || domain.find('.') == std::string::npos || domain[0] == '.')
        return false;
    if (domain.find('.', domain.size() - 2) != std::string::npos)
        return false;
    return IsValidEmailPart(local) && IsValidEmailPart(domain);
}

std::vector<std::string> SplitTextLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}
