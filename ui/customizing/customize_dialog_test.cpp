// own
#include "ui/customizing/customize_dialog.h"
#include "core/files/data_folder.h"
#include "core/files/ini_file.h"
#include "core/settings/picked_look.h"
#include "core/settings/preferences.h"
#include "core/files/safe_file.h"
#include "core/settings/settings_record.h"
#include "engine/game/main_game.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"
#include "tests/support/scoped_modal_runner.h"
#include "ui/customizing/customize_pages.h"
#include "ui/startup/preference_keys.h"

// Qt
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// std
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

class RecordingCustomizeHost : public ICustomizeHost {
public:
    std::vector<std::string> calls;
    // Piles_TT as the settings record held it at each rebuild.
    std::vector<std::string> rebuiltPiles;
    // The customized card set the drawing would load at each rebuild.
    std::vector<std::string> rebuiltCardSets;

    void RebuildTableLook() override
    {
        calls.push_back("RebuildTableLook");
        rebuiltPiles.push_back(GetSetting(SettingsRecord::Piles_TT));
        rebuiltCardSets.push_back(LookName("Customized_Cards_Set"));
    }
    void ApplyToolbarLook(bool large, bool flat) override
    {
        calls.push_back(std::string("ApplyToolbarLook(") + (large ? "large" : "small") + (flat ? ",flat)" : ",raised)"));
    }
    void ShowStatusPanels(bool time, bool score, bool moves) override
    {
        calls.push_back("ShowStatusPanels(" + std::to_string(time) + std::to_string(score) + std::to_string(moves) + ")");
    }
    void SetMainPointer(int pointer) override { calls.push_back("SetMainPointer(" + std::to_string(pointer) + ")"); }
    void PlayWinningPreview(const std::string& style, int seconds, int speed) override
    {
        calls.push_back("PlayWinningPreview(" + style + "," + std::to_string(seconds) + "," + std::to_string(speed) + ")");
    }
    void ApplySkin(const std::string& name) override { calls.push_back("ApplySkin(" + name + ")"); }
};

// A page that refuses OK while its text is set, and names a card set in the look it chooses.
class RefusingPage : public CustomizePage {
public:
    using CustomizePage::CustomizePage;
    int Index() const override { return 7; }
    const char* Caption() const override { return "Refusing"; }
    QWidget* Widget() override { return widget; }
    void Load(const IniFile&) override {}
    std::string CheckOk() const override { return refusal; }
    void ChooseLook(TableLook& look) const override { look.names["Customized_Cards_Set"] = "Previewed"; }
    void Save(PreferenceWrites& out) override { out.Put("Customized_Cards_Set", "Saved", ""); }

    QWidget* widget = new QWidget;
    std::string refusal;
};

// The stored preferences of the fixture: odd spellings, a comment and keys the dialog never
// writes, so that a byte compare catches any rewrite.
constexpr char kStoredCfg[] =
    "; kept by hand\r\n[Preference]\r\nShow_Time=Y\r\nSpeed_Move_Card=25\r\nWinning_Animations=Circles\r\n"
    "Winning_Animations_Time=0\r\nConfirmQuit=Yes\r\nUndo_Enabled=0\r\nCustomized_Cards_Set=Mine\r\n"
    "show_main_popup_menu=Y\r\n[Other]\r\nKey=Value\r\n";

class CustomizeDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings record and the game object as start-up leaves them.
        InitSettings();
        CreateMainGame();
        // The skins page lists the catalogue the build makes beside the program.
        QDir().mkpath(QString::fromStdString(ProgramFolder()));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(std::string(QV_BIN_DIR) + "/zubk.dat"),
                                QString::fromStdString(ProgramFolder() + "zubk.dat")));
        ASSERT_TRUE(WriteFileAtomically(PreferencesPath(), kStoredCfg));
        IniFile cfg(PreferencesPath());
        ReadStartupPreferences(cfg, false);
        ASSERT_EQ(Cfg(), kStoredCfg);
    }
    void TearDown() override { FreeMainGame(); }
    static std::string Cfg() { return ReadFileBytes(PreferencesPath()).value_or(""); }
    static std::map<std::string, std::string> Keys(const std::string& section)
    {
        std::map<std::string, std::string> keys;
        for (const auto& [key, value] : IniFile(PreferencesPath()).ReadSectionValues(section))
            keys[key] = value;
        return keys;
    }
    static CustomizeAnimationsPage& Animations(TfrmCustomize& dialog)
    {
        return dynamic_cast<CustomizeAnimationsPage&>(*dialog.Page(5));
    }
    static CustomizeGeneralPage& General(TfrmCustomize& dialog)
    {
        return dynamic_cast<CustomizeGeneralPage&>(*dialog.Page(0));
    }
    // Changes something on every page the dialog has and previews the look.
    static void ChangeEverything(TfrmCustomize& dialog)
    {
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            box->setChecked(!box->isChecked());
        Animations(dialog).trbSpeed->setValue(5);
        Animations(dialog).cboWinningAnim->setCurrentIndex(3);
        Animations(dialog).edtWinningTime->setValue(500);
        dialog.Advanced().undoLevel = 2;
        dialog.PreviewLook();
    }

    ScopedFakeServices services_;
    ScopedDataFolder folders_;
    RecordingCustomizeHost host_;
};

