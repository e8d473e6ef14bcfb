// The Sounds and Skins pages: the stored choice of every sound event shows even while all sounds
// are off, the master switch turns every event on or off, the play button obeys the stored master
// switch; the skin list comes from the catalogues, a stored name is found in any letter case, and
// a previewed skin goes again at a close without OK when the program had none.

// own
#include "core/files/data_folder.h"
#include "core/settings/preferences.h"
#include "core/pictures/resource_library.h"
#include "core/settings/settings_record.h"
#include "core/sounds/sounds.h"
#include "tests/support/fake_services.h"
#include "tests/support/fake_sound_output.h"
#include "tests/support/scoped_data_folder.h"
#include "ui/customizing/sound_skin_pages.h"

// Qt
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

// std
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class SoundsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings(true);
        for (const SoundEvent& event : SoundEvents())
            SetSetting(event.field, "Y");
    }
    void TearDown() override { ResetSettings(true); }

    ScopedDataFolder folders;
    ScopedFakeServices services;
    SoundsPage page;
};

TEST_F(SoundsPageTest, StoredEventsShowWhileAllSoundsAreOffAndTheMasterSwitchTurnsEveryEventOn)
{
    SetSetting(SettingsRecord::Sounds_Enabled, "N");
    SetSetting(SettingsRecord::Sounds_Undo, "N");
    page.Load();
    EXPECT_TRUE(page.chkSoundsEnabled->isChecked());
    EXPECT_FALSE(page.trvSounds->isEnabled());
    EXPECT_TRUE(page.EventOn(2));
    EXPECT_FALSE(page.EventOn(4));

    page.chkSoundsEnabled->click();
    EXPECT_TRUE(page.EventOn(4));
    std::map<std::string, std::string> written;
    page.Save(written);
    EXPECT_EQ(written.at("Sounds_Enabled"), "Y");
    EXPECT_EQ(written.at("Sounds_Undo"), "Y");
    EXPECT_EQ(written.size(), 20u);
    EXPECT_EQ(GetSetting(SettingsRecord::Sounds_Undo), "Y");

    page.chkSoundsEnabled->click();
    page.Save(written);
    EXPECT_EQ(written.at("Sounds_Enabled"), "N");
    EXPECT_EQ(written.at("Sounds_GameWon"), "N") << "ticking the box switches every event off";
}

TEST_F(SoundsPageTest, EnableAndDisableFollowTheSelectedEvent)
{
    SetSetting(SettingsRecord::Sounds_Enabled, "Y");
    page.Load();
    page.trvSounds->setCurrentItem(page.trvSounds->topLevelItem(0));
    EXPECT_FALSE(page.btnSounds_Add->isEnabled());
    EXPECT_FALSE(page.btnSounds_Delete->isEnabled());
    EXPECT_FALSE(page.btnSoundGo->isVisibleTo(&page)) << "a group plays nothing";

    page.SelectEvent(19);
    EXPECT_TRUE(page.btnSoundGo->isVisibleTo(&page));
    EXPECT_TRUE(page.btnSounds_Delete->isEnabled());
    page.btnSounds_Delete->click();
    EXPECT_FALSE(page.EventOn(19));
    EXPECT_TRUE(page.btnSounds_Add->isEnabled());
    std::map<std::string, std::string> written;
    page.Save(written);
    EXPECT_EQ(written.at("Sounds_Redeal_Without_Animation"), "N");
}

TEST_F(SoundsPageTest, AnEventThatIsOffShowsAMutedSpeakerInLineWithTheOthers)
{
    SetSetting(SettingsRecord::Sounds_Enabled, "Y");
    SetSetting(SettingsRecord::Sounds_NewGame, "N");
    page.Load();
    const QTreeWidgetItem* off = page.trvSounds->topLevelItem(0)->child(0);
    const QTreeWidgetItem* on = page.trvSounds->topLevelItem(0)->child(1);
    ASSERT_FALSE(page.EventOn(1));
    ASSERT_TRUE(page.EventOn(2));
    EXPECT_FALSE(off->icon(0).isNull()) << "a name without a picture stands out of line";
    EXPECT_NE(off->icon(0).pixmap(16).toImage(), on->icon(0).pixmap(16).toImage()) << "off looks unlike on";
}

