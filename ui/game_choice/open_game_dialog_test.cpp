// own
#include "ui/game_choice/open_game_dialog.h"
#include "core/files/data_folder.h"
#include "core/settings/preferences.h"
#include "core/files/safe_file.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/text/text_helpers.h"
#include "engine/game/game_engine.h"
#include "engine/game/main_game.h"
#include "platform/input_gate.h"
#include "records/statistics/stat_store.h"
#include "tests/support/fake_advice_boxes.h"
#include "tests/support/fake_neighbours.h"
#include "tests/support/fake_open_game.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_files_fixture.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/scoped_data_folder.h"
#include "ui/game_choice/game_images.h"
#include "ui/game_choice/game_type_table.h"
#include "ui/main_window/main_window.h"
#include "ui/startup/main_program.h"

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// std
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The fixture catalogue with types that have rows (Klondike 5, Spider 8) and three variants of
// Klondike whose redeals and chance of winning the description shows.
std::string WriteDialogCatalogue(const QTemporaryDir& dir)
{
    // The returned path outlives nothing by itself: QTemporaryDir removes its folder on
    // destruction, so the catalogue must be read while `dir` still exists.
    const std::string folder = dir.path().toStdString() + "/";
    QDir source(QString::fromStdString(FixtureGamesFolder()));
    for (const QString& name : source.entryList({"*.game"}, QDir::Files)) {
        QFile in(source.filePath(name));
        in.open(QIODevice::ReadOnly);
        std::string text = in.readAll().toStdString();
        // Both patterns are 8 characters long, so the replacement keeps the rest of the line
        // intact. The text must be in the file: with no match `find` gives npos and `replace`
        // throws std::out_of_range.
        if (name.startsWith("0001-"))
            text.replace(text.find("type = 1"), 8, "type = 5");
        if (name.startsWith("0018-"))
            text.replace(text.find("type = 3"), 8, "type = 8");
        // Binary mode on writing, like reading without the Text flag, keeps the line ends of the
        // source file as they are.
        std::ofstream(folder + name.toStdString(), std::ios::binary) << text;
    }
    // Writes a game that names game 1 as its base and carries type 5, so each variant lands in the
    // same type group as Klondike. The body adds only the keys in which the variant differs.
    const auto variant = [&](const char* file, const std::string& body) {
        std::ofstream(folder + file, std::ios::binary) << "base = 1\ntype = 5\n" << body;
    };
    // One allowed pass shows as "0" redeals, and 1 win in 3 games shows as 33.3%. GameTimeClass 2
    // puts this variant in the Quick group, which the other three stay out of with class 0.
    variant("0040-redeal-once.game",
            "code = 40\nname = Redeal Once\nRedealsAllowed = 1\nWinChanceClass = 3\nWinChanceWins = 1\n"
            "WinChanceGames = 3\nGameTimeClass = 2\n");
    // With zero wins in zero games there is no measured figure, so the description shows the class
    // word alone, here "Very high".
    const std::string longGame = "GameTimeClass = 0\nWinChanceClass = 0\nWinChanceWins = 0\nWinChanceGames = 0\n";
    variant("0041-four-passes.game",
            "code = 41\nname = Four Passes\nRedealsAllowed = 4\nGameTimeClass = 0\nWinChanceClass = 1\n"
            "WinChanceWins = 3\nWinChanceGames = 10\n");
    variant("0042-endless-passes.game", "code = 42\nname = Endless Passes\nRedealsAllowed = -1\n" + longGame);
    // The 104 cards make this the only variant with two decks. The customized game test relies on
    // that to tell the origin's deck count from the usual "1".
    variant("0043-no-redeal.game", "code = 43\nname = No Redeal\nRedealsAllowed = 0\nCardCount = 104\n" + longGame);
    return folder;
}

