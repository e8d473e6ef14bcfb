// own
#include "core/text/code_logs.h"

// std
#include <gtest/gtest.h>

namespace {

class CodeLogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearCodeList(CodeLog::Undo);
        ClearCodeList(CodeLog::Redo);
    }
    void TearDown() override { SetUp(); }
};

TEST_F(CodeLogsTest, DropLastGroup)
{
    struct Case {
        const char* what;
        std::string log, after;
    };
    const Case cases[] = {
        {"a log of one group becomes empty", "005,", ""},
        {"an empty group before it keeps its comma", ",005,", ","},
        {"the empty log stays empty", "", ""},
        {"longer logs keep everything up to the comma before the last group", "002,,004,", "002,,"},
        {"a log without a final comma loses its tail", "002,004", "002,"},
    };
    for (const Case& c : cases) {
        SetCodeList(CodeLog::Redo, c.log);
        DropLastGroup(CodeLog::Redo);
        EXPECT_EQ(GetCodeList(CodeLog::Redo), c.after) << c.what;
    }
}

TEST_F(CodeLogsTest, LastGroupCountsAndReplacement)
{
    SetCodeList(CodeLog::Undo, ",,004,");
    EXPECT_EQ(LastCodeGroup(CodeLog::Undo), "004");
    SetCodeList(CodeLog::Undo, "004,");
    EXPECT_EQ(LastCodeGroup(CodeLog::Undo), "004");
    EXPECT_TRUE(CodeInLastGroup(CodeLog::Undo, 4));
    EXPECT_FALSE(CodeInLastGroup(CodeLog::Undo, 2));

    SetCodeList(CodeLog::Undo, "002,,002004,");
    EXPECT_EQ(CountCodeInGroups(CodeLog::Undo, 2), 2);
    EXPECT_EQ(CountCodeInGroups(CodeLog::Undo, 4), 1);
    EXPECT_EQ(CountCodeInGroups(CodeLog::Redo, 2), 0);  // the logs are separate

    ReplaceLastGroup(3);
    EXPECT_EQ(GetCodeList(CodeLog::Undo), "002,,003,");
    EXPECT_EQ(CodeListLength(CodeLog::Undo), 9);
}

TEST_F(CodeLogsTest, AppendAndDropGroupBeforeLast)
{
    AppendCodeGroup(CodeLog::Undo, "");
    AppendCodeGroup(CodeLog::Undo, "002");
    AppendCodeGroup(CodeLog::Undo, "004");
    EXPECT_EQ(GetCodeList(CodeLog::Undo), ",002,004,");
    DropGroupBeforeLast(CodeLog::Undo);
    EXPECT_EQ(GetCodeList(CodeLog::Undo), ",004,");
    // Any log number but 1 is the redo log.
    AppendCodeGroup(7, "002");
    EXPECT_EQ(GetCodeList(CodeLog::Redo), "002,");
}

}  // namespace
