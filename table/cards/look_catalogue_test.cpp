// The trees of card sets, backs and backgrounds: the player's own items from the data folder and
// the preferences, the built-in groups, the add-on catalogues merged by group name, and the list
// of the player's background pictures with its add, refusal and delete.

// own
#include "core/files/ini_file.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "table/cards/look_catalogue.h"
#include "tests/support/fake_card_art.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"
#include "tests/support/test_files.h"

// Qt
#include <QDir>
#include <QFile>
#include <QImage>

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class LookCatalogue : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(true); }
    void TearDown() override { ResetSettings(true); }

    void WriteText(const std::string& path, const std::string& text)
    {
        WriteTestFile(path, text);
    }
    std::string WritePicture(const std::string& name)
    {
        return WriteTestPicture(folders.Root() + "pictures/" + name);
    }
    // The texts of one level: the top level for an empty group name, else the group's children.
    static std::vector<std::string> Texts(const LookTree& tree, const std::string& group = "")
    {
        std::vector<std::string> texts;
        tree.ForEach([&](const LookNode& node, const LookNode* parent) {
            if (group.empty() ? parent == nullptr : parent != nullptr && parent->text == group)
                texts.push_back(node.text);
        });
        return texts;
    }

    ScopedDataFolder folders;
    ScopedFakeServices services;
    ScopedFakeCardArt art;
};

TEST_F(LookCatalogue, BuiltInTreesStartWithTheCustomizedRootAndKeepTheGroupsInOrder)
{
    const LookTree cards = BuiltInLookTree(LookKind::Cards);
    EXPECT_EQ(Texts(cards),
              (std::vector<std::string>{"Customized", "Large size", "Normal size", "Medium size", "Small size"}));
    EXPECT_EQ(Texts(cards, "Normal size"), (std::vector<std::string>{"Classic", "Classic 02 (16 colors)", "Default"}));
    const LookTree decks = BuiltInLookTree(LookKind::Decks);
    const LookNode* classics = decks.Find([](const LookNode& node) { return node.text == "Classics"; });
    ASSERT_NE(classics, nullptr);
    EXPECT_EQ(classics->number, LookNumber::ClassicsGroup);
    const LookTree backgrounds = BuiltInLookTree(LookKind::Backgrounds);
    const LookNode* green = backgrounds.Find([](const LookNode& node) { return node.text == "Green"; });
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->number, 32768);
    EXPECT_EQ(green->icon, LookIcon::BackgroundIncluded);
    int items = 0;
    backgrounds.ForEach([&](const LookNode& node, const LookNode*) { items += node.IsItem() ? 1 : 0; });
    EXPECT_EQ(items, 74);
}

TEST_F(LookCatalogue, CustomizedBranchesHoldThePlayersOwnItemsOrThePlaceholder)
{
    WriteText(folders.Data() + "custom card sets/Mine.crs", "x");
    WriteText(folders.Data() + "custom card sets/Other.CRS", "x");
    WriteText(folders.Data() + "custom card sets/notes.txt", "x");
    WriteText(folders.Data() + "custom decks/readme.txt", "x");
    WritePreference("Customized backgrounds", "Background000", "sand.jpg (/p/)  ");
    WritePreference("Customized backgrounds", "Background001", "moss.bmp (/p/)");
    WritePreference("Customized backgrounds", "Background003", "after a gap (/p/)");

    struct Case {
        LookKind kind;
        std::vector<std::string> children;
        int number;
    };
    const Case cases[] = {
        {LookKind::Cards, {"Mine", "Other"}, LookNumber::Customized},
        // A folder with some file but no back still shows no placeholder.
        {LookKind::Decks, {}, LookNumber::Customized},
        // Numbering stops at the first gap; trailing blanks go.
        {LookKind::Backgrounds, {"sand.jpg (/p/)", "moss.bmp (/p/)"}, LookNumber::Customized},
    };
    for (const Case& c : cases) {
        const LookTree tree = BuildLookTree(c.kind);
        EXPECT_EQ(Texts(tree, "Customized"), c.children) << LookKindName(c.kind);
        tree.ForEach([&](const LookNode& node, const LookNode* parent) {
            if (parent && parent->text == "Customized") {
                EXPECT_EQ(node.number, c.number) << node.text;
            }
        });
    }

    QDir(QString::fromStdString(folders.Data() + "custom decks")).removeRecursively();
    EXPECT_EQ(Texts(BuildLookTree(LookKind::Decks), "Customized"),
              std::vector<std::string>{"(Double click to add a deck)"});
    IniFile(PreferencesPath()).EraseSection("Customized backgrounds");
    const LookTree backgrounds = BuildLookTree(LookKind::Backgrounds);
    EXPECT_EQ(Texts(backgrounds, "Customized"), std::vector<std::string>{"(Double click to add a background)"});
    EXPECT_EQ(backgrounds.nodes[0].children[0].number, LookNumber::Placeholder);
}