// Runs the dialog alone, without a main window, on faked services, a data folder of its own and
// the catalogue written above. Tests call the handlers directly and then read the controls, the
// preferences and the recorded messages.
class OpenGameDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings and shared tables are global to the program, so they are reset before each
        // test; otherwise one test's player or game would reach the next.
        ResetSettings(true);
        ResetSharedTables();
        SetSetting(SettingsRecord::IniFileName, "Cfg.dat");
        SetSetting(SettingsRecord::UserDefault, "Bob");
        // No game is current, so a test that needs one sets it before Open(), as the saved-group
        // test does with "0041".
        SetSetting(SettingsRecord::Game, "-1");
        // Two players are needed to tell whose statistics are used: Bob is the current one, Alice
        // the one to switch to.
        WritePreference("Users", "User001", "Alice");
        WritePreference("Users", "User002", "Bob");
    }
    void TearDown() override
    {
        // The dialog goes before the settings are reset, so it is never alive over settings that
        // were cleared beneath it.
        dialog_.reset();
        ResetSettings(true);
    }
    // May be called more than once in a test: the new dialog is built first, then the assignment
    // destroys the previous one, and references to that one become invalid. Preferences the first
    // showing depends on must be written before this call.
    TfrmOpenGame& Open()
    {
        dialog_ = std::make_unique<TfrmOpenGame>();
        dialog_->show();
        return *dialog_;
    }
    // Looks a node up by state index: a game's code, or a negative id for a group. A missing node
    // is recorded as a failure but the test goes on with nullptr, so a caller about to use the
    // node in a way that cannot take null should assert first.
    QTreeWidgetItem* Node(QTreeWidget* tree, int id) const
    {
        QTreeWidgetItem* node = TfrmOpenGame::FindNode(tree, id);
        EXPECT_NE(node, nullptr) << "node " << id;
        return node;
    }
    // Gives the direct children only, in tree order, so a comparison checks the sorting too. A
    // null node gives an empty list, which lets a failed lookup end as a mismatch.
    static std::vector<std::string> ChildTexts(const QTreeWidgetItem* node)
    {
        std::vector<std::string> texts;
        for (int i = 0; node != nullptr && i < node->childCount(); ++i)
            texts.push_back(node->child(i)->text(0).toStdString());
        return texts;
    }
    // Replaces the whole statistics file. ASSERT_TRUE leaves only this helper when it fails; the
    // calling test is marked failed but continues.
    void WriteStat(const std::string& text) { ASSERT_TRUE(WriteFileAtomically(DataFolder() + "Stat.dat", text)); }

    ScopedFakeServices services_;
    ScopedDataFolder folders_;
    QTemporaryDir catalogueDir_;
    // Must stay below catalogueDir_: members are initialized in declaration order, and this
    // initializer writes into that folder.
    ScopedGameFiles games_{WriteDialogCatalogue(catalogueDir_)};
    // Declared last, so even without TearDown it would be destroyed before the services, folders
    // and game files it works on.
    std::unique_ptr<TfrmOpenGame> dialog_;
};

using Texts = std::vector<std::string>;

TEST_F(OpenGameDialogTest, AGroupIsFilledOnlyWhenItIsFirstOpened)
{
    TfrmOpenGame& d = Open();
    d.tbGameGroupsClick();
    // Looking the group up does not open it. The placeholder child must still be there, because
    // without a child the tree would offer nothing to expand.
    QTreeWidgetItem* klondike = Node(d.trvGameGroups, -202030);
    EXPECT_EQ(ChildTexts(klondike), Texts{"nil"}) << "not filled before it is opened";
    EXPECT_EQ(ChildTexts(Node(d.trvGameGroups, -203010)), Texts{"nil"}) << "Quick, a feature group";

    klondike->setExpanded(true);
    // These are the five games of type 5: game 1, retyped in the catalogue, and the four variants,
    // sorted by name and not by code.
    EXPECT_EQ(ChildTexts(klondike), (Texts{"Endless Passes", "Four Passes", "Klondike", "No Redeal", "Redeal Once"}));
    // Opening the group again must find no placeholder and leave the children alone; a second
    // filling that added its games would give more than 5.
    klondike->setExpanded(false);
    klondike->setExpanded(true);
    EXPECT_EQ(klondike->childCount(), 5) << "filled once";

    // Making the group current without expanding it takes the other route to filling, through the
    // selection change. Variants 41 to 43 are missing from the result because their GameTimeClass
    // is 0.
    QTreeWidgetItem* quick = Node(d.trvGameGroups, -203010);
    d.trvGameGroups->setCurrentItem(quick);
    EXPECT_EQ(ChildTexts(quick), (Texts{"Klondike", "Klondike by Threes", "Redeal Once"}))
        << "selecting a group fills it too";
    QTreeWidgetItem* children = Node(d.trvGameGroups, -209020);
    children->setExpanded(true);
    EXPECT_EQ(ChildTexts(children), Texts{"Klondike"}) << "[SectK]";
    QTreeWidgetItem* fresh = Node(d.trvGameGroups, -2080);
    fresh->setExpanded(true);
    EXPECT_EQ(ChildTexts(fresh), Texts{"Klondike by Threes"}) << "the new games";
}

