// own
#include "ui/game_choice/fast_search_window.h"
#include "core/files/ini_file.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "tests/support/main_window_fixture.h"
#include "ui/game_choice/game_images.h"
#include "ui/game_choice/recent_games.h"
#include "ui/main_window/main_window.h"

// Qt
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

Lines NodeTexts(QTreeWidget* tree)
{
    Lines texts;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        texts.push_back((*it)->text(0).toStdString());
    return texts;
}

QTreeWidgetItem* NodeWithText(QTreeWidget* tree, const char* text)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

// The program on the fixture games after its first activation (which dealt Spider), with one
// customized game and favourites in a folder.
class GameChoiceWindowsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        games_.WriteCustomGames({{"8000", "My Klondike", "0001", "001004100000000000"}});
        ASSERT_TRUE(CreateMainWindow());
        ShowMainWindow(900, 700);
        form_->m_AppActivate();
        ASSERT_EQ(SettingInt(SettingsRecord::Game, -1), 18);
        ASSERT_NE(frmFastSearch(), nullptr) << "the first activation creates the window";
    }
    static void WriteFavorites(const Lines& values)
    {
        IniFile ini(PreferencesPath());
        for (std::size_t i = 0; i < values.size(); ++i)
            ini.WriteString("Favorite Games", "Game000" + std::to_string(i), values[i]);
    }
    QMenu* FavoritesMenu() const { return form_->findChild<QMenu*>("mnuFavorites"); }
    // The Favorites menu's items after the fixed ones, "Folder/Game" for a game in a folder.
    Lines FavoriteItems() const
    {
        Lines items;
        bool generated = false;
        for (QAction* item : FavoritesMenu()->actions()) {
            if (item->objectName() == "mnuSepFavorites") {
                generated = true;
                continue;
            }
            if (!generated)
                continue;
            if (item->menu() != nullptr) {
                items.push_back(item->text().toStdString() + "/");
                for (QAction* inner : item->menu()->actions())
                    items.push_back(item->text().toStdString() + "/" + inner->text().toStdString());
            } else {
                items.push_back(item->text().toStdString());
            }
        }
        return items;
    }
};