TEST_F(LookCatalogue, AddOnCataloguesMergeIntoGroupsByName)
{
    struct Case {
        const char* what;
        LookKind kind;
        std::string catalogue;
        std::vector<std::string> topLevel;
        std::string group;
        std::vector<std::string> groupChildren;
    };
    const Case cases[] = {
        {"an existing group takes the items in their alphabetical places", LookKind::Cards,
         "[Normal size]\nCS_OXY=Oxygen\nCS_BAR=Baroque\n",
         {"Customized", "Large size", "Normal size", "Medium size", "Small size"}, "Normal size",
         {"Baroque", "Classic", "Classic 02 (16 colors)", "Default", "Oxygen"}},
        {"a new group goes before the first group that sorts after it", LookKind::Decks, "[Casino]\nDK1=Dice\n",
         {"Customized", "Animals", "Casino", "Children", "Classics", "Famous pictures", "Flowers", "Geometric",
          "Nature"},
         "Casino", {"Dice"}},
        {"a group that sorts after every other goes last", LookKind::Backgrounds, "[Zen]\nBG1=Sand\n[Wood]\nBG2=Ash\n",
         {"Customized", "Colors", "Colors fantasy", "Fractal", "Geometricals", "Marbles", "Metal", "Nature",
          "Others", "Paper", "Patterns", "Surfaces", "Tissue", "Walls", "Wood", "Zen"},
         "Wood",
         {"Ash", "Carved wood", "Cork", "Dark brown", "Dark brown 02", "Light", "Light 02", "Light brown",
          "Parquet", "Ply-wood"}},
    };
    const char* files[] = {"c01.dat", "d01.dat", "b01.dat"};
    for (const Case& c : cases) {
        QDir(QString::fromStdString(folders.Root() + "program/plus")).removeRecursively();
        WriteText(folders.Root() + "program/plus/" + files[static_cast<int>(c.kind)], c.catalogue);
        const LookTree tree = BuildLookTree(c.kind);
        EXPECT_EQ(Texts(tree), c.topLevel) << c.what;
        EXPECT_EQ(Texts(tree, c.group), c.groupChildren) << c.what;
        tree.ForEach([&](const LookNode& node, const LookNode* parent) {
            if (parent && parent->text == c.group && node.number == LookNumber::AddOn) {
                EXPECT_EQ(node.icon, LookIcon::Group) << c.what << ": marks come from the rotation lists";
            }
        });
    }
}

TEST_F(LookCatalogue, CardSetSizeGroupMissingFromTheTreeGoesLast)
{
    LookTree tree = BuiltInLookTree(LookKind::Cards);
    tree.nodes.erase(tree.nodes.begin() + 3);  // "Medium size"
    const std::string path = folders.Root() + "c01.dat";
    WriteText(path, "[Medium size]\nCS_M=Baroque medium\n");
    AddCatalogueItems(tree, path);
    EXPECT_EQ(Texts(tree),
              (std::vector<std::string>{"Customized", "Large size", "Normal size", "Small size", "Medium size"}));
}

TEST_F(LookCatalogue, NoPlusFolderMeansNoAddOnItems)
{
    WriteText(folders.Root() + "c01.dat", "[Normal size]\nCS_OXY=Oxygen\n");
    const LookTree tree = BuildLookTree(LookKind::Cards);
    EXPECT_EQ(tree.Find([](const LookNode& node) { return node.number == LookNumber::AddOn; }), nullptr);
}

TEST_F(LookCatalogue, BackgroundItemTextNamesTheFileThenItsFolder)
{
    EXPECT_EQ(BackgroundItemText("/home/me/Pictures/sand.jpg"), "sand.jpg (/home/me/Pictures/)");
}

TEST_F(LookCatalogue, AddingABackgroundPictureRefusesDuplicatesAndUnreadableFiles)
{
    const std::string sand = WritePicture("sand.png");
    const std::string moss = WritePicture("moss.png");
    const std::string broken = folders.Root() + "pictures/broken.jpg";
    WriteText(broken, "not a picture");

    EXPECT_EQ(AddCustomizedBackground(sand), AddBackgroundResult::Added);
    EXPECT_EQ(AddCustomizedBackground(moss), AddBackgroundResult::Added);
    EXPECT_TRUE(services.messages.shown.empty());

    EXPECT_EQ(AddCustomizedBackground(sand), AddBackgroundResult::Duplicate);
    EXPECT_EQ(AddCustomizedBackground(broken), AddBackgroundResult::Unreadable);
    EXPECT_EQ(AddCustomizedBackground(folders.Root() + "pictures/missing.png"), AddBackgroundResult::Unreadable);
    ASSERT_EQ(services.messages.shown.size(), 3u);
    EXPECT_EQ(services.messages.shown[0].text, "This picture is already in the list of backgrounds: " + sand);
    EXPECT_EQ(services.messages.shown[1].text, "Image is not valid: " + broken);

    EXPECT_EQ(CustomizedBackgroundTexts(), (std::vector<std::string>{BackgroundItemText(sand), BackgroundItemText(moss)}));
    EXPECT_EQ(ReadPreference("Customized backgrounds", "Background001", ""), BackgroundItemText(moss));
}

TEST_F(LookCatalogue, DeletingABackgroundClosesUpTheNumberingAndKeepsThePicture)
{
    const std::string sand = WritePicture("sand.png");
    const std::string moss = WritePicture("moss.png");
    const std::string ash = WritePicture("ash.png");
    for (const std::string& path : {sand, moss, ash})
        ASSERT_EQ(AddCustomizedBackground(path), AddBackgroundResult::Added);

    DeleteCustomizedBackground(BackgroundItemText(sand));

    EXPECT_EQ(CustomizedBackgroundTexts(), (std::vector<std::string>{BackgroundItemText(moss), BackgroundItemText(ash)}));
    EXPECT_EQ(ReadPreference("Customized backgrounds", "Background000", ""), BackgroundItemText(moss));
    EXPECT_EQ(ReadPreference("Customized backgrounds", "Background002", "gone"), "gone");
    EXPECT_TRUE(QFile::exists(QString::fromLatin1(sand)));
}

}  // namespace
