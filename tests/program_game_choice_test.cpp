// The ways to choose a game besides the open-a-game dialog, in the program as started through its
// real start-up: favourites, the recent games and the quick-search window; and the chance of
// winning the open-a-game dialog and the game information dialog show. Every case begins with
// the first start's Klondike dealt (tests/support/program_fixture.h).

// own
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/catalogue/games_catalogue.h"
#include "engine/game/main_game.h"
#include "tests/support/fake_open_game.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scoped_modal_runner.h"
#include "ui/customizing/customize_dialog.h"
#include "ui/customizing/sound_skin_pages.h"
#include "ui/dialogs/game_info_dialog.h"
#include "ui/main_window/pile_details.h"
#include "ui/game_choice/fast_search_window.h"
#include "ui/game_choice/favorite_dialogs.h"
#include "ui/game_choice/open_game_dialog.h"
#include "ui/main_window/pile_details.h"
#include "ui/record_dialogs/statistics_dialog.h"

// Qt
#include <QAction>
#include <QCursor>
#include <QDialog>
#include <QFontMetrics>
#include <QScrollBar>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

// std
#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class GameChoiceProgramTest : public ProgramFixture {
protected:
    // Deals a game through the open-a-game dialog, as the player picks it there.
    void OpenGame(int code)
    {
        ScopedOpenGameRunner open([code](TfrmOpenGame& dialog) { ChooseGameInDialog(dialog, code); });
        Menu("mnuOpen");
        ASSERT_EQ(SettingInt(SettingsRecord::Game, -1), code);
    }
    // The generated item of the Favorites menu with that caption.
    QAction* FavoriteMenuItem(const std::string& caption) const
    {
        for (QAction* item : form_->findChild<QMenu*>("mnuFavorites")->actions())
            if (item->text().toStdString() == caption)
                return item;
        return nullptr;
    }
    static Lines TopLevelTexts(QTreeWidget* tree)
    {
        Lines texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts.push_back(tree->topLevelItem(i)->text(0).toStdString());
        return texts;
    }
};

TEST_F(GameChoiceProgramTest, TheStatusBarDescribesTheNewGamesTableUnderTheRestingPointer)
{
    const QPoint resting = PilePoint("Fila1");
    HoverAt(resting);
    ASSERT_EQ(StatusPanel(0), "Tableau");
    ASSERT_NE(StatusPanel(3), "");

    // The pointer does not move while the other game is chosen and dealt.
    OpenGame(18);
    std::vector<std::string> shown;
    for (int panel = 0; panel < 5; ++panel)
        shown.push_back(StatusPanel(panel));
    EXPECT_EQ(shown[4], RedealLongText()) << "the redeals are the new game's at once";

    // What the mouse finds there on the new table is what the bar already said.
    HoverAt(QPoint(resting.x() + 1, resting.y() + 1));
    HoverAt(resting);
    for (int panel = 0; panel < 5; ++panel)
        EXPECT_EQ(shown[static_cast<std::size_t>(panel)], StatusPanel(panel)) << "panel " << panel;

    // Away from the table the bar keeps no pile of the game before.
    QCursor::setPos(form_->mapToGlobal(QPoint(-50, -50)));
    OpenGame(1);
    for (int panel = 0; panel < 5; ++panel)
        EXPECT_EQ(StatusPanel(panel), "") << "panel " << panel << " still describes the game before";
}

// The quick-search window shows its title and every game of each of its lists whole, beside room
// for the title bar's icon and buttons and the list's pictures and scroll bar; Escape puts it away.
TEST_F(GameChoiceProgramTest, TheQuickSearchWindowShowsItsTitleAndGamesWholeAndEscapeClosesIt)
{
    for (const int kind : {FastSearchRecent, FastSearchAllGames}) {
        Menu("mnuGamesFastSearch");
        TfrmFastSearch* window = frmFastSearch();
        ASSERT_NE(window, nullptr);
        window->mnuKindClick(kind);
        window = frmFastSearch();
        ASSERT_TRUE(window != nullptr && window->isVisible());
        SCOPED_TRACE(window->windowTitle().toStdString());

        QFont titleFont = window->font();
        titleFont.setBold(true);
        EXPECT_GE(window->width(), QFontMetrics(titleFont).horizontalAdvance(window->windowTitle()) + 3 * 20 + 20)
            << "the title beside the icon and three buttons";
        QTreeWidget* tree = window->trvFastSearch;
        ASSERT_GT(tree->topLevelItemCount(), 0);
        int widest = 0;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            widest = std::max(widest, tree->fontMetrics().horizontalAdvance(tree->topLevelItem(i)->text(0)));
        const int scrollBar =
            tree->verticalScrollBar()->isVisible() ? 0 : tree->verticalScrollBar()->sizeHint().width();
        EXPECT_GE(tree->viewport()->width() - scrollBar, widest + tree->iconSize().width())
            << "the longest name beside its picture, with the scroll bar shown";
        EXPECT_GE(window->height(), 216);

        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << "Escape puts the window away";
    }
}

