// The customize dialog and its advanced options as a player meets them: Tools > Customize
// (Ctrl+U), the changes kept over a restart, and the data folder moved while a game is played
// (tests/support/program_fixture.h).

// own
#include "core/cards/card_numbers.h"
#include "core/widgets/color_combo_box.h"
#include "core/files/data_folder.h"
#include "core/files/ini_file.h"
#include "core/settings/preferences.h"
#include "core/files/safe_file.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "platform/canvas.h"
#include "table/drawing/table_surfaces.h"
#include "table/places/card_places.h"
#include "table/places/card_size.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scoped_modal_runner.h"
#include "ui/customizing/advanced_options_dialog.h"
#include "ui/customizing/customize_dialog.h"
#include "ui/customizing/skins.h"

// Qt
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRgb>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolBar>

// std
#include <cctype>
#include <gtest/gtest.h>

namespace {

class ProgramCustomizeTest : public ProgramFixture {
protected:
    // Ctrl+U (or Tools > Customize) with the player's hands on the dialogs it opens.
    void Customize(const std::function<void(TfrmCustomize&)>& onCustomize,
                   const std::function<void(TfrmOptionsAdvanced&)>& onAdvanced = {}, bool byMenu = false)
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* customize = dynamic_cast<TfrmCustomize*>(&dialog))
                onCustomize(*customize);
            else if (auto* advanced = dynamic_cast<TfrmOptionsAdvanced*>(&dialog); advanced && onAdvanced)
                onAdvanced(*advanced);
            else
                dialog.reject();
        });
        if (byMenu)
            Menu("mnuCustomize");
        else
            Shortcut(Qt::Key_U, Qt::ControlModifier);
    }
};

TEST_F(ProgramCustomizeTest, TheCardSpeedAndTheUndoLevelChosenAreKeptOverARestart)
{
    bool opened = false;
    Customize(
        [&](TfrmCustomize& dialog) {
            opened = true;
            dialog.findChild<QSlider*>("trbSpeed")->setValue(1);
            dialog.btnAdvanced->click();
            dialog.btnOK->click();
        },
        [](TfrmOptionsAdvanced& advanced) {
            advanced.rbUndo[1]->setChecked(true);
            advanced.btnOK->click();
        });
    ASSERT_TRUE(opened) << "Ctrl+U opens the customize dialog";
    EXPECT_TRUE(services_.messages.shown.empty()) << "no \"not available\" message";
    EXPECT_EQ(GetSetting(SettingsRecord::Speed_Move_Card), "50");
    EXPECT_EQ(GetSetting(SettingsRecord::Undo_Enabled), "1");

    form_->close();
    StartTheProgramAgain();
    EXPECT_EQ(GetSetting(SettingsRecord::Speed_Move_Card), "50");
    EXPECT_EQ(GetSetting(SettingsRecord::Undo_Enabled), "1");
    int shownSpeed = 0;
    bool oneStepUndo = false;
    Customize(
        [&](TfrmCustomize& dialog) {
            shownSpeed = dialog.findChild<QSlider*>("trbSpeed")->value();
            dialog.btnAdvanced->click();
            dialog.btnCancel->click();
        },
        [&](TfrmOptionsAdvanced& advanced) {
            oneStepUndo = advanced.rbUndo[1]->isChecked();
            advanced.btncancel->click();
        },
        true);
    EXPECT_EQ(shownSpeed, 1);
    EXPECT_TRUE(oneStepUndo);
}

TEST_F(ProgramCustomizeTest, CancelLeavesThePreferencesFileAsItWas)
{
    const std::string before = DataFile("Cfg.dat");
    ASSERT_FALSE(before.empty());
    Customize([](TfrmCustomize& dialog) {
        dialog.findChild<QSlider*>("trbSpeed")->setValue(5);
        dialog.PreviewLook();
        dialog.btnCancel->click();
    });
    EXPECT_EQ(DataFile("Cfg.dat"), before);
}

