// The table's background kinds: colours with their fade, the player's picture files, add-on and
// library pictures, and the way back to the default when a picture cannot be used.

// own
#include "core/settings/preferences.h"
#include "core/files/system_info.h"
#include "table/drawing/background.h"
#include "tests/support/painting_fixture.h"
#include "tests/support/scoped_data_folder.h"
#include "tests/support/test_jpeg.h"

// Qt
#include <QFile>

// std
#include <functional>
#include <string>
#include <vector>

namespace {

// A small table: 37 x 255 pixels, so that the fade's rectangle (height + 1) holds exactly one row
// per band.
class Background : public PaintingFixture {
protected:
    static constexpr int TableW = 37;
    static constexpr int TableH = 255;

    void SetUp() override
    {
        PaintingFixture::SetUp();
        TableBackground.AssignImage(PatternImage(TableW, TableH));
        TableBuffer.AssignImage(PatternImage(TableW, TableH));
        SetSetting(SettingsRecord::Background_def, "N");
        SetSetting(SettingsRecord::HasCustomizedBackground, "N");
        SetSetting(SettingsRecord::HasAdditionalBackground, "N");
        SetSetting(SettingsRecord::Background_bmp, "0");
        SetSetting(SettingsRecord::Background_Fixed_Col, "0");
    }
    void TearDown() override
    {
        OverrideScreenColourCount(0);
        PaintingFixture::TearDown();
    }

