// The player's own card-set sheets and backs on disk: the sheet's cells per card size, a saved set
// that loads back face for face, names that would leave the folder or break the lists refused
// before any path is made, and a save that fails leaving the old file whole.

// own
#include "table/cards/custom_card_pictures.h"
#include "core/settings/picked_look.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "table/cards/card_images.h"
#include "table/cards/card_sets.h"
#include "table/places/card_size.h"
#include "tests/support/fake_card_art.h"
#include "tests/support/fake_services.h"
#include "tests/support/fake_table_metrics.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/scoped_data_folder.h"

// Qt
#include <QDir>
#include <QDirIterator>
#include <QFile>

// std
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

class CustomCardPicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings(true);
        GameParams.Clear();
        ResetMissingPictureReports();
        art.AddStandardArt({"001", "003"}, {"011"});
        metrics.SetWindow(1280, 1024, 1280, 900);
        SetSetting(SettingsRecord::Card, "001");
        SetSetting(SettingsRecord::Back_Card, "011");
    }
    void TearDown() override
    {
        ResetSettings(true);
        SetCardSize('B');
    }
    void UseBuiltInSet(const std::string& set, char size)
    {
        SetSetting(SettingsRecord::HasCustomizedCardsSet, "N");
        SetSetting(SettingsRecord::Card, set);
        SetSetting(SettingsRecord::Card_Size, std::string(1, size));
        ApplyCardSet();
    }
    // Every file under the data folder, relative to it.
    std::vector<std::string> DataFiles() const
    {
        std::vector<std::string> files;
        QDirIterator it(QString::fromStdString(folder.Data()), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.push_back(it.next().mid(static_cast<int>(folder.Data().size())).toStdString());
        return files;
    }
    static QByteArray FileBytes(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ScopedFakeServices services;
    ScopedDataFolder folder;
    ScopedFakeCardArt art;
    ScopedFakeTableMetrics metrics;
};

TEST_F(CustomCardPicturesTest, TheSheetOfEachCardSizeHasItsFaceCellsAndReadsAsThatSize)
{
    struct Case {
        char size;
        QSize sheet;
    };
    const Case cases[] = {
        {'X', {510, 1656}}, {'S', {425, 1380}}, {'B', {355, 1152}}, {'M', {295, 960}}, {'N', {245, 792}},
    };
    // (face index, column, row): the first and last face of each row of a suit block.
    const std::vector<std::array<int, 3>> cells = {
        {0, 0, 0}, {4, 4, 0}, {5, 0, 1}, {9, 4, 1}, {10, 0, 2}, {12, 2, 2}, {13, 0, 3}, {25, 2, 5}, {38, 2, 8}, {51, 2, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.size));
        UseBuiltInSet(c.size == 'M' || c.size == 'N' ? "003" : "001", c.size);
        const QSize card(CardWidth, CardHeight);
        const QImage sheet = BuildCardSetSheet(CardImages, card);
        ASSERT_EQ(sheet.size(), c.sheet);
        for (const auto& [face, column, row] : cells) {
            EXPECT_EQ(CardSetSheetCell(face), QPoint(column, row)) << face;
            const QImage& picture = CardImages[static_cast<std::size_t>(face)].Image();
            EXPECT_EQ(sheet.copy(column * card.width(), row * card.height(), card.width(), card.height()), picture)
                << "face " << face;
        }
        // The two cells after each king stay silver.
        for (int block = 0; block < 4; ++block)
            for (int column : {3, 4})
                EXPECT_EQ(sheet.pixel(column * card.width() + card.width() / 2, (3 * block + 2) * card.height() + 5),
                          0xFFC0C0C0u);

        std::string error;
        ASSERT_TRUE(SaveCustomCardSet(std::string("Size ") + c.size, sheet, error)) << error;
        char letter = ' ';
        EXPECT_TRUE(GetCardSetSize(CustomCardSetPath(std::string("Size ") + c.size), letter));
        EXPECT_EQ(letter, c.size);
    }
}