TEST_F(OpenGameDialogTest, TheGroupsViewOpensOnSpiderAndThePopularViewOnTheSelection)
{
    TfrmOpenGame& d = Open();
    d.tbGameGroupsClick();
    EXPECT_EQ(d.VisibleTree(), d.trvGameGroups);
    // No game is current and none was saved, so the view picks its own starting game: Spider, code
    // 18, inside its type group. That group had to be filled for the node to exist.
    EXPECT_EQ(d.GetSelectedNode().stateIndex, 18);
    EXPECT_EQ(d.GetSelectedNode().parentStateIndex, -202050);
    EXPECT_EQ(d.lblGameName->text(), "Spider");

    d.tbSelectedClick();
    EXPECT_EQ(d.VisibleTree(), d.trvSelected);
    ASSERT_EQ(d.trvSelected->topLevelItemCount(), 2) << "the hidden game of [SectS] has no name";
    EXPECT_EQ(d.trvSelected->topLevelItem(0)->text(0), "Klondike") << "sorted by name";
    EXPECT_EQ(d.trvSelected->topLevelItem(1)->text(0), "Spider");

    d.tbFavoritesClick();
    ASSERT_EQ(d.trvFavorites->topLevelItemCount(), 1);
    EXPECT_EQ(d.trvFavorites->topLevelItem(0)->text(0), "(Double click to add a game)");
    // The hint row has a negative state index, so it cannot be mistaken for a game code.
    EXPECT_EQ(NodeStateIndex(d.trvFavorites->topLevelItem(0)), -2);
}

TEST_F(OpenGameDialogTest, OkOnAGroupSaysOpenAGameAndKeepsTheDialogOpen)
{
    TfrmOpenGame& d = Open();
    d.tbGameGroupsClick();
    // A group has a negative state index too, so OK must look at more than whether something is
    // selected.
    d.trvGameGroups->setCurrentItem(Node(d.trvGameGroups, -2020));
    d.btnOKClick();
    EXPECT_EQ(services_.messages.Texts(), Texts{"Open a game"});
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.GameChosen);

    // The count stays at the 1 message left by OK, so the double click neither chose the group nor
    // complained about it.
    d.trvGamesDblClick(Node(d.trvGameGroups, -2020));
    EXPECT_EQ(services_.messages.Texts().size(), 1u) << "a double click on a group chooses nothing";
    EXPECT_FALSE(d.GameChosen);
    EXPECT_TRUE(d.pnlDescGame->isHidden()) << "no description for a group";
    EXPECT_FALSE(d.btnOK->isEnabled());
}

