// own
#include "core/text/number_format.h"

// std
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The text of a number at the width: zeros in front, a minus sign first, asterisks when too long.
std::string FitFixedWidth(std::string digits, bool negative, int width)
{
    const std::size_t length = digits.size() + (negative ? 1 : 0);
    const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
    if (length > w)
        return std::string(w, '*');
    return (negative ? "-" : "") + std::string(w - length, '0') + digits;
}

std::string TwoDigitsOf(std::int64_t n) { return IntToStrPadded(n, 2); }

}  // namespace

std::string FormatFixed(int width, int decimals, double number)
{
    if (decimals < 0)
        decimals = 0;
    if (!std::isfinite(number))
        return std::string(width > 0 ? static_cast<std::size_t>(width) : 0, '*');
    // Round halves away from zero on the decimal scale before printing; std::to_chars never
    // looks at the locale.
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(std::fabs(number) * scale) / scale;
    const bool negative = number < 0 && rounded != 0.0;
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return std::string(width > 0 ? static_cast<std::size_t>(width) : 0, '*');
    return FitFixedWidth(std::string(buffer, result.ptr), negative, width);
}

std::string IntToStrPadded(std::int64_t number, int width)
{
    const bool negative = number < 0;
    // Unsigned magnitude so that the smallest 64-bit number does not overflow.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    return FitFixedWidth(std::to_string(magnitude), negative, width);
}

std::int64_t IntPower(std::int64_t base, int exponent)
{
    std::int64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    std::int64_t product = static_cast<std::int64_t>(a) * b;
    std::int64_t divisor = c;
    if (divisor < 0) {
        divisor = -divisor;
        product = -product;
    }
    const std::int64_t half = divisor / 2;
    const std::int64_t result = product >= 0 ? (product + half) / divisor : (product - half) / divisor;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(result);
}

std::string SecondsToHMS(std::int64_t seconds, int hourWidth)
{
    const std::string text = IntToStrPadded(seconds / 3600, hourWidth) + ":" + TwoDigitsOf((seconds % 3600) / 60) +
                             ":" + TwoDigitsOf(seconds % 60);
    if (text.compare(0, 2, "**") == 0)
        return "99:99:99";
    return text;
}

void DatePart(const std::string& text, int kind, std::string& out)
{
    auto at = [&text](int column) {
        return column >= 1 && static_cast<std::size_t>(column) <= text.size()
                   ? text.substr(static_cast<std::size_t>(column - 1), 1)
                   : std::string();
    };
    std::string result;
    switch (kind) {
        case 1:
        case 2:
            for (int start : {2, 5, 8})
                result += at(start + kind - 1) + at(start + kind);
            break;
        case 3:
        case 4:
            for (int i = 0; i < 12; ++i)
                result += at((kind == 3 ? 3 : 2) + 2 * i);
            break;
        default:
            return;
    }
    out = result;
}
