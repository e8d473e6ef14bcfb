// own
#include "core/files/file_helpers.h"
#include "core/files/safe_file.h"
#include "tests/support/fake_services.h"

// Qt
#include <QDir>
#include <QTemporaryDir>

// std
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileHelpersTest : public ::testing::Test {
protected:
    std::string Folder() const { return dir_.path().toStdString(); }
    int FileCount() const { return static_cast<int>(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size()); }
    QTemporaryDir dir_;
};

TEST_F(FileHelpersTest, TempFileNamesAreCreatedOnceUnderTheirFinalName)
{
    std::string first, second, withExt;
    ASSERT_TRUE(MakeTempFileName(Folder(), "rpl", first));
    ASSERT_TRUE(MakeTempFileName(Folder(), "rpl", second));
    ASSERT_TRUE(MakeTempFileNameExt(Folder(), "~zu", ".bmp", withExt));
    EXPECT_NE(first, second);
    EXPECT_EQ(first.rfind(Folder() + "/rpl", 0), 0u) << first;
    EXPECT_EQ(first.substr(first.size() - 4), ".tmp");
    EXPECT_EQ(withExt.substr(withExt.size() - 4), ".bmp");
    EXPECT_EQ(FileSizeOf(first), 0);
    EXPECT_EQ(FileSizeOf(withExt), 0);
    EXPECT_EQ(FileCount(), 3) << "exactly one file per name";
}

TEST_F(FileHelpersTest, TempFileNameFailures)
{
    std::string name = "unchanged";
    EXPECT_FALSE(MakeTempFileName(Folder() + "/missing", "rpl", name));
    EXPECT_FALSE(MakeTempFileName(Folder(), "../escape", name));
    EXPECT_EQ(name, "unchanged");
    std::string inSystemFolder;
    ASSERT_TRUE(MakeTempFileName("", "~zu", inSystemFolder));
    EXPECT_TRUE(DeleteFileOk(inSystemFolder));
}

TEST_F(FileHelpersTest, SizesDatesAndDeletion)
{
    const std::string path = Folder() + "/a.dat";
    ASSERT_TRUE(WriteFileAtomically(path, "12345"));
    EXPECT_EQ(FileSizeOf(path), 5);
    EXPECT_EQ(FileSizeOf(Folder() + "/none"), -1);
    EXPECT_EQ(FileSizeOf(Folder()), -1) << "a folder has no file size";
    const LocalDateTime missing = FileDateOrDefault(Folder() + "/none");
    EXPECT_EQ(missing.year, 2000);
    EXPECT_EQ(missing.month, 1);
    EXPECT_EQ(missing.day, 1);
    EXPECT_GE(FileDateOrDefault(path).year, 2024);
    EXPECT_TRUE(DeleteFileOk(path));
    EXPECT_FALSE(DeleteFileOk(path));
}

TEST_F(FileHelpersTest, FolderExistsLeavesTheCurrentFolderAlone)
{
    char before[4096];
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);
    ASSERT_TRUE(WriteFileAtomically(Folder() + "/file", "x"));
    EXPECT_TRUE(FolderExists(Folder()));
    EXPECT_FALSE(FolderExists(Folder() + "/file"));
    EXPECT_FALSE(FolderExists(Folder() + "/missing"));
    EXPECT_FALSE(FolderExists(""));
    char after[4096];
    ASSERT_NE(::getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);
}

TEST_F(FileHelpersTest, ClearReadOnlyMakesTheFileWritableForItsOwner)
{
    const std::string path = Folder() + "/zub_fold.dat";
    ASSERT_TRUE(WriteFileAtomically(path, "x"));
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ClearReadOnlyHidden(path);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IWUSR);
    ClearReadOnlyHidden(Folder() + "/missing");  // nothing happens
}

int g_exitCode = -1;
void RecordExit(int code) { g_exitCode = code; }

TEST_F(FileHelpersTest, RequireFileStopsTheProgramWithItsMessage)
{
    ScopedFakeServices services;
    const FatalExitHandler previous = SetFatalExitHandler(&RecordExit);
    g_exitCode = -1;
    ASSERT_TRUE(WriteFileAtomically(Folder() + "/GAMES.DAT", "x"));
    EXPECT_TRUE(RequireFile(Folder() + "/GAMES.DAT"));
    EXPECT_EQ(g_exitCode, -1);
    EXPECT_TRUE(services.messages.shown.empty());

    EXPECT_FALSE(RequireFile(Folder() + "/missing.dat"));
    SetFatalExitHandler(previous);
    EXPECT_EQ(g_exitCode, 1);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].caption, "Error");
    EXPECT_EQ(services.messages.shown[0].text, "Cannot find file:\r" + Folder() +
                                                   "/missing.dat\rCopy the file into the directory that above is "
                                                   "specified\ror reinstall the program.");
}

}  // namespace