TEST_F(OpenGameDialogTest, TheDescriptionShowsDecksRedealsAndTheChanceOfWinning)
{
    TfrmOpenGame& d = Open();
    d.tbAllGamesClick();
    // The redeals column is the allowed passes less one: RedealsAllowed 1 gives "0" and 4 gives
    // "3", while -1 gives "Unlimited". The chance column is written on one line; the dialog breaks
    // it before the bracket.
    const struct {
        int code;
        const char* decks;
        const char* redeals;
        const char* chance;
        const char* time;
    } cases[] = {
        {40, "1", "0", "Low (1 in 3  -  33.3%)", "Quick"},
        {41, "1", "3", "High (3 in 10  -  30%)", "Long"},
        {42, "1", "Unlimited", "Very high", "Long"},
        {43, "2", "0", "Very high", "Long"},
    };
    for (const auto& c : cases) {
        d.SelectNode(Node(d.trvAllGames, c.code));
        EXPECT_FALSE(d.pnlDescGame->isHidden()) << c.code;
        EXPECT_EQ(d.lblDecks->text().toStdString(), c.decks) << c.code;
        EXPECT_EQ(d.lblRedeal->text().toStdString(), c.redeals) << c.code;
        // The line break is turned back into a space so that the text can be compared with the
        // table; where the break stands is checked separately below.
        EXPECT_EQ(d.lblDiffWin->text().replace('\n', ' ').toStdString(), c.chance) << c.code;
        // A measured figure stands whole on the second line; the category alone takes one.
        EXPECT_EQ(d.lblDiffWin->text().count('\n'), std::string(c.chance).find('(') != std::string::npos ? 1 : 0)
            << c.code;
        // The layout is recalculated through posted events, so the label's width is only
        // meaningful after they have run.
        QApplication::processEvents();
        const QFontMetrics metrics(d.lblDiffWin->font());
        // Each line is measured by itself, since the label needs the width of its longest line and
        // not of the whole text.
        for (const QString& line : d.lblDiffWin->text().split('\n'))
            EXPECT_GE(d.lblDiffWin->width(), metrics.horizontalAdvance(line)) << c.code << ": no room for " << line.toStdString();
        EXPECT_EQ(d.lblGameTime->text().toStdString(), c.time) << c.code;
    }
}

TEST(OpenGameDialogTexts, RedealsReadAsTheDescriptionShowsThem)
{
    EXPECT_EQ(RedealsText(1), "0");
    // Zero needs its own case: the "n - 1" rule would turn it into -1.
    EXPECT_EQ(RedealsText(0), "0");
    EXPECT_EQ(RedealsText(4), "3");
    EXPECT_EQ(RedealsText(-1), "Unlimited");
}

TEST_F(OpenGameDialogTest, ACustomizedGameShowsItsOriginsDecksAndItsOwnRedeals)
{
    // Written before the dialog exists, so the customized group finds the game when it is first
    // filled. Its origin is game 43, the variant with two decks and no redeals.
    games_.WriteCustomGames({{"8000", "My Klondike", "0043", "001004100000000000"}});
    TfrmOpenGame& d = Open();
    d.tbGameGroupsClick();
    QTreeWidgetItem* customized = Node(d.trvGameGroups, -2070);
    customized->setExpanded(true);
    ASSERT_EQ(ChildTexts(customized), Texts{"My Klondike"});
    EXPECT_EQ(NodeImageIndex(customized->child(0)), GameImage::CustomizedGame);
    d.SelectNode(customized->child(0));
    // A customized game has no ratings of its own, so these four labels all show the same words
    // instead of the origin's values.
    for (QLabel* label : {d.lblGameTime, d.lblDiffRules, d.lblSkill, d.lblDiffWin})
        EXPECT_EQ(label->text(), "Customized game") << label->objectName().toStdString();
    // The origin would show "0" here, so "3" can only come from the customized game's own rule
    // line.
    EXPECT_EQ(d.lblRedeal->text(), "3") << "its own redeals, not the origin's";
    EXPECT_EQ(d.lblDecks->text(), "2") << "the origin's deck";
}

TEST_F(OpenGameDialogTest, TheCustomizedGroupWithoutGamesShowsHowToCustomize)
{
    TfrmOpenGame& d = Open();
    d.tbGameGroupsClick();
    QTreeWidgetItem* customized = Node(d.trvGameGroups, -2070);
    customized->setExpanded(true);
    ASSERT_EQ(ChildTexts(customized), Texts{"(How to customize a game)"});
    d.trvGamesDblClick(customized->child(0));
    ASSERT_EQ(services_.messages.Texts().size(), 1u);
    // `rfind` with position 0 can only match at the start, so this checks the opening of the
    // message without fixing the rest of it.
    EXPECT_EQ(services_.messages.Texts()[0].rfind("To customize a game:\r", 0), 0u);
}

