// own
#include "core/text/text_helpers.h"

// std
#include <gtest/gtest.h>

namespace {

TEST(TextHelpers, CuttingAndFilling)
{
    struct Case {
        const char* what;
        std::string got;
        std::string expected;
    };
    const Case cases[] = {
        {"StuffText replaces the length at the position", StuffText("abcdef", 3, 2, "XY"), "abXYef"},
        {"StuffText with length 0 inserts", StuffText("abcdef", 3, 0, "XY"), "abXYcdef"},
        {"StuffText past the end appends", StuffText("abc", 10, 2, "XY"), "abcXY"},
        {"StuffText whose length runs past the end drops the rest", StuffText("abcdef", 5, 10, "X"), "abcdX"},
        {"StuffText at position 1", StuffText("abc", 1, 1, "Z"), "Zbc"},
        {"RightStr of 0 is empty", RightStr("abc", 0), ""},
        {"RightStr shorter than the text", RightStr("abcdef", 2), "ef"},
        {"RightStr longer than the text gives the text", RightStr("abc", 5), "abc"},
        {"RightStr of a negative count is empty", RightStr("abc", -1), ""},
        {"RepeatChar", RepeatChar('x', 3), "xxx"},
        {"RepeatChar of 0", RepeatChar('x', 0), ""},
        {"Spaces", Spaces(2), "  "},
        {"PadRight cuts", PadRight("abc", 2), "ab"},
        {"PadRight fills", PadRight("abc", 5), "abc  "},
        {"ReplaceChar with a longer text", ReplaceChar('\\', "/", "a\\b\\c"), "a/b/c"},
        {"ReplaceChar with nothing removes", ReplaceChar(',', "", "1,2,,3"), "123"},
        {"TrimRightSpaces keeps tabs", TrimRightSpaces("ab \t  "), "ab \t"},
        {"TrimRightSpaces of blanks only", TrimRightSpaces("   "), ""},
        {"TrimLeftSpaces", TrimLeftSpaces("  a b "), "a b "},
        {"TrimSpaces keeps inner blanks and tabs", std::string(TrimSpaces(" \ta b\t  ")), "\ta b\t"},
        {"TrimSpaces of blanks only", std::string(TrimSpaces("   ")), ""},
        {"AsciiLower leaves Latin-1 letters alone", AsciiLower("Ver\xC4sION-Z"), "ver\xC4sion-z"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(TextHelpers, IndexOfTrimmedIgnoresTrailingBlanksOnBothSides)
{
    const std::vector<std::string> list = {"Klondike", "Spider  ", " FreeCell", "Spider"};
    EXPECT_EQ(IndexOfTrimmed(list, "Spider"), 1);
    EXPECT_EQ(IndexOfTrimmed(list, "Klondike   "), 0);
    EXPECT_EQ(IndexOfTrimmed(list, "FreeCell"), -1) << "leading blanks count";
    EXPECT_EQ(IndexOfTrimmed({}, "x"), -1);
}

TEST(TextHelpers, ExtractSectionCollectsEverySectionWithTheHeader)
{
    const std::vector<std::string> lines = {"[Sect1]", "a", "b", "[Sect2]", "c", "[Sect1]", "d", "[Other"};
    EXPECT_EQ(ExtractSection(lines, "[Sect1]"), (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_EQ(ExtractSection(lines, "[Sect2]"), (std::vector<std::string>{"c"}));
    EXPECT_TRUE(ExtractSection(lines, "[None]").empty());
}

TEST(TextHelpers, CharacterClassTests)
{
    struct Case {
        const char* text;
        bool digits;
        bool zeros;
        bool fileName;
        bool emailPart;
    };
    const Case cases[] = {
        {"", true, true, true, true},
        {"0000", true, true, true, true},
        {"0120", true, false, true, true},
        {"12a", false, false, true, true},
        {"Player 1", false, false, true, false},
        {"a/b", false, false, false, false},
        {"a;b", false, false, false, false},
        {"a=b", false, false, false, false},
        {"a+b", false, false, false, false},
        {"what?", false, false, false, false},
        {"john.doe_1-x", false, false, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAllDigits(c.text), c.digits) << c.text;
        EXPECT_EQ(IsAllZeros(c.text), c.zeros) << c.text;
        EXPECT_EQ(IsValidFileName(c.text), c.fileName) << c.text;
        EXPECT_EQ(IsValidEmailPart(c.text), c.emailPart) << c.text;
    }
}

TEST(TextHelpers, EmailAddresses)
{
    struct Case {
        const char* address;
        bool valid;
        const char* why;
    };
    const Case cases[] = {
        {"ann@example.com", true, "plain address"},
        {"ann.lee@mail.example.org", true, "dots in both parts"},
        {"ann@example.c", false, "domain ends in a dot and one letter"},
        {"ann@example.", false, "domain ends in a dot"},
        {"ann@.example.com", false, "domain begins with a dot"},
        {"ann@exa", false, "domain without a dot"},
        {"ann@a.b", false, "domain of 3 characters"},
        {"ann..lee@example.com", false, "two dots"},
        {"annexample.com", false, "no @"},
        {"ann@ex@ample.com", false, "a second @"},
        {"an n@example.com", false, "blank"},
        {"@example.com", false, "nobody before the @"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidEmail(c.address), c.valid) << c.why << ": " << c.address;
}

}  // namespace
