// The look of the table in the running program: the random look picks a card set and a background
// for each deal from the rotation lists, and the player's own stored choice stays as it was.

// own
#include "core/ini_file.h"
#include "core/preferences.h"
#include "core/resource_library.h"
#include "core/settings_record.h"
#include "table/card_images.h"
#include "table/random_look.h"
#include "table/table_surfaces.h"
#include "tests/support/program_fixture.h"

// Qt
#include <QFile>

// std
#include <string>
#include <vector>

namespace {

class ProgramLookTest : public ProgramFixture {
protected:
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
};

TEST_F(ProgramLookTest, RandomLookDealsWithThePickedCardSetAndBackgroundAndKeepsTheStoredChoice)
{
    WritePreference("Preference", "Random_Background", "Y");
    WritePreference("Preference", "Random_Card", "Y");
    // The lists are up to date: the add-on library is older than the date of the last rebuild.
    WritePreference("Parameters", "Plus_Date", "20991231");
    WriteDataFile(RandomListsPath(), "[Cards]\r\nDefault=nB001\r\nOxygen=yB-103\r\nClassic small=yN003\r\n"
                                     "[Backgrounds]\r\nGreen=n 32768\r\nParquet=y 311\r\n");
    WriteDataFile(RandomListsMarkerPath(), "");
    StartTheProgramAgain();
    const char* lookKeys[] = {"Card", "Card_Size", "Background_bmp", "Background_def", "Customized_Background",
                              "Additional_Background", "Customized_Cards_Set", "Additional_Cards_Set"};
    std::vector<std::string> stored;
    for (const char* key : lookKeys)
        stored.push_back(ReadPreference("Preference", key, "(none)"));

    Menu("mnuNew");

    EXPECT_EQ(GetSetting(SettingsRecord::Background_bmp), "311");
    EXPECT_EQ(GetSetting(SettingsRecord::HasAdditionalCardsSet), "Y");
    const QImage sheet = AddOnSheet("OXYGEN");
    ASSERT_EQ(sheet.size(), QSize(355, 1152));
    EXPECT_EQ(CardImages[0].Image().copy(10, 10, 50, 70), sheet.copy(10, 10, 50, 70)) << "the ace of hearts is Oxygen's";
    Bitmap parquet;
    ASSERT_TRUE(LoadLibraryImage(parquet, "B311"));
    EXPECT_EQ(TableBackground.GetCanvas().Pixel(3, 3), parquet.GetCanvas().Pixel(3, 3));
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(ReadPreference("Preference", lookKeys[i], "(none)"), stored[i])
            << lookKeys[i] << ": the player's own choice is not overwritten";
}

}  // namespace
