// own
#include "ui/customizing/advanced_options_dialog.h"
#include "core/widgets/color_combo_box.h"
#include "core/files/data_folder.h"
#include "core/settings/preferences.h"
#include "core/files/safe_file.h"
#include "core/settings/settings_record.h"
#include "engine/game/main_game.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"
#include "tests/support/scoped_modal_runner.h"
#include "ui/record_dialogs/clear_values_dialog.h"

// Qt
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

// std
#include <gtest/gtest.h>

namespace {

class AdvancedOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSettings();
        CreateMainGame();
    }
    void TearDown() override { FreeMainGame(); }
    std::string Pointer() const { return ReadFileBytes(DataFolderPointerFile()).value_or("<none>"); }

    ScopedFakeServices services_;
    ScopedDataFolder folders_;
};

TEST_F(AdvancedOptionsTest, AFolderThatCannotHoldTheRecordsIsRefusedAndNothingChanges)
{
    ASSERT_TRUE(WriteFileAtomically(folders_.Root() + "a file", "x"));
    const std::string dataBefore = DataFolder();
    const struct {
        std::string folder;
        std::string message;
    } cases[] = {
        {"", "Please select a valid folder."},
        {"records/here", "Please give the full path of a folder (beginning with \"/\"): records/here/"},
        {folders_.Root() + "a file", "This is a file, not a folder: " + folders_.Root() + "a file/"},
        {folders_.Root() + "a file/below", "The folder cannot be created or written: " + folders_.Root() + "a file/below/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        services_.messages.shown.clear();
        TfrmOptionsAdvanced dialog(AdvancedValues{});
        dialog.show();
        dialog.chkFolderOther->setChecked(true);
        dialog.edtFolderOther->setText(QString::fromStdString(c.folder));
        dialog.btnOKClick();
        EXPECT_EQ(services_.messages.Texts(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the dialog stays open";
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.tabStoreFolder);
        EXPECT_EQ(DataFolder(), dataBefore);
        EXPECT_EQ(Pointer(), "<none>");
    }
}

TEST_F(AdvancedOptionsTest, AGoodFolderIsConfirmedTwiceThenTheRecordsMoveThere)
{
    const std::string target = folders_.Root() + "new home";
    // Declined at either question: nothing is written.
    for (int declined = 0; declined < 2; ++declined) {
        services_.messages.answers = declined == 0 ? std::deque<MessageResult>{MessageResult::No}
                                                   : std::deque<MessageResult>{MessageResult::Yes, MessageResult::No};
        TfrmOptionsAdvanced dialog(AdvancedValues{});
        dialog.chkFolderOther->setChecked(true);
        dialog.edtFolderOther->setText(QString::fromStdString(target));
        dialog.btnOKClick();
        EXPECT_FALSE(dialog.folderChanged);
        EXPECT_EQ(Pointer(), "<none>");
        EXPECT_EQ(DataFolder(), folders_.Data());
    }
    services_.messages.shown.clear();
    AdvancedValues values;
    values.undoLevel = 2;
    AdvancedOutcome outcome = AdvancedOutcome::Cancelled;
    {
        ScopedModalDialogRunner runner([&](QDialog& shown) {
            auto& dialog = dynamic_cast<TfrmOptionsAdvanced&>(shown);
            dialog.rbUndo[0]->setChecked(true);
            dialog.chkFolderOther->setChecked(true);
            dialog.edtFolderOther->setText(QString::fromStdString(target));
            dialog.btnOK->click();
        });
        QWidget owner;
        outcome = RunAdvancedOptions(owner, values);
    }
    EXPECT_EQ(outcome, AdvancedOutcome::DataFolderChanged);
    ASSERT_EQ(services_.messages.shown.size(), 2u);
    EXPECT_EQ(services_.messages.shown[0].text, "Confirm change folder to " + target + "/");
    EXPECT_EQ(Pointer(), target + "/\r\n");
    EXPECT_EQ(DataFolder(), target + "/");
    EXPECT_TRUE(QDir(QString::fromStdString(target)).exists());
    EXPECT_EQ(values.undoLevel, 2) << "nothing else of the dialog is taken";

    // Back to the default folder: the marker.
    TfrmOptionsAdvanced back(AdvancedValues{});
    EXPECT_TRUE(back.chkFolderOther->isChecked()) << "the dialog opens on the folder in use";
    back.chkFolderDefault->setChecked(true);
    back.btnOKClick();
    EXPECT_TRUE(back.folderChanged);
    EXPECT_EQ(Pointer(), std::string(DefaultDataFolderMarker) + "\r\n");
    EXPECT_EQ(DataFolder(), DefaultDataFolder());
}

TEST_F(AdvancedOptionsTest, TheValuesGoInAndComeBackOnOkOnly)
{
    AdvancedValues values;
    values.undoLevel = 1;
    values.holdAndExitMessage = false;
    values.holdAndExitSilent = 1;
    values.foundationMark = 3;
    values.foundationColour = 7;
    values.dragAndDrop = false;
    values.autoplayMode = 3;
    values.pointer = 0;
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        AdvancedValues edited = values;
        ScopedModalDialogRunner runner([&](QDialog& shown) {
            auto& dialog = dynamic_cast<TfrmOptionsAdvanced&>(shown);
            EXPECT_TRUE(dialog.rbUndo[1]->isChecked());
            EXPECT_TRUE(dialog.rbSaveAndExitNone->isChecked());
            EXPECT_TRUE(dialog.cboSaveAndExitNone->isEnabled());
            EXPECT_EQ(dialog.cboColorFoundation->currentIndex(), 7);
            EXPECT_TRUE(dialog.rbPointAndClick->isChecked());
            EXPECT_TRUE(dialog.rbAutoplayOffAtBeginning->isChecked());
            EXPECT_TRUE(dialog.lbAutoplayGames->isHidden());
            EXPECT_EQ(dialog.lvCursors->currentRow(), 1) << "pointer 0 shows as the large arrow";
            dialog.rbUndo[2]->setChecked(true);
            dialog.rbSaveAndExitSignal->setChecked(true);
            EXPECT_FALSE(dialog.cboSaveAndExitNone->isEnabled());
            dialog.cboMarkFoundation->setCurrentIndex(0);
            EXPECT_FALSE(dialog.cboColorFoundation->isEnabled()) << "no colour without a mark";
            dialog.rbAutoplayEachGame->setChecked(true);
            EXPECT_FALSE(dialog.lbAutoplayGames->isHidden());
            dialog.lvCursors->setCurrentRow(4);
            (ok ? dialog.btnOK : dialog.btncancel)->click();
        });
        QWidget owner;
        RunAdvancedOptions(owner, edited);
        EXPECT_EQ(edited.undoLevel, ok ? 2 : 1);
        EXPECT_EQ(edited.holdAndExitMessage, ok);
        EXPECT_EQ(edited.foundationMark, ok ? 0 : 3);
        EXPECT_EQ(edited.autoplayMode, ok ? 2 : 3);
        EXPECT_EQ(edited.pointer, ok ? 14 : 0);
        EXPECT_EQ(edited.autoplayGames.size(), ok ? 390u : 0u) << "OK rewrites the whole games string";
    }
}

TEST_F(AdvancedOptionsTest, TheAutoplayListBecomesTheGamesStringAndTheCustomizedEntries)
{
    AdvancedValues values;
    values.autoplayGames = "YYN";
    TakeAutoplayList({{"Klondike", 1, false}, {"Late", 395, false}, {"Mine", 8003, true}, {"Theirs", 8010, false}},
                     values);
    ASSERT_EQ(values.autoplayGames.size(), 405u) << "lengthened to the code + 10";
    EXPECT_EQ(values.autoplayGames[1], 'N');
    EXPECT_EQ(values.autoplayGames[2], 'Y') << "a game not in the list reads Y";
    EXPECT_EQ(values.autoplayGames[395], 'N');
    EXPECT_EQ(values.customAutoplay, "8003Y8010N");
}

TEST_F(AdvancedOptionsTest, ClearValuesOpensTheClearingDialog)
{
    std::string opened;
    ScopedModalDialogRunner runner([&](QDialog& shown) {
        opened = shown.windowTitle().toStdString();
        shown.reject();
    });
    TfrmOptionsAdvanced dialog(AdvancedValues{});
    dialog.btnClearValues->click();
    EXPECT_EQ(opened, "Clear values");
}

}  // namespace