TEST_F(GameChoiceProgramTest, TheCurrentGameAddedToFavouritesStartsFromTheFavoritesMenu)
{
    EXPECT_EQ(FavoriteMenuItem("Klondike"), nullptr);
    {
        ScopedModalDialogRunner runner([](QDialog& dialog) {
            if (auto* add = qobject_cast<TfrmFavoriteAdd*>(&dialog))
                add->btnOKClick();
        });
        Shortcut(Qt::Key_A, Qt::ControlModifier);
    }
    EXPECT_NE(DataFile("Cfg.dat").find("Game0000=010001Klondike"), std::string::npos);
    ASSERT_NE(FavoriteMenuItem("Klondike"), nullptr) << "the menu shows the new favourite at once";

    OpenGame(18);
    FavoriteMenuItem("Klondike")->trigger();
    EXPECT_EQ(SettingInt(SettingsRecord::Game, -1), 1);
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1) << "Klondike was dealt";
    EXPECT_EQ(MainGame->GameNameByCode(SettingInt(SettingsRecord::Game, -1)), "Klondike");
}

TEST_F(GameChoiceProgramTest, TheOpenDialogsRecentViewListsTheLastTwoGames)
{
    OpenGame(18);
    Lines recent;
    {
        ScopedOpenGameRunner open([&recent](TfrmOpenGame& dialog) {
            dialog.show();
            dialog.tbRecentsClick();
            recent = TopLevelTexts(dialog.trvRecents);
            dialog.btnCancelClick();
        });
        Menu("mnuOpen");
    }
    EXPECT_EQ(recent, (Lines{"Klondike", "Spider"}));
    EXPECT_EQ(SettingInt(SettingsRecord::Game, -1), 18) << "Cancel keeps the game";
}

TEST_F(GameChoiceProgramTest, TheQuickSearchListsRecentGamesAndADoubleClickStartsOne)
{
    OpenGame(18);
    Menu("mnuGamesFastSearch");
    ASSERT_NE(frmFastSearch(), nullptr);
    ASSERT_TRUE(frmFastSearch()->isVisible());
    frmFastSearch()->mnuKindClick(FastSearchRecent);
    QTreeWidget* tree = frmFastSearch()->trvFastSearch;
    ASSERT_EQ(TopLevelTexts(tree), (Lines{"Klondike", "Spider"}));
    tree->setCurrentItem(tree->topLevelItem(0));
    frmFastSearch()->trvFastSearchClick();
    EXPECT_EQ(SettingInt(SettingsRecord::Game, -1), 1);
    EXPECT_FALSE(frmFastSearch()->isVisible()) << "the window steps aside for the game";
}

TEST_F(GameChoiceProgramTest, TheQuickSearchAnswersEnterAndEscape)
{
    OpenGame(18);
    Menu("mnuGamesFastSearch");
    ASSERT_NE(frmFastSearch(), nullptr);
    frmFastSearch()->mnuKindClick(FastSearchRecent);
    QTreeWidget* tree = frmFastSearch()->trvFastSearch;
    ASSERT_EQ(TopLevelTexts(tree), (Lines{"Klondike", "Spider"}));
    tree->setCurrentItem(tree->topLevelItem(0));
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(SettingInt(SettingsRecord::Game, -1), 1) << "Enter starts the selected game";
    EXPECT_FALSE(frmFastSearch()->isVisible());

    Menu("mnuGamesFastSearch");
    ASSERT_TRUE(frmFastSearch()->isVisible());
    QTest::keyClick(frmFastSearch()->trvFastSearch, Qt::Key_Escape);
    EXPECT_FALSE(frmFastSearch()->isVisible()) << "Escape puts the window away";
    EXPECT_EQ(SettingInt(SettingsRecord::Game, -1), 1) << "and starts nothing";
}

TEST_F(GameChoiceProgramTest, ARandomGameOfAllGamesDealsTheDrawnLineOfTheGameList)
{
    int spiderLine = -1;
    for (std::size_t i = 0; i < MainGame->GameList.size(); ++i)
        if (MainGame->GameList[i].find("Spider") != std::string::npos)
            spiderLine = static_cast<int>(i);
    ASSERT_GE(spiderLine, 0);
    services_.rng.script = {spiderLine};
    Shortcut(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(SettingInt(SettingsRecord::Game, -1), 18);
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1);
    EXPECT_EQ(MainGame->RandomGameType(), 2) << "the game-won dialog's Random repeats this mode";
}

