// own
#include "core/services/advice_boxes.h"
#include "core/files/ini_file.h"
#include "core/settings/preferences.h"
#include "core/files/safe_file.h"
#include "core/settings/settings_record.h"
#include "tests/support/fake_advice_boxes.h"
#include "tests/support/fake_services.h"
#include "tests/support/file_saves_watch.h"
#include "tests/support/file_size_kill.h"
#include "tests/support/scoped_data_folder.h"

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

// std
#include <csignal>
#include <sys/stat.h>
#include <cstdio>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { InitSettings(); }
    std::string Cfg() const { return folders_.Data() + "Cfg.dat"; }

    ScopedFakeServices services_;
    ScopedDataFolder folders_;
};

TEST_F(PreferencesTest, ReadsAndWritesCfgDatInTheDataFolder)
{
    EXPECT_EQ(PreferencesPath(), folders_.Data() + "Cfg.dat");
    EXPECT_EQ(ReadPreference("Preference", "Card_Size", "B"), "B") << "no file yet";
    ASSERT_TRUE(WritePreference("Preference", "Card_Size", "X"));
    ASSERT_TRUE(WritePreferenceInt("Parameters", "Run_Exe", 4));
    EXPECT_EQ(ReadPreference("preference", "card_size", "B"), "X");
    EXPECT_EQ(RunExeCount(), 4);
    EXPECT_EQ(ReadFileBytes(Cfg()).value_or(""), "[Preference]\r\nCard_Size=X\r\n\r\n[Parameters]\r\nRun_Exe=4\r\n");
}

// A deal stores what it must; a value the file already holds costs no rewrite of the file. The
// file's inode tells a rewrite (a new file renamed over the old one) from none.
TEST_F(PreferencesTest, AnUnchangedValueDoesNotRewriteTheFile)
{
    const auto inode = [this] {
        struct stat info {};
        return ::stat(Cfg().c_str(), &info) == 0 ? static_cast<long long>(info.st_ino) : -1LL;
    };
    ASSERT_TRUE(WritePreference("Preference", "Card_Size", "X"));
    const long long first = inode();
    ASSERT_NE(first, -1);
    EXPECT_TRUE(WritePreference("Preference", "Card_Size", "X"));
    EXPECT_EQ(inode(), first) << "the same value again: the file stays as it was";
    EXPECT_TRUE(WritePreference("Preference", "Card_Size", "S"));
    EXPECT_NE(inode(), first) << "a new value is written";
    EXPECT_EQ(ReadPreference("Preference", "Card_Size", "B"), "S");
    // The file removed behind the program's back: the value is written again.
    ASSERT_EQ(std::remove(Cfg().c_str()), 0);
    EXPECT_TRUE(WritePreference("Preference", "Card_Size", "S"));
    EXPECT_EQ(ReadPreference("Preference", "Card_Size", "B"), "S");
    EXPECT_NE(inode(), -1);
}

// The preferences are kept in memory between reads; every other way the file changes in this
// process must show in the next read.
TEST_F(PreferencesTest, WhatIsReadFollowsEveryWriterOfTheFile)
{
    struct Case {
        const char* writer;
        std::function<void()> write;
        std::string expected;  // "Card_Size" of "Preference" read afterwards (fallback "none")
    };
    const std::string otherData = folders_.Root() + "other-data/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(otherData)));
    ASSERT_TRUE(WriteFileAtomically(otherData + "Cfg.dat", "[Preference]\r\nCard_Size=O\r\n"));
    const Case cases[] = {
        {"this module", [] { WritePreference("Preference", "Card_Size", "A"); }, "A"},
        {"an IniFile of its own", [this] { IniFile(Cfg()).WriteString("Preference", "Card_Size", "B"); }, "B"},
        {"a whole new file", [this] { WriteFileAtomically(Cfg(), "[Preference]\r\nCard_Size=C\r\n"); }, "C"},
        {"a file rewritten in place",
         [this] {
             std::ofstream out(Cfg(), std::ios::binary | std::ios::trunc);
             out << "[Preference]\r\nCard_Size=DD\r\n";
         },
         "DD"},
        {"the file removed", [this] { std::remove(Cfg().c_str()); }, "none"},
        {"another data folder", [&otherData] { SetDataFolder(otherData); }, "O"},
        {"back to the first folder", [this] { SetDataFolder(folders_.Data()); }, "none"},
        {"a write that fails",
         [this] {
             SetDataFolder(folders_.Root() + "missing-folder/");
             WritePreference("Preference", "Card_Size", "E");
         },
         "none"},
    };
    for (const Case& c : cases) {
        ReadPreference("Preference", "Card_Size", "none");  // the copy in memory is up to date
        c.write();
        EXPECT_EQ(ReadPreference("Preference", "Card_Size", "none"), c.expected) << c.writer;
        EXPECT_EQ(PreferencesSnapshot().ReadString("Preference", "Card_Size", "none"), c.expected) << c.writer;
    }
    SetDataFolder(folders_.Data());
}