TEST_F(ProgramCustomizeTest, TheDataFolderIsShownAsItIsAndADifferentlyCasedFolderIsAnotherFolder)
{
    std::string shown;
    bool defaultTicked = false;
    const auto look = [&](TfrmOptionsAdvanced& advanced) {
        shown = advanced.memDataFolder->toPlainText().toStdString();
        defaultTicked = advanced.chkFolderDefault->isChecked();
        advanced.btncancel->click();
    };
    const auto openAdvanced = [](TfrmCustomize& dialog) {
        dialog.btnAdvanced->click();
        dialog.btnCancel->click();
    };
    Customize(openAdvanced, look);
    EXPECT_EQ(shown, DefaultDataFolder()) << "the default folder, letter case and all";
    EXPECT_TRUE(defaultTicked);

    // A folder whose name differs from the default's only in letter case is another folder.
    std::string upper = DefaultDataFolder();
    const std::size_t name = upper.rfind('/', upper.size() - 2) + 1;
    for (std::size_t i = name; i < upper.size(); ++i)
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
    ASSERT_NE(upper, DefaultDataFolder());
    Customize(
        [](TfrmCustomize& dialog) { dialog.btnAdvanced->click(); },
        [&](TfrmOptionsAdvanced& advanced) {
            advanced.chkFolderOther->setChecked(true);
            advanced.edtFolderOther->setText(QString::fromStdString(upper));
            advanced.btnOK->click();
        });
    ASSERT_EQ(DataFolder(), upper);
    std::string other;
    Customize(openAdvanced, [&](TfrmOptionsAdvanced& advanced) {
        defaultTicked = advanced.chkFolderDefault->isChecked();
        other = advanced.edtFolderOther->text().toStdString();
        advanced.btncancel->click();
    });
    EXPECT_FALSE(defaultTicked) << "the folder in use is not the default one";
    EXPECT_EQ(other, upper);
}

TEST_F(ProgramCustomizeTest, ANewDataFolderTakesTheRecordsFromThenOnWithoutLosingTheGameOnTheTable)
{
    const std::string oldFolder = DataFolder();
    const std::string newFolder = home_.Root() + "cards records/";
    const std::string oldStat = DataFile("Stat.dat");
    Customize(
        [](TfrmCustomize& dialog) {
            dialog.btnAdvanced->click();
            EXPECT_FALSE(dialog.isVisible()) << "the customize dialog closes after the move";
        },
        [&](TfrmOptionsAdvanced& advanced) {
            advanced.chkFolderOther->setChecked(true);
            advanced.edtFolderOther->setText(QString::fromStdString(newFolder));
            advanced.btnOK->click();
        });
    ASSERT_EQ(DataFolder(), newFolder);
    EXPECT_EQ(ReadFileBytes(DataFolderPointerFile()).value_or(""), newFolder + "\r\n");
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1) << "the game on the table goes on";
    EXPECT_EQ(WonAndLost(1), std::make_pair(0LL, 0LL)) << "the switch recorded no loss";

    // The next game given up lands in the new folder; the old folder's records stay as they were.
    ClickAt(StockPoint());
    Shortcut(Qt::Key_F2);
    EXPECT_EQ(WonAndLost(1), std::make_pair(0LL, 1LL));
    EXPECT_EQ(ReadFileBytes(oldFolder + "Stat.dat").value_or(""), oldStat);
}

TEST_F(ProgramCustomizeTest, TheSkinChosenIsWornAfterTheDialogAndAfterARestart)
{
    const QColor plainBar = form_->SkinStatusColor();
    // The skins page stores the choice; the dialog's opener applies it when the dialog closes.
    WritePreference("Preference", "Use_Skins", "Y");
    WritePreference("Preference", "Skin_name", "Copper");
    Customize([](TfrmCustomize& dialog) { dialog.btnOK->click(); });
    ASSERT_TRUE(form_->IsSkinApplied());
    const QColor copperBar = form_->SkinStatusColor();
    EXPECT_NE(copperBar, plainBar);

    form_->close();
    StartTheProgramAgain();
    EXPECT_TRUE(form_->IsSkinApplied()) << "start-up puts the skin on again";
    EXPECT_EQ(form_->SkinStatusColor(), copperBar);
    EXPECT_TRUE(form_->ToolBarLarge_Skin->isVisibleTo(form_.get()));

    WritePreference("Preference", "Use_Skins", "N");
    Customize([](TfrmCustomize& dialog) { dialog.btnCancel->click(); }, {}, true);
    EXPECT_FALSE(form_->IsSkinApplied());
    EXPECT_EQ(form_->SkinStatusColor(), plainBar);
    EXPECT_TRUE(services_.messages.shown.empty());
}

