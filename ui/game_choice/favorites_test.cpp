// own
#include "ui/game_choice/favorites.h"
#include "core/files/ini_file.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "engine/game/main_game.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"
#include "tests/support/scoped_modal_runner.h"
#include "ui/game_choice/favorite_dialogs.h"
#include "ui/game_choice/game_images.h"

// Qt
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A game list of four built-in games and an empty preferences file in a temporary data folder.
class FavoritesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSettings();
        CreateMainGame();
        MainGame->GameList = {"005 001000Klondike", "008 018000Spider", "010 003000FreeCell", "002 040000Big Forty"};
    }
    void TearDown() override { FreeMainGame(); }
    void WriteEntries(const Lines& values)
    {
        IniFile ini(PreferencesPath());
        for (std::size_t i = 0; i < values.size(); ++i) {
            char key[16];
            std::snprintf(key, sizeof key, "Game%04d", static_cast<int>(i) % 10000);
            ini.WriteString("Favorite Games", key, values[i]);
        }
    }
    Lines StoredValues() const
    {
        Lines values;
        for (const FavoriteEntry& entry : ReadFavoriteEntries())
            values.push_back(FavoriteEntryValue(entry));
        return values;
    }

    ScopedFakeServices services_;
    ScopedDataFolder folders_;
};

// The tree as indented lines: "Folder", "  Game" for a node inside it.
Lines TreeLines(QTreeWidget& tree)
{
    Lines lines;
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it) {
        std::string indent;
        for (QTreeWidgetItem* p = (*it)->parent(); p != nullptr; p = p->parent())
            indent += "  ";
        lines.push_back(indent + (*it)->text(0).toStdString());
    }
    return lines;
}

