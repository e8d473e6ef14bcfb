// Finding a skin by name in a catalogue, the libraries that are looked in, the skins the build
// makes, and a skin worn by the main window.

// own
#include "core/files/data_folder.h"
#include "tests/support/fake_services.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/scoped_data_folder.h"
#include "ui/customizing/skins.h"
#include "ui/game_choice/open_game_dialog.h"
#include "ui/main_window/main_window.h"

// Qt
#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QMenuBar>
#include <QPointer>
#include <QTextStream>
#include <QToolBar>

// std
#include <gtest/gtest.h>

namespace {

void WriteFile(const std::string& path, const std::string& text)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

TEST(SkinCatalogue, FindsTheKeyOfTheFirstLineWhoseNameMatchesExactly)
{
    ScopedDataFolder folders;
    const std::string catalogue = ProgramFolder() + "zubk.dat";
    WriteFile(catalogue, "no equals here\r\nSK01=Blue Steel  \r\nSK02= Green\r\nSK03=Blue Steel\r\nSK04=Olive\r\n");
    struct Case {
        const char* what;
        const char* value;
        bool found;
        const char* key;
    };
    const Case cases[] = {
        {"trailing blanks on both sides count for nothing", "Blue Steel   ", true, "SK01"},
        {"letter case counts", "blue steel", false, ""},
        {"a blank after the equals sign never matches", "Green", false, ""},
        {"the last line", "Olive", true, "SK04"},
        {"an empty name", "   ", false, ""},
    };
    for (const Case& c : cases) {
        std::string key = "stale";
        EXPECT_EQ(CatalogueKeyByValue(catalogue, c.value, key), c.found) << c.what;
        EXPECT_EQ(key, c.key) << c.what;
    }
    std::string key;
    EXPECT_FALSE(CatalogueKeyByValue(ProgramFolder() + "missing.dat", "Olive", key));
}

TEST(SkinCatalogue, OnlyAMissingMainLibraryIsReported)
{
    ScopedFakeServices services;
    ScopedDataFolder folders;
    EXPECT_FALSE(ApplySkinByName("Olive"));
    ASSERT_EQ(services.messages.Texts().size(), 1u) << "the add-on library stays silent";
    EXPECT_EQ(services.messages.Texts()[0], "File not found: " + ProgramFolder() + "zubk.rgf");
    EXPECT_FALSE(ApplySkinByName(""));
    EXPECT_EQ(services.messages.Texts().size(), 1u) << "no name, no search";
}

// The built skin library beside the program folder of a test.
void CopyBuiltSkins()
{
    for (const char* file : {"zubk.rgf", "zubk.dat"})
        QFile::copy(QString::fromStdString(std::string(QV_BIN_DIR) + "/" + file),
                    QString::fromStdString(ProgramFolder() + file));
}

TEST(SkinLibrary, EverySkinOfTheCatalogueLoadsWithItsPictureAndColours)
{
    ScopedFakeServices services;
    ScopedDataFolder folders;
    CopyBuiltSkins();
    QFile catalogue(QString::fromStdString(ProgramFolder() + "zubk.dat"));
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    int skins = 0;
    QColor previousBar;
    for (const QByteArray& line : catalogue.readAll().split('\n')) {
        if (!line.contains('='))
            continue;
        const QByteArray name = line.mid(line.indexOf('=') + 1).trimmed();
        if (name.isEmpty())
            continue;
        SCOPED_TRACE(name.toStdString());
        ++skins;
        ASSERT_TRUE(ApplySkinByName(name.toStdString()));
        EXPECT_TRUE(SkinData1().active);
        EXPECT_FALSE(SkinData1().look.texture.isNull());
        EXPECT_NE(SkinData1().look.bar, previousBar) << "each skin has bars of its own";
        previousBar = SkinData1().look.bar;
    }
    EXPECT_GE(skins, 3);
    EXPECT_FALSE(ApplySkinByName("No Such Skin"));
    EXPECT_FALSE(SkinData1().active) << "a name no catalogue holds switches the skin off";
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST(SkinLibrary, ASkinResourceWithoutItsColoursIsNoSkin)
{
    SkinLook look;
    look.texture = QImage(8, 8, QImage::Format_RGB32);
    look.texture.fill(Qt::red);
    look.bar = Qt::blue;
    look.text = Qt::white;
    look.hover = Qt::cyan;
    look.edge = Qt::black;
    look.line = Qt::darkBlue;
    const QByteArray bytes = WriteSkinLook(look);
    const std::optional<SkinLook> read = ReadSkinLook(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->bar, QColor(Qt::blue));
    EXPECT_EQ(read->texture.pixelColor(3, 3), QColor(Qt::red));
    QImage plain(8, 8, QImage::Format_RGB32);
    plain.fill(Qt::red);
    QByteArray plainBytes;
    QBuffer buffer(&plainBytes);
    buffer.open(QIODevice::WriteOnly);
    plain.save(&buffer, "PNG");
    EXPECT_FALSE(ReadSkinLook(plainBytes).has_value());
    EXPECT_FALSE(ReadSkinLook("not a picture").has_value());
}

class SkinnedWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreateMainWindow());
        CopyBuiltSkins();
        ShowMainWindow(800, 600);
    }
};