TEST_F(SoundsPageTest, PlayIsSilentWhileTheStoredMasterSwitchIsOff)
{
    const int library = LoadResourceLibrary(std::string(QV_BIN_DIR) + "/" + kMainLibraryFile);
    ASSERT_NE(library, 0);
    SetResourceLibrary(library);
    ResetSoundState();
    ScopedFakeSoundOutput sound;
    SetSetting(SettingsRecord::Sounds_Enabled, "N");
    page.Load();
    page.chkSoundsEnabled->click();  // the page says on, the stored switch is still off
    page.SelectEvent(18);
    page.btnSoundGo->click();
    EXPECT_TRUE(sound.output.requests.empty());

    SetSetting(SettingsRecord::Sounds_Enabled, "Y");
    page.btnSoundGo->click();
    ASSERT_EQ(sound.output.requests.size(), 1u);
    EXPECT_FALSE(sound.output.requests[0].wave.isEmpty());
    SetResourceLibrary(0);
    FreeResourceLibrary(library);
    ResetSoundState();
}

class SkinsPageTest : public ::testing::Test {
protected:
    void WriteProgramFile(const std::string& name, const std::string& text)
    {
        const std::string path = ProgramFolder() + name;
        QDir().mkpath(QFileInfo(QString::fromLatin1(path)).path());
        QFile file(QString::fromLatin1(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str(), static_cast<qint64>(text.size()));
    }
    std::vector<std::string> ListedSkins() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < page->trvSkins->topLevelItemCount(); ++i)
            names.push_back(page->trvSkins->topLevelItem(i)->text(0).toStdString());
        return names;
    }

    ScopedDataFolder folders;
    ScopedFakeServices services;
    std::vector<std::string> applied;
    std::unique_ptr<SkinsPage> page =
        std::make_unique<SkinsPage>([this](const std::string& name) { applied.push_back(name); });
};

TEST_F(SkinsPageTest, ListsTheCataloguesSkinsAndFindsTheStoredNameInAnyCase)
{
    WriteProgramFile("zubk.dat", "[Skins]\r\nS1=Ocean  \r\nS2=Amber\r\nS3=\r\n");
    WriteProgramFile("plus/K01.dat", "[Skins]\r\nK1=Marble\r\n");
    WritePreference("Preference", "Use_Skins", "Y");
    WritePreference("Preference", "Skin_name", "OCEAN");
    page->Load();
    EXPECT_EQ(ListedSkins(), (std::vector<std::string>{"Amber", "Marble", "Ocean"}));
    EXPECT_EQ(page->ChosenSkin(), "Ocean");
    EXPECT_TRUE(page->rbSelectSkin->isChecked());
    EXPECT_TRUE(services.messages.shown.empty());

    page->rbNoSkins->setChecked(true);
    EXPECT_FALSE(page->trvSkins->isEnabled());
    std::map<std::string, std::string> written;
    page->Save(written);
    EXPECT_EQ(written.at("Use_Skins"), "N");
}

TEST_F(SkinsPageTest, AMissingMainCatalogueIsReportedAndAMissingAddOnIsNot)
{
    page->Load();
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"File not found: " + ProgramFolder() + "zubk.dat"});
    EXPECT_TRUE(ListedSkins().empty());
}

TEST_F(SkinsPageTest, APreviewedSkinGoesAgainWhenTheProgramHadNone)
{
    WriteProgramFile("zubk.dat", "[Skins]\r\nS1=Ocean\r\n");
    page->Load();
    page->rbSelectSkin->setChecked(true);
    page->SelectSkin("ocean");
    page->btnSkinsPreview->click();
    page->RevertPreviewSkins();
    EXPECT_EQ(applied, (std::vector<std::string>{"Ocean", ""}));
}

}  // namespace