QTreeWidgetItem* NodeNamed(QTreeWidget& tree, const char* text)
{
    const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

TEST(FavoriteEntry, ValuesHoldLevelStateIndexAndText)
{
    struct Case {
        const char* what;
        FavoriteEntry entry;
        std::string value;
    };
    const Case cases[] = {
        {"a top-level game", {false, 18, "Spider"}, "010018Spider"},
        {"a nested game", {true, 8001, "My Klondike"}, "028001My Klondike"},
        {"a folder", {false, -11, "Evening"}, "01-011Evening"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FavoriteEntryValue(c.entry), c.value) << c.what;
        EXPECT_EQ(ParseFavoriteEntry(c.value), c.entry) << c.what;
    }
    EXPECT_EQ(ParseFavoriteEntry("01-011" + std::string(60, 'x') + "   ").text, std::string(50, 'x'))
        << "a name is read back cut to 50 characters";
    EXPECT_EQ(ParseFavoriteEntry("01-011Cards   ").text, "Cards") << "trailing blanks go";
    EXPECT_TRUE(ParseFavoriteEntry("99-011Odd level").nested) << "any level but 01 is nested";
}

TEST_F(FavoritesTest, TreesRoundTripThroughThePreferencesWithFoldersOneLevelDeep)
{
    WriteEntries({"01-011Evening", "020018Spider", "020003FreeCell", "010001Klondike", "020040Big Forty",
                  "01-011Empty folder"});
    WritePreference("Favorite Games", "Game0007", "010018Spider");  // after a gap: never read
    QTreeWidget tree;
    LoadFavoritesTree(&tree, 2, false);
    EXPECT_EQ(TreeLines(tree), (Lines{"Evening", "  Spider", "  FreeCell", "Klondike", "  Big Forty", "Empty folder"}))
        << "a nested entry goes into the nearest top-level node above it, game or folder";
    EXPECT_TRUE(tree.rootIsDecorated()) << "folders show root decoration";
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(tree.currentItem()->text(0), "FreeCell") << "the node of the depth-first index is selected";
    EXPECT_EQ(NodeStateIndex(NodeNamed(tree, "Evening")), FavoriteFolderId);
    EXPECT_EQ(NodeImageIndex(NodeNamed(tree, "Evening")), 7);

    // A folder dragged into another folder is written nested, with its games; reloaded, they all
    // sit in the outer folder's level.
    ASSERT_TRUE(MoveFavoriteNode(&tree, NodeNamed(tree, "Empty folder"), NodeNamed(tree, "Evening")));
    NodeNamed(tree, "Empty folder")->addChild(new QTreeWidgetItem(QStringList{"Inner game"}));
    SetNodeStateIndex(NodeNamed(tree, "Inner game"), 1);
    SaveFavoritesTree(&tree);
    EXPECT_EQ(StoredValues(), (Lines{"01-011Evening", "020018Spider", "020003FreeCell", "02-011Empty folder",
                                     "020001Inner game", "010001Klondike", "020040Big Forty"}));
    QTreeWidget reloaded;
    LoadFavoritesTree(&reloaded, -1, false);
    EXPECT_EQ(TreeLines(reloaded), (Lines{"Evening", "  Spider", "  FreeCell", "  Empty folder", "  Inner game",
                                          "Klondike", "  Big Forty"}));
}

TEST_F(FavoritesTest, AnEmptySectionLoadsAnEmptyTreeWithoutRootDecoration)
{
    QTreeWidget tree;
    LoadFavoritesTree(&tree, 0, false);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_FALSE(tree.rootIsDecorated());
    EXPECT_TRUE(FavoriteGameCodes().empty());
}

TEST_F(FavoritesTest, AddedGamesKeepNameOrderInTheirLevel)
{
    WriteEntries({"01-011Evening", "020003FreeCell", "020040Yukon", "010018Spider", "01-011Zeta", "010018Spider"});
    struct Case {
        const char* what;
        const char* at;  // the selected node, nullptr for none
        Lines expected;
    };
    const Case cases[] = {
        {"into a folder, between its games", "Evening",
         {"Evening", "  FreeCell", "  Klondike", "  Yukon", "Spider", "Zeta", "Spider"}},
        {"a nested game stands for its folder", "FreeCell",
         {"Evening", "  FreeCell", "  Klondike", "  Yukon", "Spider", "Zeta", "Spider"}},
        {"at the top level folders are skipped", nullptr,
         {"Evening", "  FreeCell", "  Yukon", "Klondike", "Spider", "Zeta", "Spider"}},
        {"a top-level game stands for the top level", "Spider",
         {"Evening", "  FreeCell", "  Yukon", "Klondike", "Spider", "Zeta", "Spider"}},
    };
    for (const Case& c : cases) {
        QTreeWidget fresh;
        LoadFavoritesTree(&fresh, -1, false);
        QTreeWidgetItem* folder = FavoriteTargetFolder(c.at != nullptr ? NodeNamed(fresh, c.at) : nullptr);
        InsertFavoriteGame(&fresh, folder, FavoriteInsertionPoint(&fresh, folder, "Klondike"), "Klondike", 1, false);
        EXPECT_EQ(TreeLines(fresh), c.expected) << c.what;
    }
    EXPECT_EQ(FavoriteGameCodes(), (std::vector<int>{3, 40, 18, 18})) << "folders left out, a game listed twice counts twice";
}

TEST_F(FavoritesTest, MovingANodeFollowsItsTargetAndNeverGoesIntoItself)
{
    WriteEntries({"01-011Evening", "020003FreeCell", "020018Spider", "010001Klondike", "01-011Night"});
    struct Case {
        const char* what;
        const char* node;
        const char* target;  // nullptr: empty space
        bool moved;
        Lines expected;
    };
    const Case cases[] = {
        {"onto a game: first of that game's level", "Klondike", "Spider", true,
         {"Evening", "  Klondike", "  FreeCell", "  Spider", "Night"}},
        {"onto a folder: its last child", "Klondike", "Night", true,
         {"Evening", "  FreeCell", "  Spider", "Night", "  Klondike"}},
        {"onto empty space: the last top-level node", "FreeCell", nullptr, true,
         {"Evening", "  Spider", "Klondike", "Night", "FreeCell"}},
        {"a folder takes its games along", "Evening", "Night", true,
         {"Klondike", "Night", "  Evening", "    FreeCell", "    Spider"}},
        {"a folder onto itself is refused", "Evening", "Evening", false,
         {"Evening", "  FreeCell", "  Spider", "Klondike", "Night"}},
        {"a folder into its own game is refused", "Evening", "Spider", false,
         {"Evening", "  FreeCell", "  Spider", "Klondike", "Night"}},
    };
    for (const Case& c : cases) {
        QTreeWidget tree;
        LoadFavoritesTree(&tree, -1, false);
        EXPECT_EQ(MoveFavoriteNode(&tree, NodeNamed(tree, c.node), c.target ? NodeNamed(tree, c.target) : nullptr),
                  c.moved)
            << c.what;
        EXPECT_EQ(TreeLines(tree), c.expected) << c.what;
    }
}

TEST_F(FavoritesTest, TheOlderSectionOfNamesBecomesEntriesOnce)
{
    IniFile ini(PreferencesPath());
    ini.WriteString("Favourite Games", "Game000", "Spider");
    ini.WriteString("Favourite Games", "Game001", "Lost Game");
    ini.WriteString("Favourite Games", "Game003", "Klondike");  // after a gap: never read
    MigrateFavouritesSection();
    EXPECT_EQ(ReadPreference("Favorite Games", "Game0000", ""), "010018Spider");
    const std::vector<FavoriteEntry> entries = ReadFavoriteEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1], (FavoriteEntry{false, -1, "Lost Game"})) << "an unknown name loads as a folder";
    EXPECT_FALSE(IniFile(PreferencesPath()).SectionExists("Favourite Games"));
    MigrateFavouritesSection();
    EXPECT_EQ(ReadFavoriteEntries().size(), 2u) << "a second start finds nothing to move";
}

