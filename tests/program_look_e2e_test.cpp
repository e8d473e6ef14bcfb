// The look of the table in the running program: the random look picks a card set and a background
// for each deal from the rotation lists, and the player's own stored choice stays as it was; a
// card set, back and background chosen in the customize dialog (a back of the player's own made
// there from a picture file) show on the next deal and stay chosen over a restart.

// own
#include "core/files/data_folder.h"
#include "core/files/ini_file.h"
#include "core/settings/preferences.h"
#include "core/pictures/resource_library.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "table/cards/card_images.h"
#include "table/cards/random_look.h"
#include "table/drawing/card_painting.h"
#include "table/drawing/table_surfaces.h"
#include "table/places/card_size.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scoped_modal_runner.h"
#include "ui/customizing/card_picture_editor.h"
#include "ui/customizing/customize_dialog.h"
#include "ui/customizing/customize_look_pages.h"
#include "ui/customizing/look_pages.h"

// Qt
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

// std
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

class ProgramLookTest : public ProgramFixture {
protected:
    explicit ProgramLookTest(int firstGame = 1) : ProgramFixture(firstGame) {}
    void WriteDataFile(const std::string& path, const std::string& text)
    {
        QFile file(QString::fromLatin1(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str(), static_cast<qint64>(text.size()));
    }
    static QImage AddOnSheet(const std::string& key)
    {
        QImage sheet;
        LoadBitmapFromLibrary(sheet, key, ProgramFolder() + "plus/c01.rgf");
        return sheet;
    }
    // Tools > Customize with the player's hands on it (and on the editors it opens).
    void Customize(const std::function<void(TfrmCustomize&)>& onCustomize,
                   const std::function<void(TfrmCustomizeCardSingle&)>& onEditor = {})
    {
        bool opened = false;
        const ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* customize = dynamic_cast<TfrmCustomize*>(&dialog)) {
                opened = true;
                onCustomize(*customize);
            } else if (auto* editor = dynamic_cast<TfrmCustomizeCardSingle*>(&dialog); editor && onEditor) {
                onEditor(*editor);
            } else {
                dialog.reject();
            }
        });
        Menu("mnuCustomize");
        EXPECT_TRUE(opened) << "Tools > Customize opens the dialog";
    }
    static LookPage& Page(TfrmCustomize& dialog, LookKind kind)
    {
        CustomizeLookPage* page = CustomizeLookPageOf(dialog, kind);
        EXPECT_NE(page, nullptr);
        return *page->Look();
    }
    static std::string Selected(TfrmCustomize& dialog, LookKind kind)
    {
        LookNode node;
        return Page(dialog, kind).Selected(node) ? node.text : "(none)";
    }
    // The random card set and background on, with one set of size B (Oxygen) and one of size N
    // (Classic small) and one background (Parquet) in the rotation, then a new start of the program.
    void TurnOnTheRandomLookAndStartAgain()
    {
        WritePreference("Preference", "Random_Background", "Y");
        WritePreference("Preference", "Random_Card", "Y");
        // The lists are up to date: the add-on library is older than the date of the last rebuild.
        WritePreference("Parameters", "Plus_Date", "20991231");
        WriteDataFile(RandomListsPath(),
                      "[Cards]\r\nDefault=nB001\r\nOxygen=yB-103\r\nClassic small=yN003\r\n"
                      "[Backgrounds]\r\nGreen=n 32768\r\nParquet=y 311\r\n");
        WriteDataFile(RandomListsMarkerPath(), "");
        StartTheProgramAgain();
    }
    // The pixels of the table's picture in that colour.
    static int TablePixels(QRgb colour)
    {
        int count = 0;
        for (int y = 0; y < TableBuffer.Height(); ++y)
            for (int x = 0; x < TableBuffer.Width(); ++x)
                count += (TableBuffer.GetCanvas().Pixel(x, y) | 0xFF000000u) == colour;
        return count;
    }
};

// Forty Thieves prefers the normal card size, which the test screen (800 pixels wide) allows: its
// deals keep the player's size B, also after a restart, whose first deal prepares the game afresh.
// (Klondike prefers larger cards: on this screen it is dealt in size N, and only sets of that size
// can be picked or shown for it.)
class ProgramLookNormalSizeTest : public ProgramLookTest {
protected:
    ProgramLookNormalSizeTest() : ProgramLookTest(300) {}
};