// A step that sets several keys writes the file once, at the end of its batch; what it holds is
// read back meanwhile, survives another writer of the file and is never lost.
TEST_F(PreferencesTest, AWriteBatchSavesTheFileOnceForAllItsKeys)
{
    ASSERT_TRUE(WritePreference("Preference", "Card_Size", "X"));
    FileSavesWatch renames(folders_.Data());
    ASSERT_TRUE(renames.Watching());
    {
        PreferencesWriteBatch batch;
        EXPECT_TRUE(WritePreferenceInt("Parameters", "Run_Exe", 3));
        EXPECT_TRUE(WritePreference("Preference", "Card_Size", "X")) << "unchanged";
        {
            PreferencesWriteBatch inner;
            EXPECT_TRUE(WritePreference("Preference", "Game_TreePos", "182"));
            EXPECT_TRUE(WritePreference("Game_Numbers", "Game001", "77"));
        }
        EXPECT_EQ(renames.Saves("Cfg.dat"), 0) << "the inner batch's end saves nothing";
        EXPECT_EQ(ReadPreference("Preference", "Game_TreePos", "none"), "182");
        EXPECT_EQ(RunExeCount(), 3);
        EXPECT_EQ(IniFile(Cfg()).ReadString("Parameters", "Run_Exe", "none"), "none") << "not on the disk yet";

        // Another writer of the file in the middle: its key and the held ones all end in the file.
        IniFile(Cfg()).WriteString("Preference", "Card_Back", "07");
        EXPECT_EQ(renames.Saves("Cfg.dat"), 1) << "the other writer's save";
        EXPECT_EQ(ReadPreference("Preference", "Card_Back", "none"), "07");
        EXPECT_EQ(ReadPreference("Game_Numbers", "Game001", "none"), "77");
        EXPECT_TRUE(WritePreference("Preference", "Card_Size", "S"));
    }
    EXPECT_EQ(renames.Saves("Cfg.dat"), 1) << "the batch's one save";
    const IniFile onDisk(Cfg());
    EXPECT_EQ(onDisk.ReadString("Parameters", "Run_Exe", "none"), "3");
    EXPECT_EQ(onDisk.ReadString("Preference", "Game_TreePos", "none"), "182");
    EXPECT_EQ(onDisk.ReadString("Game_Numbers", "Game001", "none"), "77");
    EXPECT_EQ(onDisk.ReadString("Preference", "Card_Back", "none"), "07");
    EXPECT_EQ(onDisk.ReadString("Preference", "Card_Size", "none"), "S");

    // A batch of values the file already holds writes nothing.
    {
        PreferencesWriteBatch batch;
        WritePreferenceInt("Parameters", "Run_Exe", 3);
    }
    EXPECT_EQ(renames.Saves("Cfg.dat"), 0);
    // After the batch every write goes to the disk at once again.
    EXPECT_TRUE(WritePreferenceInt("Parameters", "Run_Exe", 4));
    EXPECT_EQ(renames.Saves("Cfg.dat"), 1);
}

TEST_F(PreferencesTest, StatusBarDefaultsToShown)
{
    EXPECT_TRUE(ShowStatusBarPreference());
    WritePreference("Preference", "Statusbar", "N");
    EXPECT_FALSE(ShowStatusBarPreference());
    EXPECT_EQ(RunExeCount(), 0);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceUntilAWriteWorksAgain)
{
    // From a write that worked: a failure an earlier case left reported says nothing here.
    ASSERT_TRUE(WritePreference("A", "x", "0"));
    SetDataFolder(folders_.Root() + "missing-folder/");
    EXPECT_FALSE(WritePreference("A", "x", "1"));
    EXPECT_FALSE(WritePreference("A", "y", "2"));
    ASSERT_EQ(services_.messages.shown.size(), 1u);
    EXPECT_EQ(services_.messages.shown[0].text.rfind(
                  "Error saving the file: " + folders_.Root() + "missing-folder/Cfg.dat", 0),
              0u);
    SetDataFolder(folders_.Data());
    EXPECT_TRUE(WritePreference("A", "x", "1"));
    SetDataFolder(folders_.Root() + "missing-folder/");
    EXPECT_FALSE(WritePreference("A", "x", "1"));
    EXPECT_EQ(services_.messages.shown.size(), 2u);
}