TEST_F(SkinnedWindowTest, ASkinDressesTheToolbarAndTheStatusBarUntilSkinsGoOff)
{
    const QColor plainBar = form_->SkinStatusColor();
    form_->SetSkinsActive(true, false, "Forest  ");
    ASSERT_TRUE(form_->IsSkinApplied());
    EXPECT_TRUE(form_->ToolBarLarge_Skin->isVisible()) << "the skinned toolbar is the one shown";
    EXPECT_FALSE(form_->coolBarToolBarLarge->isVisible());
    EXPECT_EQ(form_->SkinStatusColor(), SkinData1().look.bar);
    EXPECT_NE(form_->SkinStatusColor(), plainBar);
    EXPECT_FALSE(form_->Action("popXPstyle")->isEnabled()) << "the looks give way to the skin";
    // The toolbar shows the skin's picture between its buttons.
    const QImage skinned = form_->ToolBarLarge_Skin->grab().toImage();
    const QColor corner = skinned.pixelColor(skinned.width() - 3, 3);
    const QColor texture = SkinData1().look.texture.pixelColor((skinned.width() - 3) % 64, 3);
    EXPECT_LT(std::abs(corner.green() - texture.green()), 24) << "the picture's colours, not the plain face";
    // The menu captions are written in the skin's text colour over its bar colour (the look's own
    // item rule must not keep them dark).
    const QImage menu = form_->menuBar()->grab().toImage();
    const QColor text = SkinData1().look.text;
    int textPixels = 0;
    for (int y = 0; y < menu.height(); ++y)
        for (int x = 0; x < menu.width(); ++x) {
            const QColor pixel = menu.pixelColor(x, y);
            textPixels += std::abs(pixel.red() - text.red()) + std::abs(pixel.green() - text.green()) +
                              std::abs(pixel.blue() - text.blue()) <
                          30;
        }
    EXPECT_GT(textPixels, 20) << "the menu captions are readable on the skin's bar";

    form_->SetSkinsActive(true, false, "forest");
    EXPECT_FALSE(form_->IsSkinApplied()) << "letter case counts";
    EXPECT_EQ(form_->SkinStatusColor(), plainBar);
    form_->SetSkinsActive(false, false, "Forest");
    EXPECT_FALSE(form_->IsSkinApplied());
    EXPECT_TRUE(form_->Action("popXPstyle")->isEnabled());
    EXPECT_FALSE(form_->ToolBarLarge_Skin->isVisible());
}

TEST_F(SkinnedWindowTest, SkinsComingOrGoingBuildTheOpenGameDialogAgainOnlyWhenAskedAndChanged)
{
    QPointer<TfrmOpenGame> before = &EnsureOpenGameDialog(form_.get());
    form_->SetSkinsActive(true, false, "Ocean Blue");
    EXPECT_FALSE(before.isNull()) << "start-up's call does not rebuild";
    form_->SetSkinsActive(false, false, "");
    form_->SetSkinsActive(true, true, "Ocean Blue");
    EXPECT_TRUE(before.isNull()) << "skins came: rebuilt";
    ASSERT_NE(frmOpenGame(), nullptr);
    QPointer<TfrmOpenGame> rebuilt = frmOpenGame();
    form_->SetSkinsActive(true, true, "Graphite");
    EXPECT_FALSE(rebuilt.isNull()) << "the same state again keeps the dialog";
}

}  // namespace