TEST_F(GameChoiceWindowsTest, EachKindListsItsGames)
{
    WriteFavorites({"01-011Evening", "020001Klondike", "010300Forty Thieves"});
    AddLastPlayedGameToList(300);
    SetSetting(SettingsRecord::SessionWon, "0001");  // Spider, the game on the table, was won
    struct Case {
        int kind;
        std::string caption;
        Lines games;
    };
    const Case cases[] = {
        {FastSearchFavorites, "FastSearch [Favorite games]", {"Evening", "Klondike", "Forty Thieves"}},
        {FastSearchSelected, "FastSearch [Selected games]", {"Klondike", "Spider"}},
        {FastSearchCustomized, "FastSearch [Customized games]", {"My Klondike"}},
        {FastSearchLost,
         "FastSearch [Lost games]",
         {"Forty Thieves", "Klondike", "Klondike by Threes", "My Klondike"}},
        {FastSearchRecent, "FastSearch [My recent games]", {"Forty Thieves", "Spider"}},
        {FastSearchAllGames,
         "FastSearch [All games]",
         {"Forty Thieves", "Klondike", "Klondike by Threes", "My Klondike", "Spider"}},
    };
    for (const Case& c : cases) {
        frmFastSearch()->mnuKindClick(c.kind);
        ASSERT_NE(frmFastSearch(), nullptr);
        EXPECT_TRUE(frmFastSearch()->isVisible()) << c.caption;
        EXPECT_TRUE(frmFastSearch()->mnuKinds[c.kind]->isChecked()) << c.caption;
        EXPECT_EQ(frmFastSearch()->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(NodeTexts(frmFastSearch()->trvFastSearch), c.games) << c.caption;
    }
    EXPECT_EQ(ReadPreferenceInt("Settings", "Games_Fast_Search_Type", -1), FastSearchAllGames)
        << "the re-creation's hiding stores the kind chosen";

    TfrmFastSearch* before = frmFastSearch();
    before->mnuKindClick(FastSearchAllGames);
    EXPECT_EQ(frmFastSearch(), before) << "the checked kind again rebuilds nothing";
}

TEST_F(GameChoiceWindowsTest, AGameWonJustNowLeavesTheLostView)
{
    frmFastSearch()->mnuKindClick(FastSearchLost);
    ASSERT_NE(NodeWithText(frmFastSearch()->trvFastSearch, "Spider"), nullptr) << "played, never won";
    ASSERT_NE(NodeWithText(frmFastSearch()->trvFastSearch, "Forty Thieves"), nullptr) << "never played";
    Services::MainWindow().RemoveFastSearchGame(18);
    EXPECT_EQ(NodeWithText(frmFastSearch()->trvFastSearch, "Spider"), nullptr);
    EXPECT_NE(NodeWithText(frmFastSearch()->trvFastSearch, "Forty Thieves"), nullptr);
}

TEST_F(GameChoiceWindowsTest, AWindowLeftOffScreenComesBackUnderTheToolbar)
{
    const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
    struct Case {
        const char* what;
        QPoint saved;
        bool backUnderToolbar;
    };
    const Case cases[] = {
        {"on the screen, staying on top: kept", {screen.left() + 40, screen.top() + 50}, false},
        {"beyond the right edge", {screen.right() + 100, screen.top() + 50}, true},
        {"within 10 pixels of the right edge", {screen.right() - 5, screen.top() + 50}, true},
        {"below the bottom edge", {screen.left() + 40, screen.bottom() + 5}, true},
    };
    for (const Case& c : cases) {
        frmFastSearch()->hide();
        IniFile ini(PreferencesPath());
        ini.WriteBool("Settings", "Games_Fast_Search_Stay_On_Top", true);
        ini.WriteInteger("Settings", "Games_Fast_Search_Left", c.saved.x());
        ini.WriteInteger("Settings", "Games_Fast_Search_Top", c.saved.y());
        FreeFastSearch();
        CreateFastSearch(form_.get());
        form_->mnuGamesFastSearchClick();
        ASSERT_TRUE(frmFastSearch()->isVisible());
        EXPECT_EQ(frmFastSearch()->pos(), c.backUnderToolbar ? frmFastSearch()->AnchorPoint() : c.saved) << c.what;
    }
}

TEST_F(GameChoiceWindowsTest, ADoubleClickStartsTheGameAndAFolderOnlyTellsHowTo)
{
    WriteFavorites({"01-011Evening", "020001Klondike"});
    frmFastSearch()->mnuKindClick(FastSearchFavorites);
    QTreeWidget* tree = frmFastSearch()->trvFastSearch;

    tree->setCurrentItem(NodeWithText(tree, "Evening"));
    frmFastSearch()->trvFastSearchClick();
    ASSERT_EQ(services_.messages.shown.size(), 1u);
    EXPECT_EQ(services_.messages.shown[0].text, "Open a game");
    EXPECT_TRUE(frmFastSearch()->isVisible()) << "shown again for another choice";

    tree->setCurrentItem(NodeWithText(tree, "Klondike"));
    frmFastSearch()->trvFastSearchClick();
    EXPECT_EQ(SettingInt(SettingsRecord::Game, -1), 1);
    EXPECT_EQ(ReadPreferenceInt("Preference", "Game", -1), 1) << "the choice is stored";
    EXPECT_FALSE(frmFastSearch()->isVisible()) << "without Stay on top the window steps aside";
    EXPECT_EQ(LastPlayedGameCodes(), (std::vector<int>{1, 18}));
}

TEST_F(GameChoiceWindowsTest, TheFavoritesMenuFollowsTheListAndStartsItsGames)
{
    QAction* separator = form_->Action("mnuSepFavorites");
    EXPECT_TRUE(FavoriteItems().empty());
    EXPECT_FALSE(separator->isVisible()) << "an empty list shows no separator";

    WriteFavorites({"01-011Evening", "020001Klondike", "020002Klondike by Threes", "010300Forty Thieves",
                    "020002Klondike by Threes"});
    form_->BuildFavoritesMenu();
    EXPECT_TRUE(separator->isVisible());
    EXPECT_EQ(FavoriteItems(), (Lines{"Evening/", "Evening/Klondike", "Evening/Klondike by Threes", "Forty Thieves",
                                      "Klondike by Threes"}))
        << "a nested game under a top-level game goes to the menu itself";
    form_->BuildFavoritesMenu();
    EXPECT_EQ(FavoriteItems().size(), 5u) << "a rebuild replaces the items";

    for (QAction* item : FavoritesMenu()->actions())
        if (item->text() == "Forty Thieves")
            item->trigger();
    EXPECT_EQ(SettingInt(SettingsRecord::Game, -1), 300);
    EXPECT_EQ(ReadPreference("Last Played Games", "Game001", ""), "0300");
}

TEST_F(GameChoiceWindowsTest, RandomCommandsDealAGameOfTheirKindAndRememberIt)
{
    WriteFavorites({"01-011Evening", "020002Klondike by Threes"});
    int fortyThievesLine = -1;
    for (std::size_t i = 0; i < MainGame->GameList.size(); ++i)
        if (MainGame->GameList[i].find("Forty Thieves") != std::string::npos)
            fortyThievesLine = static_cast<int>(i);
    ASSERT_GE(fortyThievesLine, 0);
    struct Case {
        const char* what;
        void (*command)(TfrmMain&);
        int draw;
        int code;
        int mode;
    };
    const Case cases[] = {
        {"from all games: the drawn line", [](TfrmMain& f) { f.mnuRandomAllClick(); }, fortyThievesLine, 300, 2},
        {"from favourites: folders are no games", [](TfrmMain& f) { f.mnuRandomFavoritesClick(); }, 0, 2, 1},
        {"from a game type", [](TfrmMain& f) { f.mnuRandom_FromGameTypeClick(1); }, 0, 1, -1},
    };
    for (const Case& c : cases) {
        services_.rng.script = {c.draw};
        c.command(*form_);
        EXPECT_EQ(SettingInt(SettingsRecord::Game, -1), c.code) << c.what;
        EXPECT_EQ(MainGame->RandomGameType(), c.mode) << c.what;
        EXPECT_EQ(LastPlayedGameCodes().front(), c.code) << c.what;
    }
}

TEST_F(GameChoiceWindowsTest, TheSpaceKeyInTheWindowPlaysTheStockAndFullScreenKeysReachTheWindow)
{
    form_->mnuGamesFastSearchClick();
    const int stock = PileCardCount(StockPiles[0]);
    QTest::keyClick(frmFastSearch()->trvFastSearch, Qt::Key_Space);
    EXPECT_LT(PileCardCount(StockPiles[0]), stock) << "space is a click on the stock";

    form_->SetFullScreen(true);
    ASSERT_TRUE(form_->IsFullScreen());
    QTest::keyClick(frmFastSearch()->trvFastSearch, Qt::Key_F11);
    EXPECT_FALSE(form_->IsFullScreen()) << "F11 in the window leaves full-screen mode";
}

}  // namespace
