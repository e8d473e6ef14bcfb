// own
#include "records/hi_scores/hi_scores.h"
#include "records/files/record_names.h"
#include "core/settings/preferences.h"
#include "tests/support/fake_neighbours.h"
#include "tests/support/records_fixture.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<int> Repeated(int value, int count) { return std::vector<int>(count, value); }

// Counts down with a negative step, and the last value is from + (count - 1) * step: Sequence(52,
// -3, 13) ends at 16.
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

// Compares whole vectors, so a list of the wrong length fails as well as a wrong score. Each
// expected list adds up to 20 entries.
TEST(HiScorePlaceholders, ScoresFollowCardsTopScoreAndSeriesLength)
{
    struct Case {
        const char* what;
        std::vector<int> scores;
        std::vector<int> expected;
    };
    // The joins show where the step changes. For 52 cards the list runs 52, 49 down to 16, then
    // 14, 12 down to 2. For 104 cards it runs 104 down to 32 by 6, 27 down to 2 by 5, then a
    // single 1. With top scores 60 and 40 it starts at half the top score and drops by a twentieth
    // of it, ten times, before the rest are 1. The series list starts at 208, which is 4 games
    // times 52.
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
    // Scores fall from 100 to -90 in steps of 10, all with 50 seconds, so the score picks the
    // neighbourhood and the seconds alone settle a tie.
    for (int i = 0; i < HiScoreListSize; ++i)
        list.push_back(MakeHiScoreEntry(100 - 10 * i, 50, when, when, "P" + std::to_string(i), "1", true));
    struct Case {
        const char* what;
        int score;
        int seconds;
        int place;
    };
    // Score 60 stands at index 4. With 50 seconds the entry there is not strictly longer, so the
    // result goes on to index 5, before the 50. With 49 seconds it is strictly longer, so the
    // result takes index 4. At -90 and 51 seconds the tie with index 19 is lost and no entry
    // follows, which gives -1.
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

    // Only the six score columns are overwritten. The entry still has its full width, so what is
    // tested is the parsing of the score and not the length.
    std::string unreadable = list[3];
    unreadable.replace(0, 6, "12a4x6");
    list[3] = unreadable;
    EXPECT_EQ(HiScoreRankScore(unreadable), -999999) << "a score that is not a number ranks as empty";
    // The unreadable entry now ranks at -999999, so it is the first one below 15. With its former
    // score of 70, place 9 would have been the answer, before the 10.
    EXPECT_EQ(HiScoreInsertPlace(list, 15, 50), 3);
    std::string blankTime = list[0];
    // Offset 7 with length 6 is the seconds field, columns 8-13. Since 999999 is the largest
    // six-digit time, an entry without a time loses a tie to any shorter one.
    blankTime.replace(7, 6, "      ");
    EXPECT_EQ(HiScoreRankSeconds(blankTime), 999999);
}

// Date and time come from two separate values, each with the other half zero, so a mix-up of the
// two would show up as zeros in the text. The minus sign takes one of the six score columns: -12
// becomes "-00012". The 13-character number is padded to 15, and with the separator that makes
// three blanks before "Lost".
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

// Builds hi-score files as raw text, independent of the code that writes them, so that a test can
// lay down both sound and damaged sections and compare the file byte for byte.
class HiScoreFileTest : public RecordsFixture {
protected:
    // With the defaults this is a sound section: scores 500 down to 481 under the keys "01-01" to
    // "01-20", closed by a blank line. Other values of keys or width produce the damaged forms.
    std::string Section(int code, int keys = HiScoreListSize, int width = HiScoreEntryWidth)
    {
        std::string text = "[" + HiScoreSectionName(code) + "]\r\n";
        const LocalDateTime when{2026, 1, 2, 3, 4, 5, 0};
        for (int i = 0; i < keys; ++i) {
            std::string entry = MakeHiScoreEntry(500 - i, 60, when, when, "Ann", "0000000000001", true);
            // Cuts or pads at the end of the entry, so the score in the first columns survives. A
            // width of 84 loses the closing "x", and 86 gains a second one.
            entry.resize(width, 'x');
            text += "01-" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1) + "=" + entry + "\r\n";
        }
        return text + "\r\n";
    }
    // Has to stand before the sections in a file that is meant to count as being of the current
    // version.
    const std::string head = "[Version]\r\nVersion=0300\r\n\r\n";
};

