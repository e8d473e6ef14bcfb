// own
#include "records/hi_scores.h"
#include "records/record_names.h"
#include "tests/support/records_fixture.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<int> Repeated(int value, int count) { return std::vector<int>(count, value); }

std::vector<int> Sequence(int from, int step, int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(from + i * step);
    return values;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(HiScorePlaceholders, ScoresFollowCardsTopScoreAndSeriesLength)
{
    struct Case {
        const char* what;
        std::vector<int> scores;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"52 cards, no top score", PlaceholderGameScores(52, -1), Join(Sequence(52, -3, 13), Sequence(14, -2, 7))},
        {"104 cards", PlaceholderGameScores(104, -1), Join(Join(Sequence(104, -6, 13), Sequence(27, -5, 6)), {1})},
        {"top score 60", PlaceholderGameScores(104, 60), Join(Sequence(30, -3, 10), Repeated(1, 10))},
        {"top score 40", PlaceholderGameScores(52, 40), Join(Sequence(20, -2, 10), Repeated(1, 10))},
        {"top score 92 or more", PlaceholderGameScores(104, 92), Join(Sequence(52, -3, 13), Sequence(14, -2, 7))},
        {"a series of four games", PlaceholderSeriesScores(4), Join(Sequence(208, -20, 11), Repeated(1, 9))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.scores, c.expected) << c.what;
}

TEST(HiScoreRanking, PlacesTiesAndTheTwentyFirst)
{
    const LocalDateTime when{2026, 12, 14, 10, 30, 5, 0};
    std::vector<std::string> list;
    for (int i = 0; i < HiScoreListSize; ++i)
        list.push_back(MakeHiScoreEntry(100 - 10 * i, 50, when, when, "P" + std::to_string(i), "1", true));
    struct Case {
        const char* what;
        int score;
        int seconds;
        int place;
    };
    const Case cases[] = {
        {"equal score and time to rank 5 goes to rank 6", 60, 50, 5},
        {"equal score, one second faster, to rank 5", 60, 49, 4},
        {"equal score, slower, after it", 60, 51, 5},
        {"best of all", 101, 999, 0},
        {"a 21st place is not entered", -91, 0, -1},
        {"equal to the last and slower", -90, 51, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HiScoreInsertPlace(list, c.score, c.seconds), c.place) << c.what;

    std::string unreadable = list[3];
    unreadable.replace(0, 6, "12a4x6");
    list[3] = unreadable;
    EXPECT_EQ(HiScoreRankScore(unreadable), -999999) << "a score that is not a number ranks as empty";
    EXPECT_EQ(HiScoreInsertPlace(list, 15, 50), 3);
    std::string blankTime = list[0];
    blankTime.replace(7, 6, "      ");
    EXPECT_EQ(HiScoreRankSeconds(blankTime), 999999);
}

TEST(HiScoreEntry, HasTheFixedColumns)
{
    const LocalDateTime date{2026, 12, 14, 0, 0, 0, 0};
    const LocalDateTime time{0, 0, 0, 9, 5, 7, 0};
    const std::string entry = MakeHiScoreEntry(-12, 345, date, time, "Bob", "1234567890123", false);
    EXPECT_EQ(entry, "-00012 000345 20261214 09:05:07 Bob                            1234567890123   Lost x");
    EXPECT_EQ(entry.size(), 85u);
    EXPECT_EQ(BlankHiScoreEntry(), std::string(84, ' ') + "x");
    EXPECT_TRUE(HiScoreEntryEmpty(BlankHiScoreEntry()));
}

class HiScoreFileTest : public RecordsFixture {
protected:
    std::string Section(int code, int keys = HiScoreListSize, int width = HiScoreEntryWidth)
    {
        std::string text = "[" + HiScoreSectionName(code) + "]\r\n";
        const LocalDateTime when{2026, 1, 2, 3, 4, 5, 0};
        for (int i = 0; i < keys; ++i) {
            std::string entry = MakeHiScoreEntry(500 - i, 60, when, when, "Ann", "0000000000001", true);
            entry.resize(width, 'x');
            text += "01-" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1) + "=" + entry + "\r\n";
        }
        return text + "\r\n";
    }
    const std::string head = "[Version]\r\nVersion=0300\r\n\r\n";
};

TEST_F(HiScoreFileTest, AResultEntersInRankOrderAndTheListStaysTwenty)
{
    std::vector<std::string> shown;
    SetHiScoreWindow([&](HiScoreList, int rank, const std::string& caption) {
        shown.push_back(std::to_string(rank) + " " + caption);
    });
    SetSetting(SettingsRecord::Game_name, "Klondike");
    SetSetting(SettingsRecord::GameNumber, "1000000000042");
    SetSharedFlag(SharedFlags::GameWon, 1);
    const LocalDateTime when{2026, 12, 14, 10, 30, 0, 0};
    EXPECT_EQ(AddHiScore(HiScoreList::Game, 18, "Bob", "01", 50, 42, when, when, false, false), 1)
        << "after the placeholders' 52, before their 49";
    const std::vector<std::string> list = ReadHiScoreEntries(HiScoreList::Game, 18, "01");
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list[1].substr(0, 13), "000050 000042");
    EXPECT_EQ(list[1].substr(32, 3), "Bob");
    EXPECT_EQ(list[1].substr(63, 13), "1000000000042");
    EXPECT_EQ(list[1].substr(79, 4), "Won ");
    EXPECT_EQ(list[19].substr(0, 6), "000004") << "the last placeholder fell off";
    EXPECT_EQ(shown, std::vector<std::string>{"1 Congratulations! Your score has made the \"Klondike\" Hi-Scores list!"});

    SetSetting(SettingsRecord::ConfirmEnterHiScores, "N");
    EXPECT_EQ(AddHiScore(HiScoreList::Game, 18, "Bob", "01", 1, 42, when, when, false, false), -1);
    EXPECT_EQ(AddHiScore(HiScoreList::Game, 18, "Bob", "01", 53, 42, when, when, false, false), 0);
    EXPECT_EQ(shown.size(), 1u) << "the player turned the window off";
    SetHiScoreWindow(nullptr);
}