// The chance of winning in the three windows that show it, for the current game: the open-a-game
// dialog's description (its line break read as a blank), the game information dialog (F5) and the
// statistics dialog's game tab.
struct ChanceInThreeWindows {
    std::string open;
    std::string info;
    std::string statistics;
};

// menu runs a menu command by name, pressF5 opens the game information (F5's menu command).
ChanceInThreeWindows ChanceShownForTheCurrentGame(const std::function<void(const std::string&)>& menu,
                                                  const std::function<void()>& pressF5)
{
    ChanceInThreeWindows shown;
    const int code = SettingInt(SettingsRecord::Game, -1);
    {
        ScopedOpenGameRunner open([&shown, code](TfrmOpenGame& dialog) {
            dialog.show();
            dialog.tbAllGamesClick();
            if (QTreeWidgetItem* node = TfrmOpenGame::FindNode(dialog.trvAllGames, code)) {
                dialog.SelectNode(node);
                // The node may be the one selected already, which changes nothing in the tree.
                dialog.ShowGameDescription(false);
                shown.open = dialog.lblDiffWin->text().replace('\n', ' ').toStdString();
            }
            dialog.btnCancelClick();
        });
        menu("mnuOpen");
    }
    {
        ScopedModalDialogRunner runner([&shown](QDialog& dialog) {
            if (auto* info = qobject_cast<TfrmAboutGame*>(&dialog))
                shown.info = info->lblChanceWin->text().toStdString();
            dialog.reject();
        });
        pressF5();
    }
    {
        ScopedModalDialogRunner runner([&shown](QDialog& dialog) {
            if (auto* statistics = qobject_cast<TfrmStatistics*>(&dialog))
                shown.statistics = statistics->lblGameChanceOfWinning->text().toStdString();
            dialog.reject();
        });
        menu("mnuGameStatistics");
    }
    return shown;
}

// Klondike's figure (1 won in 4, every deal decided) carries its class word; Spider's measure left
// 6 of 10 deals open (3 won, 1 proved lost: 30 % to 90 %), which spans three classes: the bounds
// without a word, and Spider is under no class of the "by Chance of Winning" views.
TEST_F(GameChoiceProgramTest, TheThreeWindowsWordTheChanceOfWinningAlikeAndAnOpenFigureHasNoClass)
{
    const struct {
        int code;
        std::string text;
    } cases[] = {
        {1, "Medium (1 in 4  -  25%)"},
        {18, "between 30% and 90%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        if (SettingInt(SettingsRecord::Game, -1) != c.code)
            OpenGame(c.code);
        const ChanceInThreeWindows shown = ChanceShownForTheCurrentGame([this](const std::string& name) { Menu(name); },
                                                                        [this] { Menu("mnuGameInformation"); });
        EXPECT_EQ(shown.open, c.text) << "open-a-game dialog";
        EXPECT_EQ(shown.info, c.text) << "game information";
        EXPECT_EQ(shown.statistics, c.text) << "statistics";
    }

    std::map<std::string, Lines> classes;
    {
        ScopedOpenGameRunner open([&classes](TfrmOpenGame& dialog) {
            dialog.show();
            dialog.tbGameGroupsClick();
            for (const int id : {-206010, -206020, -206030, -206040, -206050}) {
                QTreeWidgetItem* leaf = TfrmOpenGame::FindNode(dialog.trvGameGroups, id);
                if (leaf == nullptr)
                    continue;
                dialog.FillGroupNode(leaf, -1);
                Lines& names = classes[leaf->text(0).toStdString()];
                for (int i = 0; i < leaf->childCount(); ++i)
                    names.push_back(leaf->child(i)->text(0).toStdString());
            }
            dialog.btnCancelClick();
        });
        Menu("mnuOpen");
    }
    ASSERT_EQ(classes.size(), 5u) << "the five class views";
    EXPECT_EQ(classes["Medium"], (Lines{"Klondike"})) << "Klondike under its word";
    for (const auto& [word, names] : classes)
        EXPECT_EQ(std::count(names.begin(), names.end(), "Spider"), 0) << "Spider under " << word;
    EXPECT_EQ(classes["Low"], (Lines{"Klondike by Threes"})) << "a decided figure of no win keeps its class";
}

// The program started on the real catalogue (Klondike dealt first), whose chances of winning are
// the ones the solver measured (data/games/win-chances.txt).
class MeasuredChanceProgramTest : public ProgramFixture {
protected:
    MeasuredChanceProgramTest() : ProgramFixture(1, std::string(QV_SOURCE_DIR) + "/data/games") {}
    void OpenGame(int code)
    {
        ScopedOpenGameRunner open([code](TfrmOpenGame& dialog) { ChooseGameInDialog(dialog, code); });
        Menu("mnuOpen");
        ASSERT_EQ(SettingInt(SettingsRecord::Game, -1), code);
    }
    // A game's line of the measured chances (winnable, decided and dealt deals, then notes on how they
    // were measured) is what the three windows show, in the words of the one text, with `word` in
    // them where it is given.
    void ExpectWindowsShowMeasuredChance(int gameCode, const std::string& word = {})
    {
        std::ifstream file(std::string(QV_SOURCE_DIR) + "/data/games/win-chances.txt");
        std::string line;
        int code = 0, wins = -1, decided = -1, dealt = -1;
        while (std::getline(file, line) && code != gameCode) {
            std::istringstream fields(line);
            if (!(fields >> code >> wins >> decided >> dealt))
                code = 0;
        }
        ASSERT_EQ(code, gameCode) << "the game has a measured chance";
        ASSERT_GT(decided, 0);
        WinChanceFigure figure;
        figure.wins = wins;
        figure.lost = decided - wins;
        figure.deals = dealt;
        figure.storedClass = WinChanceClassOfBounds(wins, figure.lost, dealt);
        const std::string expected = WinChanceText(figure);
        EXPECT_NE(expected.find(decided < dealt ? "%" : " in " + std::to_string(dealt)), std::string::npos) << expected;
        EXPECT_NE(expected.find(word), std::string::npos) << expected;

        OpenGame(gameCode);
        const ChanceInThreeWindows shown = ChanceShownForTheCurrentGame([this](const std::string& name) { Menu(name); },
                                                                        [this] { Menu("mnuGameInformation"); });
        EXPECT_EQ(shown.open, expected);
        EXPECT_EQ(shown.info, expected);
        EXPECT_EQ(shown.statistics, expected);
    }
};

TEST_F(MeasuredChanceProgramTest, TheWindowsShowFreeCellsMeasuredChanceOfWinning)
{
    ExpectWindowsShowMeasuredChance(3);
}

// Four Ranks' chance comes from the search over its board's own trades, every drawn deal won: the
// windows give the decided figure under the highest class word.
TEST_F(MeasuredChanceProgramTest, TheWindowsShowFourRanksMeasuredChanceOfWinning)
{
    ExpectWindowsShowMeasuredChance(963, "Very high");
}

// Deals of Spider's sample left undecided (none proved lost): a lower bound, not one figure.
TEST_F(MeasuredChanceProgramTest, TheWindowsShowSpidersMeasuredChanceOfWinning)
{
    ExpectWindowsShowMeasuredChance(18);
}

}  // namespace

