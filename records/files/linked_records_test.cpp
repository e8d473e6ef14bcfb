// Record files that are symbolic links: every write refuses them with a message and leaves both
// the link and the file it points to as they were.

// own
#include "core/settings/preferences.h"
#include "core/files/section_file.h"
#include "records/game_log/game_log.h"
#include "records/files/record_names.h"
#include "records/statistics/stat_store.h"
#include "tests/support/records_fixture.h"

// std
#include <functional>
#include <unistd.h>

namespace {

class LinkedRecordsTest : public RecordsFixture {
protected:
    // A file of the player's outside the data folder, which a link in the data folder points to.
    std::string outside = dataFolder.Root() + "documents/diary.txt";

    void LinkToOutside(const std::string& name)
    {
        ASSERT_EQ(::symlink(outside.c_str(), Path(name).c_str()), 0);
    }
    bool IsLink(const std::string& name) const { return IsSymbolicLink(Path(name)); }
};

TEST_F(LinkedRecordsTest, ALinkedRecordFileIsReportedAndTheFileOutsideIsUntouched)
{
    const std::string bobRecord = "Bob=000001 000000 000001 000000 000001 000000 000000000000 000000000000";
    struct Case {
        const char* what;
        const char* file;
        std::string outsideBytes;  // what the outside file holds (a file a write could go through to)
        std::function<void()> write;
    } cases[] = {
        {"statistics updated in place", StatFileName, "[Version]\r\nVersion=0300\r\n\r\n[0018]\r\n" + bobRecord + "\r\n",
         [] { UpdateGameStatistics(true); }},
        {"statistics of a new game rewritten whole", StatFileName, "[Version]\r\nVersion=0300\r\n",
         [this] {
             PlayGame(25, "Bob", 0);
             UpdateGameStatistics(false);
         }},
        {"game log appended", GameLogFileName, "a line of the player's own\r\n",
         [] { AppendGameLog(true, 60, {2025, 3, 5}, {0, 0, 0, 9, 5, 7}); }},
        {"preferences written", "Cfg.dat", "[Parameters]\r\nRun_Exe=7\r\n",
         [] { WritePreference("Parameters", "Run_Exe", "8"); }},
        {"link to a missing file", StatFileName, "", [] { UpdateGameStatistics(true); }},
    };
    // A failed preference write is reported once until a write works again: start from one that works.
    ASSERT_TRUE(WritePreference("Parameters", "Run_Exe", "1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyDataFolder();
        QFile::remove(QString::fromStdString(outside));
        if (!c.outsideBytes.empty()) {
            ASSERT_TRUE(WriteFileAtomically(outside, c.outsideBytes));
        }
        LinkToOutside(c.file);
        services.messages.shown.clear();
        c.write();
        c.write();

        EXPECT_TRUE(IsLink(c.file));
        EXPECT_EQ(ReadFileBytes(outside).value_or(""), c.outsideBytes);
        ASSERT_FALSE(services.messages.Texts().empty());
        EXPECT_NE(services.messages.Texts()[0].find(Path(c.file) + " is a link to another file"), std::string::npos)
            << services.messages.Texts()[0];
    }
}

TEST_F(LinkedRecordsTest, EveryWriteOfASectionFileRefusesALinkWithOneMessage)
{
    const std::string before = "\r\n[A]\r\nk=old\r\n";
    const std::string file = Path(StatFileName);
    struct Case {
        const char* what;
        std::function<bool()> write;
    } cases[] = {
        {"value in place", [&] { return WriteSectionValue(file, "A", "k", "new"); }},
        {"value rewritten", [&] { return WriteSectionValue(file, "A", "k", "longer"); }},
        {"new section", [&] { return WriteSectionValue(file, "B", "k", "v"); }},
        {"lines in place", [&] { return WriteSectionInPlace(file, "A", {"k"}, {"new"}); }},
        {"section replaced", [&] { return ReplaceSection(file, "A", {"v"}, {"k"}); }},
        {"section appended", [&] { return AppendSection(file, "B", {"v"}, {"k"}); }},
        {"column replaced", [&] { return ReplaceColumnInFile(file, 1, "k", nullptr, "j"); }},
        {"file replaced", [&] { return ReplaceRecordFile(file, "new"); }},
        {"bytes appended", [&] { return AppendToRecordFile(file, "new\r\n", true); }},
        {"created empty", [&] { return CreateEmptyFile(file); }},
    };
    ASSERT_TRUE(WriteFileAtomically(outside, before));
    LinkToOutside(StatFileName);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.messages.shown.clear();
        EXPECT_FALSE(c.write());
        EXPECT_EQ(ReadFileBytes(outside).value_or(""), before);
        EXPECT_TRUE(IsLink(StatFileName));
        if (std::string(c.what) != "created empty") {
            EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{LinkedRecordProblem(file)});
        }
    }
    // Readers take the link for a missing file.
    std::string value;
    EXPECT_FALSE(ReadSectionValue(nullptr, file, "A", value, "<default>", "k"));
    EXPECT_EQ(value, "<default>");
    std::vector<std::string> sections;
    ListSections(file, sections);
    EXPECT_TRUE(sections.empty());
}

}  // namespace