// Card codes of the first deck: rank 1 (ace) to 13, suits hearts, diamonds, clubs, spades.
constexpr int FoundationMarkCard(int rank, int suit) { return suit * 13 + rank; }

// The middle of a foundation's card place, in table coordinates (the table buffer's).
QPoint FoundationMiddle(int index)
{
    const std::string name = "Dest" + std::to_string(index + 1);
    return {PileCardLeft(name, index, 0, false) + CardWidth / 2, PileCardTop(name, index, 0, false) + CardHeight / 2};
}

TEST_F(ProgramCustomizeTest, TheFoundationMarkChosenCoversEveryFullFoundationOnTheTableAndAfterAMove)
{
    // Solid green: the third mark and the fourth colour of the advanced options' lists.
    Customize([](TfrmCustomize& dialog) { dialog.btnAdvanced->click(), dialog.btnOK->click(); },
              [](TfrmOptionsAdvanced& advanced) {
                  advanced.cboMarkFoundation->setCurrentIndex(2);
                  advanced.cboColorFoundation->setCurrentIndex(3);
                  advanced.btnOK->click();
              });
    IniFile cfg(PreferencesPath());
    EXPECT_EQ(cfg.ReadInteger("Preference", "HighLights_Foundations_Mark", 0), 2);
    EXPECT_EQ(cfg.ReadInteger("Preference", "HighLights_Foundations_Color", 0), 3);
    const QRgb green = qRgb(0, 255, 0);

    // Hearts complete, diamonds up to the queen, the king of diamonds alone on the first column.
    ResetTableModel();
    for (int rank = 1; rank <= 13; ++rank)
        FoundationPiles[0] += CardCodeText(FoundationMarkCard(rank, 0));
    for (int rank = 1; rank <= 12; ++rank)
        FoundationPiles[1] += CardCodeText(FoundationMarkCard(rank, 1));
    TableauPiles[0] = CardCodeText(FoundationMarkCard(13, 1));
    // A card left in the stock: the move that fills the second foundation does not win the game,
    // whose animation would cover the marks.
    StockPiles[0] = CardCodeText(FoundationMarkCard(1, 2));
    // Face up, whatever face the deal gave them.
    for (int card = FoundationMarkCard(1, 0); card <= FoundationMarkCard(13, 1); ++card)
        SetCardFace(card, FaceUp);
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();
    const Canvas& table = TableBuffer.GetCanvas();
    EXPECT_EQ(table.Pixel(FoundationMiddle(0).x(), FoundationMiddle(0).y()) & 0xFFFFFF, green & 0xFFFFFF)
        << "the full foundation is marked";
    EXPECT_NE(table.Pixel(FoundationMiddle(1).x(), FoundationMiddle(1).y()) & 0xFFFFFF, green & 0xFFFFFF)
        << "twelve cards are not a full foundation";

    Drag(CardPoint(FoundationMarkCard(13, 1)), PilePoint("Dest2"));
    ASSERT_EQ(PileCardCount(FoundationPiles[1]), 13) << "the king went up";
    EXPECT_EQ(table.Pixel(FoundationMiddle(1).x(), FoundationMiddle(1).y()) & 0xFFFFFF, green & 0xFFFFFF)
        << "the move that fills a foundation marks it";
    EXPECT_EQ(table.Pixel(FoundationMiddle(0).x(), FoundationMiddle(0).y()) & 0xFFFFFF, green & 0xFFFFFF);

    // Without a mark the full foundations show their kings.
    Customize([](TfrmCustomize& dialog) { dialog.btnAdvanced->click(), dialog.btnOK->click(); },
              [](TfrmOptionsAdvanced& advanced) {
                  advanced.cboMarkFoundation->setCurrentIndex(0);
                  advanced.btnOK->click();
              });
    TableServices::Get().DrawTable();
    EXPECT_NE(table.Pixel(FoundationMiddle(0).x(), FoundationMiddle(0).y()) & 0xFFFFFF, green & 0xFFFFFF);
    EXPECT_TRUE(services_.messages.shown.empty());
}

}  // namespace
