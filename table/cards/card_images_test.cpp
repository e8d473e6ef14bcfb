// own
#include "table/cards/card_images.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "platform/canvas.h"
#include "table/cards/card_sets.h"
#include "table/places/card_size.h"
#include "tests/support/fake_card_art.h"
#include "tests/support/fake_services.h"
#include "tests/support/fake_table_metrics.h"
#include "tests/support/scoped_data_folder.h"

// Qt
#include <QDir>

// std
#include <gtest/gtest.h>
#include <set>

namespace {

class CardImagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings(true);
        GameParams.Clear();
        ResetMissingPictureReports();
        art.AddStandardArt({"001", "003"}, {"005", "011"});
        metrics.SetWindow(1280, 1024, 1280, 900);
        SetSetting(SettingsRecord::Card, "001");
        SetSetting(SettingsRecord::Card_Size, "B");
        SetSetting(SettingsRecord::Back_Card, "005");
    }
    void TearDown() override
    {
        ResetSettings(true);
        GameParams.Clear();
        SetCardSize('B');
    }

    void UseSize(char size) { SetSetting(SettingsRecord::Card_Size, std::string(1, size)); }
    void UseMonoMode(int mode) { GameParams.Set(Param::MonoColourSuits, mode); }
    std::string CustomSetsFolder() const { return folder.Data() + "custom card sets/"; }
    std::string WriteSheet(const std::string& name, const QImage& sheet)
    {
        QDir().mkpath(QString::fromStdString(CustomSetsFolder()));
        const std::string path = CustomSetsFolder() + name + ".crs";
        EXPECT_TRUE(sheet.save(QString::fromStdString(path), "BMP"));
        return path;
    }

    ScopedFakeServices services;
    ScopedDataFolder folder;
    ScopedFakeCardArt art;
    ScopedFakeTableMetrics metrics;
};

// The suit whose pictures each suit is drawn with, by mono-colour mode.
int PictureSuit(int mode, int suit)
{
    if (mode == 1)
        return 3;
    if (mode == 2)
        return suit < 2 ? 0 : 3;
    return suit;
}

// Checks every face against the cell it must come from; answers how many distinct faces there are.
size_t CheckFaces(int tag, char size, int mode, const std::string& what)
{
    int w = 0, h = 0;
    FakeArtCardSize(size, w, h);
    std::set<QRgb> bodies;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
            Bitmap& face = CardImages[suit * 13 + rank - 1];
            const std::string where = what + " suit " + std::to_string(suit) + " rank " + std::to_string(rank);
            EXPECT_EQ(face.Width(), w) << where;
            EXPECT_EQ(face.Height(), h) << where;
            Canvas& canvas = face.GetCanvas();
            EXPECT_EQ(canvas.Pixel(0, 0), FakeFaceTopLeft) << where;
            EXPECT_EQ(canvas.Pixel(w - 1, 0), FakeFaceTopRight) << where;
            EXPECT_EQ(canvas.Pixel(0, h - 1), FakeFaceBottomLeft) << where;
            EXPECT_EQ(canvas.Pixel(w - 1, h - 1), FakeFaceBottomRight) << where;
            EXPECT_EQ(canvas.Pixel(w / 2, h / 2), FakeFaceColour(tag, size, PictureSuit(mode, suit), rank)) << where;
            bodies.insert(canvas.Pixel(w / 2, h / 2));
        }
    return bodies.size();
}

constexpr size_t kDistinctFacesByMode[] = {52, 13, 26};