TEST(CustomizeSpeedTable, MapsTheSliderAndTheStoredSpeeds)
{
    const struct {
        int position, speed;
    } table[] = {{1, 50}, {2, 25}, {3, 10}, {4, 3}, {5, 0}};
    for (const auto& row : table) {
        EXPECT_EQ(TrackBarToSpeed(row.position), row.speed);
        EXPECT_EQ(SpeedToTrackBar(row.speed), row.position);
    }
    // Speeds the slider has no place for take the nearest one (the slower on a tie).
    const struct {
        int speed, position;
    } others[] = {{90, 1}, {37, 2}, {30, 2}, {17, 3}, {6, 4}, {1, 5}, {-4, 5}};
    for (const auto& row : others)
        EXPECT_EQ(SpeedToTrackBar(row.speed), row.position) << row.speed;
    EXPECT_EQ(TrackBarToSpeed(0), 50);
    EXPECT_EQ(TrackBarToSpeed(9), 0);
}

TEST_F(CustomizeDialogTest, EveryCloseWithoutOkLeavesCfgDatByteIdenticalAndTheOldLook)
{
    const std::string before = Cfg();
    const struct {
        const char* how;
        void (*close)(TfrmCustomize&);
    } closes[] = {
        {"Cancel", [](TfrmCustomize& d) { d.btnCancel->click(); }},
        {"the close box", [](TfrmCustomize& d) { d.close(); }},
        {"the winning preview", [](TfrmCustomize& d) { Animations(d).btnWinningPreview->click(); }},
    };
    for (const auto& c : closes) {
        SCOPED_TRACE(c.how);
        host_.rebuiltPiles.clear();
        TfrmCustomize dialog(host_);
        dialog.show();
        ChangeEverything(dialog);
        c.close(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Cfg(), before);
        EXPECT_EQ(host_.rebuiltPiles, (std::vector<std::string>{"Y", "N"})) << "previewed, then put back";
        EXPECT_EQ(GetSetting(SettingsRecord::Piles_TT), "N");
        EXPECT_EQ(GetSetting(SettingsRecord::Speed_Move_Card), "25");
        EXPECT_EQ(GetSetting(SettingsRecord::Undo_Enabled), "0");
        EXPECT_EQ(LookName("Customized_Cards_Set"), "Mine") << "nothing handed to the drawing stays";
    }
}

TEST_F(CustomizeDialogTest, PreviewThenOkWritesExactlyTheChangedKeys)
{
    const auto before = Keys("Preference");
    const auto otherBefore = Keys("Other");
    int shows = 0;
    {
        ScopedModalDialogRunner runner([&](QDialog& shown) {
            auto& dialog = dynamic_cast<TfrmCustomize&>(shown);
            if (++shows == 1) {
                Animations(dialog).trbSpeed->setValue(5);
                General(dialog).Box("chkShowTime")->setChecked(false);
                Animations(dialog).cboWinningAnim->setCurrentIndex(1);
                Animations(dialog).btnWinningPreview->click();
                return;
            }
            EXPECT_EQ(Animations(dialog).trbSpeed->value(), 5) << "the controls keep their state";
            dialog.btnOK->click();
        });
        EXPECT_TRUE(ShowCustomizeDialog(host_, 5, nullptr));
    }
    EXPECT_EQ(shows, 2);
    auto expected = before;
    expected["Speed_Move_Card"] = "0";
    expected["Show_Time"] = "N";
    expected["Winning_Animations"] = "Festoons";
    expected["Winning_Animations_Time"] = "10";  // a stored 0 is shown and kept as 10
    expected["ConfirmQuit"] = "Y";               // read by its first letter, written as a flag
    // The stored set "Mine" has no sheet: the cards page shows the built-in set the table falls back
    // to, and OK stores that choice.
    expected["Customized_Cards_Set"] = "";
    EXPECT_EQ(Keys("Preference"), expected);
    EXPECT_EQ(Keys("Other"), otherBefore);
    EXPECT_EQ(GetSetting(SettingsRecord::Speed_Move_Card), "0");
    EXPECT_EQ(GetSetting(SettingsRecord::Show_Time), "N");
    const std::vector<std::string> calls(host_.calls.begin(), host_.calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"RebuildTableLook", "PlayWinningPreview(Festoons,10,0)",
                                               "ShowStatusPanels(010)", "SetMainPointer(10)", "RebuildTableLook"}));
}

