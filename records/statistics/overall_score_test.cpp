// own
#include "records/statistics/overall_score.h"
#include "core/files/safe_file.h"
#include "core/scramblers/scrambler_constants.h"
#include "core/scramblers/scramblers.h"
#include "core/files/section_file.h"
#include "records/hi_scores/hi_scores.h"
#include "records/files/record_names.h"
#include "tests/support/file_saves_watch.h"
#include "tests/support/records_fixture.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class OverallScoreTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        MainGame->GameList = {"001 007000Baker's Dozen", "001 018000Klondike", "001 019000Spider"};
    }
    // The recomputed totals and the bests of a player, as "score/seconds".
    std::string Totals(const std::string& player)
    {
        std::int64_t score = 0;
        std::int64_t seconds = 0;
        std::vector<OverallGameBest> bests;
        EXPECT_TRUE(ReadPlayerGameBests(player, score, seconds, bests));
        return std::to_string(score) + "/" + std::to_string(seconds);
    }
    std::string Ranking()
    {
        OverallRanking ranking;
        ReadOverallScores(ranking);
        std::string text;
        for (std::size_t i = 0; i < ranking.names.size(); ++i)
            text += ranking.names[i] + " " + std::to_string(ranking.scores[i]) + "/" +
                    std::to_string(ranking.seconds[i]) + "; ";
        return text;
    }
    std::string Value(const std::string& player, const std::string& key)
    {
        std::string value;
        ReadSectionValue(nullptr, Path(OverallScoreFileName), player, value, "", key);
        return value;
    }
};