TEST_F(ProgramLookNormalSizeTest, RandomLookDealsWithThePickedCardSetAndBackgroundAndKeepsTheStoredChoice)
{
    TurnOnTheRandomLookAndStartAgain();
    const char* lookKeys[] = {"Card",
                              "Card_Size",
                              "Background_bmp",
                              "Background_def",
                              "Customized_Background",
                              "Additional_Background",
                              "Customized_Cards_Set",
                              "Additional_Cards_Set"};
    std::vector<std::string> stored;
    for (const char* key : lookKeys)
        stored.push_back(ReadPreference("Preference", key, "(none)"));

    Menu("mnuNew");

    EXPECT_EQ(GetSetting(SettingsRecord::Background_bmp), "311");
    EXPECT_EQ(GetSetting(SettingsRecord::HasAdditionalCardsSet), "Y");
    const QImage sheet = AddOnSheet("OXYGEN");
    ASSERT_EQ(sheet.size(), QSize(355, 1152));
    EXPECT_EQ(CardImages[0].Image().copy(10, 10, 50, 70), sheet.copy(10, 10, 50, 70))
        << "the ace of hearts is Oxygen's";
    Bitmap parquet;
    ASSERT_TRUE(LoadLibraryImage(parquet, "B311"));
    EXPECT_EQ(TableBackground.GetCanvas().Pixel(3, 3), parquet.GetCanvas().Pixel(3, 3));
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(ReadPreference("Preference", lookKeys[i], "(none)"), stored[i])
            << lookKeys[i] << ": the player's own choice is not overwritten";
}

// Klondike on the 800-pixel screen is dealt in size N, also by the first deal after a new start
// (which prepares the game afresh): the random look then picks the set of that size.
TEST_F(ProgramLookTest, RandomLookPicksAmongTheSetsOfTheSizeTheGameIsDealtIn)
{
    TurnOnTheRandomLookAndStartAgain();
    const std::string storedSize = ReadPreference("Preference", "Card_Size", "(none)");
    for (int deal = 0; deal < 2; ++deal) {
        SCOPED_TRACE(deal == 0 ? "the first deal after the start" : "a new deal");
        EXPECT_EQ(GetSetting(SettingsRecord::Card_Size), "N");
        EXPECT_EQ(GetSetting(SettingsRecord::Card), "003") << "Classic small";
        EXPECT_EQ(GetSetting(SettingsRecord::HasAdditionalCardsSet), "N");
        EXPECT_EQ(GetSetting(SettingsRecord::Background_bmp), "311");
        Menu("mnuNew");
    }
    EXPECT_EQ(ReadPreference("Preference", "Card_Size", "(none)"), storedSize) << "the player's own size stays";
}

TEST_F(ProgramLookNormalSizeTest, ACardSetAndBackgroundChosenInCustomizeShowOnTheNextDealAndStayChosen)
{
    Customize([](TfrmCustomize& dialog) {
        EXPECT_TRUE(Page(dialog, LookKind::Cards).SelectByText("Oxygen"));
        EXPECT_TRUE(Page(dialog, LookKind::Backgrounds).SelectByNumber(311));
        dialog.btnOK->click();
    });
    EXPECT_TRUE(services_.messages.shown.empty()) << services_.messages.Texts().front();
    EXPECT_EQ(ReadPreference("Preference", "Additional_Cards_Set", ""), "OXYGEN");
    EXPECT_EQ(ReadPreference("Preference", "Background_bmp", ""), "311");

    const QImage oxygen = AddOnSheet("OXYGEN");
    Bitmap parquet;
    ASSERT_TRUE(LoadLibraryImage(parquet, "B311"));
    const auto expectTheChosenLook = [&] {
        EXPECT_EQ(CardImages[0].Image().copy(10, 10, 50, 70), oxygen.copy(10, 10, 50, 70)) << "Oxygen's ace of hearts";
        EXPECT_EQ(TableBackground.GetCanvas().Pixel(3, 3), parquet.GetCanvas().Pixel(3, 3)) << "the parquet";
    };
    Menu("mnuNew");
    expectTheChosenLook();

    form_->close();
    StartTheProgramAgain();
    expectTheChosenLook();
    Customize([](TfrmCustomize& dialog) {
        EXPECT_EQ(Selected(dialog, LookKind::Cards), "Oxygen");
        EXPECT_EQ(Selected(dialog, LookKind::Backgrounds), "Parquet");
        dialog.btnCancel->click();
    });
}

// Klondike on the 800-pixel screen is dealt in size N whatever set the player chose: after a
// restart the customize dialog still shows the player's own set, and OK leaves it chosen and kept
// aside while the table stays in the size the game is dealt in.
TEST_F(ProgramLookTest, WhileAGameIsDealtSmallerCustomizeShowsThePlayersOwnSetAndOkKeepsIt)
{
    Customize([](TfrmCustomize& dialog) {
        EXPECT_TRUE(Page(dialog, LookKind::Cards).SelectByText("Oxygen"));
        dialog.btnOK->click();
    });
    ASSERT_EQ(ReadPreference("Preference", "Additional_Cards_Set", ""), "OXYGEN");
    form_->close();
    StartTheProgramAgain();
    ASSERT_EQ(GetSetting(SettingsRecord::Card_Size), "N") << "the screen forces the small size";

    Customize([](TfrmCustomize& dialog) {
        EXPECT_EQ(Selected(dialog, LookKind::Cards), "Oxygen");
        dialog.btnOK->click();
    });
    EXPECT_TRUE(services_.messages.shown.empty()) << services_.messages.Texts().front();
    EXPECT_EQ(GetSetting(SettingsRecord::Card_Size), "N") << "the table keeps its size";
    EXPECT_EQ(ReadPreference("Preference", "Additional_Cards_Set", ""), "OXYGEN");
    EXPECT_EQ(ReadPreference("Preference", "Card_Size", "B"), "B");
    EXPECT_EQ(GetSetting(SettingsRecord::SavedHasAdditionalCardsSet), "Y") << "the choice stays kept aside";
    EXPECT_EQ(ReadPreference("Preference", "Additional_Cards_Set_Old_Big", ""), "OXYGEN");

    Menu("mnuNew");
    Customize([](TfrmCustomize& dialog) {
        EXPECT_EQ(Selected(dialog, LookKind::Cards), "Oxygen") << "and is still shown after the next deal";
        dialog.btnCancel->click();
    });
}