TEST_F(HiScoreFileTest, AResultEntersInRankOrderAndTheListStaysTwenty)
{
    std::vector<std::string> shown;
    // The callback holds a reference to the local vector, so it must be taken away before the test
    // returns.
    SetHiScoreWindow([&](HiScoreList, int rank, const std::string& caption) {
        shown.push_back(std::to_string(rank) + " " + caption);
    });
    SetSetting(SettingsRecord::Game_name, "Klondike");
    SetSetting(SettingsRecord::GameNumber, "1000000000042");
    // The shared flag decides here: the calls below pass won as false, yet the first entry reads
    // "Won ".
    SetSharedFlag(SharedFlags::GameWon, 1);
    const LocalDateTime when{2026, 12, 14, 10, 30, 0, 0};
    // There is no list yet, so the placeholders for 52 cards are filled in first. 50 ranks after
    // 52 and before 49, at index 1, and the last placeholder, 2, is pushed out, which leaves 4 at
    // the end.
    EXPECT_EQ(AddHiScore(HiScoreList::Game, 18, "Bob", "01", 50, 42, when, when, false, false), 1)
        << "after the placeholders' 52, before their 49";
    const std::vector<std::string> list = ReadHiScoreEntries(HiScoreList::Game, 18, "01").entries;
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list[1].substr(0, 13), "000050 000042");
    EXPECT_EQ(list[1].substr(32, 3), "Bob");
    EXPECT_EQ(list[1].substr(63, 13), "1000000000042");
    EXPECT_EQ(list[1].substr(79, 4), "Won ");
    EXPECT_EQ(list[19].substr(0, 6), "000004") << "the last placeholder fell off";
    EXPECT_EQ(shown, std::vector<std::string>{"1 Congratulations! Your score has made the \"Klondike\" Hi-Scores list!"});

    // A lost game that ranks enters the list too, told without a congratulation.
    SetSharedFlag(SharedFlags::GameWon, 0);
    shown.clear();
    // 51 beats the 50 entered before, so it takes index 1 in turn and pushes the 4 out. The list
    // now ends with 6.
    EXPECT_EQ(AddHiScore(HiScoreList::Game, 18, "Bob", "01", 51, 42, when, when, false, false), 1);
    EXPECT_EQ(ReadHiScoreEntries(HiScoreList::Game, 18, "01").entries[1].substr(79, 4), "Lost");
    EXPECT_EQ(shown, std::vector<std::string>{"1 Your score has made the \"Klondike\" Hi-Scores list!"});

    SetSetting(SettingsRecord::ConfirmEnterHiScores, "N");
    // 1 is below the closing 6, so it does not enter. 53 beats the top 52 and does, which shows
    // that the preference stops the window and not the entry.
    EXPECT_EQ(AddHiScore(HiScoreList::Game, 18, "Bob", "01", 1, 42, when, when, false, false), -1);
    EXPECT_EQ(AddHiScore(HiScoreList::Game, 18, "Bob", "01", 53, 42, when, when, false, false), 0);
    EXPECT_EQ(shown.size(), 1u) << "the player turned the window off";
    SetHiScoreWindow(nullptr);
}

// Checks the file as well as the result: a game that does not count must not leave placeholders
// behind either.
TEST_F(HiScoreFileTest, NothingIsEnteredWhileTheGameDoesNotCount)
{
    MainGame->GameCounted() = 0;
    const LocalDateTime when{2026, 12, 14, 10, 30, 0, 0};
    EXPECT_EQ(AddHiScore(HiScoreList::Game, 18, "Bob", "01", 50, 42, when, when, false, false), -1);
    EXPECT_EQ(Read(HiScoreFileName).find("[0018]"), std::string::npos);
}