TEST_F(OpenGameDialogTest, WonAndLostMarksComeFromTheCurrentPlayersStatistics)
{
    GameStatRecord won;
    won.Won = 1;
    won.Lost = 4;
    GameStatRecord lost;
    lost.Lost = 2;
    // Each section is a four-digit game code and each key in it a player. Bob has won game 1 and
    // only lost game 18; game 40 has a record for Alice alone, which Bob's marks must ignore.
    WriteStat("[Version]\r\nVersion=0100\r\n\r\n[0001]\r\nBob=" + FormatGameStatRecord(won) + "\r\n\r\n[0018]\r\nBob=" +
              FormatGameStatRecord(lost) + "\r\n\r\n[0040]\r\nAlice=" + FormatGameStatRecord(won) + "\r\n");
    TfrmOpenGame& d = Open();
    d.tbAllGamesClick();
    // The node is looked up on every call, so the checks hold whether a refresh changes the
    // pictures in place or builds the nodes again.
    const auto image = [&](int code) { return NodeImageIndex(Node(d.trvAllGames, code)); };
    // Rows are found through the type number, not used as an index directly. Types 5 and 8 have
    // rows, which is why the catalogue gives them to Klondike and Spider.
    const GameTypeRow& klondike = GameTypeTable()[static_cast<std::size_t>(GameTypeRowOfType(5))];
    const GameTypeRow& spider = GameTypeTable()[static_cast<std::size_t>(GameTypeRowOfType(8))];
    EXPECT_EQ(image(1), klondike.plainImage) << "marks off";
    EXPECT_EQ(image(2), -1) << "a type without a row gets no picture";

    d.chkWonLost->setChecked(true);
    // `setChecked` does not emit `clicked`, so the handler is called by hand, as a real click
    // would do.
    d.chkWonLostClick();
    EXPECT_EQ(image(1), klondike.wonImage);
    // Two losses and no win give the not-won picture, which is distinct from the not-played one
    // expected for game 40.
    EXPECT_EQ(image(18), spider.notWonImage);
    EXPECT_EQ(image(40), klondike.notPlayedImage) << "Alice's win is not Bob's";
    EXPECT_EQ(NodeSelectedImageIndex(Node(d.trvAllGames, 1)), klondike.wonImage) << "selected, the same";
    EXPECT_EQ(image(2), -1) << "still none";

    d.cboPlayers->setCurrentIndex(d.cboPlayers->findText("Alice"));
    d.cboPlayersChange();
    // Changing the player takes effect at once in the settings, without OK; this is why Cancel has
    // to put the old player back.
    EXPECT_EQ(TrimRightSpaces(GetSetting(SettingsRecord::UserDefault)), "Alice");
    EXPECT_EQ(image(40), klondike.wonImage);
    // Alice has no record for game 1, so Bob's win must disappear from it when the player changes.
    EXPECT_EQ(image(1), klondike.notPlayedImage);

    d.chkWonLost->setChecked(false);
    d.chkWonLostClick();
    EXPECT_EQ(image(40), klondike.plainImage);
}

TEST_F(OpenGameDialogTest, AGameWonForTheFirstTimeChangesItsPicturesInEveryView)
{
    TfrmOpenGame& d = Open();
    // Switched on before any view is filled, so the nodes are created with result pictures
    // straight away.
    d.chkWonLost->setChecked(true);
    d.tbAllGamesClick();
    // Both views have to be shown once, because a tree that was never filled has no nodes to
    // refresh. The all-games tree is hidden from here on, so its check below covers a view the
    // player cannot see.
    d.tbSelectedClick();
    const GameTypeRow& klondike = GameTypeTable()[static_cast<std::size_t>(GameTypeRowOfType(5))];
    EXPECT_EQ(NodeImageIndex(Node(d.trvSelected, 1)), klondike.notPlayedImage);
    GameStatRecord won;
    won.Won = 1;
    WriteStat("[Version]\r\nVersion=0100\r\n\r\n[0001]\r\nBob=" + FormatGameStatRecord(won) + "\r\n");
    // Writing the statistics file does not change the pictures by itself; this call reads the
    // result again and updates the nodes of game 1.
    d.RefreshGameImages(1);
    EXPECT_EQ(NodeImageIndex(Node(d.trvSelected, 1)), klondike.wonImage);
    EXPECT_EQ(NodeImageIndex(Node(d.trvAllGames, 1)), klondike.wonImage);
}