TEST_F(CustomizeDialogTest, TheWinningTimeIsNeverZero)
{
    const struct {
        const char* stored;
        int shown;
    } table[] = {{"0", 10}, {"-30", 10}, {"x", 30}, {"5000", 990}, {"40", 40}, {"35", 35}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.stored);
        WritePreference("Preference", "Winning_Animations_Time", row.stored);
        TfrmCustomize dialog(host_);
        EXPECT_EQ(Animations(dialog).edtWinningTime->value(), row.shown);
        Animations(dialog).edtWinningTime->setValue(0);
        EXPECT_EQ(Animations(dialog).edtWinningTime->value(), 10);
    }
    EXPECT_EQ(ShownWinningSeconds(0), 10);
}

TEST_F(CustomizeDialogTest, BoxesFollowTheirReadingRule)
{
    // Empty fields: "unless N" boxes are ticked, "only Y" boxes are not.
    SetSetting(SettingsRecord::Show_Score, "");
    SetSetting(SettingsRecord::VertScrollBar, "");
    SetSetting(SettingsRecord::Cards_Shadowed, "N");
    TfrmCustomize dialog(host_);
    EXPECT_TRUE(General(dialog).Box("chkShowScore")->isChecked());
    EXPECT_FALSE(General(dialog).Box("chkVertScrollBar")->isChecked());
    EXPECT_TRUE(General(dialog).Box("chkTBLargeIcons")->isChecked()) << "ToolBar_Large defaults to Y";
    EXPECT_FALSE(Animations(dialog).Box("chkShadowed")->isChecked());
    EXPECT_EQ(Animations(dialog).cboWinningAnim->currentText(), "Circles");
    EXPECT_EQ(Animations(dialog).trbSpeed->value(), 2);
    Animations(dialog).cboWinningAnim->setCurrentIndex(Animations(dialog).cboWinningAnim->count() - 1);
    EXPECT_FALSE(Animations(dialog).btnWinningPreview->isEnabled()) << "(None) has nothing to preview";
    EXPECT_FALSE(Animations(dialog).edtWinningTime->isEnabled());
}

TEST_F(CustomizeDialogTest, ARefusingPageKeepsTheDialogOpenOnItWithNothingWritten)
{
    const std::string before = Cfg();
    TfrmCustomize dialog(host_);
    auto page = std::make_unique<RefusingPage>(dialog);
    RefusingPage& cards = *page;
    cards.refusal = "Please select a Card Set.";
    dialog.AddPage(std::move(page));
    dialog.show();
    Animations(dialog).trbSpeed->setValue(1);
    dialog.btnOK->click();
    EXPECT_EQ(services_.messages.Texts(), (std::vector<std::string>{"Please select a Card Set."}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.TabbedNotebook1->currentWidget(), cards.widget);
    EXPECT_EQ(Cfg(), before);

    // The look preview hands the page's names to the drawing without writing them.
    dialog.PreviewLook();
    EXPECT_EQ(host_.rebuiltCardSets.back(), "Previewed");
    EXPECT_EQ(Cfg(), before);
    cards.refusal.clear();
    dialog.btnOK->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ReadPreference("Preference", "Customized_Cards_Set", ""), "Saved");
    EXPECT_EQ(ReadPreference("Preference", "Speed_Move_Card", ""), "50");
}

}  // namespace