    static void Paint() { PaintConfiguredBackground(TableBuffer.GetCanvas()); }
    // A card-sized mark of another colour, 12 pixels square, at (x, y).
    static void DrawSquare(Canvas& canvas, int x, int y)
    {
        canvas.brush = Brush{qRgb(1, 2, 3), BrushStyle::Solid};
        canvas.FillRect(RectAt(x, y, 12, 12));
    }
    static void UseColour(QRgb colour)
    {
        SetSetting(SettingsRecord::Background_Col, std::to_string(WindowsValueFromColour(colour)));
    }
    void UseCustomizedPicture(const std::string& name)
    {
        SetSetting(SettingsRecord::HasCustomizedBackground, "Y");
        WritePreference("Preference", "Customized_Background", name);
    }
    void WriteFile(const std::string& path, const QByteArray& bytes)
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Every pixel of both bitmaps is the picture repeated from the top-left corner.
    static std::string TilingFault(const QImage& picture)
    {
        for (Bitmap* target : {&TableBuffer, &TableBackground})
            for (int y = 0; y < TableH; ++y)
                for (int x = 0; x < TableW; ++x)
                    if (target->GetCanvas().Pixel(x, y) !=
                        (picture.pixel(x % picture.width(), y % picture.height()) | 0xFF000000u))
                        return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") of " +
                               (target == &TableBuffer ? "the buffer" : "the background");
        return "";
    }
    // Both bitmaps hold what the default background (green, faded) paints.
    static std::string DefaultLookFault()
    {
        const QImage buffer = TableBuffer.Image();
        const QImage background = TableBackground.Image();
        SetSetting(SettingsRecord::Background_def, "Y");
        SetSetting(SettingsRecord::Fade_Background, "Y");
        Bitmap expected;
        expected.AssignImage(PatternImage(TableW, TableH));
        PaintBackground(expected.GetCanvas(), 0, 0, 0, true, "");
        const std::string inBuffer = ImageDifference(buffer, expected.Image());
        if (!inBuffer.empty())
            return "buffer: " + inBuffer;
        const std::string inBackground = ImageDifference(background, expected.Image());
        return inBackground.empty() ? "" : "background: " + inBackground;
    }
    // A picture of w x h in which every pixel differs.
    static QImage DistinctPicture(int w, int h)
    {
        QImage picture(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.setPixel(x, y, qRgb(20 + 10 * x, 30 + 15 * y, 200));
        return picture;
    }

    ScopedDataFolder folder;
};

// With 256 rows of fade each band is one row: a white fade steps down by one per row to black
// (255/256 per band rounds to one less from band 129 on), in both bitmaps and across each row.
TEST_F(Background, FadeHasOneExactBandPerRow)
{
    SetSetting(SettingsRecord::Fade_Background, "Y");
    UseColour(0xFFFFFFFFu);
    Paint();
    for (Bitmap* target : {&TableBuffer, &TableBackground})
        for (int y = 0; y < TableH; ++y) {
            const int band = 255 - y;
            const int level = band > 128 ? band - 1 : band;
            const QRgb expected = qRgb(level, level, level);
            ASSERT_EQ(target->GetCanvas().Pixel(0, y), expected) << "row " << y;
            ASSERT_EQ(target->GetCanvas().Pixel(TableW - 1, y), expected) << "row " << y;
        }
}

// While the table scrolls the fade reaches 80 rows below the bitmap, so the last row is still
// well above black; on a display of 256 colours there is no fade at all.
TEST_F(Background, FadeFollowsTheScrollBarAndTheDisplay)
{
    SetSetting(SettingsRecord::Fade_Background, "Y");
    UseColour(0xFFFFFFFFu);
    neighbours.mainWindow.scrollBar.visible = true;
    Paint();
    // Row 254 of a 335-row fade lies in band 61.
    EXPECT_EQ(BufferPixel(0, TableH - 1), qRgb(61, 61, 61));

    neighbours.mainWindow.scrollBar.visible = false;
    OverrideScreenColourCount(256);
    Paint();
    EXPECT_EQ(BufferPixel(0, 0), ColourWhite);
    EXPECT_EQ(BufferPixel(0, TableH - 1), ColourWhite);
}

// A colour background painted again over the same one copies back only what was drawn on the
// buffer since; whatever it cannot vouch for (a bitmap changed past its canvas, another colour, the
// fade turned on) is painted whole. Either way both bitmaps end as the background, every pixel.
TEST_F(Background, APaintOverTheSameColourLeavesBothBitmapsAsAWholePaintWould)
{
    SetSetting(SettingsRecord::Fade_Background, "N");
    const QRgb blue = qRgb(0, 0, 200);
    const QRgb red = qRgb(200, 0, 0);
    struct Case {
        const char* what;
        std::function<void()> change;
        QRgb colour;
        bool faded;
    };
    const Case cases[] = {
        {"a card drawn on the buffer", [] { DrawSquare(TableBuffer.GetCanvas(), 3, 40); }, blue, false},
        {"two cards far apart", [] { DrawSquare(TableBuffer.GetCanvas(), 0, 0); DrawSquare(TableBuffer.GetCanvas(), 25, 240); },
         blue, false},
        {"the buffer changed past its canvas", [] { TableBuffer.AssignImage(PatternImage(TableW, TableH)); }, blue,
         false},
        {"the clean table drawn on", [] { DrawSquare(TableBackground.GetCanvas(), 10, 100); }, blue, false},
        {"another colour", [] { DrawSquare(TableBuffer.GetCanvas(), 3, 40); }, red, false},
        {"the fade turned on", [] { SetSetting(SettingsRecord::Fade_Background, "Y"); }, red, true},
    };
    UseColour(blue);
    Paint();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        UseColour(c.colour);
        Paint();
        for (const int y : {0, 40, 45, 100, 104, 240, TableH - 1})
            for (const int x : {0, 3, 10, 13, 25, TableW - 1}) {
                const QRgb shown = TableBuffer.GetCanvas().Pixel(x, y);
                EXPECT_EQ(shown, TableBackground.GetCanvas().Pixel(x, y)) << x << "," << y;
                if (!c.faded) {
                    EXPECT_EQ(shown, c.colour | 0xFF000000u) << x << "," << y;
                }
            }
        if (c.faded) {
            EXPECT_NE(BufferPixel(0, 0), BufferPixel(0, TableH - 1));
        }
    }
}

TEST_F(Background, FixedColourWinsOverTheColour)
{
    struct Case {
        const char* fixed;
        QRgb colour;
        QRgb expected;
    };
    const Case cases[] = {
        {"32768", 0xFF102030u, ColourGreen},
        {"0", 0xFF102030u, 0xFF102030u},
        {"255", 0xFF102030u, 0xFFFF0000u},
    };
    SetSetting(SettingsRecord::Fade_Background, "N");
    for (const Case& c : cases) {
        SetSetting(SettingsRecord::Background_Fixed_Col, c.fixed);
        UseColour(c.colour);
        Paint();
        EXPECT_EQ(BufferPixel(5, 200), c.expected) << c.fixed;
        EXPECT_EQ(TableBackground.GetCanvas().Pixel(TableW - 1, TableH - 1), c.expected) << c.fixed;
    }
}

// The player's bitmap, named without a folder, is the data folder's .bmp and tiles both bitmaps
// without a seam; a JPEG named with its folder is read as JPEG.
TEST_F(Background, PlayersPictureTilesBothBitmaps)
{
    const QImage picture = DistinctPicture(7, 5);
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.Data() + "wood.bmp"), "BMP"));
    UseCustomizedPicture("wood");
    Paint();
    EXPECT_EQ(TilingFault(picture), "");
    EXPECT_TRUE(services.messages.shown.empty());

    const std::string jpeg = folder.Data() + "sky.JPG";
    WriteFile(jpeg, EncodeTestJpeg(16, 16, 0xFF2050C0u));
    UseCustomizedPicture(jpeg);
    Services::SetCardArt(nullptr);
    Paint();
    Services::SetCardArt(&art);
    const QRgb pixel = BufferPixel(TableW - 1, TableH - 1);
    EXPECT_NEAR(qRed(pixel), 0x20, 4);
    EXPECT_NEAR(qGreen(pixel), 0x50, 4);
    EXPECT_NEAR(qBlue(pixel), 0xC0, 4);
    EXPECT_TRUE(services.messages.shown.empty());
}