TEST_F(OpenGameDialogTest, OkWritesTheChoiceWithItsPlaceInTheTree)
{
    TfrmOpenGame& d = Open();
    d.tbGameGroupsClick();
    QTreeWidgetItem* klondike = Node(d.trvGameGroups, -202030);
    klondike->setExpanded(true);
    // Children are sorted by name: Endless Passes 0, Four Passes 1, Klondike 2, No Redeal 3.
    d.SelectNode(klondike->child(3));  // No Redeal
    // Taken before OK, which closes the dialog, to be compared with the saved position.
    const int absoluteIndex = d.GetSelectedNode().absoluteIndex;
    d.chkWonLost->setChecked(true);
    d.btnOKClick();
    EXPECT_TRUE(d.GameChosen);
    EXPECT_EQ(d.ChosenGameCode, 43);
    EXPECT_EQ(d.ChosenGameName, "No Redeal");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(ReadPreferenceInt("Preference", "Game", -1), 43);
    EXPECT_EQ(ReadPreference("Preference", "Game_Name", ""), "No Redeal");
    // The number saved is the id of the group the game was chosen in, so the same game found in
    // another group would save another id.
    EXPECT_EQ(ReadPreferenceInt("Preference", "Game_TreeNum", 0), -202030);
    EXPECT_EQ(ReadPreferenceInt("Preference", "Game_TreePos", -1), absoluteIndex);
    EXPECT_GT(absoluteIndex, 0);
    EXPECT_EQ(ReadPreferenceInt("Preference", "Game_TreeType", -1), 1);
    EXPECT_EQ(ReadPreference("Preference", "Open_Show_Won_Lost", ""), "Y");
}

TEST_F(OpenGameDialogTest, ADoubleClickOnAGameChoosesIt)
{
    TfrmOpenGame& d = Open();
    d.tbAllGamesClick();
    QTreeWidgetItem* spider = Node(d.trvAllGames, 18);
    d.SelectNode(spider);
    d.trvGamesDblClick(spider);
    EXPECT_TRUE(d.GameChosen);
    EXPECT_EQ(d.ChosenGameCode, 18);
    // The fallback 0 differs from the expected -1, so a key that was never written would fail the
    // check.
    EXPECT_EQ(ReadPreferenceInt("Preference", "Game_TreeNum", 0), -1) << "a node without parent";
    EXPECT_EQ(ReadPreferenceInt("Preference", "Game_TreeType", -1), 0);
}

TEST_F(OpenGameDialogTest, TheFirstShowingReopensTheSavedGroupOnTheCurrentGame)
{
    // Group, view and current game work together: the view number picks the tree, the group id
    // says which node to fill, and code 41 is then selected inside it.
    WritePreferenceInt("Preference", "Game_TreeNum", -202030);
    WritePreferenceInt("Preference", "Game_TreeType", 1);
    SetSetting(SettingsRecord::Game, "0041");
    TfrmOpenGame& d = Open();
    EXPECT_EQ(d.VisibleTree(), d.trvGameGroups);
    EXPECT_EQ(d.GetSelectedNode().stateIndex, 41);
    EXPECT_EQ(d.lblGameName->text(), "Four Passes");
}

