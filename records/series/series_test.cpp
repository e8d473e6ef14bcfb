// own
#include "records/series/series.h"
#include "core/files/safe_file.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/text/text_helpers.h"
#include "engine/game/main_game.h"
#include "records/hi_scores/hi_scores.h"
#include "records/files/record_names.h"
#include "records/series/series_play.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_files_fixture.h"
#include "tests/support/scoped_data_folder.h"

// Qt
#include <QDir>
#include <QFile>

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The running series when it was read; nothing when absent or unreadable.
std::optional<RunningSeries> RunningSeriesIfRead()
{
    RunningSeriesRead read = ReadRunningSeries();
    return read.Ok() ? std::optional<RunningSeries>(std::move(read.series)) : std::nullopt;
}

// The fixture catalogue's games (1, 2, 5, 18, 300), a data folder and a player.
class SeriesTest : public ::testing::Test {
protected:
    ScopedFakeServices services;
    ScopedGameFiles files;
    ScopedDataFolder data;

    void SetUp() override
    {
        ResetSettings(true);
        ResetSharedTables();
        MainGame->GameCounted() = 1;
        SetSetting(SettingsRecord::UserDefault, "Bob");
        SetSetting(SettingsRecord::ScoringMode, "01");
    }
    void TearDown() override
    {
        ResetSharedTables();
        ResetSettings(true);
    }

    std::string Path(const std::string& name) const { return data.Data() + name; }
    std::string Read(const std::string& name) const { return ReadFileBytes(Path(name)).value_or("<missing>"); }
    void Write(const std::string& name, const std::string& text) { ASSERT_TRUE(WriteFileAtomically(Path(name), text)); }
    bool Exists(const std::string& name) const { return QFile::exists(QString::fromStdString(Path(name))); }
    int CopiesAside(const std::string& name) const
    {
        return static_cast<int>(QDir(QString::fromStdString(data.Data()))
                                    .entryList({QString::fromStdString(name) + ".bad-*"}, QDir::Files)
                                    .size());
    }
    // Whether a copy moved aside from that file holds these bytes.
    bool KeptAside(const std::string& name, const std::string& bytes) const
    {
        for (const QString& entry : QDir(QString::fromStdString(data.Data()))
                                        .entryList({QString::fromStdString(name) + ".bad-*"}, QDir::Files))
            if (Read(entry.toStdString()) == bytes)
                return true;
        return false;
    }
    // A well-formed block of Series.dat.
    static std::string Block(int number, const std::string& name, const std::string& codes)
    {
        std::string text = std::to_string(number) + PadRight(name, SeriesNameWidth) + "\r\n\r\n" + codes + "\r\n";
        for (int i = 0; i < 7; ++i)
            text += "\r\n";
        return text;
    }
    void PlayAndRecord(int code, bool won, int score, int seconds)
    {
        SetSetting(SettingsRecord::Score, std::to_string(score));
        RecordSeriesResult(code, won, seconds);
    }
};