TEST_F(CardImagesTest, StripsAreCutIntoTheRightFacesForEverySetSizeAndMonoColourMode)
{
    for (const std::string set : {"001", "003"})
        for (char size : FakeArtSizes)
            for (int mode = 0; mode <= 2; ++mode) {
                SetSetting(SettingsRecord::Card, set);
                UseSize(size);
                UseMonoMode(mode);
                ApplyCardSet();
                const std::string what = "set " + set + " size " + size + " mode " + std::to_string(mode);
                EXPECT_EQ(CheckFaces(std::stoi(set), size, mode, what), kDistinctFacesByMode[mode]) << what;
                EXPECT_EQ(CardImages[JokerImageIndex].Width(), CardWidth) << what;
                EXPECT_EQ(DragImage.Width(), CardWidth) << what;
                EXPECT_EQ(DragImage.GetCanvas().Pixel(CardWidth / 2, CardHeight / 2),
                          CardImages[0].GetCanvas().Pixel(CardWidth / 2, CardHeight / 2));
            }
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(CardImagesTest, CustomizedSheetsAreCutUnderEveryMonoColourModeAndSetTheSize)
{
    for (char size : FakeArtSizes) {
        WriteSheet("Mine", FakeCardSheet(77, size));
        for (int mode = 0; mode <= 2; ++mode) {
            WritePreference("Preference", "Customized_Cards_Set", "Mine");
            SetSetting(SettingsRecord::HasCustomizedCardsSet, "Y");
            UseSize(size == 'B' ? 'N' : 'B');  // the sheet decides, not the stored letter
            UseMonoMode(mode);
            ApplyCardSet();
            const std::string what = std::string("sheet size ") + size + " mode " + std::to_string(mode);
            EXPECT_EQ(CurrentCardSizeLetter(), size) << what;
            EXPECT_EQ(CheckFaces(77, size, mode, what), kDistinctFacesByMode[mode]) << what;
        }
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(CardImagesTest, AddOnSheetsComeFromTheCardSetLibrary)
{
    art.addOnLibraries[AddOnCardSetLibraryFile]["C01_005"] = FakeCardSheet(55, 'S');
    WritePreference("Preference", "Additional_Cards_Set", "C01_005");
    SetSetting(SettingsRecord::HasAdditionalCardsSet, "Y");
    ApplyCardSet();
    EXPECT_EQ(CurrentCardSizeLetter(), 'S');
    EXPECT_EQ(CheckFaces(55, 'S', 0, "add-on sheet"), 52u);
}

TEST_F(CardImagesTest, AMissingStripIsReportedOnceByNameAndItsFacesAreFramedNotBlank)
{
    art.mainLibrary.erase("CB001D");
    ApplyCardSet();
    ApplyCardSet();
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_NE(services.messages.Texts()[0].find("CB001D"), std::string::npos);
    Canvas& diamond = CardImages[13].GetCanvas();
    EXPECT_EQ(CardImages[13].Width(), 71);
    EXPECT_EQ(diamond.Pixel(0, 0), ColourBlack);
    EXPECT_EQ(diamond.Pixel(35, 48), ColourWhite);
    // The other suits are cut as usual.
    EXPECT_EQ(CardImages[0].GetCanvas().Pixel(35, 48), FakeFaceColour(1, 'B', 0, 1));
}

TEST_F(CardImagesTest, WithoutTheExtraLargeLibraryOneMessageAndTheTableFallsBackToSizeB)
{
    art.addOnLibraries.erase(ExtraLargeLibraryFile);
    SetSetting(SettingsRecord::Card, "003");
    UseSize('X');
    ApplyCardSet();
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    const std::string text = services.messages.Texts()[0];
    EXPECT_EQ(text.rfind("Can't find/load ", 0), 0u) << text;
    EXPECT_NE(text.find("plus/zubadd.rgf"), std::string::npos) << text;
    EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(CurrentCardSizeLetter(), 'B');
    EXPECT_EQ(GetSetting(SettingsRecord::Card), "001");
    EXPECT_EQ(CardWidth, 71);
    EXPECT_EQ(CheckFaces(1, 'B', 0, "after the fallback"), 52u);
    EXPECT_EQ(CardBackImage.Width(), 71);
    EXPECT_EQ(EmptyPositionJQKImage.Width(), 71);
    EXPECT_EQ(DragImage.Width(), 71);
}

TEST_F(CardImagesTest, BacksOtherThan011AreTheBSizeBackStretchedAnd011IsTheSizesOwn)
{
    UseSize('N');
    ApplyCardSet();
    ASSERT_EQ(CardBackImage.Width(), 49);
    ASSERT_EQ(CardBackImage.Height(), 66);
    // Stretched from the 71 x 96 back: its corner marks land in the corners.
    EXPECT_EQ(CardBackImage.GetCanvas().Pixel(0, 0), FakeFaceTopLeft);
    EXPECT_EQ(CardBackImage.GetCanvas().Pixel(48, 65), FakeFaceBottomRight);
    EXPECT_EQ(CardBackImage.GetCanvas().Pixel(20, 20), qRgb(200, 11, 10));

    SetSetting(SettingsRecord::Back_Card, "011");
    LoadCardBack();
    Bitmap own;
    own.AssignImage(art.mainLibrary["DN011"]);
    EXPECT_TRUE(CardBackImage.Image() == own.Image());
}

TEST_F(CardImagesTest, ExtraLargeBacksWithAWhitePixelGetTheirCornersWhitened)
{
    art.addOnLibraries[ExtraLargeLibraryFile]["DX011"] = FakeMarkedPicture(102, 138, ColourWhite);
    art.addOnLibraries[ExtraLargeLibraryFile]["DX011"].setPixel(2, 1, ColourBlack);
    SetSetting(SettingsRecord::Back_Card, "011");
    UseSize('X');
    ApplyCardSet();
    Canvas& back = CardBackImage.GetCanvas();
    for (auto [x, y] : {std::pair{2, 1},
                        {2, 2},
                        {1, 2},
                        {99, 1},
                        {99, 2},
                        {100, 2},
                        {2, 136},
                        {2, 135},
                        {1, 135},
                        {99, 136},
                        {99, 135},
                        {100, 135}})
        EXPECT_EQ(back.Pixel(x, y), ColourWhite) << x << "," << y;
    EXPECT_EQ(back.Pixel(0, 0), FakeFaceTopLeft);

    // A back whose pixel (3, 1) is not white keeps its corners.
    art.addOnLibraries[ExtraLargeLibraryFile]["DX011"].setPixel(3, 1, ColourBlack);
    LoadCardBack();
    EXPECT_EQ(CardBackImage.GetCanvas().Pixel(2, 1), ColourBlack);
}

TEST_F(CardImagesTest, PlaceHoldersByLogicalNameAndStretchedToTheCardAtSizeX)
{
    struct Case {
        const char* logical;
        const char* library;
    };
    const Case cases[] = {
        {"deck", "DB005"},          {"StockVisible", "WB_WASTE"},  {"firsttableauall", "WB004"},
        {"stockup", "WB022"},       {"stockdown", "WB005"},        {"stockstop", "WB008"},
        {"foundation", "WB004"},    {"foundationa", "WB010"},      {"foundation2", "WB012"},
        {"foundation7", "WB017"},   {"foundation10", "WB020"},     {"foundation11", "WB006"},
        {"foundation12", "WB003"},  {"foundation13", "WB011"},     {"position", "WB_TABLEAU"},
        {"emptyposition", "WB001"}, {"EMPTYPOSITIONJQK", "WB009"}, {"foundation1", ""},
        {"foundation14", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceholderLibraryName(c.logical), c.library) << c.logical;

    LoadPilePlaceholder(PlaceholderImage, "nothing");
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"Error: nothing"});

    UseSize('X');
    ApplyCardSet();
    LoadPilePlaceholder(PlaceholderImage, "foundation");
    EXPECT_EQ(PlaceholderImage.Width(), 102);
    EXPECT_EQ(PlaceholderImage.Height(), 138);
    EXPECT_EQ(PlaceholderImage.GetCanvas().Pixel(101, 137), FakeFaceBottomRight);
    EXPECT_EQ(art.requests.back(), std::string(ExtraLargeLibraryFile) + ":WX004");
}

TEST_F(CardImagesTest, LibraryImagesAndTheirChosenLibrary)
{
    Bitmap picture;
    EXPECT_TRUE(LoadLibraryImage(picture, "WB001"));
    EXPECT_FALSE(LoadLibraryImage(picture, "NO_SUCH_PICTURE"));
    EXPECT_FALSE(picture.HasImage());
    EXPECT_TRUE(LoadLibraryImage(picture, "JOKER_X"));
    EXPECT_EQ(art.requests.back(), std::string(ExtraLargeLibraryFile) + ":JOKER_X");
    // A missing name says nothing: callers test the answer.
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(CardImagesTest, MissingCustomizedBackFallsBackToBack011)
{
    WritePreference("Preference", "Customized_Deck", "Holiday");
    SetSetting(SettingsRecord::HasCustomizedDeck, "Y");
    LoadCardBack();
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_EQ(services.messages.Texts()[0],
              "Customized deck image not found: " + folder.Data() + "custom decks/Holiday.bmp");
    EXPECT_EQ(GetSetting(SettingsRecord::Back_Card), "011");
    EXPECT_EQ(GetSetting(SettingsRecord::HasCustomizedDeck), "N");
    EXPECT_EQ(ReadPreference("Preference", "Customized_Deck", "?"), "");
    Bitmap own;
    own.AssignImage(art.mainLibrary["DB011"]);
    EXPECT_TRUE(CardBackImage.Image() == own.Image());
}

TEST_F(CardImagesTest, CustomizedBackIsStretchedToTheCardSize)
{
    QDir().mkpath(QString::fromStdString(folder.Data() + "custom decks"));
    FakeMarkedPicture(30, 40, qRgb(9, 99, 199))
        .save(QString::fromStdString(folder.Data() + "custom decks/Mine.bmp"), "BMP");
    WritePreference("Preference", "Customized_Deck", "Mine");
    SetSetting(SettingsRecord::HasCustomizedDeck, "Y");
    ApplyCardSet();
    EXPECT_EQ(CardBackImage.Width(), 71);
    EXPECT_EQ(CardBackImage.Height(), 96);
    EXPECT_EQ(CardBackImage.GetCanvas().Pixel(70, 95), FakeFaceBottomRight);
    EXPECT_EQ(CardBackImage.GetCanvas().Pixel(35, 48), qRgb(9, 99, 199));
}

TEST_F(CardImagesTest, CustomSheetMessagesAndANameThatWouldLeaveItsFolder)
{
    struct Case {
        const char* what;
        std::string preference;
        std::string expectedMessage;
    };
    std::string wrongSize = WriteSheet("Odd", QImage(100, 100, QImage::Format_RGB32));
    QFile notAPicture(QString::fromStdString(CustomSetsFolder() + "Broken.crs"));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("not a picture");
    notAPicture.close();
    const Case cases[] = {
        {"missing", "Gone", "Customized cards set image not found: " + CustomSetsFolder() + "Gone.crs"},
        {"not a picture", "Broken", "Image is not valid: " + CustomSetsFolder() + "Broken.crs"},
        {"wrong size", "Odd", "The format of the Customized card set image is not valid.\r" + wrongSize},
        {"leaves its folder", "../../x", "Customized cards set image not found: ../../x"},
    };
    for (const Case& c : cases) {
        services.messages.shown.clear();
        WritePreference("Preference", "Customized_Cards_Set", c.preference);
        SetSetting(SettingsRecord::HasCustomizedCardsSet, "Y");
        LoadCustomCardSet("", true);
        EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{c.expectedMessage}) << c.what;
        // Back to the built-in set at size B.
        EXPECT_EQ(GetSetting(SettingsRecord::HasCustomizedCardsSet), "N") << c.what;
        EXPECT_EQ(CurrentCardSizeLetter(), 'B') << c.what;
    }
}

TEST_F(CardImagesTest, CatalogueLookups)
{
    QDir().mkpath(QString::fromStdString(folder.Root() + "program/plus"));
    QFile catalogue(QString::fromStdString(folder.Root() + "program/plus/c01.dat"));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    catalogue.write("C01_001=Big Cards (Classic)\r\nC01_002=Small Cards (Classic)\r\nC01_003=Children's Card Set\r\n");
    catalogue.close();
    EXPECT_EQ(AddOnKeyByValue("Cards (Classic)", "cards"), "C01_001");
    EXPECT_EQ(AddOnKeyByValue("Children's Card Set", "Cards"), "C01_003");
    EXPECT_EQ(AddOnKeyByValue("cards (classic)", "cards"), "");
    EXPECT_EQ(AddOnValueByKey("C01_002", "CARDS"), "Small Cards (Classic)");
    EXPECT_EQ(AddOnValueByKey("C01_009", "cards"), "");
    EXPECT_EQ(AddOnValueByKey("C01_001", "decks"), "");  // no decks catalogue
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(AddOnValueByKey("C01_001", "sounds"), "");
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"File not found:"});

    EXPECT_EQ(SwapNameAndGroup("Blue Sky (Landscapes)  "), "LandscapesBlue Sky");
    EXPECT_EQ(SwapNameAndGroup("Plain"), "Plain");
}

TEST_F(CardImagesTest, BackgroundPicturesAreTiledFromTheTopLeftCorner)
{
    Bitmap tile(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            tile.GetCanvas().SetPixel(x, y, qRgb(x + 1, y + 1, 7));
    tile.SetTransparent(true);  // tiling draws every pixel all the same
    tile.SetTransparentColour(qRgb(1, 1, 7));
    Bitmap table(10, 7);
    TileBackgroundImage(table.GetCanvas(), 8, 5, "", false, tile);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 10; ++x) {
            // Along the top at x = 0, 3 and 6 (while x <= 8), then the first 8 columns of that band
            // down at y = 2 and 4 (while y <= 5).
            const bool covered = y < 2 ? x < 9 : (y < 6 && x < 8);
            const QRgb want = covered ? qRgb(x % 3 + 1, y % 2 + 1, 7) : ColourWhite;
            EXPECT_EQ(table.GetCanvas().Pixel(x, y), want) << x << "," << y;
        }

    Bitmap fromLibrary(80, 100);
    TileBackgroundImage(fromLibrary.GetCanvas(), 80, 100, "WB001", true, tile);
    EXPECT_EQ(fromLibrary.GetCanvas().Pixel(71, 96), FakeFaceTopLeft);
}

}  // namespace
