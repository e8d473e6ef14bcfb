// own
#include "table/layouts/layout_preview.h"
#include "core/cards/card_numbers.h"
#include "core/scramblers/scramblers.h"
#include "core/files/system_info.h"
#include "engine/catalogue/games_file.h"
#include "table/places/card_places.h"
#include "table/places/card_size.h"
#include "tests/support/painting_fixture.h"

// Qt
#include <QColor>

// std
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The painting fixture's Klondike-like table.
class LayoutPreviewTest : public PaintingFixture {
protected:
    void SetUp() override
    {
        PaintingFixture::SetUp();
        LayKlondikeLikeTable();
        step_ = KlondikeStep();
    }
    static int Scaled(int coordinate, double scale) { return static_cast<int>(std::lround(coordinate * scale)); }
    int step_ = 0;
};

TEST_F(LayoutPreviewTest, EveryPileLiesWhereTheLayoutPutsItScaledDown)
{
    const double s = PreviewScale();
    EXPECT_LE(s, double(PreviewMiniWidth) / CardWidth) << "never larger than the miniatures";
    const std::vector<PreviewItem> items = PreviewOfDealtGame(s);

    std::vector<PreviewItem> expected;
    expected.push_back({PreviewImage::Back, Scaled(10, s), Scaled(10, s)});
    expected.push_back({PreviewImage::EmptyPlace, Scaled(10 + step_, s), Scaled(10, s)});
    for (int f = 0; f < 4; ++f)
        expected.push_back({PreviewImage::EmptyPlace, Scaled(10 + (3 + f) * step_, s), Scaled(10, s)});
    int card = 1;
    for (int i = 0; i < 7; ++i)
        for (int k = 0; k <= i; ++k, ++card) {
            const std::string name = "Fila" + std::to_string(i + 1);
            const int above = i - k;
            expected.push_back({k < i ? PreviewImage::Back : PreviewImage::FirstCard + IndexInDeck(card),
                                Scaled(PileCardLeft(name, i, above, false), s),
                                Scaled(PileCardTop(name, i, above, false), s)});
        }
    EXPECT_EQ(items, expected);
    for (const PreviewItem& item : items) {
        EXPECT_LE(item.x + PreviewLeftOffset + PreviewMiniWidth, PreviewWidth) << "inside the picture";
        EXPECT_LE(item.y + PreviewTopOffset + PreviewMiniHeight, PreviewHeight);
    }
}

TEST(LayoutPreviewLineTest, LinesRoundTripAndBadGroupsAreSkipped)
{
    const std::vector<PreviewItem> items = {{1, 0, 0}, {54, 12, 140}, {99, 161, 80}};
    bool usable = false;
    EXPECT_EQ(DecodePreviewLine(EncodePreviewLine(items), usable), items);
    EXPECT_TRUE(usable);

    struct Case {
        const char* what;
        std::string decoded;
        bool usable;
        std::vector<PreviewItem> items;
    };
    const Case cases[] = {
        {"only the skipped prefix", "QVP1", false, {}},
        {"no group", "QVP1x", true, {}},
        {"image 0 and 100 name no image", "QVP1000001001100001001064002003", true, {{64, 2, 3}}},
        {"a group that is not numbers", "QVP10a1001001064002003", true, {{64, 2, 3}}},
        {"a cut last group", "QVP10640020030010", true, {{64, 2, 3}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodePreviewLine(ShiftEncode(c.decoded, PreviewKey), usable), c.items) << c.what;
        EXPECT_EQ(usable, c.usable) << c.what;
    }
    EXPECT_EQ(std::string(PreviewKey), "5820193746") << "the build's preview file is written with it";
}

// The preview file the build wrote from the real catalogue: every listed game has its picture, and
// Klondike's shows its stock, waste and foundations in one row and the seven columns below at
// equal steps.
TEST(LayoutPreviewFileTest, TheBuildWritesAPictureOfEveryGame)
{
    std::vector<std::string> preview;
    ASSERT_TRUE(ReadGameFileLines(std::string(QV_BIN_DIR) + "/" + PreviewFileName, preview));
    GamesFile games;
    std::string error;
    ASSERT_TRUE(games.Load(std::string(QV_BIN_DIR) + "/GAMES.DAT", error)) << error;
    for (const std::string& entry : games.GameList()) {
        const int code = std::stoi(entry.substr(4, 3));
        ASSERT_LT(static_cast<std::size_t>(code), preview.size()) << entry;
        bool usable = false;
        EXPECT_FALSE(DecodePreviewLine(preview[static_cast<std::size_t>(code)], usable).empty()) << entry;
        EXPECT_TRUE(usable) << entry;
    }

    bool usable = false;
    const std::vector<PreviewItem> klondike = DecodePreviewLine(preview[1], usable);
    ASSERT_EQ(klondike.size(), 1u + 1u + 4u + 28u) << "stock, waste, foundations, 28 dealt cards";
    EXPECT_EQ(klondike[0].image, PreviewImage::Back);
    for (std::size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(klondike[i].image, PreviewImage::EmptyPlace);
        EXPECT_EQ(klondike[i].y, klondike[0].y) << "one row";
    }
    std::vector<int> columnLefts;
    for (std::size_t first = 6, n = 1; n <= 7; first += n, ++n) {
        columnLefts.push_back(klondike[first].x);
        EXPECT_GT(klondike[first].y, klondike[0].y) << "below the first row";
        EXPECT_NE(klondike[first + n - 1].image, PreviewImage::Back) << "the top card shows its face";
    }
    for (std::size_t i = 2; i < columnLefts.size(); ++i)
        EXPECT_NEAR(columnLefts[i] - columnLefts[i - 1], columnLefts[1] - columnLefts[0], 1) << "equal steps";
}

TEST(LayoutPreviewPictureTest, AGameWithoutALineShowsTheBackgroundAndFewColoursAPlainGreen)
{
    // No preview file in the default program folder of a test: the fallback picture, which the
    // library does not hold here, leaves the background.
    GameFilePaths::SetProgramFolder("/nonexistent/");
    const QImage gradient = DrawLayoutPreview(18);
    EXPECT_EQ(gradient.size(), QSize(PreviewWidth, PreviewHeight));
    EXPECT_GT(QColor(gradient.pixel(5, 0)).green(), 100) << "green at the top";
    EXPECT_LT(QColor(gradient.pixel(5, PreviewHeight - 1)).green(), 10) << "black at the bottom";
    OverrideScreenColourCount(256);
    const QImage plain = DrawLayoutPreview(18);
    EXPECT_EQ(plain.pixel(5, 0), plain.pixel(5, PreviewHeight - 1));
    EXPECT_EQ(QColor(plain.pixel(5, 0)), QColor(0, 128, 0));
    OverrideScreenColourCount(0);
    GameFilePaths::SetProgramFolder("");
}

}  // namespace
