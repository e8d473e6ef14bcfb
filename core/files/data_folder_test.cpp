// own
#include "core/files/data_folder.h"
#include "core/files/safe_file.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"

// Qt
#include <QDir>

// std
#include <gtest/gtest.h>

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    std::string Pointer() const { return folders_.Root() + "config/Quorvane/zub_fold.dat"; }
    std::string Default() const { return folders_.Root() + "appdata/Quorvane/"; }
    void WritePointer(const std::string& text) const
    {
        QDir().mkpath(QString::fromStdString(folders_.Root() + "config/Quorvane"));
        ASSERT_TRUE(WriteFileAtomically(Pointer(), text));
    }

    ScopedFakeServices services_;
    ScopedDataFolder folders_;
};

TEST_F(DataFolderTest, FirstStartWritesTheMarkerAndCreatesTheDefaultFolder)
{
    EXPECT_TRUE(SetUpDataFolder());
    EXPECT_EQ(ReadFileBytes(Pointer()).value_or("<missing>"), "[Default Data Folder]\r\n");
    EXPECT_EQ(DataFolder(), Default());
    EXPECT_TRUE(QDir(QString::fromStdString(Default())).exists());
    EXPECT_TRUE(services_.messages.shown.empty());
    EXPECT_EQ(QDir(QString::fromStdString(Default())).entryList(QDir::Files | QDir::Hidden).size(), 0)
        << "the probe file is gone";
}

TEST_F(DataFolderTest, AnOlderInstallationsDataFolderBesideTheProgramIsNamedInTheNewPointer)
{
    const std::string old = folders_.Root() + "program/data/";
    QDir().mkpath(QString::fromStdString(old));
    ASSERT_TRUE(WriteFileAtomically(old + "cfg.dat", "[Preference]\r\n"));
    EXPECT_EQ(GetDataFolder(), old);
    EXPECT_EQ(ReadFileBytes(Pointer()).value_or(""), old + "\r\n");
}

TEST_F(DataFolderTest, WhatThePointerSays)
{
    const std::string other = folders_.Root() + "elsewhere";
    struct Case {
        const char* what;
        std::string firstLine;
        std::string expected;
    };
    const Case cases[] = {
        {"the marker", "[Default Data Folder]", Default()},
        {"the marker followed by other text", "[Default Data Folder] old", Default()},
        {"an empty first line", "", Default()},
        {"blanks only", "   ", Default()},
        {"a folder without a final slash gets one", other, other + "/"},
        {"trailing blanks are dropped", other + "/   ", other + "/"},
    };
    for (const Case& c : cases) {
        WritePointer(c.firstLine + "\r\nsecond line is ignored\r\n");
        EXPECT_EQ(GetDataFolder(), c.expected) << c.what;
    }
    EXPECT_TRUE(services_.messages.shown.empty());
    EXPECT_TRUE(QDir(QString::fromStdString(other)).exists()) << "a named folder is created";
}

TEST_F(DataFolderTest, APointerToAFolderThatCannotBeUsedFallsBackToTheDefaultWithOneMessage)
{
    // A file where a folder should be: nothing can be created below it, whoever runs the test.
    ASSERT_TRUE(WriteFileAtomically(folders_.Root() + "blocker", "x"));
    const std::string cases[] = {
        "relative/folder",
        "C:\\Games\\Data\\",
        folders_.Root() + "blocker/data",
    };
    for (const std::string& line : cases) {
        SetFolderRoots({folders_.Root() + "config", folders_.Root() + "appdata", "", ""});  // a new run
        services_.messages.shown.clear();
        WritePointer(line);
        EXPECT_EQ(GetDataFolder(), Default()) << line;
        EXPECT_EQ(GetDataFolder(), Default()) << line;
        ASSERT_EQ(services_.messages.shown.size(), 1u) << "reported once per run: " << line;
        EXPECT_NE(services_.messages.shown[0].text.find("cannot be used"), std::string::npos);
    }
}

TEST_F(DataFolderTest, AnUnwritableDataFolderIsReportedAtStartUp)
{
    ASSERT_TRUE(WriteFileAtomically(folders_.Root() + "blocker", "x"));
    // No pointer can be written and the default folder cannot be created.
    SetFolderRoots({folders_.Root() + "blocker/config", folders_.Root() + "blocker/appdata", "", ""});
    EXPECT_FALSE(SetUpDataFolder());
    const auto texts = services_.messages.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind("Error saving the file: " + folders_.Root() + "blocker/config/Quorvane/zub_fold.dat", 0),
              0u);
    EXPECT_EQ(texts[1].rfind(
                  "The data folder cannot be created or written:\r" + folders_.Root() + "blocker/appdata/Quorvane/", 0),
              0u);
    EXPECT_EQ(DataFolder(), folders_.Root() + "blocker/appdata/Quorvane/");
}

TEST_F(DataFolderTest, WithoutAnApplicationDataFolderTheDefaultLiesBesideTheProgram)
{
    SetFolderRoots({folders_.Root() + "config", "", "", folders_.Root() + "program"});
    const char* savedHome = std::getenv("HOME");
    const std::string home = savedHome ? savedHome : "";
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const std::string xdg = savedXdg ? savedXdg : "";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    const std::string folder = DefaultDataFolder();
    if (savedHome)
        setenv("HOME", home.c_str(), 1);
    if (savedXdg)
        setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    EXPECT_EQ(folder, folders_.Root() + "program/Data/");
}

TEST_F(DataFolderTest, TheSystemsFoldersFollowTheXdgVariables)
{
    ResetFolderRoots();
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const std::string config = savedConfig ? savedConfig : "", data = savedData ? savedData : "";
    setenv("XDG_CONFIG_HOME", (folders_.Root() + "xdgconfig").c_str(), 1);
    setenv("XDG_DATA_HOME", (folders_.Root() + "xdgdata").c_str(), 1);
    const std::string pointer = DataFolderPointerFile();
    const std::string fallback = DefaultDataFolder();
    savedConfig ? setenv("XDG_CONFIG_HOME", config.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    savedData ? setenv("XDG_DATA_HOME", data.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(pointer, folders_.Root() + "xdgconfig/Quorvane/zub_fold.dat");
    EXPECT_EQ(fallback, folders_.Root() + "xdgdata/Quorvane/");
}

TEST_F(DataFolderTest, RewritingThePointer)
{
    ASSERT_TRUE(WriteDataFolderPointer(folders_.Root() + "mine/"));
    EXPECT_EQ(GetDataFolder(), folders_.Root() + "mine/");
    ASSERT_TRUE(WriteDataFolderPointer(""));
    EXPECT_EQ(ReadFileBytes(Pointer()).value_or(""), "[Default Data Folder]\r\n");
}

}  // namespace
