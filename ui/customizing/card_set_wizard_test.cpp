// The card-set editor: a new set made from the faces of a size with one face replaced, saved as a
// sheet under its name; a set changed and saved again under its own name; the names refused; a
// save that fails keeps the page and the old sheet; and whatever happens, the table's card set,
// the settings and the preferences file are as they were when the wizard ends.

// own
#include "ui/customizing/card_set_wizard.h"
#include "core/settings/picked_look.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "platform/canvas.h"
#include "table/cards/card_images.h"
#include "table/cards/card_sets.h"
#include "table/cards/custom_card_pictures.h"
#include "table/places/card_size.h"
#include "tests/support/card_editor_table.h"
#include "tests/support/fake_card_art.h"
#include "tests/support/fake_file_dialogs.h"
#include "tests/support/fake_services.h"
#include "tests/support/fake_table_metrics.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/scoped_data_folder.h"
#include "tests/support/scoped_modal_runner.h"
#include "ui/customizing/card_picture_editor.h"

// Qt
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

// std
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

// What the test does on each dialog of the wizard when it is shown.
struct WizardScript {
    std::function<void(TfrmCustomizeCardSetAdd1&)> wizard;
    std::function<void(TfrmCustomizeCardSet&)> faces;
    std::function<void(TfrmCustomizeCardSetSave&)> naming;
    std::function<void(TfrmCustomizeCardSingle&)> editor;
};

class CardSetWizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUpCardEditorTable(art, metrics);
        SetSetting(SettingsRecord::HasCustomizedCardsSet, "N");
        SetSetting(SettingsRecord::HasAdditionalCardsSet, "N");
        WritePreference("Preference", "Customized_Cards_Set", "Old");
        WritePreference("Preference", "Card", "001");
        ApplyCardSet();
        tableAce = CardImages[0].Image();
    }
    void TearDown() override
    {
        ResetSettings(true);
        SetCardSize('B');
    }
    std::optional<std::string> Run(const WizardScript& script, const std::string& preselected = "")
    {
        const ScopedModalDialogRunner runner([&script](QDialog& dialog) {
            if (auto* wizard = dynamic_cast<TfrmCustomizeCardSetAdd1*>(&dialog); wizard && script.wizard)
                script.wizard(*wizard);
            else if (auto* faces = dynamic_cast<TfrmCustomizeCardSet*>(&dialog); faces && script.faces)
                script.faces(*faces);
            else if (auto* naming = dynamic_cast<TfrmCustomizeCardSetSave*>(&dialog); naming && script.naming)
                script.naming(*naming);
            else if (auto* editor = dynamic_cast<TfrmCustomizeCardSingle*>(&dialog); editor && script.editor)
                script.editor(*editor);
        });
        return RunCardSetWizard(nullptr, QImage(), preselected);
    }
    std::string WritePicture(const std::string& name)
    {
        QImage picture(150, 150, QImage::Format_RGB32);
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 150; ++x)
                picture.setPixel(x, y, qRgb(x, y, 33));
        const std::string path = folders.Root() + "documents/" + name;
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
        return path;
    }
    // A set of the player's own at size B, every face painted in one colour of its own.
    void WriteSet(const std::string& name, QRgb colour)
    {
        QImage sheet(355, 1152, QImage::Format_RGB32);
        sheet.fill(colour);
        std::string error;
        ASSERT_TRUE(SaveCustomCardSet(name, sheet, error)) << error;
    }
    std::vector<std::string> DataFiles() const
    {
        std::vector<std::string> files;
        QDirIterator it(QString::fromStdString(folders.Data()), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.push_back(it.next().mid(static_cast<int>(folders.Data().size())).toStdString());
        std::sort(files.begin(), files.end());
        return files;
    }
    QByteArray FileBytes(const std::string& path) const
    {
        QFile file(QString::fromStdString(folders.Data() + path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The wizard's state and the table's set are those of before.
    void ExpectTheTableAsBefore()
    {
        EXPECT_EQ(GetSetting(SettingsRecord::Card), "001");
        EXPECT_EQ(GetSetting(SettingsRecord::Card_Size), "B");
        EXPECT_EQ(GetSetting(SettingsRecord::HasCustomizedCardsSet), "N");
        EXPECT_EQ(GetSetting(SettingsRecord::HasAdditionalCardsSet), "N");
        EXPECT_EQ(LookName("Customized_Cards_Set"), "Old");
        EXPECT_FALSE(HasPickedLook("Customized_Cards_Set"));
        EXPECT_EQ(CardWidth, 71);
        EXPECT_EQ(CardImages[0].Image(), tableAce);
    }

    ScopedFakeServices services;
    ScopedDataFolder folders;
    ScopedFakeCardArt art;
    ScopedFakeTableMetrics metrics;
    ScopedFakeFileDialogs files;
    QImage tableAce;
};

TEST_F(CardSetWizardTest, ANewSmallSetWithOneFaceReplacedIsSavedAsASheet)
{
    const QByteArray preferences = FileBytes("Cfg.dat");
    files.dialogs.openAnswers = {WritePicture("photo.bmp")};
    QImage twoOfHearts;
    WizardScript script;
    script.wizard = [](TfrmCustomizeCardSetAdd1& wizard) {
        EXPECT_FALSE(wizard.btnBack->isVisible());
        wizard.btnNext->click();
        wizard.btnNext->click();
        EXPECT_EQ(wizard.PageIndex(), 2);
        wizard.rbSSmall->click();
        wizard.btnNext->click();
    };
    script.faces = [&](TfrmCustomizeCardSet& faces) {
        EXPECT_EQ(faces.windowTitle().toStdString(), "Create a new Card Set");
        EXPECT_EQ(QSize(CardWidth, CardHeight), QSize(49, 66));
        EXPECT_EQ(faces.imgCardsBackground->FaceAt(faces.imgCardsBackground->FaceRect(14).center()), 14);
        EXPECT_EQ(faces.imgCardsBackground->FaceAt({5, 5}), -1);
        twoOfHearts = CardImages[1].Image();
        EXPECT_TRUE(faces.EditFace(0));
        faces.btnNext->click();
    };
    script.editor = [](TfrmCustomizeCardSingle& editor) {
        editor.chkNoBorder->setChecked(true);
        editor.MovePointer({10, 20});
        editor.btnOK->click();
    };
    script.naming = [](TfrmCustomizeCardSetSave& naming) {
        EXPECT_EQ(naming.edtName->text().toStdString(), "My Card Set 1");
        naming.edtName->setText("Mine");
        naming.btnFinish->click();
    };
    EXPECT_EQ(Run(script), "Mine");
    EXPECT_TRUE(services.messages.shown.empty());

    const QImage sheet(QString::fromStdString(folders.Data() + "custom card sets/Mine.crs"));
    ASSERT_EQ(sheet.size(), QSize(245, 792));
    EXPECT_EQ(sheet.pixel(20, 30), qRgb(30, 50, 33));
    EXPECT_EQ(sheet.copy(49, 0, 49, 66), twoOfHearts);
    EXPECT_EQ(sheet.pixel(4 * 49 + 20, 2 * 66 + 20), 0xFFC0C0C0u);
    EXPECT_EQ(DataFiles(), (std::vector<std::string>{"Cfg.dat", "custom card sets/Mine.crs"}));
    EXPECT_EQ(FileBytes("Cfg.dat"), preferences);
    ExpectTheTableAsBefore();
}

TEST_F(CardSetWizardTest, CancelLeavesNoFilesAndThePreferencesAsTheyWere)
{
    WriteSet("Old", qRgb(1, 2, 3));
    const std::vector<std::string> before = DataFiles();
    const QByteArray preferences = FileBytes("Cfg.dat");
    const QByteArray oldSet = FileBytes("custom card sets/Old.crs");
    struct Case {
        const char* why;
        WizardScript script;
    };
    std::vector<Case> cases;
    cases.push_back({"cancelled on the size page", {}});
    cases.back().script.wizard = [](TfrmCustomizeCardSetAdd1& wizard) {
        wizard.btnNext->click();
        wizard.btnNext->click();
        wizard.rbSExtraLarge->click();
        EXPECT_EQ(CardWidth, 102);
        wizard.btnCancel->click();
    };
    cases.push_back({"a face edited, then the faces page cancelled", {}});
    cases.back().script.wizard = [](TfrmCustomizeCardSetAdd1& wizard) {
        wizard.btnNext->click();
        wizard.btnNext->click();
        wizard.rbSMedium->click();
        wizard.btnNext->click();
    };
    cases.back().script.faces = [](TfrmCustomizeCardSet& faces) {
        faces.EditFace(5);
        faces.btnCancel->click();
    };
    cases.back().script.editor = [](TfrmCustomizeCardSingle& editor) { editor.btnOK->click(); };
    cases.push_back({"a set chosen to modify, edited, then the naming of nothing: back and cancel", {}});
    cases.back().script.wizard = [](TfrmCustomizeCardSetAdd1& wizard) {
        wizard.btnNext->click();
        wizard.chkModify->setChecked(true);
        wizard.btnNext->click();
        EXPECT_EQ(wizard.PageIndex(), 3);
        EXPECT_EQ(LookName("Customized_Cards_Set"), "Old");
        EXPECT_EQ(CardImages[20].Image().pixel(30, 30), qRgb(1, 2, 3));
        wizard.btnCancel->click();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Run(c.script), std::nullopt);
        EXPECT_EQ(DataFiles(), before);
        EXPECT_EQ(FileBytes("Cfg.dat"), preferences);
        EXPECT_EQ(FileBytes("custom card sets/Old.crs"), oldSet);
        ExpectTheTableAsBefore();
    }
}

TEST_F(CardSetWizardTest, ModifyingAskesForASetAndSavesItUnderItsOwnName)
{
    WizardScript none;
    none.wizard = [](TfrmCustomizeCardSetAdd1& wizard) {
        wizard.btnNext->click();
        wizard.chkModify->setChecked(true);
        wizard.btnNext->click();
        EXPECT_EQ(wizard.PageIndex(), 1);
    };
    EXPECT_EQ(Run(none), std::nullopt);
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"There aren't Customized Card Set to modify."});

    services.messages.shown.clear();
    WriteSet("Alpha", qRgb(10, 10, 10));
    WriteSet("Beta", qRgb(20, 20, 20));
    WizardScript modify;
    modify.wizard = [](TfrmCustomizeCardSetAdd1& wizard) {
        wizard.btnNext->click();
        wizard.chkModify->setChecked(true);
        wizard.btnNext->click();
        ASSERT_NE(wizard.trvCards->currentItem(), nullptr);
        EXPECT_EQ(wizard.trvCards->currentItem()->text(0).toStdString(), "Beta");
        wizard.btnNext->click();
    };
    modify.faces = [](TfrmCustomizeCardSet& faces) {
        EXPECT_EQ(faces.windowTitle().toStdString(), "Modify Customized Card Set: Beta");
        EXPECT_FALSE(faces.btnCancel->isVisibleTo(&faces));
        EXPECT_EQ(faces.btnNext->text().toStdString(), "Finish");
        CardImages[12].GetCanvas().SetPixel(40, 40, qRgb(250, 0, 0));
        faces.btnNext->click();
    };
    EXPECT_EQ(Run(modify, "beta"), "Beta");
    EXPECT_TRUE(services.messages.shown.empty());
    const QImage sheet(QString::fromStdString(folders.Data() + "custom card sets/Beta.crs"));
    EXPECT_EQ(sheet.pixel(2 * 71 + 40, 2 * 96 + 40), qRgb(250, 0, 0));
    EXPECT_EQ(sheet.pixel(5, 5), qRgb(20, 20, 20));
    EXPECT_EQ(QImage(QString::fromStdString(folders.Data() + "custom card sets/Alpha.crs")).pixel(2 * 71 + 40, 2 * 96 + 40),
              qRgb(10, 10, 10));
}

