// The random look: the rotation lists written from the trees with their include marks, the pick
// among the items left in the rotation, what a pick changes (the deal's look, never the player's
// stored choice), and when the lists are written again.

// own
#include "core/files/ini_file.h"
#include "core/settings/picked_look.h"
#include "core/settings/preferences.h"
#include "table/cards/random_look.h"
#include "table/drawing/background.h"
#include "tests/support/painting_fixture.h"
#include "tests/support/scoped_data_folder.h"
#include "tests/support/test_files.h"

// Qt
#include <QDateTime>
#include <QDir>
#include <QFile>

// std
#include <string>
#include <vector>

namespace {

class RandomLook : public PaintingFixture {
protected:
    void SetUp() override
    {
        PaintingFixture::SetUp();
        ClearPickedLook();
        art.AddStandardArt({"001", "002", "003"}, {"005", "011", "018"});
        for (SettingField flag : {SettingsRecord::HasCustomizedBackground, SettingsRecord::HasAdditionalBackground,
                                  SettingsRecord::HasCustomizedDeck, SettingsRecord::HasAdditionalDeck,
                                  SettingsRecord::HasCustomizedCardsSet, SettingsRecord::HasAdditionalCardsSet})
            SetSetting(flag, "N");
    }
    void TearDown() override
    {
        ClearPickedLook();
        PaintingFixture::TearDown();
    }

