// own
#include "core/text/substitution.h"

// std
#include <gtest/gtest.h>

namespace {

TEST(SubstitutionTest, TableIsPinned)
{
    // The games file is written with these values; changing them makes every file unreadable.
    EXPECT_EQ(SubstitutionFirst, 33);
    EXPECT_EQ(SubstitutionLast, 126);
    EXPECT_EQ(SubstitutionThreshold, 80);
    EXPECT_EQ(SubstitutionShift, 47);
    EXPECT_EQ(SubstituteText("0123456789"), "_`abcdefgh");
    EXPECT_EQ(SubstituteText("018 Spider"), "_`g $A:56C");
    EXPECT_EQ(SubstituteText("-1"), "\\`");
    EXPECT_EQ(SubstituteText("[Sect1]"), ",$64E`.");
}

TEST(SubstitutionTest, EveryByteComesBackAfterTwoPasses)
{
    const auto& table = SubstitutionTable();
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(table[table[static_cast<std::size_t>(c)]], c) << "byte " << c;
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    EXPECT_EQ(SubstituteText(SubstituteText(all)), all);
}

TEST(SubstitutionTest, LineStructureAndBlanksStay)
{
    // Blanks pad the fields and line breaks end the lines: neither may move.
    EXPECT_EQ(SubstituteText(" \r\n\t"), " \r\n\t");
    // Latin-1 letters are left alone, printable ASCII stays printable.
    EXPECT_EQ(SubstituteText("\xE9"), "\xE9");
    for (int c = 33; c <= 126; ++c) {
        const int s = SubstitutionTable()[static_cast<std::size_t>(c)];
        EXPECT_TRUE(s >= 33 && s <= 126) << c;
        EXPECT_NE(s, c) << c;
    }
}

}  // namespace