TEST_F(OpenGameDialogTest, AViewNumberOutsideTheFiveShowsNoTreeUntilAButtonIsPressed)
{
    // These are the values just below and just above the valid views 0 to 4.
    for (int view : {-1, 5}) {
        WritePreferenceInt("Preference", "Game_TreeType", view);
        TfrmOpenGame& d = Open();
        EXPECT_EQ(d.VisibleTree(), nullptr) << view;
        EXPECT_FALSE(d.imgShareware->isHidden()) << view;
        d.tbAllGamesClick();
        EXPECT_EQ(d.VisibleTree(), d.trvAllGames) << view;
    }
}

TEST_F(OpenGameDialogTest, TheDialogKeepsOneSizeWhateverItDescribes)
{
    // View -1 shows no tree and no description, which gives the size of the empty dialog to
    // compare with.
    WritePreferenceInt("Preference", "Game_TreeType", -1);
    TfrmOpenGame& d = Open();
    QApplication::processEvents();
    const QSize empty = d.size();
    d.tbAllGamesClick();
    // The games differ in the space they ask for: 41 has a chance of winning on two lines, 42 the
    // long word "Unlimited", and 18 is a game of another type.
    for (int code : {41, 42, 18}) {
        d.SelectNode(Node(d.trvAllGames, code));
        // Forces the pending layout now, so that a dialog about to grow would have done so before
        // its size is read.
        d.layout()->activate();
        QApplication::processEvents();
        EXPECT_EQ(d.size(), empty) << "describing game " << code;
        EXPECT_FALSE(d.pnlDescGame->isHidden()) << code;
    }
}

TEST_F(OpenGameDialogTest, RulesWithoutAGameAsksForOne)
{
    TfrmOpenGame& d = Open();
    d.tbGameGroupsClick();
    d.trvGameGroups->setCurrentItem(Node(d.trvGameGroups, -2090));
    d.tbRulesClick();
    EXPECT_EQ(services_.messages.Texts(), Texts{"Select a game"});
}

TEST_F(OpenGameDialogTest, OpenASavedGameRunsTheLoaderAndShowsTheDialogAgainWhenNothingWasLoaded)
{
    ScopedFakeNeighbours neighbours;
    int runs = 0;
    // Takes the place of exec() and must end the dialog on every run. The first run asks for a
    // saved game, the second cancels; without that cancel, the dialog would be shown again after
    // each loader call.
    ScopedOpenGameRunner runner([&runs](TfrmOpenGame& dialog) {
        dialog.show();
        if (++runs == 1)
            dialog.btnOpenClick();
        else
            dialog.btnCancelClick();
    });
    const OpenGameChoice choice = ShowOpenGameDialog(nullptr);
    EXPECT_EQ(runs, 2) << "shown again after the loader put no game on the table";
    EXPECT_EQ(neighbours.log.Only({"LoadGame"}), Texts{"LoadGame(mode=1,flag=0,path=\"\")"});
    EXPECT_FALSE(choice.chosen);
    // This dialog is the shared one of the run, not the fixture's `dialog_`, so it is freed here
    // to keep the next test from inheriting it.
    FreeOpenGameDialog();
}

TEST_F(OpenGameDialogTest, OpenASavedGameSaysSoWhileTheRecordsKeepNoGames)
{
    ScopedFakeNeighbours neighbours;
    // Makes the faked records report that no saved games are available, which must stop the
    // request before the loader is reached.
    neighbours.records.results.Always("SavedGamesAvailable", 0);
    bool stillShown = false;
    ScopedOpenGameRunner runner([&stillShown](TfrmOpenGame& dialog) {
        dialog.show();
        dialog.btnOpenClick();
        // Read before the cancel below, which is only there to end the run and hides the dialog
        // itself.
        stillShown = dialog.isVisible();
        dialog.btnCancelClick();
    });
    ShowOpenGameDialog(nullptr);
    EXPECT_EQ(services_.messages.Texts(),
              Texts{"\"Open a saved game\" is not available in this version of Quorvane 2004."});
    EXPECT_TRUE(stillShown) << "the player goes on choosing a game";
    EXPECT_EQ(neighbours.log.Count("LoadGame"), 0);
    FreeOpenGameDialog();
}

