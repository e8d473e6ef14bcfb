// own
#include "core/record_name.h"

// std
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(RecordNameTest, NamesThatCannotNameARecord)
{
    struct Case {
        const char* what;
        std::string name;
        bool valid;
    } cases[] = {
        {"plain name", "Bob", true},
        {"blanks and Latin-1 letters inside",
         "Jos\xe9 Mar\xed"
         "a",
         true},
        {"dot inside", "Dr. Who", true},
        {"empty", "", false},
        {"slash", "a/b", false},
        {"backslash", "a\\b", false},
        {"parent folder", "..", false},
        {"leading dot", ".hidden", false},
        {"trailing dot", "Bob.", false},
        {"opening bracket", "[Bob", false},
        {"closing bracket", "Bob]", false},
        {"equals sign", "a=b", false},
        {"line break", "a\r\nb", false},
        {"tab", "a\tb", false},
        {"NUL", std::string("a\0b", 3), false},
        {"C1 control", "a\x85z", false},
        {"leading blank", " Bob", false},
        {"trailing blank", "Bob ", false},
        {"the files' own section", "Version", false},
        {"the files' own section in capitals", "VERSION", false},
        {"a longer name beginning so", "Versionary", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsValidRecordName(c.name), c.valid);
        if (!c.valid) {
            EXPECT_FALSE(RecordNameProblem(c.name)->empty());
        }
    }
}

TEST(RecordNameTest, TypedNamesMustFitInLatin1)
{
    EXPECT_FALSE(RecordNameProblem(QString::fromUtf8("Jos\xc3\xa9")));
    EXPECT_TRUE(RecordNameProblem(QString::fromUtf8("\xe6\x9d\x8e")));
    EXPECT_TRUE(RecordNameProblem(QString::fromUtf8("a/b")));
}

TEST(RecordNameTest, PathsStayInsideTheFolder)
{
    EXPECT_EQ(PathInFolder("/data", "Stat.dat"), "/data/Stat.dat");
    EXPECT_EQ(PathInFolder("/data/", "Stat.dat"), "/data/Stat.dat");
    for (const std::string& bad :
         std::vector<std::string>{"", ".", "..", "../x", "a/b", "a\\b", std::string("a\0b", 3)})
        EXPECT_FALSE(PathInFolder("/data", bad)) << bad;
}

}  // namespace