// The bytes are compared, since a rewrite with equal entries would go unnoticed through the parsed
// list. The absence of a ".bad-" copy shows that the list was not taken for damaged.
TEST_F(HiScoreFileTest, ReadingAGoodListWritesNothing)
{
    const std::string bytes = head + Section(18) + Section(19);
    Write(HiScoreFileName, bytes);
    const auto list = ReadHiScoreList(HiScoreList::Game, 18, "01").entries;
    EXPECT_EQ(list[0].substr(0, 6), "000500");
    EXPECT_EQ(Read(HiScoreFileName), bytes);
    EXPECT_TRUE(Entries().filter(".bad-").isEmpty());
}

// Each kind of damage sits directly before a sound section for game 19, the place where a rewrite
// of the wrong size would do harm.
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
        // The folder and the messages start empty for each case, because the checks below count
        // exactly one message and one kept copy.
        EmptyDataFolder();
        services.messages.shown.clear();
        const std::string next = Section(19);
        Write(HiScoreFileName, head + c.section + next);
        const LocalDateTime when{2026, 12, 14, 10, 30, 0, 0};
        // 1000 beats the best readable score of 500, so rank 0 is expected whatever the damage,
        // and the old best must then follow at index 1.
        EXPECT_EQ(AddHiScore(HiScoreList::Game, 18, "Bob", "01", 1000, 42, when, when, false, false), 0) << c.what;
        const std::string after = Read(HiScoreFileName);
        EXPECT_NE(after.find(next), std::string::npos) << c.what << ": the next section is untouched";
        // The first and the last occurrence are the same, so the section exists once, also when
        // the file began with two of them.
        EXPECT_EQ(after.find("[0018]"), after.rfind("[0018]")) << c.what;
        const auto list = ReadHiScoreEntries(HiScoreList::Game, 18, "01").entries;
        EXPECT_EQ(list[0].substr(0, 6), "001000") << c.what;
        EXPECT_EQ(list[1].substr(0, 6), "000500") << c.what << ": what could be read was kept";
        for (const std::string& entry : list)
            EXPECT_EQ(entry.size(), 85u) << c.what;
        EXPECT_EQ(Read(HiScoreFileName), after) << c.what << ": the repaired file reads back without a change";
        // One message for an add and a read together: the repair happens during the add, and the
        // later read finds a sound list.
        ASSERT_EQ(services.messages.shown.size(), 1u) << c.what;
        EXPECT_NE(services.messages.shown[0].text.find("was damaged"), std::string::npos) << c.what;
        EXPECT_EQ(Entries().filter(".bad-").size(), 1) << c.what << ": the damaged file is kept";
    }
}

TEST_F(HiScoreFileTest, TheListIsLookedAtWithTheProgramsOwnInputAndTheOverallScoreHearsEveryResult)
{
    ScopedFakeNeighbours neighbours;
    // Starts from a filter other than the one expected while the window is open, so that both the
    // switch and the return to it can be seen.
    neighbours.mainWindow.messageFilter = AppMessageFilter::StopOnInput;
    std::vector<AppMessageFilter> during;
    SetHiScoreWindow([&](HiScoreList, int, const std::string&) {
        during.push_back(neighbours.mainWindow.messageFilter);
    });
    std::vector<std::string> overall;
    SetOverallScoreLink({nullptr, [&](int code, const std::string& player, bool removal, int seconds, int score) {
                             overall.push_back(std::to_string(code) + " " + player + " " + std::to_string(removal) +
                                               " " + std::to_string(seconds) + " " + std::to_string(score));
                         }});
    const LocalDateTime when{2026, 12, 14, 10, 30, 0, 0};
    EXPECT_EQ(AddHiScore(HiScoreList::Game, 18, "Bob", "01", 50, 42, when, when, false, false), 1);
    EXPECT_EQ(during, std::vector<AppMessageFilter>{AppMessageFilter::Saved});
    EXPECT_EQ(neighbours.mainWindow.messageFilter, AppMessageFilter::StopOnInput) << "the filter before is back";
    // -5 ranks below the last placeholder and does not enter. Its update must still arrive, with
    // removal 0 and the seconds before the score.
    EXPECT_EQ(AddHiScore(HiScoreList::Game, 18, "Bob", "01", -5, 42, when, when, false, false), -1);
    EXPECT_EQ(overall, (std::vector<std::string>{"18 Bob 0 42 50", "18 Bob 0 42 -5"}))
        << "entered or not, a game result reaches the overall score";
    SetHiScoreWindow(nullptr);
    SetOverallScoreLink({});
}