TEST_F(CardSetWizardTest, TheNamingPageRefusesEmptyTakenAndUnusableNames)
{
    WriteSet("Taken", qRgb(5, 5, 5));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Please fill in the field \"Card Set name\""},
        {"Taken", "Name already in use. Please change it."},
        {"../../x", "This name cannot be used. The name must not contain \"/\" or \"\\\"."},
        {"[Cards]", "This name cannot be used. The name must not contain \"[\" or \"]\"."},
        {"Mine ", "This name cannot be used. The name must not begin or end with a blank."},
    };
    for (const auto& [name, message] : cases) {
        services.messages.shown.clear();
        TfrmCustomizeCardSetSave naming;
        naming.edtName->setText(QString::fromLatin1(name));
        naming.btnFinishClick();
        EXPECT_FALSE(naming.NameAccepted) << name;
        EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{message}) << name;
    }
    EXPECT_EQ(DataFiles(), (std::vector<std::string>{"Cfg.dat", "custom card sets/Taken.crs"}));
}

TEST_F(CardSetWizardTest, ASaveThatFailsIsReportedKeepsThePageAndNeverReturnsTheName)
{
    WriteSet("Old", qRgb(1, 2, 3));
    const QByteArray oldSet = FileBytes("custom card sets/Old.crs");
    bool stayed = false;
    WizardScript script;
    script.wizard = [](TfrmCustomizeCardSetAdd1& wizard) {
        wizard.btnNext->click();
        wizard.chkModify->setChecked(true);
        wizard.btnNext->click();
        wizard.btnNext->click();
    };
    script.faces = [&](TfrmCustomizeCardSet& faces) {
        CardImages[0].GetCanvas().SetPixel(30, 30, qRgb(0, 200, 0));
        {
            const ScopedReadOnlyFolder readOnly(folders.Data() + "custom card sets");
            faces.btnNext->click();
        }
        stayed = !faces.SetSaved && faces.isVisible();
        faces.btnBack->click();
    };
    EXPECT_EQ(Run(script), std::nullopt);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text.rfind("Error saving the file: " + folders.Data() + "custom card sets/Old.crs", 0),
              0u)
        << services.messages.shown[0].text;
    EXPECT_EQ(FileBytes("custom card sets/Old.crs"), oldSet);
    EXPECT_EQ(DataFiles(), (std::vector<std::string>{"Cfg.dat", "custom card sets/Old.crs"}));
}

}  // namespace
