// own
#include "core/text/record_name.h"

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

TEST(RecordNameTest, PlayerNamesAreRefusedWithTheirReason)
{
    const std::string characters = PlayerNameCharactersMessage;
    struct Case {
        const char* what;
        QString name;
        std::string message;  // "" when the name can be used; else the start of the message
    } cases[] = {
        {"plain name", "Player 1", ""},
        {"Latin-1 letters", QString::fromUtf8("Jos\xc3\xa9"), ""},
        {"30 characters", QString(30, 'a'), ""},
        {"empty", "", "Please enter at least 1 character."},
        {"slash", "a/b", characters},
        {"plus", "a+b", characters},
        {"semicolon", "a;b", characters},
        {"colon", "C:", characters},
        {"31 characters", QString(31, 'a'), "A Player name has at most 30 characters."},
        {"parent folder", "..", "This Player name cannot be used. The name must not begin or end with a dot."},
        {"opening bracket", "[x", "This Player name cannot be used."},
        {"the files' own section", "Version", "This Player name cannot be used."},
        {"control character", "a\tb", "This Player name cannot be used."},
        {"leading blank", " Bob", "This Player name cannot be used."},
        {"trailing blank", "Bob ", "This Player name cannot be used."},
        {"beyond Latin-1", QString::fromUtf8("\xe6\x9d\x8e"), "This Player name cannot be used."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problem = PlayerNameProblem(c.name);
        if (c.message.empty()) {
            EXPECT_FALSE(problem) << *problem;
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->substr(0, c.message.size()), c.message);
        EXPECT_FALSE(IsValidPlayerName(c.name.toLatin1().toStdString()));
    }
    EXPECT_EQ(characters, "A Player name cannot contain any of the following characters: \\ / : * ? \" < > |");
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