// The names are picked to be near misses: "Bobby" begins with "Bob", and "Ann" and "ann" differ in
// case alone. Scores fall from 100 to 96, so the order of the survivors can be checked too.
TEST_F(HiScoreFileTest, APlayersRemovalTakesEveryEntryOfTheNameAndFillsUpWithBlanks)
{
    const LocalDateTime when{2026, 1, 2, 3, 4, 5, 0};
    const char* names[] = {"Bob", "Ann", "Bob", "Bobby", "ann"};
    std::vector<std::string> list;
    for (int i = 0; i < 5; ++i)
        list.push_back(MakeHiScoreEntry(100 - i, 60, when, when, names[i], "1", true));
    list.resize(HiScoreListSize, BlankHiScoreEntry());
    std::vector<std::string> taken;
    // "BOB " differs from the entries' "Bob" in case and by a trailing blank and must still match.
    // "Carl" has no entry. The update receives the name as the entry has it.
    SetOverallScoreLink({[] { return std::vector<std::string>{"BOB ", "Carl"}; },
                         [&](int code, const std::string& player, bool removal, int, int) {
                             taken.push_back(std::to_string(code) + " " + player + " " + std::to_string(removal));
                         }});
    struct Case {
        const char* what;
        std::string player;
        bool all;
        std::vector<std::string> left;  // names from the top
        std::vector<std::string> taken;
    };
    // Removing every player takes five entries out but reports two, because Ann, Bobby and ann are
    // not among the overall score's players.
    const Case cases[] = {
        {"one player, exact name", "Bob", false, {"Ann", "Bobby", "ann"}, {"18 Bob 1", "18 Bob 1"}},
        {"a name nobody has", "Zed", false, {"Bob", "Ann", "Bob", "Bobby", "ann"}, {}},
        {"every player", "", true, {}, {"18 Bob 1", "18 Bob 1"}},
    };
    for (const Case& c : cases) {
        taken.clear();
        // Each removal rewrites the list, so the five entries are put back before the next case.
        ASSERT_TRUE(WriteHiScoreEntries(HiScoreList::Game, 18, "01", list));
        RemovePlayerHiScores(18, c.player, "01", c.all);
        const auto after = ReadHiScoreEntries(HiScoreList::Game, 18, "01").entries;
        ASSERT_EQ(after.size(), 20u) << c.what;
        std::vector<std::string> left;
        for (const std::string& entry : after) {
            if (!HiScoreEntryEmpty(entry))
                left.push_back(entry.substr(32, entry.find(' ', 32) - 32));
        }
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_EQ(after.back(), BlankHiScoreEntry()) << c.what;
        EXPECT_EQ(taken, c.taken) << c.what << ": only overall-score players, by name without case";
    }

    // A list that holds nothing is not written.
    RemovePlayerHiScores(19, "", "01", true);
    EXPECT_EQ(Read(HiScoreFileName).find("[0019]"), std::string::npos);
    SetOverallScoreLink({});
}