// The whole main window on the dialog's catalogue.
class OpenGameCommandTest : public MainWindowFixture {
protected:
    // The catalogue folder is read only while the games file is written, so a temporary one that
    // lasts for the base's construction is enough.
    OpenGameCommandTest() : MainWindowFixture(WriteDialogCatalogue(QTemporaryDir())) {}
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use `form_` without checking it.
        ASSERT_TRUE(CreateMainWindow());
        ShowMainWindow(900, 700);
    }
};

TEST_F(OpenGameCommandTest, TheGameChosenInTheDialogIsDealtInTheMainWindow)
{
    // Installed before the activation, because it is the activation that opens the dialog here.
    ScopedOpenGameRunner runner([](TfrmOpenGame& dialog) { EXPECT_TRUE(ChooseGameInDialog(dialog, 41)); });
    form_->m_AppActivate();
    // The setting holds the code as four digits, so 41 reads back as "0041".
    EXPECT_EQ(GetSetting(SettingsRecord::Game), "0041");
    EXPECT_EQ(TrimRightSpaces(GetSetting(SettingsRecord::Game_name)), "Four Passes");
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1);
    EXPECT_NE(form_->windowTitle().toStdString().find("[Four Passes]"), std::string::npos);
    EXPECT_EQ(ReadPreferenceInt("Preference", "Game_TreeType", -1), 0) << "chosen in the all-games view";
    ASSERT_NE(frmOpenGame(), nullptr) << "the dialog lives on for the run";
    EXPECT_FALSE(frmOpenGame()->isVisible());
}

TEST_F(OpenGameCommandTest, CancelKeepsTheGameAndPutsThePlayerBack)
{
    // The first activation happens before this test's runner is installed; the game, number and
    // player read next are the state Cancel has to preserve.
    form_->m_AppActivate();
    const std::string game = GetSetting(SettingsRecord::Game);
    const std::string number = GetSetting(SettingsRecord::GameNumber);
    const std::string player = TrimRightSpaces(GetSetting(SettingsRecord::UserDefault));
    ScopedOpenGameRunner runner([](TfrmOpenGame& dialog) {
        dialog.show();
        dialog.cboPlayers->addItem("Someone Else");
        dialog.cboPlayers->setCurrentIndex(dialog.cboPlayers->count() - 1);
        // This already stores the new player as the current one, so the last check fails unless
        // Cancel restores the name.
        dialog.cboPlayersChange();
        dialog.btnCancelClick();
    });
    form_->mnuOpenClick();
    EXPECT_EQ(GetSetting(SettingsRecord::Game), game);
    // Comparing the number as well catches a fresh deal of the same game, which the game code
    // alone would not show.
    EXPECT_EQ(GetSetting(SettingsRecord::GameNumber), number) << "no new deal";
    EXPECT_EQ(TrimRightSpaces(GetSetting(SettingsRecord::UserDefault)), player);
}

}  // namespace

TEST_F(OpenGameDialogTest, AClickOnAGameDescribesItAndLetsItBeOpened)
{
    TfrmOpenGame& d = Open();
    d.tbAllGamesClick();
    QTreeWidgetItem* klondike = Node(d.trvAllGames, 1);
    ASSERT_NE(klondike, nullptr);
    // The click goes to the viewport at the item's rectangle, so the item has to be scrolled into
    // view first.
    d.trvAllGames->scrollToItem(klondike);
    // The mouse makes the game current before it selects it.
    QTest::mouseClick(d.trvAllGames->viewport(), Qt::LeftButton, Qt::NoModifier,
                      d.trvAllGames->visualItemRect(klondike).center());
    EXPECT_EQ(d.trvAllGames->currentItem(), klondike);
    // Checks the state after a real mouse event, where the other tests set the current node in
    // code; the description and OK must follow from the click alone.
    EXPECT_EQ(d.GetSelectedNode().stateIndex, 1);
    EXPECT_EQ(d.lblGameName->text(), "Klondike");
    EXPECT_FALSE(d.pnlDescGame->isHidden());
    EXPECT_TRUE(d.btnOK->isEnabled());
}