    void WriteText(const std::string& path, const std::string& text)
    {
        WriteTestFile(path, text);
    }
    std::string WritePicture(const std::string& path, int width, int height, QRgb colour)
    {
        return WriteTestPicture(path, width, height, colour);
    }
    // Rotation lists as given, up to date.
    void WriteLists(const std::string& text)
    {
        WriteText(RandomListsPath(), text);
        WriteText(RandomListsMarkerPath(), "");
    }
    std::string ListsText()
    {
        QFile file(QString::fromLatin1(RandomListsPath()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }
    static void SetMark(LookTree& tree, const std::string& group, const std::string& item, bool included)
    {
        tree.ForEach([&](LookNode& node, const LookNode* parent) {
            if (parent && parent->text == group && node.text == item)
                node.icon = included ? IncludedIcon(tree.kind) : ExcludedIcon(tree.kind);
        });
    }
    static int IconOf(const LookTree& tree, const std::string& group, const std::string& item)
    {
        int icon = -1;
        tree.ForEach([&](const LookNode& node, const LookNode* parent) {
            if (parent && parent->text == group && node.text == item)
                icon = node.icon;
        });
        return icon;
    }

    ScopedDataFolder folders;
};

TEST_F(RandomLook, ListsHoldOneLinePerItemWithMarkSizeAndNumber)
{
    WritePicture(folders.Data() + "custom card sets/Mine.crs", 355, 1152, 0xFF336699u);
    WritePicture(folders.Data() + "custom card sets/Odd.crs", 10, 10, 0xFF336699u);
    WriteText(folders.Root() + "program/plus/c01.dat", "[Normal size]\nCS_OXY=Oxygen\n");
    WriteText(folders.Root() + "program/plus/d01.dat", "[Casino]\nDK1=Dice\n");
    WritePreference("Customized backgrounds", "Background000", "sand.jpg (/p/)");

    RebuildRandomLists();

    const std::string text = ListsText();
    for (const char* line : {"Default=yB001", "Classic=yB002", "Classic 02 (16 colors)=yB003", "Classic large=yS001",
                             "Classic medium=yM003", "Classic small=yN003", "Mine=yB-102",
                             // a sheet of no known size has a blank for its size letter
                             "Odd=y -102", "Oxygen=yB-103", "Eagle=y 18", "Plaiting=y 11", "Dice=y -103",
                             "Green=y 32768", "(Custom color)=y 1", "Parquet=y 311", "sand.jpg (/p/)=y -102"})
        EXPECT_NE(text.find(std::string(line) + "\r\n"), std::string::npos) << line;
    EXPECT_EQ(text.find("Customized="), std::string::npos) << "groups and roots have no line";
    EXPECT_EQ(text.find("(Double click"), std::string::npos) << "placeholders have no line";
    EXPECT_LT(text.find("[Cards]"), text.find("[Decks]"));
    EXPECT_LT(text.find("[Decks]"), text.find("[Backgrounds]"));
    EXPECT_TRUE(QFile::exists(QString::fromLatin1(RandomListsMarkerPath())));
}

TEST_F(RandomLook, IncludeMarksAreSavedAndReadBack)
{
    LookTree decks = BuildLookTree(LookKind::Decks);
    SetMark(decks, "Animals", "Eagle", false);
    LookTree backgrounds = BuildLookTree(LookKind::Backgrounds);
    // Two items of one text share a line: the later one in tree order decides it.
    SetMark(backgrounds, "Geometricals", "Cloth", false);
    SetMark(backgrounds, "Tissue", "Cloth", true);
    SetMark(backgrounds, "Wood", "Cork", false);
    SaveRandomList(decks);
    SaveRandomList(backgrounds);
    EXPECT_NE(ListsText().find("Eagle=n 18\r\n"), std::string::npos);
    EXPECT_NE(ListsText().find("Cloth=y 317\r\n"), std::string::npos);

    // An item that has no line yet, such as a new add-on back, joins the rotation.
    WriteText(folders.Root() + "program/plus/d01.dat", "[Animals]\nDK1=Zebra\n");
    LookTree readDecks = BuildLookTree(LookKind::Decks);
    LookTree readBackgrounds = BuildLookTree(LookKind::Backgrounds);
    LoadRandomList(readDecks);
    LoadRandomList(readBackgrounds);
    EXPECT_EQ(IconOf(readDecks, "Animals", "Eagle"), LookIcon::CardExcluded);
    EXPECT_EQ(IconOf(readDecks, "Animals", "Horse"), LookIcon::CardIncluded);
    EXPECT_EQ(IconOf(readDecks, "Animals", "Zebra"), LookIcon::CardIncluded);
    EXPECT_EQ(IconOf(readBackgrounds, "Geometricals", "Cloth"), LookIcon::BackgroundIncluded);
    EXPECT_EQ(IconOf(readBackgrounds, "Wood", "Cork"), LookIcon::BackgroundExcluded);
}

TEST_F(RandomLook, PickTakesOnlyIncludedLinesOfTheCardSize)
{
    struct Case {
        const char* what;
        LookKind kind;
        std::string lists;
        char cardSize;
        int random;
        std::string key;
        int number;
    };
    const Case cases[] = {
        {"excluded lines are left out before the draw", LookKind::Backgrounds,
         "[Backgrounds]\nA=n 101\nB=y 102\nC=y 103\n", ' ', 1, "C", 103},
        {"all backgrounds excluded: the default table", LookKind::Backgrounds, "[Backgrounds]\nA=n 101\n", ' ', 0, "",
         0},
        {"only sets of the current size", LookKind::Cards, "[Cards]\nDefault=yB001\nClassic small=yN003\nMine=nN-102\n",
         'N', 0, "Classic small", 3},
        {"no set of the size: set 001", LookKind::Cards, "[Cards]\nDefault=yB001\n", 'M', 0, "", 1},
        {"a missing section: back 011", LookKind::Decks, "[Cards]\nDefault=yB001\n", ' ', 0, "", 11},
        {"a number that is no number counts as 0", LookKind::Decks, "[Decks]\nX=y 1x\n", ' ', 0, "X", 0},
        {"an add-on item", LookKind::Decks, "[Decks]\nEagle=y 18\nDice=y -103\n", ' ', 1, "Dice", LookNumber::AddOn},
    };
    for (const Case& c : cases) {
        WriteLists(c.lists);
        services.rng.script = {c.random};
        const RandomLookPick pick = PickRandomLine(c.kind, c.cardSize);
        EXPECT_EQ(pick.key, c.key) << c.what;
        EXPECT_EQ(pick.Number(), c.number) << c.what;
    }
}

TEST_F(RandomLook, PickChangesTheDealButNeverThePlayersStoredChoice)
{
    const std::string mine = WritePicture(folders.Root() + "pictures/mine.png", 4, 4, 0xFFAA0000u);
    const std::string sand = WritePicture(folders.Root() + "pictures/sand.png", 4, 4, 0xFF00AA00u);
    WritePreference("Preference", "Customized_Background", mine);
    WritePreference("Preference", "Customized_Deck", "My back");
    WritePreference("Preference", "Back_Card", "5");
    SetSetting(SettingsRecord::HasCustomizedBackground, "Y");
    SetSetting(SettingsRecord::HasCustomizedDeck, "Y");
    for (SettingField random : {SettingsRecord::Random_Background, SettingsRecord::Random_Deck,
                                SettingsRecord::Random_Card})
        SetSetting(random, "Y");
    WriteLists("[Cards]\nClassic=yB002\nClassic small=yN003\n[Decks]\nEagle=y 18\n[Backgrounds]\n" +
               BackgroundItemText(sand) + "=y -102\n");
    const std::string storedBefore = IniFile(PreferencesPath()).Text();

    ApplyRandomLookChoices();

    EXPECT_EQ(IniFile(PreferencesPath()).Text(), storedBefore);
    EXPECT_EQ(LookName("Customized_Background"), sand);
    EXPECT_EQ(GetSetting(SettingsRecord::HasCustomizedBackground), "Y");
    EXPECT_EQ(GetSetting(SettingsRecord::HasCustomizedDeck), "N");
    EXPECT_EQ(GetSetting(SettingsRecord::Back_Card), "018");
    EXPECT_EQ(GetSetting(SettingsRecord::Card), "002");
    EXPECT_EQ(GetSetting(SettingsRecord::Card_Size), "B");
    EXPECT_TRUE(services.messages.shown.empty());

    PaintConfiguredBackground(TableBuffer.GetCanvas());
    EXPECT_EQ(TableBuffer.GetCanvas().Pixel(5, 5), 0xFF00AA00u) << "the table shows the picked picture";

    // The player choosing again ends the pick.
    WritePreference("Preference", "Customized_Background", mine);
    EXPECT_EQ(LookName("Customized_Background"), mine);
}

TEST_F(RandomLook, PickedPictureThatFailsFallsBackForTheDealOnly)
{
    const std::string mine = WritePicture(folders.Root() + "pictures/mine.png", 4, 4, 0xFFAA0000u);
    WritePreference("Preference", "Customized_Background", mine);
    WritePreference("Preference", "Background_Def", "N");
    SetSetting(SettingsRecord::Random_Background, "Y");
    WriteLists("[Backgrounds]\ngone.png (" + folders.Root() + ")=y -102\n");
    const std::string storedBefore = IniFile(PreferencesPath()).Text();

    ApplyRandomLookChoices();
    PaintConfiguredBackground(TableBuffer.GetCanvas());

    EXPECT_EQ(services.messages.Texts(),
              std::vector<std::string>{"Customized background image not found: " + folders.Root() + "gone.png"});
    EXPECT_EQ(IniFile(PreferencesPath()).Text(), storedBefore);
    EXPECT_EQ(GetSetting(SettingsRecord::Background_def), "Y");
    EXPECT_FALSE(HasPickedLook("Customized_Background"));
}

TEST_F(RandomLook, CustomColourPickUsesTheStoredColourElseTheDefaultTable)
{
    struct Case {
        const char* stored;
        const char* backgroundDef;
        const char* colour;
    };
    const Case cases[] = {{"255", "N", "255"}, {"0", "Y", "1"}, {"", "Y", "1"}};
    for (const Case& c : cases) {
        WritePreference("Preference", "Background_Col", c.stored);
        SetSetting(SettingsRecord::Background_Col, "1");
        SetSetting(SettingsRecord::Random_Background, "Y");
        WriteLists("[Backgrounds]\n(Custom color)=y 1\n");
        ApplyRandomLookChoices();
        EXPECT_EQ(GetSetting(SettingsRecord::Background_def), c.backgroundDef) << c.stored;
        EXPECT_EQ(GetSetting(SettingsRecord::Background_Col), c.colour) << c.stored;
        EXPECT_EQ(GetSetting(SettingsRecord::Background_bmp), "0");
    }
}

TEST_F(RandomLook, ListsAreRebuiltWhenTheMarkerIsMissingOrTheAddOnLibraryIsNewer)
{
    EXPECT_TRUE(RandomListsNeedRebuild());
    ApplyRandomLookChoices();
    EXPECT_NE(ListsText().find("Default=yB001"), std::string::npos);
    EXPECT_FALSE(RandomListsNeedRebuild());

    const std::string library = folders.Root() + "program/plus/zubadd.rgf";
    WriteText(library, "library");
    QFile file(QString::fromLatin1(library));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 3, 4), QTime(12, 0)), QFileDevice::FileModificationTime));
    file.close();

    struct Case {
        const char* plusDate;
        bool rebuild;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"", true, "20260304"},          {"20260303", true, "20260304"}, {"20260304", false, "20260304"},
        {"20260410", false, "20260410"}, {"2026x304", true, "20260304"},
    };
    for (const Case& c : cases) {
        WritePreference("Parameters", "Plus_Date", c.plusDate);
        EXPECT_EQ(RandomListsNeedRebuild(), c.rebuild) << c.plusDate;
        EXPECT_EQ(ReadPreference("Parameters", "Plus_Date", ""), c.storedAfter) << c.plusDate;
    }
}

}  // namespace
