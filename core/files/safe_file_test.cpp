// own
#include "core/files/safe_file.h"
#include "tests/support/fake_services.h"

// Qt
#include <QDir>
#include <QTemporaryDir>

// std
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class SafeFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string Path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(SafeFileTest, ReplacesContentAndLeavesNoTemporaryFile)
{
    const std::string path = Path("Stat.dat");
    ASSERT_TRUE(WriteFileAtomically(path, "old\r\n"));
    // A file the player made private stays private: the replacement keeps the old file's mode.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "new content\r\n"));
    EXPECT_EQ(ReadFileBytes(path), "new content\r\n");
    EXPECT_EQ(Entries(), QStringList{"Stat.dat"});
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(SafeFileTest, FailureLeavesTheOldFileAndReportsWhy)
{
    const std::string path = Path("missing-folder/Stat.dat");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "x", &error));
    EXPECT_NE(error.find("missing-folder"), std::string::npos);
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(SafeFileTest, Latin1NamesReachTheFileSystemAsUtf8)
{
    const std::string path = Path("Jos\xe9.dat");
    ASSERT_TRUE(WriteFileAtomically(path, "x"));
    EXPECT_EQ(Entries(), QStringList{QString::fromUtf8("Jos\xc3\xa9.dat")});
    EXPECT_EQ(ReadFileBytes(path), "x");
}

TEST_F(SafeFileTest, DamagedFileIsMovedAsideWithTheDate)
{
    ScopedFakeServices services;  // 2026-12-14 10:30:00
    const std::string path = Path("Stat.dat");
    ASSERT_TRUE(WriteFileAtomically(path, "garbage"));
    const auto first = MoveFileAside(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, path + ".bad-20261214-103000");
    ASSERT_TRUE(WriteFileAtomically(path, "garbage again"));
    const auto second = MoveFileAside(path);
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, path + ".bad-20261214-103000-1");
    EXPECT_EQ(ReadFileBytes(*first), "garbage");
    EXPECT_FALSE(ReadFileBytes(path));
}

TEST_F(SafeFileTest, ACopyAsideKeepsTheFileInPlace)
{
    ScopedFakeServices services;  // 2026-12-14 10:30:00
    const std::string path = Path("Stat.dat");
    ASSERT_TRUE(WriteFileAtomically(path, "damaged record"));
    const auto copy = CopyFileAside(path);
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, path + ".bad-20261214-103000");
    EXPECT_EQ(ReadFileBytes(*copy), "damaged record");
    EXPECT_EQ(ReadFileBytes(path), "damaged record");
    EXPECT_FALSE(CopyFileAside(Path("none")));
}

TEST_F(SafeFileTest, ReadingAMissingFileGivesNothing) { EXPECT_FALSE(ReadFileBytes(Path("none"))); }

// The test fault hits the chosen call of the chosen file at the chosen occurrence, and nothing else.
TEST_F(SafeFileTest, TheFaultHookFailsTheChosenCallAtTheChosenOccurrence)
{
    const std::string path = Path("Stat.dat");
    const std::string other = Path("Other.dat");
    ASSERT_TRUE(WriteFileAtomically(path, "abc"));
    ASSERT_TRUE(WriteFileAtomically(other, "xyz"));
    // Each try opens the file, reads it whole and reads its first byte again by offset.
    const auto attempt = [](const std::string& file) {
        const int fd = OpenFileForReading(file, FileLinks::Refuse, 1024);
        if (fd < 0)
            return errno;
        char buffer[8];
        int error = 0;
        if (ReadFromFile(fd, file, buffer, sizeof buffer) < 0 || ReadFromFileAt(fd, file, buffer, 1, 0) < 0)
            error = errno;
        ::close(fd);
        return error;
    };
    struct Case {
        const char* what;
        FileCall call;
        FaultOccurrence occurrence;
        std::vector<int> errors;  // of three tries in a row
    } cases[] = {
        {"the first open", FileCall::Open, FaultOccurrence::First(), {EIO, 0, 0}},
        {"the second read", FileCall::Read, FaultOccurrence::Nth(2), {0, EIO, 0}},
        {"every pread", FileCall::Pread, FaultOccurrence::Every(), {EIO, EIO, EIO}},
        {"a write: reads go ahead", FileCall::Write, FaultOccurrence::Every(), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFileCallFault(FaultOnFile(c.call, path, c.occurrence, EIO));
        std::vector<int> errors;
        for (int i = 0; i < 3; ++i) {
            errors.push_back(attempt(path));
            EXPECT_EQ(attempt(other), 0) << "another file is never faulted";
        }
        EXPECT_EQ(errors, c.errors);
    }
    // Writes and the rename of a replacement are faulted under the replaced file's name.
    for (const FileCall call : {FileCall::Write, FileCall::Rename}) {
        SetFileCallFault(FaultOnFile(call, path, FaultOccurrence::First(), ENOSPC));
        EXPECT_FALSE(WriteFileAtomically(path, "new"));
        EXPECT_EQ(ReadFileBytes(path), "abc");
        EXPECT_EQ(Entries(), (QStringList{"Other.dat", "Stat.dat"}));
    }
    SetFileOpenFault([&](const std::string& file) { return file == path ? EACCES : 0; });
    EXPECT_EQ(attempt(path), EACCES) << "the older hook of opens alone still works";
    SetFileCallFault({});
    EXPECT_EQ(attempt(path), 0);
}

}  // namespace
