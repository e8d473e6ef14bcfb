// own
#include "core/files/section_file.h"
#include "core/files/safe_file.h"
#include "tests/support/fake_services.h"
#include "tests/support/file_size_kill.h"

// Qt
#include <QDir>
#include <QTemporaryDir>

// std
#include <cerrno>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class SectionFileTest : public ::testing::Test {
protected:
    ScopedFakeServices services;
    QTemporaryDir dir;
    std::string path = dir.path().toStdString() + "/Stat.dat";

    void Write(const std::string& bytes) { ASSERT_TRUE(WriteFileAtomically(path, bytes)); }
    std::string Read() const { return ReadFileBytes(path).value_or("<missing>"); }
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    std::string Value(const std::string& section, const std::string& key)
    {
        std::string value;
        ReadSectionValue(nullptr, path, section, value, "<default>", key);
        return value;
    }
};

TEST_F(SectionFileTest, HeaderIsFoundWhereverItFallsAgainstTheBlockBoundary)
{
    // The header "[0018]" starts a few bytes before, at, and after the first 8192-byte boundary.
    for (const std::size_t start : {std::size_t{8180}, std::size_t{8187}, std::size_t{8190}, std::size_t{8192},
                                    std::size_t{8195}, std::size_t{16380}}) {
        SCOPED_TRACE(start);
        std::string bytes = "\r\n[Version]\r\nVersion=0300\r\n";
        while (bytes.size() < start - 2)
            bytes += "x";
        bytes.resize(start - 2, 'x');
        bytes += "\r\n[0018]\r\nBob=000001\r\n";
        Write(bytes);
        std::int64_t offset = -1;
        EXPECT_TRUE(FindInFile(nullptr, path, "[0018]", offset));
        EXPECT_EQ(offset, static_cast<std::int64_t>(start));
        EXPECT_EQ(Value("0018", "Bob"), "000001");
    }
}

TEST_F(SectionFileTest, ReadSectionValueCases)
{
    Write(
        "\r\n[Version]\r\nVersion=0300\r\n"
        "\r\n[0018]\r\nBob=000001   \r\nAnn =000002\r\nEve=x[0002]\r\nnot[0003]\r\n"
        "\r\n[0002]\r\nBob=222222\r\n"
        "\r\n[0019]\r\nBob=last section, no line end");
    struct Case {
        const char* what;
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"value without its trailing blanks", "0018", "Bob", "000001"},
        {"a blank before = is no key line", "0018", "Ann", "<default>"},
        {"missing key", "0018", "Zed", "<default>"},
        {"missing section", "0001", "Bob", "<default>"},
        {"a header inside a value is not a header", "0002", "Bob", "222222"},
        {"a header not at a line start is not a header", "0003", "Bob", "<default>"},
        {"the last section reaches the end of the file", "0019", "Bob", "last section, no line end"},
        {"a key is not found in the next section", "Version", "Bob", "<default>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Value(c.section, c.key), c.expected);
    }
}

TEST_F(SectionFileTest, ReadersAcceptLfAndLoneCrLineEnds)
{
    for (const std::string& eol : {std::string("\n"), std::string("\r")}) {
        Write(eol + "[0018]" + eol + "Bob=000001" + eol + eol + "[0019]" + eol + "Bob=000002" + eol);
        EXPECT_EQ(Value("0018", "Bob"), "000001");
        EXPECT_EQ(Value("0019", "Bob"), "000002");
        std::vector<std::string> sections;
        ListSections(path, sections);
        EXPECT_EQ(sections, (std::vector<std::string>{"0018", "0019"}));
    }
}

