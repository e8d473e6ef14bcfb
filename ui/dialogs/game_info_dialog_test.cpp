// own
#include "ui/dialogs/game_info_dialog.h"
#include "core/text/number_format.h"
#include "core/settings/preferences.h"
#include "core/text/text_helpers.h"
#include "records/hi_scores/hi_scores.h"
#include "records/statistics/stat_store.h"
#include "tests/support/records_fixture.h"

// Qt
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLocale>

// std
#include <gtest/gtest.h>

namespace {

TEST(WonLostPercentTest, RoundedWonShareAndTheRestLost)
{
    const struct Case {
        long long won, lost;
        const char* wonText;
        const char* lostText;
    } cases[] = {
        {2, 1, "67", "33"}, {1, 1, "50", "50"}, {1, 2, "33", "67"}, {0, 3, "0", "100"},
        {1, 7, "13", "87"},  // 12.5 rounds up
        {0, 0, "", ""},      // nothing played: no percentages
    };
    for (const Case& c : cases) {
        const auto [won, lost] = WonLostPercentTexts(c.won, c.lost);
        EXPECT_EQ(won, c.wonText) << c.won << "/" << c.lost;
        EXPECT_EQ(lost, c.lostText) << c.won << "/" << c.lost;
    }
}

class GameInformationTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        SetSetting(SettingsRecord::ScoringMode, "01");
        for (const auto& [key, name] : {std::pair{"User001", "Ann"}, {"User002", "Bob"}, {"User003", "Cid"}})
            ASSERT_TRUE(WritePreference("Users", key, name));
        Results("Bob", {true, true, false});
        Results("Ann", {false});
        Results("Zed", {true, true, true});  // not a player of the list: not counted
        std::vector<std::string> list(HiScoreListSize, BlankHiScoreEntry());
        list[0] = MakeHiScoreEntry(500, 75, {2026, 3, 4}, {0, 0, 0, 14, 5, 0}, "Ann", "1234567890123", true);
        list[1] = MakeHiScoreEntry(300, 3725, {2025, 12, 1}, {0, 0, 0, 9, 0, 0}, "Bob", "1234567890123", true);
        ASSERT_TRUE(WriteHiScoreEntries(HiScoreList::Game, 18, "01", list));
    }
    void Results(const std::string& player, std::initializer_list<bool> games)
    {
        PlayGame(18, player, 0);
        for (bool won : games)
            UpdateGameStatistics(won);
    }
    static std::string ShortDate(int y, int m, int d)
    {
        return QLocale().toString(QDate(y, m, d), QLocale::ShortFormat).toStdString();
    }
};

TEST_F(GameInformationTest, ThePlayersOwnResultsBesideEveryPlayersAndTheListsFirstEntry)
{
    PlayGame(18, "Bob", 0);
    SetSharedInt(SharedInts::MoveCount, 12);
    SetSharedInt(SharedInts::UndoCount, 3);
    const GameInformation info = ReadGameInformation();
    EXPECT_EQ(info.player, "Bob ");
    EXPECT_EQ(info.current.won, "2");
    EXPECT_EQ(info.current.wonPercent, "(67%)");
    EXPECT_EQ(info.current.lost, "1");
    EXPECT_EQ(info.current.lostPercent, "(33%)");
    EXPECT_EQ(info.current.total, "3");
    EXPECT_EQ(info.currentBest.score, "300");
    EXPECT_EQ(info.currentBest.time, SecondsToHMS(3725, 1));
    EXPECT_EQ(info.currentBest.date, ShortDate(2025, 12, 1));
    // Ann, Bob and Cid of the players list; Zed's wins are not among them.
    EXPECT_EQ(info.global.won, "2");
    EXPECT_EQ(info.global.lost, "2");
    EXPECT_EQ(info.global.wonPercent, "(50%)");
    EXPECT_EQ(info.global.lostPercent, "(50%)");
    EXPECT_EQ(info.global.total, "4");
    EXPECT_EQ(info.globalBest.score, "500");
    EXPECT_EQ(info.globalBest.time, SecondsToHMS(75, 1));
    EXPECT_EQ(info.globalBest.date, ShortDate(2026, 3, 4));
    EXPECT_EQ(info.globalBest.player, PadRight("Ann", 30));
    EXPECT_EQ(info.totalMovesUndo, "15");
    EXPECT_EQ(info.moves, "12");
    EXPECT_EQ(info.undos, "3 )");
}

TEST_F(GameInformationTest, APlayerWithoutEntriesOrGamesSeesEmptyBestAndNoPercentages)
{
    PlayGame(18, "Cid", 0);
    const GameInformation info = ReadGameInformation();
    EXPECT_EQ(info.currentBest.score + info.currentBest.time + info.currentBest.date, "");
    EXPECT_EQ(info.current.total, "0");
    EXPECT_EQ(info.current.wonPercent + info.current.lostPercent, "");
    EXPECT_EQ(info.globalBest.score, "500") << "the list's first entry still shows";
}

TEST_F(GameInformationTest, TheValuesOfBothGroupsStandInOneColumn)
{
    PlayGame(18, "Ann", 0);
    TfrmAboutGame dialog(nullptr);
    dialog.show();
    QApplication::processEvents();
    const auto left = [&dialog](const QLabel* label) { return label->mapTo(&dialog, QPoint(0, 0)).x(); };
    EXPECT_EQ(left(dialog.lblCUGamesWon), left(dialog.lblGloGamesWon));
    EXPECT_EQ(left(dialog.lblCUDate), left(dialog.lblChanceWin));
}

TEST_F(GameInformationTest, WithoutAGameOnlyTheMovesAreShown)
{
    PlayGame(-1, "Bob", 0);
    SetSharedInt(SharedInts::MoveCount, 4);
    const GameInformation info = ReadGameInformation();
    EXPECT_EQ(info.caption, "");
    EXPECT_EQ(info.current.total, "0");
    EXPECT_EQ(info.global.total, "0");
    EXPECT_EQ(info.globalBest.score, "");
    EXPECT_EQ(info.moves, "4");
}

}  // namespace
