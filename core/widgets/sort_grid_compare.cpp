// own
#include "core/widgets/sort_grid_compare.h"
#include "core/text/text_helpers.h"

// Qt
#include <QString>

// std
#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

std::string SortGridTrimmed(const std::string& text)
{
    return std::string(TrimSpaces(text));
}

// Reads one or more digits at `pos` into `value`; false when there is no digit.
bool SortGridDigits(const std::string& text, std::size_t& pos, int maxDigits, long long* value)
{
    const std::size_t start = pos;
    long long number = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < static_cast<std::size_t>(maxDigits)) {
        number = number * 10 + (text[pos] - '0');
        ++pos;
    }
    if (pos == start)
        return false;
    *value = number;
    return true;
}

bool SortGridIsLeapYear(long long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int SortGridDaysInMonth(long long year, long long month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && SortGridIsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1 January of year 1 to the date (proleptic Gregorian calendar).
long long SortGridDayNumber(long long year, long long month, long long day)
{
    const long long y = year - 1;
    long long days = y * 365 + y / 4 - y / 100 + y / 400;
    for (long long m = 1; m < month; ++m)
        days += SortGridDaysInMonth(year, m);
    return days + day - 1;
}

// "h:mm" or "h:mm:ss" from `pos` to the end of the text.
bool SortGridTimeAt(const std::string& text, std::size_t pos, double* seconds)
{
    long long hours = 0, minutes = 0, secs = 0;
    if (!SortGridDigits(text, pos, 9, &hours) || pos >= text.size() || text[pos] != ':')
        return false;
    const std::size_t minuteStart = ++pos;
    if (!SortGridDigits(text, pos, 2, &minutes) || pos - minuteStart != 2 || minutes > 59)
        return false;
    if (pos < text.size()) {
        if (text[pos] != ':')
            return false;
        const std::size_t secondStart = ++pos;
        if (!SortGridDigits(text, pos, 2, &secs) || pos - secondStart != 2 || secs > 59)
            return false;
    }
    if (pos != text.size())
        return false;
    *seconds = static_cast<double>(hours * 3600 + minutes * 60 + secs);
    return true;
}

struct SortGridKey {
    std::string text;
    double value = 0;
    bool readable = true;
};

int SortGridCompareKeys(const SortGridKey& a, const SortGridKey& b, TSortStyle style)
{
    if (style == TSortStyle::ssNumeric || style == TSortStyle::ssDateTime || style == TSortStyle::ssTime) {
        if (!a.readable || !b.readable)
            return 0;
        return a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
    }
    const int order = a.text.compare(b.text);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

SortGridKey SortGridKeyOf(const std::string& text, TSortStyle style, bool caseSensitive, int currentYear)
{
    SortGridKey key;
    key.text = caseSensitive ? text : GridLowerText(text);
    switch (style) {
    case TSortStyle::ssNumeric:
        if (key.text.empty())
            key.value = -999999999999.0;
        else
            key.readable = ReadGridNumber(key.text, &key.value);
        break;
    case TSortStyle::ssDateTime:
        if (key.text.empty())
            key.value = -1;
        else
            key.readable = ReadGridDate(key.text, currentYear, &key.value);
        break;
    case TSortStyle::ssTime:
        key.readable = ReadGridTime(key.text, &key.value);
        break;
    default:
        break;
    }
    return key;
}

}  // namespace

char GridUpperChar(char c)
{
    const QChar upper = QChar(static_cast<unsigned char>(c)).toUpper();
    return upper.unicode() < 256 ? static_cast<char>(upper.unicode()) : c;
}

std::string GridLowerText(const std::string& text)
{
    std::string lower = text;
    for (char& c : lower) {
        const QChar down = QChar(static_cast<unsigned char>(c)).toLower();
        if (down.unicode() < 256)
            c = static_cast<char>(down.unicode());
    }
    return lower;
}

bool ReadGridNumber(const std::string& text, double* value)
{
    std::string trimmed = SortGridTrimmed(text);
    if (!trimmed.empty() && trimmed[0] == '+')
        trimmed.erase(0, 1);
    if (trimmed.empty() || trimmed[0] == '+')
        return false;
    // Only plain decimal forms: no "inf", "nan" or hexadecimal.
    for (char c : trimmed) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+'))
            return false;
    }
    double number = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto result = std::from_chars(trimmed.data(), end, number, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end)
        return false;
    *value = number;
    return true;
}

bool ReadGridDate(const std::string& text, int currentYear, double* value)
{
    const std::string trimmed = SortGridTrimmed(text);
    std::size_t pos = 0;
    long long first = 0, second = 0, third = 0;
    long long year = 0, month = 0, day = 0;
    const std::size_t firstStart = pos;
    if (!SortGridDigits(trimmed, pos, 4, &first) || pos >= trimmed.size())
        return false;
    const std::size_t firstLength = pos - firstStart;
    const char separator = trimmed[pos];
    if (separator == '-' && firstLength == 4) {
        ++pos;
        if (!SortGridDigits(trimmed, pos, 2, &second) || pos >= trimmed.size() || trimmed[pos] != '-')
            return false;
        ++pos;
        if (!SortGridDigits(trimmed, pos, 2, &third))
            return false;
        year = first, month = second, day = third;
    } else if (separator == '/' && firstLength <= 2) {
        ++pos;
        if (!SortGridDigits(trimmed, pos, 2, &second) || pos >= trimmed.size() || trimmed[pos] != '/')
            return false;
        const std::size_t yearStart = ++pos;
        if (!SortGridDigits(trimmed, pos, 4, &third))
            return false;
        const std::size_t yearLength = pos - yearStart;
        if (yearLength == 2) {
            // The hundred years that begin 50 years before the current year.
            const long long windowStart = currentYear - 50;
            third += windowStart - windowStart % 100;
            if (third < windowStart)
                third += 100;
        } else if (yearLength != 4) {
            return false;
        }
        year = third, month = second, day = first;
    } else {
        return false;
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > SortGridDaysInMonth(year, month))
        return false;
    double timeOfDay = 0;
    if (pos < trimmed.size()) {
        if (trimmed[pos] != ' ')
            return false;
        while (pos < trimmed.size() && trimmed[pos] == ' ')
            ++pos;
        if (!SortGridTimeAt(trimmed, pos, &timeOfDay))
            return false;
    }
    *value = static_cast<double>(SortGridDayNumber(year, month, day)) + timeOfDay / 86400.0;
    return true;
}

bool ReadGridTime(const std::string& text, double* value)
{
    return SortGridTimeAt(SortGridTrimmed(text), 0, value);
}

TSortStyle DetectColumnStyle(const std::vector<std::string>& texts, int currentYear)
{
    bool numbers = true;
    bool dates = true;
    for (const std::string& text : texts) {
        std::string cut = text;
        while (!cut.empty() && cut.back() == ' ')
            cut.pop_back();
        if (cut.empty())
            continue;
        double ignored = 0;
        numbers = numbers && ReadGridNumber(cut, &ignored);
        dates = dates && ReadGridDate(cut, currentYear, &ignored);
        if (!numbers && !dates)
            break;
    }
    if (numbers)
        return TSortStyle::ssNumeric;
    return dates ? TSortStyle::ssDateTime : TSortStyle::ssNormal;
}

std::vector<int> SortedOrder(const std::vector<std::string>& texts, TSortStyle style, bool caseSensitive,
                             TSortDirection direction, int currentYear)
{
    const int count = static_cast<int>(texts.size());
    std::vector<SortGridKey> keys;
    keys.reserve(texts.size());
    for (const std::string& text : texts)
        keys.push_back(SortGridKeyOf(text, style, caseSensitive, currentYear));
    const auto before = [&](int a, int b) {
        int order = SortGridCompareKeys(keys[a], keys[b], style);
        if (direction == TSortDirection::sdDescending)
            order = -order;
        return order != 0 ? order < 0 : a < b;
    };
    // A merge sort of our own: texts that cannot be read compare equal to everything, so the order
    // is not a strict weak ordering, and the standard sorts promise nothing for such an order.
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = i;
    std::vector<int> merged(count);
    for (int width = 1; width < count; width *= 2) {
        for (int left = 0; left < count; left += 2 * width) {
            const int middle = std::min(left + width, count);
            const int right = std::min(left + 2 * width, count);
            int i = left, j = middle, out = left;
            while (i < middle && j < right)
                merged[out++] = before(order[j], order[i]) ? order[j++] : order[i++];
            while (i < middle)
                merged[out++] = order[i++];
            while (j < right)
                merged[out++] = order[j++];
        }
        order.swap(merged);
    }
    return order;
}

std::string ShortenedHeaderText(const std::string& text, int maxWidth,
                                const std::function<int(const std::string&)>& measure)
{
    if (text.size() < 2 || measure(text) <= maxWidth)
        return text;
    std::string shown = text.substr(0, text.size() - 2) + "..";
    while (measure(shown) > maxWidth && shown.size() > 3) {
        shown.pop_back();
        shown[shown.size() - 2] = '.';
    }
    return shown;
}