TEST_F(SectionFileTest, ReadSectionValuesFillsWhatItFindsAndTellsWhetherAllWereThere)
{
    Write("\r\n[S]\r\nA=1\r\nB= 2 \r\n\r\n[T]\r\nC=3\r\n");
    std::vector<std::string> values;
    EXPECT_TRUE(ReadSectionValues(path, "S", {"A", "B"}, values, {"a", "b"}));
    EXPECT_EQ(values, (std::vector<std::string>{"1", " 2 "}));
    EXPECT_FALSE(ReadSectionValues(path, "S", {"A", "C"}, values, {"a", "c"}));
    EXPECT_EQ(values, (std::vector<std::string>{"1", "c"}));
    EXPECT_FALSE(ReadSectionValues(dir.path().toStdString() + "/none", "S", {"A"}, values, {"a"}));
    EXPECT_EQ(values, (std::vector<std::string>{"a"}));
}

TEST_F(SectionFileTest, KeysAndSectionsInFileOrder)
{
    Write("\r\n[Version]\r\nVersion=0300\r\n\r\n[0018]\r\nBob =1\r\nAnn=2\r\nno key here\r\n\r\n[0019]\r\nEve=3\r\n");
    std::vector<std::string> list;
    ReadSectionKeys(path, "0018", list);
    EXPECT_EQ(list, (std::vector<std::string>{"Bob", "Ann"}));
    ListSections(path, list);
    EXPECT_EQ(list, (std::vector<std::string>{"Version", "0018", "0019"}));
    ListSections(dir.path().toStdString() + "/none", list);
    EXPECT_TRUE(list.empty());
}

TEST_F(SectionFileTest, OverwritingAKeyOfTheSameLengthChangesOnlyItsBytes)
{
    const std::string before = "\r\n[0018]\r\nBob=000001\r\nAnn=000002\r\n\r\n[0019]\r\nBob=000003\r\n";
    Write(before);
    ASSERT_TRUE(WriteSectionValue(path, "0018", "Ann", "999999"));
    std::string expected = before;
    expected.replace(before.find("000002"), 6, "999999");
    EXPECT_EQ(Read(), expected);
}