TEST_F(HiScoreFileTest, NothingIsEnteredWhileTheGameDoesNotCount)
{
    MainGame->GameCounted() = 0;
    const LocalDateTime when{2026, 12, 14, 10, 30, 0, 0};
    EXPECT_EQ(AddHiScore(HiScoreList::Game, 18, "Bob", "01", 50, 42, when, when, false, false), -1);
    EXPECT_EQ(Read(HiScoreFileName).find("[0018]"), std::string::npos);
}

TEST_F(HiScoreFileTest, ReadingAGoodListWritesNothing)
{
    const std::string bytes = head + Section(18) + Section(19);
    Write(HiScoreFileName, bytes);
    const auto list = ReadHiScoreList(HiScoreList::Game, 18, "01");
    EXPECT_EQ(list[0].substr(0, 6), "000500");
    EXPECT_EQ(Read(HiScoreFileName), bytes);
    EXPECT_TRUE(Entries().filter(".bad-").isEmpty());
}

TEST_F(HiScoreFileTest, ADamagedSectionNeverSpillsAndIsRepairedWithACopyKept)
{
    struct Case {
        const char* what;
        std::string section;
    };
    const Case cases[] = {
        {"19 keys", Section(18, 19)},
        {"21 keys", Section(18, 21)},
        {"84-character values", Section(18, 20, 84)},
        {"86-character values", Section(18, 20, 86)},
        {"the same section twice", Section(18) + Section(18)},
    };
    for (const Case& c : cases) {
        EmptyDataFolder();
        services.messages.shown.clear();
        const std::string next = Section(19);
        Write(HiScoreFileName, head + c.section + next);
        const LocalDateTime when{2026, 12, 14, 10, 30, 0, 0};
        EXPECT_EQ(AddHiScore(HiScoreList::Game, 18, "Bob", "01", 1000, 42, when, when, false, false), 0) << c.what;
        const std::string after = Read(HiScoreFileName);
        EXPECT_NE(after.find(next), std::string::npos) << c.what << ": the next section is untouched";
        EXPECT_EQ(after.find("[0018]"), after.rfind("[0018]")) << c.what;
        const auto list = ReadHiScoreEntries(HiScoreList::Game, 18, "01");
        EXPECT_EQ(list[0].substr(0, 6), "001000") << c.what;
        EXPECT_EQ(list[1].substr(0, 6), "000500") << c.what << ": what could be read was kept";
        for (const std::string& entry : list)
            EXPECT_EQ(entry.size(), 85u) << c.what;
        EXPECT_EQ(Read(HiScoreFileName), after) << c.what << ": the repaired file reads back without a change";
        ASSERT_EQ(services.messages.shown.size(), 1u) << c.what;
        EXPECT_NE(services.messages.shown[0].text.find("was damaged"), std::string::npos) << c.what;
        EXPECT_EQ(Entries().filter(".bad-").size(), 1) << c.what << ": the damaged file is kept";
    }
}

}  // namespace