TEST_F(CustomCardPicturesTest, ASavedSetLoadsBackFaceForFace)
{
    UseBuiltInSet("001", 'S');
    // The player's faces: each one differs from the built-in face and from every other.
    std::vector<QImage> faces;
    for (int index = 0; index < 52; ++index) {
        QImage face = CardImages[static_cast<std::size_t>(index)].Image();
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 10 + index; ++x)
                face.setPixel(x, y, qRgb(index * 4, 255 - index, 7 * index % 256));
        CardImages[static_cast<std::size_t>(index)].AssignImage(face);
        faces.push_back(face);
    }
    std::string error;
    ASSERT_TRUE(SaveCustomCardSet("Mine", BuildCardSetSheet(CardImages, {CardWidth, CardHeight}), error)) << error;

    UseBuiltInSet("003", 'N');
    SetSetting(SettingsRecord::HasCustomizedCardsSet, "Y");
    const ScopedLookNames chosen(std::map<std::string, std::string>{{"Customized_Cards_Set", "Mine"}});
    ApplyCardSet();
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(CurrentCardSizeLetter(), 'S');
    for (int index = 0; index < 52; ++index)
        EXPECT_EQ(CardImages[static_cast<std::size_t>(index)].Image(), faces[static_cast<std::size_t>(index)])
            << "face " << index;
}

TEST_F(CustomCardPicturesTest, NamesThatWouldLeaveTheFolderOrBreakTheListsAreRefusedBeforeAnyFileIsMade)
{
    QImage picture(71, 96, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const std::map<std::string, std::string> refused = {
        {"../../x", "a separator climbing out of the folder"},
        {"a/b", "a separator"},
        {"a\\b", "a backslash"},
        {"..", "the parent folder"},
        {"[Preference]", "a section header of the lists"},
        {"a=b", "a key's end in the lists"},
        {" lead", "a leading blank"},
        {"trail ", "a trailing blank the list would cut"},
        {".hidden", "a leading dot"},
        {std::string("bell\x07", 5), "a control character"},
        {std::string(51, 'n'), "51 characters"},
    };
    for (const auto& [name, why] : refused) {
        SCOPED_TRACE(why);
        std::string error;
        EXPECT_FALSE(SaveCustomCardSet(name, picture, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(CustomPictureNameProblem(name).has_value());
        EXPECT_FALSE(SaveCustomDeck(name, picture, error));
    }
    EXPECT_TRUE(DataFiles().empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder.Root() + "x.crs")));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder.Root() + "x.bmp")));

    for (const std::string& name : {std::string("My Card Set 1"), std::string(50, 'n'), std::string("Caf\xe9 & co.1")}) {
        std::string error;
        EXPECT_TRUE(SaveCustomCardSet(name, picture, error)) << name << ": " << error;
        EXPECT_TRUE(SaveCustomDeck(name, picture, error)) << name << ": " << error;
        EXPECT_TRUE(CustomCardSetExists(name));
        EXPECT_TRUE(CustomDeckExists(name));
    }
}

TEST_F(CustomCardPicturesTest, ASaveIntoAFolderThatCannotBeWrittenIsReportedAndTheOldSetStays)
{
    UseBuiltInSet("001", 'B');
    const QImage before = BuildCardSetSheet(CardImages, {CardWidth, CardHeight});
    std::string error;
    ASSERT_TRUE(SaveCustomCardSet("Mine", before, error)) << error;
    const QByteArray oldBytes = FileBytes(CustomCardSetPath("Mine"));
    ASSERT_FALSE(oldBytes.isEmpty());

    QImage changed = before;
    changed.fill(Qt::blue);
    {
        const ScopedReadOnlyFolder readOnly(folder.Data() + "custom card sets");
        EXPECT_FALSE(SaveCustomCardSet("Mine", changed, error));
        EXPECT_FALSE(SaveCustomCardSet("Another", changed, error));
    }
    EXPECT_EQ(error.rfind("Error saving the file: " + CustomCardSetPath("Another"), 0), 0u) << error;
    EXPECT_EQ(FileBytes(CustomCardSetPath("Mine")), oldBytes);
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"custom card sets/Mine.crs"});

    // Saving again over the set replaces it whole.
    ASSERT_TRUE(SaveCustomCardSet("Mine", changed, error)) << error;
    EXPECT_NE(FileBytes(CustomCardSetPath("Mine")), oldBytes);
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"custom card sets/Mine.crs"});
}

}  // namespace
