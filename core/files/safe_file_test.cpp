// own
#include "core/files/safe_file.h"
#include "tests/support/fake_services.h"

// Qt
#include <QDir>
#include <QTemporaryDir>

// std
#include <gtest/gtest.h>
#include <sys/stat.h>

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

}  // namespace