// A picture that cannot be used is reported once: the preferences go back to the default
// background for good, and both bitmaps show it.
TEST_F(Background, UnusablePictureFallsBackToTheDefaultOnce)
{
    struct Case {
        const char* name;
        const char* contents;  // nullptr: no file
        bool addOn;
        const char* message;
    };
    const std::string data = folder.Data();
    const Case cases[] = {
        {"gone", nullptr, false, "Customized background image not found: "},
        {"broken", "BM not a picture", false, "Image is not valid: "},
        {"Marble", nullptr, true, "Error loading the Background: Marble\rPlease install again Quorvane Plus!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.shown.clear();
        SetSetting(SettingsRecord::Fade_Background, "N");
        WritePreference("Preference", "Background_Def", "N");
        WritePreference("Preference", "Fade_Background", "N");
        if (c.addOn) {
            SetSetting(SettingsRecord::HasAdditionalBackground, "Y");
            WritePreference("Preference", "Additional_Background", c.name);
            WriteFile(data + "Rnd_read.dat", "x");
        } else {
            UseCustomizedPicture(c.name);
        }
        if (c.contents)
            WriteFile(data + c.name + ".bmp", c.contents);
        Paint();
        Paint();
        const std::string expected = c.addOn ? c.message : c.message + data + c.name + ".bmp";
        EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{expected});
        EXPECT_EQ(DefaultLookFault(), "");
        EXPECT_EQ(GetSetting(SettingsRecord::HasCustomizedBackground), "N");
        EXPECT_EQ(GetSetting(SettingsRecord::HasAdditionalBackground), "N");
        EXPECT_EQ(GetSetting(SettingsRecord::Background_def), "Y");
        EXPECT_EQ(ReadPreference("Preference", "Customized_Background", "?"), "");
        EXPECT_EQ(ReadPreference("Preference", "Additional_Background", "?"), "");
        EXPECT_EQ(ReadPreference("Preference", "Background_Def", "?"), "Y");
        EXPECT_EQ(ReadPreference("Preference", "Fade_Background", "?"), "Y");
        EXPECT_EQ(QFile::exists(QString::fromStdString(data + "Rnd_read.dat")), false);
        SetSetting(SettingsRecord::Background_def, "N");
    }
}

TEST_F(Background, AddOnPictureTilesBothBitmaps)
{
    const QImage picture = DistinctPicture(6, 11);
    art.addOnLibraries["plus/b01.rgf"]["Marble"] = picture;
    SetSetting(SettingsRecord::HasAdditionalBackground, "Y");
    WritePreference("Preference", "Additional_Background", "Marble");
    Paint();
    EXPECT_EQ(TilingFault(picture), "");
    EXPECT_TRUE(services.messages.shown.empty());
}

// Numbers below 500 tile the library picture; 500 and up draw it once, and where it does not
// reach the table is green rather than what was there before.
TEST_F(Background, LibraryPictureTiledOrDrawnOnce)
{
    const QImage picture = DistinctPicture(9, 4);
    art.mainLibrary["B012"] = picture;
    art.mainLibrary["B512"] = picture;
    SetSetting(SettingsRecord::Background_bmp, "12");
    Paint();
    EXPECT_EQ(TilingFault(picture), "");

    TableBackground.AssignImage(PatternImage(TableW, TableH));
    TableBuffer.AssignImage(PatternImage(TableW, TableH));
    SetSetting(SettingsRecord::Background_bmp, "512");
    Paint();
    for (Bitmap* target : {&TableBuffer, &TableBackground}) {
        EXPECT_EQ(target->GetCanvas().Pixel(8, 3), picture.pixel(8, 3));
        EXPECT_EQ(target->GetCanvas().Pixel(9, 3), ColourGreen);
        EXPECT_EQ(target->GetCanvas().Pixel(8, 4), ColourGreen);
        EXPECT_EQ(target->GetCanvas().Pixel(TableW - 1, TableH - 1), ColourGreen);
    }
}

}  // namespace
