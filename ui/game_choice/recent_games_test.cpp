// own
#include "ui/game_choice/recent_games.h"
#include "core/files/ini_file.h"
#include "core/settings/preferences.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "engine/game/main_game.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"
#include "ui/game_choice/game_images.h"

// Qt
#include <QTreeWidget>

// std
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class RecentGamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitSettings();
        CreateMainGame();
    }
    void TearDown() override { FreeMainGame(); }
    // The list's values up to the last filled one.
    static Lines Filled(const std::string& section)
    {
        Lines values = ReadRecentList(section);
        while (!values.empty() && values.back().empty())
            values.pop_back();
        return values;
    }

    ScopedFakeServices services_;
    ScopedDataFolder folders_;
};

TEST_F(RecentGamesTest, ANewGameEntersAtTheTopAndAListedGameKeepsItsPlace)
{
    for (int code = 1; code <= 20; ++code)
        AddLastPlayedGameToList(code);
    ASSERT_EQ(Filled("Last Played Games").size(), 20u);
    EXPECT_EQ(Filled("Last Played Games").front(), "0020");
    EXPECT_EQ(Filled("Last Played Games").back(), "0001");

    EXPECT_FALSE(AddLastPlayedGameToList(5)) << "a game played again does not move";
    EXPECT_EQ(Filled("Last Played Games")[15], "0005");
    EXPECT_TRUE(AddLastPlayedGameToList(8003));
    const Lines values = Filled("Last Played Games");
    EXPECT_EQ(values.size(), 20u);
    EXPECT_EQ(values.front(), "8003");
    EXPECT_EQ(values.back(), "0002") << "the 20th game is pushed out";
    EXPECT_EQ(ReadPreference("Last Played Games", "Game001", ""), "8003");

    RemoveLastPlayedGame(10);
    EXPECT_EQ(Filled("Last Played Games").size(), 19u) << "the list closes up";
    EXPECT_EQ(ReadPreference("Last Played Games", "Game020", "missing"), "");
    EXPECT_EQ(LastPlayedGameCodes().front(), 8003);
}

TEST_F(RecentGamesTest, ANumberPlayedAgainMovesToTheTopWithoutADuplicate)
{
    for (const char* number : {"0000000000001", "0000000000002", "0000000000003", "0000000000002"})
        AddRecentGameNumberToList(number);
    EXPECT_EQ(Filled("Game_Numbers"), (Lines{"0000000000002", "0000000000003", "0000000000001"}));
    for (int i = 0; i < 25; ++i)
        AddRecentGameNumberToList(std::to_string(1000 + i));
    EXPECT_EQ(Filled("Game_Numbers").size(), 20u);
    EXPECT_EQ(Filled("Game_Numbers").front(), "1024");
}

TEST_F(RecentGamesTest, TheRecentTreeListsGamesThatStillExistInNameOrder)
{
    MainGame->GameList = {"005 001000Klondike", "008 018000Spider"};
    for (const int code : {1, 7777, 18})
        AddLastPlayedGameToList(code);
    QTreeWidget tree;
    tree.addTopLevelItem(new QTreeWidgetItem(QStringList{"Stale"}));
    FillRecentGamesInto(&tree, false);
    ASSERT_EQ(tree.topLevelItemCount(), 2) << "a code that names no game is not shown; old nodes go";
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "Klondike");
    EXPECT_EQ(NodeStateIndex(tree.topLevelItem(1)), 18);
}

// A sparse game list: codes far apart, the last line's code the largest.
const std::vector<std::string> kSparseGameList = {"005 001000Klondike", "008 500000Far Away",
                                                  "008 018000Spider", "011 999000Last Line"};

TEST_F(RecentGamesTest, ARandomGameIsARandomLineOfTheGameList)
{
    MainGame->GameList = kSparseGameList;
    services_.rng.script = {0, 1, 2, 3};
    std::vector<int> drawn;
    for (int i = 0; i < 4; ++i)
        drawn.push_back(RandomGameOfAll());
    EXPECT_EQ(drawn, (std::vector<int>{1, 500, 18, 999})) << "one draw per game, the last line too";

    // With the real generator, seeded: every draw ends at once and every game comes up.
    Services::SetRng(nullptr);
    Services::Rng().Seed(20261214);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(RandomGameOfAll());
    Services::SetRng(&services_.rng);
    EXPECT_EQ(seen, (std::set<int>{1, 18, 500, 999}));

    MainGame->GameList.clear();
    EXPECT_EQ(RandomGameOfAll(), -1) << "no game: no pick";
}

TEST_F(RecentGamesTest, RandomPicksByTypeAndFromTheFavourites)
{
    MainGame->GameList = kSparseGameList;
    services_.rng.script = {1, 0};
    EXPECT_EQ(RandomGameOfType(8), 18);
    EXPECT_EQ(RandomGameOfType(8), 500);
    EXPECT_EQ(RandomGameOfType(3), -1) << "a type with no games";

    EXPECT_EQ(RandomFavoriteCode(), -1);
    IniFile ini(PreferencesPath());
    ini.WriteString("Favorite Games", "Game0000", "01-011Folder");
    ini.WriteString("Favorite Games", "Game0001", "020018Spider");
    ini.WriteString("Favorite Games", "Game0002", "010001Klondike");
    services_.rng.script = {1};
    EXPECT_EQ(RandomFavoriteCode(), 1) << "folders are no games";
}

TEST_F(RecentGamesTest, RandomFromFavouritesWithoutAGameOffersTheOrganizer)
{
    IniFile(PreferencesPath()).WriteString("Favorite Games", "Game0000", "01-011Only a folder");
    for (const MessageResult answer : {MessageResult::No, MessageResult::Yes}) {
        int organizerRuns = 0;
        services_.messages.answers = {answer};
        PlayRandomGame(RandomFromFavorites, [&] { ++organizerRuns; });
        EXPECT_EQ(organizerRuns, answer == MessageResult::Yes ? 1 : 0);
    }
    ASSERT_EQ(services_.messages.shown.size(), 2u);
    EXPECT_EQ(services_.messages.shown[0].text, NoFavoritesQuestion);
    EXPECT_EQ(services_.messages.shown[0].buttons, MessageButtons::YesNo);
    PlayRandomGame(-3, [] {});
    EXPECT_EQ(services_.messages.shown.size(), 2u) << "a game type without games starts nothing, asks nothing";
    EXPECT_EQ(SettingInt(SettingsRecord::Game, -1), -1);
}

}  // namespace
