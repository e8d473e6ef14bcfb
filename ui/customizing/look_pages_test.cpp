// The Cards, Decks and Backgrounds pages: the item the table shows is selected at opening, a
// choice becomes the look the dialog previews or stores, the include marks go to the rotation
// lists, the player's own backgrounds are added (duplicates and unreadable pictures refused) and
// deleted, and the player's own backs and card sets come from the card editors.

// own
#include "core/files/data_folder.h"
#include "core/files/ini_file.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "table/cards/card_art_library.h"
#include "table/cards/card_sets.h"
#include "table/cards/custom_card_pictures.h"
#include "table/cards/random_look.h"
#include "tests/support/fake_advice_boxes.h"
#include "tests/support/fake_card_art.h"
#include "tests/support/fake_file_dialogs.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"
#include "tests/support/scoped_modal_runner.h"
#include "tests/support/test_files.h"
#include "ui/customizing/card_picture_editor.h"
#include "ui/customizing/card_set_wizard.h"
#include "ui/customizing/look_pages.h"

// Qt
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTreeWidget>

// std
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class LookPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings(true);
        art.AddStandardArt({"001", "002", "003"}, {"005", "011", "018"});
        SetSetting(SettingsRecord::Card, "001");
        SetSetting(SettingsRecord::Card_Size, "B");
        SetSetting(SettingsRecord::Back_Card, "018");
        SetSetting(SettingsRecord::Background_def, "N");
        SetSetting(SettingsRecord::Background_bmp, "311");
        SetSetting(SettingsRecord::Background_Fixed_Col, "0");
        for (SettingField flag : {SettingsRecord::HasCustomizedBackground, SettingsRecord::HasAdditionalBackground,
                                  SettingsRecord::HasCustomizedDeck, SettingsRecord::HasAdditionalDeck,
                                  SettingsRecord::HasCustomizedCardsSet, SettingsRecord::HasAdditionalCardsSet})
            SetSetting(flag, "N");
        pages = std::make_unique<LookPages>();
    }
    void TearDown() override
    {
        for (LookKind kind : {LookKind::Cards, LookKind::Decks, LookKind::Backgrounds})
            delete pages->Page(kind);
        pages.reset();
        ResetSettings(true);
    }
    static void WriteText(const std::string& path, const std::string& text)
    {
        WriteTestFile(path, text);
    }
    std::string WritePicture(const std::string& name)
    {
        return WriteTestPicture(folders.Root() + "pictures/" + name);
    }
    static std::string SelectedText(const LookPage* page)
    {
        LookNode node;
        return page->Selected(node) ? node.text : "(none)";
    }
    static std::string Field(const LookChoice& choice, SettingField field)
    {
        std::string value = "(unset)";
        for (const auto& [f, v] : choice.fields)
            if (f.position == field.position)
                value = v;
        return value;
    }

    ScopedDataFolder folders;
    ScopedFakeServices services;
    ScopedFakeCardArt art;
    ScopedFakeFileDialogs files;
    ScopedFakeAdviceBoxes advice;
    std::unique_ptr<LookPages> pages;
};

TEST_F(LookPagesTest, OpeningSelectsWhatTheTableShows)
{
    pages->Load();
    EXPECT_EQ(SelectedText(pages->Cards()), "Default");
    EXPECT_EQ(SelectedText(pages->Decks()), "Eagle");
    EXPECT_EQ(SelectedText(pages->Backgrounds()), "Parquet");
    EXPECT_EQ(pages->Decks()->Caption()->text().toStdString(), "Eagle");
    EXPECT_EQ(pages->Cards()->Caption()->text().toStdString(), "Default");
    EXPECT_FALSE(pages->Cards()->Sample()->pixmap().isNull());

    SetSetting(SettingsRecord::Card, "003");
    SetSetting(SettingsRecord::Card_Size, "N");
    SetSetting(SettingsRecord::Background_def, "Y");
    pages->Load();
    EXPECT_EQ(SelectedText(pages->Cards()), "Classic small");
    EXPECT_EQ(pages->Cards()->Caption()->text().toStdString(), "Classic small") << "the name follows the choice";
    EXPECT_EQ(SelectedText(pages->Backgrounds()), "Green");
}