TEST_F(OverallScoreTest, OnlyABetterResultBecomesTheGamesBest)
{
    struct Step {
        const char* what;
        int score;
        int seconds;
        std::string totals;
        int saves;  // of the file: a new best is written once, totals and game's values together
    };
    const Step steps[] = {
        {"a first result (the file is made with it)", 120, 300, "120/300", 1},
        {"the same score faster", 120, 290, "120/290", 1},
        {"the same score slower", 120, 300, "120/290", 0},
        {"a lower score", 110, 10, "120/290", 0},
        {"a score of 0", 0, 5, "120/290", 0},
        {"a higher score", 130, 400, "130/400", 1},
    };
    const std::string file = Path(OverallScoreFileName);
    FileSavesWatch watch(file.substr(0, file.rfind('/')));
    ASSERT_TRUE(watch.Watching());
    const std::string fileName = file.substr(file.rfind('/') + 1);
    for (const Step& s : steps) {
        watch.Saves(fileName);
        UpdateOverallScore(18, "Bob", false, s.seconds, s.score);
        EXPECT_EQ(watch.Saves(fileName), s.saves) << s.what;
        EXPECT_EQ(Totals("Bob"), s.totals) << s.what;
        EXPECT_EQ(Ranking(), "Bob " + s.totals + "; ") << s.what << ": the stored totals agree";
    }
    UpdateOverallScore(19, "Bob", false, 60, 40);
    EXPECT_EQ(Totals("Bob"), "170/460");
    UpdateOverallScore(8001, "Bob", false, 1, 500);
    EXPECT_EQ(Totals("Bob"), "170/460") << "customized games never count";

    // A removal takes the game's best out, and the game's values become zero.
    UpdateOverallScore(18, "Bob", true, 0, 0);
    EXPECT_EQ(Totals("Bob"), "40/60");
    EXPECT_EQ(Ranking(), "Bob 40/60; ");

    // A score of 0 never becomes a best, even as a player's first result.
    UpdateOverallScore(18, "Ann", false, 10, 0);
    EXPECT_EQ(Ranking(), "Bob 40/60; ");
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(OverallScoreTest, PlayersRankByScoreThenTimeThenFileOrder)
{
    UpdateOverallScore(18, "Ann", false, 50, 100);
    UpdateOverallScore(18, "Bob", false, 40, 100);
    UpdateOverallScore(18, "Cid", false, 40, 100);
    UpdateOverallScore(18, "Dan", false, 40, 120);
    UpdateOverallScore(18, "Eve", false, 40, 30);
    UpdateOverallScore(18, "Eve", true, 0, 0);
    EXPECT_EQ(Ranking(), "Dan 120/40; Bob 100/40; Cid 100/40; Ann 100/50; ") << "Eve's score of 0 is left out";
    EXPECT_EQ(OverallScorePlayers(), (std::vector<std::string>{"Ann", "Bob", "Cid", "Dan", "Eve"}));

    // Names that could not name a section never reach the file.
    for (const char* name : {"Version", "Bob]", "[x"})
        UpdateOverallScore(18, name, false, 40, 900);
    EXPECT_EQ(OverallScorePlayers().size(), 5u);
}

TEST_F(OverallScoreTest, TheStoredValuesAreLatin1BytesThatRoundTripExactly)
{
    UpdateOverallScore(18, "Bob", false, 300, 120);
    const std::string t01 = Value("Bob", "T01");
    ASSERT_EQ(t01.size(), 28u);
    for (const char c : t01)
        EXPECT_GT(static_cast<unsigned char>(c), 127) << "every digit is shifted above 127";
    const std::string plain = ShiftDecode(t01, ScramblerConstants::OverallScoreKey);
    EXPECT_EQ(plain.substr(20, 1) + plain.substr(22, 1) + plain.substr(24, 1), "120") << plain;

    // Another player's result leaves Bob's bytes as they were.
    const std::string before = Read(OverallScoreFileName);
    UpdateOverallScore(18, "Ann", false, 100, 50);
    EXPECT_EQ(Read(OverallScoreFileName).substr(0, before.size()), before);
    EXPECT_EQ(Ranking(), "Bob 120/300; Ann 50/100; ");
}

TEST_F(OverallScoreTest, AnEditedDigitMovesTheFileAsideAndKeepsTheSoundBests)
{
    // Bob's totals add up two games, so the repair must sum their bests, not keep the last.
    UpdateOverallScore(7, "Bob", false, 200, 80);
    UpdateOverallScore(18, "Bob", false, 300, 120);
    UpdateOverallScore(19, "Ann", false, 100, 50);
    struct Case {
        const char* what;
        std::string player;
        std::string key;
        std::string ranking;  // after the repair
    };
    const Case cases[] = {
        {"Bob's total", "Bob", "T01", "Bob 200/500; Ann 50/100; "},
        {"Ann's best", "Ann", "GS-0019", "Bob 200/500; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string value = Value(c.player, c.key);
        ASSERT_FALSE(value.empty());
        value[value.size() / 2] = static_cast<char>(value[value.size() / 2] + 1);
        ASSERT_TRUE(WriteSectionValue(Path(OverallScoreFileName), c.player, c.key, value));
        services.messages.shown.clear();
        const auto asideBefore = Entries().filter(".bad-").size();
        if (c.key == "T01") {
            OverallRanking ranking;
            ReadOverallScores(ranking);
        } else {
            UpdateOverallScore(19, "Ann", false, 1, 60);
        }
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_NE(services.messages.shown[0].text.find("moved aside"), std::string::npos);
        EXPECT_EQ(Entries().filter(".bad-").size(), asideBefore + 1) << "the damaged file is kept";
        EXPECT_EQ(Ranking(), c.ranking);
    }
}

TEST_F(OverallScoreTest, AnOlderFileWhoseTotalsDifferShowsTheNoticeOnce)
{
    std::string file = "[Version]\r\nVersion=0300\r\n";
    for (const std::string player : {"Bob", "Ann"}) {
        const OverallEncodedTotals totals = EncodeOverallTotals(500, 900);
        file += "\r\n[" + player + "]\r\nT01=" + totals.t01 + "\r\nT02=" + totals.t02 + "\r\nT03=" + totals.t03 +
                "\r\nGS-0018=" + EncodeOverallGameValue(120, false) + "\r\nGT-0018=" + EncodeOverallGameValue(300, true) +
                "\r\n";
    }
    Write(OverallScoreFileName, file);
    std::vector<std::string> notices;
    SetOverallChangeNotice([&](const std::string& player, std::int64_t stored, std::int64_t sum) {
        notices.push_back(player + " " + std::to_string(stored) + " " + std::to_string(sum));
    });
    EXPECT_EQ(Ranking(), "Bob 120/300; Ann 120/300; ") << "the sums count";
    EXPECT_EQ(Ranking(), "Bob 120/300; Ann 120/300; ");
    EXPECT_EQ(notices, std::vector<std::string>{"Bob 500 120"});
    EXPECT_NE(Read(OverallScoreFileName).find("VOvS=0300"), std::string::npos);
    SetOverallChangeNotice(nullptr);
}

TEST_F(OverallScoreTest, TheHiScoreListsReachItOnceLinked)
{
    InstallOverallScoreLink();
    const LocalDateTime when{2026, 1, 2, 3, 4, 5, 0};
    AddHiScore(HiScoreList::Game, 18, "Bob", "01", 120, 300, when, when, true, false);
    EXPECT_EQ(Ranking(), "Bob 120/300; ");
    RemovePlayerHiScores(18, "Bob", "01", false);
    EXPECT_EQ(Ranking(), "");
    SetOverallScoreLink({});
}

// A kill at any write call of a new best (or at the rename of its replacement) leaves the old
// values or the new ones, whole: the stored totals, their check and the game's best never come
// from two different updates. The kill is simulated in a child process that ends at the k-th call.
TEST_F(OverallScoreTest, AKillAtAnyWriteOfANewBestLeavesTheOldOrTheNewValues)
{
    const std::string file = Path(OverallScoreFileName);
    const auto storedTotal = [this](const std::string& player) {
        const std::string plain = UnshiftWithOverallKey(Value(player, "T01"));
        std::int64_t total = 0;
        for (std::size_t i = 0; i < 12 && 2 + 2 * i < plain.size(); ++i)
            total = total * 10 + (plain[2 + 2 * i] - '0');
        return total;
    };
    struct Case {
        const char* what;
        int games;  // bests of Bob before the new one, in games 1 to games; the new best is in the last
        int writeCalls;
    } cases[] = {
        {"the values lie within one page: one write in place", 1, 1},
        {"the game's values lie far from the totals: a replacement through a temporary file", 200, 2},
    };
    constexpr int Killed = 77;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyDataFolder();
        MainGame->GameList.clear();
        for (int code = 1; code <= c.games; ++code)
            MainGame->GameList.push_back("001 " + std::to_string(1000 + code).substr(1) + "000Game " +
                                         std::to_string(code));
        for (int code = 1; code <= c.games; ++code)
            UpdateOverallScore(code, "Bob", false, 10, 100);
        const std::string old = Read(OverallScoreFileName);
        const std::string oldTotals = std::to_string(100 * c.games) + "/" + std::to_string(10 * c.games);
        ASSERT_EQ(Totals("Bob"), oldTotals);
        const std::string newTotals = std::to_string(100 * (c.games - 1) + 500) + "/" + std::to_string(10 * (c.games - 1) + 5);
        int kills = 0;
        for (int k = 1;; ++k) {
            SCOPED_TRACE("killed at write call " + std::to_string(k));
            ASSERT_TRUE(WriteFileAtomically(file, old));
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                int calls = 0;
                SetFileCallFault([&](FileCall call, const std::string& path) {
                    if (path == file && (call == FileCall::Write || call == FileCall::Rename) && ++calls == k)
                        ::_exit(Killed);
                    return 0;
                });
                UpdateOverallScore(c.games, "Bob", false, 5, 500);
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            const bool killed = WEXITSTATUS(status) == Killed;
            services.messages.shown.clear();
            if (Read(OverallScoreFileName) == old) {
                EXPECT_TRUE(killed) << "an update that ran to its end wrote nothing";
            } else {
                EXPECT_EQ(Totals("Bob"), newTotals);
                EXPECT_EQ(storedTotal("Bob"), 100 * (c.games - 1) + 500);
                EXPECT_EQ(Ranking(), "Bob " + newTotals + "; ");
                EXPECT_TRUE(services.messages.Texts().empty()) << "the values read as sound";
            }
            if (!killed)
                break;
            ++kills;
        }
        EXPECT_EQ(kills, c.writeCalls);
    }
}

}  // namespace