TEST_F(GameChoiceProgramTest, TheOpenDialogBuiltAgainForSkinsOpensOnItsViewAtItsOneSize)
{
    OpenGame(18);
    Menu("mnuGamesFastSearch");
    frmFastSearch()->mnuKindClick(FastSearchRecent);
    frmFastSearch()->trvFastSearch->setCurrentItem(frmFastSearch()->trvFastSearch->topLevelItem(0));
    frmFastSearch()->trvFastSearchClick();
    ASSERT_EQ(SettingInt(SettingsRecord::Game, -1), 1);
    ASSERT_EQ(ReadPreferenceInt("Preference", "Game_TreeType", 0), -1) << "a game chosen outside the dialog";

    struct Opening {
        int view = -2;
        int height = 0;
    };
    const auto open = [this] {
        Opening seen;
        ScopedOpenGameRunner runner([&seen](TfrmOpenGame& dialog) {
            dialog.show();
            seen.view = dialog.VisibleView();
            seen.height = dialog.height();
            dialog.btnCancelClick();
        });
        Menu("mnuOpen");
        return seen;
    };
    const Opening before = open();
    EXPECT_EQ(before.view, TfrmOpenGame::AllGames) << "the view of the last closing stays";

    bool customized = false;
    {
        ScopedModalDialogRunner runner([&customized](QDialog& dialog) {
            auto* customize = dynamic_cast<TfrmCustomize*>(&dialog);
            auto* skins = customize != nullptr ? customize->findChild<SkinsPage*>() : nullptr;
            if (skins == nullptr || skins->trvSkins->topLevelItemCount() == 0) {
                dialog.reject();
                return;
            }
            skins->rbSelectSkin->click();
            skins->trvSkins->setCurrentItem(skins->trvSkins->topLevelItem(0));
            customize->btnOK->click();
            customized = true;
        });
        Menu("mnuCustomize");
    }
    ASSERT_TRUE(customized) << "a skin was chosen in Customize";
    ASSERT_TRUE(form_->IsSkinApplied());

    const Opening after = open();
    EXPECT_EQ(after.view, TfrmOpenGame::AllGames) << "the dialog built for the skin lost the player's view";
    EXPECT_EQ(after.height, before.height) << "the dialog changed its size";
}