// On a picture background an empty place shows its outline and mark over the picture: the picture
// itself outside the place holder's frame and shaded inside it, never a box of the table green.
TEST_F(ProgramLookNormalSizeTest, EmptyPlacesShowThePictureBackgroundThroughTheirSlot)
{
    Customize([](TfrmCustomize& dialog) {
        EXPECT_TRUE(Page(dialog, LookKind::Backgrounds).SelectByNumber(311));
        dialog.btnOK->click();
    });
    Menu("mnuNew");
    // The last foundation, which no other place overlaps on this narrow screen.
    const int f = GameParams.FoundationCount() - 1;
    ASSERT_TRUE(FoundationPiles[static_cast<std::size_t>(f)].empty());
    const int left = MainGame->FoundationLeft(f);
    const int top = MainGame->FoundationTop(f) + MainGame->ScrollShift();
    SCOPED_TRACE("foundation " + std::to_string(f + 1) + " at " + std::to_string(left) + "," + std::to_string(top));
    const auto table = [](int x, int y) { return TableBuffer.GetCanvas().Pixel(x, y) | 0xFF000000u; };
    const auto picture = [](int x, int y) { return TableBackground.GetCanvas().Pixel(x, y) | 0xFF000000u; };
    const auto shaded = [](QRgb c) { return qRgb(qRed(c) * 13 / 16, qGreen(c) * 13 / 16, qBlue(c) * 13 / 16); };
    EXPECT_EQ(table(left, top), picture(left, top)) << "the corner outside the frame";
    // Pixel by pixel against the place holder's own picture: its slot green shows the picture
    // shaded, its mark and frame as drawn.
    Bitmap placeholder;
    LoadPilePlaceholder(placeholder, EmptyPositionPlaceholder(EmptyPlaceKind::Foundation, f));
    ASSERT_EQ(placeholder.Width(), CardWidth);
    int slotPixels = 0, wrongPixels = 0;
    std::set<QRgb> slotColours;
    for (int y = 1; y < CardHeight - 1; ++y)
        for (int x = 1; x < CardWidth - 1; ++x) {
            const QRgb drawn = placeholder.GetCanvas().Pixel(x, y) | 0xFF000000u;
            const QRgb shown = table(left + x, top + y);
            if (drawn == PlaceholderSlotKey) {
                ++slotPixels;
                slotColours.insert(shown);
                wrongPixels += shown != shaded(picture(left + x, top + y));
            } else {
                wrongPixels += shown != drawn;
            }
        }
    EXPECT_EQ(wrongPixels, 0);
    EXPECT_GT(slotPixels, CardWidth * CardHeight / 2) << "most of the place is slot";
    EXPECT_GT(slotColours.size(), 3u) << "which shows the picture, no solid colour";
}

TEST_F(ProgramLookTest, ABackMadeFromAPictureFileInCustomizeIsOnTheDealtTable)
{
    constexpr QRgb orange = 0xFFC85A14u;
    const std::string picturePath = home_.Root() + "sunset.bmp";
    QImage picture(160, 200, QImage::Format_RGB32);
    picture.fill(orange);
    ASSERT_TRUE(picture.save(QString::fromLatin1(picturePath), "BMP"));
    files_.dialogs.openAnswers = {picturePath};
    const int orangeBefore = TablePixels(orange);

    Customize(
        [](TfrmCustomize& dialog) {
            Page(dialog, LookKind::Decks).AddButton()->click();
            EXPECT_EQ(Selected(dialog, LookKind::Decks), "Sunset") << "the back made is chosen";
            dialog.btnOK->click();
        },
        [](TfrmCustomizeCardSingle& editor) {
            editor.chkNoBorder->setChecked(true);
            editor.edtName->setText("Sunset");
            editor.btnOK->click();
        });
    ASSERT_TRUE(QFile::exists(QString::fromLatin1(DataFolder() + "custom decks/Sunset.bmp")));
    EXPECT_EQ(ReadPreference("Preference", "Customized_Deck", ""), "Sunset");

    Menu("mnuNew");
    EXPECT_EQ(CardBackImage.GetCanvas().Pixel(CardWidth / 2, CardHeight / 2) | 0xFF000000u, orange);
    EXPECT_GT(TablePixels(orange), orangeBefore + CardWidth * CardHeight / 2) << "face-down cards show the back";
}

}  // namespace
