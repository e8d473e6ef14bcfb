// own
#include "core/text/number_format.h"
#include "tests/support/scoped_process_locale.h"

// std
#include <gtest/gtest.h>

namespace {

struct FormattedCase {
    const char* what;
    std::string (*make)();
    const char* expected;
};

const FormattedCase kFormattedCases[] = {
    {"FormatFixed (4, 0, -1): minus sign, then zeros", [] { return FormatFixed(4, 0, -1); }, "-001"},
    {"FormatFixed (3, 0, 1234): too long", [] { return FormatFixed(3, 0, 1234); }, "***"},
    {"FormatFixed (6, 2, 1.5)", [] { return FormatFixed(6, 2, 1.5); }, "001.50"},
    {"FormatFixed (6, 2, -1.5)", [] { return FormatFixed(6, 2, -1.5); }, "-01.50"},
    {"FormatFixed rounds halves away from zero", [] { return FormatFixed(3, 0, 12.5); }, "013"},
    {"FormatFixed rounds negative halves away from zero", [] { return FormatFixed(4, 0, -12.5); }, "-013"},
    {"FormatFixed of a small negative that rounds to 0 has no sign", [] { return FormatFixed(3, 1, -0.04); }, "0.0"},
    {"FormatFixed exactly the width", [] { return FormatFixed(5, 1, 123.44); }, "123.4"},
    {"IntToStrPadded (-1, 4)", [] { return IntToStrPadded(-1, 4); }, "-001"},
    {"IntToStrPadded (12345, 4)", [] { return IntToStrPadded(12345, 4); }, "****"},
    {"IntToStrPadded (18, 4)", [] { return IntToStrPadded(18, 4); }, "0018"},
    {"IntToStrPadded (0, 3)", [] { return IntToStrPadded(0, 3); }, "000"},
    {"IntToStrPadded (-1000, 4): the sign does not fit", [] { return IntToStrPadded(-1000, 4); }, "****"},
    {"SecondsToHMS (3725, 2)", [] { return SecondsToHMS(3725, 2); }, "01:02:05"},
    {"SecondsToHMS (360000, 2): hours do not fit", [] { return SecondsToHMS(360000, 2); }, "99:99:99"},
    {"SecondsToHMS (359999, 2): the last that fits", [] { return SecondsToHMS(359999, 2); }, "99:59:59"},
    {"SecondsToHMS (59, 1)", [] { return SecondsToHMS(59, 1); }, "0:00:59"},
    {"SecondsToHMS (7200, 3)", [] { return SecondsToHMS(7200, 3); }, "002:00:00"},
};

// Every text that may be stored comes out the same under an English and a German locale.
TEST(NumberFormat, TextsAreTheSameUnderEveryLocale)
{
    for (bool german : {false, true}) {
        ScopedProcessLocale locale(german);
        for (const FormattedCase& c : kFormattedCases)
            EXPECT_EQ(c.make(), c.expected) << c.what << (german ? " (German locale)" : " (English locale)");
    }
}

TEST(NumberFormat, PowersAndBounds)
{
    EXPECT_EQ(IntPower(2, 10), 1024);
    EXPECT_EQ(IntPower(7, 0), 1);
    EXPECT_EQ(IntPower(-3, 3), -27);
    EXPECT_EQ(IntPower(5, -1), 1);
    EXPECT_EQ(IntMax(-1, 3), 3);
    EXPECT_EQ(IntMin(-1, 3), -1);
}

TEST(NumberFormat, MulDivRoundsToNearestWithHalvesAwayFromZero)
{
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {1, 1, 2, 1},    // 0.5 rounds up
        {-1, 1, 2, -1},  // -0.5 rounds away from zero
        {1, -1, 2, -1},
        {3, 1, 4, 1},  // 0.75
        {1, 1, 4, 0},  // 0.25
        {255, 255, 256, 254},
        {-255, 255, 256, -254},
        {256, 480, 256, 480},            // the last gradient band reaches the edge exactly
        {5, 7, -2, -18},                 // -17.5 away from zero
        {1, 1, 0, -1},                   // division by zero
        {2000000000, 4, 1, -1},          // does not fit
        {2000000000, 4, 8, 1000000000},  // the product may exceed 32 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

TEST(NumberFormat, DatePartTakesFixedColumns)
{
    //                        1234567890123456789012345
    const std::string text = "a12b34c56d78e90f12g34h56i";
    struct Case {
        int kind;
        const char* expected;
    };
    const Case cases[] = {
        {1, "123456"},
        {2, "2b4c6d"},
        {3, "23c67e01g45i"},
        {4, "1b45d89f23h6"},
    };
    for (const Case& c : cases) {
        std::string out = "unchanged";
        DatePart(text, c.kind, out);
        EXPECT_EQ(out, c.expected) << "kind " << c.kind;
    }
    std::string out = "unchanged";
    DatePart(text, 5, out);
    EXPECT_EQ(out, "unchanged");
    DatePart("a1", 1, out);
    EXPECT_EQ(out, "1") << "columns past the end give nothing";
}

}  // namespace