TEST_F(SectionFileTest, WriteSectionValueCases)
{
    const std::string start = "\r\n[0018]\r\nBob=000001\r\n\r\n[0019]\r\nBob=000003\r\n";
    struct Case {
        const char* what;
        const char* section;
        const char* key;
        const char* value;
        const char* expected;
    } cases[] = {
        {"a new key lands last in its section, with an empty line after it", "0018", "Ann", "000002",
         "\r\n[0018]\r\nBob=000001\r\nAnn=000002\r\n\r\n[0019]\r\nBob=000003\r\n"},
        {"a new key in the last section", "0019", "Ann", "000002",
         "\r\n[0018]\r\nBob=000001\r\n\r\n[0019]\r\nBob=000003\r\nAnn=000002\r\n\r\n"},
        {"a value of another length rewrites the section", "0018", "Bob", "12",
         "\r\n[0018]\r\nBob=12\r\n\r\n[0019]\r\nBob=000003\r\n"},
        {"a missing section is appended", "0020", "Bob", "000004",
         "\r\n[0018]\r\nBob=000001\r\n\r\n[0019]\r\nBob=000003\r\n\r\n[0020]\r\nBob=000004\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(start);
        ASSERT_TRUE(WriteSectionValue(path, c.section, c.key, c.value));
        EXPECT_EQ(Read(), c.expected);
        EXPECT_EQ(Entries(), QStringList{"Stat.dat"});
    }
}

// Several keys of one section stored together give what one key after the other gives, in one
// write of the file: the file's inode tells a rewrite (a new file renamed over it) from a write in
// place.
TEST_F(SectionFileTest, WriteSectionValuesStoresSeveralKeysInOneWrite)
{
    const std::string start = "\r\n[0018]\r\nBob=000001\r\nAnn=000002\r\n\r\n[0019]\r\nBob=000003\r\n";
    const auto inode = [this] {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_ino) : -1LL;
    };
    // Ann's line a page away from Bob's: no one write in place holds both.
    std::string apart = "\r\n[0018]\r\nBob=000001\r\n";
    for (int i = 0; i < 300; ++i)
        apart += "P" + std::to_string(1000 + i) + "=000000\r\n";
    apart += "Ann=000002\r\n\r\n[0019]\r\nBob=000003\r\n";
    std::string apartExpected = apart;
    apartExpected.replace(apartExpected.find("Bob=000001"), 10, "Bob=999991");
    apartExpected.replace(apartExpected.find("Ann=000002"), 10, "Ann=999992");
    apartExpected.insert(apartExpected.find("[0019]"), "\r\n");  // the rewritten section's empty line
    apartExpected.erase(apartExpected.find("\r\n\r\n\r\n[0019]"), 2);
    struct Case {
        const char* what;
        std::vector<std::string> keys, values;
        std::string expected;
        bool inPlace;
        std::string before = {};  // the default start when empty
    } cases[] = {
        {"both lines keep their lengths: written in place", {"Bob", "Ann"}, {"999991", "999992"},
         "\r\n[0018]\r\nBob=999991\r\nAnn=999992\r\n\r\n[0019]\r\nBob=000003\r\n", true},
        {"one changes its length: one rewrite of the section", {"Ann", "Bob"}, {"7", "999991"},
         "\r\n[0018]\r\nBob=999991\r\nAnn=7\r\n\r\n[0019]\r\nBob=000003\r\n", false},
        {"a new key goes last", {"Cid", "Bob"}, {"000009", "999991"},
         "\r\n[0018]\r\nBob=999991\r\nAnn=000002\r\nCid=000009\r\n\r\n[0019]\r\nBob=000003\r\n", false},
        {"the lines lie a page apart: one replacement of the file", {"Bob", "Ann"}, {"999991", "999992"},
         apartExpected, false, apart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string first = c.before.empty() ? start : c.before;
        Write(first);
        for (std::size_t k = 0; k < c.keys.size(); ++k)
            ASSERT_TRUE(WriteSectionValue(path, "0018", c.keys[k], c.values[k]));
        const std::string oneByOne = Read();
        Write(first);
        const long long before = inode();
        ASSERT_TRUE(WriteSectionValues(path, "0018", c.keys, c.values));
        EXPECT_EQ(Read(), oneByOne) << "the same as one key after the other";
        EXPECT_EQ(Read(), c.expected);
        EXPECT_EQ(inode() == before, c.inPlace);
        EXPECT_EQ(Entries(), QStringList{"Stat.dat"});
    }
    Write(start);
    ASSERT_TRUE(WriteSectionValues(path, "0020", {"Bob", "Ann"}, {"1", "2"}));
    EXPECT_EQ(Read(), start + "\r\n[0020]\r\nBob=1\r\nAnn=2\r\n") << "a missing section is appended with both";
    EXPECT_FALSE(WriteSectionValues(path, "0018", {"Bob"}, {})) << "a value for every key";
}

// A read that fails is a failure, whichever call fails: never the end of the file, a missing
// section or key. The readers give their defaults with it, and a writer that reads first writes
// nothing.
TEST_F(SectionFileTest, AFailedCallOfAReadIsAFailureNotAnEndOfTheFile)
{
    // The section starts past the first block: finding it takes a second read at an offset.
    std::string bytes = "\r\n[Version]\r\nVersion=0300\r\n";
    while (bytes.size() < 9000)
        bytes += "\r\n[F" + std::to_string(bytes.size()) + "]\r\nk=v\r\n";
    bytes += "\r\n[0018]\r\nBob=000001\r\nAnn=000002\r\n";
    Write(bytes);
    std::string value;
    std::vector<std::string> values;
    std::vector<std::string> list;
    std::int64_t offset = 0;
    struct Reader {
        const char* what;
        std::function<SectionRead()> read;
        std::function<bool()> defaults;  // the output holds the defaults only
    } readers[] = {
        {"ReadSectionValue", [&] { return ReadSectionValue(nullptr, path, "0018", value, "<d>", "Ann"); },
         [&] { return value == "<d>"; }},
        {"ReadSectionValues", [&] { return ReadSectionValues(path, "0018", {"Bob", "Ann"}, values, {"b", "a"}); },
         [&] { return values == std::vector<std::string>{"b", "a"}; }},
        {"ReadSectionKeys", [&] { return ReadSectionKeys(path, "0018", list); }, [&] { return list.empty(); }},
        {"FindInFile", [&] { return FindInFile(nullptr, path, "Ann=", offset); }, [] { return true; }},
        {"ListSections", [&] { return ListSections(path, list); }, [&] { return list.empty(); }},
    };
    const struct {
        const char* what;
        FileCall call;
        FaultOccurrence occurrence;
    } faults[] = {
        {"the open", FileCall::Open, FaultOccurrence::First()},
        {"the second read at an offset", FileCall::Pread, FaultOccurrence::Nth(2)},
        {"every read at an offset", FileCall::Pread, FaultOccurrence::Every()},
        {"every read", FileCall::Read, FaultOccurrence::Every()},
    };
    for (const Reader& reader : readers) {
        SetFileCallFault({});
        const SectionRead sound = reader.read();
        EXPECT_EQ(sound.file, FileReadStatus::Read) << reader.what;
        EXPECT_TRUE(sound.found) << reader.what;
        for (const auto& fault : faults) {
            SCOPED_TRACE(std::string(reader.what) + ", " + fault.what + " failing");
            int hits = 0;
            SetFileCallFault(CountedFaultOnFile(fault.call, path, fault.occurrence, EIO, hits));
            const SectionRead read = reader.read();
            SetFileCallFault({});
            if (hits == 0)
                continue;  // this reader makes no such call
            EXPECT_TRUE(read.Failed());
            EXPECT_FALSE(read.found);
            EXPECT_EQ(read.error, EIO);
            EXPECT_TRUE(reader.defaults());
        }
    }
    for (const auto& fault : faults) {
        SCOPED_TRACE(std::string("writing, ") + fault.what + " failing");
        services.messages.shown.clear();
        int hits = 0;
        SetFileCallFault(CountedFaultOnFile(fault.call, path, fault.occurrence, EIO, hits));
        const bool written = WriteSectionValues(path, "0018", {"Bob", "Ann"}, {"999991", "999992"});
        SetFileCallFault({});
        if (hits == 0) {
            EXPECT_TRUE(written) << "a write in place reads at offsets only";
            Write(bytes);
            continue;
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(Read(), bytes);
        EXPECT_EQ(services.messages.Texts().size(), 1u);
    }
    const SectionRead absent = ReadSectionValue(nullptr, path + ".none", "0018", value, "<d>", "Ann");
    EXPECT_EQ(absent.file, FileReadStatus::Absent);
    EXPECT_FALSE(absent.Failed());
}

// A write in place is one write call: when it fails, nothing of it is finished by a second call.
TEST_F(SectionFileTest, AFailedWriteInPlaceIsReportedAndNotFinishedPieceByPiece)
{
    const std::string start = "\r\n[0018]\r\nBob=000001\r\nAnn=000002\r\n";
    Write(start);
    int writes = 0;
    SetFileCallFault([&](FileCall call, const std::string& p) {
        if (call != FileCall::Write || p != path)
            return 0;
        ++writes;
        return ENOSPC;
    });
    EXPECT_FALSE(WriteSectionValues(path, "0018", {"Bob", "Ann"}, {"999991", "999992"}));
    SetFileCallFault({});
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Read(), start);
    EXPECT_EQ(services.messages.Texts().size(), 1u);
}

TEST_F(SectionFileTest, WritingToAMissingFileCreatesIt)
{
    ASSERT_TRUE(WriteSectionValue(path, "0018", "Bob", "000001"));
    EXPECT_EQ(Read(), "\r\n[0018]\r\nBob=000001\r\n");
}

TEST_F(SectionFileTest, AppendSectionStartsWithAnEmptyLineAndEndsAnUnfinishedLastLine)
{
    Write("");
    ASSERT_TRUE(AppendSection(path, "S", {"1", "2"}, {"A", "B"}));
    EXPECT_EQ(Read(), "\r\n[S]\r\nA=1\r\nB=2\r\n");
    Write("\r\n[S]\r\nA=1");
    ASSERT_TRUE(AppendSection(path, "T", {"2"}, {"B"}));
    EXPECT_EQ(Read(), "\r\n[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n");
    EXPECT_EQ(Value("S", "A"), "1");
}

TEST_F(SectionFileTest, WriteSectionInPlaceOverwritesOrRewritesTheFirstLines)
{
    const std::string start = "\r\n[L]\r\nE01=aaa\r\nE02=bbb\r\nE03=ccc\r\n\r\n[M]\r\nE01=zzz\r\n";
    Write(start);
    ASSERT_TRUE(WriteSectionInPlace(path, "L", {"E01", "E02"}, {"xxx", "yyy"}));
    EXPECT_EQ(Read(), "\r\n[L]\r\nE01=xxx\r\nE02=yyy\r\nE03=ccc\r\n\r\n[M]\r\nE01=zzz\r\n");
    ASSERT_TRUE(WriteSectionInPlace(path, "L", {"E01", "E02"}, {"x", "yyyyy"}));
    EXPECT_EQ(Read(), "\r\n[L]\r\nE01=x\r\nE02=yyyyy\r\nE03=ccc\r\n\r\n[M]\r\nE01=zzz\r\n");
    ASSERT_TRUE(WriteSectionInPlace(path, "N", {"E01"}, {"n"}));
    EXPECT_EQ(Value("N", "E01"), "n");
}

TEST_F(SectionFileTest, ReplaceSectionKeepsTheOtherSections)
{
    Write("\r\n[A]\r\nk=1\r\nj=2\r\n\r\n[B]\r\nk=3\r\n");
    ASSERT_TRUE(ReplaceSection(path, "A", {"9"}, {"n"}));
    EXPECT_EQ(Read(), "\r\n[A]\r\nn=9\r\n\r\n[B]\r\nk=3\r\n");
    EXPECT_FALSE(ReplaceSection(path, "C", {"9"}, {"n"}));
    EXPECT_EQ(services.messages.Texts().size(), 1u);
}

TEST_F(SectionFileTest, ReplaceColumnInFileCases)
{
    Write("Bobby line\r\nxBobby\r\nBob\r\nBobby\nBobby");
    std::vector<int> shown;
    ASSERT_TRUE(ReplaceColumnInFile(
        path, 1, "Bobby", [&](int n) { shown.push_back(n); }, "Rob"));
    EXPECT_EQ(Read(), "Rob line\r\nxBobby\r\nBob\r\nRob\nRob");
    EXPECT_EQ(shown, (std::vector<int>{0, 5}));
    ASSERT_TRUE(ReplaceColumnInFile(path, 2, "Bobby", nullptr, "Al"));
    EXPECT_EQ(Read(), "Rob line\r\nxAl\r\nBob\r\nRob\nRob");
    ASSERT_TRUE(ReplaceColumnInFile(path, 0, "Rob", nullptr, "X"));
    EXPECT_EQ(Read(), "Rob line\r\nxAl\r\nBob\r\nRob\nRob");
    EXPECT_TRUE(ReplaceColumnInFile(dir.path().toStdString() + "/none", 1, "a", nullptr, "b"));
}

TEST_F(SectionFileTest, ProgressIsShownEveryTenLines)
{
    std::string bytes;
    for (int i = 0; i < 25; ++i)
        bytes += "line\r\n";
    Write(bytes);
    std::vector<int> shown;
    ASSERT_TRUE(ReplaceColumnInFile(
        path, 1, "line", [&](int n) { shown.push_back(n); }, "LINE"));
    EXPECT_EQ(shown, (std::vector<int>{0, 10, 20, 25}));
}

TEST_F(SectionFileTest, CreateEmptyFileOnlyOnce)
{
    EXPECT_TRUE(CreateEmptyFile(path));
    EXPECT_EQ(Read(), "");
    Write("keep");
    EXPECT_FALSE(CreateEmptyFile(path));
    EXPECT_EQ(Read(), "keep");
}

TEST_F(SectionFileTest, KeysValuesAndSectionsThatWouldBreakTheFormatAreRefused)
{
    const std::string start = "\r\n[S]\r\nA=1\r\n";
    Write(start);
    struct Case {
        const char* what;
        std::string section, key, value;
    } cases[] = {
        {"= in a key", "S", "A=B", "1"},
        {"key that starts a section", "S", "[T]", "1"},
        {"line break in a value", "S", "A", "1\r\n[T]"},
        {"bracket in a section", "S]x", "A", "1"},
        {"empty key", "S", "", "1"},
        {"empty section", "", "A", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(WriteSectionValue(path, c.section, c.key, c.value));
        EXPECT_EQ(Read(), start);
    }
    EXPECT_EQ(services.messages.Texts().size(), std::size(cases));
}

TEST_F(SectionFileTest, HostileFilesGiveDefaultsWithoutHarm)
{
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"garbage", std::string("\0\xff\x01[\0]\r\x80=", 10)},
        {"truncated header", "\r\n[00"},
        {"header without a line end", "\r\n[0018]"},
        {"bracket lines only", "[\r\n]\r\n[]\r\n["},
        {"asterisks", "\r\n[0018]\r\n****=******\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.bytes);
        EXPECT_EQ(Value("0018", "Bob"), "<default>");
        std::vector<std::string> list;
        ReadSectionKeys(path, "0018", list);
        ListSections(path, list);
        ASSERT_TRUE(WriteSectionValue(path, "0018", "Bob", "000001"));
        EXPECT_EQ(Value("0018", "Bob"), "000001");
        EXPECT_EQ(Read().substr(0, c.bytes.size()), c.bytes);  // what was there stays
    }
}

// A child process replaces a section of a large file and is killed by the file-size limit while
// it writes the temporary file. The old file must be whole; the temporary file it left is removed
// by the next write of the same file.
TEST_F(SectionFileTest, AKilledReplaceLeavesTheOldFileWholeAndTheNextWriteCleansUp)
{
    std::string old = "\r\n[A]\r\nk=old\r\n\r\n[B]\r\n";
    for (int i = 0; i < 20000; ++i)
        old += "key" + std::to_string(i) + "=000000 000000 000000\r\n";
    Write(old);

    EXPECT_EQ(RunWriteKilledAtFileSize(old.size() / 2, [&] { ReplaceSection(path, "A", {"new value"}, {"k"}); }),
              SIGXFSZ);
    EXPECT_EQ(Read(), old);
    EXPECT_EQ(Entries().size(), 2) << "the child should have died while writing its temporary file";

    ASSERT_TRUE(ReplaceSection(path, "A", {"new value"}, {"k"}));
    EXPECT_EQ(Value("A", "k"), "new value");
    EXPECT_EQ(Value("B", "key19999"), "000000 000000 000000");
    EXPECT_EQ(Entries(), QStringList{"Stat.dat"});
}

TEST_F(SectionFileTest, AReplaceThatRunsToItsEndLeavesOnlyTheNewFile)
{
    Write("\r\n[A]\r\nk=old\r\n\r\n[B]\r\nj=1\r\n");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(ReplaceSection(path, "A", {"new"}, {"k"}) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Read(), "\r\n[A]\r\nk=new\r\n\r\n[B]\r\nj=1\r\n");
    EXPECT_EQ(Entries(), QStringList{"Stat.dat"});
}

TEST_F(SectionFileTest, AppendToRecordFileEndsAnUnfinishedLineFirst)
{
    struct Case {
        const char* what;
        const char* before;
        const char* after;
    } cases[] = {
        {"empty file", "", "L2\r\n"},
        {"whole lines", "L1\r\n", "L1\r\nL2\r\n"},
        {"cut line", "L1", "L1\r\nL2\r\n"},
        {"cut after CR", "L1\r", "L1\r\nL2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.before);
        ASSERT_TRUE(AppendToRecordFile(path, "L2\r\n", true));
        EXPECT_EQ(Read(), c.after);
    }
}

}  // namespace