TEST_F(SeriesTest, ASeriesOfThreeGamesPlayedToItsEndRecordsItsTotals)
{
    int number = -1;
    ASSERT_EQ(SaveUserSeries(number, "Three of a kind", {1, 18, 1}), SeriesSaveResult::Saved);
    EXPECT_EQ(number, FirstUserSeriesNumber);
    EXPECT_EQ(Read(SeriesFileName).substr(0, 10), "[R-0530]\r\n") << "the file is made with its head";
    EXPECT_EQ(StartSeries(number, false, "Bob"), 1);

    const int spiderMaximum = SeriesGameMaximum(18);
    ASSERT_GE(spiderMaximum, 0) << "a built-in game has a maximum";
    PlayAndRecord(1, true, 30, 95);
    PlayAndRecord(18, true, spiderMaximum, 600);
    PlayAndRecord(1, false, 12, 40);
    const std::optional<RunningSeries> series = RunningSeriesIfRead();
    ASSERT_TRUE(series);
    EXPECT_EQ(series->played, 4);
    EXPECT_EQ(series->results[1], SeriesGameResult(600, true, "01", spiderMaximum, spiderMaximum));
    EXPECT_EQ(series->results[1].substr(21), "  Y") << series->results[1];
    EXPECT_EQ(series->results[2].substr(0, 12), "000040 Lost ");
    const SeriesTotals totals = SumSeriesResults(*series);
    EXPECT_EQ(totals.score, 30 + spiderMaximum + 12);
    EXPECT_EQ(totals.seconds, 735);
    EXPECT_FALSE(totals.allWon);
    EXPECT_FALSE(totals.allAtMaximum);
    EXPECT_EQ(RecordSeriesResult(1, true, 5), 4) << "nothing is recorded past the last game";

    // Quitting offers the sums to the series' list and ends the series.
    QuitSeries(false, false);
    EXPECT_FALSE(Exists(RunningSeriesFileName));
    const std::vector<std::string> list = ReadHiScoreEntries(HiScoreList::Series, number, "01").entries;
    const int expected = 30 + spiderMaximum + 12;
    bool found = false;
    for (const std::string& entry : list) {
        if (TrimRightSpaces(entry.substr(32, 30)) == "Bob") {
            found = true;
            EXPECT_EQ(HiScoreRankScore(entry), expected);
            EXPECT_EQ(HiScoreRankSeconds(entry), 735);
            EXPECT_EQ(entry.substr(63, 1), "N");
            EXPECT_EQ(entry.substr(79, 4), "Lost");
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(SeriesTest, ResultsCarryTheMaximumMarkOnlyForBuiltInGames)
{
    struct Case {
        const char* what;
        int score;
        int maximum;
        const char* tail;
    };
    const Case cases[] = {
        {"equal to the maximum", 52, 52, "  Y"},
        {"above the maximum", 60, 52, "  N"},
        {"below", 10, 52, "  N"},
        {"a customized game", 52, -1, " "},
    };
    for (const Case& c : cases) {
        const std::string result = SeriesGameResult(61, true, "01", c.score, c.maximum);
        EXPECT_EQ(result.substr(0, 15), "000061 Won  01 ") << c.what;
        EXPECT_EQ(result.substr(21), c.tail) << c.what;
        EXPECT_EQ(SeriesResultScore(result), c.score) << c.what;
        EXPECT_EQ(SeriesResultAtMaximum(result), c.maximum == c.score) << c.what;
    }
}

TEST_F(SeriesTest, NewNumbersNamesAndTheirRefusals)
{
    EXPECT_EQ(GetNextSeriesNumber(), 5000) << "no file";
    Write(SeriesFileName, std::string(SeriesFileHead) + "\r\n" + Block(5000, "Morning", "00010002") +
                              Block(5002, "Evening", "0018"));
    EXPECT_EQ(GetNextSeriesNumber(), 5001);
    EXPECT_EQ(GetSeriesName(5002), "Evening");
    EXPECT_EQ(GetSeriesGames(5000), (std::vector<int>{1, 2}));
    EXPECT_TRUE(GetSeriesGames(4999).empty());
    EXPECT_EQ(GetSeriesName(6), "Freecell variations");

    struct Case {
        const char* what;
        int number;
        std::string name;
        std::vector<int> codes;
        SeriesSaveResult result;
    };
    const Case cases[] = {
        {"an empty name", -1, "  ", {1}, SeriesSaveResult::EmptyName},
        {"no games", -1, "Noon", {}, SeriesSaveResult::NoGames},
        {"a taken name in other capitals", -1, "MORNING", {1}, SeriesSaveResult::NameExists},
        {"its own name in other capitals", 5002, "evening", {18}, SeriesSaveResult::NameExists},
    };
    for (const Case& c : cases) {
        int number = c.number;
        EXPECT_EQ(SaveUserSeries(number, c.name, c.codes), c.result) << c.what;
    }
    EXPECT_EQ(SeriesSaveMessage(SeriesSaveResult::NameExists), "This Series name already exists.");

    int number = -1;
    ASSERT_EQ(SaveUserSeries(number, "Noon", {2, 2}), SeriesSaveResult::Saved);
    EXPECT_EQ(number, 5001);
    const std::vector<UserSeries> own = ListUserSeries();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0].name, "Evening") << "sorted by name";
    EXPECT_EQ(own[2].name, "Noon");
    EXPECT_EQ(GetSeriesGames(5001), (std::vector<int>{2, 2})) << "a game may come twice";

    ASSERT_TRUE(DeleteUserSeries(5000));
    EXPECT_TRUE(GetSeriesName(5000).empty());
    EXPECT_EQ(GetSeriesName(5002), "Evening");
    EXPECT_EQ(GetNextSeriesNumber(), 5000);
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(SeriesTest, ShuffledOrderDrawsFromTheGamesLeft)
{
    int number = -1;
    ASSERT_EQ(SaveUserSeries(number, "Mix", {1, 2, 18, 300}), SeriesSaveResult::Saved);
    services.rng.script = {2, 2, 0, 0};  // 18 from (1 2 18 300), then 300 from (1 2 300), then 1, then 2
    EXPECT_EQ(StartSeries(number, true, "Bob"), 18);
    const std::optional<RunningSeries> series = RunningSeriesIfRead();
    ASSERT_TRUE(series);
    EXPECT_EQ(series->games, (std::vector<int>{18, 300, 1, 2}));
    EXPECT_EQ(series->played, 1);
    EXPECT_EQ(series->player, "Bob");
}

TEST_F(SeriesTest, DamagedSeriesFilesAreRefusedOrRepairedWithAMessage)
{
    // Series.dat: every block is read from its own lines only.
    const std::string head = std::string(SeriesFileHead) + "\r\n";
    const std::string shortBlock = "5000" + PadRight("Short", SeriesNameWidth) + "\r\n\r\n0001\r\n\r\n";
    const std::string damaged = head + shortBlock + Block(5001, "Odd codes", "00010") +
                                Block(5002, "Good", "00010002") + Block(5003, "Unknown game", "00010777");
    Write(SeriesFileName, damaged);
    EXPECT_TRUE(GetSeriesGames(5000).empty()) << "a block of four lines";
    EXPECT_TRUE(GetSeriesGames(5001).empty()) << "a code line of five characters";
    EXPECT_EQ(GetSeriesGames(5002), (std::vector<int>{1, 2})) << "the next block is untouched";
    EXPECT_EQ(StartSeries(5003, false, "Bob"), -1);
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_NE(services.messages.Texts()[0].find("does not exist (0777)"), std::string::npos);
    EXPECT_FALSE(Exists(RunningSeriesFileName));
    // Writing keeps what could be read and a copy of the damaged file.
    int number = -1;
    ASSERT_EQ(SaveUserSeries(number, "New", {2}), SeriesSaveResult::Saved);
    EXPECT_EQ(number, 5004);
    EXPECT_EQ(CopiesAside(SeriesFileName), 1);
    EXPECT_TRUE(KeptAside(SeriesFileName, damaged));
    EXPECT_EQ(services.messages.Texts().size(), 2u);
    EXPECT_EQ(Read(SeriesFileName), head + Block(5002, "Good", "00010002") + Block(5003, "Unknown game", "00010777") +
                                         Block(5004, "New", "0002"));

    // Series_e01.dat.
    const std::string good = "[Series]\r\nNumber=5002\r\nPlayer=Bob\r\nNumGames=002\r\nPlayed=002\r\n\r\n"
                             "[Games]\r\n001=0001\r\n002=0002\r\n\r\n[Scores]\r\n001=000010 Won  01 20      N\r\n"
                             "002=\r\n";
    struct Case {
        const char* what;
        std::string from, to;
        bool refused;
    };
    const Case cases[] = {
        {"a good file", "", "", false},
        {"Played beyond the last game", "Played=002", "Played=004", true},
        {"Played after the last game (every game recorded)", "Played=002", "Played=003", false},
        {"NumGames 999", "NumGames=002", "NumGames=999", true},
        {"NumGames not a number", "NumGames=002", "NumGames=0x2", true},
        {"a game missing", "002=0002\r\n", "", true},
        {"an unknown game", "002=0002", "002=0777", true},
        {"places out of order", "001=0001\r\n002=0002", "002=0002\r\n001=0001", true},
        {"a damaged result", "Won  01 20", "Wun  01 20", true},
        {"no [Scores]", "[Scores]\r\n001=000010 Won  01 20      N\r\n002=\r\n", "", false},
        {"[Scores] short", "002=\r\n", "", false},
        {"no Number", "Number=5002\r\n", "", true},
    };
    for (const Case& c : cases) {
        std::string text = good;
        if (!c.from.empty()) {
            const std::size_t at = text.find(c.from);
            ASSERT_NE(at, std::string::npos) << c.what;
            text.replace(at, c.from.size(), c.to);
        }
        Write(RunningSeriesFileName, text);
        services.messages.shown.clear();
        const std::optional<RunningSeries> series = RunningSeriesIfRead();
        EXPECT_EQ(!series, c.refused) << c.what;
        EXPECT_EQ(Exists(RunningSeriesFileName), !c.refused) << c.what;
        const std::size_t told = c.refused || c.to.empty() ? 1u : 0u;  // a refusal or a repair is told
        // A refused file is moved aside whole, never deleted; a repaired one is copied aside first.
        EXPECT_EQ(KeptAside(RunningSeriesFileName, text), !c.from.empty() && told == 1u) << c.what;
        EXPECT_EQ(services.messages.shown.size(), c.from.empty() ? 0u : told) << c.what;
        if (series) {
            EXPECT_EQ(series->NumGames(), 2) << c.what;
            EXPECT_EQ(series->results.size(), 2u) << c.what;
            const std::optional<RunningSeries> again = RunningSeriesIfRead();
            EXPECT_TRUE(again) << c.what;
            EXPECT_EQ(services.messages.shown.size(), c.from.empty() ? 0u : told) << c.what << ": repaired once";
        }
    }
}

TEST_F(SeriesTest, TheWindowAndTheSituationShowThePlaces)
{
    RunningSeries series;
    series.number = 6;
    series.games = {1, 2, 18};
    series.results = {SeriesGameResult(75, true, "01", 40, 40), "", ""};
    series.played = 2;
    const SeriesDisplayState state = MakeSeriesDisplayState(series);
    EXPECT_EQ(state.caption, "Series: Freecell variations");
    EXPECT_EQ(state.count, "2/3  ");
    EXPECT_EQ(state.previousGame, "Klondike");
    EXPECT_EQ(state.currentGame, "Klondike by Threes");
    EXPECT_EQ(state.nextGame, "Spider");
    EXPECT_EQ(state.previousResult, "Won ");
    EXPECT_TRUE(state.nextEnabled);
    EXPECT_EQ(state.recordedScore, 40);

    const SeriesSituation situation = MakeSeriesSituation(series, 7);
    ASSERT_EQ(situation.rows.size(), 3u);
    EXPECT_EQ(situation.rows[0].score, "40");
    EXPECT_EQ(situation.rows[0].maximum, "Yes");
    EXPECT_EQ(situation.rows[0].time, "0:01:15");
    EXPECT_EQ(situation.rows[0].result, "Won");
    EXPECT_EQ(situation.rows[1].score, "7") << "the current game's score";
    EXPECT_EQ(situation.rows[2].score, "");
    EXPECT_EQ(situation.current, 2);
    EXPECT_EQ(situation.total, 47);

    series.played = 4;
    series.results = {series.results[0], series.results[0], series.results[0]};
    EXPECT_FALSE(MakeSeriesDisplayState(series).nextEnabled);
    EXPECT_EQ(MakeSeriesSituation(series, 7).total, 120) << "no current game after the last";
}

}  // namespace