TEST_F(LookPagesTest, AChoiceBecomesTheLook)
{
    WriteText(ProgramFolder() + "plus/c01.dat", "[Normal size]\r\nOXYGEN=Oxygen\r\n");
    QImage sheet(355, 1152, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    art.addOnLibraries["plus/c01.rgf"]["OXYGEN"] = sheet;
    pages->Load();

    ASSERT_TRUE(pages->Cards()->SelectByText("Classic medium"));
    ASSERT_TRUE(pages->Decks()->SelectByText("Sun"));
    ASSERT_TRUE(pages->Backgrounds()->SelectByText("Navy"));
    LookChoice choice = pages->ChooseLook();
    EXPECT_EQ(Field(choice, SettingsRecord::Card), "003");
    EXPECT_EQ(Field(choice, SettingsRecord::Card_Size), "M");
    EXPECT_EQ(Field(choice, SettingsRecord::Back_Card), "010");
    EXPECT_EQ(Field(choice, SettingsRecord::Background_Fixed_Col), "8388608");
    EXPECT_EQ(Field(choice, SettingsRecord::Background_bmp), "0");
    EXPECT_TRUE(choice.names.empty());

    ASSERT_TRUE(pages->Cards()->SelectByText("Oxygen"));
    choice = pages->ChooseLook();
    EXPECT_EQ(Field(choice, SettingsRecord::HasAdditionalCardsSet), "Y");
    EXPECT_EQ(Field(choice, SettingsRecord::Card_Size), "B");
    EXPECT_EQ(choice.names.at("Additional_Cards_Set"), "OXYGEN");
    EXPECT_EQ(ReadPreference("Preference", "Additional_Cards_Set", "(none)"), "(none)") << "nothing is stored";

    // A background group stands for the default table; a card-set group changes nothing.
    ASSERT_TRUE(pages->Backgrounds()->SelectByText("Wood"));
    ASSERT_TRUE(pages->Cards()->SelectByText("Normal size"));
    choice = pages->ChooseLook();
    EXPECT_EQ(Field(choice, SettingsRecord::Background_def), "Y");
    EXPECT_EQ(Field(choice, SettingsRecord::Background_bmp), "0");
    EXPECT_EQ(Field(choice, SettingsRecord::Background_Fixed_Col), "0");
    EXPECT_EQ(Field(choice, SettingsRecord::Card), "(unset)");
    EXPECT_EQ(Field(choice, SettingsRecord::HasAdditionalCardsSet), "(unset)");
}

TEST_F(LookPagesTest, IncludeMarksGoToTheRotationLists)
{
    pages->Load();
    LookPage* decks = pages->Decks();
    EXPECT_FALSE(decks->IncludePanel()->isVisibleTo(decks));
    decks->RandomBox()->setChecked(true);
    EXPECT_TRUE(decks->IncludePanel()->isVisibleTo(decks));
    ASSERT_TRUE(decks->SelectByText("Horse"));
    EXPECT_EQ(decks->IncludeButton()->text().toStdString(), "Unselect");
    decks->IncludeButton()->click();
    EXPECT_EQ(decks->IncludeButton()->text().toStdString(), "Select");

    services.messages.answers = {MessageResult::No};
    pages->Backgrounds()->SetAllIncluded(false);
    services.messages.answers = {MessageResult::Yes};
    pages->Cards()->SetAllIncluded(false);
    pages->SaveIncludeMarks();

    IniFile lists(RandomListsPath());
    EXPECT_EQ(lists.ReadString("Decks", "Horse", ""), "n 27");
    EXPECT_EQ(lists.ReadString("Decks", "Eagle", ""), "y 18");
    EXPECT_EQ(lists.ReadString("Backgrounds", "Parquet", ""), "y 311") << "the question was answered No";
    EXPECT_EQ(lists.ReadString("Cards", "Default", ""), "nB001");
}

TEST_F(LookPagesTest, ThePlayersBackgroundsAreAddedOnceAndDeletedAfterTheQuestion)
{
    const std::string sand = WritePicture("sand.png");
    pages->Load();
    LookPage* page = pages->Backgrounds();
    files.dialogs.openAnswers = {sand, sand};
    page->AddButton()->click();
    EXPECT_EQ(SelectedText(page), BackgroundItemText(sand));
    EXPECT_EQ(pages->ChooseLook().names.at("Customized_Background"), sand);

    page->AddButton()->click();
    EXPECT_EQ(services.messages.Texts(),
              std::vector<std::string>{"This picture is already in the list of backgrounds: " + sand});
    EXPECT_EQ(CustomizedBackgroundTexts().size(), 1u);
    EXPECT_EQ(files.dialogs.openRequests.back().folder, folders.Root() + "pictures/")
        << "the chooser opens where the last picture came from";

    services.messages.answers = {MessageResult::Yes};
    page->DeleteSelected();
    EXPECT_TRUE(CustomizedBackgroundTexts().empty());
    EXPECT_EQ(SelectedText(page), "Parquet");
    EXPECT_TRUE(QFile::exists(QString::fromLatin1(sand)));
}

TEST_F(LookPagesTest, TheAddButtonsOfCardsAndBacksOpenTheEditorsAndSelectWhatTheyMade)
{
    QImage sheet(355, 1152, QImage::Format_RGB32);
    sheet.fill(qRgb(1, 2, 3));
    std::string error;
    ASSERT_TRUE(SaveCustomCardSet("Mine", sheet, error)) << error;
    pages->Load();

    // A back: the picture chosen, cut by the editor and saved under the name given.
    const std::string sunset = folders.Root() + "sunset.bmp";
    QImage picture(120, 150, QImage::Format_RGB32);
    picture.fill(qRgb(200, 90, 20));
    ASSERT_TRUE(picture.save(QString::fromLatin1(sunset), "BMP"));
    files.dialogs.openAnswers = {sunset};
    {
        const ScopedModalDialogRunner runner([](QDialog& dialog) {
            auto* editor = dynamic_cast<TfrmCustomizeCardSingle*>(&dialog);
            ASSERT_NE(editor, nullptr);
            editor->edtName->setText("Sunset");
            editor->btnOK->click();
        });
        pages->Decks()->AddButton()->click();
    }
    EXPECT_TRUE(QFile::exists(QString::fromLatin1(CustomDeckPath("Sunset"))));
    ASSERT_EQ(advice.boxes.shown.size(), 1u);
    EXPECT_EQ(advice.boxes.shown[0].text, "The Deck as been saved as: Sunset");
    EXPECT_EQ(SelectedText(pages->Decks()), "Sunset");
    EXPECT_EQ(pages->ChooseLook().names.at("Customized_Deck"), "Sunset");

    // A card set needs the extra-large add-on library.
    pages->Cards()->AddButton()->click();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.Texts()[0].find("requires the \"Quorvane Plus!\" package"), std::string::npos);

    // With it, the wizard starts on the player's set selected and changes it.
    WriteText(ProgramFolder() + ExtraLargeLibraryFile, "");
    std::string preselected;
    {
        const ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* wizard = dynamic_cast<TfrmCustomizeCardSetAdd1*>(&dialog)) {
                preselected = wizard->PreselectedSetName;
                wizard->btnNext->click();
                wizard->chkModify->setChecked(true);
                wizard->btnNext->click();
                wizard->btnNext->click();
            } else if (auto* faces = dynamic_cast<TfrmCustomizeCardSet*>(&dialog)) {
                faces->btnNext->click();
            }
        });
        ASSERT_TRUE(pages->Cards()->SelectByText("Default"));
        pages->Cards()->AddButton()->click();
        EXPECT_EQ(preselected, "") << "a built-in set selected: nothing preselected";
        ASSERT_TRUE(pages->Cards()->SelectByText("Mine"));
        pages->Cards()->AddButton()->click();
    }
    EXPECT_EQ(preselected, "Mine");
    EXPECT_EQ(services.messages.shown.size(), 1u) << services.messages.Texts().back();
    EXPECT_EQ(SelectedText(pages->Cards()), "Mine");
}

}  // namespace