// A child process writes a preference and is killed by the file-size limit while it writes the
// temporary file, as a kill during the write would leave it. The next write removes it.
TEST_F(PreferencesTest, AWriteKilledHalfwayLeavesTheOldFileAndTheNextWriteCleansUp)
{
    std::string old = "[Parameters]\r\nRun_Exe=1\r\n\r\n[Players]\r\n";
    for (int i = 0; i < 5000; ++i)
        old += "Player" + std::to_string(i) + "=1\r\n";
    ASSERT_TRUE(WriteFileAtomically(Cfg(), old));
    const QDir data(QString::fromStdString(folders_.Data()));

    EXPECT_EQ(RunWriteKilledAtFileSize(old.size() / 2, [] { WritePreferenceInt("Parameters", "Run_Exe", 2); }),
              SIGXFSZ);
    EXPECT_EQ(ReadFileBytes(Cfg()).value_or(""), old);
    ASSERT_EQ(data.entryList(QDir::Files | QDir::Hidden).size(), 2) << "the child left its temporary file";

    ASSERT_TRUE(WritePreferenceInt("Parameters", "Run_Exe", 2));
    EXPECT_EQ(RunExeCount(), 2);
    EXPECT_EQ(data.entryList(QDir::Files | QDir::Hidden), QStringList{"Cfg.dat"});
}

TEST_F(PreferencesTest, AdviceBoxesShowUntilThePlayerTurnsThemOff)
{
    ScopedFakeAdviceBoxes advice;
    advice.boxes.answers = {{true, false}, {true, true}};
    ShowAdvice("Mind the gap.", "Gap_Advice", 1);
    ShowAdvice("Mind the gap.", "Gap_Advice", 1);
    ShowAdvice("Mind the gap.", "Gap_Advice", 1);
    ASSERT_EQ(advice.boxes.shown.size(), 2u) << "the third is turned off";
    EXPECT_EQ(advice.boxes.shown[0].text, "Mind the gap.");
    EXPECT_EQ(advice.boxes.shown[0].picturePage, 1);
    EXPECT_EQ(ReadPreference("Show_Messages", "gap_advice", ""), "N");
}

TEST_F(PreferencesTest, ConfirmAdviceAnswers)
{
    ScopedFakeAdviceBoxes advice;
    advice.boxes.answers = {{false, false}, {true, false}, {false, true}};
    EXPECT_FALSE(ConfirmAdvice("Sure?", "Sure_Key", true)) << "Cancel";
    EXPECT_TRUE(ConfirmAdvice("Sure?", "Sure_Key", false)) << "OK";
    EXPECT_FALSE(ConfirmAdvice("Sure?", "Sure_Key", true)) << "Cancel, and turned off";
    EXPECT_TRUE(ConfirmAdvice("Sure?", "Sure_Key", true)) << "turned off: true without a box";
    EXPECT_EQ(advice.boxes.shown.size(), 3u);
    EXPECT_TRUE(advice.boxes.shown[0].withCancel);
    EXPECT_FALSE(advice.boxes.shown[1].withCancel);
    EXPECT_EQ(ReadPreference("Show_Confirmations", "Sure_Key", ""), "N");
}

TEST_F(PreferencesTest, AKeyAlreadyOffShowsNothing)
{
    ScopedFakeAdviceBoxes advice;
    WritePreference("Show_Messages", "Old_Key", "N");
    WritePreference("Show_Confirmations", "Old_Key", "N");
    ShowAdvice("x", "OLD_KEY", 0);
    EXPECT_TRUE(ConfirmAdvice("x", "old_key", true));
    EXPECT_TRUE(advice.boxes.shown.empty());
}

// The real dialogs: tick the box and press a button while the box is open.
TEST_F(PreferencesTest, TheDialogsRecordTheTickAndTheButton)
{
    auto pressWhenShown = [](const char* button) {
        QTimer::singleShot(0, [button] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            box->findChild<QCheckBox*>()->setChecked(true);
            for (QPushButton* b : box->findChildren<QPushButton*>()) {
                if (b->text() == button)
                    b->click();
            }
        });
    };
    pressWhenShown("Cancel");
    EXPECT_FALSE(ConfirmAdvice("Really?\rSure?", "Dialog_Key", true));
    EXPECT_EQ(ReadPreference("Show_Confirmations", "Dialog_Key", ""), "N");
    pressWhenShown("OK");
    ShowAdvice("Advice", "Dialog_Key", 0);
    EXPECT_EQ(ReadPreference("Show_Messages", "Dialog_Key", ""), "N");
}

TEST(AdviceDialogs, LayoutOfTheConfirmationBox)
{
    TfrmMsgAdviceOKCancel form;
    form.SetMessage("Line one\r\nLine two\rLine three", false);
    EXPECT_EQ(form.windowTitle(), "Information");
    EXPECT_EQ(form.lblMessage->text(), "Line one\nLine two\nLine three");
    EXPECT_TRUE(form.btnCancel->isHidden());
    EXPECT_FALSE(form.Result());
    EXPECT_EQ(form.chkNotDisplay->text(), "&Don't show this message box again");
    form.adjustSize();
    form.show();
    const int left = form.btnOK->geometry().left();
    const int right = form.width() - form.btnOK->geometry().right() - 1;
    EXPECT_LE(std::abs(left - right), 2) << "OK alone stands in the middle";
    form.btnOK->click();
    EXPECT_TRUE(form.Result());
}

}  // namespace