// The whole file is compared after the Yes: the version header and the cleared mark remain, and no
// section of a list does. The mark belongs to one file, so the game lists do not count as cleared.
TEST_F(HiScoreFileTest, ClearingTheSeriesListsStartsTheFileAnewMarkedCleared)
{
    Write(SeriesHiScoreFileName, head + Section(3));
    services.messages.answers = {MessageResult::No};
    EXPECT_FALSE(ClearSeriesHiScores(true));
    EXPECT_NE(Read(SeriesHiScoreFileName).find("[0003]"), std::string::npos) << "No keeps the lists";
    services.messages.answers = {MessageResult::Yes};
    EXPECT_TRUE(ClearSeriesHiScores(true));
    EXPECT_EQ(services.messages.shown.back().text, "Are you sure you want to clear all the Series statistics?");
    EXPECT_EQ(Read(SeriesHiScoreFileName), head + "[Clear scores]\r\nCleared=Y\r\n");
    EXPECT_TRUE(HiScoresCleared(HiScoreList::Series));
    EXPECT_FALSE(HiScoresCleared(HiScoreList::Game));
}

TEST_F(HiScoreFileTest, AnOldFileIsWidenedOnceAndTheOldPreferenceMarksMended)
{
    // Version 0200: entries of 83 characters.
    std::string old = "[Version]\r\nVersion=0200\r\n\r\n[0018]\r\n";
    const LocalDateTime when{2026, 1, 2, 3, 4, 5, 0};
    // Cutting an entry to 83 characters takes off the closing " x", which is what the upgrade has
    // to put back. Scores run from 99 down to 80.
    for (int i = 1; i <= HiScoreListSize; ++i)
        old += "01-" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "=" +
               MakeHiScoreEntry(100 - i, 60, when, when, "Ann", "1", true).substr(0, 83) + "\r\n";
    Write(HiScoreFileName, old + "\r\n");
    // One preference holds the old mark and the other a valid "N", to show that the upgrade
    // changes the "S" and leaves a player's real choice alone.
    WritePreference("Preference", "Cards_Animate", "S");
    WritePreference("Preference", "ConfirmQuit", "N");
    UpgradeScoreFile();
    const std::string upgraded = Read(HiScoreFileName);
    // rfind with position 0 matches at the very start of the text or not at all, so this checks
    // that the file begins with the new header.
    EXPECT_EQ(upgraded.rfind("[Version]\r\nVersion=0300\r\n\r\n", 0), 0u);
    EXPECT_EQ(upgraded.find("0200"), std::string::npos);
    const auto list = ReadHiScoreEntries(HiScoreList::Game, 18, "01").entries;
    EXPECT_EQ(list[0], MakeHiScoreEntry(99, 60, when, when, "Ann", "1", true));
    EXPECT_TRUE(services.messages.shown.empty()) << "the widened list reads as sound";
    EXPECT_EQ(ReadPreference("Preference", "Cards_Animate", ""), "Y");
    EXPECT_EQ(ReadPreference("Preference", "ConfirmQuit", ""), "N");

    // A second widening would make the entries 87 characters long and the list damaged, so the
    // version mark has to stop it.
    UpgradeScoreFile();
    EXPECT_EQ(Read(HiScoreFileName), upgraded) << "a file of the current version is left as it is";
}

// After the OK both places must agree: the setting in force now and the preference as stored. A
// Cancel must leave the setting at "Y".
TEST_F(HiScoreFileTest, TheDontShowItemAsksFirst)
{
    SetSetting(SettingsRecord::ConfirmEnterHiScores, "Y");
    services.messages.answers = {MessageResult::Cancel};
    DisableHiScorePrompt();
    EXPECT_EQ(GetSetting(SettingsRecord::ConfirmEnterHiScores), "Y");
    services.messages.answers = {MessageResult::Ok};
    DisableHiScorePrompt();
    EXPECT_EQ(GetSetting(SettingsRecord::ConfirmEnterHiScores), "N");
    EXPECT_EQ(ReadPreference("Preference", "ConfirmEnterHiScores", ""), "N");
    // Index 0 is the prompt that was cancelled, so the text is checked as it stands before the
    // player has agreed to anything.
    EXPECT_EQ(services.messages.shown[0].text,
              "The enter Hi-Scores dialog box will not open again.\rIf you want, you can change this option in the "
              "\"Customize\" dialog box.");
}

}  // namespace