// --- The add dialog

class AddFavoriteTest : public FavoritesTest {
protected:
    void SetUp() override
    {
        FavoritesTest::SetUp();
        SetSettingPadded(SettingsRecord::Game, 1);
        SetSetting(SettingsRecord::Game_name, "Klondike");
    }
    // Runs the add dialog: selects the node named `at` (none for nullptr) and presses OK.
    void AddCurrentGameAt(const char* at)
    {
        TfrmFavoriteAdd dialog;
        dialog.trvGames->clearSelection();
        if (at != nullptr)
            NodeNamed(*dialog.trvGames, at)->setSelected(true);
        dialog.btnOKClick();
    }
};

TEST_F(AddFavoriteTest, AnEmptyListShowsThePlaceholderFolderWhichIsNeverSaved)
{
    TfrmFavoriteAdd dialog;
    EXPECT_EQ(TreeLines(*dialog.trvGames), Lines{"Favorite games"});
    EXPECT_EQ(dialog.lblName->text().toStdString(), "Quorvane 2004 will add \"Klondike\"");
    NodeNamed(*dialog.trvGames, "Favorite games")->setSelected(true);
    dialog.btnOKClick();
    EXPECT_EQ(StoredValues(), Lines{"010001Klondike"}) << "the game goes to the top level";
}

TEST_F(AddFavoriteTest, TheQuestionComesOnceForTheSameLevelOnly)
{
    WriteEntries({"01-011Evening", "020018Spider", "010001Klondike"});
    services_.messages.answers = {MessageResult::No};
    AddCurrentGameAt(nullptr);
    ASSERT_EQ(services_.messages.shown.size(), 1u);
    EXPECT_EQ(services_.messages.shown[0].text,
              "Klondike game is already in the Favorites list. Do you want to add it again?");
    EXPECT_EQ(StoredValues(), (Lines{"01-011Evening", "020018Spider", "010001Klondike"})) << "No adds nothing";

    services_.messages.answers = {MessageResult::Yes};
    AddCurrentGameAt("Klondike");
    EXPECT_EQ(services_.messages.shown.size(), 2u);
    EXPECT_EQ(StoredValues(), (Lines{"01-011Evening", "020018Spider", "010001Klondike", "010001Klondike"}));

    AddCurrentGameAt("Spider");
    EXPECT_EQ(services_.messages.shown.size(), 2u) << "another folder does not ask";
    EXPECT_EQ(StoredValues(),
              (Lines{"01-011Evening", "020001Klondike", "020018Spider", "010001Klondike", "010001Klondike"}));
}

// --- The organizer

TEST_F(FavoritesTest, TheOrganizerAddsFoldersAndGamesAndSavesOnlyOnOk)
{
    WriteEntries({"010018Spider"});
    ScopedModalDialogRunner runner([](QDialog& dialog) {
        if (auto* folder = qobject_cast<TfrmFavoriteAddFolder*>(&dialog)) {
            folder->edtFolderName->setText("");
            folder->btnOKClick();  // refused: the dialog stays
            folder->edtFolderName->setText("Evening");
            folder->btnOKClick();
        }
    });
    {
        TfrmFavorite organizer;
        organizer.btnCreateFolderClick();
        EXPECT_EQ(TreeLines(*organizer.trvSelected), (Lines{"Evening", "Spider"})) << "before the first game";
        EXPECT_TRUE(organizer.btnRenameFolder->isEnabled()) << "the new folder is selected";
        for (int row = 0; row < organizer.lbAll->count(); ++row) {
            const QString name = organizer.lbAll->item(row)->text();
            organizer.lbAll->item(row)->setSelected(name == "Klondike" || name == "FreeCell");
        }
        organizer.AddSelectedGames(organizer.trvSelected->currentItem());
        EXPECT_EQ(TreeLines(*organizer.trvSelected), (Lines{"Evening", "  FreeCell", "  Klondike", "Spider"}));
        EXPECT_EQ(StoredValues(), Lines{"010018Spider"}) << "nothing is saved before OK";
        organizer.btnOKClick();
    }
    EXPECT_EQ(StoredValues(), (Lines{"01-010Evening", "020003FreeCell", "020001Klondike", "010018Spider"}));
    ASSERT_EQ(services_.messages.shown.size(), 1u);
    EXPECT_EQ(services_.messages.shown[0].text, "Please enter at least 1 character.");
}

}  // namespace
